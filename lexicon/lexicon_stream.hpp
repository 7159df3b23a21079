// The lexicon as the page carries it: only what the lines say, in a stream
// of bytes that the build writes (make_lexicon) and packs; the headwords,
// the spans and the headword index are made again from it the first time
// the page looks a word up, the meaning index the first time it looks a
// meaning up.
//
// The stream, numbers little-endian, each text ended by a zero byte:
//   rows (2 bytes), marks (1 byte), rows with stated degrees (1 byte)
//   each of the marks' texts, the first of them empty
//   for each row, one byte a column: its marks' place;
//     part | kind << 4; gender | governs << 3 | genitive_plural << 5;
//     inflection_class | flags << 3 | level << 6
//   for each row with stated degrees: its row (2 bytes), comparative, superlative
//   each row's entry, then each row's meaning
// Like values stand together, a column at a time, which packs them well.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/lexicon_tables.hpp"

namespace vorsa {

// The tables unpacked from a stream, owning their text.
struct UnpackedLexicon {
  std::string text;
  std::vector<lexicon_data::Span> marks;
  std::vector<lexicon_data::Row> rows;
  std::vector<lexicon_data::StatedDegrees> degrees;
  std::vector<std::uint16_t> by_lemma;

  // A view of these tables, valid while they are neither changed nor moved.
  LexiconTables tables() const;
};

// A meaning index made from the tables' meanings, owning the text of its
// folded words.
struct UnpackedMeaningIndex {
  std::string text;
  std::vector<lexicon_data::Span> words;
  std::vector<std::uint16_t> rows;

  // A view of the index, valid while it is neither changed nor moved.
  MeaningIndex index() const;
};

// The headword of an entry's data as the lexicon keys it: its first word
// without its comma, folded ("amo, -as, ..." is amo).
std::string headword_of(std::string_view entry);

// The tables a stream holds, or nullopt for a stream that ends early, has
// bytes after its last meaning or holds a value no row can have.
std::optional<UnpackedLexicon> unpack_lexicon(std::string_view stream);

// The meaning index of the tables' meanings, sorted as the build sorts it
// for the desktop program.
UnpackedMeaningIndex index_meanings(const LexiconTables& tables);

}  // namespace vorsa
