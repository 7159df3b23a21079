// The vector text writer: applies the layout codes to the pen, then blanks
// the band and draws each character with its glyph program.
#include "screen/vector_text.hpp"

#include <cmath>
#include <cstddef>
#include <string>

#include "screen/glyph_programs.hpp"
#include "screen/screen.hpp"
#include "screen/turtle.hpp"

namespace vorsa {

namespace {

constexpr int ColumnWidth = 8;
constexpr int RowHeight = 20;
constexpr int LettersPerStyle = 26;

// The decimal number at the start of a value (leading blanks skipped, a sign
// allowed, a fraction allowed); 0 when there is none.
double leading_number(std::string_view value) {
  std::size_t at = 0;
  while (at < value.size() && value[at] == ' ') {
    ++at;
  }
  double sign = 1.0;
  if (at < value.size() && (value[at] == '-' || value[at] == '+')) {
    sign = value[at] == '-' ? -1.0 : 1.0;
    ++at;
  }
  double number = 0.0;
  for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at) {
    number = number * 10.0 + (value[at] - '0');
  }
  if (at < value.size() && value[at] == '.') {
    double place = 0.1;
    for (++at; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at) {
      number += (value[at] - '0') * place;
      place /= 10.0;
    }
  }
  return sign * number;
}

// Nearest integer, halves to even.
int round_half_even(double value) {
  const double lower = std::floor(value);
  const double fraction = value - lower;
  double rounded = lower;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0)) {
    rounded = lower + 1.0;
  }
  return static_cast<int>(rounded);
}

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

void VectorWriter::apply_layout(std::string_view layout) {
  for (std::size_t at = 0; at < layout.size(); at += 3) {
    const char code = layout[at];
    const std::string_view value = layout.substr(at + 1, 2);
    const double number = leading_number(value);
    switch (code) {
      case 't': pen_.x_px = round_half_even(ColumnWidth * number); break;
      case 'u': pen_.y_px = round_half_even(RowHeight * number); break;
      case 'p': pen_.y_px = round_half_even(pen_.y_px + RowHeight * number); break;
      case 'q': pen_.y_px = round_half_even(pen_.y_px - RowHeight * number); break;
      case 'c':
        pen_.colour_command = "c" + std::string(value);
        pen_.colour = round_half_even(number);
        break;
      case 'f': pen_.style = round_half_even(number); break;
      default: break;  // other letters are skipped with their value
    }
  }
}

void VectorWriter::run_in_colour(std::string_view program) {
  std::string commands = pen_.colour_command;
  commands += program;
  run_turtle(screen_, commands);
}

void VectorWriter::draw_character(char ch) {
  const int x = pen_.x_px;
  const int y = pen_.y_px;
  // Whatever stood on the band from here to the right edge goes first.
  screen_.draw_box(x, y, ScreenWidth, y + RowHeight, colour::background, true);
  screen_.plot(x, y, colour::background);
  run_turtle(screen_, "s4");
  if (ch == ' ') {
    screen_.set_pen({x + ColumnWidth, y});
  } else if (ch == '.' || ch == ',') {
    run_in_colour("bd12r");
  } else if (ch == '-') {
    run_in_colour("bd6r6");
  } else if (ch >= 'a' && ch <= 'z') {
    const int entry = LettersPerStyle * pen_.style + (ch - 'a' + 1);
    if (entry >= 1 && entry < static_cast<int>(GlyphPrograms.size())) {
      const std::string_view program = GlyphPrograms[static_cast<std::size_t>(entry)];
      run_in_colour(program);
      // Every letter is drawn twice, one pixel apart, for a bolder stroke.
      if (pen_.style == 1) {
        screen_.set_pen({x, y + 1});
        run_in_colour(program);
      } else if (pen_.style == 0 || pen_.style == 2) {
        screen_.set_pen({x + 1, y});
        run_in_colour(program);
      }
    }
  }
  pen_.x_px = screen_.pen().x_px + 3;
}

void VectorWriter::write_vector_text(std::string_view layout, std::string_view text) {
  apply_layout(layout);
  if (text.empty()) {
    return;
  }
  screen_.record_vector_text({pen_.x_px, pen_.y_px, pen_.colour, pen_.style, std::string(text)});
  for (const char ch : text) {
    draw_character(lowered(ch));
  }
}

}  // namespace vorsa
