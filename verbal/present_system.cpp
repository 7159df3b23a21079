// The present-system paradigm screen: the current verb's seven present-system
// tenses, one mood at a time, active above passive (passive only for a
// deponent), moved through with the arrow keys.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "screen/layout.hpp"
#include "shell/form_marks.hpp"
#include "shell/form_text.hpp"
#include "shell/paradigm_text.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "tables/one_based.hpp"
#include "verbal/form_builders.hpp"
#include "verbal/screen_parts.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {

namespace {

constexpr char RightArrow = 16;  // ►
constexpr char LeftArrow = 17;   // ◄
constexpr int ColumnStep = 28;
constexpr int ActiveRow = 6;
constexpr int PassiveRow = 13;
constexpr std::array<Mood, 3> Moods = {Mood::indicative, Mood::subjunctive, Mood::imperative};

// The voices in the order their blocks stand: a deponent's one in the
// active block's place, the passive of an active verb below it, drawn "-"
// where Latin has none (sum).
std::array<FormVoice, 2> voices_of(const Paradigm& paradigm) {
  if (paradigm.word.voices == VerbVoices::deponent) {
    return {FormVoice::deponent, FormVoice::none};
  }
  return {FormVoice::active, FormVoice::passive};
}

void draw_mood(Program& program, const Paradigm& paradigm, Mood mood, FormMarks& marks) {
  const ParadigmBlock* first = block_of(paradigm, BlockKind::present_system, mood);
  if (first == nullptr) {
    return;
  }
  const std::vector<FormId>& tenses = first->columns;
  const std::array<FormVoice, 2> voices = voices_of(paradigm);
  for (std::size_t k = 0; k < tenses.size(); ++k) {
    const int column = form_column(ColumnStep, static_cast<int>(k));
    const int room = column_room(column, k + 1 < tenses.size() ? form_column(ColumnStep, static_cast<int>(k) + 1) : -1);
    for (std::size_t v = 0; v < voices.size() && voices[v] != FormVoice::none; ++v) {
      const ParadigmBlock* block = block_of(paradigm, BlockKind::present_system, mood, voices[v]);
      std::array<Form, PersonCount> forms;
      std::array<FormId, PersonCount> ids;
      for (int person = 1; person <= PersonCount; ++person) {
        const ParadigmRow& row = first->rows.at(static_cast<std::size_t>(person - 1));
        const auto slot = static_cast<std::size_t>(person - 1);
        ids[slot] = finite_form_id(FormKind::finite, tenses[k], voices[v], row.label);
        forms[slot] = cell_form(program.writer, cell_in(paradigm, block, ids[slot]), room, table_style(program));
      }
      const std::vector<FormPlace> places =
          draw_form_column(program, column, v == 0 ? ActiveRow : PassiveRow, forms,
                           v == 0 ? tense_label_of(tenses[k], program.verbal_tables) : "");
      for (std::size_t slot = 0; slot < places.size(); ++slot) {
        marks.note(ids[slot], places[slot]);
      }
    }
  }
}

}  // namespace

void show_present_system(Program& program) {
  Screen& screen = program.screen;
  const Paradigm paradigm = current_verb_paradigm(program, VerbParts{.present_system = true});
  draw_title_bar(program);
  write_meaning(program.screen, program.verb.meaning);
  draw_parts_line(program, 6);
  program.writer.write_vector_text("c01f00t06u03", verb_summary_line(paradigm.word, program.verbal_tables));
  draw_person_labels(program, voices_of(paradigm)[1] == FormVoice::none ? 1 : 2, 6);

  // A form met in a text opens its mood, framed until the mood changes.
  FormMarks marks(std::exchange(program.marked_forms, {}));
  int mood = 1;
  for (std::size_t m = 0; m < Moods.size(); ++m) {
    mood = !marks.ids().empty() && marks.ids().front().mood == Moods[m] ? static_cast<int>(m) + 1 : mood;
  }
  const int marked_mood = mood;
  while (mood > 0) {
    marks.turn_page(screen, mood == marked_mood);
    draw_mood(program, paradigm, Moods.at(static_cast<std::size_t>(mood - 1)), marks);
    marks.draw(screen);
    screen.set_text_colour(colour::text);
    screen.locate(36, 28);
    screen.write("Modo: " + row_of(program.verbal_tables.mood_labels, mood) + " ( " + LeftArrow + " " + RightArrow +
                 " )  Salir: <ENTER>");
    read_cursor_key(program, mood, mood, 3, 3);
  }
}

}  // namespace vorsa
