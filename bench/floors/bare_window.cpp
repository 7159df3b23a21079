// The floor of the real window: a bare SDL program with the program's own
// flags, drawn on the window surface as the program draws without a
// graphics processor. It shows one frame at start and, on every key, fills
// an 800x600 frame from palette indexes and presents it: the whole surface,
// or with --rectangles only the rectangles given, converting just their
// rows, alternately those of FORTH and of BACK ("x,y,w,h;...", the
// rectangles the program sends for the same keys).
// Usage: bare_window [--window] [--rectangles FORTH BACK]
#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::vector<SDL_Rect> parse_rectangles(const char* text) {
  std::vector<SDL_Rect> rectangles;
  SDL_Rect r{};
  int read = 0;
  while (std::sscanf(text, "%d,%d,%d,%d%n", &r.x, &r.y, &r.w, &r.h, &read) == 4) {
    rectangles.push_back(r);
    text += read;
    if (*text == ';') {
      ++text;
    }
  }
  return rectangles;
}

}  // namespace

int main(int argc, char** argv) {
  const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
  std::array<std::vector<SDL_Rect>, 2> keys_rectangles;
  bool rectangles_given = false;
  for (int i = 1; i + 2 < argc; ++i) {
    if (std::strcmp(argv[i], "--rectangles") == 0) {
      keys_rectangles = {parse_rectangles(argv[i + 1]), parse_rectangles(argv[i + 2])};
      rectangles_given = true;
    }
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return 1;
  }
  SDL_Window* shown =
      SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                       window ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE);
  SDL_Surface* surface = shown != nullptr ? SDL_GetWindowSurface(shown) : nullptr;
  if (surface == nullptr || surface->format->BytesPerPixel != 4) {
    return 1;
  }
  std::array<std::uint32_t, 256> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    colours[i] = SDL_MapRGB(surface->format, static_cast<Uint8>(i), static_cast<Uint8>(255 - i), 72);
  }
  std::vector<std::uint8_t> frame(800 * 600, 0);
  const auto convert_rows = [&](int top, int bottom) {
    for (int y = top; y < bottom && y < 600 && y < surface->h; ++y) {
      auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
      const std::uint8_t* in = &frame[static_cast<std::size_t>(y * 800)];
      for (int x = 0; x < 800 && x < surface->w; ++x) {
        out[x] = colours[in[x]];
      }
    }
  };
  const auto present = [&](std::uint8_t index, const std::vector<SDL_Rect>* rectangles) {
    std::fill(frame.begin(), frame.end(), index);
    SDL_LockSurface(surface);
    if (rectangles == nullptr) {
      convert_rows(0, 600);
    } else {
      for (const SDL_Rect& r : *rectangles) {
        convert_rows(r.y, r.y + r.h);
      }
    }
    SDL_UnlockSurface(surface);
    if (rectangles == nullptr || rectangles->empty()) {
      SDL_UpdateWindowSurface(shown);
    } else {
      SDL_UpdateWindowSurfaceRects(shown, rectangles->data(), static_cast<int>(rectangles->size()));
    }
  };
  std::uint8_t index = 1;
  present(index, nullptr);
  std::size_t keys = 0;
  SDL_Event event;
  while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) {
    if (event.type == SDL_KEYDOWN) {
      present(++index, rectangles_given ? &keys_rectangles[keys++ % 2] : nullptr);
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      surface = SDL_GetWindowSurface(shown);
    }
  }
  SDL_Quit();
  return 0;
}
