// The index that finds the lemmas a form may belong to: every folded stem
// of the lexicon's paradigms, and every headword, with the entries that
// have it. For the desktop program the build makes it from the constant
// lexicon (make_stem_index) and writes it into the program as a table, so
// that the first form read finds it ready; the page, which is downloaded
// and must stay small, makes the same table at its first reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorsa {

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

// The entries the program's table has under a stem's key.
std::span<const std::uint16_t> stem_entries(std::string_view folded_stem);

}  // namespace vorsa
