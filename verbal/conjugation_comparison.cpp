// The five-conjugation comparison: one present-system tense of five model
// verbs side by side, active above passive, whatever verb is current.
#include <array>
#include <string>
#include <string_view>

#include "inflection/paradigm.hpp"
#include "inflection/verb_analysis.hpp"
#include "screen/layout.hpp"
#include "shell/form_text.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "tables/one_based.hpp"
#include "verbal/form_builders.hpp"
#include "verbal/screen_parts.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {

namespace {

// Both codes are control characters in ASCII; the screen's own character set draws them as arrows.
constexpr char RightArrow = 16;  // ►
constexpr char LeftArrow = 17;   // ◄
// With form_column this puts the five conjugations at writer columns 7, 25, 43, 61 and 79.
constexpr int ColumnStep = 18;

// The model verbs amo, moneo, dico, capio, audio, by conjugation 1 to 5.
struct ModelVerb {
  // A model's place in the array is its conjugation number less one, so capio at index 3 is
  // conjugation 4 and audio 5; reordering the list would conjugate the verbs wrongly.
  std::string_view present;
  std::string_view stem;
};
constexpr std::array<ModelVerb, 5> ModelVerbs = {{
    {"amo", "am"},
    {"moneo", "mone"},
    {"dico", "dic"},
    {"capio", "cap"},
    {"audio", "audi"},
}};

// The present system of each model verb, in both voices.
std::array<Paradigm, 5> model_paradigms(const Program& program) {
  std::array<Paradigm, 5> paradigms;
  for (std::size_t c = 0; c < ModelVerbs.size(); ++c) {
    VerbState verb;
    verb.present_form = ModelVerbs[c].present;
    verb.present_stem = ModelVerbs[c].stem;
    verb.conjugation = static_cast<int>(c) + 1;
    verb.voice = PresentVoice::active;
    // Runs once the form, stem, conjugation and voice are set, and before verb_paradigm, which
    // needs the completed verb.
    complete_verb_state(verb, program.verbal_tables);
    paradigms[c] =
        verb_paradigm(verb, program.verbal_tables, program.nominal_tables, VerbParts{.present_system = true});
  }
  return paradigms;
}

// The six persons of a tense in one voice of a model verb.
std::array<Form, PersonCount> model_forms(Program& program, const Paradigm& paradigm, const FormId& tense,
                                          FormVoice voice, int room) {
  std::array<Form, PersonCount> forms;
  // The tense comes from an active block, so the block is looked up again by its mood and the
  // voice asked for.
  const ParadigmBlock* block = block_of(paradigm, BlockKind::present_system, tense.mood, voice);
  for (int person = 1; person <= PersonCount; ++person) {
    FormId person_id;
    // Persons 1 to 6 run through the singular, then the plural: 5 gives (5 - 1) % 3 + 1 = 2, the
    // second person plural.
    person_id.person = static_cast<Person>((person - 1) % 3 + 1);
    person_id.number = person <= 3 ? Number::singular : Number::plural;
    forms[static_cast<std::size_t>(person - 1)] =
        cell_form(program.writer, cell_in(paradigm, block, finite_form_id(FormKind::finite, tense, voice, person_id)),
                  room, table_style(program));
  }
  return forms;
}

}  // namespace

// Builds the paradigms and the person labels once, then redraws the title and ten columns for each
// tense chosen, until the key reader leaves tense_number at zero or below.
void show_conjugation_comparison(Program& program) {
  Screen& screen = program.screen;
  const VerbalTables& tables = program.verbal_tables;
  const std::array<Paradigm, 5> paradigms = model_paradigms(program);
  // The tenses in the order of the model's blocks: mood after mood.
  std::vector<FormId> tenses;
  for (const ParadigmBlock* block : blocks_of(paradigms.front(), BlockKind::present_system)) {
    // The passive blocks are passed over, or their tenses would be listed a second time.
    if (block->voice == FormVoice::active) {
      tenses.insert(tenses.end(), block->columns.begin(), block->columns.end());
    }
  }
  draw_title_bar(program);
  // The labels of the two blocks start on rows 7 and 14, level with the first forms of the columns
  // drawn below from base rows 6 and 13.
  draw_person_labels(program, 2, 6);

  int tense_number = 1;
  const int tense_count = static_cast<int>(tenses.size());
  while (tense_number > 0) {
    const FormId& tense = tenses.at(static_cast<std::size_t>(tense_number - 1));
    // The title takes its name from the number and the forms come from the list, so the two agree
    // only while the list keeps the order of Tense.
    program.writer.write_vector_text(Layout().colour(2).column(6).row(3).style(0),
                                     row_of(tables.tense_labels, long_tense_label(static_cast<Tense>(tense_number))) +
                                         " de las cinco conjugaciones");
    for (int conjugation = 1; conjugation <= 5; ++conjugation) {
      const int column = form_column(ColumnStep, conjugation - 1);
      // The last column has no neighbour to its right, which -1 tells column_room.
      const int room = column_room(column, conjugation < 5 ? form_column(ColumnStep, conjugation) : -1);
      const Paradigm& paradigm = paradigms.at(static_cast<std::size_t>(conjugation - 1));
      const std::string& name = row_of(tables.conjugation_names, conjugation);
      draw_form_column(program, column, 6, model_forms(program, paradigm, tense, FormVoice::active, room), name);
      // No heading here: it would fall on row 12, over the last active form.
      draw_form_column(program, column, 13, model_forms(program, paradigm, tense, FormVoice::passive, room), "");
    }
    screen.set_text_colour(colour::text);
    screen.locate(36, 28);
    // The std::string comes first so that each arrow is appended as a character; a bare literal
    // plus a char would be pointer arithmetic.
    screen.write(std::string("Otras formas: flechas ") + LeftArrow + "  " + RightArrow + "  Salir: <ENTER>");
    read_cursor_key(program, tense_number, tense_number, tense_count, tense_count);
  }
}

}  // namespace vorsa
