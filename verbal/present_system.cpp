// The present-system paradigm screen: the current verb's seven present-system
// tenses, one mood at a time, active above passive (passive only for a
// deponent), moved through with the arrow keys.
#include <array>
#include <string>
#include <string_view>

#include "inflection/verb_forms.hpp"
#include "screen/layout.hpp"
#include "shell/entry_messages.hpp"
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

// The tenses of each mood: indicative, subjunctive, imperative.
struct MoodTenses {
  Tense first;
  int count;
};
constexpr std::array<MoodTenses, 3> Moods = {{
    {Tense::present_indicative, 3},
    {Tense::present_subjunctive, 2},
    {Tense::present_imperative, 2},
}};

std::array<Form, PersonCount> tense_forms(const VerbState& verb, const VerbalTables& tables, Tense tense, Voice voice) {
  std::array<Form, PersonCount> forms;
  for (int person = 1; person <= PersonCount; ++person) {
    forms[static_cast<std::size_t>(person - 1)] =
        with_alternatives(present_system_form(verb, tables, tense, voice, person),
                          present_system_alternatives(verb, tense, voice, person));
  }
  return forms;
}

void draw_mood(Program& program, const VerbState& verb, int mood) {
  const VerbalTables& tables = program.verbal_tables;
  const MoodTenses& tenses = Moods.at(static_cast<std::size_t>(mood - 1));
  for (int k = 0; k < tenses.count; ++k) {
    const auto tense = static_cast<Tense>(static_cast<int>(tenses.first) + k);
    const std::string& label = row_of(tables.tense_labels, tense_label(tense));
    const int column = form_column(ColumnStep, k);
    if (verb.voice == PresentVoice::active) {
      draw_form_column(program, column, ActiveRow, tense_forms(verb, tables, tense, Voice::active), label);
      draw_form_column(program, column, PassiveRow, tense_forms(verb, tables, tense, Voice::passive), "");
    } else {
      draw_form_column(program, column, ActiveRow, tense_forms(verb, tables, tense, Voice::passive), label);
    }
  }
}

}  // namespace

void show_present_system(Program& program) {
  Screen& screen = program.screen;
  const VerbState verb = verb_for_columns(program.verb, program.verbal_tables);
  draw_title_bar(program);
  program.writer.write_vector_text(Layout().colour(3).row(2).column(6).style(program.settings.font_code),
                                   verb.parts_line);
  program.writer.write_vector_text("c01f00t06u03", verb_summary_line(verb, program.verbal_tables));
  draw_person_labels(program, verb.voice == PresentVoice::deponent ? 1 : 2, 6);

  int mood = 1;
  while (mood > 0) {
    draw_mood(program, verb, mood);
    screen.set_text_colour(colour::text);
    screen.locate(36, 28);
    screen.write("Modo: " + row_of(program.verbal_tables.mood_labels, mood) + " ( " + LeftArrow + " " + RightArrow +
                 " )  Salir: <ENTER>");
    read_cursor_key(program, mood, mood, 3, 3);
  }
}

}  // namespace vorsa
