// Code page 437, the program's one text encoding, and the conversions at its
// edges: UTF-8 literals in the source become CP437 bytes at compile time, and
// typed input, snapshots and file names convert at run time.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vorsa {

// The code point of every CP437 byte, sixteen to a row. Codes 0 to 31 are the
// customary pictures of the control codes, as the text grid's font draws them.
// clang-format off
inline constexpr std::array<char32_t, 256> Cp437ToUnicode = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 0x00
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 0x10 ► ◄ ↑ ↓
    U' ',   U'!',   U'"',   U'#',   U'$',   U'%',   U'&',   U'\'',  U'(',   U')',   U'*',   U'+',   U',',   U'-',   U'.',   U'/',     // 0x20
    U'0',   U'1',   U'2',   U'3',   U'4',   U'5',   U'6',   U'7',   U'8',   U'9',   U':',   U';',   U'<',   U'=',   U'>',   U'?',     // 0x30
    U'@',   U'A',   U'B',   U'C',   U'D',   U'E',   U'F',   U'G',   U'H',   U'I',   U'J',   U'K',   U'L',   U'M',   U'N',   U'O',     // 0x40
    U'P',   U'Q',   U'R',   U'S',   U'T',   U'U',   U'V',   U'W',   U'X',   U'Y',   U'Z',   U'[',   U'\\',  U']',   U'^',   U'_',     // 0x50
    U'`',   U'a',   U'b',   U'c',   U'd',   U'e',   U'f',   U'g',   U'h',   U'i',   U'j',   U'k',   U'l',   U'm',   U'n',   U'o',     // 0x60
    U'p',   U'q',   U'r',   U's',   U't',   U'u',   U'v',   U'w',   U'x',   U'y',   U'z',   U'{',   U'|',   U'}',   U'~',   0x2302,   // 0x70
    U'Ç',   U'ü',   U'é',   U'â',   U'ä',   U'à',   U'å',   U'ç',   U'ê',   U'ë',   U'è',   U'ï',   U'î',   U'ì',   U'Ä',   U'Å',     // 0x80
    U'É',   U'æ',   U'Æ',   U'ô',   U'ö',   U'ò',   U'û',   U'ù',   U'ÿ',   U'Ö',   U'Ü',   U'¢',   U'£',   U'¥',   0x20A7, 0x0192,   // 0x90
    U'á',   U'í',   U'ó',   U'ú',   U'ñ',   U'Ñ',   U'ª',   U'º',   U'¿',   0x2310, U'¬',   U'½',   U'¼',   U'¡',   U'«',   U'»',     // 0xA0
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 0xB0
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 0xC0
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 0xD0
    0x03B1, U'ß',   0x0393, 0x03C0, 0x03A3, 0x03C3, U'µ',   0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 0xE0
    0x2261, U'±',   0x2265, 0x2264, 0x2320, 0x2321, U'÷',   0x2248, U'°',   0x2219, U'·',   0x221A, 0x207F, U'²',   0x25A0, 0x00A0,   // 0xF0
};
// clang-format on

// The CP437 byte of a code point, if the code page has one. Code 0 is never
// the answer: it stands for no character. The text grid shows 0x00 as blank.
constexpr std::optional<unsigned char> unicode_to_cp437(char32_t code_point) {
  if (code_point >= 0x20 && code_point < 0x7F) {
    return static_cast<unsigned char>(code_point);
  }
  for (std::size_t byte = 1; byte < Cp437ToUnicode.size(); ++byte) {
    if (Cp437ToUnicode[byte] == code_point) {
      return static_cast<unsigned char>(byte);
    }
  }
  return std::nullopt;
}

// Vowels with a macron, breve, acute or grave that the code page lacks:
// typed, they give the plain vowel, as Latin entries want them.
struct PlainVowel {
  char32_t code_point;
  char plain;
};
// clang-format off
inline constexpr std::array<PlainVowel, 33> PlainVowels = {{
    {U'ā', 'a'}, {U'ă', 'a'}, {U'ē', 'e'}, {U'ĕ', 'e'}, {U'ī', 'i'}, {U'ĭ', 'i'},
    {U'ō', 'o'}, {U'ŏ', 'o'}, {U'ū', 'u'}, {U'ŭ', 'u'}, {U'ȳ', 'y'}, {U'ý', 'y'},
    {U'Ā', 'A'}, {U'Ă', 'A'}, {U'Ē', 'E'}, {U'Ĕ', 'E'}, {U'Ī', 'I'}, {U'Ĭ', 'I'},
    {U'Ō', 'O'}, {U'Ŏ', 'O'}, {U'Ū', 'U'}, {U'Ŭ', 'U'}, {U'Ȳ', 'Y'}, {U'Ý', 'Y'},
    {U'Á', 'A'}, {U'Í', 'I'}, {U'Ó', 'O'}, {U'Ú', 'U'}, {U'À', 'A'}, {U'È', 'E'},
    {U'Ì', 'I'}, {U'Ò', 'O'}, {U'Ù', 'U'},
}};
// clang-format on

// The key a typed character gives: its CP437 byte, the plain vowel for a
// vowel the code page lacks, or none.
constexpr std::optional<unsigned char> typed_key_byte(char32_t code_point) {
  if (const auto byte = unicode_to_cp437(code_point)) {
    return byte;
  }
  for (const PlainVowel& vowel : PlainVowels) {
    if (vowel.code_point == code_point) {
      return static_cast<unsigned char>(vowel.plain);
    }
  }
  return std::nullopt;
}

// Decodes one UTF-8 sequence starting at text[pos]; advances pos. Returns
// U+FFFD for a malformed sequence (one byte consumed): a cut or broken one,
// an overlong one (C0 BC is no "<"), a surrogate, or a code past U+10FFFF,
// so that no byte can pass for a character it does not spell.
constexpr char32_t decode_utf8(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  int extra = 0;
  char32_t code = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    code = lead & 0x07;
  } else {
    ++pos;
    return 0xFFFD;
  }
  if (pos + static_cast<std::size_t>(extra) >= text.size()) {
    ++pos;
    return 0xFFFD;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    code = (code << 6) | (next & 0x3F);
  }
  constexpr char32_t Shortest[] = {0, 0x80, 0x800, 0x10000};
  if (code < Shortest[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
    ++pos;
    return 0xFFFD;
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return code;
}

// A CP437 text fixed at compile time; see operator""_cp.
template <std::size_t Capacity>
struct Cp437Literal {
  std::array<char, Capacity> bytes{};
  std::size_t length = 0;

  constexpr operator std::string_view() const { return {bytes.data(), length}; }
  std::string str() const { return std::string(bytes.data(), length); }
};

// A UTF-8 string literal as a template argument, for operator""_cp.
template <std::size_t N>
struct Utf8Literal {
  std::array<char, N> chars{};
  constexpr Utf8Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
      chars[i] = text[i];
    }
  }
};

namespace literals {

// "Flexión  nominal"_cp is the CP437 text of the UTF-8 literal, converted
// while compiling; a character the code page lacks stops the build.
template <Utf8Literal Text>
consteval auto operator""_cp() {
  Cp437Literal<sizeof(Text.chars)> result{};
  const std::string_view source(Text.chars.data(), sizeof(Text.chars) - 1);
  std::size_t pos = 0;
  while (pos < source.size()) {
    const char32_t code = decode_utf8(source, pos);
    const auto byte = unicode_to_cp437(code);
    if (!byte) {
      throw "character without a code-page-437 byte in a text literal";
    }
    result.bytes[result.length++] = static_cast<char>(*byte);
  }
  return result;
}

}  // namespace literals

// Run-time conversions at the edges of the program.
std::string cp437_to_utf8(std::string_view cp437_text);
// Characters without a CP437 byte are dropped.
std::string utf8_to_cp437(std::string_view utf8_text);
// Text typed at an edge of the program (a command-line datum), each
// character as a key gives it (typed_key_byte: ō is o); a character no key
// gives becomes "?", which no Latin entry holds, so that the entry refuses it
// as it refuses every other such character. Control characters are kept.
std::string typed_utf8_to_cp437(std::string_view utf8_text);

// The longest piece of input a message quotes, in characters.
inline constexpr std::size_t QuotedCharacters = 40;
// Input as a message quotes it, UTF-8: at most QuotedCharacters characters
// and "..." after a cut; a control byte, DEL, a C1 control, a backslash and
// a byte that is no UTF-8 are written as \xNN, so that nothing quoted can
// drive the terminal it is shown on. A file name is shown whole, escaped
// the same way: cut, it would name no file.
std::string quoted_input(std::string_view utf8_text, std::size_t longest = QuotedCharacters);
inline std::string shown_file_name(std::string_view utf8_name) { return quoted_input(utf8_name, utf8_name.size()); }

}  // namespace vorsa
