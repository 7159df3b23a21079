// The working tables of noun and adjective inflection, copied at start-up
// from the constant data; the configuration screen exchanges a few cells of
// StemClasses in place. Every table is indexed from 1 (NounTypeLabels from 0).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vorsa {

// The case positions of the forms of a gender slot and of CaseLabels.
namespace case_slot {
inline constexpr int stem = 0;  // the stem with its stem vowel
inline constexpr int nom_sg = 1;
inline constexpr int voc_sg = 2;
inline constexpr int acc_sg = 3;
inline constexpr int gen_sg = 4;
inline constexpr int dat_sg = 5;
inline constexpr int abl_sg = 6;
inline constexpr int nom_pl = 7;
inline constexpr int voc_pl = 8;
inline constexpr int acc_pl = 9;
inline constexpr int gen_pl = 10;
inline constexpr int dat_pl = 11;
inline constexpr int abl_pl = 12;
}  // namespace case_slot

// The endings of a stem class: 0 the stem vowel, 1 to 10 the cases from the
// accusative singular to the ablative plural (case slot k takes ending k - 2),
// 11 the neuter nominative, vocative and accusative plural.
namespace stem_ending {
inline constexpr int stem_vowel = 0;
inline constexpr int first_case_slot = case_slot::acc_sg;  // takes ending 1
inline constexpr int neuter_plural = 11;
}  // namespace stem_ending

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
