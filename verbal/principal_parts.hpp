// The entry screen of a verb's principal parts.
#pragma once

namespace vorsa {

struct Program;

// Reads present, perfect and supine (or participle), asks the conjugation
// where the present leaves it open, and makes the verb the current one.
void enter_principal_parts(Program& program);

}  // namespace vorsa
