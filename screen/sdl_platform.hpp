// The SDL backend: the real window or full screen, keyboard and beep.
// SDL itself is seen only by sdl_platform.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen/key_buffer.hpp"
#include "screen/platform.hpp"
#include "screen/screen.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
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
  void handle_pending_events(const Screen& screen) override;
  void beep() override;

 private:
  SdlPlatform() = default;
  // Shows the rows that differ from what is shown; with `force`, shows the
  // picture again even when nothing changed (the window was uncovered).
  void present(const Screen& screen, bool force);
  void present_with_renderer();
  void present_on_surface(bool whole);
  // The accelerated renderer, or none where it cannot be had or, when
  // `only_on_hardware`, where it does not draw on a graphics processor.
  void open_accelerated_renderer(bool only_on_hardware);
  void handle(const SDL_Event& event, const Screen& screen);
  void toggle_full_screen();
  // Fits the picture to what is drawn into (the renderer's output, or the
  // window surface), after a size change; false when there is nothing.
  bool fit_picture();
  // Handles the events that wait, then takes the first key typed, if any.
  std::optional<std::string> take_typed_key(const Screen& screen);

  static constexpr std::uint64_t NeverPresented = ~std::uint64_t{0};

  SDL_Window* window_ = nullptr;
  // With a graphics processor, a renderer and its texture; without, the
  // window surface, which the picture is scaled into directly.
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  std::vector<std::uint32_t> converted_;  // the texture's rows, renderer only
  // The frame as last shown, palette indexes, and the palette in the output's format.
  std::vector<std::uint8_t> shown_;
  std::array<std::uint32_t, 256> colours_{};
  std::uint64_t presented_palette_version_ = NeverPresented;
  bool whole_frame_due_ = true;
  std::vector<std::pair<int, int>> changed_runs_;  // first and last row
  std::vector<SDL_Rect> update_rects_;
  // Scaling into the surface: the source column of each output column, the
  // source row of each output row, the first output row of each source row.
  std::vector<int> source_column_;
  std::vector<int> source_row_;
  std::vector<int> first_output_row_;
  // Where the 800x600 picture goes in the output, in output pixels.
  struct {
    int x_px = 0;
    int y_px = 0;
    int width_px = ScreenWidth;
    int height_px = ScreenHeight;
  } picture_;
  std::uint64_t presented_version_ = NeverPresented;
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
  // With VORSA_REPORT_TIMES set, each key's answer is also told as the
  // number of frames the program presented for it, from taking the key to
  // taking or waiting for the next one: 0 for a key that changed nothing.
  // Frames the window system asked for again (exposure, resizing) do not count.
  void report_key_answer();
  int keys_taken_ = 0;
  int frames_for_key_ = 0;
  bool key_answer_due_ = false;
};

}  // namespace vorsa
