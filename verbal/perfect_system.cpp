// The perfect-system screen: the active perfect on the perfect stem and the
// perfect on the participle, one mood and one gender at a time.
#include <array>
#include <string>

#include "inflection/verb_forms.hpp"
#include "screen/cp437.hpp"
#include "screen/layout.hpp"
#include "shell/entry_messages.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "tables/one_based.hpp"
#include "verbal/form_builders.hpp"
#include "verbal/screen_parts.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {

using namespace literals;

namespace {

constexpr int ColumnStep = 28;
constexpr int ActiveBaseRow = 6;

// Where the block on the participle stands. Alone it takes the place of the
// active block: heading on row 3, tense headings on row 5, forms on rows 7
// to 12. Below the active block its forms fill rows 16 to 21; a blank row
// 13 parts the two blocks, its heading goes on row 14 and its tense headings
// on row 15, each on a row of its own so that neither blanks the other.
struct CompoundPlace {
  int heading_row = 0;
  int base_row = 0;                 // the row above the first form
  bool own_tense_headings = false;  // written apart from the form columns
};

CompoundPlace compound_place(bool with_active_block) {
  if (with_active_block) {
    return {14, 15, true};
  }
  return {3, 6, false};
}

constexpr int OwnTenseHeadingRow = 15;

// The perfect-system tenses of each mood: indicative, subjunctive.
constexpr std::array<PerfectTense, 3> IndicativeTenses = {
    PerfectTense::perfect_indicative, PerfectTense::pluperfect_indicative, PerfectTense::future_perfect_indicative};
constexpr std::array<PerfectTense, 2> SubjunctiveTenses = {PerfectTense::perfect_subjunctive,
                                                           PerfectTense::pluperfect_subjunctive};

std::span<const PerfectTense> tenses_of(int mood) {
  if (mood == 1) {
    return IndicativeTenses;
  }
  return SubjunctiveTenses;
}

}  // namespace

void show_perfect_system(Program& program) {
  const VerbState verb = verb_for_columns(program.verb, program.verbal_tables);
  const VerbalTables& tables = program.verbal_tables;
  VectorWriter& writer = program.writer;
  Screen& screen = program.screen;
  const std::string& font = program.settings.font_code;
  const bool active_block = !verb.perfect_form.empty();
  const bool compound_block = !verb.supine_form.empty();
  const CompoundPlace place = compound_place(active_block);

  draw_title_bar(program);
  writer.write_vector_text(Layout().colour(3).row(2).column(6).style(font), verb.parts_line);
  if (active_block) {
    writer.write_vector_text("c01f00t06u03", "Tema de perfecto activo");
    draw_person_labels(program, 1, ActiveBaseRow);
  }
  if (compound_block) {
    writer.write_vector_text(Layout().colour(1).style(0).column(6).row(place.heading_row),
                             "Perfecto " + participle_voice_word(verb));
    draw_person_labels(program, 1, place.base_row);
  }

  int mood = 1;
  int gender = 1;
  while (gender > 0) {
    const std::span<const PerfectTense> tenses = tenses_of(mood);
    for (std::size_t k = 0; k < tenses.size(); ++k) {
      const PerfectTense tense = tenses[k];
      const int column = form_column(ColumnStep, static_cast<int>(k));
      const std::string& heading = row_of(tables.tense_labels, tense_label(tense));
      if (active_block) {
        std::array<Form, PersonCount> forms;
        for (int person = 1; person <= PersonCount; ++person) {
          forms[static_cast<std::size_t>(person - 1)] = perfect_active_form(verb, tables, tense, person);
        }
        draw_form_column(program, column, ActiveBaseRow, forms, heading);
      }
      if (compound_block) {
        if (place.own_tense_headings) {
          writer.write_vector_text(Layout().colour(1).style(0).row(OwnTenseHeadingRow).column(column), heading);
        }
        std::array<Form, PersonCount> forms;
        for (int person = 1; person <= PersonCount; ++person) {
          forms[static_cast<std::size_t>(person - 1)] = perfect_passive_form(verb, tables, tense, gender, person);
        }
        const std::span<const Form> all(forms);
        draw_form_column(program, column, place.base_row, all.first(3),
                         place.own_tense_headings ? std::string() : heading);
        draw_form_column(program, column, place.base_row + 3, all.last(3), "");
      }
    }

    screen.set_text_colour(colour::text);
    screen.locate(36, 8);
    if (compound_block) {
      screen.write(gender_status(tables, gender, "↑ ↓"_cp));
    }
    screen.move_to_column(40);
    screen.write("Modo: ");
    screen.write(row_of(tables.mood_labels, mood));
    screen.write(" ( ◄ ► )"_cp);
    screen.move_to_column(71);
    screen.write("   Salir: <ENTER>");
    read_cursor_key(program, mood, gender, 2, 3);
  }
}

}  // namespace vorsa
