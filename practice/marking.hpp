// Marking an answer as a teacher does: the letters a student may write
// either way are the same, every form the grammar gives is right, and a
// wrong answer that is another form of the word is named.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inflection/paradigm.hpp"

namespace vorsa {

// A CP437 text as marking compares it: lower case, vowels without macron,
// breve or accent, u for v, i for j, blanks at the ends dropped and those
// inside made one ("amatus   sum" is "amatus sum").
std::string folded(std::string_view cp437_text);

// A typed UTF-8 text (the command line's) in CP437, each vowel the code page
// lacks (ā, ĭ) as its plain vowel, a character it lacks as '?'.
std::string typed_cp437(std::string_view utf8_text);

// The forms a cell accepts: its form and its alternatives, whole.
std::vector<std::string> accepted_forms(const ParadigmCell& cell);
bool accepts(const ParadigmCell& cell, std::string_view cp437_answer);

struct Marking {
  bool right = false;
  // Wrong: the identity of another form of the word the answer is, if any.
  std::optional<FormId> other_form;
  // For each character of the answer as typed, whether it differs from the
  // right form (the nearest of the forms the cell accepts).
  std::vector<bool> differs;
};

Marking mark_answer(const Paradigm& paradigm, const ParadigmCell& asked, std::string_view cp437_answer);

// Which characters of `given` an alignment of the two texts, letter for
// letter after folding, leaves unmatched: a letter left out of `expected`
// marks its neighbour in `given`.
std::vector<bool> differing_letters(std::string_view given, std::string_view expected);

// Every identity of the paradigm whose form (or one of its alternatives) is
// `cp437_form`, in the paradigm's order.
std::vector<FormId> readings(const Paradigm& paradigm, std::string_view cp437_form);

}  // namespace vorsa
