// The principal-parts entry screen, which reads the forms of a verb and
// finds its voice, stem and conjugation, and the completion step, which
// derives the rest of the current verb from the forms.
#include "verbal/principal_parts.hpp"

#include <string>
#include <string_view>

#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "nominal/noun_entry.hpp"
#include "screen/cp437.hpp"

namespace vorsa {

using namespace literals;

namespace {

constexpr std::string_view Indent = "       ";

// Widest texts the conjugation screens leave room for.
constexpr std::size_t PresentStemWidth = 5;
constexpr std::size_t PerfectFormWidth = 6;
constexpr std::size_t SupineFormWidth = 7;

// A text longer than width keeps only its last width characters, after a "-".
void shorten(std::string& text, std::size_t width) {
  if (text.size() > width) {
    text = "-" + text.substr(text.size() - width);
  }
}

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

// Asks which of two conjugations the present belongs to; 1 or 2.
int ask_conjugation(Program& program, std::string_view first, std::string_view second) {
  const std::string& present = program.verb.present_form;
  MenuItems& items = program.menu_items;
  items[0] = "Posibilidades:";
  items[1] = present + std::string(first);
  items[2] = present + std::string(second);
  int selection = 1;
  return option_menu(program, 2, selection, static_cast<int>(present.size()) + 26);
}

// Voice, stem and conjugation from the present form, asking where the
// last letter of the stem leaves a choice.
void classify_present(Program& program) {
  VerbState& verb = program.verb;
  const bool deponent = verb.present_form.back() == 'r';
  verb.voice = deponent ? 2 : 1;
  verb.present_stem = drop_last(verb.present_form, verb.voice);
  const char last = verb.present_stem.empty() ? '\0' : verb.present_stem.back();
  if (last == 'e') {
    verb.conjugation = 2;
  } else if (last == 'i') {
    const int choice = deponent ? ask_conjugation(program, "  eris  i    (3ª m.)"_cp, "  iris  iri  (4ª)"_cp)
                                : ask_conjugation(program, "  is  ere  (3ª m.)"_cp, "  is  ire  (4ª)"_cp);
    verb.conjugation = choice + 3;
    if (verb.conjugation == 4) {
      verb.present_stem = drop_last(verb.present_stem, 1);
    }
  } else {
    const int choice = deponent ? ask_conjugation(program, "  aris  ari  (1ª)"_cp, "  eris  i    (3ª)"_cp)
                                : ask_conjugation(program, "  as  are  (1ª)"_cp, "  is  ere  (3ª)"_cp);
    verb.conjugation = 2 * choice - 1;
  }
}

// The present, the 2nd singular and the infinitive, as a dictionary gives
// them; the blanks after it wipe out the question that stood below.
void write_dictionary_line(Program& program) {
  Screen& screen = program.screen;
  const VerbState& verb = program.verb;
  const auto& endings = program.verbal_tables.verb_endings;
  const auto conjugation = static_cast<std::size_t>(verb.conjugation);
  const int second_person_row = verb.voice == 2 ? 8 : 2;
  const int infinitive_row = verb.voice == 2 ? 86 : 85;
  screen.locate(13, 50);
  screen.set_text_colour(colour::text);
  screen.write(verb.present_form + " " + verb.present_stem + endings[second_person_row][conjugation] + " " +
               verb.present_stem + endings[infinitive_row][conjugation]);
  screen.write_blanks(800);
  screen.line_break();
}

}  // namespace

void enter_principal_parts(Program& program) {
  Screen& screen = program.screen;
  VerbState& verb = program.verb;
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

  verb.present_stem.clear();
  verb.voice = 0;
  screen.locate(11, 1);
  verb.present_form = read_part(screen, "1ª pers. sing. presente de indicativo     "_cp);
  if (!verb.present_form.empty()) {
    classify_present(program);
    write_dictionary_line(program);
  }

  screen.locate(16, 1);
  if (verb.voice == 2) {
    verb.perfect_form.clear();
    verb.supine_form = read_part(screen, "Participio perfecto                       ");
  } else {
    verb.perfect_form = read_part(screen, "1ª pers. sing. perfecto de indic. activo  "_cp);
    screen.line_break();
    screen.locate(18, 1);
    verb.supine_form = read_part(screen, "Supino (o participio perfecto)            ");
  }

  shorten(verb.present_stem, PresentStemWidth);
  shorten(verb.perfect_form, PerfectFormWidth);
  shorten(verb.supine_form, SupineFormWidth);
}

void complete_verb_state(Program& program) {
  VerbState& verb = program.verb;
  verb.parts_line.clear();
  if (!verb.present_form.empty()) {
    verb.parts_line = verb.present_form + "   ";
  }
  if (!verb.perfect_form.empty()) {
    verb.parts_line += verb.perfect_form + "   ";
    verb.perfect_stem = drop_last(verb.perfect_form, 1);
  }
  if (!verb.supine_form.empty()) {
    verb.parts_line += verb.supine_form;
    verb.supine_stem = drop_last(verb.supine_form, 2);
  }
  verb.summary_line = "Tema de presente. Conj. " +
                      program.verbal_tables.conjugation_names.at(static_cast<std::size_t>(verb.conjugation)) +
                      "  formas ";
  verb.participle_voice = "activo";
  if (verb.voice == 1) {
    verb.summary_line += "activas y pasivas";
    if (!verb.perfect_form.empty()) {
      verb.participle_voice = "pasivo";
    }
  } else {
    verb.summary_line += "pasivas";
  }
}

}  // namespace vorsa
