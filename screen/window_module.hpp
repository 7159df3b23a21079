// What the program and the window module agree on: the module's file name,
// the one function it exports, which opens the window, and the window it
// hands out.
#pragma once

#include <string>

namespace vorsa {

class Screen;

inline constexpr const char* WindowModuleFile = "vorsa-window.so";
inline constexpr const char* OpenWindowSymbol = "vorsa_open_window";

// The window as the module hands it out: the calls of a Platform, none of
// which lets an exception out. Program and module each carry a C++ runtime
// of their own (the program's command-line runs then start without loading
// one), and an exception must not pass from one runtime to the other: a call
// that ends the run sets `ended` to its exit status instead, and the program
// throws ProgramExit on its own side.
class ModuleWindow {
 public:
  virtual ~ModuleWindow() = default;
  virtual void hide_mouse_cursor() noexcept = 0;
  virtual std::string wait_key(const Screen& screen, int& ended) noexcept = 0;
  virtual std::string poll_key(const Screen& screen, int& ended) noexcept = 0;
  virtual void handle_pending_events(const Screen& screen, int& ended) noexcept = 0;
  virtual void beep() noexcept = 0;
};

// Opens full screen, or an 800x600 window when `window`; null, with a
// one-line reason in `error`, when no display can be opened. The caller
// owns the window.
using OpenWindowFunction = ModuleWindow*(bool window, std::string* error);

}  // namespace vorsa

extern "C" vorsa::OpenWindowFunction vorsa_open_window;
