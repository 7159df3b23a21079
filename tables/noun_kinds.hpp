// What an entry tells of a noun's gender and number, from the recognition
// rules, the irregular nouns and the answers to the entry's questions.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vorsa {

// A noun's gender, an adjective's columns, or what is still to be asked.
enum class NounGender : std::uint8_t {
  none,  // no word analysed yet, or none given by a rule
  masculine,
  feminine,
  neuter,
  two_column_adjective,    // masculine-feminine and neuter: dulcis dulce, melior melius
  three_column_adjective,  // masculine, feminine, neuter: bonus bona bonum
  masculine_or_feminine,   // a person or an animal: the entry asks which (homo hominis)
  unknown,                 // any of the three: the entry asks, with the genitive plural
};

// Which numbers a word declines in. The gerund and the supine have only
// their own few cases.
enum class NounNumber : std::uint8_t {
  both,           // singular and plural; also when nothing said otherwise yet
  plural_only,    // arma armorum, kalendae kalendarum
  singular_only,  // Iuppiter
  gerund,
  supine,
};

// A gender a noun has, as against an adjective's columns or a question.
constexpr bool is_noun_gender(NounGender gender) {
  return gender == NounGender::masculine || gender == NounGender::feminine || gender == NounGender::neuter;
}

// The row of NounTypeLabels: a noun's gender, an adjective's columns, 0 for
// no label.
constexpr std::size_t noun_type_of(NounGender gender) {
  switch (gender) {
    case NounGender::masculine: return 1;
    case NounGender::feminine: return 2;
    case NounGender::neuter: return 3;
    case NounGender::two_column_adjective: return 4;
    case NounGender::three_column_adjective: return 5;
    default: return 0;
  }
}

// What sets a word apart from the others of its stem class.
enum class ClassVariant : std::uint8_t {
  none,
  gerund,                  // declined in the second declension, with no locative
  neuter_in_second_datum,  // the second datum is the neuter's nominative: melior melius, dulcis dulce, tres tria
};

// A noun's gender and an adjective's kind from the code of the examples
// chooser's lines: m f n for a noun, 2 or 3 for an adjective's columns.
constexpr NounGender gender_of_example_code(char code) {
  switch (code) {
    case 'm': return NounGender::masculine;
    case 'f': return NounGender::feminine;
    case 'n': return NounGender::neuter;
    case '2': return NounGender::two_column_adjective;
    case '3': return NounGender::three_column_adjective;
    default: return NounGender::none;
  }
}

}  // namespace vorsa
