// The principal-parts entry screen: reads the parts of a verb, asks the
// conjugation question the analysis leaves open, shows the dictionary line.
#include "verbal/principal_parts.hpp"

#include <string>
#include <string_view>

#include "inflection/verb_analysis.hpp"
#include "screen/cp437.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"

namespace vorsa {

using namespace literals;

namespace {

constexpr std::string_view Indent = "       ";

void write_example_line(Screen& screen, std::string_view label, std::string_view examples) {
  screen.write(Indent);
  screen.write(label);
  screen.set_text_colour(colour::emphasis);
  screen.write(examples);
  screen.set_text_colour(colour::text);
  screen.line_break();
}

// Writes the prompt in colour 1 and reads the answer in colour 4.
std::string read_part(Screen& screen, std::string_view prompt) {
  screen.write(Indent);
  screen.write(prompt);
  screen.set_text_colour(colour::emphasis);
  std::string typed = screen.read_line();
  screen.set_text_colour(colour::text);
  return typed;
}

// Asks which of the two dictionary lines the present belongs to; 1 or 2.
int ask_conjugation(Program& program, const PresentAnalysis& present, std::string_view present_form) {
  MenuItems& items = program.menu_items;
  items[0] = "Posibilidades:";
  items[1] = present.choices[0].line;
  items[2] = present.choices[1].line;
  int selection = 1;
  return option_menu(program, 2, selection, static_cast<int>(present_form.size()) + 26);
}

// The dictionary line of the present; the blanks after it wipe out the
// question that stood below.
void write_dictionary_line(Program& program, const VerbState& verb) {
  Screen& screen = program.screen;
  screen.locate(13, 50);
  screen.set_text_colour(colour::text);
  screen.write(dictionary_line(verb, program.verbal_tables));
  screen.write_blanks(800);
  screen.line_break();
}

}  // namespace

void enter_principal_parts(Program& program) {
  Screen& screen = program.screen;
  draw_title_bar(program);

  screen.locate(4, 1);
  screen.set_text_colour(colour::text);
  screen.write(Indent);
  screen.write("Puedes meter todos los temas de un verbo o sólo algunos. Ejemplos:"_cp, After::line_break);
  screen.line_break();
  write_example_line(screen, "Presente  ", "sentio      sequor       gaudeo                    ago");
  write_example_line(screen, "Perfecto  ", "sensi       secutus                   coepi                  fui");
  write_example_line(screen, "Supino    ", "sensum                   gavisus      coeptum      actum");
  screen.draw_box(38, 42, 690, 138, colour::heading, false);

  PrincipalParts parts;
  screen.locate(11, 1);
  parts.present = read_part(screen, "1ª pers. sing. presente de indicativo     "_cp);
  PresentAnalysis present = analyse_present(parts.present, 0);
  if (present.needs_conjugation()) {
    present = analyse_present(parts.present, ask_conjugation(program, present, parts.present));
  }
  if (present.voice != 0) {
    write_dictionary_line(program, make_verb({parts.present, "", ""}, present, program.verbal_tables));
  }

  screen.locate(16, 1);
  if (present.voice == 2) {
    parts.supine = read_part(screen, "Participio perfecto                       ");
  } else {
    parts.perfect = read_part(screen, "1ª pers. sing. perfecto de indic. activo  "_cp);
    screen.line_break();
    screen.locate(18, 1);
    parts.supine = read_part(screen, "Supino (o participio perfecto)            ");
  }
  program.verb = make_verb(parts, present, program.verbal_tables);
}

}  // namespace vorsa
