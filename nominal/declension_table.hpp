// The declension table of the current noun or adjective, in vector letters.
#pragma once

#include "inflection/records.hpp"

namespace vorsa {

struct Program;

// Clears the screen, draws the whole declension, waits for a key.
void show_declension(Program& program);
// The same for the word the student typed or chose: an adjective's status
// line names the key of its degrees, which opens them.
void show_declension_with_degrees(Program& program);

// The form drawn in a column of width W, shortened with a leading "-" as far
// as the nominative needs; what remains of each part stays in that part.
Form fit_form(const Program& program, const Form& form, int width);

}  // namespace vorsa
