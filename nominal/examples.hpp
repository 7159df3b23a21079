// The built-in examples: nouns and adjectives for the nominal menu, verbs
// for the verbal menu.
#pragma once

#include <string_view>

namespace vorsa {

struct Program;

// kind "n" fills the current noun, "v" the entry fields of the current verb.
void choose_example(Program& program, std::string_view kind);

}  // namespace vorsa
