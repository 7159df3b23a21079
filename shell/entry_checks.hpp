// Checks of typed principal parts that the entry screen and the command
// line make alike, with the one line each says.
#pragma once

#include <optional>
#include <string_view>

#include "inflection/entry_text.hpp"
#include "inflection/verb_analysis.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

// Typed parts that are not the irregular verb's the present names ("fero"
// with "tetuli"); `typed` is what the message quotes. They never reach the
// verb. The present must have been analysed (a voice).
std::optional<EntryProblem> irregular_contradiction(const PrincipalParts& parts, const PresentAnalysis& present,
                                                    std::string_view typed, const VerbalTables& tables);

}  // namespace vorsa
