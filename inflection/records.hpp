// The records of the student's word: the current noun and verb, which carry
// it from the analysis to every screen that shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tables/noun_kinds.hpp"

namespace vorsa {

// A form as the grammar builds it: a stem and what the ending tables, the
// forms of sum or the participle endings added to it. A form that no table
// built (a nominative as typed, a fixed irregular form) is all stem.
struct Form {
  std::string stem;
  std::string ending;

  std::string whole() const { return stem + ending; }
  bool operator==(const Form&) const = default;
};

// The form that Latin does not have: a lone "-".
inline Form missing_form() { return {"-", ""}; }

// Forms of one gender slot: 0 the stem with its stem vowel, 1 to 12 the cases
// nom., voc., acc., gen., dat., abl. singular, then the same in the plural.
using CaseForms = std::array<Form, 13>;

struct NounState {
  std::string datum1;
  std::string datum2;
  std::string datum3;
  std::string entry_text;
  int rule_index = 0;
  std::string stem;
  int stem_class = 0;  // the row of StemClasses; 0 before a word is analysed
  ClassVariant variant = ClassVariant::none;
  NounGender gender = NounGender::none;
  NounNumber number = NounNumber::both;
  std::array<CaseForms, 4> forms{};  // slots 1 to 3; slot 0 unused
  std::string meaning;               // the lexicon's Spanish meaning for the headings; empty for a word it lacks
};

// The persons of a verb's passive: all of them, or, for an intransitive
// verb, only the impersonal third singular (venitur, ventum est).
enum class PassivePersons : std::uint8_t { all, impersonal };

// What the present shows of a verb's voice: an active present (amo) has a
// passive beside it, a deponent one (hortor) ends in -r and has none.
enum class PresentVoice : std::uint8_t { none, active, deponent };  // none: no present typed

// The final letters of a present of this voice that its stem drops: -o, -or.
constexpr int ending_length(PresentVoice voice) { return voice == PresentVoice::deponent ? 2 : 1; }

// A whole stem class, without the variant the rule gave.
inline void set_stem_class(NounState& noun, int stem_class) {
  noun.stem_class = stem_class;
  noun.variant = ClassVariant::none;
}

// The principal parts as typed, whole, and what follows from them.
struct VerbState {
  std::string present_form;
  std::string perfect_form;
  std::string supine_form;
  std::string parts_line;
  std::string present_stem;
  std::string perfect_stem;
  std::string supine_stem;
  PresentVoice voice = PresentVoice::none;
  int conjugation = 0;  // 1 primera, 2 segunda, 3 tercera, 4 mixta, 5 cuarta
  int irregular = 0;    // row of IrregularVerbs (from 1) whose forms it has; 0 a regular verb
  // Set where the lexicon knows the verb as intransitive; the endings alone never tell.
  PassivePersons passive = PassivePersons::all;
  // licet, pluit: typed by its third person, which with the infinitives is
  // all it has; the stems are those of a verb of its conjugation (lice-, licu-).
  bool impersonal = false;
  std::string meaning;  // the lexicon's Spanish meaning for the headings; empty for a verb it lacks
};

}  // namespace vorsa
