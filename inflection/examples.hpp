// The built-in examples as words: a line of the examples tables cut into
// its data and made a noun or a verb without any question.
#pragma once

#include "inflection/records.hpp"
#include "tables/nominal_tables.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

// Example `chosen` (1 to the count of NounExamples), declined.
NounState noun_from_example(int chosen, const NominalTables& tables);

// Example `chosen` (1 to the count of VerbExamples), completed.
VerbState verb_from_example(int chosen, const VerbalTables& tables);

}  // namespace vorsa
