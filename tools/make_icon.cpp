// Draws the program's icon with its own turtle letters: the "v" of the
// first letter style, enlarged, on the program's background. Writes a
// square palette PNG, 64 pixels a side unless another size is given (up to
// the screen's height). Usage: make_icon FILE [SIZE]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "screen/headless_platform.hpp"
#include "screen/palette.hpp"
#include "screen/screen.hpp"
#include "screen/snapshot.hpp"
#include "screen/turtle.hpp"

int main(int argc, char** argv) {
  constexpr int BaseSize = 64;
  const int size = argc == 3 ? std::atoi(argv[2]) : BaseSize;
  if (argc < 2 || argc > 3 || size < BaseSize || size > vorsa::ScreenHeight) {
    std::fprintf(stderr, "usage: make_icon FILE [SIZE from %d to %d]\n", BaseSize, vorsa::ScreenHeight);
    return 2;
  }
  vorsa::HeadlessPlatform platform({});
  vorsa::Screen screen(platform);
  screen.set_display_mode();
  for (std::size_t entry = 0; entry < vorsa::ProgramColours.size(); ++entry) {
    screen.set_palette_entry(static_cast<int>(entry), vorsa::ProgramColours[entry]);
  }
  screen.draw_box(0, 0, size - 1, size - 1, vorsa::colour::title_bar, false);
  // The "v" glyph of style 0 at four pixels a unit in the 64-pixel icon,
  // drawn several times a pixel apart for a heavy stroke, as the writer
  // thickens its letters; a larger icon is the same drawing enlarged.
  const auto scaled = [size](int length) { return length * size / BaseSize; };
  const std::string glyph = "s" + std::to_string(scaled(16)) + "c04bd2m+5,10m+5,-10";
  for (int dx = 0; dx < scaled(5); ++dx) {
    screen.set_pen({scaled(10) + dx, scaled(4)});
    vorsa::run_turtle(screen, glyph);
  }
  if (!vorsa::write_png(screen, argv[1], 0, 0, size, size)) {
    std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
