// The single person and number screen: one person of the current verb
// through every tense and mood, in a framed grid of tense rows and moods.
#include <array>
#include <string>

#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "screen/cp437.hpp"
#include "verbal/form_builders.hpp"
#include "verbal/screen_parts.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {

using namespace literals;

namespace {

constexpr int ColumnStep = 13;
constexpr int Indicative = 1;   // column slot of the indicative (writer column 20)
constexpr int Subjunctive = 3;  // writer column 46
constexpr int Imperative = 5;   // writer column 72

// One cell of a grid row: its mood column and the table row, less the
// person, that holds its ending (the person is added when drawn).
struct GridCell {
  int column_slot = 0;
  int entry_before_person = 0;
};

// The cells of one writer row of the grid; at most three moods.
struct GridRow {
  int writer_row = 0;
  int cell_count = 0;
  std::array<GridCell, 3> cells{};
};

// Present system, active line (VerbEndings rows).
constexpr std::array<GridRow, 3> ActivePresentRows = {{
    {8, 3, {{{Indicative, 0}, {Subjunctive, 36}, {Imperative, 60}}}},  // presente
    {11, 2, {{{Indicative, 12}, {Subjunctive, 48}}}},                  // imperfecto
    {14, 2, {{{Indicative, 24}, {Imperative, 72}}}},                   // futuro
}};
// Present system, passive line (VerbEndings rows).
constexpr std::array<GridRow, 3> PassivePresentRows = {{
    {9, 3, {{{Indicative, 6}, {Subjunctive, 42}, {Imperative, 66}}}},
    {12, 2, {{{Indicative, 18}, {Subjunctive, 54}}}},
    {15, 2, {{{Indicative, 30}, {Imperative, 78}}}},
}};
// Perfect system: the active line on PerfectEndings, the line of the
// participle on SumForms; both tables share these entries.
constexpr std::array<GridRow, 3> ActivePerfectRows = {{
    {17, 2, {{{Indicative, 0}, {Subjunctive, 18}}}},  // perfecto
    {20, 2, {{{Indicative, 6}, {Subjunctive, 24}}}},  // pluscuamp.
    {23, 1, {{{Indicative, 12}}}},                    // fut. perf.
}};
constexpr int CompoundRowOffset = 1;  // the participle line stands under the active one

constexpr std::array<std::string_view, 6> TenseNames = {"presente", "imperfecto", "futuro",
                                                        "perfecto", "pluscuamp.", "fut. perf."};

void draw_grid_rows(Program& program, const std::array<GridRow, 3>& rows, int row_offset, const EndingColumn& column,
                    const std::string& stem, int person) {
  for (const GridRow& row : rows) {
    for (int c = 0; c < row.cell_count; ++c) {
      const GridCell& cell = row.cells[static_cast<std::size_t>(c)];
      draw_form_column(program, 1, cell.column_slot, two_digit_row(row.writer_row + row_offset - 1), ColumnStep, column,
                       stem, cell.entry_before_person + person, "");
    }
  }
}

}  // namespace

void show_single_person(Program& program) {
  const VerbState& verb = program.verb;
  const VerbalTables& tables = program.verbal_tables;
  VectorWriter& writer = program.writer;
  Screen& screen = program.screen;

  draw_title_bar(program);
  writer.write_vector_text("c03u02t19" + program.settings.font_code, verb.parts_line);
  writer.write_vector_text("c01p03t19f00", "indicativo          subjuntivo         imperativo");
  for (const std::string_view name : TenseNames) {
    writer.write_vector_text("p03t02", name);
  }

  int gender = 1;
  int person = 1;
  while (person > 0) {
    if (!verb.present_form.empty()) {
      const EndingColumn endings = EndingColumn::verb_endings(tables, verb.conjugation);
      if (verb.voice == 1) {
        draw_grid_rows(program, ActivePresentRows, 0, endings, verb.present_stem, person);
      }
      draw_grid_rows(program, PassivePresentRows, 0, endings, verb.present_stem, person);
    }
    if (!verb.perfect_form.empty()) {
      draw_grid_rows(program, ActivePerfectRows, 0, EndingColumn::perfect_endings(tables), verb.perfect_stem, person);
    }
    if (!verb.supine_form.empty()) {
      draw_grid_rows(program, ActivePerfectRows, CompoundRowOffset, EndingColumn::sum_forms(tables),
                     verb.supine_stem + participle_ending(tables, gender, person), person);
    }

    // The cells' rows are blanked to the right edge as they are drawn, which
    // cuts the frame's right side: it is drawn again after them every pass.
    screen.draw_box(134, 130, 780, 520, colour::frame, false);
    screen.draw_line(134, 326, 780, 326, colour::frame);

    screen.set_text_colour(colour::text);
    screen.locate(36, 20);
    if (!verb.supine_form.empty()) {
      screen.write(gender_status(tables, gender, "◄ ►"_cp));
    }
    screen.move_to_column(51);
    screen.write("Número-persona: "_cp);
    screen.write(tables.person_labels[static_cast<std::size_t>(person)]);
    screen.write(" ( ↑ ↓ )  Salir: <ENTER>"_cp);
    read_cursor_key(program, gender, person, 3, 6);
  }
}

}  // namespace vorsa
