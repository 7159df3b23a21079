// The present-system paradigm screen: the current verb's seven present-system
// tenses, one mood at a time, active above passive (passive only for a
// deponent), moved through with the arrow keys.
#include <string>
#include <string_view>

#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "verbal/form_builders.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {

namespace {

constexpr char RightArrow = 16;  // ►
constexpr char LeftArrow = 17;   // ◄

// By mood 1 to 3: how many tenses follow the first, and the first tense.
constexpr std::string_view TensesAfterFirst = "211";
constexpr std::string_view FirstTense = "146";

void draw_mood(Program& program, int mood) {
  const VerbState& verb = program.verb;
  const VerbalTables& tables = program.verbal_tables;
  const EndingColumn endings = EndingColumn::verb_endings(tables, verb.conjugation);
  const auto index = static_cast<std::size_t>(mood - 1);
  const int first_tense = FirstTense[index] - '0';
  const int tenses = TensesAfterFirst[index] - '0' + 1;
  for (int k = 0; k < tenses; ++k) {
    const int tense = first_tense + k;
    const int active_row = 12 * (tense - 1) + 1;
    const int passive_row = 12 * (tense - 1) + 7;
    const std::string& label = tables.tense_labels.at(static_cast<std::size_t>(tense));
    if (verb.voice == 1) {
      draw_form_column(program, 6, k, "06", 28, endings, verb.present_stem, active_row, label);
      draw_form_column(program, 6, k, "13", 28, endings, verb.present_stem, passive_row, "");
    } else {
      draw_form_column(program, 6, k, "06", 28, endings, verb.present_stem, passive_row, label);
    }
  }
}

}  // namespace

void show_present_system(Program& program) {
  Screen& screen = program.screen;
  const VerbState& verb = program.verb;
  draw_title_bar(program);
  program.writer.write_vector_text("c03u02t06" + program.settings.font_code, verb.parts_line);
  program.writer.write_vector_text("c01f00t06u03", verb.summary_line);
  draw_person_labels(program, 3 - verb.voice, "04");

  int mood = 1;
  while (mood > 0) {
    draw_mood(program, mood);
    screen.set_text_colour(colour::text);
    screen.locate(36, 28);
    screen.write("Modo: " + program.verbal_tables.mood_labels.at(static_cast<std::size_t>(mood)) + " ( " + LeftArrow +
                 " " + RightArrow + " )  Salir: <ENTER>");
    read_cursor_key(program, mood, mood, 3, 3);
  }
}

}  // namespace vorsa
