// Empty tables until the data lands.
#include "tables/nominal_tables.hpp"

namespace vorsa {

NominalTables make_nominal_tables() { return {}; }

}  // namespace vorsa
