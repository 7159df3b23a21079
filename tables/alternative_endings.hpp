// The endings waiting to be swapped in by the configuration screen.
#pragma once

#include <array>
#include <string>

namespace vorsa {

// Entries 1 to 8; for 1 to 6 the ending not in use, 7 and 8 the pair of
// two-character second-person passive endings (7 the one in use).
using AlternativeEndings = std::array<std::string, 9>;

AlternativeEndings make_alternative_endings();

}  // namespace vorsa
