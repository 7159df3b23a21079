// The folding of typed words into the keys of the lexicon's indexes, shared
// by the program and by the generator that builds the indexes, so that a
// key is made the same way on both sides.
#include <array>
#include <string>
#include <string_view>

#include "lexicon/lexicon.hpp"

namespace vorsa {

namespace {

// The code page 437 letters with an accent or a diaeresis, and their plain
// lower-case letter.
struct MarkedLetter {
  unsigned char cp437;
  char plain;
};
// clang-format off
constexpr std::array<MarkedLetter, 21> MarkedLetters = {{
    {0xA0, 'a'}, {0x82, 'e'}, {0xA1, 'i'}, {0xA2, 'o'}, {0xA3, 'u'},  // á é í ó ú
    {0x85, 'a'}, {0x8A, 'e'}, {0x8D, 'i'}, {0x95, 'o'}, {0x97, 'u'},  // à è ì ò ù
    {0x83, 'a'}, {0x88, 'e'}, {0x8C, 'i'}, {0x93, 'o'}, {0x96, 'u'},  // â ê î ô û
    {0x84, 'a'}, {0x89, 'e'}, {0x8B, 'i'}, {0x94, 'o'}, {0x81, 'u'},  // ä ë ï ö ü
    {0x90, 'e'},                                                      // É
}};
// clang-format on
constexpr bool marked_letters_in_upper_half() {
  for (const MarkedLetter& letter : MarkedLetters) {
    if (letter.cp437 < 0x80) {
      return false;
    }
  }
  return true;
}
static_assert(marked_letters_in_upper_half(), "plain ASCII letters fold without a look at the marked ones");
constexpr unsigned char SmallEnye = 0xA4;
constexpr unsigned char CapitalEnye = 0xA5;
constexpr unsigned char CapitalUDiaeresis = 0x9A;

char plain_lower(char c) {
  if (c >= 'A' && c <= 'Z') {
    return static_cast<char>(c - 'A' + 'a');
  }
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 0x80) {
    return c;  // no marked letter is in the lower half
  }
  if (byte == CapitalUDiaeresis) {
    return 'u';
  }
  for (const MarkedLetter& letter : MarkedLetters) {
    if (letter.cp437 == byte) {
      return letter.plain;
    }
  }
  return c;
}

}  // namespace

std::string fold_latin(std::string_view cp437_text) {
  // Letter for letter: a reading folds every form of a paradigm.
  std::string key(cp437_text);
  for (char& c : key) {
    const char plain = plain_lower(c);
    c = plain == 'j' ? 'i' : plain == 'v' ? 'u' : plain;
  }
  return key;
}

std::string fold_spanish(std::string_view cp437_text) {
  std::string key;
  for (const char c : cp437_text) {
    key += static_cast<unsigned char>(c) == CapitalEnye ? static_cast<char>(SmallEnye) : plain_lower(c);
  }
  return key;
}

bool is_spanish_letter(char cp437) {
  const auto byte = static_cast<unsigned char>(cp437);
  if ((cp437 >= 'a' && cp437 <= 'z') || (cp437 >= 'A' && cp437 <= 'Z') || byte == SmallEnye || byte == CapitalEnye ||
      byte == CapitalUDiaeresis) {
    return true;
  }
  for (const MarkedLetter& letter : MarkedLetters) {
    if (letter.cp437 == byte) {
      return true;
    }
  }
  return false;
}

}  // namespace vorsa
