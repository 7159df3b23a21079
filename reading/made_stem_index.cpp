// The page's index of stems: made from the lexicon a group of stems at a
// time, when a form first needs that group, rather than carried in the
// downloaded program. The build names the few entries whose stems leave
// their headword's group (sum, fui; fero, tuli), so that each group is made
// from the entries of its letter and those alone.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "reading/stem_index.hpp"

// generated: OtherGroups
#include "reading/stem_groups_data.hpp"

namespace vorsa {

std::span<const std::uint16_t> StemFinder::entries(std::string_view folded_stem, const NominalTables& nominal_tables,
                                                   const VerbalTables& verbal_tables) {
  const std::size_t group = stem_group(folded_stem);
  if (!groups_[group]) {
    groups_[group] = group_table(group, stem_index_data::Others, nominal_tables, verbal_tables);
  }
  return entries_under(groups_[group]->keys, groups_[group]->entries, folded_stem);
}

}  // namespace vorsa
