// Placeholders until the verbal screens land.
#include "app/program.hpp"
#include "verbal/principal_parts.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {

void enter_principal_parts(Program&) {}
void complete_verb_state(Program&) {}
void show_present_system(Program&) {}
void show_conjugation_comparison(Program&) {}
void show_perfect_system(Program&) {}
void show_single_person(Program&) {}
void show_periphrastic_forms(Program&) {}
void show_nominal_forms(Program&) {}

}  // namespace vorsa
