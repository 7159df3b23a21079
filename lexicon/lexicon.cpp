// The compiled lexicon: the rows and the two sorted indexes that the
// generator writes from lexicon.txt, read in place. Nothing is built at
// start-up; a lookup is a binary search over constant data. The texts are
// one array, each kept once, and the rows name them by four-byte spans, so
// that the lexicon takes little more room than its text.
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

// A text of the lexicon: where it starts in Text and how long it is, in
// four bytes.
struct Span {
  std::uint32_t at : 24 = 0;
  std::uint32_t size : 8 = 0;
};

// A row in sixteen bytes: its three texts, then its marks' place in Marks
// and its kinds of word packed in one word, each wide enough for the
// largest value of its kind (checked below).
struct Row {
  Span lemma;
  Span entry;
  Span meaning;
  std::uint32_t marks : 8 = 0;
  std::uint32_t part : 4 = 0;             // PartOfSpeech
  std::uint32_t kind : 3 = 0;             // VerbKind
  std::uint32_t gender : 3 = 0;           // LexiconGender
  std::uint32_t governs : 2 = 0;          // GovernedCase
  std::uint32_t genitive_plural : 2 = 0;  // StatedGenitivePlural
  std::uint32_t inflection_class : 3 = 0;
  std::uint32_t flags : 3 = 0;  // the Flag bits below
  std::uint32_t level : 2 = 1;
};

// A kind of word as the row keeps it.
template <typename Kind>
constexpr std::uint8_t u(Kind kind) {
  return static_cast<std::uint8_t>(kind);
}

static_assert(u(PartOfSpeech::interjection) < 16 && u(VerbKind::defective) < 8 && u(LexiconGender::common) < 8 &&
                  u(GovernedCase::accusative_or_ablative) < 4 && u(StatedGenitivePlural::ium) < 4,
              "a row's fields hold every kind of word");

constexpr std::uint8_t PluralOnly = 1;
constexpr std::uint8_t Irregular = 2;
constexpr std::uint8_t Indeclinable = 4;

// The irregular degrees a row's line states; few lines have them.
struct StatedDegrees {
  std::uint16_t row = 0;
  Span comparative;
  Span superlative;
};

}  // namespace lexicon_data

}  // namespace vorsa

// generated: Text, Marks, Rows, Degrees, ByLemma, ByMeaningWord, ByMeaningRow
#include "lexicon/lexicon_data.hpp"

namespace vorsa {

namespace {

using namespace lexicon_data;

static_assert(Rows.size() == ByLemma.size(), "every row has its place in the headword index");
static_assert(Rows.size() <= 0xFFFF, "row numbers are 16 bits");
static_assert(ByMeaningWord.size() == ByMeaningRow.size(), "every word of a meaning names its row");
static_assert(Marks.size() <= 0x100, "a row names its marks in one byte");
static_assert(sizeof(Row) == 16, "a row takes sixteen bytes");

std::string_view text_of(Span span) { return std::string_view(Text, sizeof(Text) - 1).substr(span.at, span.size); }

LexiconEntry entry_of(std::size_t index) {
  const Row& row = Rows[index];
  LexiconEntry entry;
  entry.index = index;
  entry.lemma = text_of(row.lemma);
  entry.entry = text_of(row.entry);
  entry.marks = text_of(Marks[row.marks]);
  entry.meaning = text_of(row.meaning);
  const auto degrees = std::lower_bound(Degrees.begin(), Degrees.end(), index,
                                        [](const StatedDegrees& stated, std::size_t row) { return stated.row < row; });
  if (degrees != Degrees.end() && degrees->row == index) {
    entry.comparative = text_of(degrees->comparative);
    entry.superlative = text_of(degrees->superlative);
  }
  entry.part = static_cast<PartOfSpeech>(row.part);
  entry.kind = static_cast<VerbKind>(row.kind);
  entry.gender = static_cast<LexiconGender>(row.gender);
  entry.governs = static_cast<GovernedCase>(row.governs);
  entry.genitive_plural = static_cast<StatedGenitivePlural>(row.genitive_plural);
  entry.inflection_class = static_cast<int>(row.inflection_class);
  entry.plural_only = (row.flags & PluralOnly) != 0;
  entry.irregular = (row.flags & Irregular) != 0;
  entry.indeclinable = (row.flags & Indeclinable) != 0;
  entry.level = static_cast<int>(row.level);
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
      std::equal_range(ByMeaningWord.begin(), ByMeaningWord.end(), key, [](const auto& a, const auto& b) {
        constexpr bool a_is_span = std::is_same_v<std::decay_t<decltype(a)>, Span>;
        if constexpr (a_is_span) {
          return text_of(a) < std::string_view(b);
        } else {
          return std::string_view(a) < text_of(b);
        }
      });
  std::vector<LexiconEntry> found;
  for (auto word = first; word != last; ++word) {
    found.push_back(entry_of(ByMeaningRow[static_cast<std::size_t>(word - ByMeaningWord.begin())]));
  }
  return found;
}

}  // namespace vorsa
