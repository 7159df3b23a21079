// The single person and number screen: one person of the current verb
// through every tense and mood, in a framed grid of tense rows and moods.
#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "screen/cp437.hpp"
#include "screen/layout.hpp"
#include "shell/form_text.hpp"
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
constexpr int FrameRight = 780;  // the grid's frame, in pixels
constexpr int FrameWriterColumn = FrameRight / 8;

// The grid's writer row of a tense's line (the passive line, and the line
// of the participle, stand one row under it) and the column slot of a mood.
int grid_row(FormTense tense) {
  switch (tense) {
    case FormTense::present: return 8;
    case FormTense::imperfect: return 11;
    case FormTense::future: return 14;
    case FormTense::perfect: return 17;
    case FormTense::pluperfect: return 20;
    case FormTense::future_perfect: return 23;
    case FormTense::none: break;
  }
  return 0;
}

int grid_slot(Mood mood) {
  switch (mood) {
    case Mood::indicative: return 1;   // writer column 20
    case Mood::subjunctive: return 3;  // writer column 46
    case Mood::imperative: return 5;   // writer column 72
    case Mood::none: break;
  }
  return 0;
}

// The room of a mood's column: up to the next mood's, the last up to the frame.
int slot_room(int slot) {
  const int column = form_column(ColumnStep, slot);
  return column_room(column, slot < 5 ? form_column(ColumnStep, slot + 2) : FrameWriterColumn);
}

constexpr std::array<std::string_view, 6> TenseNames = {"presente", "imperfecto", "futuro",
                                                        "perfecto", "pluscuamp.", "fut. perf."};

// The cells of the whole grid: seven tenses in two voices, the perfect's
// five twice, and memento and mementote.
constexpr std::size_t GridCellCount = 2 * 7 + 2 * 5 + 1;

// One cell of the grid: its line (the first voice's above the second's, the
// perfect's below the present's), its writer row and column slot, and the
// paradigm's cell it shows (none where Latin has no form).
struct GridCell {
  int line = 0;
  int writer_row = 0;
  int slot = 0;
  const ParadigmCell* cell = nullptr;
};

// The cells of one person and gender: every tense of every mood the
// paradigm has, in the grid's drawing order, row by row and left to right.
std::vector<GridCell> grid_cells(const Paradigm& paradigm, const std::vector<ParadigmBlock>& participles, int gender,
                                 int person) {
  FormId person_id;
  person_id.person = static_cast<Person>((person - 1) % 3 + 1);
  person_id.number = person <= 3 ? Number::singular : Number::plural;
  std::vector<GridCell> cells;
  cells.reserve(GridCellCount);
  const auto add = [&](int line, int row_offset, const ParadigmBlock* block, const std::vector<FormId>& tenses,
                       const auto& id_of) {
    for (const FormId& tense : tenses) {
      const int slot = grid_slot(tense.mood);
      cells.push_back({line, grid_row(tense.tense) + row_offset, slot, cell_in(paradigm, block, id_of(tense))});
    }
  };
  // The present system: a deponent's one voice on the passive's line, the
  // passive of an active verb "-" where Latin has none (sum).
  const bool deponent = paradigm.word.voices == VerbVoices::deponent;
  for (const ParadigmBlock& first : paradigm.blocks) {
    const ParadigmBlock* block = &first;
    if (block->kind != BlockKind::present_system || block->voice == FormVoice::passive) {
      continue;
    }
    const ParadigmBlock* passive = block_of(paradigm, BlockKind::present_system, block->mood, FormVoice::passive);
    for (const FormVoice voice : {block->voice, FormVoice::passive}) {
      if (deponent && voice == FormVoice::passive) {
        continue;
      }
      const bool second_line = deponent || voice == FormVoice::passive;
      add(second_line ? 1 : 0, second_line ? 1 : 0, voice == FormVoice::passive ? passive : block, block->columns,
          [&](const FormId& tense) { return finite_form_id(FormKind::finite, tense, voice, person_id); });
    }
  }
  // The perfect on its stem (with memento, mementote), then on the participle.
  for (const ParadigmBlock& perfect : paradigm.blocks) {
    const ParadigmBlock* block = &perfect;
    if (block->kind != BlockKind::perfect_active) {
      continue;
    }
    add(2, 0, block, block->columns,
        [&](const FormId& tense) { return finite_form_id(FormKind::finite, tense, FormVoice::active, person_id); });
  }
  for (const ParadigmBlock& participle : participles) {
    const ParadigmBlock* block = &participle;
    std::vector<FormId> tenses;
    for (const ParadigmRow& row : block->rows) {
      if (!row.blank && (tenses.empty() || tenses.back().tense != row.label.tense)) {
        tenses.push_back(row.label);
      }
    }
    add(3, 1, block, tenses, [&](const FormId& tense) {
      return finite_form_id(FormKind::finite, tense, block->voice, person_id, column_gender(block, gender));
    });
  }
  // No two cells share a line, row and slot.
  std::sort(cells.begin(), cells.end(), [](const GridCell& a, const GridCell& b) {
    return std::tie(a.line, a.writer_row, a.slot) < std::tie(b.line, b.writer_row, b.slot);
  });
  return cells;
}

}  // namespace

void show_single_person(Program& program) {
  const Paradigm paradigm = current_verb_paradigm(program, VerbParts{.present_system = true, .perfect = true});
  const std::vector<ParadigmBlock> participles = participle_blocks(paradigm);
  const VerbalTables& tables = program.verbal_tables;
  VectorWriter& writer = program.writer;
  Screen& screen = program.screen;

  draw_title_bar(program);
  write_meaning(program.screen, program.verb.meaning);
  draw_parts_line(program, 19);
  writer.write_vector_text("c01p03t19f00", "indicativo          subjuntivo         imperativo");
  for (const std::string_view name : TenseNames) {
    writer.write_vector_text("p03t02", name);
  }
  screen.draw_box(134, 130, FrameRight, 520, colour::frame, false);
  screen.draw_line(134, 326, FrameRight, 326, colour::frame);

  int gender = 1;
  int person = 1;
  while (person > 0) {
    for (const GridCell& cell : grid_cells(paradigm, participles, gender, person)) {
      write_form(
          writer,
          Layout().row(cell.writer_row).column(form_column(ColumnStep, cell.slot)).style(program.settings.font_code),
          cell_form(writer, cell.cell, slot_room(cell.slot), table_style(program)));
    }
    // The cells' rows are blanked to the right edge as they are drawn, which
    // cuts the frame's right side, and only it: it is drawn again every pass.
    screen.draw_line(FrameRight, 130, FrameRight, 520, colour::frame);

    screen.set_text_colour(colour::text);
    screen.locate(36, 20);
    if (paradigm.word.has_supine) {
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
