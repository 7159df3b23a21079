// The periphrastic forms screen: for one person and gender, the perfect on
// the participle and the active and passive periphrastic conjugations.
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

constexpr int TenseCount = 5;  // the tenses of sum in the table, and of "fu"
constexpr int UpperBlockRow = 4;
constexpr int LowerBlockRow = 12;

std::array<Form, TenseCount> perfect_passive(const VerbState& verb, const VerbalTables& tables, int gender,
                                             int person) {
  std::array<Form, TenseCount> forms;
  for (int t = 1; t <= TenseCount; ++t) {
    forms[static_cast<std::size_t>(t - 1)] =
        perfect_passive_form(verb, tables, static_cast<PerfectTense>(t), gender, person);
  }
  return forms;
}

// The periphrastic with sum in five tenses, then with "fu" in five.
std::array<Form, 2 * TenseCount> periphrastic(const VerbState& verb, const VerbalTables& tables, Periphrastic kind,
                                              int gender, int person) {
  std::array<Form, 2 * TenseCount> forms;
  for (int t = 1; t <= TenseCount; ++t) {
    const auto index = static_cast<std::size_t>(t - 1);
    forms[index] = periphrastic_form(verb, tables, kind, static_cast<Tense>(t), gender, person);
    forms[index + TenseCount] =
        periphrastic_perfect_form(verb, tables, kind, static_cast<PerfectTense>(t), gender, person);
  }
  return forms;
}

}  // namespace

void show_periphrastic_forms(Program& program) {
  const VerbState verb = verb_for_columns(program.verb, program.verbal_tables);
  const VerbalTables& tables = program.verbal_tables;
  Screen& screen = program.screen;
  const bool participle_blocks = !verb.supine_form.empty();
  const bool gerundive_block = !verb.present_stem.empty();
  constexpr int PresentLabel = tense_label(Tense::present_indicative);
  constexpr int PerfectLabel = tense_label(PerfectTense::perfect_indicative);

  draw_title_bar(program);
  program.writer.write_vector_text(Layout().colour(3).row(2).column(6).style(program.settings.font_code),
                                   verb.parts_line);
  program.writer.write_vector_text("c01f00", "     Formas perifrasticas");

  int gender = 1;
  int person = 1;
  while (person > 0) {
    if (participle_blocks) {
      const std::string heading = verb.perfect_form.empty() ? "Perfecto" : "Perfecto pasivo";
      draw_compound_column(program, 1, UpperBlockRow, perfect_passive(verb, tables, gender, person), PerfectLabel,
                           heading);
      draw_compound_column(program, 1, LowerBlockRow, periphrastic(verb, tables, Periphrastic::active, gender, person),
                           PresentLabel, "Perifrasis activas");
    }
    if (gerundive_block) {
      // Beside the active periphrastic block, or alone in the place of the
      // participle blocks.
      const auto forms = periphrastic(verb, tables, Periphrastic::passive, gender, person);
      if (participle_blocks) {
        draw_compound_column(program, 2, LowerBlockRow, forms, PresentLabel, "Perifrasis pasivas");
      } else {
        draw_compound_column(program, 1, UpperBlockRow, forms, PresentLabel, "Perifrasis pasivas");
      }
    }

    screen.set_text_colour(colour::text);
    screen.locate(36, 8);
    screen.write(gender_status(tables, gender, "◄ ►"_cp));
    screen.move_to_column(40);
    screen.write("Número-persona: "_cp);
    screen.write(row_of(tables.person_labels, person));
    screen.write(" ( ↑ ↓ )"_cp);
    screen.move_to_column(74);
    screen.write("Salir: <ENTER>");
    read_cursor_key(program, gender, person, 3, 6);
  }
}

}  // namespace vorsa
