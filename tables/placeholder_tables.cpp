// Empty tables until the data lands.
#include "tables/alternative_endings.hpp"
#include "tables/nominal_tables.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

NominalTables make_nominal_tables() { return {}; }
VerbalTables make_verbal_tables() { return {}; }
AlternativeEndings make_alternative_endings() { return {}; }

}  // namespace vorsa
