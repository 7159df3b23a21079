// The single person and number screen: one person of the current verb
// through every tense and mood, in a framed grid of tense rows and moods.
#include <array>
#include <string>

#include "inflection/verb_forms.hpp"
#include "screen/cp437.hpp"
#include "screen/layout.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "tables/one_based.hpp"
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

// One cell of a grid row: its mood column and its tense.
template <typename TenseKind>
struct GridCell {
  int column_slot = 0;
  TenseKind tense{};
};

// The cells of one writer row of the grid; at most three moods.
template <typename TenseKind>
struct GridRow {
  int writer_row = 0;
  int cell_count = 0;
  std::array<GridCell<TenseKind>, 3> cells{};
};

// The present system; the passive line stands under the active one.
constexpr std::array<GridRow<Tense>, 3> PresentRows = {{
    {8,
     3,
     {{{Indicative, Tense::present_indicative},
       {Subjunctive, Tense::present_subjunctive},
       {Imperative, Tense::present_imperative}}}},
    {11, 2, {{{Indicative, Tense::imperfect_indicative}, {Subjunctive, Tense::imperfect_subjunctive}}}},
    {14, 2, {{{Indicative, Tense::future_indicative}, {Imperative, Tense::future_imperative}}}},
}};
constexpr int PassiveRowOffset = 1;
constexpr int FutureImperativeRow = 14;  // the writer row of the future's line

// The perfect system: the active line on the perfect stem, the line of the
// participle under it.
constexpr std::array<GridRow<PerfectTense>, 3> PerfectRows = {{
    {17, 2, {{{Indicative, PerfectTense::perfect_indicative}, {Subjunctive, PerfectTense::perfect_subjunctive}}}},
    {20, 2, {{{Indicative, PerfectTense::pluperfect_indicative}, {Subjunctive, PerfectTense::pluperfect_subjunctive}}}},
    {23, 1, {{{Indicative, PerfectTense::future_perfect_indicative}}}},
}};
constexpr int CompoundRowOffset = 1;

constexpr std::array<std::string_view, 6> TenseNames = {"presente", "imperfecto", "futuro",
                                                        "perfecto", "pluscuamp.", "fut. perf."};

// Draws every cell of the rows, `row_offset` writer rows down, with the
// form that `form_of` gives for the cell's tense.
template <typename TenseKind, typename FormOf>
void draw_grid_rows(Program& program, const std::array<GridRow<TenseKind>, 3>& rows, int row_offset,
                    const FormOf& form_of) {
  for (const GridRow<TenseKind>& row : rows) {
    for (int c = 0; c < row.cell_count; ++c) {
      const GridCell<TenseKind>& cell = row.cells[static_cast<std::size_t>(c)];
      const std::array<Form, 1> form = {form_of(cell.tense)};
      draw_form_column(program, form_column(ColumnStep, cell.column_slot), row.writer_row + row_offset - 1, form, "");
    }
  }
}

}  // namespace

void show_single_person(Program& program) {
  const VerbState verb = verb_for_columns(program.verb, program.verbal_tables);
  const VerbalTables& tables = program.verbal_tables;
  VectorWriter& writer = program.writer;
  Screen& screen = program.screen;

  draw_title_bar(program);
  writer.write_vector_text(Layout().colour(3).row(2).column(19).style(program.settings.font_code), verb.parts_line);
  writer.write_vector_text("c01p03t19f00", "indicativo          subjuntivo         imperativo");
  for (const std::string_view name : TenseNames) {
    writer.write_vector_text("p03t02", name);
  }

  int gender = 1;
  int person = 1;
  while (person > 0) {
    if (!verb.present_form.empty()) {
      const auto in_voice = [&](Voice voice) {
        return [&, voice](Tense tense) { return present_system_form(verb, tables, tense, voice, person); };
      };
      if (verb.voice == PresentVoice::active) {
        draw_grid_rows(program, PresentRows, 0, in_voice(Voice::active));
      }
      draw_grid_rows(program, PresentRows, PassiveRowOffset, in_voice(Voice::passive));
    }
    if (verb.present_form.empty() && perfect_imperative_form(verb, 2) != missing_form()) {
      // memento, mementote: the future imperative of a perfect with present meaning.
      const std::array<Form, 1> form = {perfect_imperative_form(verb, person)};
      draw_form_column(program, form_column(ColumnStep, Imperative), FutureImperativeRow - 1, form, "");
    }
    if (!verb.perfect_form.empty()) {
      draw_grid_rows(program, PerfectRows, 0,
                     [&](PerfectTense tense) { return perfect_active_form(verb, tables, tense, person); });
    }
    if (!verb.supine_form.empty()) {
      draw_grid_rows(program, PerfectRows, CompoundRowOffset,
                     [&](PerfectTense tense) { return perfect_passive_form(verb, tables, tense, gender, person); });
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
    screen.write(row_of(tables.person_labels, person));
    screen.write(" ( ↑ ↓ )  Salir: <ENTER>"_cp);
    read_cursor_key(program, gender, person, 3, 6);
  }
}

}  // namespace vorsa
