// The exchange of an ending with its alternative, by the number of the
// configuration option that offers it (see AlternativeOptions): the one
// place that knows where each option's cells are in the working tables.
#pragma once

#include <string>
#include <string_view>

#include "tables/alternative_endings.hpp"
#include "tables/alternative_options.hpp"
#include "tables/nominal_tables.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

inline constexpr int FirstAlternativeOption = 1;
inline constexpr int LastAlternativeOption = static_cast<int>(AlternativeOptions.size());

// Swaps the ending of `option` with the one waiting in `alternatives`, so
// that doing it twice restores both. Noun forms take the change when a word
// is next analysed, verb forms when they are next built.
void exchange_alternative_ending(int option, NominalTables& nominal, VerbalTables& verbal,
                                 AlternativeEndings& alternatives);

// Whether the alternative of `option` is the ending in use.
bool alternative_in_use(int option, const AlternativeEndings& alternatives);

// The ending of `option` in use, as the working tables hold it ("ris", or
// "re " padded as the second-person passive cells end).
std::string ending_in_use(int option, const NominalTables& nominal, const VerbalTables& verbal,
                          const AlternativeEndings& alternatives);

// Whether option 6 exchanges the ending of this VerbEndings row: the second
// person singular passive of the present system outside the imperatives.
bool is_second_singular_passive_row(int verb_ending_row);

// The two characters that end every cell of those rows in the working
// tables: "is" (amaris), or "e " once option 6 has exchanged them (amare).
std::string_view second_singular_passive_tail(const VerbalTables& verbal);

}  // namespace vorsa
