// The working tables of verb inflection, copied at start-up from the
// constant data; the configuration screen rewrites a few cells of
// VerbEndings and PerfectEndings in place. Every table is indexed from 1.
#pragma once

#include <array>
#include <cassert>
#include <string>

namespace vorsa {

// The seven tenses of the present system, in the order of VerbEndings and of
// TenseLabels 1 to 7; the first five are also the tenses of SumForms.
enum class Tense {
  present_indicative = 1,
  imperfect_indicative,
  future_indicative,
  present_subjunctive,
  imperfect_subjunctive,
  present_imperative,
  future_imperative,
};

// The five tenses of the perfect system, in the order of PerfectEndings and
// of TenseLabels 8 to 12.
enum class PerfectTense {
  perfect_indicative = 1,
  pluperfect_indicative,
  future_perfect_indicative,
  perfect_subjunctive,
  pluperfect_subjunctive,
};

enum class Voice { active, passive };

inline constexpr int PersonCount = 6;  // singular 1st to 3rd, then plural

// The row of VerbEndings of a finite form: each tense has six active rows,
// then six passive rows.
constexpr int verb_ending_row(Tense tense, Voice voice, int person) {
  assert(person >= 1 && person <= PersonCount && "persons are 1 to 6");
  return 12 * (static_cast<int>(tense) - 1) + (voice == Voice::active ? 0 : PersonCount) + person;
}

// The rows of VerbEndings after the finite forms.
namespace nominal_row {
inline constexpr int present_infinitive_active = 85;
inline constexpr int present_infinitive_passive = 86;
inline constexpr int gerund = 87;
inline constexpr int present_participle = 88;
inline constexpr int gerundive = 89;
}  // namespace nominal_row

// The entry of PerfectEndings for a perfect-system tense and person.
constexpr int perfect_ending_row(PerfectTense tense, int person) {
  assert(person >= 1 && person <= PersonCount && "persons are 1 to 6");
  return PersonCount * (static_cast<int>(tense) - 1) + person;
}

// The entry of SumForms for one of the first five tenses and a person.
constexpr int sum_form_row(Tense tense, int person) {
  assert(tense <= Tense::imperfect_subjunctive && "sum has no imperative in the table");
  assert(person >= 1 && person <= PersonCount && "persons are 1 to 6");
  return PersonCount * (static_cast<int>(tense) - 1) + person;
}

// TenseLabels entries: 1 to 7 the present system, 8 to 12 the perfect
// system, 13 to 19 the long names of 1 to 7.
constexpr int tense_label(Tense tense) { return static_cast<int>(tense); }
constexpr int tense_label(PerfectTense tense) { return 7 + static_cast<int>(tense); }
constexpr int long_tense_label(Tense tense) { return 12 + static_cast<int>(tense); }

struct NominalFormRow {
  std::string label;
  std::string suffix;
};

struct VerbalTables {
  // [row 1..89][conjugation 1..5]: appended to the present stem.
  std::array<std::array<std::string, 6>, 90> verb_endings;
  std::array<std::string, 31> perfect_endings;          // 1..30, appended to the perfect stem
  std::array<std::string, 31> sum_forms;                // 1..30, the auxiliary
  std::array<std::string, 7> participle_endings;        // 1..6, each ending in a blank
  std::array<std::string, 7> person_labels;             // 1..6
  std::array<std::string, 6> conjugation_names;         // 1..5
  std::array<std::string, 20> tense_labels;             // 1..19
  std::array<NominalFormRow, 6> present_nominal_forms;  // 1..5
  std::array<NominalFormRow, 8> perfect_nominal_forms;  // 1..7
  std::array<std::string, 4> gender_labels;             // 1..3, nine characters each
  std::array<std::string, 4> mood_labels;               // 1..3
};

// A fresh copy of the constant data.
VerbalTables make_verbal_tables();

}  // namespace vorsa
