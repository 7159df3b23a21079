// The fixed columns of the lines of the built-in example lists, shared by
// the noun and verb examples and the chooser that cuts them into data.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace vorsa::example_line {

// Characters 1-11 the first datum, 12-22 the second, 23 a blank (or the end
// of a verb's perfect), 24-33 the third, 34 the code; counted here from 0.
inline constexpr std::size_t first_start = 0;
inline constexpr std::size_t second_start = 11;
inline constexpr std::size_t datum_width = 11;
inline constexpr std::size_t third_start = 23;
inline constexpr std::size_t third_width = 10;
inline constexpr std::size_t code_position = 33;
inline constexpr std::size_t length = 34;

template <typename Lines>
constexpr bool all_of_length(const Lines& lines) {
  return std::all_of(lines.begin(), lines.end(), [](std::string_view line) { return line.size() == length; });
}

}  // namespace vorsa::example_line
