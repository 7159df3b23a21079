// The working tables of verb inflection, copied at start-up from the
// constant data; the configuration screen rewrites a few cells of
// VerbEndings and PerfectEndings in place. Every table is indexed from 1.
#pragma once

#include <array>
#include <string>

namespace vorsa {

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
