// The 8x16 code-page-437 font of the text grid.
#pragma once
#include <array>
#include <cstdint>
namespace vorsa {
// One glyph: 16 rows, top first; bit 7 of each byte is the leftmost pixel.
using Glyph8x16 = std::array<std::uint8_t, 16>;
extern const std::array<Glyph8x16, 256> BitmapFont;
}  // namespace vorsa
