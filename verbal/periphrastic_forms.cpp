// The periphrastic forms screen: for one person and gender, the perfect on
// the participle and the active and passive periphrastic conjugations.
#include <string>

#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "nominal/noun_entry.hpp"
#include "screen/cp437.hpp"
#include "verbal/form_builders.hpp"
#include "verbal/screen_parts.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {

using namespace literals;

void show_periphrastic_forms(Program& program) {
  const VerbState& verb = program.verb;
  const VerbalTables& tables = program.verbal_tables;
  Screen& screen = program.screen;
  const bool participle_blocks = !verb.supine_form.empty();
  const bool gerundive_block = !verb.present_stem.empty();

  draw_title_bar(program);
  program.writer.write_vector_text("c03u02t06" + program.settings.font_code, verb.parts_line);
  program.writer.write_vector_text("c01f00", "     Formas perifrasticas");

  int gender = 1;
  int person = 1;
  while (person > 0) {
    if (participle_blocks) {
      const std::string heading = verb.perfect_form.empty() ? "Perfecto" : "Perfecto pasivo";
      draw_compound_column(program, 1, "04", verb.supine_stem, gender, person, 7, heading);
      draw_compound_column(program, 1, "12", verb.supine_stem + "ur", gender, person, 0, "Perifrasis activas");
    }
    if (gerundive_block) {
      // The gerundive without its "us": "amand", "capiend".
      const std::string gerundive_stem =
          drop_last(verb.present_stem + tables.verb_endings[89][static_cast<std::size_t>(verb.conjugation)], 2);
      // Beside the active periphrastic block, or alone in the place of the
      // participle blocks.
      if (participle_blocks) {
        draw_compound_column(program, 2, "12", gerundive_stem, gender, person, 0, "Perifrasis pasivas");
      } else {
        draw_compound_column(program, 1, "04", gerundive_stem, gender, person, 0, "Perifrasis pasivas");
      }
    }

    screen.set_text_colour(colour::text);
    screen.locate(36, 8);
    screen.write(gender_status(tables, gender, "◄ ►"_cp));
    screen.move_to_column(40);
    screen.write("Número-persona: "_cp);
    screen.write(tables.person_labels[static_cast<std::size_t>(person)]);
    screen.write(" ( ↑ ↓ )"_cp);
    screen.move_to_column(74);
    screen.write("Salir: <ENTER>");
    read_cursor_key(program, gender, person, 3, 6);
  }
}

}  // namespace vorsa
