// The SDL2 window: palette conversion and upload, scaling with the aspect
// kept, keys from text input and key-down events, and the Delete beep.
#include "screen/sdl_platform.hpp"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "screen/cp437.hpp"
#include "screen/keys.hpp"
#include "screen/screen.hpp"

namespace vorsa {

namespace {

// Scan codes of the extended keys, by SDL key.
std::optional<unsigned char> extended_scan_code(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP: return key::up;
    case SDLK_DOWN: return key::down;
    case SDLK_LEFT: return key::left;
    case SDLK_RIGHT: return key::right;
    case SDLK_HOME: return key::home;
    case SDLK_END: return key::end;
    case SDLK_PAGEUP: return key::page_up;
    case SDLK_PAGEDOWN: return key::page_down;
    case SDLK_INSERT: return key::insert;
    case SDLK_DELETE: return key::del;
    case SDLK_F1: return static_cast<unsigned char>(59);
    case SDLK_F2: return static_cast<unsigned char>(60);
    case SDLK_F3: return static_cast<unsigned char>(61);
    case SDLK_F4: return static_cast<unsigned char>(62);
    case SDLK_F5: return static_cast<unsigned char>(63);
    case SDLK_F6: return static_cast<unsigned char>(64);
    case SDLK_F7: return static_cast<unsigned char>(65);
    case SDLK_F8: return static_cast<unsigned char>(66);
    case SDLK_F9: return static_cast<unsigned char>(67);
    case SDLK_F10: return static_cast<unsigned char>(68);
    default: return std::nullopt;
  }
}

// A vowel with an accent that the code page lacks types as the plain vowel.
std::optional<unsigned char> typed_byte(char32_t code_point) { return typed_key_byte(code_point); }

bool is_unusable_driver(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::open(bool window, std::string& error) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Without a Wayland session, asking Wayland only adds a second complaint
  // to the one line that says no display could be opened.
  if (std::getenv("SDL_VIDEODRIVER") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display can be opened (") + SDL_GetError() + "); try --headless";
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || is_unusable_driver(driver)) {
    SDL_Quit();
    error = "no display can be opened; try --headless";
    return nullptr;
  }
  std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
  platform->report_times_ = std::getenv("VORSA_REPORT_TIMES") != nullptr;
  platform->opened_at_ = SDL_GetPerformanceCounter();
  const Uint32 flags = window ? SDL_WINDOW_RESIZABLE : (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE);
  platform->window_ =
      SDL_CreateWindow("Vorsa", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth, ScreenHeight, flags);
  if (platform->window_ == nullptr) {
    error = std::string("no window can be opened (") + SDL_GetError() + "); try --headless";
    return nullptr;
  }
  platform->renderer_ = SDL_CreateRenderer(platform->window_, -1, 0);
  if (platform->renderer_ == nullptr) {
    platform->renderer_ = SDL_CreateRenderer(platform->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (platform->renderer_ == nullptr) {
    error = std::string("no renderer for the window (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_RenderSetLogicalSize(platform->renderer_, ScreenWidth, ScreenHeight);
  platform->texture_ = SDL_CreateTexture(platform->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         ScreenWidth, ScreenHeight);
  if (platform->texture_ == nullptr) {
    error = std::string("no texture for the window (") + SDL_GetError() + ")";
    return nullptr;
  }
  platform->converted_.resize(static_cast<std::size_t>(ScreenWidth * ScreenHeight));
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  return platform;
}

SdlPlatform::~SdlPlatform() {
  if (audio_device_ != 0) {
    SDL_CloseAudioDevice(audio_device_);
  }
  if (texture_ != nullptr) {
    SDL_DestroyTexture(texture_);
  }
  if (renderer_ != nullptr) {
    SDL_DestroyRenderer(renderer_);
  }
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
  }
  SDL_Quit();
}

void SdlPlatform::hide_mouse_cursor() { SDL_ShowCursor(SDL_DISABLE); }

void SdlPlatform::present(const Screen& screen, bool force) {
  if (force || presented_version_ != screen.frame_version()) {
    std::array<std::uint32_t, 256> argb{};
    for (std::size_t i = 0; i < argb.size(); ++i) {
      const Rgb colour = screen.palette()[i];
      argb[i] = 0xFF000000U | (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) | colour.blue;
    }
    const std::vector<std::uint8_t>& pixels = screen.pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      converted_[i] = argb[pixels[i]];
    }
    SDL_UpdateTexture(texture_, nullptr, converted_.data(), ScreenWidth * 4);
    presented_version_ = screen.frame_version();
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  if (report_times_) {
    const auto milliseconds = [](std::uint64_t since) {
      return static_cast<double>(SDL_GetPerformanceCounter() - since) * 1000.0 /
             static_cast<double>(SDL_GetPerformanceFrequency());
    };
    if (!first_frame_shown_) {
      std::fprintf(stderr, "vorsa: opening to first frame %.2f ms\n", milliseconds(opened_at_));
    } else if (key_arrived_at_ != 0) {
      std::fprintf(stderr, "vorsa: key to frame %.2f ms\n", milliseconds(key_arrived_at_));
    }
    key_arrived_at_ = 0;
  }
  first_frame_shown_ = true;
}

void SdlPlatform::toggle_full_screen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowCursor(SDL_DISABLE);
}

void SdlPlatform::handle(const SDL_Event& event, const Screen& screen) {
  switch (event.type) {
    case SDL_QUIT: close_requested_ = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_RESIZED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        present(screen, true);
      }
      break;
    case SDL_TEXTINPUT: {
      const std::string_view text(event.text.text);
      std::size_t pos = 0;
      while (pos < text.size()) {
        if (const auto byte = typed_byte(decode_utf8(text, pos))) {
          keys_.push(key::ordinary(*byte));
        }
      }
      break;
    }
    case SDL_KEYDOWN: {
      const SDL_Keycode pressed = event.key.keysym.sym;
      const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
      if (pressed == SDLK_F11 || (alt && (pressed == SDLK_RETURN || pressed == SDLK_KP_ENTER))) {
        if (event.key.repeat == 0) {
          toggle_full_screen();
        }
      } else if (pressed == SDLK_RETURN || pressed == SDLK_KP_ENTER) {
        keys_.push(key::ordinary(key::enter));
      } else if (pressed == SDLK_ESCAPE) {
        keys_.push(key::ordinary(key::escape));
      } else if (pressed == SDLK_BACKSPACE) {
        keys_.push(key::ordinary(key::backspace));
      } else if (pressed == SDLK_TAB) {
        keys_.push(key::ordinary(key::tab));
      } else if (const auto scan = extended_scan_code(pressed)) {
        keys_.push(key::extended_key(*scan));
      }
      break;
    }
    default: break;
  }
}

std::optional<std::string> SdlPlatform::take_typed_key(const Screen& screen) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    handle(event, screen);
  }
  if (close_requested_) {
    throw ProgramExit{0};
  }
  std::optional<std::string> key_text = keys_.pop();
  if (key_text) {
    key_arrived_at_ = SDL_GetPerformanceCounter();
  }
  return key_text;
}

std::string SdlPlatform::wait_key(const Screen& screen) {
  present(screen, false);
  for (;;) {
    if (auto key_text = take_typed_key(screen)) {
      return *key_text;
    }
    // Blocks in the event queue: no CPU is used while nothing happens.
    SDL_Event event;
    if (SDL_WaitEvent(&event) == 0) {
      throw ProgramExit{1};
    }
    handle(event, screen);
  }
}

std::string SdlPlatform::poll_key(const Screen& screen) { return take_typed_key(screen).value_or(""); }

void SdlPlatform::beep() {
  if (!audio_tried_) {
    audio_tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      SDL_AudioSpec wanted{};
      wanted.freq = 22050;
      wanted.format = AUDIO_S16SYS;
      wanted.channels = 1;
      wanted.samples = 1024;
      audio_device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
      if (audio_device_ != 0) {
        SDL_PauseAudioDevice(audio_device_, 0);
      }
    }
  }
  if (audio_device_ == 0) {
    return;
  }
  // A short 880 Hz tone with a soft end, so it does not click.
  constexpr int SampleRate = 22050;
  constexpr int Samples = SampleRate / 8;
  std::vector<std::int16_t> tone(Samples);
  for (int i = 0; i < Samples; ++i) {
    const double fade = 1.0 - static_cast<double>(i) / Samples;
    tone[static_cast<std::size_t>(i)] =
        static_cast<std::int16_t>(6000.0 * fade * std::sin(2.0 * 3.14159265358979 * 880.0 * i / SampleRate));
  }
  SDL_ClearQueuedAudio(audio_device_);
  SDL_QueueAudio(audio_device_, tone.data(), static_cast<Uint32>(tone.size() * sizeof(std::int16_t)));
}

}  // namespace vorsa
