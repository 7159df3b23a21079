// The working tables of noun and adjective inflection, copied at start-up
// from the constant data; the configuration screen exchanges a few cells of
// StemClasses in place. Every table is indexed from 1 (NounTypeLabels from 0).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vorsa {

struct GenitiveRule {
  std::string ending;  // what the second datum must end in (rows 1 to 14)
  int cut = 0;         // final characters of the second datum dropped for the stem
  float class_code = 0.0F;
  std::string gender;  // given when none is known yet
  std::string number;  // given when none is known yet
};

struct StemClass {
  std::string name;
  std::array<std::string, 12> endings;  // 0 stem vowel, 1 acc. sg. ... 11 neuter nom. pl.
};

// Fixed forms of an irregular noun, by case position 1 to 12; an empty cell
// keeps the form built from the stem class.
struct IrregularNoun {
  std::string datum1;
  std::array<std::string, 13> forms;
};

struct NominalTables {
  std::array<GenitiveRule, 18> genitive_rules;   // rows 1 to 17
  std::array<StemClass, 7> stem_classes;         // rows 1 to 6
  std::array<std::string, 13> case_labels;       // 1 to 12
  std::array<std::string, 6> noun_type_labels;   // 0 to 5
  std::array<IrregularNoun, 3> irregular_forms;  // vis, bos, sus
};

// A fresh copy of the constant data.
NominalTables make_nominal_tables();

}  // namespace vorsa
