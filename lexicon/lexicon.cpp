// The compiled lexicon: the rows and the two sorted indexes that the
// generator writes from lexicon.txt, read in place. Nothing is built at
// start-up; a lookup is a binary search over constant data.
#include "lexicon/lexicon.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vorsa {

namespace lexicon_data {

// A text of the lexicon: where it starts in Text and how long it is.
struct Span {
  std::uint32_t at = 0;
  std::uint16_t size = 0;
};

struct Row {
  Span lemma;
  Span entry;
  Span marks;
  Span meaning;
  Span comparative;
  Span superlative;
  PartOfSpeech part = PartOfSpeech::noun;
  VerbKind kind = VerbKind::none;
  LexiconGender gender = LexiconGender::none;
  GovernedCase governs = GovernedCase::none;
  StatedGenitivePlural genitive_plural = StatedGenitivePlural::unstated;
  std::uint8_t inflection_class = 0;
  std::uint8_t flags = 0;  // the Flag bits below
  std::uint8_t level = 1;
};

constexpr std::uint8_t PluralOnly = 1;
constexpr std::uint8_t Irregular = 2;
constexpr std::uint8_t Indeclinable = 4;

// A folded word of a meaning and the row whose meaning holds it.
struct MeaningKey {
  Span word;
  std::uint16_t row = 0;
};

}  // namespace lexicon_data

}  // namespace vorsa

#include "lexicon/lexicon_data.hpp"  // generated: Text, Rows, ByLemma, ByMeaning

namespace vorsa {

namespace {

using namespace lexicon_data;

static_assert(Rows.size() == ByLemma.size(), "every row has its place in the headword index");
static_assert(Rows.size() <= 0xFFFF, "row numbers are 16 bits");

std::string_view text_of(Span span) { return std::string_view(Text, sizeof(Text) - 1).substr(span.at, span.size); }

LexiconEntry entry_of(std::size_t index) {
  const Row& row = Rows[index];
  LexiconEntry entry;
  entry.index = index;
  entry.lemma = text_of(row.lemma);
  entry.entry = text_of(row.entry);
  entry.marks = text_of(row.marks);
  entry.meaning = text_of(row.meaning);
  entry.comparative = text_of(row.comparative);
  entry.superlative = text_of(row.superlative);
  entry.part = row.part;
  entry.kind = row.kind;
  entry.gender = row.gender;
  entry.governs = row.governs;
  entry.genitive_plural = row.genitive_plural;
  entry.inflection_class = row.inflection_class;
  entry.plural_only = (row.flags & PluralOnly) != 0;
  entry.irregular = (row.flags & Irregular) != 0;
  entry.indeclinable = (row.flags & Indeclinable) != 0;
  entry.level = row.level;
  return entry;
}

}  // namespace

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

std::size_t lexicon_size() { return Rows.size(); }

LexiconEntry lexicon_entry(std::size_t index) { return entry_of(index); }

std::vector<LexiconEntry> find_lemma(std::string_view typed) {
  const std::string key = fold_latin(typed);
  const auto [first, last] = std::equal_range(ByLemma.begin(), ByLemma.end(), key, [](const auto& a, const auto& b) {
    constexpr bool a_is_row = std::is_same_v<std::decay_t<decltype(a)>, std::uint16_t>;
    if constexpr (a_is_row) {
      return text_of(Rows[a].lemma) < std::string_view(b);
    } else {
      return std::string_view(a) < text_of(Rows[b].lemma);
    }
  });
  std::vector<LexiconEntry> found;
  for (auto row = first; row != last; ++row) {
    found.push_back(entry_of(*row));
  }
  return found;
}

std::vector<LexiconEntry> find_by_meaning(std::string_view typed) {
  const std::string key = fold_spanish(typed);
  const auto [first, last] =
      std::equal_range(ByMeaning.begin(), ByMeaning.end(), key, [](const auto& a, const auto& b) {
        constexpr bool a_is_key = std::is_same_v<std::decay_t<decltype(a)>, MeaningKey>;
        if constexpr (a_is_key) {
          return text_of(a.word) < std::string_view(b);
        } else {
          return std::string_view(a) < text_of(b.word);
        }
      });
  std::vector<LexiconEntry> found;
  for (auto key_at = first; key_at != last; ++key_at) {
    found.push_back(entry_of(key_at->row));
  }
  return found;
}

}  // namespace vorsa
