// The periphrastic forms screen: for one person and gender, the perfect on
// the participle and the active and passive periphrastic conjugations.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screen/cp437.hpp"
#include "screen/layout.hpp"
#include "shell/form_marks.hpp"
#include "shell/form_text.hpp"
#include "shell/paradigm_text.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "tables/one_based.hpp"
#include "verbal/form_builders.hpp"
#include "verbal/screen_parts.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {

using namespace literals;

namespace {

// The upper row takes the participle block or, when there is none, the passive periphrastic alone.
// The lower row holds the active periphrastic in column slot 1 and the passive in slot 2.
constexpr int UpperBlockRow = 4;
constexpr int LowerBlockRow = 12;

// One person and gender of compound blocks, tense after tense, with the
// tenses' labels.
struct CompoundForms {
  // The three vectors run in step: index k is the same cell in each, so every push to one needs a
  // push to the others.
  std::vector<Form> forms;
  std::vector<std::string> labels;
  std::vector<std::optional<FormId>> ids;  // of each form's cell; none for a form Latin lacks
};

// Gender (1 to 3) and person (1 to 6) count from one, as the cursor keys move them. Each block
// adds the rows of its tenses that match the person, so one column strings together the tenses of
// all the moods in block order.
CompoundForms compound_forms(Program& program, const Paradigm& paradigm,
                             const std::vector<const ParadigmBlock*>& blocks, int gender, int person, int room) {
  CompoundForms column;
  // Persons 4 to 6 are the plural: 5 gives (5 - 1) % 3 + 1 = 2, the second person, and the next
  // line makes it plural.
  const Person wanted_person = static_cast<Person>((person - 1) % 3 + 1);
  const Number wanted_number = person <= 3 ? Number::singular : Number::plural;
  for (const ParadigmBlock* block : blocks) {
    for (std::size_t r = 0; r < block->rows.size(); ++r) {
      const ParadigmRow& row = block->rows[r];
      if (row.blank || row.label.person != wanted_person || row.label.number != wanted_number) {
        continue;
      }
      // Cells count from zero, so gender 3 reads cell 2. A missing cell comes back null and still
      // gets its label, a form and an empty id, which keeps the tense's line in the column.
      const ParadigmCell* cell = cell_at(paradigm, *block, r, static_cast<std::size_t>(gender - 1));
      column.labels.push_back(tense_label_of(row.label, program.verbal_tables));
      column.forms.push_back(cell_form(program.writer, cell, room, table_style(program)));
      column.ids.push_back(cell != nullptr ? std::optional<FormId>(cell->id) : std::nullopt);
    }
  }
  return column;
}

// Draws a compound column and keeps the places of its marked forms.
void draw_marked_column(Program& program, FormMarks& marks, int column_slot, int base_row, const CompoundForms& column,
                        std::string_view heading) {
  const std::vector<FormPlace> places =
      draw_compound_column(program, column_slot, base_row, column.forms, column.labels, heading);
  for (std::size_t k = 0; k < places.size() && k < column.ids.size(); ++k) {
    // A place without an id is passed over, since there is no form to match against the marked
    // ones.
    if (column.ids[k]) {
      marks.note(*column.ids[k], places[k]);
    }
  }
}

}  // namespace

void show_periphrastic_forms(Program& program) {
  const Paradigm paradigm = current_verb_paradigm(program, VerbParts{.perfect = true, .periphrastic = true});
  const VerbalTables& tables = program.verbal_tables;
  Screen& screen = program.screen;
  // This list owns the participle blocks, and the pointers gathered below point into it. It must
  // outlive them and stay unchanged, whereas the active and passive pointers lead into the
  // paradigm itself.
  const std::vector<ParadigmBlock> participle_list = participle_blocks(paradigm);
  std::vector<const ParadigmBlock*> participle;
  for (const ParadigmBlock& block : participle_list) {
    participle.push_back(&block);
  }
  const std::vector<const ParadigmBlock*> active = blocks_of(paradigm, BlockKind::periphrastic_active);
  const std::vector<const ParadigmBlock*> passive = blocks_of(paradigm, BlockKind::periphrastic_passive);
  // From here on this flag hides the function of the same name, so the call that fills the list
  // has to come first.
  const bool participle_blocks = !participle.empty();
  const bool gerundive_block = !passive.empty();
  // Alone in a row of blocks, a column has the room to the screen's edge.
  const int wide = column_room(compound_column(1));
  // The narrower width, from column 1 to the start of column 2, for when the active and passive
  // blocks share the lower row.
  const int beside = column_room(compound_column(1), compound_column(2));
  const int last = column_room(compound_column(2));

  draw_title_bar(program);
  write_meaning(program.screen, program.verb.meaning);
  draw_parts_line(program, 6);
  program.writer.write_vector_text("c01f00", "     Formas perifrasticas");

  // A form met in a text opens its gender and person, framed until either changes.
  FormMarks marks(std::exchange(program.marked_forms, {}));
  int gender = 1;
  int person = 1;
  if (!marks.ids().empty()) {
    const FormId& marked = marks.ids().front();
    // The blocks chosen serve only to turn the marked gender into a column number. A deponent form
    // looks in the active ones, and with no blocks or no matching column the gender stays 1.
    const std::vector<const ParadigmBlock*>& blocks = marked.voice == FormVoice::passive ? passive : active;
    for (int column = 1; !blocks.empty() && column <= 3; ++column) {
      gender = column_gender(blocks.front(), column) == marked.gender ? column : gender;
    }
    if (marked.person != Person::none) {
      // Undoes the split made in compound_forms: third person plural gives 3 + 3 = 6.
      person = static_cast<int>(marked.person) + (marked.number == Number::plural ? 3 : 0);
    }
  }
  const int marked_gender = gender;
  const int marked_person = person;
  // The loop has no other exit than the person dropping to zero or below, which is left to
  // read_cursor_key at its foot.
  while (person > 0) {
    // The page is turned before any column is drawn, because drawing notes the places that
    // marks.draw frames at the end of the pass.
    marks.turn_page(screen, gender == marked_gender && person == marked_person);
    if (participle_blocks) {
      // A deponent's perfect is the participle's with active meaning.
      const std::string heading =
          participle.front()->voice == FormVoice::deponent ? "Perfecto" : block_title(*participle.front());
      const CompoundForms perfect = compound_forms(program, paradigm, participle, gender, person, wide);
      draw_marked_column(program, marks, 1, UpperBlockRow, perfect, heading);
      // The active block is drawn only beneath a participle block. It gives up the right half of
      // the row only when the gerundive block stands there.
      if (!active.empty()) {
        const CompoundForms forms =
            compound_forms(program, paradigm, active, gender, person, gerundive_block ? beside : wide);
        draw_marked_column(program, marks, 1, LowerBlockRow, forms, block_title(*active.front()));
      }
    }
    if (gerundive_block) {
      // Beside the active periphrastic block, or alone in the place of the
      // participle blocks.
      if (participle_blocks) {
        const CompoundForms forms = compound_forms(program, paradigm, passive, gender, person, last);
        draw_marked_column(program, marks, 2, LowerBlockRow, forms, block_title(*passive.front()));
      } else {
        const CompoundForms forms = compound_forms(program, paradigm, passive, gender, person, wide);
        draw_marked_column(program, marks, 1, UpperBlockRow, forms, block_title(*passive.front()));
      }
    }

    marks.draw(screen);
    screen.set_text_colour(colour::text);
    screen.locate(36, 8);
    screen.write(gender_status(tables, gender, "◄ ►"_cp));
    screen.move_to_column(40);
    screen.write("Número-persona: "_cp);
    screen.write(row_of(tables.person_labels, person));
    screen.write(" ( ↑ ↓ )"_cp);
    screen.move_to_column(74);
    screen.write("Salir: <ENTER>");
    // The first value follows the left and right arrows and the second the up and down ones, so
    // this order must agree with the arrows shown in the status line.
    read_cursor_key(program, gender, person, 3, 6);
  }
}

}  // namespace vorsa
