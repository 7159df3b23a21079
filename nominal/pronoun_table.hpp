// The tables of the pronouns and of the numerals that decline (ego, hic,
// qui, duo), and the menu that lists them.
#pragma once

#include <string_view>

namespace vorsa {

struct Program;
struct PronounTable;

// Clears the screen, draws the table with its heading, its kind and the
// meaning given (none when empty), the forms of program.marked_forms framed;
// waits for a key.
void show_pronoun_table(Program& program, const PronounTable& table, std::string_view meaning);

// "Pronombres y numerales": every table to choose from, the chosen one shown,
// until the student goes back.
void choose_pronoun_table(Program& program);

}  // namespace vorsa
