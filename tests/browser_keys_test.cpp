// Keys pressed on the page: the key texts the program gets, which keys stay
// the browser's, and the full-screen keys; the on-screen keyboard's text and
// taps on the picture as keys.
#include "screen/browser_keys.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup.hpp"
#include "screen/headless_platform.hpp"
#include "screen/keys.hpp"
#include "screen/screen.hpp"
#include "screen/script.hpp"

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

std::string printable(const std::vector<std::string>& keys) {
  std::string out;
  for (const std::string& key_text : keys) {
    out += "[" + printable(key_text) + "]";
  }
  return out;
}

const std::string Enter = key::ordinary(key::enter);
const std::string Backspace = key::ordinary(key::backspace);
const std::string Up = key::extended_key(key::up);
const std::string Down = key::extended_key(key::down);

TEST(BrowserKeys, OnScreenKeyboardTextIsTypedAsTheWindowTypesIt) {
  // The same bytes as the keydown of each character; what no key gives is
  // left out, as the window leaves it out.
  EXPECT_EQ(printable(typed_text_keys("puellae")),
            printable(std::vector<std::string>{"p", "u", "e", "l", "l", "a", "e"}));
  EXPECT_EQ(printable(typed_text_keys("año ā€Á")),
            printable(std::vector<std::string>{"a", "\xA4", "o", " ", "a", "A"}));
  EXPECT_EQ(printable(typed_text_keys("\xC3")), "");
  EXPECT_EQ(printable(typed_text_keys("")), "");
}

TEST(BrowserKeys, AComposedWordReplacesWhatWasComposedBefore) {
  struct Case {
    std::string before;
    std::string after;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"", "p", {"p"}},
      {"puel", "puell", {"l"}},
      // A correction: back to what the two share, then the rest.
      {"puela", "puella", {Backspace, "l", "a"}},
      {"puella", "pue", {Backspace, Backspace, Backspace}},
      {"amo", "amo", {}},
      // A character no key gives takes no backspace to remove.
      {"a€", "ab", {"b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before + " -> " + c.after);
    EXPECT_EQ(printable(retyped_text_keys(c.before, c.after)), printable(c.keys));
  }
}

// The keys of taps at these pixels on the screen that waits after the
// script's keys.
std::vector<std::vector<std::string>> taps_after(std::string_view script, const std::vector<PixelPoint>& taps) {
  ParsedScript parsed = parse_script(std::string(script) + "<SHOT taps>");
  EXPECT_TRUE(parsed.errors.empty());
  HeadlessPlatform platform(std::move(parsed.items));
  std::vector<std::vector<std::string>> keys;
  platform.on_shot([&](const Screen& screen, const std::string& /*name*/) {
    for (const PixelPoint tap : taps) {
      keys.push_back(tap_keys(screen, tap.x_px, tap.y_px));
    }
  });
  run_program(platform);
  return keys;
}

// The pixel at the middle of a cell of the text grid.
PixelPoint cell_middle(int row, int column) { return {(column - 1) * 8 + 4, (row - 1) * 16 + 8}; }

TEST(BrowserKeys, ATapOnAMenuOptionMovesToItAndChoosesIt) {
  // The main menu: options on rows 15 to 21, "Flexión  verbal" on row 18
  // highlighted, the frame's marks in columns 33 and 66.
  const std::vector<std::vector<std::string>> keys = taps_after(
      "", {cell_middle(15, 45), cell_middle(17, 40), cell_middle(18, 50), cell_middle(19, 60), cell_middle(18, 33),
           cell_middle(18, 66), cell_middle(13, 45), cell_middle(22, 45), cell_middle(16, 20), cell_middle(16, 80)});
  ASSERT_EQ(keys.size(), 10U);
  EXPECT_EQ(printable(keys[0]), printable(std::vector<std::string>{Up, Up, Up, Enter}));
  EXPECT_EQ(printable(keys[1]), printable(std::vector<std::string>{Up, Enter}));
  EXPECT_EQ(printable(keys[2]), printable(std::vector<std::string>{Enter}));
  EXPECT_EQ(printable(keys[3]), printable(std::vector<std::string>{Down, Enter}));
  // On the marks themselves.
  EXPECT_EQ(printable(keys[4]), printable(std::vector<std::string>{Enter}));
  EXPECT_EQ(printable(keys[5]), printable(std::vector<std::string>{Enter}));
  // The heading, the row below the options, and either side of the frame.
  for (std::size_t i = 6; i < keys.size(); ++i) {
    EXPECT_EQ(printable(keys[i]), "") << i;
  }
}

TEST(BrowserKeys, ATapElsewhereIsEnterExceptDuringLineEntry) {
  // A page of the help text waits for any key.
  EXPECT_EQ(printable(taps_after("2", {cell_middle(10, 10)}).at(0)), printable(std::vector<std::string>{Enter}));
  // A declension table: ENTER leaves it.
  EXPECT_EQ(printable(taps_after("33rosa<ENTER>rosae<ENTER>2", {cell_middle(20, 50)}).at(0)),
            printable(std::vector<std::string>{Enter}));
  // The noun's entry screen takes a typed datum: the page opens its keyboard.
  EXPECT_EQ(printable(taps_after("33", {cell_middle(20, 50)}).at(0)), "");
}

}  // namespace
}  // namespace vorsa
