// Draws the program's icon with its own turtle letters: the "v" of the
// first letter style, enlarged, on the program's background. Writes a
// square palette PNG. Usage: make_icon FILE
#include <cstdio>
#include <string>

#include "screen/headless_platform.hpp"
#include "screen/palette.hpp"
#include "screen/screen.hpp"
#include "screen/snapshot.hpp"
#include "screen/turtle.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icon FILE\n");
    return 2;
  }
  vorsa::HeadlessPlatform platform({});
  vorsa::Screen screen(platform);
  screen.set_display_mode();
  for (std::size_t entry = 0; entry < vorsa::ProgramColours.size(); ++entry) {
    screen.set_palette_entry(static_cast<int>(entry), vorsa::ProgramColours[entry]);
  }
  constexpr int Size = 64;
  screen.draw_box(0, 0, Size - 1, Size - 1, vorsa::colour::title_bar, false);
  // The "v" glyph of style 0 at four pixels a unit, drawn several times a
  // pixel apart for a heavy stroke, as the writer thickens its letters.
  for (int dx = 0; dx < 5; ++dx) {
    screen.set_pen({10 + dx, 4});
    vorsa::run_turtle(screen, "s16c04bd2m+5,10m+5,-10");
  }
  if (!vorsa::write_png(screen, argv[1], 0, 0, Size, Size)) {
    std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
