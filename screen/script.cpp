// Parsing of headless key scripts.
#include "screen/script.hpp"

#include <array>
#include <charconv>

#include "screen/cp437.hpp"
#include "screen/keys.hpp"

namespace vorsa {

namespace {

struct NamedKey {
  std::string_view name;
  std::string key_text;
};

const std::array<NamedKey, 26>& named_keys() {
  static const std::array<NamedKey, 26> keys = {{
      {"ENTER", key::ordinary(key::enter)},
      {"ESC", key::ordinary(key::escape)},
      {"BKSP", key::ordinary(key::backspace)},
      {"TAB", key::ordinary(key::tab)},
      {"UP", key::extended_key(key::up)},
      {"DOWN", key::extended_key(key::down)},
      {"LEFT", key::extended_key(key::left)},
      {"RIGHT", key::extended_key(key::right)},
      {"HOME", key::extended_key(key::home)},
      {"END", key::extended_key(key::end)},
      {"PGUP", key::extended_key(key::page_up)},
      {"PGDN", key::extended_key(key::page_down)},
      {"INS", key::extended_key(key::insert)},
      {"DEL", key::extended_key(key::del)},
      {"F1", key::extended_key(59)},
      {"F2", key::extended_key(60)},
      {"F3", key::extended_key(61)},
      {"F4", key::extended_key(62)},
      {"F5", key::extended_key(63)},
      {"F6", key::extended_key(64)},
      {"F7", key::extended_key(65)},
      {"F8", key::extended_key(66)},
      {"F9", key::extended_key(67)},
      {"F10", key::extended_key(68)},
      {"LT", key::ordinary('<')},
      {"CLOSE", ""},
  }};
  return keys;
}

bool is_shot_name(std::string_view name) {
  if (name.empty()) {
    return false;
  }
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) {
      return false;
    }
  }
  return true;
}

}  // namespace

ParsedScript parse_script(std::string_view utf8_script) {
  ParsedScript parsed;
  int line = 1;
  int column = 1;
  std::size_t pos = 0;
  const auto fail = [&](int at_column, std::string message) {
    parsed.errors.push_back({line, at_column, std::move(message)});
  };
  while (pos < utf8_script.size()) {
    const char c = utf8_script[pos];
    if (c == '\n') {
      ++line;
      column = 1;
      ++pos;
      continue;
    }
    if (c == '\r') {
      ++pos;
      continue;
    }
    if (c == '<') {
      const std::size_t close = utf8_script.find('>', pos);
      const std::size_t newline = utf8_script.find('\n', pos);
      if (close == std::string_view::npos || (newline != std::string_view::npos && newline < close)) {
        fail(column, "unclosed token: write <LT> for the character \"<\"");
        return parsed;
      }
      const std::string_view token = utf8_script.substr(pos + 1, close - pos - 1);
      const int token_column = column;
      column += static_cast<int>(close - pos + 1);
      pos = close + 1;
      if (token.rfind("SHOT ", 0) == 0) {
        const std::string_view name = token.substr(5);
        if (!is_shot_name(name)) {
          fail(token_column, "bad shot name \"" + std::string(name) + "\": use letters, digits, \"-\" and \"_\"");
        } else {
          parsed.items.emplace_back(ScriptShot{std::string(name)});
        }
        continue;
      }
      if (token.rfind("BYTE ", 0) == 0) {
        const std::string_view number = token.substr(5);
        int value = -1;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error != std::errc{} || end != number.data() + number.size() || value < 0 || value > 255) {
          fail(token_column, "bad byte \"" + std::string(number) + "\": give a number from 0 to 255");
        } else {
          parsed.items.emplace_back(ScriptKey{key::ordinary(static_cast<unsigned char>(value))});
        }
        continue;
      }
      bool known = false;
      for (const NamedKey& named : named_keys()) {
        if (named.name == token) {
          known = true;
          if (named.name == "CLOSE") {
            parsed.items.emplace_back(ScriptClose{});
          } else {
            parsed.items.emplace_back(ScriptKey{named.key_text});
          }
          break;
        }
      }
      if (!known) {
        fail(token_column, "unknown token <" + std::string(token) + ">");
      }
      continue;
    }
    const char32_t code = decode_utf8(utf8_script, pos);
    const auto byte = typed_key_byte(code);
    if (!byte || code == 0xFFFD) {
      fail(column, "character without a code-page-437 key");
    } else {
      parsed.items.emplace_back(ScriptKey{key::ordinary(*byte)});
    }
    ++column;
  }
  return parsed;
}

std::vector<ScriptItem> keys_of(std::string_view cp437_keys) {
  std::vector<ScriptItem> items;
  for (const char c : cp437_keys) {
    items.emplace_back(ScriptKey{std::string(1, c)});
  }
  return items;
}

}  // namespace vorsa
