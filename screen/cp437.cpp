// Run-time conversions between the program's CP437 text and UTF-8.
#include "screen/cp437.hpp"

namespace vorsa {

namespace {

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

void append_escaped(std::string& out, std::string_view bytes) {
  static constexpr char Hex[] = "0123456789abcdef";
  for (const char character : bytes) {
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
    if (characters == longest) {
      return out + "...";
    }
    const std::size_t start = pos;
    const char32_t code = decode_utf8(utf8_text, pos);
    const std::string_view bytes = utf8_text.substr(start, pos - start);
    const bool malformed = code == 0xFFFD && bytes.size() == 1;
    if (malformed || code < 0x20 || (code >= 0x7F && code < 0xA0) || code == '\\') {
      append_escaped(out, bytes);
    } else {
      out += bytes;
    }
  }
  return out;
}

std::string cp437_to_utf8(std::string_view cp437_text) {
  std::string out;
  out.reserve(cp437_text.size());
  for (const char byte : cp437_text) {
    append_utf8(out, Cp437ToUnicode[static_cast<unsigned char>(byte)]);
  }
  return out;
}

std::string utf8_to_cp437(std::string_view utf8_text) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8_text.size()) {
    const auto byte = unicode_to_cp437(decode_utf8(utf8_text, pos));
    if (byte) {
      out.push_back(static_cast<char>(*byte));
    }
  }
  return out;
}

}  // namespace vorsa
