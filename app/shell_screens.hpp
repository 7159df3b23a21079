// The main menu's own screens: the help text and the configuration.
#pragma once

namespace vorsa {

struct Program;

// Shows "ayuda.txt" of the working directory page by page.
void show_instructions(Program& program);

// The alternative endings and the letter style of the tables.
void show_configuration(Program& program);

}  // namespace vorsa
