// Small text helpers shared by the analysis, the screens and the tests.
#pragma once

#include <string>
#include <string_view>

namespace vorsa {

// The text without its last n characters; empty when n is at least its length.
std::string drop_last(std::string_view text, int n);

// Only the letters A to Z are lowered: every other byte is kept as typed.
std::string lower_case(std::string text);

}  // namespace vorsa
