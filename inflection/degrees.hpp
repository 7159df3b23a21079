// The degrees of an adjective: its comparative and superlative, declined
// as words of their own, and the adverb of each degree.
#pragma once

#include <array>
#include <optional>

#include "inflection/records.hpp"
#include "tables/nominal_tables.hpp"

namespace vorsa {

struct Degrees {
  NounState comparative;        // two columns: masculine-feminine and neuter
  NounState superlative;        // three columns, of the second and first declensions
  std::array<Form, 3> adverbs;  // positive, comparative, superlative
};

// The degrees of a declined adjective; nullopt for a noun, a word typed as
// a comparative, a pronominal adjective or an entry in the plural, which
// have none of their own.
std::optional<Degrees> degrees_of(const NounState& adjective, const NominalTables& tables);

}  // namespace vorsa
