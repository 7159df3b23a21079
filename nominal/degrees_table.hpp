// The degrees of the current adjective: its comparative and superlative
// declined, and the adverb of each degree, reached from the declension
// table.
#pragma once

#include <string_view>

namespace vorsa {

struct Program;

// Whether the current word is an adjective with degrees of its own.
bool offers_degrees(const Program& program);

// The key of the declension table that opens the degrees, as its status
// line names it; false for any other key.
bool is_degrees_key(std::string_view key_text);

// Writes the declension table's status line, naming the degrees key.
void write_degrees_status(Program& program);

// Clears the screen and draws one degree at a time, comparative first:
// ◄ ► change the degree, ENTER or ESC leave.
void show_degrees(Program& program);

}  // namespace vorsa
