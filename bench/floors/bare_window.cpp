// The floor of the real window: a bare SDL program with the program's own
// flags, drawn on the window surface as the program draws without a
// graphics processor. It shows one frame at start and, on every key, fills
// an 800x600 frame from palette indexes and presents the whole surface.
// Usage: bare_window [--window]
#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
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
  const auto present = [&](std::uint8_t index) {
    std::fill(frame.begin(), frame.end(), index);
    SDL_LockSurface(surface);
    for (int y = 0; y < 600 && y < surface->h; ++y) {
      auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < 800 && x < surface->w; ++x) {
        out[x] = colours[frame[static_cast<std::size_t>(y * 800 + x)]];
      }
    }
    SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(shown);
  };
  std::uint8_t index = 1;
  present(index);
  SDL_Event event;
  while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) {
    if (event.type == SDL_KEYDOWN) {
      present(++index);
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      surface = SDL_GetWindowSurface(shown);
    }
  }
  SDL_Quit();
  return 0;
}
