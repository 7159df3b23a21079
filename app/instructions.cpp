// Placeholder until the help viewer lands.
#include "app/program.hpp"
#include "app/shell_screens.hpp"

namespace vorsa {

void show_instructions(Program&) {}

}  // namespace vorsa
