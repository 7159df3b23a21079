// The desktop program's index of stems: the table the build wrote
// (make_stem_index), ready at start-up.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "reading/stem_index.hpp"
#include "reading/stem_index_data.hpp"

namespace vorsa {

static_assert(stem_index_data::Keys.size() == stem_index_data::Entries.size(), "one entry for each key written");
static_assert(std::is_sorted(stem_index_data::Keys.begin(), stem_index_data::Keys.end()), "the keys are sorted");

std::span<const std::uint16_t> stem_entries(std::string_view folded_stem) {
  return entries_under(stem_index_data::Keys, stem_index_data::Entries, folded_stem);
}

std::span<const std::uint16_t> StemFinder::entries(std::string_view folded_stem, const NominalTables&,
                                                   const VerbalTables&) {
  return stem_entries(folded_stem);
}

}  // namespace vorsa
