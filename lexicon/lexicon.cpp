// The lexicon's lookups over its tables (lexicon_tables.hpp): an entry is
// read from its row, a lookup is a binary search over a sorted index. The
// texts are one string and the rows name them by four-byte spans, so that
// the lexicon takes little more room than its text.
#include "lexicon/lexicon.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "lexicon/lexicon_tables.hpp"

namespace vorsa {

namespace {

using namespace lexicon_data;

// Both lookups turn what was typed into a folded key, take the run of equal keys from a sorted
// index, and build one entry for each row number in that run. Here a row becomes an entry: its
// spans turn into views of the tables' text, so nothing is copied, and its bit-fields turn back
// into enums and flags. The index is not checked, so it must be below the number of rows.
LexiconEntry entry_of(const LexiconTables& tables, std::size_t index) {
  const Row& row = tables.rows[index];
  LexiconEntry entry;
  entry.index = index;
  entry.lemma = tables.text_of(row.lemma);
  entry.entry = tables.text_of(row.entry);
  entry.marks = tables.text_of(tables.marks[row.marks]);
  entry.meaning = tables.text_of(row.meaning);
  // Few rows state degrees, so they stand apart, sorted by row. The search gives the first one at
  // or after this row: with degrees for rows 3 and 9, row 5 lands on 9, fails the test for
  // equality and keeps both texts empty.
  const auto degrees = std::lower_bound(tables.degrees.begin(), tables.degrees.end(), index,
                                        [](const StatedDegrees& stated, std::size_t row) { return stated.row < row; });
  if (degrees != tables.degrees.end() && degrees->row == index) {
    entry.comparative = tables.text_of(degrees->comparative);
    entry.superlative = tables.text_of(degrees->superlative);
  }
  entry.part = static_cast<PartOfSpeech>(row.part);
  entry.kind = static_cast<VerbKind>(row.kind);
  entry.gender = static_cast<LexiconGender>(row.gender);
  entry.governs = static_cast<GovernedCase>(row.governs);
  entry.genitive_plural = static_cast<StatedGenitivePlural>(row.genitive_plural);
  entry.inflection_class = static_cast<int>(row.inflection_class);
  // The flags are separate bits and may be combined: 5 is plural only (1) with indeclinable (4).
  entry.plural_only = (row.flags & PluralOnly) != 0;
  entry.irregular = (row.flags & Irregular) != 0;
  entry.indeclinable = (row.flags & Indeclinable) != 0;
  entry.level = static_cast<int>(row.level);
  return entry;
}

}  // namespace

// With every part present: "bonus, -a, -um" + " adj." + " (comp. melior, sup. optimus)" + ":
// bueno". A part that is empty or unstated takes its space, comma or brackets with it.
std::string LexiconEntry::dictionary_line() const {
  std::string line(entry);
  if (!marks.empty()) {
    line += " " + std::string(marks);
  }
  std::string remarks;
  const auto add = [&remarks](std::string_view remark) {
    remarks += (remarks.empty() ? "" : ", ") + std::string(remark);
  };
  if (!comparative.empty()) {
    add("comp. " + std::string(comparative));
  }
  if (!superlative.empty()) {
    add("sup. " + std::string(superlative));
  }
  if (genitive_plural != StatedGenitivePlural::unstated) {
    add(genitive_plural == StatedGenitivePlural::um ? "gen. pl. -um" : "gen. pl. -ium");
  }
  if (!remarks.empty()) {
    line += " (" + remarks + ")";
  }
  return line + ": " + std::string(meaning);
}

std::size_t lexicon_size() { return lexicon_tables().rows.size(); }

LexiconEntry lexicon_entry(std::size_t index) { return entry_of(lexicon_tables(), index); }

// The key must be folded just as the lemmas were, since the search compares bytes.
std::vector<LexiconEntry> find_lemma(std::string_view typed) {
  const LexiconTables& tables = lexicon_tables();
  const std::string key = fold_latin(typed);
  const auto [first, last] =
      std::equal_range(tables.by_lemma.begin(), tables.by_lemma.end(), key, [&tables](const auto& a, const auto& b) {
        // equal_range calls this with the row number on either side, so the type of the first
        // argument tells which side needs its lemma fetched.
        constexpr bool a_is_row = std::is_same_v<std::decay_t<decltype(a)>, std::uint16_t>;
        if constexpr (a_is_row) {
          return tables.text_of(tables.rows[a].lemma) < std::string_view(b);
        } else {
          return std::string_view(a) < tables.text_of(tables.rows[b].lemma);
        }
      });
  std::vector<LexiconEntry> found;
  for (auto row = first; row != last; ++row) {
    found.push_back(entry_of(tables, *row));
  }
  return found;
}

std::vector<LexiconEntry> find_by_meaning(std::string_view typed) {
  const MeaningIndex& index = meaning_index();
  const std::string key = fold_spanish(typed);
  const auto [first, last] =
      std::equal_range(index.words.begin(), index.words.end(), key, [&index](const auto& a, const auto& b) {
        constexpr bool a_is_span = std::is_same_v<std::decay_t<decltype(a)>, Span>;
        if constexpr (a_is_span) {
          return index.text_of(a) < std::string_view(b);
        } else {
          return std::string_view(a) < index.text_of(b);
        }
      });
  std::vector<LexiconEntry> found;
  for (auto word = first; word != last; ++word) {
    // The index's words and rows run in parallel, so a word's offset from the start finds its row.
    found.push_back(entry_of(lexicon_tables(), index.rows[static_cast<std::size_t>(word - index.words.begin())]));
  }
  return found;
}

}  // namespace vorsa
