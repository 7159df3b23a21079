// The degrees of an adjective against a school grammar: the comparative and
// superlative declined in full, regular and irregular, and the adverb of
// each degree, as further blocks of the adjective's paradigm.
#include "inflection/degrees.hpp"

#include <gtest/gtest.h>

#include <string>

#include "inflection/noun_analysis.hpp"
#include "inflection/paradigm.hpp"
#include "tests/inflection/lists.hpp"
#include "tests/inflection/paradigm_support.hpp"
#include "tests/noun_answers.hpp"

namespace vorsa {
namespace {

using testing::nominal_tables;
using testing::shown_all;
using testing::split;
using testing::Texts;

// Runs an entry through analysis, declension and comparison, so that each test reads its forms
// from one finished paradigm. The checks are EXPECT because gtest's ASSERT can't be used in a
// function that returns a value; after a failed check the helper still goes on and returns what it
// has. Entries that raise no question leave answers at its default.
Paradigm with_degrees(const NounEntry& entry, const NounAnswers& answers = {}) {
  const NounAnalysis analysis = analyse_noun(entry, answers, nominal_tables());
  EXPECT_EQ(analysis.outcome, NounOutcome::declined) << entry.datum1;
  Paradigm paradigm = noun_paradigm(analysis.noun, nominal_tables());
  // add_degrees extends the paradigm in place, so the declension must be built first and from the
  // same analysed noun. The call has to stay inside the check, since its result says whether
  // degrees were added.
  EXPECT_TRUE(add_degrees(paradigm, analysis.noun, nominal_tables())) << entry.datum1;
  return paradigm;
}

TEST(Degrees, ComparativeSuperlativeAndAdverbsOfTheGrammar) {
  struct Case {
    NounEntry entry;
    NounAnswers answers;
    // A form the grammar lacks still takes its place as "-", as multus shows with "- plus
    // plurimus": without it, every later form would be compared with the wrong key.
    std::string forms;  // comp. nom. sg. mf n, sup. nom. sg. m, adverbs of the three degrees
  };
  // The rows set rules against their exceptions. Comparatives build on the oblique stem and
  // superlatives in -rimus on the nominative: pulchr- gives pulchrior, but pulcher gives
  // pulcherrimus. Six adjectives in -ilis take -illimus, while utilis gives utilissimus, so the
  // ending alone can't decide. The comparative adverb equals the neuter comparative in each row
  // but that of magnus, which has maius beside magis.
  const Case cases[] = {
      {{"altus", "alta", "altum"}, {}, "altior altius altissimus alte altius altissime"},
      {{"pulcher", "pulchra", "pulchrum"}, {}, "pulchrior pulchrius pulcherrimus pulchre pulchrius pulcherrime"},
      {{"miser", "misera", "miserum"}, {}, "miserior miserius miserrimus misere miserius miserrime"},
      {{"fortis", "forte", ""}, {}, "fortior fortius fortissimus fortiter fortius fortissime"},
      {{"acer", "acris", ""}, {}, "acrior acrius acerrimus acriter acrius acerrime"},
      {{"celer", "celeris", ""}, {}, "celerior celerius celerrimus celeriter celerius celerrime"},
      {{"felix", "felicis", ""},
       testing::ium(ChoiceGender::adjective),
       "felicior felicius felicissimus feliciter felicius felicissime"},
      {{"prudens", "prudentis", ""},
       testing::ium(ChoiceGender::adjective),
       "prudentior prudentius prudentissimus prudenter prudentius prudentissime"},
      {{"facilis", "facile", ""}, {}, "facilior facilius facillimus facile facilius facillime"},
      {{"difficilis", "difficile", ""},
       {},
       "difficilior difficilius difficillimus difficulter difficilius difficillime"},
      {{"similis", "simile", ""}, {}, "similior similius simillimus similiter similius simillime"},
      {{"dissimilis", "dissimile", ""},
       {},
       "dissimilior dissimilius dissimillimus dissimiliter dissimilius dissimillime"},
      {{"gracilis", "gracile", ""}, {}, "gracilior gracilius gracillimus graciliter gracilius gracillime"},
      {{"humilis", "humile", ""}, {}, "humilior humilius humillimus humiliter humilius humillime"},
      {{"utilis", "utile", ""}, {}, "utilior utilius utilissimus utiliter utilius utilissime"},
      // Irregular comparison.
      {{"bonus", "bona", "bonum"}, {}, "melior melius optimus bene melius optime"},
      {{"malus", "mala", "malum"}, {}, "peior peius pessimus male peius pessime"},
      {{"magnus", "magna", "magnum"}, {}, "maior maius maximus magnopere magis maxime"},
      {{"parvus", "parva", "parvum"}, {}, "minor minus minimus paulum minus minime"},
      {{"multus", "multa", "multum"}, {}, "- plus plurimus multum plus plurimum"},
  };
  for (const Case& c : cases) {
    // Names the row in every failure below, including those recorded inside with_degrees.
    SCOPED_TRACE(c.entry.datum1);
    // The texts come back in the order of the keys, so this key string and the forms of every row
    // must be changed together.
    EXPECT_EQ(shown_all(with_degrees(c.entry, c.answers),
                        "comp.nom.sg.mf comp.nom.sg.n sup.nom.sg.m adv.pos adv.comp adv.sup"),
              split(c.forms));
  }
}

// One regular adjective is followed through the cases of both added degrees, then the layout of
// its blocks is checked, and last the irregular words whose stems or gaps differ.
TEST(Degrees, DeclinedInFull) {
  const Paradigm altus = with_degrees({"altus", "alta", "altum"});
  // The comparative: consonant stem, ablative -e, genitive plural -um, neuter plural -a.
  EXPECT_EQ(shown_all(altus,
                      "comp.acc.sg.mf comp.gen.sg.mf comp.dat.sg.n comp.abl.sg.mf comp.acc.sg.n comp.nom.pl.mf "
                      "comp.nom.pl.n comp.gen.pl.n comp.abl.pl.mf"),
            split("altiorem altioris altiori altiore altius altiores altiora altiorum altioribus"));
  // The superlative, of the second and first declensions.
  EXPECT_EQ(
      shown_all(altus, "sup.voc.sg.m sup.gen.sg.f sup.acc.sg.n sup.gen.pl.m sup.gen.pl.f sup.nom.pl.n sup.dat.pl.f"),
      split("altissime altissimae altissimum altissimorum altissimarum altissima altissimis"));
  // The positive's own declension stays first, with its keys.
  EXPECT_EQ(altus.blocks.front().kind, BlockKind::declension);
  // A key without a prefix reads the positive, while "comp." and "sup." pick the added blocks;
  // gen.sg.m must therefore still give alti and not altissimi.
  EXPECT_EQ(shown_all(altus, "gen.sg.m"), split("alti"));
  // ASSERT stops the test here, because the lines below index up to blocks[3] and a shorter list
  // would be read past its end. The adverbs of the three degrees share one block, which makes four
  // and not six.
  ASSERT_EQ(altus.blocks.size(), 4U);
  EXPECT_EQ(altus.blocks[1].kind, BlockKind::degree_declension);
  EXPECT_EQ(altus.blocks[1].degree, Degree::comparative);
  EXPECT_EQ(altus.blocks[2].degree, Degree::superlative);
  EXPECT_EQ(altus.blocks[3].kind, BlockKind::adverbs);

  // plus as the grammars give it: in the singular the neuter noun only.
  EXPECT_EQ(shown_all(with_degrees({"multus", "multa", "multum"}),
                      "comp.nom.sg.n comp.gen.sg.n comp.dat.sg.n comp.acc.sg.n comp.abl.sg.n comp.gen.sg.mf "
                      "comp.nom.pl.mf comp.nom.pl.n comp.gen.pl.mf comp.dat.pl.n"),
            split("plus pluris - plus plure - plures plura plurium pluribus"));
  // Irregular stems still take the regular endings: melior- with the ablative -e of the
  // comparative, optim- with the genitive -i of the second declension.
  EXPECT_EQ(shown_all(with_degrees({"bonus", "bona", "bonum"}), "comp.abl.sg.mf sup.gen.sg.m"),
            split("meliore optimi"));
}

// Checks the refusal: add_degrees returns false and adds no block. with_degrees can't serve here,
// since it expects the call to succeed.
TEST(Degrees, WordsWithoutDegreesOfTheirOwn) {
  struct Case {
    NounEntry entry;
    NounAnswers answers;
  };
  const Case cases[] = {
      {{"rosa", "rosae", ""}, testing::gender(ChoiceGender::feminine)},  // a noun
      {{"melior", "melius", ""}, {}},                                    // already a comparative
      {{"unus", "una", "unum"}, {}},                                     // a pronominal adjective
      {{"boni", "bonae", "bona"}, {}},                                   // an entry in the plural
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.datum1);
    const NounAnalysis analysis = analyse_noun(c.entry, c.answers, nominal_tables());
    Paradigm paradigm = noun_paradigm(analysis.noun, nominal_tables());
    // Counted before the call, because add_degrees works on this same paradigm and the count
    // afterwards must be equal.
    const std::size_t blocks = paradigm.blocks.size();
    EXPECT_FALSE(add_degrees(paradigm, analysis.noun, nominal_tables()));
    EXPECT_EQ(paradigm.blocks.size(), blocks);
  }
}

}  // namespace
}  // namespace vorsa
