// Every line of the lexicon through the program's own entry analysis, as the
// entry screens would read it: the dictionary data read, the questions
// answered only from what the line states, and the result compared with the
// line's kind of word, gender, declension or conjugation and genitive plural.
// The reviewed list of lines the analysis cannot read yet is accepted; any
// other failure, and a listed line that now reads, fails with its reason.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "inflection/entry_text.hpp"
#include "inflection/noun_analysis.hpp"
#include "inflection/verb_analysis.hpp"
#include "lexicon/lexicon.hpp"
#include "screen/cp437.hpp"
#include "shell/entry_messages.hpp"
#include "tables/nominal_tables.hpp"
#include "tables/pronoun_tables.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {
namespace {

// Runs each lexicon line through the noun or verb analysis that suits its part of speech and
// gathers the lines whose result disagrees with what the line states. A check reports by text: an
// empty string means agreement, anything else is the reason shown to the reader. The test looks up
// each line in the list of known failures by the key built here, entry and marks joined by a
// blank, and crosses off the keys it meets. Whatever is left on the list at the end matches no
// line, so the list cannot go stale unnoticed.
std::string key_of(const LexiconEntry& entry) {
  return entry.marks.empty() ? std::string(entry.entry) : std::string(entry.entry) + " " + std::string(entry.marks);
}

// The known failures: "ENTRY MARKS => reason" a line, "#" comments.
std::map<std::string, std::string> known_failures() {
  std::map<std::string, std::string> known;
  std::ifstream file(VORSA_KNOWN_ENTRY_FAILURES);
  // The check does not stop the test: with an unreadable file the map stays empty and each failing
  // line is reported as new.
  EXPECT_TRUE(file) << "cannot read " << VORSA_KNOWN_ENTRY_FAILURES;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line.starts_with('#')) {
      continue;
    }
    const std::size_t arrow = line.find(" => ");
    EXPECT_NE(arrow, std::string::npos) << "a known failure is \"ENTRY => reason\": " << line;
    if (arrow != std::string::npos) {
      // The key ends at the arrow and the reason starts 4 characters on, past " => ". If a key is
      // listed twice, `emplace` keeps the first reason.
      known.emplace(line.substr(0, arrow), line.substr(arrow + 4));
    }
  }
  return known;
}

// The stem class the analysis gave, as the declension a dictionary names.
int declension_of(const NounState& noun) {
  switch (noun.stem_class) {
    case stem_class::first: return 1;
    case stem_class::second: return 2;
    case stem_class::consonant:
    // Consonant and i-stems share the third declension, so a mix-up between them does not show
    // here; only a stated genitive plural can reveal it.
    case stem_class::i_stem: return 3;
    case stem_class::u_stem: return 4;
    case stem_class::e_stem: return 5;
    // 0 is no declension, so a noun line stating 1 to 5 fails the comparison in `noun_failure`.
    default: return 0;
  }
}

// The choice of the genitive-plural question that the line states, among
// those its gender mark leaves.
std::optional<NounChoice> stated_choice(const LexiconEntry& entry, const NounReading& reading,
                                        const NounAnalysis& analysis) {
  if (entry.genitive_plural == StatedGenitivePlural::unstated) {
    return std::nullopt;
  }
  const bool ium = entry.genitive_plural == StatedGenitivePlural::ium;
  if (entry.part != PartOfSpeech::noun) {
    // Words other than nouns get the adjective choice directly, without a look at what the
    // analysis offered.
    return NounChoice{ChoiceGender::adjective, ium ? GenitivePlural::ium : GenitivePlural::um};
  }
  // A noun of common gender declines as a masculine.
  const GenderMark mark = reading.gender == GenderMark::common ? GenderMark::masculine : reading.gender;
  for (const NounChoice& choice : apply_gender_mark(mark, analysis).offered) {
    // Both sides reduce to "is it -ium", so the first offered choice with the stated ending is
    // taken, whatever its gender.
    if ((choice.genitive_plural == GenitivePlural::ium) == ium) {
      return choice;
    }
  }
  return std::nullopt;
}

// What is wrong when the line is read as a noun or adjective; empty when
// nothing is.
std::string noun_failure(const LexiconEntry& entry, const NominalTables& tables) {
  const NounReading reading = read_noun_entry(entry.entry);
  if (reading.problem) {
    return "the entry reader says: " + entry_message(*reading.problem);
  }
  if (!reading.complete()) {
    return "the entry reader wants " + std::to_string(reading.data_wanted()) + " data";
  }
  NounAnswers answers;
  NounAnalysis analysis;
  // Each pass analyses the entry afresh with the answers gathered so far. Three passes leave room
  // for both questions, gender and genitive plural, and a last analysis that uses both answers. A
  // question still open after that is reported below as not recognised.
  for (int question = 0; question < 3; ++question) {
    analysis = analyse_noun(reading.entry(), answers, tables);
    if (analysis.outcome != NounOutcome::needs_answer) {
      break;
    }
    if (analysis.question == NounQuestion::gender) {
      const GenderMark mark = reading.gender == GenderMark::common ? GenderMark::masculine : reading.gender;
      const MarkedQuestion marked = apply_gender_mark(mark, analysis);
      if (marked.problem) {
        return "the gender mark does not answer: " + entry_message(*marked.problem);
      }
      // No problem and no answer together mean that the mark does not settle the question. The
      // test must not guess, so the line fails.
      if (!marked.answer) {
        return "asks the gender of \"" + analysis.noun.entry_text + "\", which the line does not mark";
      }
      answers.gender = marked.answer;
    } else {
      const std::optional<NounChoice> choice = stated_choice(entry, reading, analysis);
      if (!choice) {
        return "asks the genitive plural of \"" + analysis.noun.entry_text +
               "\": the line should state it (gen. pl. -um or -ium)";
      }
      answers.genitive_plural = *choice;
    }
  }
  const NounState& noun = analysis.noun;
  if (analysis.outcome != NounOutcome::declined) {
    return "not recognised, read as \"" + noun.datum1 + ", " + noun.datum2 + "\"";
  }
  // An unknown gender counts as a noun's, so only a gender outside the noun genders makes the
  // result an adjective.
  const bool declined_as_noun = is_noun_gender(noun.gender) || noun.gender == NounGender::unknown;
  if (declined_as_noun != (entry.part == PartOfSpeech::noun)) {
    return std::string("declined as ") + (declined_as_noun ? "a noun" : "an adjective") + " (gender " +
           std::to_string(static_cast<int>(noun.gender)) + ")";
  }
  if (const auto wrong = check_gender_mark(reading.gender, noun)) {
    return "the gender: " + entry_message(*wrong);
  }
  const int declension = declension_of(noun);
  // A noun must match its declension exactly. For other words class 1 stands for the first and
  // second declensions together and any other class for the rest: a result of 3 on a class 1 line
  // gives false == true, a failure.
  const bool same_declension = entry.part == PartOfSpeech::noun ? declension == entry.inflection_class
                                                                : (declension <= 2) == (entry.inflection_class == 1);
  if (!same_declension) {
    return "declined in the declension " + std::to_string(declension) + ", the line's is " +
           std::to_string(entry.inflection_class) + " (entry \"" + noun.entry_text + "\")";
  }
  if (entry.genitive_plural != StatedGenitivePlural::unstated) {
    const std::string genitive = noun.forms[1][case_slot::gen_pl].whole();
    // Compares "ends in -ium" with "the line states -ium". For a line stating -um, sedium gives
    // true == false and fails, then the alternative sedum gives false == false and the line
    // passes.
    bool stated_found = genitive.ends_with("ium") == (entry.genitive_plural == StatedGenitivePlural::ium);
    // A noun with both genitives (sedium and sedum) has the other beside it.
    for (const Form& alternative : case_alternatives(noun, 1, case_slot::gen_pl, tables)) {
      stated_found =
          stated_found || alternative.whole().ends_with("ium") == (entry.genitive_plural == StatedGenitivePlural::ium);
    }
    if (!stated_found) {
      return "the genitive plural is \"" + genitive + "\", the line states the other";
    }
  }
  return "";
}

std::string verb_failure(const LexiconEntry& entry, const VerbalTables& tables) {
  const VerbReading reading = read_verb_entry(entry.entry);
  if (reading.problem) {
    return "the entry reader says: " + entry_message(*reading.problem);
  }
  const PrincipalParts& parts = reading.parts;
  const PresentAnalysis present = analyse_present(parts.present, reading.conjugation_answer);
  // An entry may come without a present, and then an unrecognised voice is no failure.
  if (!parts.present.empty() && present.voice == PresentVoice::none) {
    return "the present \"" + parts.present + "\" is not recognised";
  }
  // This must come before `make_verb`, which is handed the present analysis and should get one
  // whose conjugation is settled.
  if (present.needs_conjugation()) {
    return "asks the conjugation of \"" + parts.present + "\": the second person and infinitive do not decide it";
  }
  if (check_irregular_parts(parts, present) != PartsCheck::agree) {
    return "the parts contradict the irregular verb's own";
  }
  const VerbState verb = make_verb(parts, present, tables);
  // Checked both ways: a deponent line must give a deponent verb, and no other line may give one.
  if ((entry.kind == VerbKind::deponent) != (verb.voice == PresentVoice::deponent)) {
    return "voice " + std::to_string(static_cast<int>(verb.voice)) + " where the line marks the verb " +
           std::string(entry.marks);
  }
  // A defective verb's forms are a row of the irregular verbs (odi, inquam).
  if (entry.irregular != (verb.irregular != 0) && entry.kind != VerbKind::defective) {
    return entry.irregular ? "conjugated as a regular verb, marked irreg." : "conjugated as irregular, not marked so";
  }
  // Class 0 means that the line states no conjugation, so there is nothing to compare.
  if (entry.inflection_class != 0 && verb.conjugation != entry.inflection_class) {
    return "conjugation " + std::to_string(verb.conjugation) + ", the line's is " +
           std::to_string(entry.inflection_class);
  }
  return "";
}

// The words whose whole declension is a table of their own.
bool has_own_table(const LexiconEntry& entry) {
  for (const PronounTable& table : PronounTables) {
    // Only the table's lemma is folded here, so the match relies on the entry's lemma being in
    // folded form already.
    if (fold_latin(table.lemma) == entry.lemma) {
      return true;
    }
  }
  return false;
}

std::string failure_of(const LexiconEntry& entry, const NominalTables& nominal, const VerbalTables& verbal) {
  switch (entry.part) {
    case PartOfSpeech::verb: return verb_failure(entry, verbal);
    case PartOfSpeech::noun:
    case PartOfSpeech::adjective: return entry.indeclinable ? "" : noun_failure(entry, nominal);
    case PartOfSpeech::pronoun:
    case PartOfSpeech::numeral:
      // These words pass without any analysis. The test must come before the class check below,
      // since such a word may well have class 0.
      if (has_own_table(entry) || entry.indeclinable) {
        return "";
      }
      if (entry.inflection_class == 0) {
        return "a pronoun or numeral with neither a table of its own nor adjective endings";
      }
      // The part is not a noun here, so `noun_failure` expects the word to decline as an
      // adjective.
      return noun_failure(entry, nominal);
    // Other parts of speech are not analysed and count as read.
    default: return "";
  }
}

TEST(LexiconEntries, EveryLineIsReadByTheEntryAnalysisWithoutAQuestion) {
  const NominalTables nominal = make_nominal_tables();
  const VerbalTables verbal = make_verbal_tables();
  std::map<std::string, std::string> known = known_failures();
  std::ostringstream new_failures;
  std::ostringstream now_read;
  for (std::size_t i = 0; i < lexicon_size(); ++i) {
    const LexiconEntry entry = lexicon_entry(i);
    // The analysis runs for listed lines too; otherwise a line that has begun to read would stay
    // on the list. Only whether it fails matters: the listed reason is not compared with the new
    // one.
    const std::string failure = failure_of(entry, nominal, verbal);
    const auto listed = known.find(key_of(entry));
    if (listed != known.end()) {
      if (failure.empty()) {
        now_read << "  " << listed->first << "\n";
      }
      // Erased whether the line still fails or not, so that what remains was never met. `listed`
      // is invalid from here on, which is why its key is written out first.
      known.erase(listed);
    } else if (!failure.empty()) {
      // The reasons can hold program messages in code page 437, so they are converted for the
      // test's output.
      new_failures << "  " << key_of(entry) << " => " << cp437_to_utf8(failure) << "\n";
    }
  }
  // Failures are collected and checked after the loop, so one run names all the lines concerned,
  // in the same "key => reason" form that the list uses.
  EXPECT_TRUE(new_failures.str().empty()) << "lines the entry analysis cannot read:\n" << new_failures.str();
  EXPECT_TRUE(now_read.str().empty()) << "now read: take them off the known failures:\n" << now_read.str();
  std::ostringstream stale;
  for (const auto& [key, reason] : known) {
    stale << "  " << key << "\n";
  }
  EXPECT_TRUE(stale.str().empty()) << "known failures that are no line of the lexicon:\n" << stale.str();
}

}  // namespace
}  // namespace vorsa
