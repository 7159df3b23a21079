// Keys pressed on the page: the key texts the program gets, which keys stay
// the browser's, and the full-screen keys.
#include "screen/browser_keys.hpp"

#include <gtest/gtest.h>

#include <string>

#include "screen/keys.hpp"

namespace vorsa {
namespace {

std::string printable(const std::string& key_text) {
  std::string out;
  for (const char byte : key_text) {
    out += std::to_string(static_cast<unsigned char>(byte)) + " ";
  }
  return out;
}

TEST(BrowserKeys, NamedKeysAndTypedCharactersGiveTheWindowsKeyTexts) {
  struct Case {
    BrowserKeyDown down;
    std::string key_text;
  };
  const Case cases[] = {
      {{"Enter"}, key::ordinary(key::enter)},
      {{"Escape"}, key::ordinary(key::escape)},
      {{"Backspace"}, key::ordinary(key::backspace)},
      {{"Tab"}, key::ordinary(key::tab)},
      {{"ArrowUp"}, key::extended_key(key::up)},
      {{"ArrowDown"}, key::extended_key(key::down)},
      {{"ArrowLeft"}, key::extended_key(key::left)},
      {{"ArrowRight"}, key::extended_key(key::right)},
      {{"Home"}, key::extended_key(key::home)},
      {{"End"}, key::extended_key(key::end)},
      {{"PageUp"}, key::extended_key(key::page_up)},
      {{"PageDown"}, key::extended_key(key::page_down)},
      {{"Insert"}, key::extended_key(key::insert)},
      {{"Delete"}, key::extended_key(key::del)},
      {{"F1"}, key::extended_key(key::f1)},
      {{"F7"}, key::extended_key(65)},
      {{"F10"}, key::extended_key(key::f10)},
      {{"a"}, "a"},
      {{"Z"}, "Z"},
      {{" "}, " "},
      {{"<"}, "<"},
      {{"3"}, "3"},
      // Spanish letters are single code-page bytes.
      {{"á"}, "\xA0"},
      {{"é"}, "\x82"},
      {{"í"}, "\xA1"},
      {{"ó"}, "\xA2"},
      {{"ú"}, "\xA3"},
      {{"ñ"}, "\xA4"},
      {{"Ñ"}, "\xA5"},
      {{"ü"}, "\x81"},
      {{"¿"}, "\xA8"},
      {{"¡"}, "\xAD"},
      {{"É"}, "\x90"},
      // Vowels the code page lacks type as plain vowels.
      {{"Á"}, "A"},
      {{"ā"}, "a"},
      {{"Ó"}, "O"},
      {{"Ù"}, "U"},
      // AltGr, reported as Ctrl and Alt, types what it types.
      {{"@", true, true}, "@"},
      // A held key repeats.
      {{"ArrowDown", false, false, false, true}, key::extended_key(key::down)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.down.key));
    const BrowserKey got = translate_browser_key(c.down);
    ASSERT_EQ(got.action, BrowserKeyAction::program_key);
    EXPECT_EQ(printable(got.key_text), printable(c.key_text));
  }
}

TEST(BrowserKeys, ModifiedKeysAndKeysWithoutAMeaningStayTheBrowsers) {
  const BrowserKeyDown cases[] = {
      {"r", true},                 // Ctrl+R reloads
      {"l", false, false, true},   // Meta+L
      {"F4", false, true},         // Alt+F4
      {"ArrowLeft", false, true},  // Alt+Left goes back
      {"Enter", true},             // Ctrl+Enter
      {"Delete", true, true},      // Ctrl+Alt+Delete: a named key, not AltGr
      {"Shift"},
      {"Dead"},
      {"F12"},
      {"Unidentified"},
      {"€"},     // no code-page byte
      {"ab"},    // a composed value of two characters
      {"\xC3"},  // a broken UTF-8 sequence
  };
  for (const BrowserKeyDown& down : cases) {
    SCOPED_TRACE(std::string(down.key));
    const BrowserKey got = translate_browser_key(down);
    EXPECT_EQ(got.action, BrowserKeyAction::pass_to_browser);
    EXPECT_EQ(got.key_text, "");
  }
}

TEST(BrowserKeys, F11AndAltEnterToggleFullScreenOncePerPress) {
  EXPECT_EQ(translate_browser_key({"F11"}).action, BrowserKeyAction::toggle_full_screen);
  EXPECT_EQ(translate_browser_key({"Enter", false, true}).action, BrowserKeyAction::toggle_full_screen);
  EXPECT_EQ(translate_browser_key({"F11", false, false, false, true}).action, BrowserKeyAction::swallow);
  EXPECT_EQ(translate_browser_key({"Enter", false, true, false, true}).action, BrowserKeyAction::swallow);
}

}  // namespace
}  // namespace vorsa
