// The folding of typed words into the keys of the lexicon's indexes, shared
// by the program and by the generator that builds the indexes, so that a
// key is made the same way on both sides.
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/lexicon.hpp"
#include "lexicon/lexicon_tables.hpp"
#include "tables/accented_vowels.hpp"

namespace vorsa {

namespace {

constexpr unsigned char SmallEnye = 0xA4;
constexpr unsigned char CapitalEnye = 0xA5;

char plain_lower(char c) {
  if (c >= 'A' && c <= 'Z') {
    return static_cast<char>(c - 'A' + 'a');
  }
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 0x80) {
    return c;  // no accented vowel is in the lower half
  }
  for (const AccentedVowel& vowel : AccentedVowels) {
    if (vowel.cp437 == byte) {
      return plain_lower(vowel.plain);  // Ä is a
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
  if ((cp437 >= 'a' && cp437 <= 'z') || (cp437 >= 'A' && cp437 <= 'Z') || byte == SmallEnye || byte == CapitalEnye) {
    return true;
  }
  for (const AccentedVowel& vowel : AccentedVowels) {
    if (vowel.cp437 == byte) {
      return true;
    }
  }
  return false;
}

std::vector<WordPlace> meaning_word_places(std::string_view meaning) {
  std::vector<WordPlace> places;
  for (std::size_t at = 0; at < meaning.size();) {
    std::size_t end = at;
    while (end < meaning.size() && is_spanish_letter(meaning[end])) {
      ++end;
    }
    if (end > at) {
      places.push_back({at, end - at});
      at = end;
    } else {
      ++at;
    }
  }
  return places;
}

}  // namespace vorsa
