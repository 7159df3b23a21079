// Analysis of a dictionary entry ("enunciado") into the current noun: the
// entry screen, the recognition rules, and the building of the case forms.
#pragma once

#include "inflection/text.hpp"

namespace vorsa {

struct Program;

// The entry screen and the analysis of a typed entry; false when a
// two-datum entry matched no rule (the caller then runs it again).
bool enter_noun(Program& program);

// Searches rows 1 to 14 of GenitiveRules for datum2 and sets rule_index;
// when nothing matches, says so on screen and waits for a key.
bool match_genitive_rule(Program& program);

// Fills entry_text, forms[1][1], stem and class_code from the data and row
// rule_index, and gender and number where they are still empty.
void apply_genitive_rule(Program& program);

// Builds forms[slot] (and for gender "2" also slot 2) from the stem class.
void build_forms(Program& program, int slot);

// Analyses and builds an adjective of three terminations from the three data.
void build_three_terminations(Program& program);

}  // namespace vorsa
