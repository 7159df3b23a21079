// A pronoun's or a declining numeral's table: its heading as a grammar heads
// it, its kind, then one row per case it has, a column per gender (one for a
// personal pronoun), the forms a grammar gives beside a case's first after a
// "/" where they fit.
#include "nominal/pronoun_table.hpp"

#include <string>
#include <utility>

#include "inflection/paradigm.hpp"
#include "inflection/text.hpp"
#include "lexicon/lexicon.hpp"
#include "nominal/declension_columns.hpp"
#include "reading/form_reading.hpp"
#include "screen/cp437.hpp"
#include "screen/layout.hpp"
#include "shell/form_marks.hpp"
#include "shell/form_text.hpp"
#include "shell/paradigm_text.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "tables/pronoun_tables.hpp"

namespace vorsa {

using namespace literals;

namespace {

// The lexicon's meaning of a table: that of the entry the table is.
std::string meaning_of(const PronounTable& table) {
  for (const LexiconEntry& entry : find_lemma(table.lemma)) {
    if (pronoun_table_of(entry) == &table) {
      return std::string(entry.meaning);
    }
  }
  return "";
}

// The heading as the table screens write entries, its data apart by two
// blanks: "hic  haec  hoc", "mille  milia  -ium".
std::string heading_of(const PronounTable& table) {
  std::string heading;
  for (const char c : table.heading) {
    if (c == ',' || c == ';') {
      heading += ' ';
    } else {
      heading += c;
    }
  }
  return heading;
}

// A row's label; the first row of a number that has no nominative (sui)
// names the number as the nominative's label does: "sing. ac.".
std::string case_label(const ParadigmBlock& block, const ParadigmRow& row, bool first_of_number,
                       const Paradigm& paradigm, const Program& program) {
  std::string label = row_label(block, row, paradigm, program.nominal_tables, program.verbal_tables);
  if (first_of_number && row.label.grammatical_case != Case::nominative && label.starts_with(' ')) {
    FormId nominative = row.label;
    nominative.grammatical_case = Case::nominative;
    const std::string named =
        row_label(block, {nominative, {}, false}, paradigm, program.nominal_tables, program.verbal_tables);
    // "sing. nom." gives "sing. ", "pl.  nom." gives "pl.  ".
    label = named.substr(0, named.rfind(' ') + 1) + label.substr(label.find_first_not_of(' '));
  }
  return label;
}

}  // namespace

void show_pronoun_table(Program& program, const PronounTable& table, std::string_view meaning) {
  VectorWriter& writer = program.writer;
  const std::string& font = program.settings.font_code;
  const int style = letter_style(font);
  const Paradigm paradigm = pronoun_paradigm(table);
  const ParadigmBlock& block = paradigm.blocks.front();
  const std::size_t columns = block.columns.size();
  FormMarks marks(std::exchange(program.marked_forms, {}));

  draw_title_bar(program);
  write_meaning(program.screen, meaning);
  constexpr int HeadingColumn = 6;
  writer.write_vector_text(
      Layout().colour(3).row(2).column(HeadingColumn).style(font),
      fitted_text(writer, heading_of(table) + "    ", ScreenWidth - HeadingColumn * WriterColumnPixels, style));
  writer.write_vector_text("c01f00", pronoun_kind_label(table.kind));
  // The genders over their columns; a personal pronoun's one column has none.
  for (std::size_t column = 0; columns > 1 && column < columns; ++column) {
    writer.write_vector_text(Layout().colour(1).style(0).row(4).column(declension_column(column, columns)),
                             gender_label_of(block.columns[column].gender, program.verbal_tables));
  }
  writer.write_vector_text("u05", "");
  bool first_of_number = true;
  for (const ParadigmRow& row : block.rows) {
    if (row.blank) {
      writer.write_vector_text("p01", "");  // the empty line between singular and plural
      first_of_number = true;
      continue;
    }
    writer.write_vector_text("p01t05c01f00", case_label(block, row, first_of_number, paradigm, program));
    first_of_number = false;
    for (std::size_t column = 0; column < row.cells.size(); ++column) {
      const ParadigmCell* cell = row.cells[column] ? &paradigm.cell(*row.cells[column]) : nullptr;
      const Form form = cell_form(writer, cell, declension_column_room(column, columns), style);
      const FormPlace place = write_form(writer, Layout().style(font).column(declension_column(column, columns)), form);
      if (cell != nullptr) {
        marks.note(cell->id, place);
      }
    }
  }
  marks.draw(program.screen);
  program.screen.wait_key();
}

void choose_pronoun_table(Program& program) {
  int selection = 2;
  for (;;) {
    MenuItems& items = program.menu_items;
    items[0] = "Pronombres  y  numerales"_cp.str();
    items[1] = "Flexión  nominal"_cp.str();
    for (std::size_t i = 0; i < PronounTables.size(); ++i) {
      const PronounTable& table = PronounTables[i];
      items[i + 2] = std::string(table.heading) + "  (" + lower_case(pronoun_kind_label(table.kind)) + ")";
    }
    draw_title_bar(program);
    const int chosen = option_menu(program, static_cast<int>(PronounTables.size()) + 1, selection, 64);
    if (chosen < 2) {
      return;
    }
    selection = chosen;
    const PronounTable& table = PronounTables.at(static_cast<std::size_t>(chosen - 2));
    show_pronoun_table(program, table, meaning_of(table));
  }
}

}  // namespace vorsa
