// The words whose forms a school grammar lists apart from the endings'
// rules, through the paradigm every front end shows: the pronominal
// adjectives, the genitives plural in -um, the comparatives typed as such,
// the second forms of the irregular nouns and the feminines in -abus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inflection/noun_analysis.hpp"
#include "inflection/paradigm.hpp"
#include "tests/inflection/lists.hpp"
#include "tests/inflection/paradigm_support.hpp"
#include "tests/noun_answers.hpp"

namespace vorsa {
namespace {

using testing::declined;
using testing::nominal_tables;
using testing::shown;
using testing::shown_all;
using testing::split;
using testing::Texts;

TEST(ListedWords, PronominalAdjectivesHaveGenitiveInIusAndDativeInI) {
  struct Case {
    NounEntry entry;
    std::string forms;  // gen. sg. m f n, dat. sg. m f n, then abl. sg. and gen. pl. of the masculine
  };
  const Case cases[] = {
      {{"unus", "una", "unum"}, "unius unius unius uni uni uni uno unorum"},
      {{"solus", "sola", "solum"}, "solius solius solius soli soli soli solo solorum"},
      {{"totus", "tota", "totum"}, "totius totius totius toti toti toti toto totorum"},
      {{"nullus", "nulla", "nullum"}, "nullius nullius nullius nulli nulli nulli nullo nullorum"},
      {{"ullus", "ulla", "ullum"}, "ullius ullius ullius ulli ulli ulli ullo ullorum"},
      {{"alius", "alia", "aliud"}, "alius/alterius alius/alterius alius/alterius alii alii alii alio aliorum"},
      {{"alter", "altera", "alterum"}, "alterius alterius alterius alteri alteri alteri altero alterorum"},
      {{"uter", "utra", "utrum"}, "utrius utrius utrius utri utri utri utro utrorum"},
      {{"neuter", "neutra", "neutrum"}, "neutrius neutrius neutrius neutri neutri neutri neutro neutrorum"},
      {{"uterque", "utraque", "utrumque"}, "utriusque utriusque utriusque utrique utrique utrique utroque utrorumque"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.datum1);
    const Paradigm paradigm = declined(c.entry);
    EXPECT_EQ(shown_all(paradigm, "gen.sg.m gen.sg.f gen.sg.n dat.sg.m dat.sg.f dat.sg.n abl.sg.m gen.pl.m"),
              split(c.forms));
  }
  // The neuter's own nominative, and the feminine's ablative, stay.
  const Paradigm alius = declined({"alius", "alia", "aliud"});
  EXPECT_EQ(shown_all(alius, "nom.sg.n acc.sg.n abl.sg.f nom.pl.n"), split("aliud aliud alia alia"));
  const Paradigm uterque = declined({"uterque", "utraque", "utrumque"});
  EXPECT_EQ(shown_all(uterque, "acc.sg.f nom.pl.f dat.pl.n"), split("utramque utraeque utrisque"));
  // An adjective in -us -a -um outside the list keeps its genitive in -i.
  EXPECT_EQ(shown_all(declined({"bonus", "bona", "bonum"}), "gen.sg.m dat.sg.f"), split("boni bonae"));
}

TEST(ListedWords, ThirdDeclensionGenitivePluralInUm) {
  struct Case {
    NounEntry entry;
    NounAnswers answers;
    std::string key;
    std::string form;
  };
  const Case cases[] = {
      {{"canis", "canis", ""}, testing::gender(ChoiceGender::masculine), "gen.pl", "canum"},
      {{"iuvenis", "iuvenis", ""}, testing::gender(ChoiceGender::masculine), "gen.pl", "iuvenum"},
      {{"senex", "senis", ""}, {}, "gen.pl", "senum"},
      {{"pater", "patris", ""}, {}, "gen.pl", "patrum"},
      {{"mater", "matris", ""}, {}, "gen.pl", "matrum"},
      {{"frater", "fratris", ""}, {}, "gen.pl", "fratrum"},
      {{"accipiter", "accipitris", ""}, {}, "gen.pl", "accipitrum"},
      {{"vates", "vatis", ""}, testing::gender(ChoiceGender::masculine), "gen.pl", "vatum"},
      {{"panis", "panis", ""}, {}, "gen.pl", "panum"},
      // Both forms, the second as the cell's alternative.
      {{"sedes", "sedis", ""}, {}, "gen.pl", "sedium/sedum"},
      {{"mensis", "mensis", ""}, {}, "gen.pl", "mensium/mensum"},
      {{"apis", "apis", ""}, {}, "gen.pl", "apium/apum"},
      {{"volucris", "volucris", ""}, {}, "gen.pl", "volucrum/volucrium"},
      // The other cases are the consonant stems' own.
      {{"pater", "patris", ""}, {}, "abl.sg", "patre"},
      {{"canis", "canis", ""}, testing::gender(ChoiceGender::feminine), "acc.pl", "canes"},
      // The adjective celer.
      {{"celer", "celeris", ""}, {}, "gen.pl.m", "celerum"},
      {{"celer", "celeris", ""}, {}, "gen.pl.n", "celerum"},
      {{"celer", "celeris", ""}, {}, "abl.sg.f", "celeri"},
      // The genitive plural told beside the questions is obeyed for any
      // noun in -is, listed or parisyllabic.
      {{"canis", "canis", ""},
       {std::nullopt, NounChoice{ChoiceGender::masculine}, GenitivePlural::ium},
       "gen.pl",
       "canium"},
      {{"civis", "civis", ""},
       {std::nullopt, NounChoice{ChoiceGender::masculine}, GenitivePlural::um},
       "gen.pl",
       "civum"},
      {{"civis", "civis", ""}, testing::gender(ChoiceGender::masculine), "gen.pl", "civium"},
      {{"mare", "maris", ""}, {}, "gen.pl", "marium"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.datum1 + " " + c.key);
    EXPECT_EQ(shown(declined(c.entry, c.answers), c.key), c.form);
  }
  // A listed noun of one gender asks nothing; one of either gender asks only that.
  EXPECT_EQ(analyse_noun({"pater", "patris", ""}, {}, nominal_tables()).outcome, NounOutcome::declined);
  EXPECT_EQ(shown(declined({"pater", "patris", ""}), "nom.sg"), "pater");
  EXPECT_EQ(analyse_noun({"vates", "vatis", ""}, {}, nominal_tables()).question, NounQuestion::gender);
}

TEST(ListedWords, TypedComparativesDeclineAsComparatives) {
  struct Case {
    NounEntry entry;
    std::string forms;  // mf: nom. acc. gen. dat. abl. sg., nom. gen. dat. pl.; n: nom. sg., nom. pl.
  };
  const Case cases[] = {
      {{"minor", "minus", ""}, "minor minorem minoris minori minore minores minorum minoribus minus minora"},
      {{"maior", "maius", ""}, "maior maiorem maioris maiori maiore maiores maiorum maioribus maius maiora"},
      {{"melior", "melius", ""},
       "melior meliorem melioris meliori meliore meliores meliorum melioribus melius meliora"},
      {{"altior", "altius", ""},
       "altior altiorem altioris altiori altiore altiores altiorum altioribus altius altiora"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.datum1);
    const NounAnalysis analysis = analyse_noun(c.entry, {}, nominal_tables());
    ASSERT_EQ(analysis.outcome, NounOutcome::declined);
    const Paradigm paradigm = noun_paradigm(analysis.noun, nominal_tables());
    EXPECT_EQ(paradigm.word.kind, WordKind::adjective);
    EXPECT_EQ(shown_all(paradigm,
                        "nom.sg.mf acc.sg.mf gen.sg.mf dat.sg.mf abl.sg.mf nom.pl.mf gen.pl.mf dat.pl.mf "
                        "nom.sg.n nom.pl.n"),
              split(c.forms));
  }
  // A fourth-declension noun in -us is not a comparative.
  EXPECT_EQ(
      analyse_noun({"manus", "manus", ""}, testing::gender(ChoiceGender::feminine), nominal_tables()).noun.rule_index,
      genitive_rule::us);
}

TEST(ListedWords, IrregularNounsAndFemininesInAbusShowTheirSecondForms) {
  struct Case {
    NounEntry entry;
    NounAnswers answers;
    std::string keys;
    std::string forms;
  };
  const Case cases[] = {
      {{"domus", "domus", ""}, {}, "gen.pl dat.pl", "domuum/domorum domibus"},
      {{"deus", "dei", ""}, {}, "nom.pl dat.pl abl.pl", "dei/di/dii deis/dis/diis deis/dis/diis"},
      {{"bos", "bovis", ""}, testing::um(ChoiceGender::masculine), "dat.pl abl.pl", "bubus/bobus bubus/bobus"},
      {{"dea", "deae", ""},
       testing::gender(ChoiceGender::feminine),
       "dat.pl abl.pl gen.pl",
       "deis/deabus deis/deabus dearum"},
      {{"filia", "filiae", ""},
       testing::gender(ChoiceGender::feminine),
       "dat.pl abl.pl",
       "filiis/filiabus filiis/filiabus"},
      {{"liberta", "libertae", ""},
       testing::gender(ChoiceGender::feminine),
       "dat.pl abl.pl",
       "libertis/libertabus libertis/libertabus"},
      {{"equa", "equae", ""}, testing::gender(ChoiceGender::feminine), "dat.pl abl.pl", "equis/equabus equis/equabus"},
      // Other first-declension nouns, and the masculine deus, have -is only.
      {{"rosa", "rosae", ""}, testing::gender(ChoiceGender::feminine), "dat.pl", "rosis"},
      {{"filius", "filii", ""}, testing::gender(ChoiceGender::masculine), "dat.pl", "filiis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.datum1);
    EXPECT_EQ(shown_all(declined(c.entry, c.answers), c.keys), split(c.forms));
  }
}

TEST(ListedWords, DeusHasNoLocative) {
  EXPECT_EQ(shown(declined({"deus", "dei", ""}), "loc.sg"), "-");
  // The second declension's other nouns and domus keep theirs.
  EXPECT_EQ(shown(declined({"dominus", "domini", ""}, testing::gender(ChoiceGender::masculine)), "loc.sg"), "domini");
  EXPECT_EQ(shown(declined({"domus", "domus", ""}), "loc.sg"), "domi");
}

}  // namespace
}  // namespace vorsa
