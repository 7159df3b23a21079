// The desktop program's lexicon: the rows and indexes the build wrote from
// lexicon.txt as constant arrays, read in place. Nothing is made at
// start-up.
#include <array>
#include <cstdint>

#include "lexicon/lexicon_tables.hpp"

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

constexpr LexiconTables Packed = {std::string_view(Text, sizeof(Text) - 1), Marks, Rows, Degrees, ByLemma};
constexpr MeaningIndex PackedMeanings = {std::string_view(Text, sizeof(Text) - 1), ByMeaningWord, ByMeaningRow};

}  // namespace

const LexiconTables& lexicon_tables() { return Packed; }

const MeaningIndex& meaning_index() { return PackedMeanings; }

}  // namespace vorsa
