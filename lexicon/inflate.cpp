// A small inflater for raw deflate streams: stored, fixed and dynamic
// blocks. A code of up to nine bits is found at once in a table of its
// next nine bits; a longer one is read a bit at a time through the counts
// of its canonical Huffman code. Every read is checked against the end of
// the stream and every copy against what is already unpacked, so that a
// damaged stream fails instead of reading or writing out of bounds.
#include "lexicon/inflate.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vorsa {

namespace {

constexpr int LongestCode = 15;
constexpr int QuickBits = 9;         // codes this long or shorter are found at once
constexpr int LiteralSymbols = 288;  // the literals, the end of a block and the lengths
constexpr int DistanceSymbols = 30;
constexpr int CodeLengthSymbols = 19;
constexpr int EndOfBlock = 256;
constexpr int FirstLength = 257;

// The lengths and distances a code stands for: its base, plus as many bits
// after it as its extra says.
constexpr std::array<std::uint16_t, 29> LengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> LengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, DistanceSymbols> DistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, DistanceSymbols> DistanceExtra = {
    0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block gives the lengths of its code-length code.
constexpr std::array<std::uint8_t, CodeLengthSymbols> CodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                                         11, 4,  12, 3, 13, 2, 14, 1, 15};

// The stream's bits, the first of each byte lowest: the rest of the byte
// being read, and the whole bytes after it that peek() took ahead.
class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // The next count bits (up to 16) as a number, the first bit lowest;
  // nullopt past the end of the stream.
  std::optional<unsigned> bits(int count) {
    while (held_ < count) {
      if (at_ >= bytes_.size()) {
        return std::nullopt;
      }
      buffer_ |= static_cast<std::uint32_t>(bytes_[at_++]) << held_;
      held_ += 8;
    }
    const unsigned value = buffer_ & ((1U << count) - 1U);
    buffer_ >>= count;
    held_ -= count;
    return value;
  }

  // The next count bits (up to 16) without taking them, those past the end
  // of the stream as zeros; held() says how many are real.
  unsigned peek(int count) {
    while (held_ < count && at_ < bytes_.size()) {
      buffer_ |= static_cast<std::uint32_t>(bytes_[at_++]) << held_;
      held_ += 8;
    }
    return buffer_ & ((1U << count) - 1U);
  }
  int held() const { return held_; }
  // Takes count bits that peek() has shown.
  void skip(int count) {
    buffer_ >>= count;
    held_ -= count;
  }

  // Drops the rest of the byte being read: a stored block starts at a
  // byte. Whole bytes peek() took ahead stay held.
  void to_byte() {
    const int rest = held_ % 8;
    buffer_ >>= rest;
    held_ -= rest;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  std::uint32_t buffer_ = 0;
  int held_ = 0;
};

// A symbol found from the next bits at once, and its code's length; length
// 0 where the code is longer than QuickBits or is no code.
struct QuickSymbol {
  std::uint16_t symbol = 0;
  std::uint8_t length = 0;
};

// A canonical Huffman code as the counts of its codes of each length and
// its symbols in the order of their codes, and the symbols of its short
// codes by the next QuickBits bits of the stream.
struct Code {
  std::array<std::uint16_t, LongestCode + 1> count{};
  std::array<std::uint16_t, LiteralSymbols> symbol{};
  std::array<QuickSymbol, std::size_t{1} << QuickBits> quick{};
};

// The code whose symbols have these code lengths (0: not used); nullopt
// when the lengths ask for more codes than there are. A code with room to
// spare is kept: a code it lacks fails when it is read.
std::optional<Code> code_of(std::span<const std::uint8_t> lengths) {
  Code code;
  for (const std::uint8_t length : lengths) {
    ++code.count[length];
  }
  code.count[0] = 0;
  int room = 1;
  for (int length = 1; length <= LongestCode; ++length) {
    room = room * 2 - code.count[length];
    if (room < 0) {
      return std::nullopt;
    }
  }
  std::array<std::uint16_t, LongestCode + 1> next{};  // where the next symbol of each length goes
  for (int length = 1; length < LongestCode; ++length) {
    next[length + 1] = static_cast<std::uint16_t>(next[length] + code.count[length]);
  }
  for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
    if (lengths[symbol] != 0) {
      code.symbol[next[lengths[symbol]]++] = static_cast<std::uint16_t>(symbol);
    }
  }
  // Each short code, its first bit first as the stream has it, under every
  // value of the bits after it.
  std::array<unsigned, LongestCode + 1> first_code{};
  for (int length = 1; length < LongestCode; ++length) {
    first_code[length + 1] = (first_code[length] + code.count[length]) << 1U;
  }
  for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
    const int length = lengths[symbol];
    if (length == 0 || length > QuickBits) {
      continue;
    }
    const unsigned value = first_code[length]++;
    unsigned reversed = 0;
    for (int bit = 0; bit < length; ++bit) {
      reversed |= ((value >> bit) & 1U) << (length - 1 - bit);
    }
    for (unsigned after = 0; after < (1U << (QuickBits - length)); ++after) {
      code.quick[reversed | after << length] = {static_cast<std::uint16_t>(symbol), static_cast<std::uint8_t>(length)};
    }
  }
  return code;
}

// The next symbol of a code. Codes of one length are consecutive numbers,
// after those of the length before doubled: a code read so far is one of
// this length when it falls among them.
std::optional<int> read_symbol(BitReader& in, const Code& code) {
  const QuickSymbol quick = code.quick[in.peek(QuickBits)];
  if (quick.length != 0 && quick.length <= in.held()) {
    in.skip(quick.length);
    return quick.symbol;
  }
  int read = 0;   // the bits read so far, the first highest
  int first = 0;  // the first code of this length
  int index = 0;  // the place of that code's symbol
  for (int length = 1; length <= LongestCode; ++length) {
    const std::optional<unsigned> bit = in.bits(1);
    if (!bit) {
      return std::nullopt;
    }
    read |= static_cast<int>(*bit);
    const int count = code.count[length];
    if (read - first < count) {
      return code.symbol[static_cast<std::size_t>(index + read - first)];
    }
    index += count;
    first = (first + count) << 1;
    read <<= 1;
  }
  return std::nullopt;
}

// A stored block: its length, the length's complement, then its bytes.
bool read_stored(BitReader& in, std::string& out, std::size_t most_bytes) {
  in.to_byte();
  const std::optional<unsigned> length = in.bits(16);
  const std::optional<unsigned> complement = in.bits(16);
  if (!length || !complement || *length != (~*complement & 0xFFFFU) || out.size() + *length > most_bytes) {
    return false;
  }
  for (unsigned i = 0; i < *length; ++i) {
    const std::optional<unsigned> byte = in.bits(8);
    if (!byte) {
      return false;
    }
    out.push_back(static_cast<char>(*byte));
  }
  return true;
}

// The literals and copies of a block, up to its end code.
bool read_coded(BitReader& in, const Code& literals, const Code& distances, std::string& out, std::size_t most_bytes) {
  for (;;) {
    const std::optional<int> symbol = read_symbol(in, literals);
    if (!symbol) {
      return false;
    }
    if (*symbol < EndOfBlock) {
      if (out.size() >= most_bytes) {
        return false;
      }
      out.push_back(static_cast<char>(*symbol));
      continue;
    }
    if (*symbol == EndOfBlock) {
      return true;
    }
    const auto slot = static_cast<std::size_t>(*symbol - FirstLength);
    if (slot >= LengthBase.size()) {
      return false;
    }
    const std::optional<unsigned> length_extra = in.bits(LengthExtra[slot]);
    const std::optional<int> distance_slot = read_symbol(in, distances);
    if (!length_extra || !distance_slot || *distance_slot >= DistanceSymbols) {
      return false;
    }
    const auto distance_at = static_cast<std::size_t>(*distance_slot);
    const std::optional<unsigned> distance_extra = in.bits(DistanceExtra[distance_at]);
    if (!distance_extra) {
      return false;
    }
    const std::size_t length = LengthBase[slot] + *length_extra;
    const std::size_t distance = DistanceBase[distance_at] + *distance_extra;
    if (distance > out.size() || out.size() + length > most_bytes) {
      return false;
    }
    // A copy may overlap what it writes: byte by byte.
    for (std::size_t i = 0; i < length; ++i) {
      const char copied = out[out.size() - distance];
      out.push_back(copied);
    }
  }
}

// The fixed codes of a block of type 1.
bool read_fixed(BitReader& in, std::string& out, std::size_t most_bytes) {
  std::array<std::uint8_t, LiteralSymbols> literal_lengths{};
  for (std::size_t symbol = 0; symbol < literal_lengths.size(); ++symbol) {
    literal_lengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
  }
  std::array<std::uint8_t, DistanceSymbols> distance_lengths{};
  distance_lengths.fill(5);
  const std::optional<Code> literals = code_of(literal_lengths);
  const std::optional<Code> distances = code_of(distance_lengths);
  return literals && distances && read_coded(in, *literals, *distances, out, most_bytes);
}

// A block of type 2: its codes' lengths, themselves coded, then its data.
bool read_dynamic(BitReader& in, std::string& out, std::size_t most_bytes) {
  const std::optional<unsigned> literal_count = in.bits(5);
  const std::optional<unsigned> distance_count = in.bits(5);
  const std::optional<unsigned> length_count = in.bits(4);
  if (!literal_count || !distance_count || !length_count) {
    return false;
  }
  const std::size_t literals = *literal_count + 257;
  const std::size_t distances = *distance_count + 1;
  if (literals > 286 || distances > DistanceSymbols) {
    return false;
  }
  std::array<std::uint8_t, CodeLengthSymbols> code_length_lengths{};
  for (std::size_t i = 0; i < *length_count + 4; ++i) {
    const std::optional<unsigned> length = in.bits(3);
    if (!length) {
      return false;
    }
    code_length_lengths[CodeLengthOrder[i]] = static_cast<std::uint8_t>(*length);
  }
  const std::optional<Code> code_lengths = code_of(code_length_lengths);
  if (!code_lengths) {
    return false;
  }
  // 16 repeats the length before 3 to 6 times, 17 and 18 give 3 to 10 and
  // 11 to 138 unused symbols.
  std::array<std::uint8_t, 286 + DistanceSymbols> lengths{};
  std::size_t given = 0;
  while (given < literals + distances) {
    const std::optional<int> symbol = read_symbol(in, *code_lengths);
    if (!symbol) {
      return false;
    }
    if (*symbol < 16) {
      lengths[given++] = static_cast<std::uint8_t>(*symbol);
      continue;
    }
    if (*symbol == 16 && given == 0) {
      return false;
    }
    const std::uint8_t repeated = *symbol == 16 ? lengths[given - 1] : 0;
    const std::optional<unsigned> extra = in.bits(*symbol == 16 ? 2 : *symbol == 17 ? 3 : 7);
    if (!extra) {
      return false;
    }
    const std::size_t times = (*symbol == 18 ? 11 : 3) + *extra;
    if (given + times > literals + distances) {
      return false;
    }
    for (std::size_t i = 0; i < times; ++i) {
      lengths[given++] = repeated;
    }
  }
  if (lengths[EndOfBlock] == 0) {
    return false;  // a block that could never end
  }
  const std::optional<Code> literal_code = code_of(std::span(lengths).first(literals));
  const std::optional<Code> distance_code = code_of(std::span(lengths).subspan(literals, distances));
  return literal_code && distance_code && read_coded(in, *literal_code, *distance_code, out, most_bytes);
}

}  // namespace

std::optional<std::string> inflate(std::span<const std::uint8_t> deflated, std::size_t most_bytes) {
  BitReader in(deflated);
  std::string out;
  // Room for what text packs into at most: few streams grow more than that.
  out.reserve(std::min(most_bytes, deflated.size() * 8));
  for (bool last = false; !last;) {
    const std::optional<unsigned> header = in.bits(3);
    if (!header) {
      return std::nullopt;
    }
    last = (*header & 1U) != 0;
    bool read = false;
    switch (*header >> 1U) {
      case 0: read = read_stored(in, out, most_bytes); break;
      case 1: read = read_fixed(in, out, most_bytes); break;
      case 2: read = read_dynamic(in, out, most_bytes); break;
      default: break;  // type 3 is no block
    }
    if (!read) {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace vorsa
