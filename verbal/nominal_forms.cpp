// The nominal forms screen: infinitives, gerund, participles, gerundive and
// supine of the current verb, and the declension of each declinable one,
// handed to the noun machinery as if it were a dictionary entry.
#include <string>
#include <utility>
#include <vector>

#include "inflection/verb_forms.hpp"
#include "inflection/verbal_nouns.hpp"
#include "nominal/declension_table.hpp"
#include "screen/keys.hpp"
#include "screen/layout.hpp"
#include "shell/form_text.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "tables/one_based.hpp"
#include "verbal/screen_parts.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {

namespace {

// Draws the whole list of the verb as the columns show it.
void draw_nominal_forms(Program& program, const VerbState& verb) {
  const VerbalTables& tables = program.verbal_tables;
  VectorWriter& writer = program.writer;
  const std::string& font = program.settings.font_code;
  const NominalForms forms = nominal_forms(verb, tables);
  std::string first_voice = " activo";
  std::string second_voice = " pasivo";

  draw_title_bar(program);
  writer.write_vector_text(Layout().colour(3).row(2).column(6).style(font), verb.parts_line);
  writer.write_vector_text("c01f00p01t44", "Sustantivos       Adjetivos");

  if (!verb.present_form.empty()) {
    writer.write_vector_text("c03f00p01t04", "Sobre el tema de presente:");
    const auto& rows = tables.present_nominal_forms;
    writer.write_vector_text("c01p02t06", row_of(rows, 1).label + first_voice);
    writer.write_vector_text("p01t06", row_of(rows, 2).label + second_voice);
    for (int i = 3; i <= 5; ++i) {
      writer.write_vector_text("p01t06", row_of(rows, i).label);
    }
    writer.write_vector_text(Layout().up(5).column(44).style(font), "");
    for (std::size_t i = 0; i < forms.present.size(); ++i) {
      // Infinitives and gerund under "Sustantivos", the rest under "Adjetivos".
      write_form(writer, i < 3 ? "p01t44" : "p01t70",
                 with_alternatives(forms.present[i], forms.present_alternatives[i]));
    }
  }

  if (!verb.perfect_form.empty()) {
    writer.write_vector_text("c03f00p02t04", "Sobre el tema de perfecto:");
    writer.write_vector_text("c01p02t06", "Infinitivo perfecto");
    write_form(writer, Layout().column(44).style(font), forms.perfect_infinitive);
  }

  if (!verb.supine_form.empty()) {
    writer.write_vector_text("c03f00p02t04", "Sobre el tema de supino:");
    // A deponent, and a semi-deponent, builds its perfect on the
    // participle with active meaning.
    if (verb.voice == PresentVoice::deponent || (verb.voice == PresentVoice::active && verb.perfect_form.empty())) {
      std::swap(first_voice, second_voice);
    }
    const auto& rows = tables.perfect_nominal_forms;
    writer.write_vector_text("c01p02t06", row_of(rows, 1).label);
    writer.write_vector_text("p01t06", row_of(rows, 2).label + second_voice);
    writer.write_vector_text("p01t06", row_of(rows, 3).label);
    writer.write_vector_text("p02t06", row_of(rows, 4).label + second_voice);
    for (int i = 5; i <= 7; ++i) {
      writer.write_vector_text("p01t06", row_of(rows, i).label);
    }
    writer.write_vector_text(Layout().up(8).style(font), "");
    for (std::size_t i = 0; i < forms.supine.size(); ++i) {
      // The two participles under "Adjetivos", the rest under "Sustantivos".
      write_form(writer, i == 1 || i == 2 ? "p01t70" : "p01t44",
                 with_alternatives(forms.supine[i], forms.supine_alternatives[i]));
      if (i == 2) {
        writer.write_vector_text("p01", "");
      }
    }
  }

  Screen& screen = program.screen;
  screen.set_text_colour(colour::text);
  screen.locate(36, 6);
  screen.write("ENTER: Ver formas declinadas   OTRA TECLA: Salir");
}

}  // namespace

void show_nominal_forms(Program& program) {
  const VerbState verb = verb_for_columns(program.verb, program.verbal_tables);
  const std::vector<VerbalNoun> items = declinable_verbal_nouns(verb);
  std::size_t position = 0;
  for (;;) {
    draw_nominal_forms(program, verb);
    if (program.screen.wait_key() != key::enter || items.empty()) {
      return;
    }
    // The declined form becomes the current noun, cut as the columns cut it.
    program.noun = decline_verbal_noun(verb, items[position], program.verbal_tables, program.nominal_tables);
    position = (position + 1) % items.size();
    show_declension(program);
  }
}

}  // namespace vorsa
