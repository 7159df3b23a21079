// std::bit_cast where the standard library has it, and the compiler's own
// where it does not: the browser build's library comes before it.
#pragma once

#include <bit>

namespace vorsa {

template <class To, class From>
constexpr To bit_cast(const From& from) {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}

}  // namespace vorsa
