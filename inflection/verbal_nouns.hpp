// The declinable verbal forms (gerund, participles, gerundive, supine) as
// nouns and adjectives of their own, with every case form.
#pragma once

#include <vector>

#include "inflection/records.hpp"
#include "tables/nominal_tables.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

enum class VerbalNoun {
  gerund,
  present_participle,
  gerundive,  // on the present stem, like the two before
  supine,
  perfect_participle,
  future_participle,  // on the supine stem, like the two before
};

// The verbal forms the verb has, in the order the nominal-forms screen
// offers them: those of the present stem, then those of the supine stem.
std::vector<VerbalNoun> declinable_verbal_nouns(const VerbState& verb);

// The verbal form declined: a gerund or supine by its own row of
// GenitiveRules, the present participle as a third-declension adjective,
// the others as adjectives in -us -a -um.
NounState decline_verbal_noun(const VerbState& verb, VerbalNoun item, const VerbalTables& verbal_tables,
                              const NominalTables& nominal_tables);

}  // namespace vorsa
