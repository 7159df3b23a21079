// Compiles the lexicon text (already converted to code page 437) into the
// constant rows and sorted indexes that the desktop program reads in place,
// and into the stream of what the lines say that the page carries packed
// (lexicon/lexicon_stream.hpp). A line that cannot be read stops the build
// with its number and the reason.
// Usage: make_lexicon LEXICON_CP437 SHOWN_NAME OUTPUT STREAM
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lexicon/lexicon.hpp"
#include "lexicon/lexicon_stream.hpp"
#include "lexicon/lexicon_tables.hpp"
#include "tables/pronoun_tables.hpp"
#include "tools/whole_file.hpp"

namespace {

using vorsa::GovernedCase;
using vorsa::LexiconGender;
using vorsa::PartOfSpeech;
using vorsa::StatedGenitivePlural;
using vorsa::VerbKind;

// What read_line gathers from one line of the text. The defaults matter: read_marks takes a
// gender, kind or governs of none as "not met yet". The entry holds the Latin data with its gender
// and "pl." marks, while the remaining marks go to the marks field.
struct Line {
  int number = 0;
  std::string lemma;
  std::string entry;
  std::string marks;
  std::string meaning;
  std::string comparative;
  std::string superlative;
  PartOfSpeech part = PartOfSpeech::noun;
  VerbKind kind = VerbKind::none;
  LexiconGender gender = LexiconGender::none;
  GovernedCase governs = GovernedCase::none;
  StatedGenitivePlural genitive_plural = StatedGenitivePlural::unstated;
  // A declension or conjugation from 1 to 5, or 0 where none applies, as for an irregular verb or
  // an indeclinable noun. The stream gives it three bits.
  int inflection_class = 0;
  bool plural_only = false;
  bool irregular = false;
  bool indeclinable = false;
  int level = 0;
};

// Returned inside an optional by the reading functions: an empty optional means the line was read,
// a filled one carries the reason that main prints.
struct Failure {
  std::string reason;
};

// Strips blanks only, not tabs. A text of nothing but blanks gives an empty string, which main
// relies on to skip blank lines.
std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return "";
  }
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// Empty pieces are dropped, so several blanks in a row part two tokens just as one does.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : text) {
    if (c == separator) {
      if (!part.empty()) {
        parts.push_back(part);
      }
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) {
    parts.push_back(part);
  }
  return parts;
}

bool ends_with(std::string_view text, std::string_view ending) { return text.ends_with(ending); }

// The words of the dictionary data, without their commas and hyphens.
std::vector<std::string> data_words(std::string_view data) {
  // The results are folded and bare, so the ending tests can treat a full form and a suffix alike:
  // "bonus, -a, -um" gives "bonus", "a", "um". Only one leading hyphen is taken off, and a word
  // left empty by this is dropped.
  std::vector<std::string> words;
  for (std::string word : split(data, ' ')) {
    std::erase(word, ',');
    if (word.starts_with('-')) {
      word.erase(0, 1);
    }
    if (!word.empty()) {
      words.push_back(vorsa::fold_latin(word));
    }
  }
  return words;
}

// Accepts letters, hyphens and commas. An empty token passes too, because all_of holds on an empty
// range; read_remarks depends on that for a degree that was not stated. A full stop fails.
bool is_latin_datum(std::string_view token) {
  return std::all_of(token.begin(), token.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == ','; });
}

constexpr std::array<std::string_view, 9> PronounKinds = {"pers.",   "refl.",  "dem.",   "anaf.", "rel.",
                                                          "interr.", "indef.", "poses.", "enf."};
// "adv." is also the mark of an adverb in part_of, so its meaning depends on whether "num." came
// before it.
constexpr std::array<std::string_view, 4> NumeralKinds = {"card.", "ord.", "distr.", "adv."};

bool one_of(std::string_view token, const auto& list) {
  return std::find(list.begin(), list.end(), token) != list.end();
}

std::optional<LexiconGender> gender_of(std::string_view token) {
  if (token == "m.") return LexiconGender::masculine;
  if (token == "f.") return LexiconGender::feminine;
  if (token == "n.") return LexiconGender::neuter;
  if (token == "c.") return LexiconGender::common;
  return std::nullopt;
}

std::optional<VerbKind> verb_kind_of(std::string_view token) {
  if (token == "tr.") return VerbKind::transitive;
  if (token == "intr.") return VerbKind::intransitive;
  if (token == "dep.") return VerbKind::deponent;
  if (token == "semidep.") return VerbKind::semideponent;
  if (token == "impers.") return VerbKind::impersonal;
  if (token == "defect.") return VerbKind::defective;
  return std::nullopt;
}

std::optional<PartOfSpeech> part_of(std::string_view token) {
  if (token == "adj.") return PartOfSpeech::adjective;
  if (token == "adv.") return PartOfSpeech::adverb;
  if (token == "prep.") return PartOfSpeech::preposition;
  if (token == "conj.") return PartOfSpeech::conjunction;
  if (token == "interj.") return PartOfSpeech::interjection;
  if (token == "pron.") return PartOfSpeech::pronoun;
  if (token == "num.") return PartOfSpeech::numeral;
  return std::nullopt;
}

// Tells where the Latin data stop and the marks begin. The joining "y" is not among the marks, as
// it has a sense only between two genders.
bool is_mark(std::string_view token) {
  return gender_of(token) || verb_kind_of(token) || part_of(token) || token == "pl." || token == "indecl." ||
         token == "irreg." || token == "ac." || token == "abl." || token == "ac./abl." || one_of(token, PronounKinds) ||
         one_of(token, NumeralKinds);
}

// Walks the marks from left to right, filling the line's fields and sorting the marks into two
// texts: gender, "y" and "pl." go to entry_marks, the rest to other_marks. Order counts, since the
// details of a pronoun, numeral or preposition are accepted only once its part of speech has been
// read. The rules that need the whole list are checked after the loop.
std::optional<Failure> read_marks(Line& line, const std::vector<std::string>& marks, std::string& entry_marks,
                                  std::string& other_marks) {
  std::optional<PartOfSpeech> part;
  // Naming the same part twice is allowed; naming a different one is refused. Verb kinds come
  // through here as well, so "tr." and "adj." cannot share a line.
  const auto set_part = [&part](PartOfSpeech wanted) -> std::optional<Failure> {
    if (part && *part != wanted) {
      return Failure{"two kinds of word in one line"};
    }
    part = wanted;
    return std::nullopt;
  };
  const auto add = [](std::string& to, std::string_view token) { to += (to.empty() ? "" : " ") + std::string(token); };
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const std::string& token = marks[i];
    // With "m. y f." the loop meets "y" at place 1, finds masculine already set and "f." at place
    // 2, and goes on; the following turn then joins the genders.
    if (token == "y") {
      if (line.gender == LexiconGender::none || i + 1 >= marks.size() || !gender_of(marks[i + 1])) {
        return Failure{"\"y\" joins two gender marks: \"m. y f.\""};
      }
      add(entry_marks, token);
      continue;
    }
    if (const auto gender = gender_of(token)) {
      // A second, different gender turns the pair into common: "m." then "f." ends as common. A
      // repeated mark changes nothing, and a different mark after common is refused, since common
      // is in neither allowed pair.
      const bool joins = line.gender != LexiconGender::none && line.gender != *gender;
      if (joins && !((line.gender == LexiconGender::masculine && *gender == LexiconGender::feminine) ||
                     (line.gender == LexiconGender::feminine && *gender == LexiconGender::masculine))) {
        return Failure{"only \"m.\" and \"f.\" go together"};
      }
      line.gender = joins ? LexiconGender::common : *gender;
      add(entry_marks, token);
      continue;
    }
    if (token == "pl.") {
      line.plural_only = true;
      add(entry_marks, token);
      continue;
    }
    // From here on the token is neither a gender, a "y" nor "pl.", so it belongs to the other
    // marks whichever branch below takes it.
    add(other_marks, token);
    if (token == "indecl.") {
      line.indeclinable = true;
    } else if (token == "irreg.") {
      line.irregular = true;
    } else if (const auto kind = verb_kind_of(token)) {
      // The test is on the field and not on the value, so even the same kind written twice is
      // refused.
      if (line.kind != VerbKind::none) {
        return Failure{"a verb has one kind: tr., intr., dep., semidep., impers. or defect."};
      }
      line.kind = *kind;
      if (auto bad = set_part(PartOfSpeech::verb)) return bad;
    } else if (part == PartOfSpeech::numeral && one_of(token, NumeralKinds)) {
      // This case has to stand before the part_of test: there "adv." would ask for an adverb and
      // fail against the numeral already set.
      continue;  // "num. adv.": semel, bis
    } else if (const auto named = part_of(token)) {
      if (auto bad = set_part(*named)) return bad;
    } else if (token == "ac." || token == "abl." || token == "ac./abl.") {
      // Both conditions hang on order: "prep." must have been read already, and a case already
      // stored means this is the second one.
      if (part != PartOfSpeech::preposition || line.governs != GovernedCase::none) {
        return Failure{"the case goes once after \"prep.\""};
      }
      line.governs = token == "ac."    ? GovernedCase::accusative
                     : token == "abl." ? GovernedCase::ablative
                                       : GovernedCase::accusative_or_ablative;
    } else if (one_of(token, PronounKinds)) {
      if (part != PartOfSpeech::pronoun) return Failure{"\"" + token + "\" goes after \"pron.\""};
    } else if (one_of(token, NumeralKinds)) {
      if (part != PartOfSpeech::numeral) return Failure{"\"" + token + "\" goes after \"num.\""};
    }
  }
  // This can be judged only after the last mark, since the case follows "prep." in the list.
  if (part == PartOfSpeech::preposition && line.governs == GovernedCase::none) {
    return Failure{"a preposition names its case: \"prep. ac.\", \"prep. abl.\" or \"prep. ac./abl.\""};
  }
  if (line.irregular && part != PartOfSpeech::verb) {
    return Failure{"\"irreg.\" marks a verb, after its kind"};
  }
  // A line that names no part of speech is decided by what else it has: "rosa, -ae f." has a
  // gender and becomes a noun, "bonus, -a, -um" has no marks at all and becomes an adjective.
  line.part = part                                                     ? *part
              : line.gender != LexiconGender::none || line.plural_only ? PartOfSpeech::noun
                                                                       : PartOfSpeech::adjective;
  // Reached by a line marked "pl." without a gender, which the choice above has made a noun.
  if (line.part == PartOfSpeech::noun && line.gender == LexiconGender::none) {
    return Failure{"a noun has its gender: m., f., n. or c."};
  }
  if (line.part != PartOfSpeech::noun && line.part != PartOfSpeech::pronoun && line.gender != LexiconGender::none) {
    return Failure{"only a noun or a pronoun has a gender mark"};
  }
  return std::nullopt;
}

// Takes the text between the brackets, already without them. With "comp. melior, sup. optimus" the
// comma gives two items, and each is trimmed before its prefix is compared. The numbers 6 and 5
// below are the lengths of those prefixes with their blank.
std::optional<Failure> read_remarks(Line& line, std::string_view remarks) {
  for (const std::string& item : split(remarks, ',')) {
    const std::string remark = trimmed(item);
    if (remark.starts_with("comp. ")) {
      line.comparative = trimmed(remark.substr(6));
    } else if (remark.starts_with("sup. ")) {
      line.superlative = trimmed(remark.substr(5));
    } else if (remark == "gen. pl. -um") {
      line.genitive_plural = StatedGenitivePlural::um;
    } else if (remark == "gen. pl. -ium") {
      line.genitive_plural = StatedGenitivePlural::ium;
    } else {
      return Failure{"a remark in brackets is \"comp. ...\", \"sup. ...\" or \"gen. pl. -um\"/\"-ium\": \"" + remark +
                     "\""};
    }
  }
  // A blank is not an accepted character, so a degree of two words fails here. A degree that was
  // not given is empty and passes.
  if (!is_latin_datum(line.comparative) || !is_latin_datum(line.superlative)) {
    return Failure{"a degree is one Latin word"};
  }
  return std::nullopt;
}

// The declension of a noun from its genitive (singular, or plural for a
// plural-only noun).
std::optional<int> noun_declension(const Line& line, const std::vector<std::string>& words) {
  // Without a second word there is no genitive to judge by, and the caller reports the line.
  if (words.size() < 2) {
    return std::nullopt;
  }
  const std::string& genitive = words[1];
  if (line.plural_only) {
    // The order decides here. All these genitives end in "um", so the bare "um" of the third
    // declension comes last. "erum" counts as the fifth only beside a nominative in "es": "res,
    // rerum" gives 5, while "verbera, verberum" falls through to 3.
    if (ends_with(genitive, "arum")) return 1;
    if (ends_with(genitive, "erum") && ends_with(words[0], "es")) return 5;
    if (ends_with(genitive, "orum")) return 2;
    if (ends_with(genitive, "uum")) return 4;
    if (ends_with(genitive, "um")) return 3;
    return std::nullopt;
  }
  if (ends_with(genitive, "ae")) return 1;
  // This must precede the test for a plain "i", which "ei" would also satisfy. The nominative
  // tells the two apart: "dies, diei" gives 5, "deus, dei" gives 2.
  if (ends_with(genitive, "ei") && ends_with(words[0], "es")) return 5;
  if (ends_with(genitive, "i")) return 2;
  if (ends_with(genitive, "is")) return 3;
  if (ends_with(genitive, "us")) return 4;
  return std::nullopt;
}

// An adjective's declensions: 1 for -us -a -um and its kin, 3 for the third.
std::optional<int> adjective_declension(std::vector<std::string> words) {
  // The words come in by value, so shortening them leaves the caller's list whole. "utraque"
  // becomes "utra", whose "a" then leads to class 1 below; words of five letters or fewer keep
  // their ending.
  for (std::string& word : words) {
    if (word.size() > 5 && word.ends_with("que")) {
      word.resize(word.size() - 3);  // uterque, utraque, utrumque
    }
  }
  // With three words the second one alone decides.
  if (words.size() >= 3) {
    if (ends_with(words[1], "a") || ends_with(words[1], "ae")) return 1;  // bonus -a -um, boni -ae -a
    if (ends_with(words[1], "is")) return 3;                              // acer acris acre
    return std::nullopt;
  }
  // "us" counts only after a nominative in "or", as in "minor, -us". A single word gives no
  // answer, which is an error for an adjective but class 0 for a pronoun or numeral.
  if (words.size() == 2 && (ends_with(words[1], "e") || ends_with(words[1], "is") || ends_with(words[1], "ius") ||
                            (ends_with(words[0], "or") && ends_with(words[1], "us")) || ends_with(words[1], "ia"))) {
    return 3;  // fortis -e, felix -icis, melior -ius, minor -us, the plural tres tria
  }
  return std::nullopt;
}

// A verb's conjugation, as the analysis numbers it, from its present, second
// person and infinitive (an impersonal's third person and infinitive).
std::optional<int> verb_conjugation(const Line& line, const std::vector<std::string>& words) {
  // Decided before the words are looked at, so a defective or irregular verb may list fewer than
  // three data.
  if (line.irregular || line.kind == VerbKind::defective) {
    return 0;
  }
  // An impersonal has only two data to go by. "oportet, oportere" gives 2 and "pluit, pluere"
  // gives 3: the infinitives end alike, so the third person decides.
  if (line.kind == VerbKind::impersonal) {
    if (words.size() < 2) return std::nullopt;
    const std::string& third = words[0];
    const std::string& infinitive = words[1];
    if (ends_with(third, "at") && ends_with(infinitive, "are")) return 1;
    if (ends_with(third, "et") && ends_with(infinitive, "ere")) return 2;
    if (ends_with(third, "it") && ends_with(infinitive, "ere")) return 3;
    if (ends_with(third, "it") && ends_with(infinitive, "ire")) return 5;
    return std::nullopt;
  }
  if (words.size() < 3) return std::nullopt;
  const std::string& present = words[0];
  const std::string& second = words[1];
  const std::string& infinitive = words[2];
  // The ending of the present, not the kind mark, picks the passive patterns; a semideponent such
  // as "gaudeo, gaudes, gaudere" is thus read by the active ones.
  if (ends_with(present, "or")) {
    if (ends_with(second, "aris") && ends_with(infinitive, "ari")) return 1;
    if (ends_with(second, "eris") && ends_with(infinitive, "eri")) return 2;
    if (ends_with(second, "iris") && ends_with(infinitive, "iri")) return 5;
    // Being the loosest infinitive test, this one comes last. "sequor, sequeris, sequi" gives 3,
    // and "patior, pateris, pati" gives 4 for its "ior".
    if (ends_with(second, "eris") && ends_with(infinitive, "i")) return ends_with(present, "ior") ? 4 : 3;
    return std::nullopt;
  }
  if (ends_with(second, "as") && ends_with(infinitive, "are")) return 1;
  if (ends_with(second, "es") && ends_with(infinitive, "ere")) return 2;
  if (ends_with(second, "is") && ends_with(infinitive, "ire")) return 5;
  // Infinitives in "ere" are shared by three classes. The second person in "es" has already taken
  // class 2; here the present divides the rest: "capio, capis, capere" gives 4, "rego, regis,
  // regere" gives 3. Class 5 is the one in "ire".
  if (ends_with(second, "is") && ends_with(infinitive, "ere")) return ends_with(present, "io") ? 4 : 3;
  return std::nullopt;
}

// Only the table's lemma is folded here; the one passed in is compared as it stands.
bool has_own_table(const std::string& lemma) {
  for (const vorsa::PronounTable& table : vorsa::PronounTables) {
    if (vorsa::fold_latin(table.lemma) == lemma) {
      return true;
    }
  }
  return false;
}

// Peels the line from its outside in: the level at the end, the meaning after the colon, the
// bracketed remarks, then the data and the marks. The part of speech found by read_marks chooses
// which function works out the inflection class. It stops at the first failure and may leave the
// line half filled, so a failed line must be dropped, as main does. The line's number is set by
// the caller.
std::optional<Failure> read_line(std::string_view text, Line& line) {
  const std::string whole = trimmed(text);
  const std::size_t open = whole.rfind('[');
  // The last "[" must open exactly three characters, the bracket pair and one digit, so brackets
  // earlier in the meaning do no harm.
  if (open == std::string::npos || !whole.ends_with(']') || whole.size() - open != 3 || whole[open + 1] < '1' ||
      whole[open + 1] > '3') {
    return Failure{"a line ends with its level: [1], [2] or [3]"};
  }
  line.level = whole[open + 1] - '0';
  // The first colon parts the line, so the meaning may contain more of them.
  const std::size_t colon = whole.find(':');
  if (colon == std::string::npos || colon > open) {
    return Failure{"a colon parts the entry from its meaning"};
  }
  line.meaning = trimmed(std::string_view(whole).substr(colon + 1, open - colon - 1));
  if (line.meaning.empty()) {
    return Failure{"the meaning is missing"};
  }
  std::string head = trimmed(std::string_view(whole).substr(0, colon));
  if (head.ends_with(')')) {
    const std::size_t bracket = head.rfind('(');
    if (bracket == std::string::npos) {
      return Failure{"a bracket closes that was not opened"};
    }
    // The length leaves out both brackets: for a head of 20 characters with "(" at 10, it takes 8
    // characters from 11 on.
    if (auto bad = read_remarks(line, std::string_view(head).substr(bracket + 1, head.size() - bracket - 2))) {
      return bad;
    }
    head = trimmed(std::string_view(head).substr(0, bracket));
  }
  const std::vector<std::string> tokens = split(head, ' ');
  std::size_t first_mark = 0;
  while (first_mark < tokens.size() && !is_mark(tokens[first_mark]) &&
         !(tokens[first_mark] == "y" && first_mark > 0 && is_mark(tokens[first_mark - 1]))) {
    // An abbreviation that is_mark does not know is caught here by its full stop, instead of
    // passing for a Latin word.
    if (!is_latin_datum(tokens[first_mark])) {
      return Failure{"\"" + tokens[first_mark] + "\" is neither a Latin datum nor a mark"};
    }
    ++first_mark;
  }
  if (first_mark == 0) {
    return Failure{"the entry has no Latin data"};
  }
  std::string data;
  for (std::size_t i = 0; i < first_mark; ++i) {
    data += (i == 0 ? "" : " ") + tokens[i];
  }
  // The comma that parted the data from the marks goes: "rosa, -ae, f." leaves "rosa, -ae", and
  // the entry becomes "rosa, -ae f.".
  if (data.ends_with(',')) {
    data.pop_back();
  }
  std::string entry_marks;
  if (auto bad = read_marks(line, {tokens.begin() + static_cast<std::ptrdiff_t>(first_mark), tokens.end()}, entry_marks,
                            line.marks)) {
    return bad;
  }
  line.entry = entry_marks.empty() ? data : data + " " + entry_marks;
  const std::vector<std::string> words = data_words(data);
  line.lemma = vorsa::headword_of(line.entry);
  // Two kinds of "nothing" are kept apart: 0 means the word has no class, an empty optional means
  // its endings could not be read and the line fails. Parts without inflection, and indeclinable
  // nouns, keep the 0.
  std::optional<int> inflection = 0;
  switch (line.part) {
    case PartOfSpeech::noun:
      if (!line.indeclinable) {
        inflection = noun_declension(line, words);
      }
      break;
    case PartOfSpeech::adjective: inflection = adjective_declension(words); break;
    case PartOfSpeech::verb: inflection = verb_conjugation(line, words); break;
    case PartOfSpeech::pronoun:
    case PartOfSpeech::numeral:
      // The possessives, ordinals and distributives decline as adjectives,
      // and so does tres, tria; the rest have tables of their own.
      if (words.size() >= 2 && !line.indeclinable && !has_own_table(line.lemma)) {
        inflection = adjective_declension(words);
        // For pronouns and numerals, endings that fit no adjective pattern are no error; the class
        // goes back to 0.
        if (!inflection) inflection = 0;
      }
      break;
    default: break;
  }
  if (!inflection) {
    return Failure{"the endings of \"" + data + "\" name no declension or conjugation"};
  }
  line.inflection_class = *inflection;
  if (line.part == PartOfSpeech::verb && line.irregular && line.kind == VerbKind::none) {
    return Failure{"an irregular verb has its kind too: \"tr. irreg.\""};
  }
  return std::nullopt;
}

// ---- Writing ---------------------------------------------------------------

// Where a text is in the lexicon's text: its start and its length.
struct Placed {
  std::size_t at = 0;
  std::size_t size = 0;
};

// The lexicon's texts, each kept once: a text met before is taken from
// where it is, and a text found inside a given one (a headword in its own
// entry, a folded word in its own meaning) is taken from there.
class TextPool {
 public:
  // Texts are appended with nothing between them, so the length is needed to read one back. In an
  // empty pool "rosa, -ae f." is placed at {0, 12}; adding it again returns the same place. An
  // empty text takes no room and gives {0, 0}.
  Placed add(const std::string& text) {
    if (text.empty()) {
      return {};
    }
    const auto known = places_.find(text);
    if (known != places_.end()) {
      return {known->second, text.size()};
    }
    const std::size_t at = text_.size();
    text_ += text;
    places_.emplace(text, at);
    return {at, text.size()};
  }
  // The surrounding place must come from this same pool. With "rosa, -ae f." at {0, 12}, the
  // headword "rosa" gives {0, 4} and adds no bytes. A text that is not found there is added on its
  // own.
  Placed add_within(const std::string& text, Placed around) {
    const std::size_t found = std::string_view(text_).substr(around.at, around.size).find(text);
    if (text.empty() || found == std::string_view::npos) {
      return add(text);
    }
    return {around.at + found, text.size()};
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  // Holds the start of each text that add appended; pieces found by add_within are not entered.
  std::map<std::string, std::size_t> places_;
};

// A span as lexicon.cpp packs it: 24 bits of start, 8 of length.
using vorsa::lexicon_data::LongestText;
using vorsa::lexicon_data::MostTextBytes;

std::string span(Placed placed) { return "{" + std::to_string(placed.at) + ", " + std::to_string(placed.size) + "}"; }

// The names must stand in the order of the enumerators, because the value is used as the index. If
// the enumeration is reordered without this list, the rows would name the wrong part; the same
// holds for the overloads below.
std::string_view name_of(PartOfSpeech part) {
  constexpr std::array<std::string_view, 9> Names = {"noun",   "adjective",   "verb",        "pronoun",     "numeral",
                                                     "adverb", "preposition", "conjunction", "interjection"};
  return Names[static_cast<std::size_t>(part)];
}
std::string_view name_of(VerbKind kind) {
  constexpr std::array<std::string_view, 7> Names = {"none",         "transitive", "intransitive", "deponent",
                                                     "semideponent", "impersonal", "defective"};
  return Names[static_cast<std::size_t>(kind)];
}
std::string_view name_of(LexiconGender gender) {
  constexpr std::array<std::string_view, 5> Names = {"none", "masculine", "feminine", "neuter", "common"};
  return Names[static_cast<std::size_t>(gender)];
}
std::string_view name_of(GovernedCase governs) {
  constexpr std::array<std::string_view, 4> Names = {"none", "accusative", "ablative", "accusative_or_ablative"};
  return Names[static_cast<std::size_t>(governs)];
}
std::string_view name_of(StatedGenitivePlural stated) {
  constexpr std::array<std::string_view, 3> Names = {"unstated", "um", "ium"};
  return Names[static_cast<std::size_t>(stated)];
}

// The text as a C++ literal, in pieces of a line each; bytes past ASCII as
// octal escapes, which never swallow the character after them.
std::string literal(const std::string& text) {
  std::string out = "    \"";
  std::size_t on_line = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Control characters, the quote and the backslash are escaped too, since they would break the
    // literal. Byte 0xA4, for instance, becomes \244.
    if (byte >= 0x80 || c == '"' || c == '\\' || byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
      out += escaped;
    } else {
      out += c;
    }
    // Counts bytes of the text, not characters written, so a piece full of escapes is longer in
    // the file. The compiler joins the adjacent pieces into one string.
    if (++on_line >= 100) {
      out += "\"\n    \"";
      on_line = 0;
    }
  }
  return out + "\"";
}

// The numbers as the body of an array, sixteen to a line.
std::string number_rows(const std::vector<std::size_t>& numbers) {
  std::string out;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    out += (i % 16 == 0 ? "    " : " ") + std::to_string(numbers[i]) + ",";
    out += i % 16 == 15 || i + 1 == numbers.size() ? "\n" : "";
  }
  return out;
}

// The generated header, or nothing and the reason in failure.
std::optional<std::string> generated(const std::vector<Line>& lines, std::string& failure) {
  // The arrays are gathered in separate streams because the pool keeps growing while they are
  // made; its text can be written out only after the last add.
  TextPool pool;
  // The marks of the lines, few and shared: each row names its own by place.
  std::vector<std::string> marks = {""};
  // Place 0 is reserved for "no marks", so a line without any needs no new entry.
  std::map<std::string, std::size_t> mark_places = {{"", 0}};
  std::ostringstream rows;
  std::ostringstream degrees;
  std::size_t degree_rows = 0;
  std::vector<Placed> meanings;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    for (const std::string* text :
         {&line.lemma, &line.entry, &line.marks, &line.meaning, &line.comparative, &line.superlative}) {
      // Checked before the text enters the pool, since a span has only eight bits for the length.
      if (text->size() > LongestText) {
        failure = "line " + std::to_string(line.number) + ": a text of more than 255 bytes: \"" + *text + "\"";
        return std::nullopt;
      }
    }
    // The size before the push is the place a new mark will get; for a known mark emplace changes
    // nothing and returns its old place.
    const auto [mark, new_mark] = mark_places.emplace(line.marks, marks.size());
    if (new_mark) {
      marks.push_back(line.marks);
    }
    const Placed entry = pool.add(line.entry);
    const Placed lemma = pool.add_within(line.lemma, entry);
    const Placed meaning = pool.add(line.meaning);
    meanings.push_back(meaning);
    // One bit for each property: a noun that is both plural only and indeclinable gets 1 + 4 = 5.
    const int flags = (line.plural_only ? 1 : 0) | (line.irregular ? 2 : 0) | (line.indeclinable ? 4 : 0);
    rows << "    {" << span(lemma) << ", " << span(entry) << ", " << span(meaning) << ", " << mark->second
         << ", u(PartOfSpeech::" << name_of(line.part) << "), u(VerbKind::" << name_of(line.kind)
         << "), u(LexiconGender::" << name_of(line.gender) << "), u(GovernedCase::" << name_of(line.governs)
         << "), u(StatedGenitivePlural::" << name_of(line.genitive_plural) << "), " << line.inflection_class << ", "
         << flags << ", " << line.level << "},  // " << line.number << "\n";
    // Only rows with a stated degree get an entry, tied to its row by the index i. If just one
    // degree is given, the other becomes the empty span {0, 0}.
    if (!line.comparative.empty() || !line.superlative.empty()) {
      degrees << "    {" << i << ", " << span(pool.add(line.comparative)) << ", " << span(pool.add(line.superlative))
              << "},\n";
      ++degree_rows;
    }
  }
  std::ostringstream mark_spans;
  for (const std::string& mark : marks) {
    mark_spans << "    " << span(pool.add(mark)) << ",\n";
  }
  // The empty mark counts too, so 256 marks use the places 0 to 255, which is as far as one byte
  // goes.
  if (marks.size() > 0x100) {
    failure = std::to_string(marks.size()) + " different marks; a row names its marks in one byte";
    return std::nullopt;
  }

  std::vector<std::size_t> by_lemma(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    by_lemma[i] = i;
  }
  // The stable sort keeps rows with the same headword in the order of the file, as the generated
  // comment promises.
  std::stable_sort(by_lemma.begin(), by_lemma.end(),
                   [&lines](std::size_t a, std::size_t b) { return lines[a].lemma < lines[b].lemma; });

  // Every word of every meaning, once for each row that has it.
  std::set<std::pair<std::string, std::size_t>> meaning_words;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (const vorsa::WordPlace& word : vorsa::meaning_word_places(lines[i].meaning)) {
      // The set sorts by word and then by row, and a word that occurs twice in one meaning leaves
      // a single pair.
      meaning_words.emplace(vorsa::fold_spanish(lines[i].meaning.substr(word.at, word.size)), i);
    }
  }
  std::ostringstream meaning_spans;
  std::vector<std::size_t> meaning_rows;
  for (const auto& [word, row] : meaning_words) {
    // A word that folding leaves unchanged is found in its own meaning and costs nothing; a
    // changed one is added to the pool. Both arrays are filled in the same turn, so equal indexes
    // belong together.
    meaning_spans << "    " << span(pool.add_within(word, meanings[row])) << ",\n";
    meaning_rows.push_back(row);
  }
  // Stands after the last add, because the folded words can still lengthen the text.
  if (pool.text().size() >= MostTextBytes) {
    failure = "the texts take " + std::to_string(pool.text().size()) + " bytes; a span reaches 16 MiB";
    return std::nullopt;
  }

  // The header written here has no includes of its own: Span, Row, StatedDegrees, u and the
  // standard types must be declared before it is included.
  std::ostringstream out;
  out << "// Made by make_lexicon from the lexicon text: not to be edited.\n"
         "#pragma once\n\n"
         "namespace vorsa::lexicon_data {\n\n"
         "// clang-format off\n"
         "inline constexpr char Text[] =\n"
      << literal(pool.text()) << ";\n\n"
      << "inline constexpr std::array<Span, " << marks.size() << "> Marks = {{\n"
      << mark_spans.str() << "}};\n\n"
      << "inline constexpr std::array<Row, " << lines.size() << "> Rows = {{\n"
      << rows.str() << "}};\n\n"
      << "// The rows whose line states irregular degrees, in order.\n"
      << "inline constexpr std::array<StatedDegrees, " << degree_rows << "> Degrees = {{\n"
      << degrees.str() << "}};\n\n"
      << "// The rows by headword, in the file's order within one headword.\n"
      << "inline constexpr std::array<std::uint16_t, " << lines.size() << "> ByLemma = {\n"
      << number_rows(by_lemma) << "};\n\n"
      << "// The words of the meanings, folded, in order; beside each, in\n"
      << "// ByMeaningRow, a row whose meaning has it.\n"
      << "inline constexpr std::array<Span, " << meaning_words.size() << "> ByMeaningWord = {{\n"
      << meaning_spans.str() << "}};\n\n"
      << "inline constexpr std::array<std::uint16_t, " << meaning_rows.size() << "> ByMeaningRow = {\n"
      << number_rows(meaning_rows) << "};\n"
      << "// clang-format on\n\n"
      << "}  // namespace vorsa::lexicon_data\n";
  return out.str();
}

// The stream the page carries (lexicon/lexicon_stream.hpp), or nothing and
// the reason in failure.
std::optional<std::string> stream(const std::vector<Line>& lines, std::string& failure) {
  // Marks are numbered just as in generated, by first appearance with the empty one at 0, so a row
  // has the same mark number in both outputs.
  std::vector<std::string> marks = {""};
  std::map<std::string, std::size_t> mark_places = {{"", 0}};
  std::array<std::string, 4> columns;
  std::string degrees;
  std::size_t degree_rows = 0;
  std::string entries;
  std::string meanings;
  const auto byte = [](std::size_t value) { return static_cast<char>(value & 0xFF); };
  // Two bytes, the low one first: 300 is written as 0x2C, 0x01. Values above 65535 would lose
  // their upper bits, and main's limit on the entries rules them out.
  const auto number = [&byte](std::size_t value) { return std::string{byte(value), byte(value >> 8)}; };
  const auto text = [](const std::string& text) { return text + '\0'; };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    // A zero byte ends each text in the stream, so one inside a text would shift everything read
    // after it. The lemma is not tested because it is not written.
    for (const std::string* text : {&line.entry, &line.marks, &line.meaning, &line.comparative, &line.superlative}) {
      if (text->find('\0') != std::string::npos) {
        failure = "line " + std::to_string(line.number) + ": a zero byte";
        return std::nullopt;
      }
    }
    const auto [mark, new_mark] = mark_places.emplace(line.marks, marks.size());
    if (new_mark) {
      marks.push_back(line.marks);
    }
    const int flags = (line.plural_only ? 1 : 0) | (line.irregular ? 2 : 0) | (line.indeclinable ? 4 : 0);
    const auto kind = [](auto value) { return static_cast<std::size_t>(value); };
    columns[0] += byte(mark->second);
    // The part of speech takes the low four bits and the verb kind the bits above: a transitive
    // verb is 2 + 1 * 16 = 18. A tenth to sixteenth part of speech would still fit, a seventeenth
    // would run into the kind.
    columns[1] += byte(kind(line.part) | kind(line.kind) << 4);
    // Gender has bits 0 to 2, the governed case bits 3 and 4, the genitive plural bits 5 and 6.
    columns[2] += byte(kind(line.gender) | kind(line.governs) << 3 | kind(line.genitive_plural) << 5);
    // Class in bits 0 to 2, flags in 3 to 5, level in 6 and 7, so the byte is full. Class 1,
    // plural only, level 2 gives 1 + 8 + 128 = 137.
    columns[3] += byte(kind(line.inflection_class) | kind(flags) << 3 | kind(line.level) << 6);
    if (!line.comparative.empty() || !line.superlative.empty()) {
      // The row number goes first, then both degrees; one that is not stated is just its closing
      // zero.
      degrees += number(i) + text(line.comparative) + text(line.superlative);
      ++degree_rows;
    }
    entries += text(line.entry);
    meanings += text(line.meaning);
  }
  // The limit is one lower than in generated, because here the count itself is written in a byte,
  // not only the highest place.
  if (marks.size() > 0xFF || degree_rows > 0xFF) {
    failure = std::to_string(marks.size()) + " different marks and " + std::to_string(degree_rows) +
              " lines with degrees; the page's stream counts each in one byte";
    return std::nullopt;
  }
  // Four bytes open the stream: the number of lines in two, then the marks and the degree rows in
  // one each. A reader needs them to know where the following sections end.
  std::string out = number(lines.size()) + byte(marks.size()) + byte(degree_rows);
  for (const std::string& mark : marks) {
    out += text(mark);
  }
  // Each column is written whole, one byte a line, before the next begins; the byte of row i
  // stands at i within its column.
  for (const std::string& column : columns) {
    out += column;
  }
  return out + degrees + entries + meanings;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: make_lexicon LEXICON_CP437 SHOWN_NAME OUTPUT STREAM\n");
    return 2;
  }
  // Binary mode hands over the bytes of the code page unchanged, and with them a carriage return
  // at a line's end, which is taken off below.
  std::ifstream input(argv[1], std::ios::binary);
  if (!input) {
    std::fprintf(stderr, "make_lexicon: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<Line> lines;
  // Entry and marks together identify a word, so the same entry may come back with other marks.
  std::set<std::pair<std::string, std::string>> seen;
  int failures = 0;
  std::string text;
  // Skipped lines are counted as well, so the number in a message is the line's place in the file.
  for (int number = 1; std::getline(input, text); ++number) {
    if (!text.empty() && text.back() == '\r') {
      text.pop_back();
    }
    if (trimmed(text).empty() || trimmed(text).starts_with('#')) {
      continue;
    }
    Line line;
    line.number = number;
    std::optional<Failure> failure = read_line(text, line);
    // Only a line that was read without failure is entered in the set, so a bad line cannot make a
    // later one look like a repeat.
    if (!failure && !seen.emplace(line.entry, line.marks).second) {
      failure = Failure{"the same entry twice: \"" + line.entry + "\""};
    }
    if (failure) {
      // The message names the file by argv[2], the name given for showing, and not by the
      // converted copy that was opened. Reading goes on after a failure, so one run reports all
      // the bad lines.
      std::fprintf(stderr, "%s:%d: %s\n", argv[2], number, failure->reason.c_str());
      ++failures;
      continue;
    }
    lines.push_back(std::move(line));
  }
  if (failures > 0) {
    return 1;
  }
  // Row numbers are written as 16-bit values in the header and the count as two bytes in the
  // stream, hence the upper limit.
  if (lines.empty() || lines.size() > 0xFFFF) {
    std::fprintf(stderr, "%s: %zu entries; the lexicon holds 1 to 65535\n", argv[2], lines.size());
    return 1;
  }
  std::string failure;
  const std::optional<std::string> header = generated(lines, failure);
  // Without a header the stream is not tried, so the reason from generated stays in failure and
  // the one test below covers both.
  const std::optional<std::string> packed = header ? stream(lines, failure) : std::nullopt;
  if (!packed) {
    std::fprintf(stderr, "%s: %s\n", argv[2], failure.c_str());
    return 1;
  }
  // Both texts are complete before either file is written. If the second write fails, the first
  // file is already in place, and the exit status 1 tells the build.
  for (const auto& [name, contents] : {std::pair{argv[3], &*header}, std::pair{argv[4], &*packed}}) {
    if (!vorsa::tools::write_file(name, *contents)) {
      std::fprintf(stderr, "make_lexicon: cannot write %s\n", name);
      return 1;
    }
  }
  return 0;
}
