// The screen model: framebuffer drawing, the text grid, and line entry.
#include "screen/screen.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "screen/bit_cast.hpp"
#include "screen/bitmap_font.hpp"
#include "screen/keys.hpp"
#include "screen/platform.hpp"

namespace vorsa {

namespace {

// The pending row: the cursor has moved past the last row, and the next
// character written scrolls the grid first.
constexpr int PendingRow = GridRows + 1;

constexpr std::size_t cell_index(int row, int column) {
  return static_cast<std::size_t>((row - 1) * GridColumns + (column - 1));
}

// For each byte of a bitmap glyph row, the eight pixels it lights, as a mask
// of 0xFF bytes in pixel order (the top bit is the leftmost pixel).
constexpr std::array<std::uint64_t, 256> make_glyph_row_masks() {
  std::array<std::uint64_t, 256> masks{};
  for (std::size_t bits = 0; bits < masks.size(); ++bits) {
    std::array<std::uint8_t, CellWidth> row{};
    for (std::size_t x = 0; x < row.size(); ++x) {
      row[x] = (bits & (0x80U >> x)) != 0 ? 0xFF : 0x00;
    }
    masks[bits] = vorsa::bit_cast<std::uint64_t>(row);
  }
  return masks;
}
constexpr std::array<std::uint64_t, 256> GlyphRowMasks = make_glyph_row_masks();
static_assert(CellWidth == sizeof(std::uint64_t), "a glyph row is one 64-bit word of pixels");

constexpr std::uint64_t every_byte(std::uint8_t value) { return 0x0101010101010101ULL * value; }

// The rows of a shape where it is drawn: its first pixel and row extent on
// the screen, and what each row writes.
struct ShapeRows {
  std::uint8_t* first_pixel;
  int* first_extent;
  const PixelShape& shape;
  int origin_x;
  int left;
  std::uint64_t ink;
};

// Draws every row of a shape `Words` words wide (0: as wide as it says).
// A row that is background from the shape's left edge on is written without
// being read; the others keep what stands between the lit pixels.
template <int Words, bool AllBackground>
void plot_rows(const ShapeRows& at) {
  // Everything the loop reads is taken into locals first: the pixel stores
  // may alias anything, and would make the compiler read it all again at
  // every row.
  const int words = Words != 0 ? Words : at.shape.words_per_row;
  const int rows = at.shape.rows;
  const int origin_x = at.origin_x;
  const int left = at.left;
  const std::uint64_t ink = at.ink;
  const std::uint64_t paper = every_byte(colour::background);
  const std::uint64_t* mask = at.shape.masks.data();
  const int* right_dx = at.shape.right_dx.data();
  std::uint8_t* line = at.first_pixel;
  int* extent = at.first_extent;
  for (int row = 0; row < rows; ++row, mask += words, line += ScreenWidth) {
    if (AllBackground) {
      // The row's extent lies left of the shape: the shape's right end on
      // the row (left of its left edge for an empty row) is the new one.
      for (int word = 0; word < words; ++word) {
        const std::uint64_t eight = (ink & mask[word]) | (paper & ~mask[word]);
        std::memcpy(line + word * 8, &eight, sizeof eight);
      }
      extent[row] = origin_x + right_dx[row];
      continue;
    }
    const int row_extent = extent[row];
    if (row_extent < left) {
      for (int word = 0; word < words; ++word) {
        const std::uint64_t eight = (ink & mask[word]) | (paper & ~mask[word]);
        std::memcpy(line + word * 8, &eight, sizeof eight);
      }
    } else {
      for (int word = 0; word < words; ++word) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, line + word * 8, sizeof eight);
        eight = (eight & ~mask[word]) | (ink & mask[word]);
        std::memcpy(line + word * 8, &eight, sizeof eight);
      }
    }
    const int right = origin_x + right_dx[row];
    extent[row] = right > row_extent ? right : row_extent;
  }
}

// Writes the rows of a shape `Words` words wide (0: as wide as it says) on
// background, without reading it; the screen's extents are left to the caller.
template <int Words>
void write_rows(std::uint8_t* line, const PixelShape& shape, std::uint64_t ink) {
  // Read into locals first: the pixel stores may alias anything.
  const int rows = shape.rows;
  const std::uint64_t paper = every_byte(colour::background);
  const std::uint64_t* mask = shape.masks.data();
  if constexpr (Words == 0) {
    const int words = shape.words_per_row;
    for (int row = 0; row < rows; ++row, mask += words, line += ScreenWidth) {
      for (int word = 0; word < words; ++word) {
        const std::uint64_t eight = (ink & mask[word]) | (paper & ~mask[word]);
        std::memcpy(line + word * 8, &eight, sizeof eight);
      }
    }
  } else {
    // A row's words are all made before any is stored, so that they go as one.
    for (int row = 0; row < rows; ++row, mask += Words, line += ScreenWidth) {
      std::array<std::uint64_t, Words> eights{};
      for (std::size_t word = 0; word < eights.size(); ++word) {
        eights[word] = (ink & mask[word]) | (paper & ~mask[word]);
      }
      std::memcpy(line, eights.data(), sizeof eights);
    }
  }
}

}  // namespace

Screen::Screen(Platform& platform) : platform_(platform), keeps_vector_texts_(platform.keeps_vector_texts()) {}

void Screen::set_display_mode() {
  platform_.open_display();
  palette_ = default_palette();
  foreground_ = colour::highlight;
  clear();
}

void Screen::set_palette_entry(int index, std::uint32_t packed_six_bit_bbggrr) {
  assert(index >= 0 && index < 256 && "palette index must be 0 to 255");
  palette_[static_cast<std::size_t>(index)] = unpack_six_bit_colour(packed_six_bit_bbggrr);
  ++frame_version_;
  palette_version_ = frame_version_;
}

void Screen::hide_mouse_cursor() { platform_.hide_mouse_cursor(); }

void Screen::pixel_rows_changed(int top_px, int bottom_px) {
  ++frame_version_;
  std::fill(row_versions_.begin() + top_px, row_versions_.begin() + bottom_px + 1, frame_version_);
}

void Screen::rows_changed(int top_px, int bottom_px) {
  pixel_rows_changed(top_px, bottom_px);
  const int last_grid_row = std::min(bottom_px / CellHeight, GridRows - 1);
  for (int grid_row = top_px / CellHeight; grid_row <= last_grid_row; ++grid_row) {
    grid_row_drawn_over_[static_cast<std::size_t>(grid_row)] = frame_version_;
  }
}

void Screen::clear() {
  // Only what stands left of each row's extent can differ from the background.
  for (int band = 0; band < ScreenHeight / BandHeight; ++band) {
    if (band_extent_[static_cast<std::size_t>(band)] < 0) {
      continue;
    }
    for (int y = band * BandHeight; y < (band + 1) * BandHeight; ++y) {
      const int extent = row_extent_[static_cast<std::size_t>(y)];
      std::uint8_t* line = &pixels_[static_cast<std::size_t>(y * ScreenWidth)];
      std::fill(line, line + extent + 1, static_cast<std::uint8_t>(colour::background));
    }
  }
  std::fill(row_extent_.begin(), row_extent_.end(), -1);
  std::fill(band_extent_.begin(), band_extent_.end(), -1);
  std::fill(cells_.begin(), cells_.end(), TextCell{});
  vector_texts_.clear();
  texts_without_blanked_ = 0;
  cursor_row_ = 1;
  cursor_column_ = 1;
  pen_ = {ScreenWidth / 2, ScreenHeight / 2};
  rows_changed(0, ScreenHeight - 1);
}

void Screen::set_text_colour(int colour) { foreground_ = colour & 0xFF; }

void Screen::locate(int row, int column) {
  cursor_row_ = std::clamp(row, 1, GridRows);
  cursor_column_ = std::clamp(column, 1, GridColumns);
}

void Screen::draw_cells(int row, int first_column, int last_column) {
  const TextCell* first_cell = &cells_[cell_index(row, first_column)];
  const int count = last_column - first_column + 1;
  const int left = (first_column - 1) * CellWidth;
  const int top = (row - 1) * CellHeight;
  const std::uint64_t paper = every_byte(colour::background);
  const int right = left + count * CellWidth - 1;
  std::uint8_t* line = &pixels_[static_cast<std::size_t>(top * ScreenWidth + left)];
  int* extent = &row_extent_[static_cast<std::size_t>(top)];
  // Each cell's colour and glyph taken once, not again at each pixel row.
  std::array<std::uint64_t, GridColumns> inks{};
  std::array<const std::uint8_t*, GridColumns> glyphs{};
  for (int cell = 0; cell < count; ++cell) {
    inks[static_cast<std::size_t>(cell)] = every_byte(first_cell[cell].colour);
    glyphs[static_cast<std::size_t>(cell)] = BitmapFont[first_cell[cell].character].data();
  }
  for (int y = 0; y < CellHeight; ++y, line += ScreenWidth, ++extent) {
    for (int cell = 0; cell < count; ++cell) {
      const std::uint64_t ink = inks[static_cast<std::size_t>(cell)];
      const std::uint64_t mask = GlyphRowMasks[glyphs[static_cast<std::size_t>(cell)][y]];
      const std::uint64_t eight = (ink & mask) | (paper & ~mask);
      std::memcpy(line + cell * CellWidth, &eight, sizeof eight);
    }
    *extent = std::max(*extent, right);
  }
  static_assert(CellHeight % BandHeight == 0, "a cell covers whole bands");
  for (int band = top / BandHeight; band < (top + CellHeight) / BandHeight; ++band) {
    int& band_extent = band_extent_[static_cast<std::size_t>(band)];
    band_extent = std::max(band_extent, right);
  }
  // Only the cells are drawn on: the row's other cells still show theirs.
  pixel_rows_changed(top, top + CellHeight - 1);
  std::fill(&cell_versions_[cell_index(row, first_column)], &cell_versions_[cell_index(row, last_column)] + 1,
            frame_version_);
}

bool Screen::shows(int row, int column, const TextCell& cell) const {
  const std::size_t index = cell_index(row, column);
  const TextCell& shown = cells_[index];
  return shown.written && shown.character == cell.character && shown.colour == cell.colour &&
         cell_versions_[index] > grid_row_drawn_over_[static_cast<std::size_t>(row - 1)];
}

void Screen::scroll_up() {
  const auto row_pixels = static_cast<std::ptrdiff_t>(CellHeight * ScreenWidth);
  const auto grid_pixels = static_cast<std::ptrdiff_t>(GridRows) * row_pixels;
  std::copy(pixels_.begin() + row_pixels, pixels_.begin() + grid_pixels, pixels_.begin());
  std::fill(pixels_.begin() + grid_pixels - row_pixels, pixels_.begin() + grid_pixels, colour::background);
  const int grid_height = GridRows * CellHeight;
  std::copy(row_extent_.begin() + CellHeight, row_extent_.begin() + grid_height, row_extent_.begin());
  std::fill(row_extent_.begin() + grid_height - CellHeight, row_extent_.begin() + grid_height, -1);
  recompute_band_extents(0, grid_height - 1);
  std::copy(cells_.begin() + GridColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - GridColumns, cells_.end(), TextCell{});
  ++scroll_count_;
  rows_changed(0, grid_height - 1);
}

void Screen::put_character(unsigned char character) {
  if (cursor_row_ >= PendingRow) {
    scroll_up();
    cursor_row_ = GridRows;
  }
  TextCell& text_cell = cells_[cell_index(cursor_row_, cursor_column_)];
  text_cell = {character, static_cast<std::uint8_t>(foreground_), true};
  draw_cells(cursor_row_, cursor_column_, cursor_column_);
  if (++cursor_column_ > GridColumns) {
    cursor_column_ = 1;
    ++cursor_row_;
  }
}

void Screen::write(std::string_view cp437_text, After after) {
  // A text that scrolls everything on the grid away leaves only its own last
  // rows: start from a blank grid on the first of them, as scrolling would.
  const long start = static_cast<long>(cursor_row_ - 1) * GridColumns + (cursor_column_ - 1);
  const long last_row = (start + static_cast<long>(cp437_text.size()) - 1) / GridColumns;
  const long scrolls = last_row - (GridRows - 1);
  if (!cp437_text.empty() && scrolls >= GridRows) {
    const int grid_height = GridRows * CellHeight;
    std::fill(pixels_.begin(), pixels_.begin() + static_cast<std::ptrdiff_t>(grid_height) * ScreenWidth,
              colour::background);
    std::fill(row_extent_.begin(), row_extent_.begin() + grid_height, -1);
    recompute_band_extents(0, grid_height - 1);
    std::fill(cells_.begin(), cells_.end(), TextCell{});
    scroll_count_ += static_cast<int>(scrolls);
    rows_changed(0, grid_height - 1);
    cp437_text.remove_prefix(static_cast<std::size_t>(scrolls * GridColumns - start));
    cursor_row_ = 1;
    cursor_column_ = 1;
  }
  // The characters that fall on one row go in one pass over its pixel rows.
  while (!cp437_text.empty()) {
    if (cursor_row_ >= PendingRow) {
      put_character(static_cast<unsigned char>(cp437_text.front()));
      cp437_text.remove_prefix(1);
      continue;
    }
    const auto count = std::min(cp437_text.size(), static_cast<std::size_t>(GridColumns - cursor_column_ + 1));
    // A status line written again as it stands costs no drawing: only the
    // cells from the first to the last that would change are drawn.
    int first_changed = GridColumns + 1;
    int last_changed = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const TextCell cell{static_cast<unsigned char>(cp437_text[i]), static_cast<std::uint8_t>(foreground_), true};
      const int column = cursor_column_ + static_cast<int>(i);
      if (!shows(cursor_row_, column, cell)) {
        first_changed = std::min(first_changed, column);
        last_changed = column;
        cells_[cell_index(cursor_row_, column)] = cell;
      }
    }
    const int last_column = cursor_column_ + static_cast<int>(count) - 1;
    if (first_changed <= last_changed) {
      draw_cells(cursor_row_, first_changed, last_changed);
    }
    cp437_text.remove_prefix(count);
    cursor_column_ = last_column + 1;
    if (cursor_column_ > GridColumns) {
      cursor_column_ = 1;
      ++cursor_row_;
    }
  }
  if (after == After::line_break) {
    line_break();
  } else if (after == After::next_zone) {
    next_zone();
  }
}

void Screen::line_break() {
  cursor_column_ = 1;
  if (++cursor_row_ > PendingRow) {
    scroll_up();
    cursor_row_ = PendingRow;
  }
}

void Screen::next_zone() {
  const int zone_start = ((cursor_column_ - 1) / ZoneWidth + 1) * ZoneWidth + 1;
  if (zone_start >= 99) {
    line_break();
    return;
  }
  write_blanks(zone_start - cursor_column_);
}

void Screen::move_to_column(int column) {
  column = std::clamp(column, 1, GridColumns);
  if (cursor_column_ > column) {
    line_break();
  }
  cursor_column_ = column;
}

void Screen::write_blanks(int count) {
  for (int i = 0; i < count; ++i) {
    put_character(' ');
  }
}

void Screen::write_integer(long value, After after) {
  std::string text = std::to_string(value);
  if (value >= 0) {
    text.insert(text.begin(), ' ');
  }
  write(text, after);
}

int Screen::current_row() const { return std::min(cursor_row_, GridRows); }

int Screen::current_column() const { return cursor_column_; }

std::string Screen::poll_key() { return platform_.poll_key(*this); }

std::string Screen::read_key() {
  for (;;) {
    std::string key_text = platform_.wait_key(*this);
    if (!key_text.empty()) {
      return key_text;
    }
  }
}

void Screen::handle_pending_events() { platform_.handle_pending_events(*this); }

int Screen::wait_key() { return key::key_code(read_key()); }

void Screen::draw_line_entry_caret(int index, int start_row, int start_column, bool visible) {
  const int offset = start_column - 1 + index;
  const int row = start_row + offset / GridColumns;
  const int column = offset % GridColumns + 1;
  if (row < 1 || row > GridRows) {
    return;
  }
  const int left = (column - 1) * CellWidth;
  const int top = (row - 1) * CellHeight;
  if (visible) {
    for (int y = CellHeight - 2; y < CellHeight; ++y) {
      for (int x = 0; x < CellWidth; ++x) {
        pixels_[static_cast<std::size_t>((top + y) * ScreenWidth + left + x)] ^= static_cast<std::uint8_t>(foreground_);
      }
      widen_extent(top + y, left + CellWidth - 1);
    }
    rows_changed(top + CellHeight - 2, top + CellHeight - 1);
  } else {
    // The caret is drawn by XOR, so drawing it again removes it.
    draw_line_entry_caret(index, start_row, start_column, true);
  }
}

std::string Screen::read_line() { return edit_line(nullptr, false, false).text; }

TypedLine Screen::read_line(CharacterFilter filter) { return edit_line(filter, true, true); }

TypedLine Screen::edit_line(CharacterFilter filter, bool leave_on_escape, bool within_row) {
  // Also when the run ends inside the entry.
  struct EntryActive {
    bool& active;
    explicit EntryActive(bool& flag) : active(flag) { active = true; }
    ~EntryActive() { active = false; }
    EntryActive(const EntryActive&) = delete;
    EntryActive& operator=(const EntryActive&) = delete;
  } entry_active(line_entry_active_);
  std::string line;
  bool left = false;
  std::size_t edit = 0;
  std::size_t cells_shown = 0;
  if (cursor_row_ >= PendingRow) {
    scroll_up();
    cursor_row_ = GridRows;
  }
  // The row of the line's first character; above row 1 once a long line has
  // scrolled its start off the grid.
  int start_row = cursor_row_;
  const int start_column = cursor_column_;
  // A field ends with its row: a longer datum would push the screen away.
  const std::size_t longest = within_row ? static_cast<std::size_t>(GridColumns - start_column + 1) : std::string::npos;

  // Redraws the cells from index `first` of the line to the end of what was
  // shown before, so that typing costs one cell and a shorter line blanks
  // what it no longer covers.
  const auto redraw_from = [&](std::size_t first) {
    const std::size_t total = std::max(line.size(), cells_shown);
    const int hidden = (1 - start_row) * GridColumns - (start_column - 1);
    if (hidden > 0) {
      first = std::max(first, static_cast<std::size_t>(hidden));
    }
    for (std::size_t i = first; i < total; ++i) {
      const int offset = start_column - 1 + static_cast<int>(i);
      int row = start_row + offset / GridColumns;
      if (row > GridRows) {
        scroll_up();
        --start_row;
        --row;
      }
      cursor_row_ = row;
      cursor_column_ = offset % GridColumns + 1;
      put_character(i < line.size() ? static_cast<unsigned char>(line[i]) : ' ');
    }
    cells_shown = line.size();
  };

  for (;;) {
    draw_line_entry_caret(static_cast<int>(edit), start_row, start_column, true);
    const std::string key_text = read_key();
    draw_line_entry_caret(static_cast<int>(edit), start_row, start_column, false);
    const unsigned char code = key::last_byte(key_text);
    std::size_t changed_from = line.size() + cells_shown + 1;  // nothing changed
    if (key::is_extended(key_text)) {
      switch (code) {
        case key::left: edit -= edit > 0 ? 1 : 0; break;
        case key::right: edit += edit < line.size() ? 1 : 0; break;
        case key::home: edit = 0; break;
        case key::end: edit = line.size(); break;
        case key::up: edit -= edit >= GridColumns ? GridColumns : 0; break;
        case key::down: edit += edit + GridColumns <= line.size() ? GridColumns : 0; break;
        case key::del:
          if (edit < line.size()) {
            line.erase(edit, 1);
            changed_from = edit;
          } else {
            platform_.beep();
          }
          break;
        default: break;  // other extended keys mean nothing to line entry
      }
    } else if (code == key::enter) {
      break;
    } else if (code == key::backspace) {
      if (edit > 0) {
        line.erase(--edit, 1);
        changed_from = edit;
      }
    } else if (code == key::escape) {
      if (leave_on_escape && line.empty()) {
        left = true;
        break;
      }
      line.clear();
      edit = 0;
      changed_from = 0;
    } else if (code == key::tab) {
      const std::size_t blanks = 8 - edit % 8;
      if (line.size() + blanks > longest) {
        platform_.beep();
        continue;
      }
      line.insert(edit, blanks, ' ');
      changed_from = edit;
      edit += blanks;
    } else if (code >= 32) {
      const char kept = filter != nullptr ? filter(static_cast<char>(code)) : static_cast<char>(code);
      if (kept == '\0' || line.size() >= longest) {
        platform_.beep();
      } else {
        line.insert(edit, 1, kept);
        changed_from = edit;
        ++edit;
      }
    }
    redraw_from(changed_from);
  }
  // The line break follows the end of the line, wherever the edit position is.
  const int end_offset = start_column - 1 + static_cast<int>(line.size());
  cursor_row_ = std::min(start_row + end_offset / GridColumns, PendingRow);
  cursor_column_ = end_offset % GridColumns + 1;
  line_break();
  return {line, left};
}

void Screen::plot(int x_px, int y_px, int colour) {
  pen_ = {x_px, y_px};
  if (x_px < 0 || y_px < 0 || x_px >= ScreenWidth || y_px >= ScreenHeight) {
    return;
  }
  pixels_[static_cast<std::size_t>(y_px * ScreenWidth + x_px)] = static_cast<std::uint8_t>(colour);
  widen_extent(y_px, x_px);
  rows_changed(y_px, y_px);
}

void Screen::plot_shape(PixelPoint origin, const PixelShape& shape, int colour) {
  if (shape.rows == 0) {
    return;
  }
  const int left = origin.x_px + shape.left_dx;
  const int top = origin.y_px + shape.top_dy;
  const int bottom = top + shape.rows - 1;
  const int words = shape.words_per_row;
  if (left < 0 || top < 0 || left + words * 8 > ScreenWidth || bottom >= ScreenHeight) {
    // Partly off the screen: the runs, each cut to the screen.
    const auto value = static_cast<std::uint8_t>(colour);
    for (const PixelRun run : shape.runs) {
      const int y = origin.y_px + run.dy;
      const int first = std::max(origin.x_px + run.dx, 0);
      const int last = std::min(origin.x_px + run.dx + run.length, ScreenWidth) - 1;
      if (y >= 0 && y < ScreenHeight && first <= last) {
        std::fill(&pixels_[static_cast<std::size_t>(y * ScreenWidth + first)],
                  &pixels_[static_cast<std::size_t>(y * ScreenWidth + last)] + 1, value);
        widen_extent(y, last);
        rows_changed(y, y);
      }
    }
    return;
  }
  // One look at the bands tells whether every row is background from the
  // shape's left edge on, as it is where the writer has just blanked.
  const int right = origin.x_px + shape.rightmost_dx;
  bool clean = true;
  for (int band = top / BandHeight; band <= bottom / BandHeight; ++band) {
    int& band_extent = band_extent_[static_cast<std::size_t>(band)];
    clean = clean && band_extent < left;
    band_extent = std::max(band_extent, right);
  }
  const ShapeRows rows{&pixels_[static_cast<std::size_t>(top * ScreenWidth + left)],
                       &row_extent_[static_cast<std::size_t>(top)],
                       shape,
                       origin.x_px,
                       left,
                       every_byte(static_cast<std::uint8_t>(colour))};
  // Letters are one or two words wide; a fixed width lets the rows unroll.
  switch (shape.words_per_row) {
    case 1: clean ? plot_rows<1, true>(rows) : plot_rows<1, false>(rows); break;
    case 2: clean ? plot_rows<2, true>(rows) : plot_rows<2, false>(rows); break;
    default: clean ? plot_rows<0, true>(rows) : plot_rows<0, false>(rows); break;
  }
  rows_changed(top, bottom);
}

void Screen::plot_shapes_on_background(std::span<const PlacedShape> shapes, int colour) {
  const std::uint64_t ink = every_byte(static_cast<std::uint8_t>(colour));
  int top = ScreenHeight;
  int bottom = -1;
  int right = -1;
  for (const PlacedShape& placed : shapes) {
    const PixelShape& shape = *placed.shape;
    if (shape.rows == 0) {
      continue;
    }
    const int left = placed.origin.x_px + shape.left_dx;
    const int first_row = placed.origin.y_px + shape.top_dy;
    assert(left >= 0 && first_row >= 0 && left + shape.words_per_row * 8 <= ScreenWidth &&
           first_row + shape.rows <= ScreenHeight && "only shapes wholly on the screen are drawn on background");
    assert(std::all_of(&row_extent_[static_cast<std::size_t>(first_row)],
                       &row_extent_[static_cast<std::size_t>(first_row + shape.rows - 1)] + 1,
                       [left](int extent) { return extent < left; }) &&
           "blank the band before drawing shapes on it, left to right");
    std::uint8_t* line = &pixels_[static_cast<std::size_t>(first_row * ScreenWidth + left)];
    switch (shape.words_per_row) {
      case 1: write_rows<1>(line, shape, ink); break;
      case 2: write_rows<2>(line, shape, ink); break;
      default: write_rows<0>(line, shape, ink); break;
    }
    top = std::min(top, first_row);
    bottom = std::max(bottom, first_row + shape.rows - 1);
    right = std::max(right, placed.origin.x_px + shape.rightmost_dx);
  }
  if (bottom < 0) {
    return;
  }
  // The shapes' rightmost pixel is right of all they drew on each row: one
  // extent for every row they cover, rather than each shape's own.
  for (int y = top; y <= bottom; ++y) {
    int& extent = row_extent_[static_cast<std::size_t>(y)];
    extent = std::max(extent, right);
  }
  for (int band = top / BandHeight; band <= bottom / BandHeight; ++band) {
    int& band_extent = band_extent_[static_cast<std::size_t>(band)];
    band_extent = std::max(band_extent, right);
  }
  rows_changed(top, bottom);
}

PixelShape make_pixel_shape(std::vector<PixelRun> runs) {
  PixelShape shape;
  if (runs.empty()) {
    return shape;
  }
  int left = runs.front().dx;
  int right = left;
  for (const PixelRun run : runs) {
    assert(run.length > 0 && run.dy >= runs.front().dy && "runs go top row first, each at least one pixel long");
    left = std::min(left, run.dx);
    right = std::max(right, run.dx + run.length - 1);
  }
  shape.left_dx = left;
  shape.rightmost_dx = right;
  shape.top_dy = runs.front().dy;
  shape.rows = runs.back().dy - shape.top_dy + 1;
  shape.words_per_row = (right - left) / 8 + 1;
  shape.masks.assign(static_cast<std::size_t>(shape.rows * shape.words_per_row), 0);
  shape.right_dx.assign(static_cast<std::size_t>(shape.rows), left - 1);
  for (const PixelRun run : runs) {
    const int row = run.dy - shape.top_dy;
    std::uint64_t* row_masks = &shape.masks[static_cast<std::size_t>(row * shape.words_per_row)];
    for (int x = run.dx - left; x < run.dx - left + run.length; ++x) {
      std::array<std::uint8_t, 8> bytes = vorsa::bit_cast<std::array<std::uint8_t, 8>>(row_masks[x / 8]);
      bytes[static_cast<std::size_t>(x % 8)] = 0xFF;
      row_masks[x / 8] = vorsa::bit_cast<std::uint64_t>(bytes);
    }
    int& row_right = shape.right_dx[static_cast<std::size_t>(row)];
    row_right = std::max(row_right, run.dx + run.length - 1);
  }
  shape.runs = std::move(runs);
  return shape;
}

void Screen::draw_line(int x1_px, int y1_px, int x2_px, int y2_px, int colour) {
  // Frames are mostly level and upright lines: those go a row or a column
  // at a time, with the same pixels as the general line.
  if (y1_px == y2_px) {
    if (y1_px >= 0 && y1_px < ScreenHeight) {
      const int left = std::max(std::min(x1_px, x2_px), 0);
      const int right = std::min(std::max(x1_px, x2_px), ScreenWidth - 1);
      if (left <= right) {
        std::uint8_t* line = &pixels_[static_cast<std::size_t>(y1_px * ScreenWidth)];
        std::fill(line + left, line + right + 1, static_cast<std::uint8_t>(colour));
        widen_extent(y1_px, right);
        rows_changed(y1_px, y1_px);
      }
    }
    pen_ = {x2_px, y2_px};
    return;
  }
  if (x1_px == x2_px) {
    if (x1_px >= 0 && x1_px < ScreenWidth) {
      const int top = std::max(std::min(y1_px, y2_px), 0);
      const int bottom = std::min(std::max(y1_px, y2_px), ScreenHeight - 1);
      std::uint8_t* pixel = &pixels_[static_cast<std::size_t>(top * ScreenWidth + x1_px)];
      int* extent = &row_extent_[static_cast<std::size_t>(top)];
      for (int y = top; y <= bottom; ++y, pixel += ScreenWidth, ++extent) {
        *pixel = static_cast<std::uint8_t>(colour);
        *extent = std::max(*extent, x1_px);
      }
      if (top <= bottom) {
        // Each band once, rather than once for each of its rows.
        for (int band = top / BandHeight; band <= bottom / BandHeight; ++band) {
          int& band_extent = band_extent_[static_cast<std::size_t>(band)];
          band_extent = std::max(band_extent, x1_px);
        }
        rows_changed(top, bottom);
      }
    }
    pen_ = {x2_px, y2_px};
    return;
  }
  const int dx = std::abs(x2_px - x1_px);
  const int dy = -std::abs(y2_px - y1_px);
  const int step_x = x1_px < x2_px ? 1 : -1;
  const int step_y = y1_px < y2_px ? 1 : -1;
  int error = dx + dy;
  int x = x1_px;
  int y = y1_px;
  for (;;) {
    plot(x, y, colour);
    if (x == x2_px && y == y2_px) {
      break;
    }
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x += step_x;
    }
    if (doubled <= dx) {
      error += dx;
      y += step_y;
    }
  }
  pen_ = {x2_px, y2_px};
}

void Screen::draw_box(int x1_px, int y1_px, int x2_px, int y2_px, int colour, bool filled) {
  if (filled) {
    const int left = std::max(std::min(x1_px, x2_px), 0);
    const int right = std::min(std::max(x1_px, x2_px), ScreenWidth - 1);
    const int top = std::max(std::min(y1_px, y2_px), 0);
    const int bottom = std::min(std::max(y1_px, y2_px), ScreenHeight - 1);
    const auto fill = static_cast<std::uint8_t>(colour);
    // A box wholly left or right of the screen has no column to fill.
    if (left > right || top > bottom) {
      // nothing to fill
    } else if (fill != colour::background) {
      for (int y = top; y <= bottom; ++y) {
        std::uint8_t* line = &pixels_[static_cast<std::size_t>(y * ScreenWidth)];
        std::fill(line + left, line + right + 1, fill);
        widen_extent(y, right);
      }
      rows_changed(top, bottom);
    } else {
      fill_background(left, top, right, bottom);
    }
  } else {
    draw_line(x1_px, y1_px, x2_px, y1_px, colour);
    draw_line(x2_px, y1_px, x2_px, y2_px, colour);
    draw_line(x2_px, y2_px, x1_px, y2_px, colour);
    draw_line(x1_px, y2_px, x1_px, y1_px, colour);
  }
  pen_ = {x2_px, y2_px};
}

void Screen::blank_to_right_edge(int x_px, int top_px, int bottom_px) {
  const int left = std::max(x_px, 0);
  const int top = std::max(top_px, 0);
  const int bottom = std::min(bottom_px, ScreenHeight - 1);
  if (left < ScreenWidth && top <= bottom) {
    fill_background(left, top, ScreenWidth - 1, bottom);
  }
}

void Screen::fill_background(int left, int top, int right, int bottom) {
  for (int band = top / BandHeight; band <= bottom / BandHeight; ++band) {
    if (band_extent_[static_cast<std::size_t>(band)] < left) {
      continue;  // every row of the band is background from `left` on
    }
    const int first = std::max(top, band * BandHeight);
    const int last = std::min(bottom, band * BandHeight + BandHeight - 1);
    int changed_top = ScreenHeight;
    int changed_bottom = -1;
    for (int y = first; y <= last; ++y) {
      int& extent = row_extent_[static_cast<std::size_t>(y)];
      if (left > extent) {
        continue;
      }
      std::uint8_t* line = &pixels_[static_cast<std::size_t>(y * ScreenWidth)];
      std::fill(line + left, line + std::min(right, extent) + 1, static_cast<std::uint8_t>(colour::background));
      if (right >= extent) {
        extent = left - 1;
      }
      changed_top = std::min(changed_top, y);
      changed_bottom = y;
    }
    if (changed_bottom >= 0) {
      recompute_band_extents(first, last);
      rows_changed(changed_top, changed_bottom);
    }
  }
}

void Screen::recompute_band_extents(int top_px, int bottom_px) {
  for (int band = top_px / BandHeight; band <= bottom_px / BandHeight; ++band) {
    const auto first = row_extent_.begin() + band * BandHeight;
    band_extent_[static_cast<std::size_t>(band)] = *std::max_element(first, first + BandHeight);
  }
}

void Screen::record_vector_text(VectorTextRecord record) {
  if (!keeps_vector_texts_) {
    return;
  }
  vector_texts_.push_back(std::move(record));
  if (vector_texts_.size() >= 2 * texts_without_blanked_ + 64) {
    drop_blanked_texts();
  }
}

std::uint8_t Screen::pixel(int x_px, int y_px) const {
  assert(x_px >= 0 && y_px >= 0 && x_px < ScreenWidth && y_px < ScreenHeight && "pixel outside the screen");
  return pixels_[static_cast<std::size_t>(y_px * ScreenWidth + x_px)];
}

}  // namespace vorsa
