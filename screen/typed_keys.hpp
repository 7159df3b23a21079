// What typing a character gives the program, the same on every backend: its
// code-page-437 byte, with the accented capitals the code page lacks typed
// as plain capitals.
#pragma once

#include <optional>

#include "screen/cp437.hpp"

namespace vorsa {

constexpr std::optional<unsigned char> typed_byte(char32_t code_point) {
  if (const auto byte = unicode_to_cp437(code_point)) {
    return byte;
  }
  switch (code_point) {
    case U'Á': return static_cast<unsigned char>('A');
    case U'Í': return static_cast<unsigned char>('I');
    case U'Ó': return static_cast<unsigned char>('O');
    case U'Ú': return static_cast<unsigned char>('U');
    case U'À': return static_cast<unsigned char>('A');
    case U'È': return static_cast<unsigned char>('E');
    case U'Ì': return static_cast<unsigned char>('I');
    case U'Ò': return static_cast<unsigned char>('O');
    case U'Ù': return static_cast<unsigned char>('U');
    default: return std::nullopt;
  }
}

}  // namespace vorsa
