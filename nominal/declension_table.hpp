// The declension table of the current noun or adjective, in vector letters.
#pragma once

namespace vorsa {

struct Program;

// Clears the screen, draws the whole declension, waits for a key.
void show_declension(Program& program);
// The same for the word the student typed or chose: an adjective's status
// line names the key of its degrees, which opens them.
void show_declension_with_degrees(Program& program);

}  // namespace vorsa
