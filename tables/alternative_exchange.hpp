// The exchange of an ending with its alternative, by the number of the
// configuration option that offers it: the one place that knows which cells
// of the working tables each option swaps.
#pragma once

#include <string_view>

#include "tables/alternative_endings.hpp"
#include "tables/nominal_tables.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

// Options 1 to 5 exchange i-stem and u-stem noun endings, 6 the second
// person singular passive of the present system, 7 the third person plural
// of the perfect indicative.
inline constexpr int FirstAlternativeOption = 1;
inline constexpr int LastAlternativeOption = 7;

// Swaps the ending of `option` with the one waiting in `alternatives`, so
// that doing it twice restores both. Noun forms take the change when a word
// is next analysed, verb forms when they are next built.
void exchange_alternative_ending(int option, NominalTables& nominal, VerbalTables& verbal,
                                 AlternativeEndings& alternatives);

// Whether option 6 exchanges the ending of this VerbEndings row: the second
// person singular passive of the present system outside the imperatives.
bool is_second_singular_passive_row(int verb_ending_row);

// The two characters that end every cell of those rows in the working
// tables: "is" (amaris), or "e " once option 6 has exchanged them (amare).
std::string_view second_singular_passive_tail(const VerbalTables& verbal);

}  // namespace vorsa
