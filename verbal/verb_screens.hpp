// The conjugation screens of the verbal menu.
#pragma once

namespace vorsa {

struct Program;

void show_present_system(Program& program);
void show_conjugation_comparison(Program& program);
void show_perfect_system(Program& program);
void show_single_person(Program& program);
void show_periphrastic_forms(Program& program);
void show_nominal_forms(Program& program);

}  // namespace vorsa
