// The page's key names and typed characters as the program's key texts.
#include "screen/browser_keys.hpp"

#include <array>
#include <cstddef>

#include "screen/cp437.hpp"
#include "screen/keys.hpp"

namespace vorsa {

namespace {

struct NamedKey {
  std::string_view name;
  bool extended = false;
  unsigned char code = 0;  // the byte of an ordinary key, the scan code of an extended one
};

// clang-format off
constexpr std::array<NamedKey, 24> NamedKeys = {{
    {"Enter",     false, key::enter},
    {"Escape",    false, key::escape},
    {"Backspace", false, key::backspace},
    {"Tab",       false, key::tab},
    {"ArrowUp",   true,  key::up},
    {"ArrowDown", true,  key::down},
    {"ArrowLeft", true,  key::left},
    {"ArrowRight", true, key::right},
    {"Home",      true,  key::home},
    {"End",       true,  key::end},
    {"PageUp",    true,  key::page_up},
    {"PageDown",  true,  key::page_down},
    {"Insert",    true,  key::insert},
    {"Delete",    true,  key::del},
    {"F1",        true,  59},
    {"F2",        true,  60},
    {"F3",        true,  61},
    {"F4",        true,  62},
    {"F5",        true,  63},
    {"F6",        true,  64},
    {"F7",        true,  65},
    {"F8",        true,  66},
    {"F9",        true,  67},
    {"F10",       true,  68},
}};
// clang-format on
static_assert(NamedKeys[14].code == key::f1 && NamedKeys[23].code == key::f10, "F1 to F10 are scan codes 59 to 68");

// The one character a key types, or nothing when its value is a key name
// or more than one character.
std::optional<char32_t> single_character(std::string_view key_value) {
  if (key_value.empty()) {
    return std::nullopt;
  }
  std::size_t pos = 0;
  const char32_t code_point = decode_utf8(key_value, pos);
  if (pos != key_value.size() || code_point == 0xFFFD) {
    return std::nullopt;
  }
  return code_point;
}

}  // namespace

BrowserKey translate_browser_key(const BrowserKeyDown& down) {
  if (down.key == "F11" || (down.alt && !down.ctrl && !down.meta && down.key == "Enter")) {
    return {down.repeat ? BrowserKeyAction::swallow : BrowserKeyAction::toggle_full_screen, {}};
  }
  const std::optional<char32_t> character = single_character(down.key);
  // Many layouts report AltGr as Ctrl and Alt together: what it types is a
  // character like any other (a key name with both stays the browser's).
  const bool alt_graph = down.ctrl && down.alt && !down.meta && character;
  if ((down.ctrl || down.alt || down.meta) && !alt_graph) {
    return {};
  }
  if (character) {
    if (const auto byte = typed_key_byte(*character)) {
      return {BrowserKeyAction::program_key, key::ordinary(*byte)};
    }
    return {};
  }
  for (const NamedKey& named : NamedKeys) {
    if (named.name == down.key) {
      return {BrowserKeyAction::program_key,
              named.extended ? key::extended_key(named.code) : key::ordinary(named.code)};
    }
  }
  return {};
}

}  // namespace vorsa
