// The vowels of code page 437 with an acute, grave, circumflex or diaeresis,
// each with its plain vowel of the same case: a Latin text marks length,
// stress or diaeresis with them (poëta, aër), and every way in reads them as
// the plain vowel. The code page lacks the macron and the breve, which are
// folded before a key reaches the program.
#pragma once

#include <array>

namespace vorsa {

struct AccentedVowel {
  unsigned char cp437;
  char plain;
};

// clang-format off
inline constexpr std::array<AccentedVowel, 25> AccentedVowels = {{
    {0xA0, 'a'}, {0x85, 'a'}, {0x83, 'a'}, {0x84, 'a'}, {0x8E, 'A'},  // á à â ä Ä
    {0x82, 'e'}, {0x8A, 'e'}, {0x88, 'e'}, {0x89, 'e'}, {0x90, 'E'},  // é è ê ë É
    {0xA1, 'i'}, {0x8D, 'i'}, {0x8C, 'i'}, {0x8B, 'i'},               // í ì î ï
    {0xA2, 'o'}, {0x95, 'o'}, {0x93, 'o'}, {0x94, 'o'}, {0x99, 'O'},  // ó ò ô ö Ö
    {0xA3, 'u'}, {0x97, 'u'}, {0x96, 'u'}, {0x81, 'u'}, {0x9A, 'U'},  // ú ù û ü Ü
    {0x98, 'y'},                                                      // ÿ
}};
// clang-format on

constexpr bool accented_vowels_in_upper_half() {
  for (const AccentedVowel& vowel : AccentedVowels) {
    if (vowel.cp437 < 0x80) {
      return false;
    }
  }
  return true;
}
static_assert(accented_vowels_in_upper_half(), "a plain ASCII letter folds without a look at the accented ones");

}  // namespace vorsa
