// What the program and the window module agree on: the module's file name
// and the one function it exports, which opens the window.
#pragma once

#include <string>

namespace vorsa {

class Platform;

inline constexpr const char* WindowModuleFile = "vorsa-window.so";
inline constexpr const char* OpenWindowSymbol = "vorsa_open_window";

// Opens full screen, or an 800x600 window when `window`; null, with a
// one-line reason in `error`, when no display can be opened. The caller
// owns the platform.
using OpenWindowFunction = Platform*(bool window, std::string* error);

}  // namespace vorsa

extern "C" vorsa::OpenWindowFunction vorsa_open_window;
