// The lexicon's tables as lexicon.cpp reads them: its rows and the two
// sorted indexes, over one text. The desktop program has them as constant
// arrays written by the build; the page unpacks them from the build's
// packed stream the first time a word is looked up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "lexicon/lexicon.hpp"

namespace vorsa {

namespace lexicon_data {

// A text of the lexicon: where it starts in the tables' text and how long
// it is, in four bytes.
struct Span {
  std::uint32_t at : 24 = 0;
  std::uint32_t size : 8 = 0;
};

constexpr std::size_t MostTextBytes = std::size_t{1} << 24;
constexpr std::size_t LongestText = 255;

// A row in sixteen bytes: its three texts, then its marks' place in the
// marks and its kinds of word packed in one word, each wide enough for the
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

struct LexiconTables {
  std::string_view text;
  std::span<const lexicon_data::Span> marks;             // the marks of the lines, each row naming its own by place
  std::span<const lexicon_data::Row> rows;               // in the file's order
  std::span<const lexicon_data::StatedDegrees> degrees;  // by row
  std::span<const std::uint16_t> by_lemma;  // the rows by headword, in the file's order within one headword

  std::string_view text_of(lexicon_data::Span span) const { return text.substr(span.at, span.size); }
};

// The words of the meanings, folded, in order; beside each, in rows, a row
// whose meaning has it.
struct MeaningIndex {
  std::string_view text;
  std::span<const lexicon_data::Span> words;
  std::span<const std::uint16_t> rows;

  std::string_view text_of(lexicon_data::Span span) const { return text.substr(span.at, span.size); }
};

// The program's lexicon, ready when first asked for; and its meaning
// index, which the page makes only when a meaning is first looked up.
const LexiconTables& lexicon_tables();
const MeaningIndex& meaning_index();

// Where each word of a meaning is, in the meaning's order: the runs of
// Spanish letters that the meaning index keys, folded by fold_spanish. What
// the build indexes and what the page indexes again when it unpacks the
// lexicon.
struct WordPlace {
  std::size_t at = 0;
  std::size_t size = 0;
};
std::vector<WordPlace> meaning_word_places(std::string_view meaning);

}  // namespace vorsa
