// Pieces shared by the conjugation screens: the verb's paradigm and its
// cells by identity, the line of principal parts, the room of a column, the
// gender part of a status line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "inflection/paradigm.hpp"
#include "inflection/records.hpp"

namespace vorsa {

struct Program;
struct VerbalTables;

// The current verb's forms, whole, in the groups a screen shows: built once
// when the screen opens.
Paradigm current_verb_paradigm(const Program& program, const VerbParts& parts);

// The blocks of a kind in a mood (any mood for Mood::none), in the
// paradigm's order.
std::vector<const ParadigmBlock*> blocks_of(const Paradigm& paradigm, BlockKind kind, Mood mood = Mood::none);

// The first block of a kind, mood and voice (any for none); nullptr for none.
const ParadigmBlock* block_of(const Paradigm& paradigm, BlockKind kind, Mood mood = Mood::none,
                              FormVoice voice = FormVoice::none);

// The cell of an identity among a block's cells; nullptr for a form Latin
// lacks or no block.
const ParadigmCell* cell_in(const Paradigm& paradigm, const ParadigmBlock* block, const FormId& id);
// The cell at a row and column of a block; nullptr where it has none.
const ParadigmCell* cell_at(const Paradigm& paradigm, const ParadigmBlock& block, std::size_t row, std::size_t column);

// The blocks of the perfect on the participle, or, for a verb with a
// supine whose participle makes none of them (sum futurum), blocks of the
// same tenses as the perfect on its stem without a form, drawn "-".
std::vector<ParadigmBlock> participle_blocks(const Paradigm& paradigm);

// The gender of column `column` (1 on) of a block; none where it has no
// such column.
Gender column_gender(const ParadigmBlock* block, int column);

// The identity of a finite form: tense and mood of `tense`, person and
// number of `person`, and a voice and gender.
FormId finite_form_id(FormKind kind, const FormId& tense, FormVoice voice, const FormId& person,
                      Gender gender = Gender::none);

// The pixels from writer column `column` to writer column `next`, or to the
// screen's right edge for none.
int column_room(int column, int next = -1);

// The letter style of the table screens, as a number.
int table_style(const Program& program);

// The verb's principal parts in colour 3 on writer row 2 from writer column
// `column`, cut at the front only where they do not fit the row.
void draw_parts_line(Program& program, int column);

// The gender part of a status line: "Género: ", the gender's name and the
// two arrow characters that change it, e.g. " ( ↑ ↓ )".
std::string gender_status(const VerbalTables& tables, int gender, std::string_view arrows);

}  // namespace vorsa
