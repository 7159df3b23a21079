// The three builders every conjugation screen is made of: a column of forms
// under a heading, a column of compound forms with their tense labels, and
// the person labels.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "inflection/records.hpp"
#include "shell/form_text.hpp"

namespace vorsa {

struct Program;

// A heading one writer row above `base_row`, and the forms below it, one a
// row, in writer column `column`; returns where each form went.
std::vector<FormPlace> draw_form_column(Program& program, int column, int base_row, std::span<const Form> forms,
                                        std::string_view heading);

// Compound forms (five with sum, then five with "fu") one a row below
// `base_row` in writer column 30 * column_slot; in slot 1 also their tense
// labels, one a row; returns where each form went.
std::vector<FormPlace> draw_compound_column(Program& program, int column_slot, int base_row,
                                            std::span<const Form> forms, std::span<const std::string> labels,
                                            std::string_view heading);

// The writer column of compound column `slot`.
constexpr int compound_column(int slot) { return 30 * slot; }

// Blocks of the six person labels in writer column 1, the first label one
// row below `row`.
void draw_person_labels(Program& program, int blocks, int row);

// The writer column of form column `slot` when columns are `step` apart.
constexpr int form_column(int step, int slot) { return step * slot + 7; }

}  // namespace vorsa
