// The quoting of the formats the terminal commands print: a JSON string and
// a CSV field, from code page 437 text to UTF-8.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "terminal/output_stream.hpp"

namespace vorsa {

// The text a table command prints, made in one buffer that goes out to its
// sink a piece at a time: code page 437 put in as UTF-8, JSON or CSV. A
// table is thousands of short pieces, each copied in one step after one
// look at each of its letters; the buffer's few pages serve the whole table.
class PrintedText {
 public:
  explicit PrintedText(TextSink& sink);
  PrintedText(const PrintedText&) = delete;
  PrintedText& operator=(const PrintedText&) = delete;

  // The UTF-8 of a code page 437 text.
  void put(std::string_view cp437_text) {
    for (const char character : cp437_text) {
      if (!printable_ascii(character)) {
        put_converted(cp437_text);
        return;
      }
    }
    put_utf8(cp437_text);
  }
  // The same inside a JSON string: '"' and '\\' escaped, control bytes as \u00NN.
  void put_json(std::string_view cp437_text);
  // A CSV field of two texts one after the other, quoted where it must be.
  void put_csv_field(std::string_view cp437_first, std::string_view cp437_second = {});
  // Text that is UTF-8 already: the program's own punctuation, what
  // json_string made.
  void put_utf8(std::string_view utf8_text) {
    if (utf8_text.empty()) {
      return;  // a form's empty ending, a cell without a tail
    }
    std::memcpy(room_for(utf8_text.size()), utf8_text.data(), utf8_text.size());
    size_ += utf8_text.size();
  }
  void put_blanks(std::size_t count);

  // The bytes held and not yet written: the positions a line's writer
  // measures and cuts back to.
  std::size_t size() const { return size_; }
  char at(std::size_t position) const { return bytes_[position]; }
  // Drops what follows the first `size` bytes.
  void cut(std::size_t size) { size_ = size < size_ ? size : size_; }
  // Between two lines or two forms: a full buffer goes out here, so that
  // no line is split between two writes.
  void boundary();
  // What is left goes out.
  void write_out();

 private:
  TextSink& sink_;
  std::string bytes_;  // what is to be printed, then room
  std::size_t size_ = 0;

  // The characters that are the same in code page 437 and UTF-8.
  static bool printable_ascii(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return byte >= 0x20 && byte < 0x7F;
  }
  // Room for `count` more bytes.
  char* room_for(std::size_t count) {
    if (size_ + count > bytes_.size()) {
      grow(count);
    }
    return bytes_.data() + size_;
  }
  void grow(std::size_t count);
  // A text with characters outside ASCII.
  void put_converted(std::string_view cp437_text);
};

std::string json_string(std::string_view cp437_text);
std::string csv_field(std::string_view cp437_text);

// The same, each put at the end of `out`, for a printer that builds its
// lines in one buffer. The text of a JSON string without its quotes, so
// that the parts of one string (a stem, its ending) go in one after the other.
void append_json_text(std::string& out, std::string_view cp437_text);
void append_csv_field(std::string& out, std::string_view cp437_text);
// Plain UTF-8.
void append_utf8(std::string& out, std::string_view cp437_text);

}  // namespace vorsa
