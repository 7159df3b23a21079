// The SDL backend: the real window or full screen, keyboard and beep.
// SDL itself is seen only by sdl_platform.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screen/key_buffer.hpp"
#include "screen/platform.hpp"
#include "screen/screen.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace vorsa {

class SdlPlatform : public Platform {
 public:
  // Opens full screen on the desktop, or an 800x600 resizable window; null
  // with a one-line reason when no display can be opened.
  static std::unique_ptr<SdlPlatform> open(bool window, std::string& error);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  void hide_mouse_cursor() override;
  std::string wait_key(const Screen& screen) override;
  std::string poll_key(const Screen& screen) override;
  void beep() override;

 private:
  SdlPlatform() = default;
  void present(const Screen& screen, bool force);
  void handle(const SDL_Event& event, const Screen& screen);
  void toggle_full_screen();
  // Fits the picture to what the renderer draws into, after a size change.
  void fit_picture();
  // Handles the events that wait, then takes the first key typed, if any.
  std::optional<std::string> take_typed_key(const Screen& screen);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::vector<std::uint32_t> converted_;
  // Where the 800x600 picture goes in the output, in output pixels.
  struct {
    int x_px = 0;
    int y_px = 0;
    int width_px = ScreenWidth;
    int height_px = ScreenHeight;
  } picture_;
  std::uint64_t presented_version_ = ~std::uint64_t{0};
  KeyBuffer keys_;
  bool close_requested_ = false;
  std::uint32_t audio_device_ = 0;
  bool audio_tried_ = false;
  // With VORSA_REPORT_TIMES set, the time from a key's arrival (and from
  // opening) to the frame that answers it is written to standard error.
  bool report_times_ = false;
  std::uint64_t opened_at_ = 0;
  std::uint64_t key_arrived_at_ = 0;
  bool first_frame_shown_ = false;
};

}  // namespace vorsa
