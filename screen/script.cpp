// Parsing of headless key scripts.
#include "screen/script.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <unordered_map>
#include <utility>

#include "screen/cp437.hpp"
#include "screen/keys.hpp"
#include "tables/messages.hpp"

namespace vorsa {

namespace {

// The name is compared exactly with what stands between the angle brackets, so it is
// case-sensitive. key_text has the form push_back takes: one byte, or 255 and a scan code.
struct NamedKey {
  std::string_view name;
  std::string key_text;
};

// The table is built on the first call. Its size must match the entries: a spare element would
// have an empty name, and the token "<>" would match it. LT is needed because a bare "<" starts a
// token; CLOSE has no key text and parse_script handles it apart.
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

// Takes only ASCII letters, digits, "-" and "_", so blanks, dots and slashes are refused. The
// length is left to the caller.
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

// Where a shot name was first used, counted from 1, so that a repeat can point back to it.
struct Place {
  int line = 0;
  int column = 0;
};

}  // namespace

Script::Script(const std::vector<ScriptItem>& items) {
  for (const ScriptItem& item : items) {
    push_back(item);
  }
}

// Packs each item into one 16-bit code. Shot names go to a list of their own in script order,
// which operator[] relies on to find them again.
void Script::push_back(const ScriptItem& item) {
  if (const auto* key = std::get_if<ScriptKey>(&item)) {
    if (key::is_extended(key->key_text)) {
      // The cast to unsigned char matters where char is signed: a scan code above 127 would
      // otherwise be subtracted from the base.
      codes_.push_back(static_cast<std::uint16_t>(ExtendedBase + static_cast<unsigned char>(key->key_text[1])));
    } else {
      assert(key->key_text.size() == 1 && "a script key is one byte, or 255 and a scan code");
      codes_.push_back(static_cast<unsigned char>(key->key_text[0]));
    }
  } else if (std::holds_alternative<ScriptClose>(item)) {
    codes_.push_back(CloseCode);
  } else {
    codes_.push_back(ShotCode);
    shot_names_.push_back(std::get<ScriptShot>(item).name);
  }
}

// Undoes the packing of push_back: <F1> went in as 255 and 59, was stored as ExtendedBase + 59,
// and comes out as the same two bytes. The index is not checked.
std::string Script::key_text(std::size_t index) const {
  const std::uint16_t code = codes_[index];
  assert(code < CloseCode && "key_text of an item that is not a key");
  return code < ExtendedBase ? key::ordinary(static_cast<unsigned char>(code))
                             : key::extended_key(static_cast<unsigned char>(code - ExtendedBase));
}

ScriptItem Script::operator[](std::size_t index) const {
  if (is_close(index)) {
    return ScriptClose{};
  }
  if (is_shot(index)) {
    // The number of shots before this one is its place in shot_names_. For key, shot, key, shot,
    // index 3 has one shot before it and takes name 1. The cost grows with the index.
    const auto before = std::count(codes_.begin(), codes_.begin() + static_cast<std::ptrdiff_t>(index), ShotCode);
    return ScriptShot{shot_names_[static_cast<std::size_t>(before)]};
  }
  return ScriptKey{key_text(index)};
}

// Reads on after most errors, to report several at once. Items read before the first error stay in
// the result, so a caller must look at the errors before using them.
ParsedScript parse_script(std::string_view utf8_script) {
  ParsedScript parsed;
  int line = 1;
  int column = 1;
  std::size_t pos = 0;
  std::unordered_map<std::string, Place> shots;
  // After the first error the items are of no use: only errors are kept,
  // and past the first few only counted.
  const auto fail = [&](int at_column, std::string message) {
    if (parsed.errors.size() < MaxReportedScriptErrors) {
      parsed.errors.push_back({line, at_column, std::move(message)});
    } else {
      ++parsed.unreported_errors;
    }
  };
  const auto add = [&](const ScriptItem& item) {
    if (parsed.errors.empty()) {
      parsed.items.push_back(item);
    }
  };
  while (pos < utf8_script.size()) {
    const char c = utf8_script[pos];
    // Line breaks only lay out the script and press no key; ENTER has to be written as a token.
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
      // A token ends on its own line; looking for the line end only up to
      // the ">" keeps a long script of one line linear.
      const std::size_t close = utf8_script.find('>', pos);
      // With "<UP", a line break and "<DOWN>", the first ">" found is on the second line, so the
      // token counts as unclosed. Parsing stops here, as there is no sure place to go on from.
      if (close == std::string_view::npos ||
          utf8_script.substr(pos, close - pos).find('\n') != std::string_view::npos) {
        fail(column, std::string(message::UnclosedToken));
        return parsed;
      }
      const std::string_view token = utf8_script.substr(pos + 1, close - pos - 1);
      // Errors point at the "<", so its column is kept before moving on. For "<UP>" at column 1,
      // close - pos is 3 and the next column is 5.
      const int token_column = column;
      column += static_cast<int>(close - pos + 1);
      pos = close + 1;
      // The blank belongs to the prefix: "<SHOT>" falls through to the unknown tokens, while
      // "<SHOT >" is a shot with an empty name and is refused as such.
      if (token.rfind("SHOT ", 0) == 0) {
        const std::string_view name = token.substr(5);
        if (!is_shot_name(name)) {
          fail(token_column, message::fill(message::BadShotName, {quoted_input(name)}));
        } else if (name.size() > MaxShotNameLength) {
          fail(token_column, message::fill(message::ShotNameTooLong,
                                           {std::to_string(name.size()), std::to_string(MaxShotNameLength)}));
        } else if (const auto [first, added] = shots.try_emplace(std::string(name), Place{line, token_column});
                   !added) {
          // try_emplace leaves the first place untouched, so a third use also points to the first.
          fail(token_column,
               message::fill(message::ShotNameUsedBefore, {quoted_input(name), std::to_string(first->second.line),
                                                           std::to_string(first->second.column)}));
        } else {
          add(ScriptShot{std::string(name)});
        }
        continue;
      }
      if (token.rfind("BYTE ", 0) == 0) {
        const std::string_view number = token.substr(5);
        int value = -1;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The end check refuses trailing characters, as in "12x". from_chars accepts a minus sign,
        // hence the test below 0; an empty number comes back as an error.
        if (error != std::errc{} || end != number.data() + number.size() || value < 0 || value > 255) {
          fail(token_column, message::fill(message::BadByte, {quoted_input(number)}));
        } else {
          add(ScriptKey{key::ordinary(static_cast<unsigned char>(value))});
        }
        continue;
      }
      bool known = false;
      for (const NamedKey& named : named_keys()) {
        if (named.name == token) {
          known = true;
          if (named.name == "CLOSE") {
            add(ScriptClose{});
          } else {
            add(ScriptKey{named.key_text});
          }
          break;
        }
      }
      if (!known) {
        fail(token_column, message::fill(message::UnknownToken, {quoted_input(token)}));
      }
      continue;
    }
    const char32_t code = decode_utf8(utf8_script, pos);
    const auto byte = typed_key_byte(code);
    if (!byte || code == 0xFFFD) {
      fail(column, std::string(message::NoKeyForCharacter));
    } else {
      add(ScriptKey{key::ordinary(*byte)});
    }
    // One column for each decoded character, however many bytes it took.
    ++column;
  }
  return parsed;
}

// Each byte becomes a key as it stands: "<" opens no token here, and a line feed is a key too. An
// extended key cannot be given this way, since its two bytes would become two items.
Script keys_of(std::string_view cp437_keys) {
  Script items;
  for (const char c : cp437_keys) {
    items.push_back(ScriptKey{std::string(1, c)});
  }
  return items;
}

}  // namespace vorsa
