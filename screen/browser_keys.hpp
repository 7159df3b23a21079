// What a key pressed on the page means to the program: the same key texts
// the SDL window makes of the same keys. Pure, so the desktop tests check it;
// only the browser backend feeds it real key events.
#pragma once

#include <string>
#include <string_view>

namespace vorsa {

// A keydown as the page reports it: `key` is the DOM key value, a named key
// ("Enter", "ArrowUp", "F5") or the character typed, in UTF-8.
struct BrowserKeyDown {
  std::string_view key;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
  bool repeat = false;
};

enum class BrowserKeyAction {
  pass_to_browser,     // not the program's: the browser does what it does with it
  program_key,         // key_text goes to the program
  toggle_full_screen,  // F11 or Alt+Enter
  swallow,             // the program's, but nothing to do (a held full-screen key)
};

struct BrowserKey {
  BrowserKeyAction action = BrowserKeyAction::pass_to_browser;
  std::string key_text;
};

BrowserKey translate_browser_key(const BrowserKeyDown& down);

}  // namespace vorsa
