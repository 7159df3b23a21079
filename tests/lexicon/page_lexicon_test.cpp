// The page's lexicon: the stream the build writes, packed as the build packs
// it and unpacked by the page's own inflater, gives the desktop's tables
// row for row and index for index; the inflater reads every kind of block
// zlib writes and refuses damaged streams without reading or writing out of
// bounds.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "lexicon/inflate.hpp"
#include "lexicon/lexicon_stream.hpp"
#include "lexicon/lexicon_tables.hpp"

namespace vorsa {
namespace {

std::string stream_file() {
  std::ifstream in(VORSA_LEXICON_STREAM, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Raw deflate as zlib writes it at a level and with a strategy.
std::vector<std::uint8_t> deflated(const std::string& bytes, int level, int strategy = Z_DEFAULT_STRATEGY) {
  z_stream packer{};
  EXPECT_EQ(deflateInit2(&packer, level, Z_DEFLATED, -15, 9, strategy), Z_OK);
  std::vector<std::uint8_t> out(deflateBound(&packer, bytes.size()) + 16);
  packer.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  packer.avail_in = static_cast<uInt>(bytes.size());
  packer.next_out = out.data();
  packer.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&packer, Z_FINISH), Z_STREAM_END);
  out.resize(packer.total_out);
  deflateEnd(&packer);
  return out;
}

// What zlib itself unpacks from raw deflate, up to `most` bytes.
std::string zlib_inflated(const std::vector<std::uint8_t>& deflated, std::size_t most) {
  z_stream unpacker{};
  EXPECT_EQ(inflateInit2(&unpacker, -15), Z_OK);
  std::string out(most, '\0');
  unpacker.next_in = const_cast<Bytef*>(deflated.data());
  unpacker.avail_in = static_cast<uInt>(deflated.size());
  unpacker.next_out = reinterpret_cast<Bytef*>(out.data());
  unpacker.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(::inflate(&unpacker, Z_FINISH), Z_STREAM_END);
  out.resize(unpacker.total_out);
  inflateEnd(&unpacker);
  return out;
}

// Bytes that do not repeat: a linear congruential sequence.
std::string noise(std::size_t size) {
  std::string bytes;
  std::uint32_t state = 12345;
  for (std::size_t i = 0; i < size; ++i) {
    state = state * 1103515245U + 12345U;
    bytes += static_cast<char>(state >> 24);
  }
  return bytes;
}

// A row of the tables as one line, every field named.
std::string described(const LexiconTables& tables, std::size_t index) {
  const lexicon_data::Row& row = tables.rows[index];
  std::ostringstream out;
  out << index << " " << tables.text_of(row.lemma) << " | " << tables.text_of(row.entry) << " | "
      << tables.text_of(tables.marks[row.marks]) << " | " << tables.text_of(row.meaning) << " | " << row.part << " "
      << row.kind << " " << row.gender << " " << row.governs << " " << row.genitive_plural << " "
      << row.inflection_class << " " << row.flags << " " << row.level;
  return out.str();
}

std::vector<std::string> rows_of(const LexiconTables& tables) {
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < tables.rows.size(); ++i) {
    rows.push_back(described(tables, i));
  }
  return rows;
}

std::vector<std::string> degrees_of(const LexiconTables& tables) {
  std::vector<std::string> degrees;
  for (const lexicon_data::StatedDegrees& stated : tables.degrees) {
    degrees.push_back(std::to_string(stated.row) + " " + std::string(tables.text_of(stated.comparative)) + " " +
                      std::string(tables.text_of(stated.superlative)));
  }
  return degrees;
}

std::vector<std::string> words_of(const MeaningIndex& index) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < index.words.size(); ++i) {
    words.push_back(std::string(index.text_of(index.words[i])) + " " + std::to_string(index.rows[i]));
  }
  return words;
}

TEST(PageLexicon, UnpacksToTheDesktopsTables) {
  const std::string stream = stream_file();
  ASSERT_GT(stream.size(), 10000U);
  const std::optional<std::string> inflated = inflate(deflated(stream, 9), stream.size());
  ASSERT_TRUE(inflated);
  ASSERT_EQ(*inflated, stream);
  const std::optional<UnpackedLexicon> unpacked = unpack_lexicon(*inflated);
  ASSERT_TRUE(unpacked);
  const LexiconTables page = unpacked->tables();
  const LexiconTables& desktop = lexicon_tables();
  EXPECT_EQ(rows_of(page), rows_of(desktop));
  EXPECT_EQ(degrees_of(page), degrees_of(desktop));
  EXPECT_EQ(std::vector(page.by_lemma.begin(), page.by_lemma.end()),
            std::vector(desktop.by_lemma.begin(), desktop.by_lemma.end()));
  EXPECT_EQ(words_of(index_meanings(page).index()), words_of(meaning_index()));
}

TEST(PageLexicon, ADamagedStreamIsRefused) {
  const std::string stream = stream_file();
  const std::size_t rows = static_cast<unsigned char>(stream[0]) | static_cast<unsigned char>(stream[1]) << 8;
  struct Case {
    const char* what;
    std::string stream;
  };
  // The columns come after the counts and the marks' texts.
  std::size_t columns = 4;
  for (std::size_t mark = 0; mark < static_cast<unsigned char>(stream[2]); ++mark) {
    columns = stream.find('\0', columns) + 1;
  }
  std::string bad_marks = stream;
  std::string bad_kind = stream;
  std::string bad_level = stream;
  bad_marks[columns] = static_cast<char>(0xFF);             // a mark no table has
  bad_kind[columns + rows] = static_cast<char>(0xF0);       // a verb kind past "defective"
  bad_level[columns + 3 * rows] = static_cast<char>(0x01);  // level 0
  const Case cases[] = {
      {"empty", ""},
      {"the counts alone", stream.substr(0, 4)},
      {"cut in the columns", stream.substr(0, columns + rows)},
      {"cut in the meanings", stream.substr(0, stream.size() - 100)},
      {"its last byte missing", stream.substr(0, stream.size() - 1)},
      {"a byte after its end", stream + 'x'},
      {"a mark out of range", bad_marks},
      {"a kind out of range", bad_kind},
      {"level 0", bad_level},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(unpack_lexicon(c.stream)) << c.what;
  }
  EXPECT_TRUE(unpack_lexicon(stream));
}

TEST(Inflate, ReadsEveryKindOfBlockZlibWrites) {
  struct Input {
    const char* what;
    std::string bytes;
  };
  const Input inputs[] = {
      {"nothing", ""},
      {"one byte", "a"},
      {"the lexicon, longer than the window", stream_file()},
      {"bytes that do not repeat", noise(70000)},
      {"one byte repeated, copies over themselves", std::string(100000, 'x')},
  };
  struct Packing {
    const char* what;
    int level;
    int strategy;
  };
  const Packing packings[] = {
      {"stored", 0, Z_DEFAULT_STRATEGY}, {"fast", 1, Z_DEFAULT_STRATEGY},   {"best", 9, Z_DEFAULT_STRATEGY},
      {"fixed codes", 9, Z_FIXED},       {"codes only", 9, Z_HUFFMAN_ONLY}, {"runs", 9, Z_RLE},
  };
  for (const Input& input : inputs) {
    for (const Packing& packing : packings) {
      SCOPED_TRACE(std::string(input.what) + ", " + packing.what);
      const std::optional<std::string> inflated =
          inflate(deflated(input.bytes, packing.level, packing.strategy), input.bytes.size());
      ASSERT_TRUE(inflated);
      EXPECT_TRUE(*inflated == input.bytes);
    }
  }
}

// Bits as deflate packs them: each value's lowest bit first, a Huffman
// code's highest bit first.
class BitWriter {
 public:
  void value(unsigned bits, int count) {
    for (int i = 0; i < count; ++i) {
      bit((bits >> i) & 1U);
    }
  }
  void code(unsigned bits, int count) {
    for (int i = count - 1; i >= 0; --i) {
      bit((bits >> i) & 1U);
    }
  }
  // Up to the next byte: a stored block starts there.
  void to_byte() { held_ = (held_ + 7) / 8 * 8; }
  std::vector<std::uint8_t> bytes() const { return bytes_; }

 private:
  void bit(unsigned bit) {
    if (held_ % 8 == 0) {
      bytes_.push_back(0);
    }
    bytes_.back() = static_cast<std::uint8_t>(bytes_.back() | bit << (held_ % 8));
    ++held_;
  }
  std::vector<std::uint8_t> bytes_;
  int held_ = 0;
};

// A dynamic block of one-bit codes (a, end of block) holding `count` a's,
// then a last stored block of "bc": the stored block's bytes may already
// have been read ahead when its header is.
std::vector<std::uint8_t> dynamic_then_stored(int count) {
  BitWriter out;
  out.value(0, 1);   // not the last block
  out.value(2, 2);   // dynamic codes
  out.value(0, 5);   // 257 literal and length codes
  out.value(0, 5);   // one distance code
  out.value(14, 4);  // 18 lengths of the code-length code, in their order:
  for (const int symbol : {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1}) {
    out.value(symbol == 18 || symbol == 1 ? 1 : 0, 3);  // 1 is "0", 18 is "1"
  }
  const auto zeros = [&out](unsigned times) {
    out.code(1, 1);
    out.value(times - 11, 7);
  };
  zeros(97);       // before a
  out.code(0, 1);  // a: 1 bit
  zeros(138);      // after a ...
  zeros(20);       // ... up to the end of block
  out.code(0, 1);  // end of block: 1 bit
  out.code(0, 1);  // the one distance: 1 bit
  for (int i = 0; i < count; ++i) {
    out.code(0, 1);  // a
  }
  out.code(1, 1);   // end of block
  out.value(1, 1);  // the last block
  out.value(0, 2);  // stored
  out.to_byte();
  out.value(2, 16);
  out.value(0xFFFD, 16);
  out.value('b', 8);
  out.value('c', 8);
  return out.bytes();
}

TEST(Inflate, ReadsAStoredBlockAfterACodedOneWhereverItStarts) {
  for (int count = 0; count < 16; ++count) {
    const std::vector<std::uint8_t> stream = dynamic_then_stored(count);
    const std::string expected = std::string(static_cast<std::size_t>(count), 'a') + "bc";
    ASSERT_EQ(zlib_inflated(stream, 100), expected) << "the stream as zlib reads it, " << count << " a's";
    const std::optional<std::string> inflated = inflate(stream, 100);
    ASSERT_TRUE(inflated) << count << " a's";
    EXPECT_EQ(*inflated, expected) << count << " a's";
  }
}

TEST(Inflate, RefusesADamagedStream) {
  // A fixed block that copies three bytes from one back, with nothing before.
  BitWriter before_start;
  before_start.value(1, 1);         // the last block
  before_start.value(1, 2);         // fixed codes
  before_start.code(0b0000001, 7);  // length 3
  before_start.code(0, 5);          // distance 1
  before_start.code(0, 7);          // end of block
  // A stored block whose length's complement is wrong.
  const std::vector<std::uint8_t> bad_complement = {0x01, 0x05, 0x00, 0x00, 0x00, 'a', 'b', 'c', 'd', 'e'};
  struct Case {
    const char* what;
    std::vector<std::uint8_t> stream;
  };
  const Case cases[] = {
      {"empty", {}},
      {"a block of type 3", {0x07}},
      {"a stored block's length not matched by its complement", bad_complement},
      {"a copy from before the start", before_start.bytes()},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(inflate(c.stream, 1000)) << c.what;
  }

  const std::string text = stream_file().substr(0, 3000);
  const std::vector<std::uint8_t> whole = deflated(text, 9);
  EXPECT_TRUE(inflate(whole, text.size()));
  EXPECT_FALSE(inflate(whole, text.size() - 1)) << "more bytes than asked for";
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    EXPECT_FALSE(inflate(std::span(whole).first(cut), text.size())) << "cut at " << cut;
  }
  // Any byte changed: refused, or some bytes within the limit; never a read
  // or a write out of bounds (the sanitizers' build sees to that).
  for (std::size_t at = 0; at < whole.size(); ++at) {
    std::vector<std::uint8_t> changed = whole;
    changed[at] ^= 0x5A;
    const std::optional<std::string> inflated = inflate(changed, text.size());
    EXPECT_TRUE(!inflated || inflated->size() <= text.size());
  }
}

}  // namespace
}  // namespace vorsa
