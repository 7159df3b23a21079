// The page's lexicon: the stream the build wrote and packed with deflate,
// a fifth of the tables' size, unpacked the first time a word is looked up
// and kept unchanged after; its meaning index made the first time a
// meaning is.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "lexicon/inflate.hpp"
#include "lexicon/lexicon_stream.hpp"
#include "lexicon/lexicon_tables.hpp"

// generated: Deflated, StreamBytes
#include "lexicon/deflated_lexicon.hpp"

namespace vorsa {

namespace {

UnpackedLexicon unpacked() {
  const std::optional<std::string> stream = inflate(lexicon_data::Deflated, lexicon_data::StreamBytes);
  std::optional<UnpackedLexicon> lexicon =
      stream && stream->size() == lexicon_data::StreamBytes ? unpack_lexicon(*stream) : std::nullopt;
  if (!lexicon) {
    // The build wrote and packed these bytes itself: a program that cannot
    // read them is broken, and stops rather than know no word.
    std::fputs("vorsa: the lexicon built into the program cannot be read\n", stderr);
    std::abort();
  }
  return std::move(*lexicon);
}

}  // namespace

const LexiconTables& lexicon_tables() {
  static const UnpackedLexicon lexicon = unpacked();
  static const LexiconTables tables = lexicon.tables();
  return tables;
}

const MeaningIndex& meaning_index() {
  static const UnpackedMeaningIndex made = index_meanings(lexicon_tables());
  static const MeaningIndex index = made.index();
  return index;
}

}  // namespace vorsa
