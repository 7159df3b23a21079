// The three builders of the conjugation screens: a column of forms, a column
// of compound forms, and the person labels.
#include "verbal/form_builders.hpp"

#include <string>

#include "screen/layout.hpp"
#include "shell/form_text.hpp"
#include "shell/program.hpp"
#include "tables/one_based.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

namespace {

constexpr int TenseLabelColumn = 7;

}  // namespace

// With base_row 6 the heading stands on row 5 and six forms fill rows 7 to 12. Positions after the
// first are relative, so the writes must stay in this order.
std::vector<FormPlace> draw_form_column(Program& program, int column, int base_row, std::span<const Form> forms,
                                        std::string_view heading) {
  VectorWriter& writer = program.writer;
  if (!heading.empty()) {
    writer.write_vector_text(Layout().colour(1).style(0).row(base_row).up(1).column(column), heading);
  }
  // Writes nothing, but moves the writer to base_row and sets the font, which next_row leaves out;
  // without it the forms would count down from wherever the last text ended.
  writer.write_vector_text(Layout().row(base_row).style(program.settings.font_code), "");
  const Layout next_row = Layout().down(1).column(column);
  std::vector<FormPlace> places;
  places.reserve(forms.size());
  for (const Form& form : forms) {
    places.push_back(write_form(writer, next_row, form));
  }
  return places;
}

// Unlike draw_form_column, the heading stands on base_row itself and a row is left empty under it:
// with base_row 6, the first label and the first form are both on row 8.
std::vector<FormPlace> draw_compound_column(Program& program, int column_slot, int base_row,
                                            std::span<const Form> forms, std::span<const std::string> labels,
                                            std::string_view heading) {
  VectorWriter& writer = program.writer;
  const int column = compound_column(column_slot);
  if (!heading.empty()) {
    writer.write_vector_text(Layout().colour(1).style(0).row(base_row).column(column), heading);
  }
  writer.write_vector_text(Layout().row(base_row).down(1), "");
  // The labels stand once, at the left, and serve the columns of the other slots too.
  if (column_slot == 1) {
    for (const std::string& label : labels) {
      writer.write_vector_text(Layout().colour(1).down(1).style(0).column(TenseLabelColumn), label);
    }
  }
  // The labels have moved the writer down, so it goes back to put the first form beside the first
  // label.
  writer.write_vector_text(Layout().row(base_row).down(1), "");
  const Layout layout = Layout().down(1).column(column).style(program.settings.font_code);
  std::vector<FormPlace> places;
  places.reserve(forms.size());
  for (const Form& form : forms) {
    places.push_back(write_form(writer, layout, form));
  }
  return places;
}

// Each block takes seven rows, six labels and a gap, so from row 6 the second block starts on row
// 14.
void draw_person_labels(Program& program, int blocks, int row) {
  VectorWriter& writer = program.writer;
  const VerbalTables& tables = program.verbal_tables;
  writer.write_vector_text(Layout().colour(1).style(0).row(row), "");
  for (int block = 0; block < blocks; ++block) {
    for (int person = 1; person <= PersonCount; ++person) {
      writer.write_vector_text(Layout().down(1).column(1), row_of(tables.person_labels, person));
    }
    writer.write_vector_text(Layout().down(1), "");
  }
}

}  // namespace vorsa
