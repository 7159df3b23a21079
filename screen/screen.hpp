// The screen model every screen draws on: the 800x600 palette framebuffer,
// the 100x37 bitmap text grid with its cursor, the graphics pen, line entry
// and the keyboard. Backends only show what it holds and feed it keys.
#pragma once

#include <cassert>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen/palette.hpp"

namespace vorsa {

class Platform;

inline constexpr int ScreenWidth = 800;
inline constexpr int ScreenHeight = 600;
inline constexpr int GridColumns = 100;
inline constexpr int GridRows = 37;
inline constexpr int CellWidth = 8;
inline constexpr int CellHeight = 16;
inline constexpr int ZoneWidth = 14;

// What one cell of the text grid last received since the screen was cleared.
struct TextCell {
  unsigned char character = ' ';
  std::uint8_t colour = 0;
  bool written = false;
};

// One text drawn by the vector text writer, as the headless snapshots list it.
struct VectorTextRecord {
  int x_px = 0;
  int y_px = 0;
  int colour = 0;
  int style = 0;
  std::string text;  // CP437, as given to the writer (before lowering)
};

struct PixelPoint {
  int x_px = 0;
  int y_px = 0;
};

struct PixelOffset {
  int dx = 0;
  int dy = 0;
};

// A row of `length` neighbouring pixels starting at an offset from an origin.
struct PixelRun {
  int dx = 0;
  int dy = 0;
  int length = 1;
};

// Pixels of one colour around an origin, laid out once for drawing many
// times: each row as byte masks of eight pixels from the shape's left edge,
// and the rightmost pixel of each row for the screen's row bookkeeping.
struct PixelShape {
  std::vector<PixelRun> runs;  // top row first
  int left_dx = 0;
  int rightmost_dx = 0;
  int top_dy = 0;
  int rows = 0;
  int words_per_row = 0;
  std::vector<std::uint64_t> masks;  // rows * words_per_row, 0xFF for a lit pixel
  std::vector<int> right_dx;         // per row; left_dx - 1 for an empty row
};

// Lays out runs given top row first.
PixelShape make_pixel_shape(std::vector<PixelRun> runs);

// A shape and the origin it is drawn from.
struct PlacedShape {
  PixelPoint origin;
  const PixelShape* shape = nullptr;
};

// What follows a written text: nothing, a line break, or the next print zone.
enum class After { nothing, line_break, next_zone };

// What line entry keeps of a typed character: the character to insert in
// its place, or 0 to refuse it with a beep.
using CharacterFilter = char (*)(char typed);

// A line typed into a field that can be left: the text, or that ESC was
// pressed on an empty line.
struct TypedLine {
  std::string text;
  bool left = false;
};

class Screen {
 public:
  explicit Screen(Platform& platform);

  // Display
  // Opens the display, resets the palette to the default and clears.
  void set_display_mode();
  void set_palette_entry(int index, std::uint32_t packed_six_bit_bbggrr);
  void hide_mouse_cursor();
  // Whole screen to colour 0, text cursor to row 1 column 1, pen to the centre.
  void clear();

  // Text grid; rows 1..37 and columns 1..100.
  void set_text_colour(int colour);
  int text_colour() const { return foreground_; }
  // A position outside the grid is taken to the nearest cell.
  void locate(int row, int column);
  void write(std::string_view cp437_text, After after = After::nothing);
  void line_break();
  void next_zone();
  // Column n of this row, or of the next row when the cursor stands right of n.
  void move_to_column(int column);
  void write_blanks(int count);
  // Decimal, with a leading blank when not negative.
  void write_integer(long value, After after = After::nothing);
  int current_row() const;
  int current_column() const;

  // Keyboard
  // A key typed ahead, or an empty text when none waits; never waits.
  std::string poll_key();
  // Waits for a key and returns its text.
  std::string read_key();
  // Waits for a key and returns its code (255 in the low byte for extended keys).
  int wait_key();
  // Lets the backend take its events during long work; ends the run on a
  // close request.
  void handle_pending_events();
  // Line entry with echo at the cursor in the current colour; ENTER ends it
  // with a line break after the end of the line.
  std::string read_line();
  // Line entry as above, with each typed character through `filter`; ESC on
  // a non-empty line erases it, ESC on an empty line ends the entry as left.
  // The line is a field that ends with the row: a key that would take it
  // further is refused with a beep.
  TypedLine read_line(CharacterFilter filter);
  // Whether the keys now go to line entry: a backend with an on-screen
  // keyboard offers it then.
  bool line_entry_active() const { return line_entry_active_; }

  // Graphics; everything clips to the 800x600 area.
  void plot(int x_px, int y_px, int colour);
  // A shape of pixels of one colour around an origin; the pen does not move.
  void plot_shape(PixelPoint origin, const PixelShape& shape, int colour);
  // Shapes of one colour on background, as plot_shape draws them one by one,
  // for a writer that has just blanked where they go: each shape lies on
  // the screen, and every pixel from its left edge on is background when
  // its turn comes (the shapes before it lie left of it).
  void plot_shapes_on_background(std::span<const PlacedShape> shapes, int colour);
  void draw_line(int x1_px, int y1_px, int x2_px, int y2_px, int colour);
  void draw_box(int x1_px, int y1_px, int x2_px, int y2_px, int colour, bool filled);
  // The background from column x to the right edge over rows top to bottom,
  // as a filled box of the background there; the pen does not move.
  void blank_to_right_edge(int x_px, int top_px, int bottom_px);
  PixelPoint pen() const { return pen_; }
  void set_pen(PixelPoint pen) { pen_ = pen; }
  // The turtle interpreter keeps its scale here between strings.
  float turtle_scale() const { return turtle_scale_; }
  void set_turtle_scale(float scale) { turtle_scale_ = scale; }

  // The vector text writer reports every non-empty text it draws, where the
  // platform keeps them (headless runs, for their snapshots); the list
  // leaves out the texts a later one has blanked.
  bool keeps_vector_texts() const { return keeps_vector_texts_; }
  void record_vector_text(VectorTextRecord record);
  const std::vector<VectorTextRecord>& vector_texts() const {
    drop_blanked_texts();
    return vector_texts_;
  }

  // Read access for backends, snapshots and tests.
  std::uint8_t pixel(int x_px, int y_px) const;
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  const Palette& palette() const { return palette_; }
  const TextCell& cell(int row, int column) const {
    assert(row >= 1 && row <= GridRows && column >= 1 && column <= GridColumns && "cell outside the grid");
    return cells_[static_cast<std::size_t>((row - 1) * GridColumns + (column - 1))];
  }
  // Bumped whenever pixels or palette change, so a backend can skip an
  // upload when nothing changed.
  std::uint64_t frame_version() const { return frame_version_; }
  // The frame version at which pixel row y was last drawn on, and at which
  // the palette last changed: a backend that presented version v need only
  // look again at the rows drawn on after v (drawing may leave a row as it
  // was; a backend that must know compares the row itself).
  std::uint64_t row_version(int y_px) const { return row_versions_[static_cast<std::size_t>(y_px)]; }
  std::uint64_t palette_version() const { return palette_version_; }

 private:
  void put_character(unsigned char character);
  // Draws cells first to last of one row as the grid holds them.
  void draw_cells(int row, int first_column, int last_column);
  // Whether the cell holds `cell` and its pixels still show it.
  bool shows(int row, int column, const TextCell& cell) const;
  void scroll_up();
  void draw_line_entry_caret(int index, int start_row, int start_column, bool visible);
  TypedLine edit_line(CharacterFilter filter, bool leave_on_escape, bool within_row);

  void widen_extent(int y_px, int x_px) {
    int& extent = row_extent_[static_cast<std::size_t>(y_px)];
    extent = x_px > extent ? x_px : extent;
    int& band = band_extent_[static_cast<std::size_t>(y_px / BandHeight)];
    band = x_px > band ? x_px : band;
  }
  // Rows top to bottom (inside the screen) were drawn on by anything but
  // draw_cells, which keeps the versions of the cells it draws.
  void rows_changed(int top_px, int bottom_px);
  // A new frame version, and those pixel rows drawn at it; the grid rows left as they are.
  void pixel_rows_changed(int top_px, int bottom_px);
  // Background over a box inside the screen, visiting only rows that are
  // not already background there.
  void fill_background(int left_px, int top_px, int right_px, int bottom_px);
  // Makes the bands of rows top to bottom hold exactly their rows' extents.
  void recompute_band_extents(int top_px, int bottom_px);
  // Takes out of the list the texts that a later one has blanked. Done when
  // the list is read, and when it has doubled since last done: a text then
  // costs the same however many stand on the screen.
  void drop_blanked_texts() const;

  Platform& platform_;
  // For every pixel row, a column right of which the row is all background:
  // filling with the background beyond it changes nothing and is skipped.
  // Each band of rows keeps the largest extent of its rows (or more), so a
  // fill skips a clean band without looking at its rows.
  static constexpr int BandHeight = 8;
  static_assert(ScreenHeight % BandHeight == 0, "every row belongs to a whole band");
  std::vector<int> row_extent_ = std::vector<int>(ScreenHeight, -1);
  std::vector<int> band_extent_ = std::vector<int>(ScreenHeight / BandHeight, -1);
  std::vector<std::uint64_t> row_versions_ = std::vector<std::uint64_t>(ScreenHeight, 0);
  std::uint64_t palette_version_ = 0;
  std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(ScreenWidth * ScreenHeight, 0);
  std::vector<TextCell> cells_ = std::vector<TextCell>(GridColumns * GridRows);
  // The frame version at which each cell was last drawn, and at which
  // anything else last drew on each row of the grid: a cell drawn after
  // its row was last drawn over still shows what it holds.
  std::vector<std::uint64_t> cell_versions_ = std::vector<std::uint64_t>(GridColumns * GridRows, 0);
  std::vector<std::uint64_t> grid_row_drawn_over_ = std::vector<std::uint64_t>(GridRows, 0);
  Palette palette_ = default_palette();
  bool keeps_vector_texts_ = false;
  mutable std::vector<VectorTextRecord> vector_texts_;
  mutable std::size_t texts_without_blanked_ = 0;  // the list's length when last cleaned
  int foreground_ = 15;
  // The cursor may stand on row 38 after the last row is finished; the next
  // character written then scrolls the grid up one row.
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  int scroll_count_ = 0;
  PixelPoint pen_{ScreenWidth / 2, ScreenHeight / 2};
  float turtle_scale_ = 1.0F;
  std::uint64_t frame_version_ = 0;
  bool line_entry_active_ = false;
};

}  // namespace vorsa
