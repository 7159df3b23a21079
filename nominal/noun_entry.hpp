// The entry screen of a dictionary entry ("enunciado").
#pragma once

namespace vorsa {

struct Program;

enum class NounEntryOutcome {
  declined,        // the word is the current noun
  not_recognised,  // a two-datum entry matched no rule: the caller runs the screen again
  left,            // ESC on an empty datum: the current noun is as it was
};

// The entry screen and the analysis of a typed entry.
NounEntryOutcome enter_noun(Program& program);

}  // namespace vorsa
