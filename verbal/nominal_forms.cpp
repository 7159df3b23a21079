// The nominal forms screen: infinitives, gerund, participles, gerundive and
// supine of the current verb, and the declension of each declinable one,
// handed to the noun machinery as if it were a dictionary entry.
#include <string>
#include <utility>

#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "nominal/declension_table.hpp"
#include "nominal/noun_entry.hpp"
#include "screen/keys.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {

namespace {

// The declinable items: gerund, present participle, gerundive (on the
// present stem), supine, perfect participle, future participle (on the
// supine stem).
constexpr std::string_view PresentItems = "123";
constexpr std::string_view SupineItems = "456";

// Draws the whole list and returns the declinable items it offers.
std::string draw_nominal_forms(Program& program) {
  const VerbState& verb = program.verb;
  const VerbalTables& tables = program.verbal_tables;
  VectorWriter& writer = program.writer;
  const std::string& font = program.settings.font_code;
  std::string items;
  std::string first_voice = " activo";
  std::string second_voice = " pasivo";

  draw_title_bar(program);
  writer.write_vector_text("c03u02t06" + font, verb.parts_line);
  writer.write_vector_text("c01f00p01t44", "Sustantivos       Adjetivos");

  if (!verb.present_form.empty()) {
    items += PresentItems;
    writer.write_vector_text("c03f00p01t04", "Sobre el tema de presente:");
    // A deponent's active infinitive is the one with the passive ending.
    if (verb.voice == 2) {
      std::swap(first_voice, second_voice);
    }
    const auto& rows = tables.present_nominal_forms;
    writer.write_vector_text("c01p02t06", rows[1].label + first_voice);
    writer.write_vector_text("p01t06", rows[2].label + second_voice);
    for (std::size_t i = 3; i <= 5; ++i) {
      writer.write_vector_text("p01t06", rows[i].label);
    }
    writer.write_vector_text("c03q05t44" + font, "");
    for (std::size_t i = 1; i <= 5; ++i) {
      const std::string& ending = tables.verb_endings[84 + i][static_cast<std::size_t>(verb.conjugation)];
      writer.write_vector_text(i <= 3 ? "p01t44" : "p01t70", verb.present_stem + ending + rows[i].suffix);
    }
  }

  if (!verb.perfect_form.empty()) {
    writer.write_vector_text("c03f00p02t04", "Sobre el tema de perfecto:");
    writer.write_vector_text("c01p02t06", "Infinitivo perfecto");
    writer.write_vector_text("c03t44" + font, verb.perfect_form + "sse");
  }

  if (!verb.supine_form.empty()) {
    items += SupineItems;
    writer.write_vector_text("c03f00p02t04", "Sobre el tema de supino:");
    // A semi-deponent builds its perfect on the participle with active
    // meaning; a deponent's words were exchanged in the present group.
    if (verb.voice == 1 && verb.perfect_form.empty()) {
      std::swap(first_voice, second_voice);
    }
    const auto& rows = tables.perfect_nominal_forms;
    writer.write_vector_text("c01p02t06", rows[1].label);
    writer.write_vector_text("p01t06", rows[2].label + second_voice);
    writer.write_vector_text("p01t06", rows[3].label);
    writer.write_vector_text("p02t06", rows[4].label + second_voice);
    for (std::size_t i = 5; i <= 7; ++i) {
      writer.write_vector_text("p01t06", rows[i].label);
    }
    writer.write_vector_text("c03q08" + font, "");
    for (std::size_t i = 1; i <= 7; ++i) {
      writer.write_vector_text(i == 2 || i == 3 ? "p01t70" : "p01t44", verb.supine_stem + rows[i].suffix);
      if (i == 3) {
        writer.write_vector_text("p01", "");
      }
    }
  }

  Screen& screen = program.screen;
  screen.set_text_colour(colour::text);
  screen.locate(36, 6);
  screen.write("ENTER: Ver formas declinadas   OTRA TECLA: Salir");
  return items;
}

// Makes the verbal form of the item the current noun and builds its cases.
void decline_item(Program& program, char item) {
  const VerbState& verb = program.verb;
  const auto& endings = program.verbal_tables.verb_endings;
  const auto conjugation = static_cast<std::size_t>(verb.conjugation);
  NounState& noun = program.noun;
  noun.class_code = 0.0F;
  noun.gender.clear();
  noun.number.clear();
  noun.datum3.clear();

  // An adjective in -us -a -um: the three nominatives.
  const auto three_terminations = [&noun](std::string masculine) {
    noun.datum2 = drop_last(masculine, 2) + "a";
    noun.datum3 = drop_last(masculine, 1) + "m";
    noun.datum1 = std::move(masculine);
  };
  // A noun by its kept row of GenitiveRules, which gives gender and number.
  const auto by_rule = [&noun](std::string nominative, std::string genitive, int rule_index) {
    noun.datum1 = std::move(nominative);
    noun.datum2 = std::move(genitive);
    noun.rule_index = rule_index;
  };

  switch (item) {
    case '1': {
      const std::string gerund = verb.present_stem + endings[87][conjugation];
      by_rule(gerund, gerund, 16);
      break;
    }
    case '2': {
      const std::string participle = verb.present_stem + endings[88][conjugation];
      by_rule(participle, drop_last(participle, 1) + "tis", 15);
      break;
    }
    case '3': three_terminations(verb.present_stem + endings[89][conjugation]); break;
    case '4': by_rule(verb.supine_stem + "um", verb.supine_stem + "um", 17); break;
    case '5': three_terminations(verb.supine_stem + "us"); break;
    default: three_terminations(verb.supine_stem + "urus"); break;
  }

  if (item == '3' || item == '5' || item == '6') {
    build_three_terminations(program);
  } else {
    apply_genitive_rule(program);
    build_forms(program, 1);
  }
}

}  // namespace

void show_nominal_forms(Program& program) {
  int position = 1;
  for (;;) {
    const std::string items = draw_nominal_forms(program);
    if (program.screen.wait_key() != key::enter || items.empty()) {
      return;
    }
    const char item = items[static_cast<std::size_t>(position - 1)];
    position = position % static_cast<int>(items.size()) + 1;
    decline_item(program, item);
    show_declension(program);
  }
}

}  // namespace vorsa
