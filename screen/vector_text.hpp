// The vector text writer: large letters placed by three-character layout
// codes on a grid of 8-pixel columns and 20-pixel rows, drawn with the
// turtle programs of the three letter styles.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/screen.hpp"

namespace vorsa {

class Platform;

// Where the next character goes, in which colour and letter style; kept
// from one call to the next for the whole run.
struct VectorPen {
  int x_px = 0;
  int y_px = 0;                // top of the band of the current line
  std::string colour_command;  // "c" and the two characters of the colour code
  int colour = 0;              // the palette entry the colour command selects
  int style = 0;               // 0, 1 or 2
};

// The pixels a glyph program draws from a pen at (0, 0), as runs top row
// first, and where it leaves the pen: glyphs are drawn from this instead of
// being interpreted afresh. `bold_runs` are the pixels of the letter drawn
// twice, from (0, 0) and from `bold_offset`, as every style draws it.
struct TracedGlyph {
  bool traced = false;
  bool translatable = false;  // false: the program must be interpreted each time
  PixelShape runs;
  PixelShape bold_runs;
  PixelOffset bold_offset;
  PixelOffset end;
};

// The glyph programs of the three letter styles, then the full stop and the hyphen.
inline constexpr int TracedProgramCount = 81;

// What one character of a letter style does to the band, for drawing a
// whole text in one sweep: the traced glyph it draws, if any, and how far
// it moves the pen.
struct TextStep {
  const PixelShape* shape = nullptr;  // into the writer's traced glyphs; none for no pixels
  bool draws_glyph = false;           // takes the pen's colour, as drawing a glyph does
  // Its pixels lie inside the band and left of where the next character
  // starts, so blanking the band for that character would change nothing.
  bool keeps_left = false;
  int advance_px = 3;
  int end_dy = 0;    // where the glyph leaves the screen's pen, below the band's top
  int reach_px = 0;  // how far right of the pen its words reach
  int depth_px = 0;  // how far below the band's top its rows reach
};

class VectorWriter {
 public:
  explicit VectorWriter(Screen& screen);
  ~VectorWriter();

  // Applies the layout codes to the pen, then draws the text (CP437) there.
  void write_vector_text(std::string_view layout, std::string_view text);

  const VectorPen& pen() const { return pen_; }

  // How far right writing `text` (CP437) in letter style `style` moves the
  // pen, in pixels, spacing after its last character included: what a text
  // needs of a column for the next column's text to start clear of it.
  int text_width(std::string_view text, int style);

 private:
  void apply_layout(std::string_view layout);
  // Draws the whole text after one blanking of its band, when every
  // character keeps left of the next and lies on the screen; false, with
  // nothing drawn, otherwise.
  bool draw_in_one_sweep(std::string_view text);
  const std::array<TextStep, 256>& text_steps(int style);
  void draw_character(char ch);
  // Runs a turtle string after the colour command.
  void run_in_colour(std::string_view program);
  // Draws glyph program `entry` after the colour command, as run_in_colour
  // would, from its traced pixels where that gives the same picture.
  void draw_glyph(int entry);
  // Draws the letter of glyph `entry` twice, the second time from one pixel
  // right (one down in style 1), in one pass where both can be traced.
  void draw_bold_glyph(int entry);
  // Whether a glyph drawn from `start` may come from its traced pixels.
  bool can_trace(const TracedGlyph& glyph, PixelPoint start) const;
  const TracedGlyph& traced(int entry);
  // Where glyph program `entry` leaves the pen, from a pen at (0, 0).
  PixelOffset glyph_end(int entry);
  // How far writing one character moves the pen.
  int character_width(char ch, int style);
  Screen& tracing_screen();

  Screen& screen_;
  VectorPen pen_;
  // The colour of pen_.colour_command when it is a plain colour command.
  std::optional<int> plain_colour_;
  std::array<TracedGlyph, TracedProgramCount> traced_glyphs_{};
  // The width of every character in each letter style, measured on first use.
  std::array<std::array<int, 256>, 3> character_widths_{};
  std::array<bool, 3> character_widths_measured_{};
  // What each character does in each letter style, worked out on first use.
  std::array<std::array<TextStep, 256>, 3> text_steps_{};
  std::array<bool, 3> text_steps_known_{};
  // The letters of the text being swept, kept to save an allocation a text.
  std::vector<PlacedShape> swept_letters_;
  // A private screen on which the glyph programs are traced, made on first use.
  std::unique_ptr<Platform> tracing_platform_;
  std::unique_ptr<Screen> tracing_screen_;
};

}  // namespace vorsa
