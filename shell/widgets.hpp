// The widgets every screen shares: the title bar, the option menu and the
// arrow-key reader.
#pragma once

#include <string_view>

#include "screen/rounding.hpp"

namespace vorsa {

struct Program;
class Screen;

// Clears the screen and writes the title row; leaves the cursor at row 3,
// column 1, in colour 1.
void draw_title_bar(Program& program);

// Writes "Significado: " and a word's meaning on the row below the title
// bar, above a table's heading, cut with "..." where it does not fit the
// row; nothing for a word whose meaning the lexicon does not give.
void write_meaning(Screen& screen, std::string_view meaning);

// Shows MenuItems[0] as heading and MenuItems[1..count] as options in a
// framed, centred list; returns the option chosen (1 to count), also stored
// in selection. ESC chooses option 1.
int option_menu(Program& program, int count, int& selection, int width);

// Waits for one key and steps the selectors: left/right the column, up/down
// the row, each wrapping within 1..maximum; ENTER or ESC set row to 0.
void read_cursor_key(Program& program, int& column, int& row, int columns, int rows);

// Writes one line in the colour of typed text, one print zone in on `row`,
// and waits for a key: what an entry screen says about a datum it cannot use.
void say_and_wait(Screen& screen, int row, std::string_view message);

}  // namespace vorsa
