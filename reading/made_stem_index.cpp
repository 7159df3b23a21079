// The page's index of stems: made from the lexicon at the first reading and
// kept unchanged after, rather than carried in the downloaded program.
#include <cstdint>
#include <span>
#include <string_view>

#include "reading/stem_index.hpp"

namespace vorsa {

std::span<const std::uint16_t> stem_entries(std::string_view folded_stem) {
  static const StemTable table = stem_table(make_stem_index());
  return entries_under(table.keys, table.entries, folded_stem);
}

}  // namespace vorsa
