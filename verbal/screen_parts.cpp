// The paradigm lookups, the line of principal parts and the gender status
// of the verb screens.
#include "verbal/screen_parts.hpp"

#include "screen/cp437.hpp"
#include "screen/layout.hpp"
#include "screen/screen.hpp"
#include "shell/form_text.hpp"
#include "shell/program.hpp"
#include "tables/one_based.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

using namespace literals;

Paradigm current_verb_paradigm(const Program& program, const VerbParts& parts) {
  return verb_paradigm(program.verb, program.verbal_tables, program.nominal_tables, parts);
}

// Mood::none matches every mood. The pointers lead into the paradigm, which must outlive them, and
// keep its block order, so front() is its first match.
std::vector<const ParadigmBlock*> blocks_of(const Paradigm& paradigm, BlockKind kind, Mood mood) {
  std::vector<const ParadigmBlock*> found;
  for (const ParadigmBlock& block : paradigm.blocks) {
    if (block.kind == kind && (mood == Mood::none || block.mood == mood)) {
      found.push_back(&block);
    }
  }
  return found;
}

// Mood::none and FormVoice::none act as wildcards here, and the first block that fits wins.
const ParadigmBlock* block_of(const Paradigm& paradigm, BlockKind kind, Mood mood, FormVoice voice) {
  for (const ParadigmBlock& block : paradigm.blocks) {
    if (block.kind == kind && (mood == Mood::none || block.mood == mood) &&
        (voice == FormVoice::none || block.voice == voice)) {
      return &block;
    }
  }
  return nullptr;
}

// Searches by identity, not position, so the caller's id must agree with the stored one, gender
// included. A null block gives null, which lets a failed block_of be passed straight in.
const ParadigmCell* cell_in(const Paradigm& paradigm, const ParadigmBlock* block, const FormId& id) {
  if (block == nullptr) {
    return nullptr;
  }
  for (const ParadigmRow& row : block->rows) {
    for (const auto& index : row.cells) {
      if (index && paradigm.cell(*index).id == id) {
        return &paradigm.cell(*index);
      }
    }
  }
  return nullptr;
}

// The order of the tests matters: the row is checked before its cells are touched, and the column
// before the cell is read.
const ParadigmCell* cell_at(const Paradigm& paradigm, const ParadigmBlock& block, std::size_t row, std::size_t column) {
  if (row >= block.rows.size() || column >= block.rows[row].cells.size() || !block.rows[row].cells[column]) {
    return nullptr;
  }
  return &paradigm.cell(*block.rows[row].cells[column]);
}

// Returns copies because some blocks may be built here and belong to no paradigm. Without real
// participle blocks, a word with a supine gets empty ones shaped after its active perfect; a word
// without one gets an empty list.
std::vector<ParadigmBlock> participle_blocks(const Paradigm& paradigm) {
  std::vector<ParadigmBlock> blocks;
  for (const ParadigmBlock* block : blocks_of(paradigm, BlockKind::perfect_on_participle)) {
    blocks.push_back(*block);
  }
  if (!blocks.empty() || !paradigm.word.has_supine) {
    return blocks;
  }
  for (const ParadigmBlock* block : blocks_of(paradigm, BlockKind::perfect_active)) {
    if (block->mood == Mood::imperative) {
      continue;
    }
    ParadigmBlock empty;
    empty.kind = BlockKind::perfect_on_participle;
    empty.mood = block->mood;
    empty.voice = FormVoice::passive;
    for (const FormId& tense : block->columns) {
      // Tenses that are columns in the active block become groups of rows here, each opened by a
      // blank row. Three tenses of six persons make 3 * (1 + 6) = 21 rows.
      empty.rows.push_back({{}, {}, true});
      for (const ParadigmRow& row : block->rows) {
        // Person and number come from the active row, tense and mood from its column. The three
        // empty cells stand for the genders, but no columns are filled in, so column_gender gives
        // none for such a block.
        FormId label = row.label;
        label.tense = tense.tense;
        label.mood = tense.mood;
        empty.rows.push_back({label, {std::nullopt, std::nullopt, std::nullopt}, false});
      }
    }
    blocks.push_back(std::move(empty));
  }
  return blocks;
}

Gender column_gender(const ParadigmBlock* block, int column) {
  if (block == nullptr || column < 1 || static_cast<std::size_t>(column) > block->columns.size()) {
    return Gender::none;
  }
  return block->columns[static_cast<std::size_t>(column - 1)].gender;
}

// Takes only tense and mood from the first id and only person and number from the second; whatever
// else they hold is ignored.
FormId finite_form_id(FormKind kind, const FormId& tense, FormVoice voice, const FormId& person, Gender gender) {
  FormId id;
  id.kind = kind;
  id.tense = tense.tense;
  id.mood = tense.mood;
  id.voice = voice;
  id.person = person.person;
  id.number = person.number;
  id.gender = gender;
  return id;
}

// The result is in pixels, the arguments in writer columns. A negative next means nothing stands
// to the right, so the room runs to the screen's edge.
int column_room(int column, int next) {
  return next < 0 ? ScreenWidth - WriterColumnPixels * column : WriterColumnPixels * (next - column);
}

int table_style(const Program& program) { return letter_style(program.settings.font_code); }

void draw_parts_line(Program& program, int column) {
  program.writer.write_vector_text(
      Layout().colour(3).row(2).column(column).style(program.settings.font_code),
      fitted_text(program.writer, program.verb.parts_line, column_room(column), table_style(program)));
}

// The caller passes the arrows because the screens move the gender with different keys.
std::string gender_status(const VerbalTables& tables, int gender, std::string_view arrows) {
  std::string text = "Género: "_cp.str();
  text += row_of(tables.gender_labels, gender);
  text += " ( ";
  text += arrows;
  text += " )";
  return text;
}

}  // namespace vorsa
