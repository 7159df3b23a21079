// The short letters the tests' tables write a word's gender and number in:
// m f n for a noun's gender, 2 and 3 for an adjective's columns, a for a
// noun still to be asked masculine or feminine, ? for one of any gender;
// p plural only, s singular only, g the gerund, u the supine.
#pragma once

#include <string_view>

#include "tables/noun_kinds.hpp"

namespace vorsa::testing {

inline NounGender gender_code(std::string_view letter) {
  if (letter == "m") return NounGender::masculine;
  if (letter == "f") return NounGender::feminine;
  if (letter == "n") return NounGender::neuter;
  if (letter == "2") return NounGender::two_column_adjective;
  if (letter == "3") return NounGender::three_column_adjective;
  if (letter == "a") return NounGender::masculine_or_feminine;
  if (letter == "?") return NounGender::unknown;
  return NounGender::none;
}

inline NounNumber number_code(std::string_view letter) {
  if (letter == "p") return NounNumber::plural_only;
  if (letter == "s") return NounNumber::singular_only;
  if (letter == "g") return NounNumber::gerund;
  if (letter == "u") return NounNumber::supine;
  return NounNumber::both;
}

}  // namespace vorsa::testing
