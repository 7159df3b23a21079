// Placeholders until the verbal screens land.
#include "app/program.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {

void show_present_system(Program&) {}
void show_conjugation_comparison(Program&) {}

}  // namespace vorsa
