// Copies the constant noun and adjective data into the working tables.
#include "tables/nominal_tables.hpp"

#include "tables/nominal_data.hpp"

namespace vorsa {

// The working tables are indexed from 1 (NounTypeLabels from 0).
static_assert(nominal_data::GenitiveRules.size() + 1 == std::tuple_size_v<decltype(NominalTables::genitive_rules)>);
// The extra one stands for row 0, which the data does not have: six data rows match the seven
// elements of stem_classes. A row added on one side only stops the build here, before the copy
// loop could write past the end.
static_assert(nominal_data::StemClasses.size() + 1 == std::tuple_size_v<decltype(NominalTables::stem_classes)>);
static_assert(nominal_data::CaseLabels.size() + 1 == std::tuple_size_v<decltype(NominalTables::case_labels)>);
// No extra row here: noun_type_of returns 0 for a gender without a label, so cell 0 is a real
// entry and the sizes must be equal.
static_assert(nominal_data::NounTypeLabels.size() == std::tuple_size_v<decltype(NominalTables::noun_type_labels)>);
// Irregular nouns are copied row for row from 0, so the two sizes match without an unused first
// row.
static_assert(nominal_data::IrregularForms.size() == std::tuple_size_v<decltype(NominalTables::irregular_forms)>);
static_assert(nominal_data::ThirdDeclensionThreeTerminations.size() ==
              std::tuple_size_v<decltype(NominalTables::third_declension_three_terminations)>);

// Builds the tables on a default-constructed object, so whatever no loop writes, such as row 0 of
// genitive_rules, keeps its empty strings and default values.
NominalTables make_nominal_tables() {
  NominalTables tables;
  for (std::size_t row = 0; row < nominal_data::GenitiveRules.size(); ++row) {
    const nominal_data::GenitiveRuleRow& data = nominal_data::GenitiveRules[row];
    // The values follow the field order of GenitiveRule. Data row 0 lands in row 1, which is
    // genitive_rule::orum, so reordering the data rows would break those constants.
    tables.genitive_rules[row + 1] = {
        std::string(data.ending), data.cut, data.stem_class, data.variant, data.gender, data.number};
  }
  for (std::size_t row = 0; row < nominal_data::StemClasses.size(); ++row) {
    const nominal_data::StemClassRow& data = nominal_data::StemClasses[row];
    StemClass& stem_class = tables.stem_classes[row + 1];
    stem_class.name = data.name;
    // Endings keep their position, the stem vowel staying at 0. The data's count sets the bound
    // and must not exceed the twelve cells of StemClass::endings.
    for (std::size_t ending = 0; ending < data.endings.size(); ++ending) {
      stem_class.endings[ending] = data.endings[ending];
    }
  }
  for (std::size_t label = 0; label < nominal_data::CaseLabels.size(); ++label) {
    tables.case_labels[label + 1] = nominal_data::CaseLabels[label];
  }
  for (std::size_t label = 0; label < nominal_data::NounTypeLabels.size(); ++label) {
    tables.noun_type_labels[label] = nominal_data::NounTypeLabels[label];
  }
  for (std::size_t row = 0; row < nominal_data::IrregularForms.size(); ++row) {
    const nominal_data::IrregularFormsRow& data = nominal_data::IrregularForms[row];
    IrregularNoun& noun = tables.irregular_forms[row];
    noun.datum1 = data.datum1;
    // The stem, nominative singular and genitive singular cells are not written and stay empty.
    noun.forms[case_slot::voc_sg] = data.voc_sg;
    noun.forms[case_slot::acc_sg] = data.acc_sg;
    noun.forms[case_slot::dat_sg] = data.dat_sg;
    noun.forms[case_slot::abl_sg] = data.abl_sg;
    noun.forms[case_slot::nom_pl] = data.nom_pl;
    // The plural vocative is filled from the nominative, since the two are alike in Latin.
    noun.forms[case_slot::voc_pl] = data.nom_pl;
    noun.forms[case_slot::acc_pl] = data.acc_pl;
    noun.forms[case_slot::gen_pl] = data.gen_pl;
    noun.forms[case_slot::dat_pl] = data.dat_pl;
    noun.forms[case_slot::abl_pl] = data.abl_pl;
    noun.gender = data.gender;
    noun.number = data.number;
    noun.locative = data.locative;
  }
  tables.pure_i_stem_ablative = nominal_data::PureIStemAblative;
  for (std::size_t row = 0; row < nominal_data::ThirdDeclensionThreeTerminations.size(); ++row) {
    const nominal_data::ThreeTerminationsRow& data = nominal_data::ThirdDeclensionThreeTerminations[row];
    tables.third_declension_three_terminations[row] = {std::string(data.masculine), std::string(data.feminine),
                                                       std::string(data.neuter)};
  }
  // Each call returns its own copy, so exchanging cells in one leaves the constant data unchanged.
  return tables;
}

}  // namespace vorsa
