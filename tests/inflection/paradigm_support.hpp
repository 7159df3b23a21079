// What the paradigm tests share: the tables made once for the whole test
// program, and the forms of a paradigm read by their keys as a student sees
// them in a cell.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "inflection/noun_analysis.hpp"
#include "inflection/paradigm.hpp"
#include "tables/nominal_tables.hpp"
#include "tests/inflection/lists.hpp"

namespace vorsa::testing {

inline const NominalTables& nominal_tables() {
  static const NominalTables tables = make_nominal_tables();
  return tables;
}

// A noun or adjective as the entry screen declines it; the entry must be
// read without a further question.
inline Paradigm declined(const NounEntry& entry, const NounAnswers& answers = {}) {
  const NounAnalysis analysis = analyse_noun(entry, answers, nominal_tables());
  EXPECT_EQ(analysis.outcome, NounOutcome::declined) << entry.datum1 << " " << entry.datum2;
  return noun_paradigm(analysis.noun, nominal_tables());
}

// The form at a key with its alternatives after a "/" ("alius/alterius");
// "-" for a form Latin lacks.
inline std::string shown(const Paradigm& paradigm, const std::string& key) {
  const std::optional<FormId> id = parse_key(key);
  EXPECT_TRUE(id.has_value()) << key;
  const ParadigmCell* cell = id ? paradigm.find(*id) : nullptr;
  if (cell == nullptr) {
    return "-";
  }
  std::string text = cell->form.whole();
  for (const Form& alternative : cell->alternatives) {
    text += "/" + alternative.whole();
  }
  return text;
}

// The forms of a list of keys ("gen.sg.m dat.sg.f").
inline Texts shown_all(const Paradigm& paradigm, const std::string& keys) {
  Texts texts;
  for (const std::string& key : split(keys)) {
    texts.push_back(shown(paradigm, key));
  }
  return texts;
}

}  // namespace vorsa::testing
