// The turtle interpreter: reads the drawing commands of a glyph program and
// moves a sub-pixel working position over the framebuffer, drawing pixels
// and lines in the foreground colour.
#include "screen/turtle.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "screen/screen.hpp"

namespace vorsa {

namespace {

// One step along a diagonal, in x and in y.
constexpr float DiagonalStep = 0.70710677F;
constexpr float Sqrt2 = 1.4142135F;
// Counts are read up to this size; the program's strings never come near it,
// and it keeps step counts and coordinates well inside int.
constexpr long LargestCount = 99999;
constexpr float LargestSteps = 1.0e6F;

struct Position {
  float x = 0.0F;
  float y = 0.0F;
};

// The pixel under a coordinate; far-off coordinates are held where the
// conversion to int stays defined.
int pixel_of(float coordinate) {
  return static_cast<int>(std::clamp(std::floor(coordinate), -LargestSteps, LargestSteps));
}

class TurtleReader {
 public:
  explicit TurtleReader(std::string_view commands) : text_(commands) {}

  bool at_end() const { return next_ >= text_.size(); }
  char take() { return text_[next_++]; }
  char peek() const { return at_end() ? '\0' : text_[next_]; }

  // Optional blanks, an optional sign, optional blanks, then decimal digits.
  // Nothing is consumed when no digits follow.
  std::optional<long> number() {
    std::size_t at = next_;
    skip_blanks(at);
    bool negative = false;
    if (at < text_.size() && (text_[at] == '-' || text_[at] == '+')) {
      negative = text_[at] == '-';
      ++at;
      skip_blanks(at);
    }
    if (at >= text_.size() || !is_digit(text_[at])) {
      return std::nullopt;
    }
    long value = 0;
    while (at < text_.size() && is_digit(text_[at])) {
      value = std::min(value * 10 + (text_[at] - '0'), LargestCount);
      ++at;
    }
    next_ = at;
    return negative ? -value : value;
  }

  // The comma between the two numbers of an M command, after optional blanks.
  bool comma() {
    std::size_t at = next_;
    skip_blanks(at);
    if (at < text_.size() && text_[at] == ',') {
      next_ = at + 1;
      return true;
    }
    return false;
  }

 private:
  static bool is_digit(char c) { return c >= '0' && c <= '9'; }
  void skip_blanks(std::size_t& at) const {
    while (at < text_.size() && text_[at] == ' ') {
      ++at;
    }
  }

  std::string_view text_;
  std::size_t next_ = 0;
};

struct Direction {
  float dx = 0.0F;
  float dy = 0.0F;
  bool diagonal = false;
};

std::optional<Direction> direction_of(char command) {
  switch (command) {
    case 'r': return Direction{1.0F, 0.0F, false};
    case 'e': return Direction{DiagonalStep, -DiagonalStep, true};
    case 'u': return Direction{0.0F, -1.0F, false};
    case 'h': return Direction{-DiagonalStep, -DiagonalStep, true};
    case 'l': return Direction{-1.0F, 0.0F, false};
    case 'g': return Direction{-DiagonalStep, DiagonalStep, true};
    case 'd': return Direction{0.0F, 1.0F, false};
    case 'f': return Direction{DiagonalStep, DiagonalStep, true};
    default: return std::nullopt;
  }
}

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

void run_turtle(Screen& screen, std::string_view commands) {
  const PixelPoint pen_before = screen.pen();
  Position position{static_cast<float>(pen_before.x_px) + 0.5F, static_cast<float>(pen_before.y_px) + 0.5F};
  bool blind = false;      // B: move without drawing
  bool come_back = false;  // N: draw, then return to where the move began
  TurtleReader reader(commands);

  // A command without the number it needs ends the string; the pen stays
  // where it was before the string.
  const auto abandon = [&] { screen.set_pen(pen_before); };

  const auto finish_move = [&](Position moved) {
    if (!come_back) {
      position = {std::floor(moved.x) + 0.5F, std::floor(moved.y) + 0.5F};
    }
    blind = false;
    come_back = false;
  };

  while (!reader.at_end()) {
    const char command = lowered(reader.take());
    if (command == 'b') {
      blind = true;
    } else if (command == 'n') {
      come_back = true;
    } else if (const auto direction = direction_of(command)) {
      const long count = reader.number().value_or(1);
      const float sign = count < 0 ? -1.0F : 1.0F;
      const float length = static_cast<float>(count < 0 ? -count : count) * screen.turtle_scale();
      const float steps = (direction->diagonal ? length * Sqrt2 : length) + 0.5F;
      const int k = static_cast<int>(std::clamp(steps, 0.0F, LargestSteps));
      Position walker = position;
      const int colour = screen.text_colour();
      if (!blind) {
        screen.plot(pixel_of(walker.x), pixel_of(walker.y), colour);
      }
      for (int step = 0; step < k; ++step) {
        walker.x += sign * direction->dx;
        walker.y += sign * direction->dy;
        if (!blind) {
          screen.plot(pixel_of(walker.x), pixel_of(walker.y), colour);
        }
      }
      finish_move(walker);
    } else if (command == 'm') {
      const bool plus_sign = reader.peek() == '+';
      const auto x = reader.number();
      if (!x || !reader.comma()) {
        return abandon();
      }
      const auto y = reader.number();
      if (!y) {
        return abandon();
      }
      Position target;
      if (plus_sign || *x < 0 || *y < 0) {
        target = {position.x + screen.turtle_scale() * static_cast<float>(*x),
                  position.y + screen.turtle_scale() * static_cast<float>(*y)};
      } else {
        target = {static_cast<float>(*x) + 0.5F, static_cast<float>(*y) + 0.5F};
      }
      if (!blind) {
        screen.draw_line(pixel_of(position.x), pixel_of(position.y), pixel_of(target.x), pixel_of(target.y),
                         screen.text_colour());
      }
      finish_move(target);
    } else if (command == 'c') {
      const auto colour = reader.number();
      if (!colour) {
        return abandon();
      }
      screen.set_text_colour(static_cast<int>(*colour));
    } else if (command == 's') {
      const auto scale = reader.number();
      if (!scale) {
        return abandon();
      }
      screen.set_turtle_scale(static_cast<float>(*scale) / 4.0F);
    }
  }
  screen.set_pen({pixel_of(position.x), pixel_of(position.y)});
}

}  // namespace vorsa
