// The three builders every conjugation screen is made of: a column of forms
// under a heading, a column of compound forms with their tense labels, and
// the person labels.
#pragma once

#include <span>
#include <string_view>

#include "inflection/records.hpp"

namespace vorsa {

struct Program;

// A heading one writer row above `base_row`, and the forms below it, one a
// row, in writer column `column`.
void draw_form_column(Program& program, int column, int base_row, std::span<const Form> forms,
                      std::string_view heading);

// Five compound forms (or ten: with sum, then with "fu") one a row below
// `base_row` in writer column 30 * column_slot; in slot 1 also the tense
// labels from `first_label` on (and 8 to 12 for the second five).
void draw_compound_column(Program& program, int column_slot, int base_row, std::span<const Form> forms, int first_label,
                          std::string_view heading);

// Blocks of the six person labels in writer column 1, the first label one
// row below `row`.
void draw_person_labels(Program& program, int blocks, int row);

// The writer column of form column `slot` when columns are `step` apart.
constexpr int form_column(int step, int slot) { return step * slot + 7; }

}  // namespace vorsa
