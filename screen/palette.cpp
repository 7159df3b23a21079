// The default 256-colour palette, in 6-bit components as the mode defines it.
#include "screen/palette.hpp"

namespace vorsa {

namespace {

struct SixBit {
  int red;
  int green;
  int blue;
};

// The 16 classic text colours.
// clang-format off
constexpr std::array<SixBit, 16> ClassicColours = {{
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},   // black, blue, green, cyan
    {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},  // red, magenta, brown, light grey
    {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},  // dark grey, light blue, light green, light cyan
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},  // light red, light magenta, yellow, white
}};
// clang-format on

// The grey ramp of entries 16 to 31.
constexpr std::array<int, 16> GreyRamp = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};

// One 24-colour hue wheel is built from a low and a high level: the wheel
// runs blue, magenta, red, yellow, green, cyan and back, rising and falling
// through three steps between the two levels.
constexpr std::array<SixBit, 24> hue_wheel(int low, int mid1, int mid2, int mid3, int high) {
  const std::array<int, 5> up = {low, mid1, mid2, mid3, high};
  std::array<SixBit, 24> wheel{};
  for (int i = 0; i < 24; ++i) {
    const int segment = i / 4;
    const int step = i % 4;
    const int rising = up[static_cast<std::size_t>(step)];
    const int falling = up[static_cast<std::size_t>(4 - step)];
    switch (segment) {
      case 0: wheel[static_cast<std::size_t>(i)] = {rising, low, high}; break;    // blue to magenta
      case 1: wheel[static_cast<std::size_t>(i)] = {high, low, falling}; break;   // magenta to red
      case 2: wheel[static_cast<std::size_t>(i)] = {high, rising, low}; break;    // red to yellow
      case 3: wheel[static_cast<std::size_t>(i)] = {falling, high, low}; break;   // yellow to green
      case 4: wheel[static_cast<std::size_t>(i)] = {low, high, rising}; break;    // green to cyan
      default: wheel[static_cast<std::size_t>(i)] = {low, falling, high}; break;  // cyan to blue
    }
  }
  return wheel;
}

constexpr Rgb to_rgb(SixBit colour) {
  return {six_bit_to_eight_bit(colour.red), six_bit_to_eight_bit(colour.green), six_bit_to_eight_bit(colour.blue)};
}

}  // namespace

Palette default_palette() {
  Palette palette{};
  std::size_t entry = 0;
  for (const SixBit colour : ClassicColours) {
    palette[entry++] = to_rgb(colour);
  }
  for (const int grey : GreyRamp) {
    palette[entry++] = to_rgb({grey, grey, grey});
  }
  // Three brightnesses, each in a strong, a medium and a pale saturation.
  const std::array<std::array<int, 5>, 9> levels = {{
      {0, 16, 31, 47, 63},
      {31, 39, 47, 55, 63},
      {45, 49, 54, 58, 63},
      {0, 7, 14, 21, 28},
      {14, 17, 21, 24, 28},
      {20, 22, 24, 26, 28},
      {0, 4, 8, 12, 16},
      {8, 10, 12, 14, 16},
      {11, 12, 13, 15, 16},
  }};
  for (const auto& level : levels) {
    for (const SixBit colour : hue_wheel(level[0], level[1], level[2], level[3], level[4])) {
      palette[entry++] = to_rgb(colour);
    }
  }
  // Entries 248 to 255 are black.
  return palette;
}

}  // namespace vorsa
