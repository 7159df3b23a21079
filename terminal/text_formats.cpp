// JSON strings and CSV fields in UTF-8.
#include "terminal/text_formats.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "screen/cp437.hpp"

namespace vorsa {

namespace {

// The characters that are the same in code page 437 and UTF-8 and that
// neither format quotes: most of any text, copied in runs.
constexpr std::array<bool, 256> PlainCharacters = [] {
  std::array<bool, 256> plain{};
  for (std::size_t byte = 0x20; byte < 0x7F; ++byte) {
    plain[byte] = byte != '"' && byte != '\\' && byte != ',';
  }
  return plain;
}();

constexpr bool plain(char character) { return PlainCharacters[static_cast<unsigned char>(character)]; }

// Calls `special` with each character that is not plain, after the run of
// plain ones before it has been copied.
template <typename Special>
void append_runs(std::string& out, std::string_view text, const Special& special) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = at;
    while (end < text.size() && plain(text[end])) {
      ++end;
    }
    out.append(text.substr(at, end - at));
    if (end < text.size()) {
      special(text[end]);
      ++end;
    }
    at = end;
  }
}

template <typename Plain>
bool all_of_text(std::string_view text, const Plain& plain_character) {
  for (const char character : text) {
    if (!plain_character(character)) {
      return false;
    }
  }
  return true;
}

}  // namespace

void append_utf8(std::string& out, std::string_view cp437_text) {
  append_runs(out, cp437_text, [&out](char character) { out += cp437_to_utf8(std::string_view(&character, 1)); });
}

void append_json_text(std::string& out, std::string_view cp437_text) {
  append_runs(out, cp437_text, [&out](char character) {
    for (const char byte_of_utf8 : cp437_to_utf8(std::string_view(&character, 1))) {
      const auto byte = static_cast<unsigned char>(byte_of_utf8);
      if (byte_of_utf8 == '"' || byte_of_utf8 == '\\') {
        out += '\\';
        out += byte_of_utf8;
      } else if (byte < 0x20) {
        static constexpr std::string_view Hex = "0123456789abcdef";
        out += "\\u00";
        out += Hex[byte >> 4];
        out += Hex[byte & 0xF];
      } else {
        out += byte_of_utf8;
      }
    }
  });
}

std::string json_string(std::string_view cp437_text) {
  std::string quoted = "\"";
  append_json_text(quoted, cp437_text);
  quoted += '"';
  return quoted;
}

void append_csv_field(std::string& out, std::string_view cp437_text) {
  // Almost every field is plain: it is the same in UTF-8 and needs no quotes.
  if (all_of_text(cp437_text, plain)) {
    out += cp437_text;
    return;
  }
  const std::string text = cp437_to_utf8(cp437_text);
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char character : text) {
    out += character;
    if (character == '"') {
      out += '"';
    }
  }
  out += '"';
}

namespace {

// The bytes gathered before they go out in one write: two pages, which
// serve the whole of the largest table.
constexpr std::size_t ChunkBytes = 1 << 13;

}  // namespace

PrintedText::PrintedText(TextSink& sink) : sink_(sink) { bytes_.resize(ChunkBytes + ChunkBytes / 4); }

void PrintedText::grow(std::size_t count) { bytes_.resize(std::max(2 * bytes_.size(), size_ + count)); }

void PrintedText::put_converted(std::string_view cp437_text) {
  std::string utf8;
  append_utf8(utf8, cp437_text);
  put_utf8(utf8);
}

void PrintedText::put_json(std::string_view cp437_text) {
  if (all_of_text(cp437_text, [](char character) { return plain(character) || character == ','; })) {
    put_utf8(cp437_text);
    return;
  }
  std::string escaped;
  append_json_text(escaped, cp437_text);
  put_utf8(escaped);
}

void PrintedText::put_csv_field(std::string_view cp437_first, std::string_view cp437_second) {
  // Almost every field is plain: the same in UTF-8, and it needs no quotes.
  const auto csv_plain = [](char character) { return plain(character) || character == '\\'; };
  if (all_of_text(cp437_first, csv_plain) && all_of_text(cp437_second, csv_plain)) {
    put_utf8(cp437_first);
    put_utf8(cp437_second);
    return;
  }
  std::string field;
  append_csv_field(field, std::string(cp437_first).append(cp437_second));
  put_utf8(field);
}

void PrintedText::put_blanks(std::size_t count) {
  std::memset(room_for(count), ' ', count);
  size_ += count;
}

void PrintedText::boundary() {
  if (size_ >= ChunkBytes) {
    write_out();
  }
}

void PrintedText::write_out() {
  if (size_ > 0) {
    sink_.write({bytes_.data(), size_});
    size_ = 0;
  }
}

std::string csv_field(std::string_view cp437_text) {
  std::string field;
  append_csv_field(field, cp437_text);
  return field;
}

}  // namespace vorsa
