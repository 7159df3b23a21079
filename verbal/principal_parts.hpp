// Entry of a verb's principal parts and the derived fields of the current verb.
#pragma once

namespace vorsa {

struct Program;

// Reads present, perfect and supine (or participle) and sets the forms,
// voice, conjugation and present stem.
void enter_principal_parts(Program& program);

// Derives parts_line, the perfect and supine stems, summary_line and
// participle_voice from the forms; runs after every change of the forms.
void complete_verb_state(Program& program);

}  // namespace vorsa
