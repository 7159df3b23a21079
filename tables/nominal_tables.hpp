// The working tables of noun and adjective inflection, copied at start-up
// from the constant data; the configuration screen exchanges a few cells of
// StemClasses in place. Every table is indexed from 1 (NounTypeLabels from 0).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tables/noun_kinds.hpp"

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
// 11 the neuter nominative, vocative and accusative plural. The analysis
// reads them and the configuration screen exchanges some of them.
namespace stem_ending {
inline constexpr int stem_vowel = 0;
inline constexpr int acc_sg = 1;
inline constexpr int gen_sg = 2;
inline constexpr int dat_sg = 3;
inline constexpr int abl_sg = 4;
inline constexpr int nom_pl = 5;
inline constexpr int voc_pl = 6;
inline constexpr int acc_pl = 7;
inline constexpr int gen_pl = 8;
inline constexpr int dat_pl = 9;
inline constexpr int abl_pl = 10;
inline constexpr int neuter_plural = 11;
inline constexpr int first_case_slot = case_slot::acc_sg;  // takes ending 1

// The ending of a case slot from the accusative singular on.
constexpr int of_case(int case_position) { return case_position - 2; }
}  // namespace stem_ending

// The rows of GenitiveRules. Rows 1 to 14 are searched by the ending of the
// second datum; 15 to 17 are chosen for the declinable verbal forms.
namespace genitive_rule {
inline constexpr int orum = 1;
inline constexpr int arum = 2;
inline constexpr int uum = 3;
inline constexpr int ium = 4;
inline constexpr int comparative = 5;  // -ius: melior melius
inline constexpr int um = 6;
inline constexpr int ae = 7;
inline constexpr int us = 8;
inline constexpr int ei = 9;
inline constexpr int third_in_is = 10;
inline constexpr int ia = 11;
inline constexpr int a = 12;
inline constexpr int e = 13;
inline constexpr int i = 14;
inline constexpr int last_searched = 14;
inline constexpr int present_participle = 15;
inline constexpr int gerund = 16;
inline constexpr int supine = 17;
}  // namespace genitive_rule

// The rows of StemClasses, a word's stem class; none before a word is
// analysed.
namespace stem_class {
inline constexpr int none = 0;
inline constexpr int first = 1;
inline constexpr int second = 2;
inline constexpr int consonant = 3;
inline constexpr int i_stem = 4;
inline constexpr int u_stem = 5;
inline constexpr int e_stem = 6;
}  // namespace stem_class

struct GenitiveRule {
  std::string ending;  // what the second datum must end in (rows 1 to 14)
  int cut = 0;         // final characters of the second datum dropped for the stem
  int stem_class = stem_class::none;
  ClassVariant variant = ClassVariant::none;
  NounGender gender = NounGender::none;  // given when none is known yet
  NounNumber number = NounNumber::both;  // given when none is known yet
};

struct StemClass {
  std::string name;
  std::array<std::string, 12> endings;  // 0 stem vowel, 1 acc. sg. ... 11 neuter nom. pl.
};

// Fixed forms of an irregular noun, by case position 1 to 12; an empty cell
// keeps the form built from the stem class. A gender given answers the
// entry's questions; number singular_only keeps it to the singular; the locative is
// its own (domi), empty for none.
struct IrregularNoun {
  std::string datum1;
  std::array<std::string, 13> forms;
  NounGender gender = NounGender::none;
  NounNumber number = NounNumber::both;
  std::string locative;
};

struct ThreeTerminations {
  std::string masculine;
  std::string feminine;
  std::string neuter;
};

struct NominalTables {
  std::array<GenitiveRule, 18> genitive_rules;   // rows 1 to 17
  std::array<StemClass, 7> stem_classes;         // rows 1 to 6
  std::array<std::string, 13> case_labels;       // 1 to 12
  std::array<std::string, 6> noun_type_labels;   // 0 to 5
  std::array<IrregularNoun, 9> irregular_forms;  // vis, bos, sus, domus, deus, Iuppiter, vas, vulgus, pelagus
  std::string pure_i_stem_ablative;              // mari, dulci
  std::array<ThreeTerminations, 17> third_declension_three_terminations;  // acer acris acre ...
};

// A fresh copy of the constant data.
NominalTables make_nominal_tables();

}  // namespace vorsa
