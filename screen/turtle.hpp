// The turtle-graphics language of the glyph programs: one-letter drawing
// commands with counts, moving the graphics pen and drawing as they go.
#pragma once

#include <string_view>

namespace vorsa {

class Screen;

// Runs a command string from the screen's pen, drawing in the foreground
// colour, and leaves the pen where the string ends.
void run_turtle(Screen& screen, std::string_view commands);

}  // namespace vorsa
