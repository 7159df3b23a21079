// The blank-separated fields of a kept line, read without streams, which
// the page's program would otherwise carry for these few lines.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace vorsa {

class TextFields {
 public:
  explicit TextFields(std::string_view text) : rest_(text) {}

  // The next field; empty when none is left.
  std::string_view next() {
    skip_blanks();
    const std::size_t end = std::min(rest_.find(' '), rest_.size());
    const std::string_view field = rest_.substr(0, end);
    rest_.remove_prefix(end);
    return field;
  }

  // The next field as a whole number; nullopt for any other field.
  std::optional<int> next_number() {
    const std::string_view field = next();
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) {
      return std::nullopt;
    }
    return value;
  }

  // What is left after the fields read, without its leading blanks.
  std::string_view rest() {
    skip_blanks();
    return rest_;
  }

 private:
  void skip_blanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

  std::string_view rest_;
};

}  // namespace vorsa
