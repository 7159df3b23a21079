// Placeholder until the configuration screen lands.
#include "app/program.hpp"
#include "app/shell_screens.hpp"

namespace vorsa {

void show_configuration(Program&) {}

}  // namespace vorsa
