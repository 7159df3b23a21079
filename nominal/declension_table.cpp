// The declension table: the entry and its kind of word, the declension and
// stem, one row per case with a column per gender slot, and the locative of
// first- and second-declension nouns, all in vector letters.
#include "nominal/declension_table.hpp"

#include <cassert>
#include <string>
#include <string_view>

#include "inflection/noun_analysis.hpp"
#include "nominal/degrees_table.hpp"
#include "screen/layout.hpp"
#include "shell/form_text.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"

namespace vorsa {

namespace {

constexpr int OneColumnWidth = 28;
constexpr int ColumnWidth = 24;  // two or three columns

const Form& slot_form(const NounState& noun, int slot, int case_position) {
  return noun.forms[static_cast<std::size_t>(slot)][static_cast<std::size_t>(case_position)];
}

// The last `kept` characters of a form (fewer than it has) after a "-".
// Each letter keeps its part; the "-" goes with the part it precedes, so a
// cut into the ending leaves only an ending: "-um".
Form cut_front(const Form& form, std::size_t kept) {
  if (kept > form.ending.size()) {
    const std::size_t stem_kept = kept - form.ending.size();
    return {"-" + form.stem.substr(form.stem.size() - stem_kept), form.ending};
  }
  return {"", "-" + form.ending.substr(form.ending.size() - kept)};
}

// The whole declension, then a key; with offer_degrees, an adjective's
// status line names the key of its degrees.
void draw_declension(Program& program, bool offer_degrees) {
  const NounState& noun = program.noun;
  const NominalTables& tables = program.nominal_tables;
  VectorWriter& writer = program.writer;
  const std::string& font = program.settings.font_code;

  draw_title_bar(program);
  const DeclensionShape shape = declension_shape(noun, tables);
  const int first_row = shape.first_case;
  const int last_row = shape.last_case;
  const int columns = shape.columns;
  const int width = columns == 1 ? OneColumnWidth : ColumnWidth;
  const auto column_layout = [&font](int column) { return Layout().style(font).column(column); };

  writer.write_vector_text(Layout().colour(3).row(2).column(6).style(font), noun.entry_text + "    ");
  writer.write_vector_text("c01f00", tables.noun_type_labels[shape.noun_type]);
  // Adjectives of three terminations in -us -a -um; those of the third
  // declension (acer acris acre) are headed by their one stem class.
  if (noun.gender == NounGender::three_column_adjective && noun.stem_class != stem_class::i_stem) {
    writer.write_vector_text("p01t06", "Declinaciones segunda y primera");
    writer.write_vector_text("p01c01t06f00", "Temas  ");
    writer.write_vector_text(Layout().colour(3).style(font), slot_form(noun, 1, case_slot::stem).whole() + "-  " +
                                                                 slot_form(noun, 2, case_slot::stem).whole() + "-");
  } else {
    const int stem_class = noun.stem_class;
    assert(stem_class >= 1 && stem_class <= 6 && "show_declension needs an analysed word");
    writer.write_vector_text("p01t06",
                             tables.stem_classes[static_cast<std::size_t>(stem_class)].name + " declinacion ");
    writer.write_vector_text("p01c01t06f00", "Tema  ");
    writer.write_vector_text(Layout().colour(3).style(font), slot_form(noun, 1, case_slot::stem).whole() + "-  ");
  }

  writer.write_vector_text("u05", "");
  for (int row = first_row; row <= last_row; ++row) {
    writer.write_vector_text("p01t05c01f00", tables.case_labels[static_cast<std::size_t>(row)]);
    for (int column = 1; column <= columns; ++column) {
      write_form(writer, column_layout(width * column), fit_form(program, slot_form(noun, column, row), width));
    }
    if (row == case_slot::abl_sg && last_row == case_slot::abl_pl) {
      writer.write_vector_text("p01", "");  // the empty line between singular and plural
    }
  }
  if (shape.locative) {
    writer.write_vector_text("p02t05c01f00", "locativo sing.");
    write_form(writer, column_layout(OneColumnWidth), fit_form(program, *shape.locative, width));
  }
  if (offer_degrees && offers_degrees(program)) {
    write_degrees_status(program);
    if (is_degrees_key(program.screen.read_key())) {
      show_degrees(program);
    }
    return;
  }
  program.screen.wait_key();
}

}  // namespace

void show_declension(Program& program) { draw_declension(program, false); }

void show_declension_with_degrees(Program& program) { draw_declension(program, true); }

Form fit_form(const Program& program, const Form& form, int width) {
  // Every form of the table loses as many leading characters as the
  // nominative needs to fit, so the endings stay aligned.
  const auto nominative_length = static_cast<long>(slot_form(program.noun, 1, case_slot::nom_sg).whole().size());
  if (nominative_length <= width - 3) {
    return form;
  }
  const long kept = static_cast<long>(form.whole().size()) - nominative_length + width - 4;
  if (kept <= 0) {
    return missing_form();
  }
  return cut_front(form, static_cast<std::size_t>(kept));
}

}  // namespace vorsa
