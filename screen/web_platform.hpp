// The browser backend: the framebuffer drawn on the page's canvas through the
// palette, keys from the page's keydown events, from its row of keys, taps
// and swipes on touch screens and the text of an on-screen keyboard, the
// beep through Web Audio.
// Only web_platform.cpp sees emscripten; it is built for the browser alone.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screen/key_buffer.hpp"
#include "screen/platform.hpp"

namespace vorsa {

struct BrowserKeyDown;

class WebPlatform : public Platform {
 public:
  // Draws on the canvas of the page's `Module.canvas`; `full_screen_selector`
  // names the element that F11 and Alt+Enter show full screen. Takes the
  // page's keys from now until it is destroyed.
  explicit WebPlatform(std::string full_screen_selector);
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  // Shows the screen, then, while no key is typed ahead, tells the page that
  // the program waits and sleeps until a keydown wakes it: no CPU is used.
  std::string wait_key(const Screen& screen) override;
  std::string poll_key(const Screen& screen) override;
  void beep() override;

  // Called for each keydown on the page; true when the key was the
  // program's, so the browser does nothing more with it.
  bool key_down(const BrowserKeyDown& down);
  // A key of the page's row of keys or a swipe, by its DOM key value.
  void press(std::string_view key_value);
  // A tap on the picture at a pixel of the 800x600 screen.
  void tap(int x_px, int y_px);
  // Text of the on-screen keyboard: while `composing`, the word it is
  // composing, which replaces what it composed before; else text to add
  // (ending a composition in progress).
  void text_input(std::string_view text, bool composing);
  // Where the page puts the text of press and text_input.
  std::array<char, 4096>& page_text() { return page_text_; }

  // Called once when the run has ended, with its exit status.
  void program_ended(int status);

  // The settings text the page's localStorage keeps, empty when none.
  std::string stored_settings() const;
  // Keeps the settings text there; a one-line complaint when the browser
  // refuses (storage turned off or full).
  std::optional<std::string> store_settings(const std::string& settings_text);
  // The same for the text of the practice's progress.
  std::string stored_progress() const;
  std::optional<std::string> store_progress(const std::string& progress_text);
  // The seed of the practice's rounds the address asks for with
  // ?semilla=N, so that a round on the page can be repeated; none otherwise.
  std::optional<std::uint64_t> asked_seed() const;

 private:
  // Shows what changed since the last frame shown.
  void present(const Screen& screen);
  // Converts rows [first_row, first_row + row_count) through the palette and
  // puts them on the canvas.
  void present_rows(const Screen& screen, int first_row, int row_count);
  void tell_page_state(bool waiting) const;
  // Gives a key to the program, waking it; false when the buffer is full.
  bool give_key(std::string key_text);

  std::string full_screen_selector_;
  // The picture as the canvas takes it, RGBA bytes of every pixel. Left
  // unset when made: the first frame converts every row before any is put
  // on the canvas, so the page's start does not pay for clearing it.
  std::unique_ptr<std::uint32_t[]> rgba_;
  bool presented_ = false;
  std::uint64_t presented_version_ = 0;
  KeyBuffer keys_;
  // Keys that reached the buffer and keys the program took: the page sees
  // the program idle when it waits and the two are equal.
  std::uint64_t keys_typed_ = 0;
  std::uint64_t keys_taken_ = 0;
  // The screen as last shown, which a tap is read against.
  const Screen* shown_ = nullptr;
  std::string composition_;
  std::array<char, 4096> page_text_{};
};

}  // namespace vorsa
