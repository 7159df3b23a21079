// What a key pressed on the page means to the program: the same key texts
// the SDL window makes of the same keys. Pure, so the desktop tests check it;
// only the browser backend feeds it real key events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// The keys of text that an on-screen keyboard puts in the page's hidden
// input, UTF-8: each character as the window's typed characters, the
// characters that no key gives left out.
std::vector<std::string> typed_text_keys(std::string_view text);

// The keys that turn the text typed so far into another: a keyboard that
// composes a word replaces the whole of it at each letter (and at a
// correction). Backspaces over what the two do not share, then the rest.
std::vector<std::string> retyped_text_keys(std::string_view before, std::string_view after);

class Screen;

// The keys of a tap on the picture at a pixel of the 800x600 screen: on an
// option of a menu, the arrows that move to it and ENTER; elsewhere on a
// menu, none; during line entry, none (the page offers its keyboard); on
// any other screen, ENTER, as a key that leaves a table or turns a page.
std::vector<std::string> tap_keys(const Screen& screen, int x_px, int y_px);

}  // namespace vorsa
