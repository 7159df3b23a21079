#include "screen/bitmap_font.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>

namespace vorsa {
namespace {

constexpr int Baseline = 12;  // first row below the baseline (font ascent)

bool pixel(const Glyph8x16& g, int row, int col) { return (g[row] & (0x80 >> col)) != 0; }

bool isBlank(const Glyph8x16& g) {
  for (auto row : g)
    if (row != 0) return false;
  return true;
}

// Both are 16 / -1 for a blank glyph, which the callers never pass.
int firstInkRow(const Glyph8x16& g) {
  int r = 0;
  while (r < 16 && g[r] == 0) ++r;
  return r;
}

int lastInkRow(const Glyph8x16& g) {
  int r = 15;
  while (r >= 0 && g[r] == 0) --r;
  return r;
}

// Leftmost inked column of one row; the row must have ink.
int leftmostInk(const Glyph8x16& g, int row) {
  for (int c = 0; c < 8 && row >= 0 && row < 16; ++c)
    if (pixel(g, row, c)) return c;
  ADD_FAILURE() << "row " << row << " has no ink";
  return -1;
}

std::uint8_t mirrored(std::uint8_t row) {
  std::uint8_t out = 0;
  for (int c = 0; c < 8; ++c)
    if (row & (1 << c)) out |= static_cast<std::uint8_t>(0x80 >> c);
  return out;
}

TEST(BitmapFont, EveryShownCharacterHasPixels) {
  // Codes 7 and 14 are filled in from a second source, so a gap there is
  // the likeliest way for a glyph to go missing.
  for (int code = 1; code <= 254; ++code) {
    if (code == ' ') continue;
    EXPECT_FALSE(isBlank(BitmapFont[code])) << "code 0x" << std::hex << code;
  }
}

TEST(BitmapFont, SpaceAndNoBreakSpaceAreBlank) {
  EXPECT_TRUE(isBlank(BitmapFont[0x20]));
  EXPECT_TRUE(isBlank(BitmapFont[0xFF]));
}

TEST(BitmapFont, NoTwoCodesShareAGlyph) {
  // Catches a substitute glyph (such as the font's '?') standing in for a
  // missing code, or a copy-paste slip in the table.
  std::set<Glyph8x16> seen;
  for (int code = 0; code < 256; ++code) {
    if (code == 0xFF) continue;  // blank like the space
    EXPECT_TRUE(seen.insert(BitmapFont[code]).second) << "code 0x" << std::hex << code;
  }
}

TEST(BitmapFont, GlyphsSitOnTheBaseline) {
  // Letters end on the last row above the baseline, descenders and the
  // underscore go below it, the apostrophe stays near the top.
  EXPECT_EQ(lastInkRow(BitmapFont['A']), Baseline - 1);
  EXPECT_EQ(lastInkRow(BitmapFont['x']), Baseline - 1);
  EXPECT_GE(lastInkRow(BitmapFont['g']), Baseline);
  EXPECT_GE(firstInkRow(BitmapFont['_']), Baseline);
  EXPECT_LT(lastInkRow(BitmapFont['\'']), Baseline / 2);
  // Accents sit above the body of the letter.
  EXPECT_LT(firstInkRow(BitmapFont[0x82]), firstInkRow(BitmapFont['e']));  // é
  EXPECT_LT(firstInkRow(BitmapFont[0xA4]), firstInkRow(BitmapFont['n']));  // ñ
}

TEST(BitmapFont, PixelsRunLeftToRightAndTopToBottom) {
  // '/' starts top right and ends bottom left; '\' the other way round.
  const auto& slash = BitmapFont['/'];
  const auto& backslash = BitmapFont['\\'];
  EXPECT_GT(leftmostInk(slash, firstInkRow(slash)), leftmostInk(slash, lastInkRow(slash)));
  EXPECT_LT(leftmostInk(backslash, firstInkRow(backslash)), leftmostInk(backslash, lastInkRow(backslash)));
  // The right-pointing triangle has its flat side on the left.
  const auto& right = BitmapFont[0x10];
  EXPECT_EQ(leftmostInk(right, firstInkRow(right)), 0);
}

TEST(BitmapFont, LeftAndRightTrianglesAreMirrorImages) {
  for (std::size_t r = 0; r < 16; ++r) EXPECT_EQ(mirrored(BitmapFont[0x10][r]), BitmapFont[0x11][r]) << "row " << r;
}

}  // namespace
}  // namespace vorsa
