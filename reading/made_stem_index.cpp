// The page's index of stems: made from the lexicon a group of stems at a
// time, when a form first needs that group, rather than carried in the
// downloaded program. The build names the few entries whose stems leave
// their headword's group (sum, fui; fero, tuli; ago, egi), so that each
// group is made from the entries whose headwords begin as its stems do and
// those alone.
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>

#include "reading/stem_index.hpp"

// generated: OtherGroups
#include "reading/stem_groups_data.hpp"

namespace vorsa {

std::span<const std::uint16_t> StemFinder::entries(std::string_view folded_stem, const NominalTables& nominal_tables,
                                                   const VerbalTables& verbal_tables) {
  const std::uint16_t group = stem_group(folded_stem);
  auto made = groups_.find(group);
  if (made == groups_.end()) {
    made = groups_.emplace(group, group_table(group, stem_index_data::Others, nominal_tables, verbal_tables)).first;
  }
  return entries_under(made->second.keys, made->second.entries, folded_stem);
}

}  // namespace vorsa
