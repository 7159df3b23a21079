// The declension table of the current noun or adjective, in vector letters.
#pragma once

namespace vorsa {

struct Program;

// Clears the screen, draws the whole declension, waits for a key.
void show_declension(Program& program);

}  // namespace vorsa
