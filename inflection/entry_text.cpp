// Cutting a typed entry into data, completing shortened endings, reading
// gender marks and the verb's second person and infinitive, and saying what
// cannot be used, as a problem code with the words it names.
#include "inflection/entry_text.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "inflection/text.hpp"
#include "inflection/verb_paradigms.hpp"
#include "tables/accented_vowels.hpp"
#include "tables/irregular_verbs.hpp"

namespace vorsa {

namespace {

EntryProblem problem(EntryProblemCode code, std::vector<std::string> words) { return {code, std::move(words), {}}; }

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool is_vowel(char c) {
  const char lower = lower_case(std::string(1, c))[0];
  return lower == 'a' || lower == 'e' || lower == 'i' || lower == 'o' || lower == 'u' || lower == 'y';
}

bool same_letter(char a, char b) { return lower_case(std::string(1, a)) == lower_case(std::string(1, b)); }

bool ends_with(std::string_view text, std::string_view ending) {
  return lower_case(std::string(text)).ends_with(ending);
}

// The data of a line: commas, full stops and blanks part them, and a hyphen
// standing alone ("puella - puellae") is a separator too.
std::vector<std::string> words_of(std::string_view typed) {
  std::vector<std::string> words;
  std::string word;
  const auto finish = [&] {
    if (!word.empty() && word != "-") {
      words.push_back(word);
    }
    word.clear();
  };
  for (const char c : typed) {
    if (c == ' ' || c == ',' || c == '.') {
      finish();
    } else {
      word += entry_character(c) != '\0' ? entry_character(c) : c;
    }
  }
  finish();
  return words;
}

bool is_shortened(std::string_view word) { return word.starts_with('-'); }

// A datum holds letters only; a shortened ending letters after its hyphen.
std::optional<EntryProblem> check_letters(std::string_view word) {
  const std::string_view letters = is_shortened(word) ? word.substr(1) : word;
  for (const char c : letters) {
    if (!is_letter(c)) {
      return problem(EntryProblemCode::not_letters, {std::string(word)});
    }
  }
  return std::nullopt;
}

enum class Completing { noun, verb };

bool ends_in_liquid(std::string_view datum) {
  return !datum.empty() && (same_letter(datum.back(), 'l') || same_letter(datum.back(), 'r'));
}

// Completes a shortened ending from the full datum before it, as the
// dictionaries print them. An ending that begins with a vowel replaces the
// last vowels of the datum ("rosa, -ae", "moneo, -es", "moneo, -ui"), from
// its own first vowel where the datum has that among them ("puer, -eri",
// "audio, -ire"); the "u" after "q" counts as a consonant ("sequor, -eris").
// A noun's nominative loses only its last vowel and what follows it when the
// ending's vowel is not among them ("deus, -i", "aureus, -a"), and one in
// -l or -r keeps its letters before a bare case ending ("consul, -is",
// "vir, -i"). One that begins with a consonant replaces the datum from the
// last place of that consonant ("pater, -tris", "cognosco, -novi"); at the
// datum's last letter the e of an -er goes too ("ager, -ri"). Nothing when
// the datum has no such letter, or the ending would keep nothing of it.
std::optional<std::string> complete_ending(std::string_view full, std::string_view ending, Completing what) {
  if (ending.empty()) {
    return std::nullopt;
  }
  std::size_t cut = std::string_view::npos;
  // A comparative's neuter: minor, -us is minus.
  if (what == Completing::noun && lower_case(std::string(ending)) == "us" && full.size() > 2 &&
      lower_case(std::string(full)).ends_with("or")) {
    return std::string(full.substr(0, full.size() - 2)) + std::string(ending);
  }
  if (what == Completing::noun && is_vowel(ending[0]) && ending.size() <= 2 && ends_in_liquid(full)) {
    return std::string(full) + std::string(ending);
  }
  if (is_vowel(ending[0])) {
    std::size_t last = full.size();
    while (last > 0 && !is_vowel(full[last - 1])) {
      --last;
    }
    if (last == 0) {
      return std::nullopt;
    }
    --last;  // the datum's last vowel
    std::size_t first = last;
    while (first > 0 && is_vowel(full[first - 1]) &&
           !(same_letter(full[first - 1], 'u') && first >= 2 && same_letter(full[first - 2], 'q'))) {
      --first;
    }
    cut = what == Completing::noun ? last : first;
    // A verb's -a- of the first conjugation follows the whole stem (creo,
    // -as: creas; nuntio, -avi: nuntiavi), and a u before the present's -o
    // is the stem's (statuo, -ere: statuere; fruor, -eris: frueris); only
    // the e and the i of the other conjugations go (moneo, -ui; capio, -ere).
    if (what == Completing::verb && last > first && (same_letter(ending[0], 'a') || same_letter(full[last - 1], 'u'))) {
      cut = last;
    }
    for (std::size_t i = last + 1; i-- > first;) {
      if (same_letter(full[i], ending[0])) {
        cut = i;
        break;
      }
    }
  } else {
    for (std::size_t i = full.size(); i-- > 0;) {
      if (same_letter(full[i], ending[0])) {
        cut = i;
        break;
      }
    }
    const std::string lowered = lower_case(std::string(full));
    if (cut + 1 == full.size() && cut >= 2 && lowered.ends_with("er")) {
      cut = full.size() - 2;  // ager, -ri: agri
    }
  }
  if (cut == std::string_view::npos || cut == 0) {
    return std::nullopt;
  }
  return std::string(full.substr(0, cut)) + std::string(ending);
}

// A word as a datum: checked, and completed from `full` when shortened.
std::optional<EntryProblem> as_datum(std::string& word, std::string_view full, Completing what) {
  if (auto letters = check_letters(word)) {
    return letters;
  }
  if (!is_shortened(word)) {
    return std::nullopt;
  }
  if (full.empty()) {
    return problem(EntryProblemCode::shortened_without_full, {word});
  }
  const auto completed = complete_ending(full, word.substr(1), what);
  if (!completed) {
    return problem(EntryProblemCode::cannot_complete, {word, std::string(full)});
  }
  word = *completed;
  return std::nullopt;
}

std::optional<GenderMark> gender_mark_of(std::string_view word) {
  const std::string lower = lower_case(std::string(word));
  if (lower == "m") {
    return GenderMark::masculine;
  }
  if (lower == "f") {
    return GenderMark::feminine;
  }
  if (lower == "n") {
    return GenderMark::neuter;
  }
  if (lower == "c") {
    return GenderMark::common;
  }
  return std::nullopt;
}

// "m. f." and "m. y f." are the common gender.
std::optional<GenderMark> join_marks(GenderMark before, GenderMark added) {
  if (before == GenderMark::none || before == added) {
    return added;
  }
  const bool masculine_and_feminine = (before == GenderMark::masculine && added == GenderMark::feminine) ||
                                      (before == GenderMark::feminine && added == GenderMark::masculine);
  if (masculine_and_feminine || (before == GenderMark::common && added != GenderMark::neuter) ||
      (added == GenderMark::common && before != GenderMark::neuter)) {
    return GenderMark::common;
  }
  return std::nullopt;
}

NounGender gender_of_mark(GenderMark mark) {
  switch (mark) {
    case GenderMark::masculine: return NounGender::masculine;
    case GenderMark::feminine: return NounGender::feminine;
    case GenderMark::neuter: return NounGender::neuter;
    default: break;
  }
  return NounGender::none;
}

std::string data_text(const NounState& noun) {
  return noun.datum1 + ", " + noun.datum2 + (noun.datum3.empty() ? "" : ", " + noun.datum3);
}

EntryProblem gender_problem(GenderMark mark, const NounState& noun) {
  EntryProblem found = problem(EntryProblemCode::gender_mismatch, {data_text(noun)});
  found.marks[0] = mark;
  return found;
}

// What a dictionary adds to the present stem that analyse_present gives, for
// the second person singular and the infinitive, by conjugation and voice.
struct DictionaryEndings {
  std::string_view second_person;
  std::string_view infinitive;
};
constexpr int ConjugationCount = 5;
// clang-format off
constexpr std::array<std::array<DictionaryEndings, 2>, ConjugationCount> PresentDictionaryEndings = {{
    //  active           deponent
    {{{"as", "are"}, {"aris", "ari"}}},  // 1 primera: am-o amas amare, hort-or hortaris hortari
    {{{"s",  "re"},  {"ris",  "ri"}}},   // 2 segunda: mone-o, vere-or
    {{{"is", "ere"}, {"eris", "i"}}},    // 3 tercera: duc-o, sequ-or
    {{{"is", "ere"}, {"eris", "i"}}},    // 4 mixta: cap-io, pat-ior
    {{{"s",  "re"},  {"ris",  "ri"}}},   // 5 cuarta: audi-o, parti-or
}};
// clang-format on

struct Candidate {
  int answer;  // for analyse_present; 0 when the present decides alone
  PresentAnalysis analysis;
  std::string present;
};

struct DictionaryForms {
  std::string second_person;
  std::string infinitive;
};

const DictionaryEndings& endings_of(const Candidate& candidate) {
  return PresentDictionaryEndings[static_cast<std::size_t>(candidate.analysis.conjugation - 1)]
                                 [candidate.analysis.voice == PresentVoice::deponent ? 1 : 0];
}

// An irregular verb's own second person and infinitive, as its dictionary
// line gives them: "fers" and "ferre" of "fero  fers  ferre", "non vis" and
// "nolle" of "nolo  non vis  nolle"; the line parts them by two blanks.
DictionaryForms irregular_dictionary_forms(const Candidate& candidate) {
  const VerbalTables tables = make_verbal_tables();
  const std::string line = dictionary_line(make_verb({candidate.present, "", ""}, candidate.analysis, tables), tables);
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = line.find("  ", at);
    if (end != at) {
      words.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
    }
    at = end == std::string::npos ? line.size() : end + 2;
  }
  return {words.size() > 1 ? words[1] : "", words.size() > 2 ? words[2] : ""};
}

// The infinitives of the irregular verbs a present may name: one for fero,
// two choices' worth for a present shared with a regular verb (volo).
std::vector<std::string> irregular_infinitives(const std::string& present) {
  std::vector<std::string> infinitives;
  const PresentAnalysis open = analyse_present(present, 0);
  if (open.irregular != 0) {
    infinitives.push_back(lower_case(irregular_dictionary_forms({0, open, present}).infinitive));
  }
  for (int answer = 1; open.needs_conjugation() && answer <= 2; ++answer) {
    const PresentAnalysis chosen = analyse_present(present, answer);
    if (chosen.irregular != 0) {
      infinitives.push_back(lower_case(irregular_dictionary_forms({answer, chosen, present}).infinitive));
    }
  }
  return infinitives;
}

// The second person (or the infinitive) a dictionary prints for the candidate.
std::string expected_form(const Candidate& candidate, bool infinitive) {
  if (candidate.analysis.irregular != 0) {
    const DictionaryForms forms = irregular_dictionary_forms(candidate);
    return infinitive ? forms.infinitive : forms.second_person;
  }
  const DictionaryEndings& endings = endings_of(candidate);
  return candidate.analysis.present_stem + std::string(infinitive ? endings.infinitive : endings.second_person);
}

// Keeps the candidates whose second person (or infinitive) is `typed`.
void keep_matching(std::vector<Candidate>& candidates, std::string_view typed, bool infinitive) {
  std::erase_if(candidates, [&](const Candidate& candidate) {
    return lower_case(expected_form(candidate, infinitive)) != lower_case(std::string(typed));
  });
}

// The conjugation that the second person and the infinitive decide.
std::optional<EntryProblem> decide_conjugation(VerbReading& reading) {
  const std::string& present = reading.parts.present;
  const PresentAnalysis open = analyse_present(present, 0);
  std::vector<Candidate> candidates;
  if (open.needs_conjugation()) {
    candidates = {{1, analyse_present(present, 1), present}, {2, analyse_present(present, 2), present}};
  } else {
    candidates = {{0, open, present}};
  }
  if (open.may_be_first) {
    candidates.push_back({FirstConjugationAnswer, analyse_present(present, FirstConjugationAnswer), present});
  }
  for (const Candidate& candidate : candidates) {
    if (candidate.analysis.irregular == 0 &&
        (candidate.analysis.conjugation < 1 || candidate.analysis.conjugation > ConjugationCount)) {
      return std::nullopt;  // a present whose forms the dictionary endings do not follow
    }
  }
  if (!reading.second_person.empty()) {
    keep_matching(candidates, reading.second_person, false);
    if (candidates.empty()) {
      return problem(EntryProblemCode::second_person_mismatch, {reading.second_person, present});
    }
  }
  if (!reading.infinitive.empty()) {
    keep_matching(candidates, reading.infinitive, true);
    if (candidates.empty()) {
      return problem(EntryProblemCode::infinitive_mismatch, {reading.infinitive, present, reading.second_person});
    }
  }
  if (candidates.size() == 1) {
    reading.conjugation_answer = candidates.front().answer;
  }
  return std::nullopt;
}

constexpr int PresentDatum = 1;
constexpr int PerfectDatum = 2;
constexpr int SupineDatum = 3;
constexpr int Complete = 4;

std::string& datum_slot(PrincipalParts& parts, int datum) {
  return datum == PresentDatum ? parts.present : datum == PerfectDatum ? parts.perfect : parts.supine;
}

// `impersonal` for a verb typed by its third person, whose perfect is one
// too (licuit).
std::optional<EntryProblem> check_principal_part(int datum, std::string_view form, bool impersonal) {
  if (form.empty()) {
    return std::nullopt;
  }
  if (datum == PerfectDatum && !ends_with(form, impersonal ? "it" : "i")) {
    return problem(EntryProblemCode::perfect_not_in_i, {std::string(form)});
  }
  if (datum == SupineDatum && !ends_with(form, "um") && !ends_with(form, "us") && !ends_with(form, "u")) {
    return problem(EntryProblemCode::supine_bad_ending, {std::string(form)});
  }
  return std::nullopt;
}

// The infinitive endings a first datum may have in place of its present,
// with the presents they stand for: amare for amo, sequi for sequor.
struct InfinitiveEnding {
  std::string_view infinitive;
  std::array<std::string_view, 2> presents;  // the second empty when one tells
};
// clang-format off
constexpr std::array<InfinitiveEnding, 8> InfinitiveEndings = {{
    {"are", {"o",   ""  }},  // amare: amo
    {"ere", {"eo",  "o" }},  // monere: moneo; ducere: duco
    {"ire", {"io",  ""  }},  // audire: audio
    {"ari", {"or",  ""  }},  // hortari: hortor
    {"eri", {"eor", ""  }},  // vereri: vereor
    {"iri", {"ior", ""  }},  // partiri: partior
    {"qui", {"quor", ""}},   // sequi: sequor, loqui: loquor
    {"sci", {"scor", ""}},   // nasci: nascor, proficisci: proficiscor
}};
// clang-format on

// The irregular present whose infinitive the word is (esse: sum); empty for none.
std::string irregular_present_of_infinitive(std::string_view word) {
  for (const IrregularVerb& verb : IrregularVerbs) {
    if (verb.present.empty()) {
      continue;
    }
    const std::string_view cell =
        paradigm_nominal_cell(irregular_paradigm(verb.paradigm), nominal_row::present_infinitive_active);
    if (!cell.empty() && cell != "-" && std::string(verb.prefix) + std::string(cell) == word) {
      return std::string(verb.present);
    }
  }
  return "";
}

// A first datum that no Latin present has the shape of: an infinitive, with
// the presents to write instead; a noun; a word that ends as no present does.
// A present ends in -o, in -or (a deponent) or is an irregular one (sum).
std::optional<EntryProblem> check_present(std::string_view typed) {
  const std::string word = lower_case(std::string(typed));
  if (irregular_present_row(word) != 0) {
    return std::nullopt;
  }
  if (const std::string irregular = irregular_present_of_infinitive(word); !irregular.empty()) {
    return problem(EntryProblemCode::infinitive_for_present, {std::string(typed), irregular});
  }
  if (word.ends_with('o') || word.ends_with("or")) {
    return std::nullopt;
  }
  for (const InfinitiveEnding& ending : InfinitiveEndings) {
    if (word.size() > ending.infinitive.size() + 1 && word.ends_with(ending.infinitive)) {
      const std::string stem(typed.substr(0, typed.size() - ending.infinitive.size()));
      std::vector<std::string> words{std::string(typed)};
      for (const std::string_view present : ending.presents) {
        if (!present.empty()) {
          words.push_back(stem + std::string(present));
        }
      }
      return problem(EntryProblemCode::infinitive_for_present, std::move(words));
    }
  }
  return problem(EntryProblemCode::not_a_present, {std::string(typed)});
}

}  // namespace

std::optional<EntryProblem> check_datum_letters(std::string_view datum) { return check_letters(datum); }

int decided_conjugation(const VerbReading& reading) {
  if (reading.conjugation_answer != 0) {
    return reading.conjugation_answer;
  }
  const PrincipalParts& parts = reading.parts;
  if (parts.present.empty()) {
    return 0;
  }
  const PresentAnalysis open = analyse_present(parts.present, 0);
  const std::string perfect = lower_case(parts.perfect);
  const std::string supine = lower_case(parts.supine);
  const auto first_conjugation_parts = [&](const PresentAnalysis& chosen) {
    const std::string stem = lower_case(chosen.present_stem);
    return chosen.conjugation == 1 && (perfect == stem + "avi" || supine == stem + "atum" || supine == stem + "atus");
  };
  if (open.may_be_first && first_conjugation_parts(analyse_present(parts.present, FirstConjugationAnswer))) {
    return FirstConjugationAnswer;  // creo creavi, nuntio nuntiavi
  }
  if (!open.needs_conjugation()) {
    return 0;
  }
  for (int answer = 1; answer <= 2; ++answer) {
    const PresentAnalysis chosen = analyse_present(parts.present, answer);
    if (chosen.irregular != 0) {
      const IrregularVerb& verb = irregular_verb(chosen.irregular);
      if (!perfect.empty() && (perfect == verb.perfect || perfect == verb.other_perfect)) {
        return answer;
      }
      continue;
    }
    if (first_conjugation_parts(chosen)) {
      return answer;
    }
  }
  return 0;
}

char entry_character(char typed) {
  if (is_letter(typed) || typed == ' ' || typed == ',' || typed == '.' || typed == '-') {
    return typed;
  }
  for (const AccentedVowel& vowel : AccentedVowels) {
    if (static_cast<unsigned char>(typed) == vowel.cp437) {
      return vowel.plain;
    }
  }
  return '\0';
}

NounEntry NounReading::entry() const {
  NounEntry entry;
  std::string* const fields[] = {&entry.datum1, &entry.datum2, &entry.datum3};
  for (std::size_t i = 0; i < data.size() && i < 3; ++i) {
    *fields[i] = data[i];
  }
  return entry;
}

std::size_t NounReading::data_wanted() const {
  if (data.size() < 2) {
    return 2;
  }
  return needs_third_datum(lower_case(data[0]), lower_case(data[1])) ? 3 : 2;
}

NounReading add_noun_line(const NounReading& so_far, std::string_view typed) {
  NounReading reading = so_far;
  reading.problem.reset();
  bool any_datum = false;
  const std::vector<std::string> words = words_of(typed);
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string word = words[i];
    const bool joins_marks = lower_case(word) == "y" && reading.gender != GenderMark::none && i + 1 < words.size() &&
                             gender_mark_of(words[i + 1]);
    if (joins_marks || lower_case(word) == "pl") {
      continue;  // "m. y f."; "f. pl.": the genitive tells the plural
    }
    if (const auto mark = gender_mark_of(word)) {
      const auto joined = join_marks(reading.gender, *mark);
      if (!joined) {
        reading.problem = problem(EntryProblemCode::genders_clash, {});
        reading.problem->marks = {reading.gender, *mark};
        return reading;
      }
      reading.gender = *joined;
      continue;
    }
    const bool shortened = is_shortened(word);
    if (auto bad = as_datum(word, reading.last_full_datum, Completing::noun)) {
      reading.problem = std::move(bad);
      return reading;
    }
    if (!shortened) {
      reading.last_full_datum = word;
    }
    if (reading.data.size() == 2 && reading.data_wanted() == 2) {
      // The whole entry of an adjective of three terminations of the third
      // declension gives the neuter the analysis knows: acer, acris, acre.
      if (const auto neuter = third_declension_neuter(lower_case(reading.data[0]), lower_case(reading.data[1]))) {
        if (lower_case(word) != *neuter) {
          reading.problem =
              problem(EntryProblemCode::not_the_neuter, {word, reading.data[0], reading.data[1], std::string(*neuter)});
          return reading;
        }
        reading.data.push_back(word);
        any_datum = true;
        continue;
      }
    }
    if (reading.data.size() >= reading.data_wanted()) {
      reading.problem = problem(EntryProblemCode::surplus_noun_datum, {word});
      return reading;
    }
    reading.data.push_back(word);
    any_datum = true;
  }
  if (!any_datum) {
    reading.data.emplace_back();
  }
  return reading;
}

NounReading read_noun_entry(std::string_view typed) { return add_noun_line({}, typed); }

MarkedQuestion apply_gender_mark(GenderMark mark, const NounAnalysis& analysis) {
  MarkedQuestion marked;
  if (mark == GenderMark::none || mark == GenderMark::common) {
    marked.offered.assign(analysis.choices().begin(), analysis.choices().end());
    return marked;
  }
  if (analysis.question == NounQuestion::gender) {
    if (mark == GenderMark::neuter) {
      marked.problem = gender_problem(mark, analysis.noun);
    } else {
      marked.answer = NounChoice{mark == GenderMark::masculine ? ChoiceGender::masculine : ChoiceGender::feminine};
    }
    return marked;
  }
  // The genitive-plural question: the gender's -um and -ium choices.
  const ChoiceGender gender = mark == GenderMark::masculine  ? ChoiceGender::masculine
                              : mark == GenderMark::feminine ? ChoiceGender::feminine
                                                             : ChoiceGender::neuter;
  for (const NounChoice& choice : GenitivePluralChoices) {
    if (choice.gender == gender) {
      marked.offered.push_back(choice);
    }
  }
  return marked;
}

std::optional<EntryProblem> check_gender_mark(GenderMark mark, const NounState& noun) {
  if (mark == GenderMark::none || noun.gender == NounGender::unknown) {
    return std::nullopt;  // a plural whose table does not depend on the gender
  }
  const bool fits = mark == GenderMark::common
                        ? noun.gender == NounGender::masculine || noun.gender == NounGender::feminine
                        : noun.gender == gender_of_mark(mark);
  if (fits) {
    return std::nullopt;
  }
  return gender_problem(mark, noun);
}

namespace {
VerbReading add_parts(VerbReading reading, const std::vector<std::string>& words, std::size_t next_word,
                      bool present_line);
}  // namespace

VerbReading add_verb_line(const VerbReading& so_far, std::string_view typed) {
  VerbReading reading = so_far;
  reading.problem.reset();
  // A verb's parts are read in small letters, FERO as fero, as a noun's are.
  std::vector<std::string> words = words_of(typed);
  for (std::string& word : words) {
    word = lower_case(word);
  }
  std::size_t next_word = 0;
  const bool present_line = reading.next_datum == PresentDatum;
  const auto fail = [&reading](EntryProblem found) {
    reading.problem = std::move(found);
    return reading;
  };

  if (reading.next_datum == PresentDatum) {
    if (words.empty()) {
      reading.next_datum = PerfectDatum;
      return reading;
    }
    std::string present = words[next_word++];
    if (auto bad = as_datum(present, "", Completing::verb)) {
      return fail(*bad);
    }
    // A perfect with present meaning heads its own entry: odi, odisse;
    // coepi, coepisse, coeptum; novi, novisse, whose forms are those of any
    // perfect. Its perfect infinitive says nothing more.
    const bool infinitive_follows =
        next_word < words.size() && lower_case(words[next_word]) == lower_case(present) + "sse";
    if (defective_perfect_row(lower_case(present)) != 0 || (ends_with(present, "i") && infinitive_follows)) {
      reading.parts.perfect = present;
      if (infinitive_follows) {
        ++next_word;
      }
      reading.next_datum = SupineDatum;
      return add_parts(reading, words, next_word, true);
    }
    // An impersonal verb is printed by its third person, its infinitive
    // after it: licet, -ere, licuit.
    bool impersonal = false;
    if (ends_with(present, "t") && next_word < words.size()) {
      std::string infinitive = words[next_word];
      impersonal = !as_datum(infinitive, present, Completing::verb) && ends_with(infinitive, "re") &&
                   analyse_present(present, 0).impersonal;
    }
    if (auto bad = impersonal ? std::nullopt : check_present(present)) {
      return fail(*bad);
    }
    reading.parts.present = present;
    const PresentVoice voice = analyse_present(present, 0).voice;
    // After the present, a dictionary may give the second person and the
    // infinitive: "amo, -as, -are", "sequor, -eris, -i".
    const auto take_if = [&](std::string& field, auto looks_right) -> std::optional<EntryProblem> {
      if (next_word >= words.size()) {
        return std::nullopt;
      }
      std::string word = words[next_word];
      if (lower_case(word) == "sum") {
        return std::nullopt;
      }
      // nolo, non vis, nolle: the second person is two words.
      const bool negated = lower_case(word) == "non" && next_word + 1 < words.size();
      if (negated) {
        word = words[next_word + 1];
      }
      if (auto bad = as_datum(word, present, Completing::verb)) {
        return bad;
      }
      if (negated) {
        word = words[next_word] + " " + word;
      }
      if (looks_right(word)) {
        field = word;
        next_word += negated ? 2 : 1;
      }
      return std::nullopt;
    };
    const bool deponent = voice == PresentVoice::deponent;
    // An irregular verb's own infinitive need not end as a regular one
    // does: esse, posse, velle, fieri.
    const std::vector<std::string> own_infinitives = irregular_infinitives(present);
    const auto is_own_infinitive = [&own_infinitives](std::string_view w) {
      return std::find(own_infinitives.begin(), own_infinitives.end(), lower_case(std::string(w))) !=
             own_infinitives.end();
    };
    if (auto bad = take_if(reading.second_person, [deponent](std::string_view w) {
          return deponent ? ends_with(w, "ris") : ends_with(w, "s") && !ends_with(w, "us");
        })) {
      return fail(*bad);
    }
    if (auto bad = take_if(reading.infinitive, [deponent, &is_own_infinitive](std::string_view w) {
          return is_own_infinitive(w) || (deponent ? ends_with(w, "i") : ends_with(w, "re"));
        })) {
      return fail(*bad);
    }
    if (auto bad = decide_conjugation(reading)) {
      return fail(*bad);
    }
    reading.next_datum = deponent ? SupineDatum : PerfectDatum;
  }
  return add_parts(reading, words, next_word, present_line);
}

namespace {

// The perfect and the supine (a deponent's participle) from words[next_word]
// on; `present_line` when the line began with the present.
VerbReading add_parts(VerbReading reading, const std::vector<std::string>& words, std::size_t next_word,
                      bool present_line) {
  const auto fail = [&reading](EntryProblem found) {
    reading.problem = std::move(found);
    return reading;
  };

  // The perfect and the supine (a deponent's participle); "sum" after a
  // participle ("secutus sum", "gavisus sum") puts it in the supine's place.
  int placed = 0;  // the datum the last word went to
  for (; next_word < words.size(); ++next_word) {
    std::string word = words[next_word];
    if (lower_case(word) == "sum") {
      if (placed == PerfectDatum) {
        reading.parts.supine = reading.parts.perfect;
        reading.parts.perfect.clear();
        placed = SupineDatum;
        reading.next_datum = Complete;
      } else if (placed != SupineDatum) {
        return fail(problem(EntryProblemCode::sum_before_participle, {word}));
      }
      continue;
    }
    // Shortened parts complete from the present, as dictionaries mean them;
    // without a present, from the perfect.
    const std::string& full = reading.parts.present.empty() ? reading.parts.perfect : reading.parts.present;
    if (auto bad = as_datum(word, full, Completing::verb)) {
      return fail(*bad);
    }
    if (reading.next_datum > SupineDatum) {
      return fail(problem(EntryProblemCode::surplus_verb_part, {word}));
    }
    // A semi-deponent has no perfect of its own: its participle typed
    // after the present goes in the supine's place (gaudeo, gavisus).
    if (reading.next_datum == PerfectDatum && ends_with(word, "us") &&
        !semi_deponent_participle(reading.parts.present).empty()) {
      reading.next_datum = SupineDatum;
    }
    placed = reading.next_datum++;
    datum_slot(reading.parts, placed) = word;
  }
  if (!present_line && placed == 0 && reading.next_datum <= SupineDatum) {
    ++reading.next_datum;  // an empty line leaves its datum empty
  }
  for (int datum = PerfectDatum; datum <= SupineDatum; ++datum) {
    if (auto bad = check_principal_part(datum, datum_slot(reading.parts, datum),
                                        analyse_present(reading.parts.present, 0).impersonal)) {
      return fail(*bad);
    }
  }
  if (reading.complete()) {
    reading.conjugation_answer = decided_conjugation(reading);
  }
  return reading;
}

}  // namespace

EntryProblem irregular_parts_problem(std::string_view typed, const VerbState& own, const VerbalTables& tables) {
  return problem(EntryProblemCode::not_the_irregular_verb,
                 {std::string(typed), dictionary_line(own, tables), own.perfect_form, own.supine_form});
}

VerbReading read_verb_entry(std::string_view typed) {
  VerbReading reading = add_verb_line({}, typed);
  if (!reading.problem) {
    reading.next_datum = Complete;
    reading.conjugation_answer = decided_conjugation(reading);
  }
  return reading;
}

}  // namespace vorsa
