// Placeholders until the nominal screens land.
#include "app/program.hpp"
#include "nominal/declension_table.hpp"
#include "nominal/examples.hpp"
#include "nominal/noun_entry.hpp"

namespace vorsa {

// Defines the nominal screens' functions with bodies that draw nothing and leave the program
// untouched, only the two text helpers returning something made from their input.
bool enter_noun(Program&) { return true; }
bool match_genitive_rule(Program&) { return false; }
void apply_genitive_rule(Program&) {}
void build_forms(Program&, int) {}
void build_three_terminations(Program&) {}
std::string drop_last(std::string_view text, int n) {
  // The size test keeps the subtraction from wrapping below zero: dropping 2 from "rosam" leaves
  // "ros", dropping 9 leaves nothing.
  return n >= static_cast<int>(text.size()) ? std::string() : std::string(text.substr(0, text.size() - static_cast<std::size_t>(n)));
}
void show_declension(Program&) {}
std::string fit_form(const Program&, std::string_view form, int) { return std::string(form); }
void choose_example(Program&, std::string_view) {}

}  // namespace vorsa
