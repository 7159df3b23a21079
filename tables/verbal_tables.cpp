// Start-up's copy of the verb data into the working tables, counted from 1,
// with the gender and mood names the status lines use.
#include "tables/verbal_tables.hpp"

#include <cstddef>
#include <string>

#include "tables/verbal_data.hpp"

namespace vorsa {

namespace {

// Copies a constant list into a working table from entry 1 on.
template <std::size_t Size, std::size_t WorkingSize>
void copy_from_one(const std::array<std::string_view, Size>& data, std::array<std::string, WorkingSize>& working) {
  // Both sizes are deduced from the arguments, so adding a data row without resizing its working
  // table stops the build instead of writing past the end.
  static_assert(WorkingSize == Size + 1, "a working table has one more entry, the unused entry 0");
  for (std::size_t i = 0; i < Size; ++i) {
    working[i + 1].assign(data[i]);
  }
}

// Chosen by the element type of the data: label and suffix pairs come here, plain strings go to
// the overload above.
template <std::size_t Size, std::size_t WorkingSize>
void copy_from_one(const std::array<verbal_data::NominalForm, Size>& data,
                   std::array<NominalFormRow, WorkingSize>& working) {
  static_assert(WorkingSize == Size + 1, "a working table has one more entry, the unused entry 0");
  for (std::size_t i = 0; i < Size; ++i) {
    working[i + 1] = {std::string(data[i].label), std::string(data[i].suffix)};
  }
}

}  // namespace

VerbalTables make_verbal_tables() {
  VerbalTables tables;
  // Both indexes shift by one, so row 0 and column 0 are not written here. The bare-stem cell at
  // data [61][1] lands in [62][2] and stays empty, distinct from "-".
  for (std::size_t row = 0; row < verbal_data::VerbEndings.size(); ++row) {
    for (std::size_t conjugation = 0; conjugation < 5; ++conjugation) {
      tables.verb_endings[row + 1][conjugation + 1].assign(verbal_data::VerbEndings[row][conjugation]);
    }
  }
  copy_from_one(verbal_data::PerfectEndings, tables.perfect_endings);
  copy_from_one(verbal_data::SumForms, tables.sum_forms);
  copy_from_one(verbal_data::ParticipleEndings, tables.participle_endings);
  // Padded to nine characters each, so names of different length take the same width; entry 0 is
  // the unused one.
  tables.gender_labels = {"", "Masculino", "Femenino ", "Neutro   "};
  tables.mood_labels = {"", "Indicativo", "Subjuntivo", "Imperativo"};
  copy_from_one(verbal_data::PersonLabels, tables.person_labels);
  copy_from_one(verbal_data::ConjugationNames, tables.conjugation_names);
  // After the shift, the long name of present-system tense t is entry t + 12: 1 is "Pres. ind.",
  // 13 "Presente indicativo".
  copy_from_one(verbal_data::TenseLabels, tables.tense_labels);
  // Entry i still pairs with verb_endings row 84 + i, as both tables shift by one: "Gerundio" is
  // entry 3, its endings row 87.
  copy_from_one(verbal_data::PresentNominalForms, tables.present_nominal_forms);
  copy_from_one(verbal_data::PerfectNominalForms, tables.perfect_nominal_forms);
  return tables;
}

}  // namespace vorsa
