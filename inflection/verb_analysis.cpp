// Voice, stem and conjugation from the present, and the fields of the
// current verb that follow from its principal parts.
#include "inflection/verb_analysis.hpp"

#include <cassert>
#include <string>
#include <string_view>

#include "inflection/text.hpp"
#include "inflection/verb_paradigms.hpp"
#include "tables/one_based.hpp"

namespace vorsa {

namespace {

// The conjugations the question offers after the present, by the last
// letter of its stem: the mixed and the fourth after an i, else the first
// and the third.
struct ChoicePair {
  int first_conjugation;
  int second_conjugation;
};
constexpr ChoicePair IStem{4, 5};
constexpr ChoicePair OtherStem{1, 3};

constexpr int FirstConjugation = 1;
constexpr int SecondConjugation = 2;
constexpr int ThirdConjugation = 3;
constexpr int MixedConjugation = 4;
constexpr int FourthConjugation = 5;
// The column an irregular verb whose every form is given names, so that
// nothing reading its conjugation reads outside the tables.
constexpr int GivenFormsConjugation = 3;

int irregular_conjugation(const IrregularParadigm& paradigm) {
  return paradigm.conjugation != 0 ? paradigm.conjugation : GivenFormsConjugation;
}

// The stem keeps the prefix as typed: adfer|o beside affer|o.
void take_irregular(PresentAnalysis& result, int row, std::string_view present) {
  const IrregularVerb& verb = irregular_verb(row);
  const IrregularParadigm& paradigm = irregular_paradigm(verb.paradigm);
  result.voice = PresentVoice::active;
  result.irregular = row;
  result.conjugation = irregular_conjugation(paradigm);
  const std::size_t ending = verb.present.size() - verb.prefix.size() - paradigm.base_stem.size();
  result.present_stem = std::string(present.substr(0, present.size() - ending));
}

// licet is a verb of the second conjugation on lice-, constat of the first
// on const-, pluit of the third on plu- or evenit of the fourth on eveni-.
PresentAnalysis impersonal_present(std::string_view present, int answer) {
  PresentAnalysis result;
  const std::string stem = drop_last(present, 1);
  const char last = stem.empty() ? '\0' : lower_case(stem.substr(stem.size() - 1))[0];
  if (last != 'e' && last != 'a' && last != 'i') {
    return result;  // no verb's third person
  }
  result.voice = PresentVoice::active;
  result.impersonal = true;
  result.present_stem = last == 'e' ? stem : drop_last(stem, 1);
  if (last == 'e' || last == 'a') {
    result.conjugation = last == 'e' ? SecondConjugation : FirstConjugation;
    return result;
  }
  result.choices = {{{ThirdConjugation, 0, 0, false}, {FourthConjugation, 0, 0, false}}};
  if (answer == 1) {
    result.conjugation = ThirdConjugation;
  } else if (answer == 2) {
    result.conjugation = FourthConjugation;
    result.present_stem = stem;
  }
  return result;
}

}  // namespace

std::string irregular_dictionary_line(std::string_view present, const IrregularVerb& verb) {
  const IrregularParadigm& paradigm = irregular_paradigm(verb.paradigm);
  std::string_view last = paradigm_nominal_cell(paradigm, nominal_row::present_infinitive_active);
  if (last == "-") {
    last = paradigm_cell(paradigm, Tense::present_indicative, Voice::active, 3);
  }
  const std::string_view second = paradigm_cell(paradigm, Tense::present_indicative, Voice::active, 2);
  assert(!second.empty() && !last.empty() && "an irregular verb gives the forms of its dictionary line");
  // The prefix as typed: adfero  adfers  adferre.
  const std::string_view prefix = present.substr(0, present.size() - (verb.present.size() - verb.prefix.size()));
  return std::string(present) + "  " + paradigm_form(prefix, second).whole() + "  " +
         paradigm_form(prefix, last).whole();
}

namespace {

// A typed part agrees when it is empty or one the table gives; a future
// participle also in the neuter a dictionary may print (futurum).
bool agrees(std::string_view typed, std::string_view given, std::string_view other = {}) {
  if (typed.empty() || same_part(typed, given) || (!other.empty() && same_part(typed, other))) {
    return true;
  }
  return given.ends_with("urus") && typed.ends_with("urum") &&
         typed.substr(0, typed.size() - 2) == given.substr(0, given.size() - 2);
}

}  // namespace

PresentAnalysis analyse_present(std::string_view present, int answer) {
  PresentAnalysis result;
  if (present.empty()) {
    return result;
  }
  if (const int row = irregular_present_row(present); row != 0) {
    const IrregularVerb& verb = irregular_verb(row);
    if (verb.shared_conjugation == 0) {
      take_irregular(result, row, present);
      return result;
    }
    // volo "quiero" or volo volas "vuelo": the answer decides.
    PresentAnalysis irregular;
    take_irregular(irregular, row, present);
    result.voice = PresentVoice::active;
    result.choices = {{{irregular.conjugation, row, 0, false}, {verb.shared_conjugation, 0, row, false}}};
    if (answer == 1) {
      return irregular;
    }
    if (answer == 2) {
      result.conjugation = verb.shared_conjugation;
      result.present_stem = drop_last(present, 1);
    }
    return result;
  }
  if (present.back() == 't' || present.back() == 'T') {
    return impersonal_present(present, answer);
  }
  const bool deponent = present.back() == 'r';
  result.voice = deponent ? PresentVoice::deponent : PresentVoice::active;
  result.present_stem = drop_last(present, ending_length(result.voice));
  const char last = result.present_stem.empty() ? '\0' : result.present_stem.back();
  result.may_be_first = last == 'e' || last == 'i';
  if (result.may_be_first && answer == FirstConjugationAnswer) {
    result.conjugation = FirstConjugation;
    return result;
  }
  if (last == 'e') {
    result.conjugation = SecondConjugation;
    return result;
  }
  const ChoicePair& pair = last == 'i' ? IStem : OtherStem;
  result.choices = {{{pair.first_conjugation, 0, 0, deponent}, {pair.second_conjugation, 0, 0, deponent}}};
  if (answer != 1 && answer != 2) {
    return result;
  }
  result.conjugation = result.choices[static_cast<std::size_t>(answer - 1)].conjugation;
  if (result.conjugation == MixedConjugation) {
    result.present_stem = drop_last(result.present_stem, 1);  // capi-o: the stem is "cap"
  }
  return result;
}

VerbState make_verb(const PrincipalParts& parts, const PresentAnalysis& present, const VerbalTables& tables) {
  assert(!present.needs_conjugation() && "answer the conjugation question first");
  VerbState verb;
  verb.present_form = parts.present;
  verb.voice = present.voice;
  verb.present_stem = present.present_stem;
  verb.conjugation = present.conjugation;
  verb.irregular = present.irregular;
  verb.impersonal = present.impersonal;
  if (verb.voice != PresentVoice::deponent) {
    verb.perfect_form = parts.perfect;
  }
  verb.supine_form = parts.supine;
  // A semi-deponent typed without its participle: gaudeo gavisus sum.
  if (verb.voice == PresentVoice::active && verb.perfect_form.empty() && verb.supine_form.empty()) {
    verb.supine_form = std::string(semi_deponent_participle(verb.present_form));
  }
  if (verb.present_form.empty()) {
    verb.irregular = defective_perfect_row(parts.perfect);
  }
  if (verb.irregular != 0) {
    const IrregularVerb& irregular = irregular_verb(verb.irregular);
    // A perfect the grammar also gives (ii beside ivi) stays as typed.
    if (verb.perfect_form.empty() || verb.perfect_form != irregular.other_perfect) {
      verb.perfect_form = irregular.perfect;
    }
    verb.supine_form = irregular.supine;
  }
  complete_verb_state(verb, tables);
  return verb;
}

PartsCheck check_irregular_parts(const PrincipalParts& parts, const PresentAnalysis& present) {
  const int row = present.irregular != 0  ? present.irregular
                  : parts.present.empty() ? defective_perfect_row(parts.perfect)
                                          : 0;
  if (row == 0) {
    return PartsCheck::agree;
  }
  const IrregularVerb& verb = irregular_verb(row);
  const bool agree = agrees(parts.perfect, verb.perfect, verb.other_perfect) && agrees(parts.supine, verb.supine);
  return agree ? PartsCheck::agree : PartsCheck::contradict_irregular_verb;
}

void complete_verb_state(VerbState& verb, const VerbalTables& /*tables*/) {
  verb.parts_line.clear();
  if (!verb.present_form.empty()) {
    verb.parts_line = verb.present_form + "   ";
  }
  if (!verb.perfect_form.empty()) {
    verb.parts_line += verb.perfect_form + "   ";
    verb.perfect_stem = drop_last(verb.perfect_form, verb.impersonal ? 2 : 1);  // licu-it, ama-vi
  }
  if (!verb.supine_form.empty()) {
    verb.parts_line += verb.supine_form;
    // amatum, amatus, the second supine amatu and the future participle
    // amaturus (for a verb without supine) all stand on the stem amat; an
    // irregular verb's table says how much its supine loses.
    const std::string supine = lower_case(verb.supine_form);
    const int ending_length = verb.irregular != 0        ? paradigm_of(verb)->supine_cut
                              : supine.ends_with("urus") ? 4
                              : supine.ends_with('u')    ? 1
                                                         : 2;
    verb.supine_stem = drop_last(verb.supine_form, ending_length);
  }
}

std::string dictionary_line(const VerbState& verb, const VerbalTables& tables) {
  if (verb.irregular != 0 && !verb.present_form.empty()) {
    return irregular_dictionary_line(verb.present_form, irregular_verb(verb.irregular));
  }
  const Voice voice = verb.voice == PresentVoice::deponent ? Voice::passive : Voice::active;
  const auto conjugation = static_cast<std::size_t>(verb.conjugation);
  const int infinitive_row = verb.voice == PresentVoice::deponent ? nominal_row::present_infinitive_passive
                                                                  : nominal_row::present_infinitive_active;
  const std::string infinitive = verb.present_stem + row_of(tables.verb_endings, infinitive_row)[conjugation];
  if (verb.impersonal) {
    return verb.present_form + " " + infinitive;  // licet licere
  }
  return verb.present_form + " " + verb.present_stem +
         row_of(tables.verb_endings, verb_ending_row(Tense::present_indicative, voice, 2))[conjugation] + " " +
         infinitive;
}

}  // namespace vorsa
