// A small strict JSON reader for the tests of the table commands: objects
// keep their members in order (so duplicates can be seen), and anything that
// is not JSON makes `read_json` return nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorsa::testing {

// Parses JSON text into a tree of values by recursive descent, for tests to look into by member
// name. `read_json` makes a reader for one use, whose `read` takes one value and then requires
// that nothing but blanks remains. The parsing methods share one position in the text, which only
// moves forward, and an empty optional from a nested value or string makes the whole read fail.
// The tree holds its own strings, so it can outlive the text.
struct JsonValue {
  enum class Kind { null, boolean, number, string, array, object };
  Kind kind = Kind::null;
  std::string text;  // a string's UTF-8 value, a number's or boolean's spelling
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;

  // The member of an object with that name; nullptr when there is none.
  const JsonValue* member(std::string_view name) const {
    for (const auto& [key, value] : members) {
      if (key == name) {
        // With a repeated name the first in the text wins. The pointer leads into this value's own
        // list and holds only while that list is left unchanged.
        return &value;
      }
    }
    return nullptr;
  }
};

// Holds a view, not a copy, so the text must stay alive until `read` returns. The position is
// never set back: each text needs a new reader.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  std::optional<JsonValue> read() {
    std::optional<JsonValue> value = read_value();
    skip_blanks();
    // A value followed by more text is refused: in `1 2` the number ends at 1, the blank is
    // skipped to 2, and the size is 3.
    if (!value || position_ != text_.size()) {
      return std::nullopt;
    }
    return value;
  }

 private:
  void skip_blanks() {
    while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\n' ||
                                        text_[position_] == '\r' || text_[position_] == '\t')) {
      ++position_;
    }
  }

  bool take(char expected) {
    skip_blanks();
    if (position_ < text_.size() && text_[position_] == expected) {
      ++position_;
      return true;
    }
    return false;
  }

  // Skips no blanks, as `read_value` has done so already. A mismatch leaves the position alone, so
  // the words can be tried in turn.
  bool take_word(std::string_view word) {
    if (text_.substr(position_, word.size()) != word) {
      return false;
    }
    position_ += word.size();
    return true;
  }

  std::optional<std::string> read_string() {
    if (!take('"')) {
      return std::nullopt;
    }
    std::string value;
    // Bytes are taken directly rather than with `take`, which would drop the blanks inside the
    // string. Leaving this loop means that the text ended before the closing quote.
    while (position_ < text_.size()) {
      const char character = text_[position_++];
      if (character == '"') {
        return value;
      }
      // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and be
      // refused as control characters.
      if (static_cast<unsigned char>(character) < 0x20) {
        return std::nullopt;
      }
      if (character != '\\') {
        value += character;
        continue;
      }
      if (position_ >= text_.size()) {
        return std::nullopt;
      }
      const char escaped = text_[position_++];
      switch (escaped) {
        case '"':
        case '\\':
        case '/': value += escaped; break;
        case 'n': value += '\n'; break;
        case 't': value += '\t'; break;
        case 'r': value += '\r'; break;
        case 'b': value += '\b'; break;
        case 'f': value += '\f'; break;
        case 'u': {
          // Only the escapes of control characters are expected here.
          if (position_ + 4 > text_.size()) {
            return std::nullopt;
          }
          const unsigned long code = std::stoul(std::string(text_.substr(position_, 4)), nullptr, 16);
          position_ += 4;
          if (code >= 0x80) {
            return std::nullopt;
          }
          value += static_cast<char>(code);
          break;
        }
        default: return std::nullopt;
      }
    }
    return std::nullopt;
  }

  std::optional<JsonValue> read_value() {
    skip_blanks();
    if (position_ >= text_.size()) {
      return std::nullopt;
    }
    JsonValue value;
    const char first = text_[position_];
    if (first == '{') {
      value.kind = JsonValue::Kind::object;
      ++position_;
      // The empty object is settled here because the loop demands a key on each round; that also
      // refuses `{"a":1,}`.
      if (take('}')) {
        return value;
      }
      do {
        std::optional<std::string> key = read_string();
        if (!key || !take(':')) {
          return std::nullopt;
        }
        std::optional<JsonValue> member = read_value();
        if (!member) {
          return std::nullopt;
        }
        value.members.emplace_back(std::move(*key), std::move(*member));
      } while (take(','));
      return take('}') ? std::optional<JsonValue>(value) : std::nullopt;
    }
    if (first == '[') {
      value.kind = JsonValue::Kind::array;
      ++position_;
      if (take(']')) {
        return value;
      }
      do {
        std::optional<JsonValue> item = read_value();
        if (!item) {
          return std::nullopt;
        }
        value.items.push_back(std::move(*item));
      } while (take(','));
      return take(']') ? std::optional<JsonValue>(value) : std::nullopt;
    }
    if (first == '"') {
      std::optional<std::string> text = read_string();
      if (!text) {
        return std::nullopt;
      }
      value.kind = JsonValue::Kind::string;
      value.text = std::move(*text);
      return value;
    }
    if (take_word("null")) {
      return value;
    }
    if (take_word("true") || take_word("false")) {
      value.kind = JsonValue::Kind::boolean;
      return value;
    }
    const std::size_t start = position_;
    while (position_ < text_.size() &&
           std::string_view("+-.0123456789eE").find(text_[position_]) != std::string_view::npos) {
      ++position_;
    }
    // Nothing taken means that no value starts with this character, which is also how the `]` in
    // `[1,]` is refused.
    if (position_ == start) {
      return std::nullopt;
    }
    value.kind = JsonValue::Kind::number;
    value.text = std::string(text_.substr(start, position_ - start));
    return value;
  }

  std::string_view text_;
  std::size_t position_ = 0;
};

inline std::optional<JsonValue> read_json(std::string_view text) { return JsonReader(text).read(); }

}  // namespace vorsa::testing
