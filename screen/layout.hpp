// A typed builder of the vector writer's layout codes: each call adds one
// three-character code with a two-digit value, so a value is never read
// together with the letter of the next code.
#pragma once

#include <cassert>
#include <string>
#include <string_view>

namespace vorsa {

// The pixels of one writer column: where a column code puts the pen, and
// what a table screen measures its columns' room in.
inline constexpr int WriterColumnPixels = 8;

class Layout {
 public:
  // tNN: writer column NN (8 pixels each, from 0).
  Layout& column(int column) { return code('t', column); }
  // uNN: writer row NN (20 pixels each, from 0).
  Layout& row(int row) { return code('u', row); }
  // pNN, qNN: NN writer rows down or up from the pen.
  Layout& down(int rows) { return code('p', rows); }
  Layout& up(int rows) { return code('q', rows); }
  // cNN: palette entry NN.
  Layout& colour(int colour) { return code('c', colour); }
  // fNN: letter style NN.
  Layout& style(int style) { return code('f', style); }
  // A letter-style code as the settings keep it: "f00", "f01" or "f02".
  Layout& style(std::string_view style_code) {
    assert(style_code.size() == 3 && style_code[0] == 'f' && "a letter style code is f and two digits");
    codes_ += style_code;
    return *this;
  }

  const std::string& str() const { return codes_; }
  operator std::string_view() const { return codes_; }

 private:
  Layout& code(char letter, int value) {
    assert(value >= 0 && value <= 99 && "layout values are two digits");
    codes_ += letter;
    codes_ += static_cast<char>('0' + value / 10);
    codes_ += static_cast<char>('0' + value % 10);
    return *this;
  }

  std::string codes_;
};

}  // namespace vorsa
