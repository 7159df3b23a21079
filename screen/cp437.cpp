// Run-time conversions between the program's CP437 text and UTF-8.
#include "screen/cp437.hpp"

namespace vorsa {

namespace {

// The size of the code picks one to four bytes: U+2500 takes the third branch and becomes E2 94
// 80. The code is not checked for surrogates or range; the one caller passes only values from
// Cp437ToUnicode.
void append_utf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// The printable ASCII bytes are the same characters in both.
constexpr bool is_printable_ascii(unsigned char byte) { return byte >= 0x20 && byte < 0x7F; }

constexpr bool printable_ascii_maps_to_itself() {
  for (unsigned byte = 0; byte < Cp437ToUnicode.size(); ++byte) {
    if (is_printable_ascii(static_cast<unsigned char>(byte)) && Cp437ToUnicode[byte] != byte) {
      return false;
    }
  }
  return true;
}
// cp437_to_utf8 copies printable runs without the table, so a table edit in that range must stop
// the build.
static_assert(printable_ascii_maps_to_itself());

void append_escaped(std::string& out, std::string_view bytes) {
  static constexpr char Hex[] = "0123456789abcdef";
  for (const char character : bytes) {
    // Unsigned, so that a byte above 0x7F gives two indexes from 0 to 15 and never a negative one.
    const auto byte = static_cast<unsigned char>(character);
    out += "\\x";
    out.push_back(Hex[byte >> 4]);
    out.push_back(Hex[byte & 0xF]);
  }
}

}  // namespace

std::string quoted_input(std::string_view utf8_text, std::size_t longest) {
  std::string out;
  std::size_t pos = 0;
  for (std::size_t characters = 0; pos < utf8_text.size(); ++characters) {
    // Tested before decoding, so a text of exactly `longest` characters gets no dots: with a limit
    // of 2, "ab" stays whole and "abc" gives "ab...".
    if (characters == longest) {
      return out + "...";
    }
    const std::size_t start = pos;
    const char32_t code = decode_utf8(utf8_text, pos);
    const std::string_view bytes = utf8_text.substr(start, pos - start);
    // A U+FFFD really present in the input takes three bytes, so a length of one marks a decoding
    // failure.
    const bool malformed = code == 0xFFFD && bytes.size() == 1;
    // The backslash is escaped too, or a typed "\x41" would look like an escape made here. U+0085
    // is two bytes and comes out as "\xc2\x85".
    if (malformed || code < 0x20 || (code >= 0x7F && code < 0xA0) || code == '\\') {
      append_escaped(out, bytes);
    } else {
      out += bytes;
    }
  }
  return out;
}

// Most text is printable ASCII: it is copied in runs, and only the other
// bytes go through the table.
std::string cp437_to_utf8(std::string_view cp437_text) {
  std::string out;
  out.reserve(cp437_text.size() + cp437_text.size() / 4);
  std::size_t at = 0;
  while (at < cp437_text.size()) {
    std::size_t end = at;
    while (end < cp437_text.size() && is_printable_ascii(static_cast<unsigned char>(cp437_text[end]))) {
      ++end;
    }
    out.append(cp437_text.substr(at, end - at));
    // The run stopped either at the end of the text or at one byte for the table. Taking that byte
    // here means each pass moves forward, even when the run is empty.
    if (end < cp437_text.size()) {
      append_utf8(out, Cp437ToUnicode[static_cast<unsigned char>(cp437_text[end])]);
      ++end;
    }
    at = end;
  }
  return out;
}

std::string utf8_to_cp437(std::string_view utf8_text) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8_text.size()) {
    // A malformed byte decodes to U+FFFD, which has no table entry, so it is dropped like control
    // characters are.
    const auto byte = unicode_to_cp437(decode_utf8(utf8_text, pos));
    if (byte) {
      out.push_back(static_cast<char>(*byte));
    }
  }
  return out;
}

std::string typed_utf8_to_cp437(std::string_view utf8_text) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8_text.size()) {
    const char32_t code = decode_utf8(utf8_text, pos);
    // Control characters stay as they are: line entry widens a tab and
    // drops the rest.
    if (code < 0x20 || code == 0x7F) {
      // typed_key_byte has no byte for these codes, so without this branch they would turn into
      // "?".
      out.push_back(static_cast<char>(code));
      continue;
    }
    const auto byte = typed_key_byte(code);
    out.push_back(byte ? static_cast<char>(*byte) : '?');
  }
  return out;
}

}  // namespace vorsa
