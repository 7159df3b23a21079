// The entry screen of a dictionary entry: reads the data, asks what the
// analysis leaves open, and makes the analysed word the current noun.
#include "nominal/noun_entry.hpp"

#include <string>
#include <string_view>

#include "inflection/noun_analysis.hpp"
#include "inflection/text.hpp"
#include "screen/cp437.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"

namespace vorsa {

using namespace literals;

namespace {

constexpr int PromptColumn = 30;
constexpr int MessageRow = 22;  // two rows below the prompt of the second datum

void draw_entry_screen(Program& program) {
  Screen& screen = program.screen;
  draw_title_bar(program);
  screen.locate(6, 1);
  screen.next_zone();
  screen.write("El enunciado de una palabra latina se compone de DOS o TRES datos. Ejemplos:");
  screen.locate(8, 15);
  screen.write("2 datos:", After::next_zone);
  screen.set_text_colour(colour::emphasis);
  screen.write("  puella  -  puellae               dulcis  -  dulce");
  screen.set_text_colour(colour::text);
  screen.locate(9, 15);
  screen.write("3 datos:", After::next_zone);
  screen.set_text_colour(colour::emphasis);
  screen.write("  bonus   -  bona  -  bonum");
  screen.set_text_colour(colour::text);
  screen.locate(11, 15);
  screen.write("Tras cada dato hay que pulsar ENTER.");
  screen.draw_box(80, 56, 740, 200, colour::frame, false);
}

// The label in colour 1, two print zones on, then the datum typed in colour 4.
std::string read_datum(Program& program, int row, std::string_view label) {
  Screen& screen = program.screen;
  screen.set_text_colour(colour::text);
  screen.locate(row, PromptColumn);
  screen.write(label, After::next_zone);
  screen.next_zone();
  screen.set_text_colour(colour::emphasis);
  return screen.read_line();
}

// The question of the genitive plural, headed by the entry; the choice.
int ask_genitive_plural(Program& program, const NounAnalysis& analysis) {
  draw_title_bar(program);
  program.menu_items[0] = analysis.noun.entry_text + "  es un";
  const auto choices = analysis.choices();
  for (std::size_t i = 0; i < choices.size(); ++i) {
    program.menu_items[i + 1] = choices[i];
  }
  int selection = 1;
  return option_menu(program, static_cast<int>(choices.size()), selection, 40);
}

int ask_gender(Program& program, const NounAnalysis& analysis) {
  draw_title_bar(program);
  program.menu_items[0] = "¿Qué género tiene este nombre?"_cp.str();
  const auto choices = analysis.choices();
  for (std::size_t i = 0; i < choices.size(); ++i) {
    program.menu_items[i + 1] = choices[i];
  }
  int selection = 1;
  return option_menu(program, static_cast<int>(choices.size()), selection, 26);
}

void say_not_recognised(Program& program) {
  Screen& screen = program.screen;
  screen.set_text_colour(colour::emphasis);
  screen.locate(MessageRow, 1);
  screen.next_zone();
  screen.write("No me suena. Pulsa una tecla.");
  screen.wait_key();
  screen.set_text_colour(colour::text);
}

}  // namespace

bool enter_noun(Program& program) {
  draw_entry_screen(program);
  NounEntry entry;
  entry.datum1 = read_datum(program, 17, "Primer dato");
  entry.datum2 = read_datum(program, 20, "Segundo dato");
  if (needs_third_datum(lower_case(entry.datum1), lower_case(entry.datum2))) {
    entry.datum3 = read_datum(program, 23, "Tercer dato");
  }
  NounAnswers answers;
  for (;;) {
    const NounAnalysis analysis = analyse_noun(entry, answers, program.nominal_tables);
    switch (analysis.outcome) {
      case NounOutcome::declined: program.noun = analysis.noun; return true;
      case NounOutcome::not_recognised: say_not_recognised(program); return false;
      case NounOutcome::needs_answer: break;
    }
    if (analysis.question == NounQuestion::gender_and_genitive_plural) {
      answers.genitive_plural = ask_genitive_plural(program, analysis);
    } else {
      answers.gender = ask_gender(program, analysis);
    }
  }
}

}  // namespace vorsa
