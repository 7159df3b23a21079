// The one rounding rule of the program: positions computed by halving, and
// layout values, go to the nearest integer, halves to the even neighbour.
#pragma once

#include <cmath>

namespace vorsa {

inline int round_half_even(double value) {
  const double lower = std::floor(value);
  const double fraction = value - lower;
  double rounded = lower;
  // Layout values are small: the parity of the whole part is that of an
  // integer (and needs no call into the maths library).
  if (fraction > 0.5 || (fraction == 0.5 && static_cast<long long>(lower) % 2 != 0)) {
    rounded = lower + 1.0;
  }
  return static_cast<int>(rounded);
}

}  // namespace vorsa
