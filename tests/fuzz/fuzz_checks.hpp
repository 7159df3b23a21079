// Checks the fuzz targets share: what a message on the terminal must be,
// written apart from the program's own decoder so that neither can hide a
// fault of the other.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace vorsa::fuzz {

[[noreturn]] inline void fail(const char* target, const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "%s: %s\n%.*s\n", target, what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

// The longest a message's quote of the input can be: 40 characters of up
// to four bytes, each byte written as \xNN.
inline constexpr std::size_t LongestQuote = 40 * 4 * 4 + 3;
// A message that quotes one piece of the input, with room for its words.
inline constexpr std::size_t LongestQuotingMessage = LongestQuote + 200;

// Well-formed UTF-8 in the shortest form, no surrogate, nothing past U+10FFFF.
inline bool strict_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      length = 1;
      code = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) {
      return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        return false;
      }
      code = (code << 6) | (next & 0x3F);
    }
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || (code >= 0xD800 && code <= 0xDFFF) ||
        code > 0x10FFFF) {
      return false;
    }
    i += length;
  }
  return true;
}

// A message a terminal shows as it is: strict UTF-8 with no control
// character (C0, DEL or C1), of a length a person reads.
inline bool one_printable_line(std::string_view text, std::size_t longest = 2000) {
  if (text.empty() || text.size() > longest || !strict_utf8(text)) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool c1 = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if (byte < 0x20 || byte == 0x7F || c1) {
      return false;
    }
  }
  return true;
}

// Lines each ending with "\n", every one of them printable.
inline bool printable_lines(std::string_view text) {
  if (text.empty() || text.back() != '\n') {
    return false;
  }
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    if (!one_printable_line(text.substr(start, end - start))) {
      return false;
    }
    start = end + 1;
  }
  return true;
}

}  // namespace vorsa::fuzz
