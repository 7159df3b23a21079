// The nominal forms screen: infinitives, gerund, participles, gerundive and
// supine of the current verb, and the declension of each declinable one,
// handed to the noun machinery as if it were a dictionary entry.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "inflection/verbal_nouns.hpp"
#include "nominal/declension_table.hpp"
#include "screen/keys.hpp"
#include "screen/layout.hpp"
#include "shell/form_marks.hpp"
#include "shell/form_text.hpp"
#include "shell/paradigm_text.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "tables/one_based.hpp"
#include "verbal/screen_parts.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {

namespace {

constexpr int NounColumn = 44;       // under "Sustantivos"
constexpr int AdjectiveColumn = 70;  // under "Adjetivos"

// The stem a group of the list stands on, as its heading names it.
enum class Group { present, perfect, supine };

Group group_of(const FormId& id, const WordDescription& word) {
  if (id.kind == FormKind::infinitive && id.tense == FormTense::perfect && id.voice == FormVoice::active &&
      word.has_perfect) {
    return Group::perfect;
  }
  const bool on_present = (id.kind == FormKind::infinitive && id.tense == FormTense::present) ||
                          id.kind == FormKind::gerund || id.kind == FormKind::gerundive ||
                          (id.kind == FormKind::participle && id.tense == FormTense::present);
  return on_present ? Group::present : Group::supine;
}

std::string_view group_heading(Group group) {
  switch (group) {
    case Group::present: return "Sobre el tema de presente:";
    case Group::perfect: return "Sobre el tema de perfecto:";
    case Group::supine: return "Sobre el tema de supino:";
  }
  return "";
}

// Infinitives, gerund and supine are nouns; the participles and the
// gerundive adjectives.
bool is_adjective(const FormId& id) { return id.kind == FormKind::participle || id.kind == FormKind::gerundive; }

// Whether the form a row lists stands for a form read in a text: itself,
// or any case of its declension (amantium: the present participle), whose
// identity names no voice.
bool stands_for(const FormId& listed, const FormId& read) {
  return listed.kind == read.kind && listed.tense == read.tense &&
         (read.voice == FormVoice::none || listed.voice == read.voice);
}

// Draws one group of the list: its heading, its labels, then its forms
// beside them; a blank row parts the supine's participles from the
// infinitives after them.
void draw_group(Program& program, const Paradigm& paradigm, const ParadigmBlock& block, Group group,
                const std::vector<std::size_t>& rows, FormMarks& marks) {
  VectorWriter& writer = program.writer;
  writer.write_vector_text(group == Group::present ? "c03f00p01t04" : "c03f00p02t04", group_heading(group));
  std::vector<bool> gap_before(rows.size(), false);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    gap_before[i] = is_adjective(block.rows[rows[i - 1]].label) && !is_adjective(block.rows[rows[i]].label) &&
                    group == Group::supine;
  }
  int height = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string label =
        row_label(block, block.rows[rows[i]], paradigm, program.nominal_tables, program.verbal_tables);
    writer.write_vector_text(i == 0 ? "c01p02t06" : gap_before[i] ? "p02t06" : "p01t06", label);
    height += gap_before[i] ? 2 : 1;
  }
  writer.write_vector_text(Layout().up(height).style(program.settings.font_code), "");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (gap_before[i]) {
      writer.write_vector_text("p01", "");
    }
    const ParadigmCell* cell = cell_at(paradigm, block, rows[i], 0);
    const int column = is_adjective(block.rows[rows[i]].label) ? AdjectiveColumn : NounColumn;
    Form form = missing_form();
    if (cell != nullptr) {
      // A head form is written as a dictionary writes it: "amans -ntis".
      ParadigmCell listed = *cell;
      listed.form.ending += paradigm.tail(*cell);
      form = cell_form(writer, &listed, column_room(column), table_style(program));
    }
    const FormPlace place = write_form(writer, Layout().down(1).column(column), form);
    if (cell != nullptr && std::any_of(marks.ids().begin(), marks.ids().end(),
                                       [&](const FormId& marked) { return stands_for(cell->id, marked); })) {
      marks.note(place);
    }
  }
}

// Draws the whole list of the verb's non-finite forms.
void draw_nominal_forms(Program& program, const Paradigm& paradigm, FormMarks& marks) {
  VectorWriter& writer = program.writer;
  draw_title_bar(program);
  write_meaning(program.screen, program.verb.meaning);
  draw_parts_line(program, 6);
  writer.write_vector_text("c01f00p01t44", "Sustantivos       Adjetivos");

  const std::vector<const ParadigmBlock*> blocks = blocks_of(paradigm, BlockKind::nominal_forms);
  if (!blocks.empty()) {
    const ParadigmBlock& block = *blocks.front();
    for (const Group group : {Group::present, Group::perfect, Group::supine}) {
      std::vector<std::size_t> rows;
      for (std::size_t r = 0; r < block.rows.size(); ++r) {
        if (!block.rows[r].blank && group_of(block.rows[r].label, paradigm.word) == group) {
          rows.push_back(r);
        }
      }
      if (!rows.empty()) {
        draw_group(program, paradigm, block, group, rows, marks);
      }
    }
  }

  Screen& screen = program.screen;
  marks.draw(screen);
  screen.set_text_colour(colour::text);
  screen.locate(36, 6);
  screen.write("ENTER: Ver formas declinadas   OTRA TECLA: Salir");
}

}  // namespace

void show_nominal_forms(Program& program) {
  const Paradigm paradigm = current_verb_paradigm(program, VerbParts{.nominal_forms = true});
  const std::vector<VerbalNoun> items = declinable_verbal_nouns(program.verb);
  std::size_t position = 0;
  // A form met in a text is framed in the list until the student leaves it.
  FormMarks marks(std::exchange(program.marked_forms, {}));
  for (;;) {
    draw_nominal_forms(program, paradigm, marks);
    if (program.screen.wait_key() != key::enter || items.empty()) {
      return;
    }
    marks.turn_page(program.screen, false);
    // The declined form becomes the current noun, declined from the whole verb.
    program.noun = decline_verbal_noun(program.verb, items[position], program.verbal_tables, program.nominal_tables);
    position = (position + 1) % items.size();
    show_declension(program);
  }
}

}  // namespace vorsa
