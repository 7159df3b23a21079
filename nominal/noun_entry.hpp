// The entry screen of a dictionary entry ("enunciado").
#pragma once

namespace vorsa {

struct Program;

// The entry screen and the analysis of a typed entry; false when a
// two-datum entry matched no rule (the caller then runs it again).
bool enter_noun(Program& program);

}  // namespace vorsa
