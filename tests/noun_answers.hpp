// The answers to a noun's questions as a test names them: gender(feminine),
// ium(adjective) for "adjetivo -ium", um(neuter).
#pragma once

#include "inflection/noun_analysis.hpp"

namespace vorsa::testing {

inline NounAnswers gender(ChoiceGender gender) {
  NounAnswers answers;
  answers.gender = NounChoice{gender};
  return answers;
}

inline NounAnswers um(ChoiceGender gender) {
  NounAnswers answers;
  answers.genitive_plural = NounChoice{gender, GenitivePlural::um};
  return answers;
}

inline NounAnswers ium(ChoiceGender gender) {
  NounAnswers answers;
  answers.genitive_plural = NounChoice{gender, GenitivePlural::ium};
  return answers;
}

}  // namespace vorsa::testing
