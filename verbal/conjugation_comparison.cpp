// The five-conjugation comparison: one present-system tense of five model
// verbs side by side, active above passive, whatever verb is current.
#include <array>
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

// The stems of amo, moneo, dico, capio, audio, by conjugation 1 to 5.
constexpr std::array<std::string_view, 5> ModelStems = {"am", "mone", "dic", "cap", "audi"};

}  // namespace

void show_conjugation_comparison(Program& program) {
  Screen& screen = program.screen;
  const VerbalTables& tables = program.verbal_tables;
  draw_title_bar(program);
  draw_person_labels(program, 2, "04");

  int tense = 1;
  while (tense > 0) {
    program.writer.write_vector_text(
        "c02t06u03f00", tables.tense_labels.at(static_cast<std::size_t>(12 + tense)) + " de las cinco conjugaciones");
    for (int conjugation = 1; conjugation <= 5; ++conjugation) {
      const EndingColumn endings = EndingColumn::verb_endings(tables, conjugation);
      const std::string_view stem = ModelStems[static_cast<std::size_t>(conjugation - 1)];
      const std::string& name = tables.conjugation_names.at(static_cast<std::size_t>(conjugation));
      draw_form_column(program, 6, conjugation - 1, "06", 18, endings, stem, 12 * (tense - 1) + 1, name);
      draw_form_column(program, 6, conjugation - 1, "13", 18, endings, stem, 12 * (tense - 1) + 7, "");
    }
    screen.set_text_colour(colour::text);
    screen.locate(36, 28);
    screen.write(std::string("Otras formas: flechas ") + LeftArrow + "  " + RightArrow + "  Salir: <ENTER>");
    read_cursor_key(program, tense, tense, 7, 7);
  }
}

}  // namespace vorsa
