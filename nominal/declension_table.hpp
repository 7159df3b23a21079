// The declension table of the current noun or adjective, in vector letters.
#pragma once

#include <string>
#include <string_view>

namespace vorsa {

struct Program;

// Clears the screen, draws the whole declension, waits for a key.
void show_declension(Program& program);

// The text drawn for a form in a column of width W, shortened with a
// leading "-" as far as the nominative needs.
std::string fit_form(const Program& program, std::string_view form, int width);

}  // namespace vorsa
