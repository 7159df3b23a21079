// What to practise: the words the questions come from, the kinds of word
// and the groups of forms, and the length of a round; kept as a line of
// option names.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <string_view>

#include "inflection/paradigm.hpp"

namespace vorsa {

enum class ChoiceOption : std::uint8_t {
  // Where the words come from.
  current_noun,
  current_verb,
  examples,
  irregular_words,
  typed_words,
  // Kinds of word.
  first_declension,
  second_declension,
  third_declension,
  fourth_declension,
  fifth_declension,
  adjectives,
  first_conjugation,
  second_conjugation,
  third_conjugation,
  mixed_conjugation,
  fourth_conjugation,
  irregular_verbs,
  // Forms.
  singular,
  plural,
  present,
  imperfect,
  future,
  perfect,
  pluperfect,
  future_perfect,
  indicative,
  subjunctive,
  imperative,
  active,
  passive,
  non_finite,
};
inline constexpr std::size_t ChoiceOptionCount = 31;

struct ChoiceOptionName {
  ChoiceOption option;
  std::string_view key;    // in the kept line
  std::string_view label;  // UTF-8, as the menu shows it
};
// clang-format off
inline constexpr std::array<ChoiceOptionName, ChoiceOptionCount> ChoiceOptionNames = {{
    {ChoiceOption::current_noun,       "nombre-actual",   "El nombre actual"},
    {ChoiceOption::current_verb,       "verbo-actual",    "El verbo actual"},
    {ChoiceOption::examples,           "ejemplos",        "Los ejemplos"},
    {ChoiceOption::irregular_words,    "irregulares",     "Los verbos irregulares"},
    {ChoiceOption::typed_words,        "escritas",        "Las palabras escritas antes"},
    {ChoiceOption::first_declension,   "declinacion-1",   "Primera declinación"},
    {ChoiceOption::second_declension,  "declinacion-2",   "Segunda declinación"},
    {ChoiceOption::third_declension,   "declinacion-3",   "Tercera declinación"},
    {ChoiceOption::fourth_declension,  "declinacion-4",   "Cuarta declinación"},
    {ChoiceOption::fifth_declension,   "declinacion-5",   "Quinta declinación"},
    {ChoiceOption::adjectives,         "adjetivos",       "Adjetivos"},
    {ChoiceOption::first_conjugation,  "conjugacion-1",   "Primera conjugación"},
    {ChoiceOption::second_conjugation, "conjugacion-2",   "Segunda conjugación"},
    {ChoiceOption::third_conjugation,  "conjugacion-3",   "Tercera conjugación"},
    {ChoiceOption::mixed_conjugation,  "conjugacion-mixta", "Conjugación mixta"},
    {ChoiceOption::fourth_conjugation, "conjugacion-4",   "Cuarta conjugación"},
    {ChoiceOption::irregular_verbs,    "verbos-irregulares", "Verbos irregulares"},
    {ChoiceOption::singular,           "singular",        "Singular"},
    {ChoiceOption::plural,             "plural",          "Plural"},
    {ChoiceOption::present,            "presente",        "Presente"},
    {ChoiceOption::imperfect,          "imperfecto",      "Imperfecto"},
    {ChoiceOption::future,             "futuro",          "Futuro"},
    {ChoiceOption::perfect,            "perfecto",        "Perfecto"},
    {ChoiceOption::pluperfect,         "pluscuamperfecto", "Pluscuamperfecto"},
    {ChoiceOption::future_perfect,     "futuro-perfecto", "Futuro perfecto"},
    {ChoiceOption::indicative,         "indicativo",      "Indicativo"},
    {ChoiceOption::subjunctive,        "subjuntivo",      "Subjuntivo"},
    {ChoiceOption::imperative,         "imperativo",      "Imperativo"},
    {ChoiceOption::active,             "activa",          "Voz activa"},
    {ChoiceOption::passive,            "pasiva",          "Voz pasiva y deponentes"},
    {ChoiceOption::non_finite,         "formas-nominales", "Formas nominales"},
}};
// clang-format on

// The lengths of a round a student may choose; 0 is a round without end.
inline constexpr std::array<int, 4> RoundLengths = {5, 10, 20, 0};

struct PracticeChoice {
  std::bitset<ChoiceOptionCount> options = std::bitset<ChoiceOptionCount>().set();
  int round_length = 10;

  bool has(ChoiceOption option) const { return options.test(static_cast<std::size_t>(option)); }
  void set(ChoiceOption option, bool on) { options.set(static_cast<std::size_t>(option), on); }
};

// "preguntas=10 ejemplos escritas ...": the length, then the options on.
std::string choice_text(const PracticeChoice& choice);
// A text choice_text did not write gives what it can and the defaults.
PracticeChoice parse_choice(std::string_view text);

// Whether the choice asks this form of this word: its kind of word and
// each part of the form's identity that the choice names.
bool chosen(const PracticeChoice& choice, const WordDescription& word, const FormId& id);

}  // namespace vorsa
