// The Spanish that the screens and the command line share for an entry: the
// lines of the conjugation question and the summary line of a verb, made
// from the analysis's typed results.
#include "shell/entry_messages.hpp"

#include <gtest/gtest.h>

#include <string>

#include "inflection/paradigm.hpp"
#include "inflection/verb_analysis.hpp"
#include "shell/paradigm_text.hpp"

namespace vorsa {
namespace {

const VerbalTables& tables() {
  // Built on the first call and kept until the program ends, so the reference stays valid and the
  // cases share one set of tables.
  static const VerbalTables verbal = make_verbal_tables();
  return verbal;
}

TEST(EntryMessages, TheConjugationQuestionOffersTheDictionaryLines) {
  struct Case {
    std::string present;
    std::string first;
    std::string second;
  };
  // \xA6 is the ordinal sign ª in code page 437. The infinitive is padded so that the brackets of
  // both lines start in the same column: "i" takes four blanks where "ari" takes two. An irregular
  // verb's line has no bracket.
  const Case cases[] = {
      {"amo", "amo  as  are  (1\xA6)", "amo  is  ere  (3\xA6)"},
      {"capio", "capio  is  ere  (3\xA6 m.)", "capio  is  ire  (4\xA6)"},
      {"sequor", "sequor  aris  ari  (1\xA6)", "sequor  eris  i    (3\xA6)"},
      {"patior", "patior  eris  i    (3\xA6 m.)", "patior  iris  iri  (4\xA6)"},
      {"volo", "volo  vis  velle", "volo  volas  volare  (1\xA6)"},
      {"effero", "effero  effers  efferre", "effero  efferas  efferare  (1\xA6)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.present);
    // Answer 0 leaves the question open, which is what makes the two lines available.
    const PresentAnalysis question = analyse_present(c.present, 0);
    ASSERT_TRUE(question.needs_conjugation());
    EXPECT_EQ(conjugation_choice_line(question, 0, c.present), c.first);
    EXPECT_EQ(conjugation_choice_line(question, 1, c.present), c.second);
  }
}

TEST(EntryMessages, SummaryLinesNameTheConjugationOrTheIrregularVerb) {
  struct Case {
    std::string present;
    int answer;
    std::string summary;
  };
  // The answer matters as much as the present: volo is irregular with 1 and of the first
  // conjugation with 2.
  const Case cases[] = {
      {"sum", 1, "Tema de presente. Verbo irregular  formas activas"},
      {"fero", 1, "Tema de presente. Verbo irregular  formas activas y pasivas"},
      {"eo", 1, "Tema de presente. Verbo irregular  formas activas y pasivas"},
      {"volo", 1, "Tema de presente. Verbo irregular  formas activas"},
      {"volo", 2, "Tema de presente. Conj. primera  formas activas y pasivas"},
      {"facio", 1, "Tema de presente. Conj. mixta  formas activas y pasivas"},
      {"sequor", 2, "Tema de presente. Conj. tercera  formas pasivas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.present);
    // Perfect and supine stay empty, so the summary rests on the present and the answer alone.
    const VerbState verb = make_verb({c.present, "", ""}, analyse_present(c.present, c.answer), tables());
    EXPECT_EQ(verb_summary_line(verb_paradigm(verb, tables(), make_nominal_tables(), {}).word, tables()), c.summary);
  }
}

}  // namespace
}  // namespace vorsa
