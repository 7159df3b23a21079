// The 256-entry palette of the 800x600 display: the colours the program sets
// at start-up and the customary 256-colour default that the mode brings.
#pragma once

#include <array>
#include <cstdint>

namespace vorsa {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

using Palette = std::array<Rgb, 256>;

// Palette entries the program draws with.
namespace colour {
inline constexpr int background = 0;
inline constexpr int text = 1;
inline constexpr int title_bar = 2;
inline constexpr int heading = 3;
inline constexpr int emphasis = 4;
inline constexpr int frame = 12;
// A form in the tables: its stem in the heading colour, what the ending
// tables added in the default palette's bright yellow.
inline constexpr int stem = heading;
inline constexpr int ending = 14;
inline constexpr int highlight = 15;
}  // namespace colour

// A 6-bit colour component (0 to 63) as an 8-bit one, rounded down.
constexpr std::uint8_t six_bit_to_eight_bit(int component) { return static_cast<std::uint8_t>(component * 255 / 63); }

// A colour packed as 6-bit BBGGRR: blue in bits 16-21, green 8-13, red 0-5.
constexpr Rgb unpack_six_bit_colour(std::uint32_t packed) {
  return {six_bit_to_eight_bit(static_cast<int>(packed & 0x3F)),
          six_bit_to_eight_bit(static_cast<int>((packed >> 8) & 0x3F)),
          six_bit_to_eight_bit(static_cast<int>((packed >> 16) & 0x3F))};
}

// The program's own colours, entries 0 to 4, as packed 6-bit values.
inline constexpr std::array<std::uint32_t, 5> ProgramColours = {
    0x120000,  // 0 background
    0x34282A,  // 1 normal text
    0x182117,  // 2 title bar
    0x222B21,  // 3 headings and forms
    0x26342A,  // 4 typed input and emphasis
};

// The default palette of the 256-colour mode: the 16 classic colours, a
// grey ramp, and the hue wheel in three brightnesses and three saturations.
Palette default_palette();

}  // namespace vorsa
