// The irregular nouns through the analysis: every case form against a
// grammar's paradigm, the forms given beside them, the locative of domus
// and the singular of Iuppiter.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "inflection/noun_analysis.hpp"
#include "tables/nominal_tables.hpp"
#include "tests/inflection/lists.hpp"
#include "tests/inflection/noun_codes.hpp"
#include "tests/inflection/paradigm_support.hpp"
#include "tests/noun_answers.hpp"

namespace vorsa {
namespace {

using testing::nominal_tables;
using testing::split;
using testing::Texts;

// The twelve case forms of slot 1, nominative singular to ablative plural.
Texts cases_of(const NounState& noun) {
  Texts texts;
  for (int k = case_slot::nom_sg; k <= case_slot::abl_pl; ++k) {
    texts.push_back(noun.forms[1][static_cast<std::size_t>(k)].whole());
  }
  return texts;
}

// Each case form with its alternatives after a "/": "domui/domo".
Texts cases_with_alternatives(const NounState& noun) {
  Texts texts = cases_of(noun);
  for (int k = case_slot::nom_sg; k <= case_slot::abl_pl; ++k) {
    for (const Form& alternative : case_alternatives(noun, 1, k, nominal_tables())) {
      texts[static_cast<std::size_t>(k - 1)] += "/" + alternative.whole();
    }
  }
  return texts;
}

TEST(IrregularNouns, EveryCaseWithTheFormsBesideIt) {
  struct Case {
    std::string datum1;
    std::string datum2;
    NounAnswers answers;
    std::string gender;
    std::string forms;  // nom. voc. acc. gen. dat. abl., singular then plural
  };
  const Case cases[] = {
      {"domus",
       "domus",
       {},
       "f",
       "domus domus domum domus domui/domo domo domus domus domos/domus domuum/domorum domibus domibus"},
      {"deus",
       "dei",
       {},
       "m",
       "deus deus deum dei deo deo dei/di/dii dei/di/dii deos deorum/deum deis/dis/diis "
       "deis/dis/diis"},
      {"vas", "vasis", {}, "n", "vas vas vas vasis vasi vase vasa vasa vasa vasorum vasis vasis"},
      // The nouns that were irregular before keep their forms and their question.
      {"vis", "vis", testing::gender(ChoiceGender::feminine), "f",
       "vis vis vim vis vi vi vires vires vires virium viribus viribus"},
      {"bos", "bovis", testing::um(ChoiceGender::masculine), "m",
       "bos bos bovem bovis bovi bove boves boves boves boum bubus/bobus bubus/bobus"},
      {"sus", "suis", testing::um(ChoiceGender::feminine), "f",
       "sus sus suem suis sui sue sues sues sues suum subus subus"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.datum1 + " " + c.datum2);
    const NounAnalysis analysis = analyse_noun({c.datum1, c.datum2, ""}, c.answers, nominal_tables());
    ASSERT_EQ(analysis.outcome, NounOutcome::declined);
    EXPECT_EQ(analysis.noun.gender, testing::gender_code(c.gender));
    EXPECT_EQ(cases_with_alternatives(analysis.noun), split(c.forms));
  }
}

TEST(IrregularNouns, NoQuestionForANounWhoseGenderIsKnown) {
  for (const auto& [datum1, datum2] :
       {std::pair{"domus", "domus"}, {"deus", "dei"}, {"vas", "vasis"}, {"iuppiter", "iovis"}, {"IUPPITER", "IOVIS"}}) {
    SCOPED_TRACE(datum1);
    EXPECT_EQ(analyse_noun({datum1, datum2, ""}, {}, nominal_tables()).outcome, NounOutcome::declined);
  }
  // vis and bos still ask, as every other noun of their kind does.
  EXPECT_EQ(analyse_noun({"vis", "vis", ""}, {}, nominal_tables()).question, NounQuestion::gender);
}

TEST(IrregularNouns, IuppiterHasNoPluralAndDomusItsOwnLocative) {
  const NounState iuppiter = analyse_noun({"iuppiter", "iovis", ""}, {}, nominal_tables()).noun;
  EXPECT_EQ(iuppiter.number, NounNumber::singular_only);
  EXPECT_EQ(iuppiter.gender, NounGender::masculine);
  const Texts all = cases_of(iuppiter);
  const Texts singular(all.begin(), all.begin() + 6);
  EXPECT_EQ(singular, split("iuppiter iuppiter iovem iovis iovi iove"));

  EXPECT_EQ(
      irregular_locative(analyse_noun({"domus", "domus", ""}, {}, nominal_tables()).noun, nominal_tables()).whole(),
      "domi");
  EXPECT_EQ(irregular_locative(analyse_noun({"deus", "dei", ""}, {}, nominal_tables()).noun, nominal_tables()).whole(),
            "");
  // Regular nouns have no alternatives and no locative of their own.
  const NounState rosa =
      analyse_noun({"rosa", "rosae", ""}, testing::gender(ChoiceGender::feminine), nominal_tables()).noun;
  EXPECT_EQ(irregular_locative(rosa, nominal_tables()).whole(), "");
  EXPECT_TRUE(case_alternatives(rosa, 1, case_slot::dat_sg, nominal_tables()).empty());
}

// vulgus and pelagus: neuters of the second declension, without a plural.
TEST(IrregularNouns, NeutersInUsOfTheSecondDeclension) {
  for (const auto& [datum1, datum2, forms] : {std::tuple{"vulgus", "vulgi", "vulgus vulgus vulgus vulgi vulgo vulgo"},
                                              {"pelagus", "pelagi", "pelagus pelagus pelagus pelagi pelago pelago"}}) {
    SCOPED_TRACE(datum1);
    const NounAnalysis analysis = analyse_noun({datum1, datum2, ""}, {}, nominal_tables());
    ASSERT_EQ(analysis.outcome, NounOutcome::declined);
    EXPECT_EQ(analysis.noun.gender, NounGender::neuter);
    EXPECT_EQ(analysis.noun.number, NounNumber::singular_only);
    const Texts all = cases_of(analysis.noun);
    EXPECT_EQ(Texts(all.begin(), all.begin() + 6), split(forms));
  }
}

}  // namespace
}  // namespace vorsa
