// The declension table: the entry and its kind of word, the declension and
// stem, one row per case with a column per gender slot, and the locative of
// first- and second-declension nouns, all in vector letters.
#include "nominal/declension_table.hpp"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "inflection/noun_analysis.hpp"
#include "inflection/paradigm.hpp"
#include "nominal/declension_columns.hpp"
#include "nominal/degrees_table.hpp"
#include "screen/layout.hpp"
#include "shell/form_marks.hpp"
#include "shell/form_text.hpp"
#include "shell/paradigm_text.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"

namespace vorsa {

namespace {

// The case and number of case slot 1 to 12, as the paradigm's rows name them.
FormId case_row_id(int slot) {
  constexpr std::array<Case, 6> Cases = {Case::nominative, Case::vocative, Case::accusative,
                                         Case::genitive,   Case::dative,   Case::ablative};
  FormId id;
  id.grammatical_case = Cases.at(static_cast<std::size_t>((slot - 1) % 6));
  id.number = slot <= case_slot::abl_sg ? Number::singular : Number::plural;
  return id;
}

// The whole declension, then a key; with offer_degrees, an adjective's
// status line names the key of its degrees.
void draw_declension(Program& program, bool offer_degrees) {
  const NominalTables& tables = program.nominal_tables;
  VectorWriter& writer = program.writer;
  const std::string& font = program.settings.font_code;
  const int style = letter_style(font);
  const Paradigm paradigm = noun_paradigm(program.noun, tables);
  const WordDescription& word = paradigm.word;
  const ParadigmBlock& block = paradigm.blocks.front();
  const std::size_t columns = block.columns.size();

  // A form met in a text and read as one of this word's is framed.
  FormMarks marks(std::exchange(program.marked_forms, {}));

  draw_title_bar(program);
  write_meaning(program.screen, program.noun.meaning);
  // The entry, and the stems below it, cut at the front only where they do
  // not fit the row.
  constexpr int HeadingColumn = 6;
  writer.write_vector_text(
      Layout().colour(3).row(2).column(HeadingColumn).style(font),
      fitted_text(writer, program.noun.entry_text + "    ", ScreenWidth - HeadingColumn * WriterColumnPixels, style));
  writer.write_vector_text("c01f00", tables.noun_type_labels.at(word.noun_type));
  // The blanks after the declension and the one stem clear the rest of their rows.
  writer.write_vector_text("p01t06", declension_line(word, tables) + (word.second_and_first ? "" : " "));
  writer.write_vector_text("p01c01t06f00", word.stems.size() > 1 ? "Temas  " : "Tema  ");
  writer.write_vector_text(Layout().colour(3).style(font),
                           fitted_text(writer, stems_text(word) + (word.second_and_first ? "" : "  "),
                                       ScreenWidth - writer.pen().x_px, style));

  writer.write_vector_text("u05", "");
  // Every case row of the word's shape, the rows of cases Latin lacks (the
  // supine's genitive) left empty, then the locative.
  const DeclensionShape shape = declension_shape(program.noun, tables);
  std::vector<const ParadigmRow*> shown_rows;
  for (int slot = shape.first_case; slot <= shape.last_case; ++slot) {
    const ParadigmRow* found = nullptr;
    for (const ParadigmRow& row : block.rows) {
      found = !row.blank && row.label == case_row_id(slot) ? &row : found;
    }
    shown_rows.push_back(found);
  }
  for (int slot = shape.first_case; slot <= shape.last_case; ++slot) {
    const ParadigmRow* row = shown_rows[static_cast<std::size_t>(slot - shape.first_case)];
    const ParadigmRow label_row{case_row_id(slot), {}, false};
    writer.write_vector_text("p01t05c01f00", row_label(block, label_row, paradigm, tables, program.verbal_tables));
    for (std::size_t column = 0; row != nullptr && column < row->cells.size(); ++column) {
      // The table gives each case its first form only, as a grammar's table does.
      const std::optional<std::size_t>& cell = row->cells[column];
      const Form form =
          cell ? fitted_form(writer, paradigm.cell(*cell).form, declension_column_room(column, columns), style)
               : missing_form();
      const FormPlace place = write_form(writer, Layout().style(font).column(declension_column(column, columns)), form);
      if (cell) {
        marks.note(paradigm.cell(*cell).id, place);
      }
    }
    if (slot == case_slot::abl_sg && shape.last_case == case_slot::abl_pl) {
      writer.write_vector_text("p01", "");  // the empty line between singular and plural
    }
  }
  const ParadigmRow& last = block.rows.back();
  if (last.label.grammatical_case == Case::locative && last.cells.front()) {
    writer.write_vector_text("p02t05c01f00", row_label(block, last, paradigm, tables, program.verbal_tables));
    marks.note(
        paradigm.cell(*last.cells.front()).id,
        write_form(writer, Layout().style(font).column(declension_column(0, 1)),
                   fitted_form(writer, paradigm.cell(*last.cells.front()).form, declension_column_room(0, 1), style)));
  }
  marks.draw(program.screen);
  if (offer_degrees && offers_degrees(program)) {
    write_degrees_status(program);
    if (is_degrees_key(program.screen.read_key())) {
      show_degrees(program);
    }
    return;
  }
  program.screen.wait_key();
}

}  // namespace

void show_declension(Program& program) { draw_declension(program, false); }

void show_declension_with_degrees(Program& program) { draw_declension(program, true); }

}  // namespace vorsa
