// The SDL2 window: palette conversion and upload, scaling with the aspect
// kept, keys from text input and key-down events, and the Delete beep.
#include "screen/sdl_platform.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string_view>

#include "screen/cp437.hpp"
#include "screen/keys.hpp"
#include "screen/screen.hpp"
#include "screen/window_module.hpp"
#include "tables/messages.hpp"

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

// How the window is drawn: on its surface, with the accelerated renderer
// where it proves to run on a graphics processor, or with it whatever it
// runs on. Without a render device (or with software drawing asked for)
// OpenGL could only draw on the processor: slower to start and larger than
// the window surface, so it is not even tried. VORSA_RENDERER=software or
// =accelerated sets the choice, for comparing the two.
enum class Drawing { surface, renderer_if_hardware, renderer };

Drawing chosen_drawing() {
  if (const char* chosen = std::getenv("VORSA_RENDERER")) {
    return std::string_view(chosen) == "accelerated" ? Drawing::renderer : Drawing::surface;
  }
  if (const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE"); software != nullptr && *software != '\0') {
    return Drawing::surface;
  }
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("render")) {
      return Drawing::renderer_if_hardware;
    }
  }
  return Drawing::surface;
}

// Whether a renderer draws with a graphics processor: OpenGL that reports
// a software rasteriser does not.
bool is_hardware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_ACCELERATED) == 0) {
    return false;
  }
  if (std::string_view(info.name).starts_with("opengl")) {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GlRenderer = 0x1F01;
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get_string != nullptr ? get_string(GlRenderer) : nullptr;
    if (name == nullptr) {
      return false;
    }
    const std::string_view renderer_name(reinterpret_cast<const char*>(name));
    for (const std::string_view software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
      if (renderer_name.find(software) != std::string_view::npos) {
        return false;
      }
    }
  }
  return true;
}

// The largest 4:3 rectangle that fits the output, centred, the rest bars.
SDL_Rect picture_rect(int output_width, int output_height) {
  SDL_Rect rect{0, 0, output_width, output_height};
  if (output_width * ScreenHeight > output_height * ScreenWidth) {
    rect.w = output_height * ScreenWidth / ScreenHeight;
    rect.x = (output_width - rect.w) / 2;
  } else {
    rect.h = output_width * ScreenHeight / ScreenWidth;
    rect.y = (output_height - rect.h) / 2;
  }
  return rect;
}

// The whole desktop: a full-screen window is given this size and place
// itself, so that it covers the display even where no window manager acts
// on the full-screen request (a kiosk session, a bare X server).
SDL_Rect desktop_bounds(SDL_Window* window) {
  SDL_Rect bounds{0, 0, ScreenWidth, ScreenHeight};
  const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : 0;
  if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) != 0) {
    bounds = {0, 0, ScreenWidth, ScreenHeight};
  }
  return bounds;
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::open(bool window, std::string& error) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The window surface is drawn by the X server itself, never through OpenGL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Without a Wayland session, asking Wayland only adds a second complaint
  // to the one line that says no display could be opened.
  // The drivers tried, for the line that says none gave a display.
  std::string drivers;
  if (const char* asked = std::getenv("SDL_VIDEODRIVER")) {
    drivers = asked;
  } else if (std::getenv("WAYLAND_DISPLAY") == nullptr) {
    drivers = "x11,kmsdrm";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  } else {
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
      if (!is_unusable_driver(SDL_GetVideoDriver(i))) {
        drivers += std::string(drivers.empty() ? "" : ",") + SDL_GetVideoDriver(i);
      }
    }
  }
  for (std::size_t comma = drivers.find(','); comma != std::string::npos; comma = drivers.find(',', comma + 2)) {
    drivers.replace(comma, 1, ", ");
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = message::fill(message::NoDisplay, {drivers});
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || is_unusable_driver(driver)) {
    SDL_Quit();
    error = message::fill(message::NoDisplay, {driver != nullptr ? driver : drivers});
    return nullptr;
  }
  std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
  platform->report_times_ = std::getenv("VORSA_REPORT_TIMES") != nullptr;
  platform->opened_at_ = SDL_GetPerformanceCounter();
  if (window) {
    platform->window_ = SDL_CreateWindow("Vorsa", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth,
                                         ScreenHeight, SDL_WINDOW_RESIZABLE);
  } else {
    const SDL_Rect desktop = desktop_bounds(nullptr);
    platform->window_ = SDL_CreateWindow("Vorsa", desktop.x, desktop.y, desktop.w, desktop.h,
                                         SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE);
  }
  if (platform->window_ == nullptr) {
    error = message::fill(message::NoWindow, {SDL_GetError()});
    return nullptr;
  }
  if (const Drawing drawing = chosen_drawing(); drawing != Drawing::surface) {
    platform->open_accelerated_renderer(drawing == Drawing::renderer_if_hardware);
  }
  if (platform->renderer_ == nullptr && !platform->fit_picture()) {
    error = message::fill(message::NothingToDrawWith, {SDL_GetError()});
    return nullptr;
  }
  platform->shown_.assign(static_cast<std::size_t>(ScreenWidth * ScreenHeight), 0);
  // Hiding the pointer and starting text input wait for the first frame
  // (see present): neither is seen before it, and both take time.
  return platform;
}

void SdlPlatform::open_accelerated_renderer(bool only_on_hardware) {
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (renderer_ != nullptr && only_on_hardware && !is_hardware(renderer_)) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (renderer_ != nullptr) {
    texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight);
  }
  if (renderer_ != nullptr && (texture_ == nullptr || !fit_picture())) {
    if (texture_ != nullptr) {
      SDL_DestroyTexture(texture_);
      texture_ = nullptr;
    }
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (renderer_ != nullptr) {
    converted_.assign(static_cast<std::size_t>(ScreenWidth * ScreenHeight), 0);
  }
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

void SdlPlatform::hide_mouse_cursor() {
  // Before the first frame there is no pointer to see: it is hidden then.
  if (first_frame_shown_) {
    SDL_ShowCursor(SDL_DISABLE);
  }
}

void SdlPlatform::present(const Screen& screen, bool force) {
  if ((!force && presented_version_ == screen.frame_version()) || (renderer_ == nullptr && surface_ == nullptr)) {
    return;
  }
  if (screen.palette_version() > presented_palette_version_ || presented_palette_version_ == NeverPresented) {
    for (std::size_t i = 0; i < colours_.size(); ++i) {
      const Rgb colour = screen.palette()[i];
      colours_[i] = surface_ != nullptr ? SDL_MapRGB(surface_->format, colour.red, colour.green, colour.blue)
                                        : 0xFF000000U | (std::uint32_t{colour.red} << 16) |
                                              (std::uint32_t{colour.green} << 8) | colour.blue;
    }
    presented_palette_version_ = screen.palette_version();
    whole_frame_due_ = true;
  }
  // The rows that differ from what is shown, as bands of changed rows: rows
  // a few unchanged rows apart go in one band, for one rectangle sent costs
  // more than converting the rows between (they show what they showed).
  constexpr int MostRowsBetween = 8;
  changed_runs_.clear();
  const std::vector<std::uint8_t>& pixels = screen.pixels();
  for (int y = 0; y < ScreenHeight; ++y) {
    const std::size_t at = static_cast<std::size_t>(y * ScreenWidth);
    const bool changed =
        whole_frame_due_ || (screen.row_version(y) > presented_version_ &&
                             std::memcmp(&pixels[at], &shown_[at], static_cast<std::size_t>(ScreenWidth)) != 0);
    if (!changed) {
      continue;
    }
    std::memcpy(&shown_[at], &pixels[at], static_cast<std::size_t>(ScreenWidth));
    if (!changed_runs_.empty() && changed_runs_.back().second >= y - 1 - MostRowsBetween) {
      changed_runs_.back().second = y;
    } else {
      changed_runs_.emplace_back(y, y);
    }
  }
  presented_version_ = screen.frame_version();
  const bool whole = whole_frame_due_;
  whole_frame_due_ = false;
  if (changed_runs_.empty() && !force) {
    return;  // drawn on, but to the same picture: nothing to show
  }
  if (renderer_ != nullptr) {
    present_with_renderer();
  } else {
    present_on_surface(whole);
  }
  if (!force) {
    ++frames_for_key_;
  }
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
  if (!first_frame_shown_) {
    // After the first frame: the pointer's look is looked up among the
    // cursor themes, and text input is started (keys typed meanwhile wait
    // in the window system's queue).
    first_frame_shown_ = true;
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
  }
}

void SdlPlatform::present_with_renderer() {
  for (const auto& [top, bottom] : changed_runs_) {
    const std::size_t first = static_cast<std::size_t>(top * ScreenWidth);
    const std::size_t end = static_cast<std::size_t>((bottom + 1) * ScreenWidth);
    for (std::size_t i = first; i < end; ++i) {
      converted_[i] = colours_[shown_[i]];
    }
    const SDL_Rect rows{0, top, ScreenWidth, bottom - top + 1};
    SDL_UpdateTexture(texture_, &rows, &converted_[first], ScreenWidth * 4);
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect picture{picture_.x_px, picture_.y_px, picture_.width_px, picture_.height_px};
  SDL_RenderCopy(renderer_, texture_, nullptr, &picture);
  SDL_RenderPresent(renderer_);
}

void SdlPlatform::present_on_surface(bool whole) {
  if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) {
    return;
  }
  // The bars beside the picture, where it does not cover the surface.
  if (whole && (picture_.width_px != surface_->w || picture_.height_px != surface_->h)) {
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
  }
  update_rects_.clear();
  auto* const base = static_cast<std::uint8_t*>(surface_->pixels);
  const auto output_row = [&](int row) {
    return reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(picture_.y_px + row) * surface_->pitch) +
           picture_.x_px;
  };
  const bool one_to_one = picture_.width_px == ScreenWidth && picture_.height_px == ScreenHeight;
  for (const auto& [top, bottom] : changed_runs_) {
    if (one_to_one) {
      // Each row converted as it stands, no column to look up.
      for (int row = top; row <= bottom; ++row) {
        std::uint32_t* out = output_row(row);
        const std::uint8_t* in = &shown_[static_cast<std::size_t>(row * ScreenWidth)];
        for (int x = 0; x < ScreenWidth; ++x) {
          out[x] = colours_[in[x]];
        }
      }
      update_rects_.push_back({picture_.x_px, picture_.y_px + top, ScreenWidth, bottom - top + 1});
      continue;
    }
    // The output rows that show source rows top to bottom.
    const int first = first_output_row_[static_cast<std::size_t>(top)];
    const int end = first_output_row_[static_cast<std::size_t>(bottom + 1)];
    for (int row = first; row < end; ++row) {
      std::uint32_t* out = output_row(row);
      const int source_row = source_row_[static_cast<std::size_t>(row)];
      if (row > first && source_row == source_row_[static_cast<std::size_t>(row - 1)]) {
        std::memcpy(out, output_row(row - 1), static_cast<std::size_t>(picture_.width_px) * sizeof(std::uint32_t));
        continue;
      }
      const std::uint8_t* in = &shown_[static_cast<std::size_t>(source_row * ScreenWidth)];
      for (int x = 0; x < picture_.width_px; ++x) {
        out[x] = colours_[in[source_column_[static_cast<std::size_t>(x)]]];
      }
    }
    if (end > first) {
      update_rects_.push_back({picture_.x_px, picture_.y_px + first, picture_.width_px, end - first});
    }
  }
  if (SDL_MUSTLOCK(surface_)) {
    SDL_UnlockSurface(surface_);
  }
  if (whole || update_rects_.empty()) {
    SDL_UpdateWindowSurface(window_);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, update_rects_.data(), static_cast<int>(update_rects_.size()));
  }
}

bool SdlPlatform::fit_picture() {
  int width = 0;
  int height = 0;
  if (renderer_ != nullptr) {
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
      return false;
    }
  } else {
    // The window's surface is made anew at every size change.
    surface_ = SDL_GetWindowSurface(window_);
    if (surface_ == nullptr || surface_->format->BytesPerPixel != 4) {
      return false;
    }
    width = surface_->w;
    height = surface_->h;
  }
  if (width <= 0 || height <= 0) {
    return false;
  }
  const SDL_Rect picture = picture_rect(width, height);
  picture_ = {picture.x, picture.y, picture.w, picture.h};
  // Nearest-neighbour scaling: each output pixel shows the source pixel under its centre.
  source_column_.resize(static_cast<std::size_t>(picture.w));
  for (int x = 0; x < picture.w; ++x) {
    source_column_[static_cast<std::size_t>(x)] =
        std::min((2 * x + 1) * ScreenWidth / (2 * picture.w), ScreenWidth - 1);
  }
  source_row_.resize(static_cast<std::size_t>(picture.h));
  first_output_row_.assign(ScreenHeight + 1, picture.h);
  for (int row = picture.h - 1; row >= 0; --row) {
    const int source = std::min((2 * row + 1) * ScreenHeight / (2 * picture.h), ScreenHeight - 1);
    source_row_[static_cast<std::size_t>(row)] = source;
    first_output_row_[static_cast<std::size_t>(source)] = row;
  }
  // A source row that no output row shows (when shrinking) starts where the next one does.
  for (int source = ScreenHeight - 1; source >= 0; --source) {
    first_output_row_[static_cast<std::size_t>(source)] = std::min(
        first_output_row_[static_cast<std::size_t>(source)], first_output_row_[static_cast<std::size_t>(source + 1)]);
  }
  whole_frame_due_ = true;
  presented_palette_version_ = NeverPresented;  // the output's pixel format may have changed
  return true;
}

void SdlPlatform::toggle_full_screen() {
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, ScreenWidth, ScreenHeight);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  } else {
    const SDL_Rect desktop = desktop_bounds(window_);
    SDL_SetWindowPosition(window_, desktop.x, desktop.y);
    SDL_SetWindowSize(window_, desktop.w, desktop.h);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  SDL_ShowCursor(SDL_DISABLE);
  fit_picture();
}

void SdlPlatform::handle(const SDL_Event& event, const Screen& screen) {
  switch (event.type) {
    case SDL_QUIT: close_requested_ = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_RESIZED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        fit_picture();
      }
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

void SdlPlatform::handle_pending_events(const Screen& screen) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    handle(event, screen);
  }
  if (close_requested_) {
    throw ProgramExit{0};
  }
}

void SdlPlatform::report_key_answer() {
  if (report_times_ && key_answer_due_) {
    std::fprintf(stderr, "vorsa: key %d answered with %d frames\n", keys_taken_, frames_for_key_);
  }
  key_answer_due_ = false;
}

std::optional<std::string> SdlPlatform::take_typed_key(const Screen& screen) {
  handle_pending_events(screen);
  std::optional<std::string> key_text = keys_.pop();
  if (key_text) {
    report_key_answer();
    key_arrived_at_ = SDL_GetPerformanceCounter();
    ++keys_taken_;
    frames_for_key_ = 0;
    key_answer_due_ = true;
  }
  return key_text;
}

std::string SdlPlatform::wait_key(const Screen& screen) {
  present(screen, false);
  report_key_answer();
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

namespace vorsa {
namespace {

// The window behind the module's boundary: an end of the run leaves as a
// status, never as an exception.
class WindowOfModule : public ModuleWindow {
 public:
  explicit WindowOfModule(std::unique_ptr<SdlPlatform> platform) : platform_(std::move(platform)) {}
  void hide_mouse_cursor() noexcept override { platform_->hide_mouse_cursor(); }
  std::string wait_key(const Screen& screen, int& ended) noexcept override {
    return ending([&] { return platform_->wait_key(screen); }, ended);
  }
  std::string poll_key(const Screen& screen, int& ended) noexcept override {
    return ending([&] { return platform_->poll_key(screen); }, ended);
  }
  void handle_pending_events(const Screen& screen, int& ended) noexcept override {
    ending(
        [&] {
          platform_->handle_pending_events(screen);
          return std::string();
        },
        ended);
  }
  void beep() noexcept override { platform_->beep(); }

 private:
  template <typename Call>
  static std::string ending(Call call, int& ended) {
    try {
      return call();
    } catch (const ProgramExit& exit) {
      ended = exit.status;
      return {};
    }
  }

  std::unique_ptr<SdlPlatform> platform_;
};

}  // namespace
}  // namespace vorsa

extern "C" __attribute__((visibility("default"))) vorsa::ModuleWindow* vorsa_open_window(bool window,
                                                                                         std::string* error) {
  try {
    std::unique_ptr<vorsa::SdlPlatform> platform = vorsa::SdlPlatform::open(window, *error);
    return platform ? new vorsa::WindowOfModule(std::move(platform)) : nullptr;
  } catch (const std::exception& failure) {
    *error = std::string("no window can be opened (") + failure.what() + ")";
    return nullptr;
  }
}
