// The declension table: the entry and its kind of word, the declension and
// stem, one row per case with a column per gender slot, and the locative of
// first- and second-declension nouns, all in vector letters.
#include "nominal/declension_table.hpp"

#include <cassert>
#include <string>
#include <string_view>

#include "inflection/noun_analysis.hpp"
#include "screen/layout.hpp"
#include "shell/form_text.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"

namespace vorsa {

namespace {

constexpr int OneColumnWidth = 28;
constexpr int ColumnWidth = 24;  // two or three columns

// The kind of word by the position of the gender code in "mfn23"; 0 (no
// text) for "?" and any other code.
std::size_t noun_type_index(std::string_view gender) {
  constexpr std::string_view Codes = "mfn23";
  const std::size_t position = gender.size() == 1 ? Codes.find(gender) : std::string_view::npos;
  return position == std::string_view::npos ? 0 : position + 1;
}

int column_count(std::string_view gender) {
  if (gender == "2") {
    return 2;
  }
  return gender == "3" ? 3 : 1;
}

// Only nouns of the first and second declensions have a locative; the
// gerund (class 2.2), adjectives and plural-only nouns do not.
bool shows_locative(const NounState& noun) {
  const bool noun_gender = noun.gender == "m" || noun.gender == "f" || noun.gender == "n";
  return noun.class_code < class_code::gerund && noun_gender && noun.number != "p";
}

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

}  // namespace

void show_declension(Program& program) {
  const NounState& noun = program.noun;
  const NominalTables& tables = program.nominal_tables;
  VectorWriter& writer = program.writer;
  const std::string& font = program.settings.font_code;

  draw_title_bar(program);
  int first_row = case_slot::nom_sg;
  int last_row = case_slot::abl_pl;
  if (noun.number == "p") {
    first_row = case_slot::nom_pl;
  } else if (noun.number == "s") {
    last_row = case_slot::abl_sg;  // Iuppiter: no plural
  } else if (noun.number == "g" || noun.number == "u") {
    // Gerund and supine: accusative to ablative singular.
    first_row = case_slot::acc_sg;
    last_row = case_slot::abl_sg;
  }
  const int columns = column_count(noun.gender);
  const int width = columns == 1 ? OneColumnWidth : ColumnWidth;
  const auto column_layout = [&font](int column) { return Layout().style(font).column(column); };

  writer.write_vector_text(Layout().colour(3).row(2).column(6).style(font), noun.entry_text + "    ");
  writer.write_vector_text("c01f00", tables.noun_type_labels[noun_type_index(noun.gender)]);
  // Adjectives of three terminations in -us -a -um; those of the third
  // declension (acer acris acre) are headed by their one stem class.
  if (noun.gender == "3" && class_code::stem_class_of(noun.class_code) != stem_class::i_stem) {
    writer.write_vector_text("p01t06", "Declinaciones segunda y primera");
    writer.write_vector_text("p01c01t06f00", "Temas  ");
    writer.write_vector_text(Layout().colour(3).style(font), slot_form(noun, 1, case_slot::stem).whole() + "-  " +
                                                                 slot_form(noun, 2, case_slot::stem).whole() + "-");
  } else {
    const int stem_class = class_code::stem_class_of(noun.class_code);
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
  const Form own_locative = irregular_locative(noun, tables);
  if (shows_locative(noun) || !own_locative.whole().empty()) {
    // The locative singular has the form of the genitive: rosae, templi;
    // domus has its own, domi.
    const Form& locative = own_locative.whole().empty() ? slot_form(noun, 1, case_slot::gen_sg) : own_locative;
    writer.write_vector_text("p02t05c01f00", "locativo sing.");
    write_form(writer, column_layout(OneColumnWidth), fit_form(program, locative, width));
  }
  program.screen.wait_key();
}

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
