// The vector text writer: large letters placed by three-character layout
// codes on a grid of 8-pixel columns and 20-pixel rows, drawn with the
// turtle programs of the three letter styles.
#pragma once

#include <string>
#include <string_view>

namespace vorsa {

class Screen;

// Where the next character goes, in which colour and letter style; kept
// from one call to the next for the whole run.
struct VectorPen {
  int x_px = 0;
  int y_px = 0;                // top of the band of the current line
  std::string colour_command;  // "c" and the two characters of the colour code
  int colour = 0;              // the palette entry the colour command selects
  int style = 0;               // 0, 1 or 2
};

class VectorWriter {
 public:
  explicit VectorWriter(Screen& screen) : screen_(screen) {}

  // Applies the layout codes to the pen, then draws the text (CP437) there.
  void write_vector_text(std::string_view layout, std::string_view text);

  const VectorPen& pen() const { return pen_; }

 private:
  void apply_layout(std::string_view layout);
  void draw_character(char ch);
  // Runs a turtle string after the colour command.
  void run_in_colour(std::string_view program);

  Screen& screen_;
  VectorPen pen_;
};

}  // namespace vorsa
