// The lexicon of school Latin that the program knows without being told: every
// lemma's dictionary line, its kind of word and its Spanish meaning, compiled
// from lexicon/lexicon.txt at build time. Lookups by headword and by a word
// of the meaning; the texts are code page 437 and live as long as the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorsa {

enum class PartOfSpeech : std::uint8_t {
  noun,
  adjective,
  verb,
  pronoun,
  numeral,
  adverb,
  preposition,
  conjunction,
  interjection,
};

enum class VerbKind : std::uint8_t {
  none,  // not a verb
  transitive,
  intransitive,
  deponent,
  semideponent,
  impersonal,
  defective,
};

enum class LexiconGender : std::uint8_t { none, masculine, feminine, neuter, common };

// The case a preposition takes.
enum class GovernedCase : std::uint8_t { none, accusative, ablative, accusative_or_ablative };

// The genitive plural the line states for a noun or adjective of the third
// declension, which its endings alone do not tell.
enum class StatedGenitivePlural : std::uint8_t { unstated, um, ium };

struct LexiconEntry {
  std::size_t index = 0;         // the line's place among the entries, in the file's order
  std::string_view lemma;        // the headword folded as fold_latin folds it: "amo", "iubeo"
  std::string_view entry;        // the dictionary data with its gender marks: "rosa, -ae f."
  std::string_view marks;        // the other marks as printed: "tr.", "prep. ac./abl.", "adj."
  std::string_view meaning;      // "amar, querer"
  std::string_view comparative;  // an irregular degree as printed ("melior"); empty when regular
  std::string_view superlative;  // likewise ("optimus")
  PartOfSpeech part = PartOfSpeech::noun;
  VerbKind kind = VerbKind::none;
  LexiconGender gender = LexiconGender::none;
  GovernedCase governs = GovernedCase::none;
  StatedGenitivePlural genitive_plural = StatedGenitivePlural::unstated;
  // The declension of a noun (1 to 5), 1 for an adjective of the first and
  // second declensions and 3 for one of the third; the conjugation of a verb
  // as the analysis numbers it (1 primera, 2 segunda, 3 tercera, 4 mixta,
  // 5 cuarta); 0 for an irregular or indeclinable word and the rest.
  int inflection_class = 0;
  bool plural_only = false;   // "arma, -orum n. pl."
  bool irregular = false;     // a verb marked "irreg.": sum, fero, eo
  bool indeclinable = false;  // "fas n. indecl.", "quattuor num. card. indecl."
  int level = 1;              // 1 first year, 2 second year, 3 the authors beyond

  // The line as the lexicon prints it: entry, marks, remarks, then the meaning.
  std::string dictionary_line() const;
};

// How many entries the lexicon has, and one of them by its index.
std::size_t lexicon_size();
LexiconEntry lexicon_entry(std::size_t index);

// The entries whose headword is this word, in the file's order: none, one,
// or several where lemmas share the form (populus "pueblo" and populus
// "álamo"). Capitals, acute vowels, j/i and v/u fold as fold_latin says.
std::vector<LexiconEntry> find_lemma(std::string_view typed);

// The entries whose meaning holds this Spanish word as a whole word, in the
// file's order; capitals and accents fold as fold_spanish says.
std::vector<LexiconEntry> find_by_meaning(std::string_view typed);

// A Latin word as the lexicon keys it: A to Z lowered, the vowels with an
// accent or diaeresis of code page 437 plain, "j" as "i" and "v" as "u".
std::string fold_latin(std::string_view cp437_text);

// A Spanish word as the meaning index keys it: lowered, the accents and the
// diaeresis dropped; "ñ" is a letter of its own and stays (año, ano).
std::string fold_spanish(std::string_view cp437_text);

// Whether a code page 437 byte is a letter of a Spanish word: A to Z and the
// accented vowels, ü and ñ of both cases.
bool is_spanish_letter(char cp437);

}  // namespace vorsa
