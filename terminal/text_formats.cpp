// JSON strings and CSV fields in UTF-8.
#include "terminal/text_formats.hpp"

#include "screen/cp437.hpp"

namespace vorsa {

std::string json_string(std::string_view cp437_text) {
  std::string quoted = "\"";
  for (const char character : cp437_to_utf8(cp437_text)) {
    const auto byte = static_cast<unsigned char>(character);
    if (character == '"' || character == '\\') {
      quoted += '\\';
      quoted += character;
    } else if (byte < 0x20) {
      static constexpr std::string_view Hex = "0123456789abcdef";
      quoted += "\\u00";
      quoted += Hex[byte >> 4];
      quoted += Hex[byte & 0xF];
    } else {
      quoted += character;
    }
  }
  return quoted + "\"";
}

std::string csv_field(std::string_view cp437_text) {
  const std::string text = cp437_to_utf8(cp437_text);
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    return text;
  }
  std::string quoted = "\"";
  for (const char character : text) {
    quoted += character;
    if (character == '"') {
      quoted += '"';
    }
  }
  return quoted + "\"";
}

}  // namespace vorsa
