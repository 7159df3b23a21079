// Small text helpers shared by the analysis, the screens and the tests.
#include "inflection/text.hpp"

namespace vorsa {

std::string drop_last(std::string_view text, int n) {
  if (n <= 0) {
    return std::string(text);
  }
  const auto count = static_cast<std::size_t>(n);
  return count >= text.size() ? std::string() : std::string(text.substr(0, text.size() - count));
}

std::string lower_case(std::string text) {
  for (char& character : text) {
    if (character >= 'A' && character <= 'Z') {
      character = static_cast<char>(character - 'A' + 'a');
    }
  }
  return text;
}

}  // namespace vorsa
