// Forms of regular words as a grammar gives them: the ablative in -i of the
// i-stems' neuters and adjectives, and the adjectives of three terminations
// of the third declension, known by their masculine and feminine.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "inflection/noun_analysis.hpp"
#include "inflection/verb_analysis.hpp"
#include "inflection/verbal_nouns.hpp"
#include "tables/nominal_tables.hpp"
#include "tables/verbal_tables.hpp"
#include "tests/inflection/lists.hpp"
#include "tests/noun_answers.hpp"

namespace vorsa {
namespace {

using testing::split;
using testing::Texts;

Texts cases_of(const NounState& noun, int slot) {
  Texts texts;
  for (int k = case_slot::nom_sg; k <= case_slot::abl_pl; ++k) {
    texts.push_back(noun.forms[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)].whole());
  }
  return texts;
}

std::string ablative(const NounState& noun, int slot) {
  return noun.forms[static_cast<std::size_t>(slot)][case_slot::abl_sg].whole();
}

TEST(GrammarCorrections, AblativeOfTheIStems) {
  const NominalTables tables = make_nominal_tables();
  struct Case {
    std::string datum1;
    std::string datum2;
    NounAnswers answers;
    std::string ablative;  // of slot 1, and of slot 2 for an adjective
  };
  const Case cases[] = {
      {"mare", "maris", {}, "mari"},
      {"animal", "animalis", testing::ium(ChoiceGender::neuter), "animali"},         // neutro -ium
      {"dulcis", "dulce", {}, "dulci dulci"},                                        //
      {"felix", "felicis", testing::ium(ChoiceGender::adjective), "felici felici"},  // adjetivo -ium
      {"ingens", "ingentis", testing::ium(ChoiceGender::adjective), "ingenti ingenti"},
      {"amans", "amantis", testing::ium(ChoiceGender::adjective), "amanti amanti"},  // a participle typed as an entry
      // Masculine and feminine i-stems keep the table's ending, as do the
      // consonant stems and the comparatives.
      {"civis", "civis", testing::gender(ChoiceGender::masculine), "cive"},
      {"ovis", "ovis", testing::gender(ChoiceGender::feminine), "ove"},
      {"pes", "pedis", testing::um(ChoiceGender::masculine), "pede"},
      {"vetus", "veteris", testing::um(ChoiceGender::adjective), "vetere vetere"},  // adjetivo -um
      {"melior", "melius", {}, "meliore meliore"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.datum1 + " " + c.datum2);
    const NounAnalysis analysis = analyse_noun({c.datum1, c.datum2, ""}, c.answers, tables);
    ASSERT_EQ(analysis.outcome, NounOutcome::declined);
    Texts ablatives = {ablative(analysis.noun, 1)};
    if (analysis.noun.gender == NounGender::two_column_adjective) {
      ablatives.push_back(ablative(analysis.noun, 2));
    }
    EXPECT_EQ(ablatives, split(c.ablative));
  }

  // The configuration's exchange still reaches the masculine and feminine.
  NominalTables exchanged = make_nominal_tables();
  exchanged.stem_classes[stem_class::i_stem].endings[stem_ending::abl_sg] = "i";
  EXPECT_EQ(ablative(analyse_noun({"civis", "civis", ""}, testing::gender(ChoiceGender::masculine), exchanged).noun, 1),
            "civi");
  EXPECT_EQ(ablative(analyse_noun({"mare", "maris", ""}, {}, exchanged).noun, 1), "mari");

  // A present participle declined from the nominal forms keeps the table's ending.
  const VerbalTables verbal = make_verbal_tables();
  const VerbState amo = make_verb({"amo", "amavi", "amatum"}, analyse_present("amo", 1), verbal);
  const NounState amans = decline_verbal_noun(amo, VerbalNoun::present_participle, verbal, tables);
  EXPECT_EQ(ablative(amans, 1), "amante");
}

TEST(GrammarCorrections, ThirdDeclensionAdjectivesOfThreeTerminations) {
  const NominalTables tables = make_nominal_tables();
  const NounAnalysis acer = analyse_noun({"acer", "acris", ""}, {}, tables);
  ASSERT_EQ(acer.outcome, NounOutcome::declined);
  const NounState& noun = acer.noun;
  EXPECT_EQ(noun.entry_text, "acer  acris  acre");
  EXPECT_EQ(noun.gender, NounGender::three_column_adjective);
  EXPECT_EQ(noun.stem_class, stem_class::i_stem);
  EXPECT_EQ(noun.stem, "acr");
  EXPECT_EQ(cases_of(noun, 1), split("acer acer acrem acris acri acri acres acres acres acrium acribus acribus"));
  EXPECT_EQ(cases_of(noun, 2), split("acris acris acrem acris acri acri acres acres acres acrium acribus acribus"));
  EXPECT_EQ(cases_of(noun, 3), split("acre acre acre acris acri acri acria acria acria acrium acribus acribus"));

  struct Case {
    std::string masculine;
    std::string feminine;
    std::string neuter_forms;  // nom. sg., abl. sg., nom. pl., gen. pl. of the neuter
  };
  const Case cases[] = {
      {"celer", "celeris", "celere celeri celeria celerum"},
      {"alacer", "alacris", "alacre alacri alacria alacrium"},
      {"celeber", "celebris", "celebre celebri celebria celebrium"},
      {"saluber", "salubris", "salubre salubri salubria salubrium"},
      {"equester", "equestris", "equestre equestri equestria equestrium"},
      {"pedester", "pedestris", "pedestre pedestri pedestria pedestrium"},
      {"volucer", "volucris", "volucre volucri volucria volucrium"},
      {"silvester", "silvestris", "silvestre silvestri silvestria silvestrium"},
      {"campester", "campestris", "campestre campestri campestria campestrium"},
      {"paluster", "palustris", "palustre palustri palustria palustrium"},
      {"terrester", "terrestris", "terrestre terrestri terrestria terrestrium"},
      {"puter", "putris", "putre putri putria putrium"},
      {"september", "septembris", "septembre septembri septembria septembrium"},
      {"october", "octobris", "octobre octobri octobria octobrium"},
      {"november", "novembris", "novembre novembri novembria novembrium"},
      {"DECEMBER", "DECEMBRIS", "decembre decembri decembria decembrium"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.masculine);
    const NounAnalysis analysis = analyse_noun({c.masculine, c.feminine, ""}, {}, tables);
    ASSERT_EQ(analysis.outcome, NounOutcome::declined);
    const Texts neuter = cases_of(analysis.noun, 3);
    EXPECT_EQ(Texts({neuter[0], neuter[5], neuter[6], neuter[9]}), split(c.neuter_forms));
  }

  // Nouns in -er -ris and every other entry in -is are analysed as before.
  EXPECT_EQ(analyse_noun({"acer", "aceris", ""}, {}, tables).question, NounQuestion::gender_and_genitive_plural);
  EXPECT_EQ(analyse_noun({"pater", "patris", ""}, {}, tables).noun.gender,
            NounGender::masculine);  // the noun, with its -um
  EXPECT_EQ(analyse_noun({"celer", "celeris", "celere"}, {}, tables).noun.gender, NounGender::three_column_adjective);
  EXPECT_FALSE(needs_third_datum("acer", "acris"));
}

}  // namespace
}  // namespace vorsa
