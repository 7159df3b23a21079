// The degrees screen, drawn as the declension table is: the positive's
// entry, the degree's heading, one row a case with a column a gender, and
// below them the adverbs of the three degrees, all from the paradigm's
// degree blocks.
#include "nominal/degrees_table.hpp"

#include <string>

#include "inflection/degrees.hpp"
#include "inflection/paradigm.hpp"
#include "screen/cp437.hpp"
#include "screen/keys.hpp"
#include "screen/layout.hpp"
#include "screen/palette.hpp"
#include "shell/form_text.hpp"
#include "shell/paradigm_text.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"

namespace vorsa {

using namespace literals;

namespace {

// Shows an adjective's comparative and superlative as two pages over one paradigm. show_degrees
// builds the noun's paradigm, has add_degrees extend it, then alternates draw_degree and a key
// read until the row comes back as 0. draw_degree finds its blocks through block_of and turns
// their cell indexes into forms through cell_form, so the degrees must be added before anything is
// drawn. The remaining functions tell whether the word has degrees, write the status line and
// recognise the key.
constexpr int ColumnWidth = 24;  // as the declension table's columns of an adjective
constexpr int StatusRow = 36;
constexpr int DegreePages = 2;  // comparative, superlative

// The first block of the kind wins. Degree::none means any degree, which is how the adverbs are
// found. The pointer leads into paradigm.blocks, so it holds only while the paradigm lives and its
// blocks stay put; null when no block matches.
const ParadigmBlock* block_of(const Paradigm& paradigm, BlockKind kind, Degree degree = Degree::none) {
  for (const ParadigmBlock& block : paradigm.blocks) {
    if (block.kind == kind && (degree == Degree::none || block.degree == degree)) {
      return &block;
    }
  }
  return nullptr;
}

// Rows hold indexes into the paradigm's cells, not forms; a gap in the table has no index and is
// drawn as the missing form.
Form cell_form(const Paradigm& paradigm, const std::optional<std::size_t>& index) {
  return index ? paradigm.cell(*index).form : missing_form();
}

void draw_degree(Program& program, const Paradigm& paradigm, Degree degree) {
  VectorWriter& writer = program.writer;
  const std::string& font = program.settings.font_code;
  const auto column_layout = [&font](int column) { return Layout().style(font).column(column); };

  draw_title_bar(program);
  write_meaning(program.screen, program.noun.meaning);
  writer.write_vector_text(Layout().colour(3).row(2).column(6).style(font), program.noun.entry_text + "    ");
  writer.write_vector_text("c01f00", "Grados de comparacion");
  const ParadigmBlock* block = block_of(paradigm, BlockKind::degree_declension, degree);
  const ParadigmBlock* adverbs = block_of(paradigm, BlockKind::adverbs);
  // The page needs both blocks: without either it ends here, with the title and entry drawn but no
  // table and no status line.
  if (block == nullptr || adverbs == nullptr) {
    return;
  }
  writer.write_vector_text("p01t06", degree_name(degree) + "  ");
  writer.write_vector_text(Layout().colour(3).style(font), block->degree_entry);

  writer.write_vector_text("u04", "");
  for (const ParadigmRow& row : block->rows) {
    if (row.blank) {
      writer.write_vector_text("p01", "");  // the empty line between singular and plural
      continue;
    }
    writer.write_vector_text("p01t05c01f00",
                             row_label(*block, row, paradigm, program.nominal_tables, program.verbal_tables));
    for (std::size_t column = 0; column < row.cells.size(); ++column) {
      // Column 0 of the cells starts one width in, leaving the left for the case label: three
      // genders fall at 24, 48 and 72.
      write_form(writer, column_layout(ColumnWidth * static_cast<int>(column + 1)),
                 cell_form(paradigm, row.cells[column]));
    }
  }

  writer.write_vector_text("p02t05c01f00", "adverbios");
  // The labels go out in one pass and the forms in a second, because both share the columns but
  // the forms stand on the line below.
  for (std::size_t k = 0; k < adverbs->rows.size(); ++k) {
    const ParadigmRow& row = adverbs->rows[k];
    const int column = ColumnWidth * static_cast<int>(k + 1);
    writer.write_vector_text(Layout().colour(1).style(0).column(column),
                             row_label(*adverbs, row, paradigm, program.nominal_tables, program.verbal_tables));
  }
  writer.write_vector_text("p01", "");
  for (std::size_t k = 0; k < adverbs->rows.size(); ++k) {
    const ParadigmRow& row = adverbs->rows[k];
    // An adverb has a single form, the row's first cell; an empty row passes no index and so shows
    // the missing form.
    write_form(writer, column_layout(ColumnWidth * static_cast<int>(k + 1)),
               cell_form(paradigm, row.cells.empty() ? std::nullopt : row.cells.front()));
  }

  Screen& screen = program.screen;
  screen.set_text_colour(colour::text);
  screen.locate(StatusRow, 8);
  screen.write("Grado: " + degree_name(degree));
  screen.write(" ( ◄ ► )"_cp);
  screen.move_to_column(71);
  screen.write("   Salir: <ENTER>");
}

}  // namespace

bool offers_degrees(const Program& program) { return degrees_of(program.noun, program.nominal_tables).has_value(); }

bool is_degrees_key(std::string_view key_text) {
  // An extended key can end in the same byte as the letter G, so the last byte counts only when
  // the key is not extended.
  const unsigned char code = key::last_byte(key_text);
  return !key::is_extended(key_text) && (code == 'g' || code == 'G');
}

void write_degrees_status(Program& program) {
  Screen& screen = program.screen;
  screen.set_text_colour(colour::text);
  screen.locate(StatusRow, 8);
  screen.write("Comparativo y superlativo: <G>");
}

void show_degrees(Program& program) {
  Paradigm paradigm = noun_paradigm(program.noun, program.nominal_tables);
  // Without degrees to add, it returns before drawing, leaving the screen as it was.
  if (!add_degrees(paradigm, program.noun, program.nominal_tables)) {
    return;
  }
  int page = 1;
  int row = 1;
  // There is only one row to move in, so row serves as the signal to leave: read_cursor_key
  // changes page between 1 and DegreePages, and sets row to 0 to end the loop.
  while (row != 0) {
    draw_degree(program, paradigm, page == 1 ? Degree::comparative : Degree::superlative);
    read_cursor_key(program, page, row, DegreePages, 1);
  }
}

}  // namespace vorsa
