// The page's key names and typed characters as the program's key texts.
#include "screen/browser_keys.hpp"

#include <array>
#include <cstddef>
#include <optional>

#include "screen/cp437.hpp"
#include "screen/keys.hpp"
#include "screen/palette.hpp"
#include "screen/screen.hpp"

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

// The marks either side of a menu's highlighted option.
constexpr unsigned char RightPointer = 16;  // ►
constexpr unsigned char LeftPointer = 17;   // ◄

struct Menu {
  int first_row = 0;
  int last_row = 0;
  int highlighted_row = 0;
  int left_column = 0;   // the column of ►
  int right_column = 0;  // the column of ◄
};

bool written_between(const Screen& screen, int row, int after_column, int before_column) {
  for (int column = after_column + 1; column < before_column; ++column) {
    const TextCell& cell = screen.cell(row, column);
    if (cell.written && cell.character != ' ') {
      return true;
    }
  }
  return false;
}

// The menu on the screen, as drawn: its highlighted option between ► and ◄
// in the highlight colour, the other options on the rows next to it that
// hold text between the two marks' columns.
std::optional<Menu> menu_on(const Screen& screen) {
  for (int row = 1; row <= GridRows; ++row) {
    for (int left = 1; left <= GridColumns; ++left) {
      const TextCell& mark = screen.cell(row, left);
      if (!mark.written || mark.character != RightPointer || mark.colour != colour::highlight) {
        continue;
      }
      for (int right = left + 1; right <= GridColumns; ++right) {
        const TextCell& end = screen.cell(row, right);
        if (end.written && end.character == LeftPointer && end.colour == colour::highlight) {
          Menu menu{row, row, row, left, right};
          while (menu.first_row > 1 && written_between(screen, menu.first_row - 1, left, right)) {
            --menu.first_row;
          }
          while (menu.last_row < GridRows && written_between(screen, menu.last_row + 1, left, right)) {
            ++menu.last_row;
          }
          return menu;
        }
      }
    }
  }
  return std::nullopt;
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

std::vector<std::string> typed_text_keys(std::string_view text) {
  std::vector<std::string> keys;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (const auto byte = typed_key_byte(decode_utf8(text, pos))) {
      keys.push_back(key::ordinary(*byte));
    }
  }
  return keys;
}

std::vector<std::string> retyped_text_keys(std::string_view before, std::string_view after) {
  const std::vector<std::string> old_keys = typed_text_keys(before);
  std::vector<std::string> new_keys = typed_text_keys(after);
  std::size_t shared = 0;
  while (shared < old_keys.size() && shared < new_keys.size() && old_keys[shared] == new_keys[shared]) {
    ++shared;
  }
  std::vector<std::string> keys(old_keys.size() - shared, key::ordinary(key::backspace));
  keys.insert(keys.end(), new_keys.begin() + static_cast<std::ptrdiff_t>(shared), new_keys.end());
  return keys;
}

std::vector<std::string> tap_keys(const Screen& screen, int x_px, int y_px) {
  if (screen.line_entry_active()) {
    return {};
  }
  const std::optional<Menu> menu = menu_on(screen);
  if (!menu) {
    return {key::ordinary(key::enter)};
  }
  const int row = y_px / CellHeight + 1;
  const int column = x_px / CellWidth + 1;
  if (x_px < 0 || y_px < 0 || row < menu->first_row || row > menu->last_row || column < menu->left_column ||
      column > menu->right_column) {
    return {};
  }
  const bool down = row > menu->highlighted_row;
  std::vector<std::string> keys(
      static_cast<std::size_t>(down ? row - menu->highlighted_row : menu->highlighted_row - row),
      key::extended_key(down ? key::down : key::up));
  keys.push_back(key::ordinary(key::enter));
  return keys;
}

}  // namespace vorsa
