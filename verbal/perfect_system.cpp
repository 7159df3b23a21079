// The perfect-system screen: the active perfect on the perfect stem and the
// perfect on the participle, one mood and one gender at a time.
#include <array>
#include <span>
#include <string>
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
constexpr std::array<Mood, 2> Moods = {Mood::indicative, Mood::subjunctive};

// The identities of the six persons of a tense.
template <typename IdOf>
std::array<FormId, PersonCount> person_ids(const IdOf& id_of) {
  std::array<FormId, PersonCount> ids;
  for (int person = 1; person <= PersonCount; ++person) {
    FormId person_id;
    person_id.person = static_cast<Person>((person - 1) % 3 + 1);
    person_id.number = person <= 3 ? Number::singular : Number::plural;
    ids[static_cast<std::size_t>(person - 1)] = id_of(person_id);
  }
  return ids;
}

// The six persons of a tense, fitted to a column `room` pixels wide.
std::array<Form, PersonCount> person_forms(Program& program, const Paradigm& paradigm, const ParadigmBlock* block,
                                           int room, const std::array<FormId, PersonCount>& ids) {
  std::array<Form, PersonCount> forms;
  for (std::size_t k = 0; k < ids.size(); ++k) {
    forms[k] = cell_form(program.writer, cell_in(paradigm, block, ids[k]), room, table_style(program));
  }
  return forms;
}

void note_marks(FormMarks& marks, std::span<const FormId> ids, const std::vector<FormPlace>& places) {
  for (std::size_t k = 0; k < places.size() && k < ids.size(); ++k) {
    marks.note(ids[k], places[k]);
  }
}

}  // namespace

void show_perfect_system(Program& program) {
  const Paradigm paradigm = current_verb_paradigm(program, VerbParts{.perfect = true});
  const VerbalTables& tables = program.verbal_tables;
  VectorWriter& writer = program.writer;
  Screen& screen = program.screen;
  const bool active_block = !blocks_of(paradigm, BlockKind::perfect_active).empty();
  const std::vector<ParadigmBlock> participles = participle_blocks(paradigm);
  const bool compound_block = !participles.empty();
  const CompoundPlace place = compound_place(active_block);

  draw_title_bar(program);
  write_meaning(program.screen, program.verb.meaning);
  draw_parts_line(program, 6);
  if (active_block) {
    writer.write_vector_text("c01f00t06u03", block_title(*blocks_of(paradigm, BlockKind::perfect_active).front()));
    draw_person_labels(program, 1, ActiveBaseRow);
  }
  if (compound_block) {
    writer.write_vector_text(Layout().colour(1).style(0).column(6).row(place.heading_row),
                             block_title(participles.front()));
    draw_person_labels(program, 1, place.base_row);
  }

  // A form met in a text opens its mood and gender, framed until either changes.
  FormMarks marks(std::exchange(program.marked_forms, {}));
  int mood = 1;
  int gender = 1;
  if (!marks.ids().empty()) {
    const FormId& marked = marks.ids().front();
    mood = marked.mood == Mood::subjunctive ? 2 : 1;
    for (const ParadigmBlock& block : participles) {
      for (int column = 1; block.mood == marked.mood && column <= 3; ++column) {
        gender = marked.gender != Gender::none && column_gender(&block, column) == marked.gender ? column : gender;
      }
    }
  }
  const int marked_mood = mood;
  const int marked_gender = gender;
  while (gender > 0) {
    marks.turn_page(screen, mood == marked_mood && gender == marked_gender);
    const Mood shown_mood = Moods.at(static_cast<std::size_t>(mood - 1));
    const ParadigmBlock* active = block_of(paradigm, BlockKind::perfect_active, shown_mood);
    const ParadigmBlock* participle = nullptr;
    for (const ParadigmBlock& block : participles) {
      participle = block.mood == shown_mood ? &block : participle;
    }
    // The tenses of the mood, as either block gives them.
    std::vector<FormId> tenses;
    if (active != nullptr) {
      tenses = active->columns;
    } else if (participle != nullptr) {
      for (const ParadigmRow& row : participle->rows) {
        if (!row.blank && (tenses.empty() || tenses.back().tense != row.label.tense)) {
          tenses.push_back(row.label);
        }
      }
    }
    for (std::size_t k = 0; k < tenses.size(); ++k) {
      const int column = form_column(ColumnStep, static_cast<int>(k));
      const int room =
          column_room(column, k + 1 < tenses.size() ? form_column(ColumnStep, static_cast<int>(k) + 1) : -1);
      const std::string heading = tense_label_of(tenses[k], tables);
      if (active_block) {
        const auto ids = person_ids([&](const FormId& person) {
          return finite_form_id(FormKind::finite, tenses[k], FormVoice::active, person);
        });
        note_marks(marks, ids,
                   draw_form_column(program, column, ActiveBaseRow, person_forms(program, paradigm, active, room, ids),
                                    heading));
      }
      if (compound_block) {
        if (place.own_tense_headings) {
          writer.write_vector_text(Layout().colour(1).style(0).row(OwnTenseHeadingRow).column(column), heading);
        }
        const auto ids = person_ids([&](const FormId& person) {
          return finite_form_id(FormKind::finite, tenses[k], participles.front().voice, person,
                                column_gender(participle, gender));
        });
        const auto forms = person_forms(program, paradigm, participle, room, ids);
        const std::span<const Form> all(forms);
        const std::span<const FormId> all_ids(ids);
        note_marks(marks, all_ids.first(3),
                   draw_form_column(program, column, place.base_row, all.first(3),
                                    place.own_tense_headings ? std::string() : heading));
        note_marks(marks, all_ids.last(3), draw_form_column(program, column, place.base_row + 3, all.last(3), ""));
      }
    }

    marks.draw(screen);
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
