// Fuzzing the page's key mapping: the first byte holds the modifiers and
// the repeat flag, the rest is the DOM key value. A key goes to the program
// only as a key text the screens know (one byte, never 0, or 255 and the
// scan code of a named key), only without Ctrl, Alt or Meta unless it is
// AltGr typing a character, and only from a named key or from one
// character in strict UTF-8; full screen is switched only by F11 or
// Alt+Enter.
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/browser_keys.hpp"
#include "screen/keys.hpp"
#include "tests/fuzz/fuzz_checks.hpp"

namespace {

using vorsa::fuzz::fail;

constexpr const char* Target = "browser_keys_fuzzer";

// The length of the one UTF-8 character the text is, or 0.
std::size_t one_character(std::string_view text) {
  const std::size_t length = text.empty()                                           ? 0
                             : static_cast<unsigned char>(text[0]) < 0x80           ? 1
                             : (static_cast<unsigned char>(text[0]) & 0xE0) == 0xC0 ? 2
                             : (static_cast<unsigned char>(text[0]) & 0xF0) == 0xE0 ? 3
                                                                                    : 4;
  return length == text.size() && vorsa::fuzz::strict_utf8(text) ? length : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  vorsa::BrowserKeyDown down;
  down.ctrl = (data[0] & 1) != 0;
  down.alt = (data[0] & 2) != 0;
  down.meta = (data[0] & 4) != 0;
  down.repeat = (data[0] & 8) != 0;
  down.key = std::string_view(reinterpret_cast<const char*>(data + 1), size - 1);
  const vorsa::BrowserKey key = vorsa::translate_browser_key(down);
  const bool full_screen_key = down.key == "F11" || (down.alt && !down.ctrl && !down.meta && down.key == "Enter");
  if ((key.action == vorsa::BrowserKeyAction::toggle_full_screen || key.action == vorsa::BrowserKeyAction::swallow) !=
      full_screen_key) {
    fail(Target, "full screen switched by another key, or not by its own");
  }
  if (key.action != vorsa::BrowserKeyAction::program_key) {
    if (!key.key_text.empty()) {
      fail(Target, "a key text for a key the program does not get");
    }
    return 0;
  }
  const bool character = one_character(down.key) > 0;
  if ((down.ctrl || down.alt || down.meta) && !(down.ctrl && down.alt && !down.meta && character)) {
    fail(Target, "a key with Ctrl, Alt or Meta taken from the browser");
  }
  if (vorsa::key::is_extended(key.key_text)) {
    const auto scan = static_cast<unsigned char>(key.key_text[1]);
    const bool named = (scan >= vorsa::key::f1 && scan <= vorsa::key::f10) || scan == vorsa::key::home ||
                       scan == vorsa::key::up || scan == vorsa::key::page_up || scan == vorsa::key::left ||
                       scan == vorsa::key::right || scan == vorsa::key::end || scan == vorsa::key::down ||
                       scan == vorsa::key::page_down || scan == vorsa::key::insert || scan == vorsa::key::del;
    if (!named || character) {
      fail(Target, "an extended key of no named key");
    }
    return 0;
  }
  if (key.key_text.size() != 1 || key.key_text[0] == '\0') {
    fail(Target, "a key text the screens do not know");
  }
  const auto byte = static_cast<unsigned char>(key.key_text[0]);
  const bool named_ordinary =
      (down.key == "Enter" && byte == vorsa::key::enter) || (down.key == "Escape" && byte == vorsa::key::escape) ||
      (down.key == "Backspace" && byte == vorsa::key::backspace) || (down.key == "Tab" && byte == vorsa::key::tab);
  if (!named_ordinary && !character) {
    fail(Target, "a program key from a value that is neither a key name nor one character");
  }
  if (character && down.key.size() == 1 && static_cast<unsigned char>(down.key[0]) >= 0x20 && down.key[0] != 0x7F &&
      byte != static_cast<unsigned char>(down.key[0])) {
    fail(Target, "a plain ASCII character typed as another key");
  }
  return 0;
}
