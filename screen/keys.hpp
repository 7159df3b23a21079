// The key model: a key is a text of one byte (its CP437 code) or two bytes
// (255 and a scan code), and screens recognise a key by its last byte.
#pragma once

#include <string>
#include <string_view>

namespace vorsa::key {

inline constexpr unsigned char backspace = 8;
inline constexpr unsigned char tab = 9;
inline constexpr unsigned char enter = 13;
inline constexpr unsigned char escape = 27;
inline constexpr unsigned char extended = 255;

// Scan codes that follow the byte 255.
inline constexpr unsigned char f1 = 59;
inline constexpr unsigned char f10 = 68;
inline constexpr unsigned char home = 71;
inline constexpr unsigned char up = 72;
inline constexpr unsigned char page_up = 73;
inline constexpr unsigned char left = 75;
inline constexpr unsigned char right = 77;
inline constexpr unsigned char end = 79;
inline constexpr unsigned char down = 80;
inline constexpr unsigned char page_down = 81;
inline constexpr unsigned char insert = 82;
inline constexpr unsigned char del = 83;

inline std::string ordinary(unsigned char code) { return std::string(1, static_cast<char>(code)); }
inline std::string extended_key(unsigned char scan_code) {
  return std::string{static_cast<char>(extended), static_cast<char>(scan_code)};
}

// The byte by which screens recognise a key: its last one (0 for no key).
constexpr unsigned char last_byte(std::string_view key_text) {
  return key_text.empty() ? 0 : static_cast<unsigned char>(key_text.back());
}

constexpr bool is_extended(std::string_view key_text) {
  return key_text.size() == 2 && static_cast<unsigned char>(key_text[0]) == extended;
}

// The code that waiting for a key returns: the character code of an
// ordinary key; for an extended key 255 in the low byte, the scan code above.
constexpr int key_code(std::string_view key_text) {
  if (key_text.empty()) {
    return 0;
  }
  if (is_extended(key_text)) {
    return extended | (static_cast<unsigned char>(key_text[1]) << 8);
  }
  return static_cast<unsigned char>(key_text[0]);
}

}  // namespace vorsa::key
