// The five-conjugation comparison: one present-system tense of five model
// verbs side by side, active above passive, whatever verb is current.
#include <array>
#include <string>
#include <string_view>

#include "inflection/verb_forms.hpp"
#include "screen/layout.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "tables/one_based.hpp"
#include "verbal/form_builders.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {

namespace {

constexpr char RightArrow = 16;  // ►
constexpr char LeftArrow = 17;   // ◄
constexpr int ColumnStep = 18;
constexpr int TenseCount = 7;

// The stems of amo, moneo, dico, capio, audio, by conjugation 1 to 5.
constexpr std::array<std::string_view, 5> ModelStems = {"am", "mone", "dic", "cap", "audi"};

std::array<Form, PersonCount> model_forms(const VerbalTables& tables, int conjugation, Tense tense, Voice voice) {
  const std::string_view stem = ModelStems[static_cast<std::size_t>(conjugation - 1)];
  return present_system_persons(stem, conjugation, tables, tense, voice);
}

}  // namespace

void show_conjugation_comparison(Program& program) {
  Screen& screen = program.screen;
  const VerbalTables& tables = program.verbal_tables;
  draw_title_bar(program);
  draw_person_labels(program, 2, 6);

  int tense_number = 1;
  while (tense_number > 0) {
    const auto tense = static_cast<Tense>(tense_number);
    program.writer.write_vector_text(
        Layout().colour(2).column(6).row(3).style(0),
        row_of(tables.tense_labels, long_tense_label(tense)) + " de las cinco conjugaciones");
    for (int conjugation = 1; conjugation <= 5; ++conjugation) {
      const int column = form_column(ColumnStep, conjugation - 1);
      const std::string& name = row_of(tables.conjugation_names, conjugation);
      draw_form_column(program, column, 6, model_forms(tables, conjugation, tense, Voice::active), name);
      draw_form_column(program, column, 13, model_forms(tables, conjugation, tense, Voice::passive), "");
    }
    screen.set_text_colour(colour::text);
    screen.locate(36, 28);
    screen.write(std::string("Otras formas: flechas ") + LeftArrow + "  " + RightArrow + "  Salir: <ENTER>");
    read_cursor_key(program, tense_number, tense_number, TenseCount, TenseCount);
  }
}

}  // namespace vorsa
