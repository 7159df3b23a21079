// The endings the configuration screen can swap in, as they stand at
// start-up: the less frequent alternative of each exchangeable ending.
#pragma once

#include <array>
#include <string_view>

namespace vorsa {

// Entries 1 to 8.
inline constexpr std::array<std::string_view, 9> AlternativeEndingsData = {
    "",      // 0 unused
    "im",    // 1 acc. sg. of the i-stems, for "em"
    "i",     // 2 abl. sg. of the i-stems, for "e"
    "is",    // 3 acc. pl. of the i-stems, for "es"
    "u",     // 4 dat. sg. of the u-stems, for "ui"
    "ubus",  // 5 dat. and abl. pl. of the u-stems, for "ibus"
    "ere",   // 6 3rd pl. perfect indicative, for "erunt"
    "is",    // 7 2nd sg. passive of the present system: the one in use
    "e ",    // 8 ... and the other one, blank-padded to two characters
};

// The second-person passive exchange replaces the last two characters of
// each cell, so both alternatives must be two characters long.
static_assert(AlternativeEndingsData[7].size() == 2 && AlternativeEndingsData[8].size() == 2);

}  // namespace vorsa
