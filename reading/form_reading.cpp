// The lexicon's entries read as the entry screens read them, and the stems
// their paradigms have, from which the index of stems is made.
#include "reading/form_reading.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <utility>

#include "inflection/entry_text.hpp"
#include "inflection/noun_analysis.hpp"
#include "inflection/verb_analysis.hpp"
#include "inflection/verb_paradigms.hpp"
#include "reading/stem_index.hpp"
#include "tables/pronoun_tables.hpp"

namespace vorsa {

namespace {

// Answers from the lexicon entry the questions the noun analysis would otherwise leave open,
// repeating the analysis until the word declines. It serves adjectives as well as nouns, and the
// pronouns and numerals without a table of their own. nullopt means the line could not be read,
// was incomplete, or left a question the entry cannot settle.
std::optional<NounState> noun_of_entry(const LexiconEntry& entry, const NominalTables& tables) {
  const NounReading reading = read_noun_entry(entry.entry);
  if (reading.problem || !reading.complete()) {
    return std::nullopt;
  }
  // A third-declension word whose line does not state its genitive plural:
  // a noun's is in -um, an adjective's in -ium.
  const bool adjective = entry.part != PartOfSpeech::noun;
  // What the line states wins over the default: a stated genitive other than -ium gives false even
  // for an adjective, and a stated -ium gives true even for a noun.
  const bool ium = entry.genitive_plural == StatedGenitivePlural::ium ||
                   (entry.genitive_plural == StatedGenitivePlural::unstated && adjective);
  NounAnswers answers;
  // Each pass settles at most one question and the next analyses again with the answers gathered
  // so far: the gender may be asked first, the genitive plural second, and the third pass then
  // declines. A word still asking on the third pass falls out to nullopt.
  for (int question = 0; question < 3; ++question) {
    NounAnalysis analysis = analyse_noun(reading.entry(), answers, tables);
    if (analysis.outcome == NounOutcome::declined) {
      // The meaning comes from the lexicon entry, so it is filled in before the noun is handed
      // out.
      analysis.noun.meaning = entry.meaning;
      return std::move(analysis.noun);
    }
    if (analysis.outcome == NounOutcome::not_recognised) {
      return std::nullopt;
    }
    const MarkedQuestion marked = apply_gender_mark(reading.gender, analysis);
    if (marked.problem) {
      return std::nullopt;
    }
    if (analysis.question == NounQuestion::gender) {
      // The line's own gender mark takes precedence. Without one the entry's gender is used, and
      // whatever is not feminine there is answered as masculine.
      const ChoiceGender gender =
          entry.gender == LexiconGender::feminine ? ChoiceGender::feminine : ChoiceGender::masculine;
      answers.gender = marked.answer ? *marked.answer : NounChoice{gender};
      continue;
    }
    // The genitive plural of the choice must agree with the entry. Whether it is an adjective's
    // choice must agree too, but only when the line has no gender mark; with a mark, the first
    // choice with the right genitive plural is taken.
    const auto answer = std::find_if(marked.offered.begin(), marked.offered.end(), [&](const NounChoice& offered) {
      const bool choice_ium = offered.genitive_plural == GenitivePlural::ium;
      const bool choice_adjective = offered.gender == ChoiceGender::adjective;
      return choice_ium == ium && (choice_adjective == adjective || reading.gender != GenderMark::none);
    });
    if (answer == marked.offered.end()) {
      return std::nullopt;
    }
    answers.genitive_plural = *answer;
  }
  return std::nullopt;
}

std::optional<Paradigm> noun_entry_paradigm(const LexiconEntry& entry, const NominalTables& tables) {
  const std::optional<NounState> noun = noun_of_entry(entry, tables);
  return noun ? std::optional<Paradigm>(noun_paradigm(*noun, tables)) : std::nullopt;
}

// The verb counterpart of noun_of_entry. A line may lack its present as long as it has a perfect,
// so verbs known only in the perfect are still read; with neither there is nothing to analyse.
std::optional<VerbState> verb_of_entry(const LexiconEntry& entry, const VerbalTables& verbal_tables) {
  const VerbReading reading = read_verb_entry(entry.entry);
  if (reading.problem || (reading.parts.present.empty() && reading.parts.perfect.empty())) {
    return std::nullopt;
  }
  PresentAnalysis present = analyse_present(reading.parts.present, reading.conjugation_answer);
  if (present.needs_conjugation()) {
    // Answers count from 1, so 0 is free to mean that no choice has the entry's conjugation. If
    // the second choice (i = 1) matches, the answer is 2 and the present is analysed again with
    // it; if none does, the entry is given up rather than guessed.
    int answer = 0;
    for (std::size_t i = 0; i < present.choices.size(); ++i) {
      if (present.choices[i].conjugation == entry.inflection_class) {
        answer = static_cast<int>(i) + 1;
      }
    }
    if (answer == 0) {
      return std::nullopt;
    }
    present = analyse_present(reading.parts.present, answer);
  }
  VerbState verb = make_verb(reading.parts, present, verbal_tables);
  // Set after make_verb because the verb's parts do not show it: the entry's kind is what
  // restricts the passive.
  if (entry.kind == VerbKind::intransitive) {
    verb.passive = PassivePersons::impersonal;
  }
  verb.meaning = entry.meaning;
  return verb;
}

// Whether two data are the same word as the lexicon folds them.
bool same_word(std::string_view typed, std::string_view other) { return fold_latin(typed) == fold_latin(other); }

// The meanings of the entries a typed word is, in the lexicon's order.
std::string joined_meanings(const std::vector<LexiconEntry>& entries) {
  // The separator goes in only once there is text before it, so one meaning stands bare and two
  // come out as "a / b". No entries give an empty text.
  std::string meaning;
  for (const LexiconEntry& entry : entries) {
    meaning += (meaning.empty() ? "" : " / ") + std::string(entry.meaning);
  }
  return meaning;
}

std::optional<Paradigm> verb_entry_paradigm(const LexiconEntry& entry, const NominalTables& nominal_tables,
                                            const VerbalTables& verbal_tables) {
  const std::optional<VerbState> verb = verb_of_entry(entry, verbal_tables);
  return verb ? std::optional<Paradigm>(verb_paradigm(*verb, verbal_tables, nominal_tables)) : std::nullopt;
}

bool has_pronoun_table(const LexiconEntry& entry) { return pronoun_table_of(entry) != nullptr; }

}  // namespace

// The indeclinable check comes before the part of speech, so it holds for nouns and pronouns
// alike. nullopt also comes back for an inflected word whose line cannot be analysed; FormReader
// then matches such an entry by its lemma alone.
std::optional<Paradigm> entry_paradigm(const LexiconEntry& entry, const NominalTables& nominal_tables,
                                       const VerbalTables& verbal_tables) {
  if (entry.indeclinable) {
    return std::nullopt;
  }
  switch (entry.part) {
    case PartOfSpeech::pronoun:
    case PartOfSpeech::numeral:
      // The table must be tried first: only a pronoun or numeral without one may go on to the noun
      // analysis.
      if (const PronounTable* table = pronoun_table_of(entry)) {
        return pronoun_paradigm(*table);
      }
      // The possessives, ordinals and distributives decline as adjectives.
      return noun_entry_paradigm(entry, nominal_tables);
    case PartOfSpeech::noun:
    case PartOfSpeech::adjective: return noun_entry_paradigm(entry, nominal_tables);
    case PartOfSpeech::verb: return verb_entry_paradigm(entry, nominal_tables, verbal_tables);
    case PartOfSpeech::adverb:
    case PartOfSpeech::preposition:
    case PartOfSpeech::conjunction:
    case PartOfSpeech::interjection: break;
  }
  return std::nullopt;
}

// The result points into PronounTables and is not the caller's to free. The entry's lemma is
// compared unfolded, so it must already be in folded form.
const PronounTable* pronoun_table_of(const LexiconEntry& entry) {
  if (entry.part != PartOfSpeech::pronoun && entry.part != PartOfSpeech::numeral) {
    return nullptr;
  }
  // Two tables share quis: the entry's own data name the one it is.
  const PronounTable* found = nullptr;
  for (const PronounTable& table : PronounTables) {
    // The first table with the lemma is taken provisionally, and a later one replaces it only if
    // its heading is exactly the entry's text. An entry that matches no heading therefore keeps
    // the first table.
    if (fold_latin(table.lemma) == entry.lemma && (found == nullptr || table.heading == entry.entry)) {
      found = &table;
    }
  }
  return found;
}

namespace {

// The words of an entry folded, blanks and commas apart: "hic haec hoc".
std::string folded_words(std::string_view cp437_text) {
  std::string words;
  std::string word;
  // The blank added at the end closes the last word, which would otherwise be lost. In "quis, qua"
  // the comma ends "quis" and the blank after it finds no word and adds nothing, giving "quis
  // qua". A semicolon parts words too.
  for (const char c : std::string(cp437_text) + " ") {
    if (c == ' ' || c == ',' || c == ';') {
      words += word.empty() ? "" : (words.empty() ? "" : " ") + fold_latin(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

}  // namespace

std::optional<LexiconEntry> pronoun_of_entry(std::string_view typed) {
  const std::string words = folded_words(typed);
  // The first word only finds the candidates; a text of one word is used whole, since find then
  // gives npos. All the words must then agree, which tells apart entries that share a lemma.
  for (const LexiconEntry& entry : find_lemma(words.substr(0, words.find(' ')))) {
    const PronounTable* table = pronoun_table_of(entry);
    if (table != nullptr && (folded_words(entry.entry) == words || folded_words(table->heading) == words)) {
      return entry;
    }
  }
  return std::nullopt;
}

// Follows the same division as entry_paradigm: what that function would decline through the noun
// analysis is accepted here, and what has its own table is refused.
std::optional<NounState> entry_noun(const LexiconEntry& entry, const NominalTables& tables) {
  const bool declines =
      entry.part == PartOfSpeech::noun || entry.part == PartOfSpeech::adjective ||
      ((entry.part == PartOfSpeech::pronoun || entry.part == PartOfSpeech::numeral) && !has_pronoun_table(entry));
  return declines && !entry.indeclinable ? noun_of_entry(entry, tables) : std::nullopt;
}

std::optional<VerbState> entry_verb(const LexiconEntry& entry, const VerbalTables& tables) {
  return entry.part == PartOfSpeech::verb ? verb_of_entry(entry, tables) : std::nullopt;
}

std::vector<LexiconEntry> lexicon_entries_of(const NounState& noun, const NominalTables& tables) {
  std::vector<LexiconEntry> found;
  // The first datum only finds candidates. Each is then analysed like a typed word and compared:
  // the other two data as folded, but gender, stem class and variant exactly, so homonyms that
  // differ in gender stay apart.
  for (const LexiconEntry& entry : find_lemma(noun.datum1)) {
    const std::optional<NounState> own = entry_noun(entry, tables);
    if (own && same_word(own->datum2, noun.datum2) && same_word(own->datum3, noun.datum3) &&
        own->gender == noun.gender && own->stem_class == noun.stem_class && own->variant == noun.variant) {
      found.push_back(entry);
    }
  }
  return found;
}

std::vector<LexiconEntry> lexicon_entries_of(const VerbState& verb, const VerbalTables& tables) {
  std::vector<LexiconEntry> found;
  // A verb with no present is looked up by its perfect, the same order of preference for both
  // kinds of line.
  const std::string& headword = verb.present_form.empty() ? verb.perfect_form : verb.present_form;
  for (const LexiconEntry& entry : find_lemma(headword)) {
    const std::optional<VerbState> own = entry_verb(entry, tables);
    // A part left out agrees with any: venio typed alone is still venio.
    const auto agrees = [](const std::string& typed, const std::string& known) {
      // The leniency goes one way: a part left out of the typed verb passes, but a typed part that
      // the entry lacks or spells otherwise fails. The present is compared below without it, so a
      // verb typed without a present matches only entries that have none either.
      return typed.empty() || same_word(typed, known);
    };
    if (own && same_word(own->present_form, verb.present_form) && own->conjugation == verb.conjugation &&
        own->voice == verb.voice && agrees(verb.perfect_form, own->perfect_form) &&
        agrees(verb.supine_form, own->supine_form)) {
      found.push_back(entry);
    }
  }
  return found;
}

// Overwrites the meaning in any case; a word the lexicon does not have ends with an empty one.
void learn_from_lexicon(NounState& noun, const NominalTables& tables) {
  noun.meaning = joined_meanings(lexicon_entries_of(noun, tables));
}

void learn_from_lexicon(VerbState& verb, const VerbalTables& tables) {
  const std::vector<LexiconEntry> found = lexicon_entries_of(verb, tables);
  verb.meaning = joined_meanings(found);
  // all_of is true for an empty list, so without the first test every verb unknown to the lexicon
  // would lose its personal passive. One matching entry of another kind is enough to keep all
  // persons.
  const bool intransitive = !found.empty() && std::all_of(found.begin(), found.end(), [](const LexiconEntry& entry) {
    return entry.kind == VerbKind::intransitive;
  });
  // Both outcomes are written, so a restriction left from an earlier word does not linger.
  verb.passive = intransitive ? PassivePersons::impersonal : PassivePersons::all;
}

namespace {

// The folded stems of an entry's paradigm, and its headword.
std::set<std::string> entry_stems(const LexiconEntry& entry, const NominalTables& nominal_tables,
                                  const VerbalTables& verbal_tables) {
  std::set<std::string> stems;
  // A regular verb's every form starts with one of its three stems (amat
  // of amatus sum and amaturus, am of amandi): they are enough to find it,
  // without building its whole paradigm here. A verb with forms of its own
  // (sum, fero, the compounds of facio) is looked through whole but for its
  // periphrastics, whose stems its participles and verbal nouns have too.
  const std::optional<VerbState> verb = entry_verb(entry, verbal_tables);
  // Stays empty for a regular verb, whose stems go straight into the set and which skips the
  // paradigm step below.
  std::optional<Paradigm> paradigm;
  if (verb && paradigm_of(*verb) == nullptr) {
    for (const std::string* stem : {&verb->present_stem, &verb->perfect_stem, &verb->supine_stem}) {
      // FormReader also looks up the empty prefix, so an empty stem would make this verb a
      // candidate for every form read. A missing perfect or supine must therefore not be filed.
      if (!stem->empty()) {
        stems.insert(fold_latin(*stem));
      }
    }
  } else if (verb) {
    VerbParts parts = VerbParts::all();
    parts.periphrastic = false;
    paradigm = verb_paradigm(*verb, verbal_tables, nominal_tables, parts);
  } else {
    paradigm = entry_paradigm(entry, nominal_tables, verbal_tables);
  }
  if (paradigm) {
    // Most cells share a few stems: each is folded once.
    std::vector<std::string_view> own;
    for (const ParadigmCell& cell : paradigm->cells) {
      own.push_back(cell.form.stem);
      for (const Form& alternative : cell.alternatives) {
        own.push_back(alternative.stem);
      }
    }
    // unique drops only neighbours, hence the sort: am, amav, am becomes am, am, amav and then am,
    // amav. Different stems that fold alike are merged later by the set.
    std::sort(own.begin(), own.end());
    own.erase(std::unique(own.begin(), own.end()), own.end());
    for (const std::string_view stem : own) {
      stems.insert(fold_latin(stem));
    }
  }
  // Every word is read as itself too: an adverb, a preposition, and a
  // lemma whose line the analysis could not read.
  stems.insert(std::string(entry.lemma));
  return stems;
}

}  // namespace

StemIndex make_stem_index() {
  const NominalTables nominal_tables = make_nominal_tables();
  const VerbalTables verbal_tables = make_verbal_tables();
  StemIndex by_stem;
  // Going through the entries in ascending order keeps each stem's list in the lexicon's order,
  // and because entry_stems returns a set, an entry stands only once under a stem.
  for (std::size_t index = 0; index < lexicon_size(); ++index) {
    for (const std::string& stem : entry_stems(lexicon_entry(index), nominal_tables, verbal_tables)) {
      by_stem[stem].push_back(index);
    }
  }
  return by_stem;
}

// The set drops repeats, as when several stems of one entry fall in the same group, and orders the
// result by entry and then group. Entry numbers are narrowed to 16 bits, so the lexicon must stay
// within 65536 entries.
std::vector<OtherGroup> other_groups(const StemIndex& index) {
  std::set<std::pair<std::uint16_t, std::uint16_t>> pairs;
  for (const auto& [stem, entries] : index) {
    for (const std::size_t entry : entries) {
      // For fero, a stem in "tu" has group 0x7475 and the headword 0x6665, so the pair is noted. A
      // one-letter stem has 0 as its second byte and so differs from the group of any longer
      // headword.
      if (stem_group(stem) != stem_group(lexicon_entry(entry).lemma)) {
        pairs.emplace(static_cast<std::uint16_t>(entry), stem_group(stem));
      }
    }
  }
  std::vector<OtherGroup> others;
  for (const auto& [entry, group] : pairs) {
    others.push_back({entry, group});
  }
  return others;
}

// Relies on the list of others matching the same lexicon and tables: an entry missing from it
// would simply not be found under its outlying stems, with no sign of an error.
StemTable group_table(std::uint16_t group, std::span<const OtherGroup> others, const NominalTables& nominal_tables,
                      const VerbalTables& verbal_tables) {
  std::set<std::size_t> named;
  for (const OtherGroup& other : others) {
    if (other.group == group) {
      named.insert(other.entry);
    }
  }
  StemIndex by_stem;
  for (std::size_t index = 0; index < lexicon_size(); ++index) {
    const LexiconEntry entry = lexicon_entry(index);
    // Tested before entry_stems, which does the costly analysis, so that work is spent only on
    // entries that can have a stem in this group.
    if (stem_group(entry.lemma) != group && named.count(index) == 0) {
      continue;
    }
    for (const std::string& stem : entry_stems(entry, nominal_tables, verbal_tables)) {
      // An admitted entry still yields all its stems; those of other groups belong to other tables
      // and are left out.
      if (stem_group(stem) == group) {
        by_stem[stem].push_back(index);
      }
    }
  }
  return stem_table(by_stem);
}

StemTable stem_table(const StemIndex& index) {
  std::vector<std::pair<std::uint32_t, std::uint16_t>> pairs;
  for (const auto& [stem, entries] : index) {
    for (const std::size_t entry : entries) {
      pairs.emplace_back(stem_key(stem), static_cast<std::uint16_t>(entry));
    }
  }
  // The map runs in the order of the stems, not of their hashed keys, so the pairs must be sorted
  // again for the binary search in entries_under. Pairs with equal keys fall in entry order.
  std::sort(pairs.begin(), pairs.end());
  StemTable table;
  for (const auto& [key, entry] : pairs) {
    table.keys.push_back(key);
    table.entries.push_back(entry);
  }
  return table;
}

// Needs the keys in ascending order and an entry at the same position for each. The result is a
// view of the given entries, valid only as long as they are.
std::span<const std::uint16_t> entries_under(std::span<const std::uint32_t> keys,
                                             std::span<const std::uint16_t> entries, std::string_view folded_stem) {
  const auto [first, last] = std::equal_range(keys.begin(), keys.end(), stem_key(folded_stem));
  // With keys 5, 9, 9, 12 and the key 9, first is at 1 and last at 3, giving the two entries from
  // position 1. For an absent key both meet and the span is empty.
  return entries.subspan(static_cast<std::size_t>(first - keys.begin()), static_cast<std::size_t>(last - first));
}

}  // namespace vorsa
