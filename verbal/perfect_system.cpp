// The perfect-system screen: the active perfect on the perfect stem and the
// perfect on the participle, one mood and one gender at a time.
#include <string>

#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "screen/cp437.hpp"
#include "verbal/form_builders.hpp"
#include "verbal/screen_parts.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {

using namespace literals;

namespace {

constexpr int ColumnStep = 28;

// Where the block on the participle stands. Alone it takes the place of the
// active block: heading on row 3, tense headings on row 5, forms on rows 7
// to 12. Below the active block its forms fill rows 16 to 21; a blank row
// 13 parts the two blocks, its heading goes on row 14 and its tense headings
// on row 15, each on a row of its own so that neither blanks the other.
struct CompoundPlace {
  std::string block_row;  // base row of the person labels and the forms
  std::string heading_layout;
  bool own_tense_headings = false;  // written apart from the form columns
};

CompoundPlace compound_place(bool with_active_block) {
  if (with_active_block) {
    return {"14", "c01f00t06u14", true};
  }
  return {"05", "c01f00t06u03", false};
}

constexpr int OwnTenseHeadingRow = 15;

}  // namespace

void show_perfect_system(Program& program) {
  const VerbState& verb = program.verb;
  const VerbalTables& tables = program.verbal_tables;
  VectorWriter& writer = program.writer;
  Screen& screen = program.screen;
  const std::string& font = program.settings.font_code;
  const bool active_block = !verb.perfect_form.empty();
  const bool compound_block = !verb.supine_form.empty();
  const CompoundPlace place = compound_place(active_block);

  draw_title_bar(program);
  writer.write_vector_text("c03u02t06" + font, verb.parts_line);
  if (active_block) {
    writer.write_vector_text("c01f00t06u03", "Tema de perfecto activo");
    draw_person_labels(program, 1, "04");
  }
  if (compound_block) {
    writer.write_vector_text(place.heading_layout, "Perfecto " + verb.participle_voice);
    draw_person_labels(program, 1, place.block_row + "p1");
  }

  int mood = 1;
  int gender = 1;
  while (gender > 0) {
    const int tenses = mood == 1 ? 3 : 2;
    for (int k = 0; k < tenses; ++k) {
      const int t = 3 * (mood - 1) + k;
      const std::string& heading = tables.tense_labels[static_cast<std::size_t>(8 + t)];
      if (active_block) {
        draw_form_column(program, 6, k, "06", ColumnStep, EndingColumn::perfect_endings(tables), verb.perfect_stem,
                         6 * t + 1, heading);
      }
      if (compound_block) {
        const EndingColumn sum_forms = EndingColumn::sum_forms(tables);
        if (place.own_tense_headings) {
          writer.write_vector_text(
              "c01f00u" + two_digit_row(OwnTenseHeadingRow) + "t" + std::to_string(ColumnStep * k + 7), heading);
        }
        draw_form_column(program, 3, k, place.block_row + "p01", ColumnStep, sum_forms,
                         verb.supine_stem + participle_ending(tables, gender, 1), 6 * t + 1,
                         place.own_tense_headings ? std::string() : heading);
        draw_form_column(program, 3, k, place.block_row + "p04", ColumnStep, sum_forms,
                         verb.supine_stem + participle_ending(tables, gender, 4), 6 * t + 4, "");
      }
    }

    screen.set_text_colour(colour::text);
    screen.locate(36, 8);
    if (compound_block) {
      screen.write(gender_status(tables, gender, "↑ ↓"_cp));
    }
    screen.move_to_column(40);
    screen.write("Modo: ");
    screen.write(tables.mood_labels[static_cast<std::size_t>(mood)]);
    screen.write(" ( ◄ ► )"_cp);
    screen.move_to_column(71);
    screen.write("   Salir: <ENTER>");
    read_cursor_key(program, mood, gender, 2, 3);
  }
}

}  // namespace vorsa
