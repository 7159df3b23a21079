// The index that finds the lemmas a form may belong to: every folded stem
// of the lexicon's paradigms, and every headword, with the entries that
// have it. For the desktop program the build makes it from the constant
// lexicon (make_stem_index) and writes it into the program as a table, so
// that the first form read finds it ready; the page, which is downloaded
// and must stay small, makes the same table itself, a group of stems at a
// time (those that begin with the same two letters), when a form first
// needs that group.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorsa {

struct NominalTables;
struct VerbalTables;

// Each stem with the entries that have it, in the lexicon's order.
using StemIndex = std::map<std::string, std::vector<std::size_t>>;

// Made from the constant lexicon and the tables as they are at start-up.
StemIndex make_stem_index();

// The key a stem is filed under in the written table (32-bit FNV-1a of its
// letters), the same at build time and at run time.
constexpr std::uint32_t stem_key(std::string_view stem) {
  std::uint32_t key = 2166136261U;
  for (const char c : stem) {
    key = (key ^ static_cast<unsigned char>(c)) * 16777619U;
  }
  return key;
}

// The index as a table: each stem's key once for each entry that has it,
// the keys in order and the entries beside them.
struct StemTable {
  std::vector<std::uint32_t> keys;
  std::vector<std::uint16_t> entries;
};
StemTable stem_table(const StemIndex& index);

// The entries a table has under a stem's key: those that have the stem,
// and now and then one of a stem that shares its key, which only makes one
// more lemma looked through. Empty for a stem no lemma has.
std::span<const std::uint16_t> entries_under(std::span<const std::uint32_t> keys,
                                             std::span<const std::uint16_t> entries, std::string_view folded_stem);

// The entries the written table has under a stem's key (the desktop's).
std::span<const std::uint16_t> stem_entries(std::string_view folded_stem);

// The group of a stem when the index is made a group at a time: its first
// two letters, or the whole of a shorter stem, as one number. A form's
// prefixes are in three groups: the empty one, its first letter's and its
// first two letters'.
constexpr std::uint16_t stem_group(std::string_view folded_stem) {
  const auto byte = [folded_stem](std::size_t at) {
    return at < folded_stem.size() ? static_cast<unsigned char>(folded_stem[at]) : 0U;
  };
  return static_cast<std::uint16_t>(byte(0) << 8U | byte(1));
}

// An entry with stems outside its headword's group (sum, es, fui; fero,
// tuli, latum; qui, cuius; ago, egi), and one of those other groups.
struct OtherGroup {
  std::uint16_t entry = 0;
  std::uint16_t group = 0;
};

// Every such entry and group, in order, from the whole index: what the
// build writes for the page.
std::vector<OtherGroup> other_groups(const StemIndex& index);

// The part of the index in one group: its stems, of the entries whose
// headword is in it and of those others names with it; the rows of
// stem_table for those stems, in its order. The tables are those of
// start-up.
StemTable group_table(std::uint16_t group, std::span<const OtherGroup> others, const NominalTables& nominal_tables,
                      const VerbalTables& verbal_tables);

// The program's index as a reader looks through it: the desktop's written
// table, or on the page the groups made so far, each made when a stem of
// it is first looked up with the tables of start-up.
class StemFinder {
 public:
  std::span<const std::uint16_t> entries(std::string_view folded_stem, const NominalTables& nominal_tables,
                                         const VerbalTables& verbal_tables);

 private:
  std::map<std::uint16_t, StemTable> groups_;  // the page's, by group
};

}  // namespace vorsa
