// The irregular and defective verbs and the regular verbs with forms of
// their own, through the inflection functions: recognition, principal parts,
// every cell of the present system, the forms on the participle, the
// periphrastics and the nominal forms, against a grammar's paradigms.
#include "tables/irregular_verbs.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "inflection/verb_analysis.hpp"
#include "inflection/verb_forms.hpp"
#include "inflection/verb_paradigms.hpp"
#include "inflection/verbal_nouns.hpp"
#include "tables/alternative_endings.hpp"
#include "tables/alternative_exchange.hpp"
#include "tables/nominal_tables.hpp"
#include "tables/verbal_tables.hpp"
#include "tests/inflection/lists.hpp"

namespace vorsa {
namespace {

using testing::split_at_commas;
using testing::Texts;

// Built once on the first call and then shared by const reference, so the tests must not change
// it. The test that exchanges an ending makes its own tables for this reason.
const VerbalTables& tables() {
  static const VerbalTables verbal = make_verbal_tables();
  return verbal;
}

// The verb as the entry screen makes it; `answer` answers the conjugation
// question when there is one.
VerbState verb_of(const std::string& present, int answer = 1, const std::string& perfect = "",
                  const std::string& supine = "") {
  // The first analysis runs with 0, meaning no answer yet. Only when it reports an open question
  // is the present analysed again with `answer`, so for sum or fero the answer has no effect. For
  // volo it decides the verb: 1 gives volo, vis and 2 gives volo, volas.
  PresentAnalysis analysis = analyse_present(present, 0);
  if (analysis.needs_conjugation()) {
    analysis = analyse_present(present, answer);
  }
  // Perfect and supine may be left empty. For an irregular verb the table then supplies them:
  // verb_of("eo") has the parts line "eo   ivi   itum".
  return make_verb({present, perfect, supine}, analysis, tables());
}

// Runs through persons 1 to 6, first to third singular and then first to third plural. A cell the
// verb lacks still takes its place as "-", so the list keeps its full length and a gap can be
// checked at its exact person.
Texts persons(const VerbState& verb, Tense tense, Voice voice) {
  Texts forms;
  for (int person = 1; person <= PersonCount; ++person) {
    forms.push_back(present_system_form(verb, tables(), tense, voice, person).whole());
  }
  return forms;
}

// One "-" for each of the six persons. The lists are compared whole, so the count has to match
// what persons() returns.
const std::string None = "-, -, -, -, -, -";

// One row of a paradigm. `forms` holds six cells parted by commas, in the order of persons(). In
// the imperatives the first person cells, 1 and 4, are "-", and the present imperative fills at
// most 2 and 5.
struct TenseCase {
  std::string present;
  Tense tense;
  Voice voice;
  std::string forms;
};

// One answer serves all rows of a call, and the default 1 picks the irregular volo and the mixed
// conjugation of facio. A verb that needs another answer has to go in a call of its own.
void expect_tenses(const std::vector<TenseCase>& cases, int answer = 1) {
  for (const TenseCase& c : cases) {
    // The trace gives the tense as its enum number, because a failed comparison by itself would
    // show only the two lists of forms and not which row they came from.
    SCOPED_TRACE(c.present + ", tense " + std::to_string(static_cast<int>(c.tense)) +
                 (c.voice == Voice::active ? " active" : " passive"));
    EXPECT_EQ(persons(verb_of(c.present, answer), c.tense, c.voice), split_at_commas(c.forms));
  }
}

// These short names cover the tenses that present_system_form takes. The perfect system is asked
// for through PerfectTense and separate functions, so it can't be put in these tables.
constexpr Tense PresInd = Tense::present_indicative;
constexpr Tense ImpfInd = Tense::imperfect_indicative;
constexpr Tense FutInd = Tense::future_indicative;
constexpr Tense PresSubj = Tense::present_subjunctive;
constexpr Tense ImpfSubj = Tense::imperfect_subjunctive;
constexpr Tense PresImp = Tense::present_imperative;
constexpr Tense FutImp = Tense::future_imperative;
constexpr Voice Act = Voice::active;
constexpr Voice Pass = Voice::passive;

// The compounds are more than a prefix set before sum. prosum has prod- before a vowel (prodes,
// proderam) and pro- before s (prosumus), and possum changes between pot- and pos- in the same
// way, while its imperfect subjunctive is possem and not a form in -essem. possum also lacks both
// imperatives, which sum, adsum and the like have.
TEST(IrregularVerbs, SumAndItsCompoundsHaveNoPassive) {
  expect_tenses({
      {"sum", PresInd, Act, "sum, es, est, sumus, estis, sunt"},
      {"sum", ImpfInd, Act, "eram, eras, erat, eramus, eratis, erant"},
      {"sum", FutInd, Act, "ero, eris, erit, erimus, eritis, erunt"},
      {"sum", PresSubj, Act, "sim, sis, sit, simus, sitis, sint"},
      {"sum", ImpfSubj, Act, "essem, esses, esset, essemus, essetis, essent"},
      {"sum", PresImp, Act, "-, es, -, -, este, -"},
      {"sum", FutImp, Act, "-, esto, esto, -, estote, sunto"},
      {"sum", PresInd, Pass, None},
      {"sum", ImpfSubj, Pass, None},
      {"sum", FutImp, Pass, None},
      {"absum", PresInd, Act, "absum, abes, abest, absumus, abestis, absunt"},
      {"absum", ImpfSubj, Act, "abessem, abesses, abesset, abessemus, abessetis, abessent"},
      {"desum", PresInd, Act, "desum, dees, deest, desumus, deestis, desunt"},
      {"adsum", FutImp, Act, "-, adesto, adesto, -, adestote, adsunto"},
      {"prosum", PresInd, Act, "prosum, prodes, prodest, prosumus, prodestis, prosunt"},
      {"prosum", ImpfInd, Act, "proderam, proderas, proderat, proderamus, proderatis, proderant"},
      {"prosum", PresSubj, Act, "prosim, prosis, prosit, prosimus, prositis, prosint"},
      {"prosum", ImpfSubj, Act, "prodessem, prodesses, prodesset, prodessemus, prodessetis, prodessent"},
      {"prosum", FutInd, Pass, None},
      {"possum", PresInd, Act, "possum, potes, potest, possumus, potestis, possunt"},
      {"possum", ImpfInd, Act, "poteram, poteras, poterat, poteramus, poteratis, poterant"},
      {"possum", FutInd, Act, "potero, poteris, poterit, poterimus, poteritis, poterunt"},
      {"possum", PresSubj, Act, "possim, possis, possit, possimus, possitis, possint"},
      {"possum", ImpfSubj, Act, "possem, posses, posset, possemus, possetis, possent"},
      {"possum", PresImp, Act, None},
      {"possum", FutImp, Act, None},
      {"possum", PresInd, Pass, None},
  });
}

// Two kinds of passive are kept apart. eo and redeo have only the third person singular (itur,
// reditur), while adeo, transeo, ineo and praetereo fill all the persons. The present imperative
// has no third person, so nothing of the impersonal passive is left there and eo's row is empty.
// The stem is e- before a, o and u (eo, eam, eunt) and i- elsewhere (is, imus, ibam).
TEST(IrregularVerbs, EoHasTheImpersonalPassiveAndItsTransitiveCompoundsAWholeOne) {
  expect_tenses({
      {"eo", PresInd, Act, "eo, is, it, imus, itis, eunt"},
      {"eo", ImpfInd, Act, "ibam, ibas, ibat, ibamus, ibatis, ibant"},
      {"eo", FutInd, Act, "ibo, ibis, ibit, ibimus, ibitis, ibunt"},
      {"eo", PresSubj, Act, "eam, eas, eat, eamus, eatis, eant"},
      {"eo", ImpfSubj, Act, "irem, ires, iret, iremus, iretis, irent"},
      {"eo", PresImp, Act, "-, i, -, -, ite, -"},
      {"eo", FutImp, Act, "-, ito, ito, -, itote, eunto"},
      {"eo", PresInd, Pass, "-, -, itur, -, -, -"},
      {"eo", ImpfInd, Pass, "-, -, ibatur, -, -, -"},
      {"eo", FutInd, Pass, "-, -, ibitur, -, -, -"},
      {"eo", PresSubj, Pass, "-, -, eatur, -, -, -"},
      {"eo", ImpfSubj, Pass, "-, -, iretur, -, -, -"},
      {"eo", PresImp, Pass, None},
      {"redeo", PresInd, Act, "redeo, redis, redit, redimus, reditis, redeunt"},
      {"redeo", PresInd, Pass, "-, -, reditur, -, -, -"},
      {"pereo", FutInd, Act, "peribo, peribis, peribit, peribimus, peribitis, peribunt"},
      {"adeo", PresInd, Pass, "adeor, adiris, aditur, adimur, adimini, adeuntur"},
      {"adeo", ImpfInd, Pass, "adibar, adibaris, adibatur, adibamur, adibamini, adibantur"},
      {"adeo", FutInd, Pass, "adibor, adiberis, adibitur, adibimur, adibimini, adibuntur"},
      {"transeo", PresSubj, Pass, "transear, transearis, transeatur, transeamur, transeamini, transeantur"},
      {"ineo", ImpfSubj, Pass, "inirer, inireris, iniretur, iniremur, iniremini, inirentur"},
      {"praetereo", PresImp, Pass, "-, praeterire, -, -, praeterimini, -"},
      {"praetereo", FutImp, Pass, "-, praeteritor, praeteritor, -, -, praetereuntor"},
  });
}

// The vowel is missing in fers, fert, fertis and ferre but present in ferimus and ferunt, so these
// cells can't come from the regular endings. Future and present subjunctive share the first person
// singular, feram and ferar, and differ only from the second person on: feres against feras. A
// mix-up of the two tenses therefore shows in the later cells.
TEST(IrregularVerbs, FeroAndItsCompounds) {
  expect_tenses({
      {"fero", PresInd, Act, "fero, fers, fert, ferimus, fertis, ferunt"},
      {"fero", PresInd, Pass, "feror, ferris, fertur, ferimur, ferimini, feruntur"},
      {"fero", ImpfInd, Act, "ferebam, ferebas, ferebat, ferebamus, ferebatis, ferebant"},
      {"fero", ImpfInd, Pass, "ferebar, ferebaris, ferebatur, ferebamur, ferebamini, ferebantur"},
      {"fero", FutInd, Act, "feram, feres, feret, feremus, feretis, ferent"},
      {"fero", FutInd, Pass, "ferar, fereris, feretur, feremur, feremini, ferentur"},
      {"fero", PresSubj, Act, "feram, feras, ferat, feramus, feratis, ferant"},
      {"fero", PresSubj, Pass, "ferar, feraris, feratur, feramur, feramini, ferantur"},
      {"fero", ImpfSubj, Act, "ferrem, ferres, ferret, ferremus, ferretis, ferrent"},
      {"fero", ImpfSubj, Pass, "ferrer, ferreris, ferretur, ferremur, ferremini, ferrentur"},
      {"fero", PresImp, Act, "-, fer, -, -, ferte, -"},
      {"fero", PresImp, Pass, "-, ferre, -, -, ferimini, -"},
      {"fero", FutImp, Act, "-, ferto, ferto, -, fertote, ferunto"},
      {"fero", FutImp, Pass, "-, fertor, fertor, -, -, feruntor"},
      {"aufero", PresInd, Act, "aufero, aufers, aufert, auferimus, aufertis, auferunt"},
      {"affero", ImpfSubj, Act, "afferrem, afferres, afferret, afferremus, afferretis, afferrent"},
      {"transfero", PresImp, Act, "-, transfer, -, -, transferte, -"},
  });
}

// With the second person singular passive in -re chosen (option 6), the
// whole forms of fero and of eo's transitive compounds follow the regular
// ones; the imperatives and the other persons stay as they are.
TEST(IrregularVerbs, SecondSingularPassiveInReReachesTheWholeForms) {
  // The exchange works on the tables handed to it, so this test makes fresh ones. With the shared
  // tables() the endings in -re would reach the tests that run afterwards and expect ferris or
  // adiris.
  VerbalTables verbal = make_verbal_tables();
  NominalTables nominal = make_nominal_tables();
  AlternativeEndings alternatives = make_alternative_endings();
  exchange_alternative_ending(6, nominal, verbal, alternatives);
  // There is no voice column because every row is passive. Compared with the usual paradigm only
  // the second cell changes, for example ferebaris to ferebare. The imperative row has ferre in
  // that cell with or without the option.
  const struct {
    std::string present;
    Tense tense;
    std::string forms;
  } cases[] = {
      {"fero", PresInd, "feror, ferre, fertur, ferimur, ferimini, feruntur"},
      {"fero", ImpfInd, "ferebar, ferebare, ferebatur, ferebamur, ferebamini, ferebantur"},
      {"fero", FutInd, "ferar, ferere, feretur, feremur, feremini, ferentur"},
      {"fero", PresSubj, "ferar, ferare, feratur, feramur, feramini, ferantur"},
      {"fero", ImpfSubj, "ferrer, ferrere, ferretur, ferremur, ferremini, ferrentur"},
      {"fero", PresImp, "-, ferre, -, -, ferimini, -"},
      {"aufero", PresInd, "auferor, auferre, aufertur, auferimur, auferimini, auferuntur"},
      {"adeo", PresInd, "adeor, adire, aditur, adimur, adimini, adeuntur"},
      {"ineo", ImpfSubj, "inirer, inirere, iniretur, iniremur, iniremini, inirentur"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.present);
    // The verb and its forms are both made from the local `verbal`, since the exchanged endings
    // exist only there. None of these presents raises a conjugation question, so the analysis with
    // 0 is already final.
    const VerbState verb = make_verb({c.present, "", ""}, analyse_present(c.present, 0), verbal);
    Texts forms;
    for (int person = 1; person <= PersonCount; ++person) {
      // The exchanged ending keeps the width of the one it replaces.
      std::string form = present_system_form(verb, verbal, c.tense, Voice::passive, person).whole();
      // Cuts the padding that a shorter ending leaves: in "ferre " the last character that is no
      // space has index 4, so everything from 5 on goes. A text without trailing spaces, such as
      // "-", is left as it is. If a text were all spaces, npos + 1 would wrap to 0 and the result
      // would be empty.
      form.erase(form.find_last_not_of(' ') + 1);
      forms.push_back(form);
    }
    EXPECT_EQ(forms, split_at_commas(c.forms));
  }
}

// The three verbs differ in the imperative: nolo has one (noli, nolite), volo and malo have none.
// Cells of two words such as "non vis" are the reason why the lists are parted by commas and not
// by spaces. volo is also a regular verb, and the default answer 1 selects the irregular one here.
TEST(IrregularVerbs, VoloNoloMaloHaveNoPassive) {
  expect_tenses({
      {"volo", PresInd, Act, "volo, vis, vult, volumus, vultis, volunt"},
      {"volo", ImpfInd, Act, "volebam, volebas, volebat, volebamus, volebatis, volebant"},
      {"volo", FutInd, Act, "volam, voles, volet, volemus, voletis, volent"},
      {"volo", PresSubj, Act, "velim, velis, velit, velimus, velitis, velint"},
      {"volo", ImpfSubj, Act, "vellem, velles, vellet, vellemus, velletis, vellent"},
      {"volo", PresImp, Act, None},
      {"volo", FutImp, Act, None},
      {"volo", PresInd, Pass, None},
      {"nolo", PresInd, Act, "nolo, non vis, non vult, nolumus, non vultis, nolunt"},
      {"nolo", FutInd, Act, "nolam, noles, nolet, nolemus, noletis, nolent"},
      {"nolo", PresSubj, Act, "nolim, nolis, nolit, nolimus, nolitis, nolint"},
      {"nolo", ImpfSubj, Act, "nollem, nolles, nollet, nollemus, nolletis, nollent"},
      {"nolo", PresImp, Act, "-, noli, -, -, nolite, -"},
      {"nolo", FutImp, Act, "-, nolito, nolito, -, nolitote, nolunto"},
      {"nolo", ImpfInd, Pass, None},
      {"malo", PresInd, Act, "malo, mavis, mavult, malumus, mavultis, malunt"},
      {"malo", ImpfInd, Act, "malebam, malebas, malebat, malebamus, malebatis, malebant"},
      {"malo", PresSubj, Act, "malim, malis, malit, malimus, malitis, malint"},
      {"malo", ImpfSubj, Act, "mallem, malles, mallet, mallemus, malletis, mallent"},
      {"malo", PresImp, Act, None},
      {"malo", PresSubj, Pass, None},
  });
}

// fio has active forms only, and these same forms fill the passive of facio, so each tense appears
// twice with equal cells. calefacio goes with calefio in the same way. The compounds in -ficio are
// the counterexample: a rule that matched too widely would turn conficior into a form of fio.
TEST(IrregularVerbs, FioIsFaciosPassive) {
  expect_tenses({
      {"fio", PresInd, Act, "fio, fis, fit, fimus, fitis, fiunt"},
      {"fio", ImpfInd, Act, "fiebam, fiebas, fiebat, fiebamus, fiebatis, fiebant"},
      {"fio", FutInd, Act, "fiam, fies, fiet, fiemus, fietis, fient"},
      {"fio", PresSubj, Act, "fiam, fias, fiat, fiamus, fiatis, fiant"},
      {"fio", ImpfSubj, Act, "fierem, fieres, fieret, fieremus, fieretis, fierent"},
      {"fio", PresInd, Pass, None},
      {"calefio", PresInd, Act, "calefio, calefis, calefit, calefimus, calefitis, calefiunt"},
      // facio: the mixed conjugation (the question's first line), passive from fio.
      {"facio", PresInd, Act, "facio, facis, facit, facimus, facitis, faciunt"},
      {"facio", PresInd, Pass, "fio, fis, fit, fimus, fitis, fiunt"},
      {"facio", ImpfInd, Pass, "fiebam, fiebas, fiebat, fiebamus, fiebatis, fiebant"},
      {"facio", FutInd, Pass, "fiam, fies, fiet, fiemus, fietis, fient"},
      {"facio", PresSubj, Pass, "fiam, fias, fiat, fiamus, fiatis, fiant"},
      {"facio", ImpfSubj, Pass, "fierem, fieres, fieret, fieremus, fieretis, fierent"},
      {"facio", PresImp, Act, "-, fac, -, -, facite, -"},
      {"calefacio", PresImp, Act, "-, calefac, -, -, calefacite, -"},
      {"calefacio", PresInd, Pass, "calefio, calefis, calefit, calefimus, calefitis, calefiunt"},
      // The compounds in -ficio keep their regular passive and imperative.
      {"conficio", PresInd, Pass, "conficior, conficeris, conficitur, conficimur, conficimini, conficiuntur"},
      {"conficio", PresImp, Act, "-, confice, -, -, conficite, -"},
  });
  // facio is given its perfect and supine here because the participle forms below are built on
  // them.
  const NominalForms facio = nominal_forms(verb_of("facio", 1, "feci", "factum"), tables());
  // The passive infinitive comes from fio, like the finite passive of the present system.
  EXPECT_EQ(facio.present[1].whole(), "fieri");
  // The gerundive, by contrast, is formed on facio's own stem. Both the infinitive and the
  // gerundive are read by position: active infinitive, passive infinitive, gerund, participle,
  // gerundive, counted from 0.
  EXPECT_EQ(facio.present[4].whole(), "faciendus -a -um");
  EXPECT_EQ(
      perfect_passive_form(verb_of("facio", 1, "feci", "factum"), tables(), PerfectTense::perfect_indicative, 1, 1)
          .whole(),
      "factus sum");
}

// Here gaps fall on single persons inside a tense and not just on whole tenses: aio lacks the
// first and second person plural of the present, and inquam has only the third person singular of
// the imperfect. A form filled in by the regular rules would appear where "-" is expected.
TEST(IrregularVerbs, DefectivePresentsShowOnlyTheirForms) {
  expect_tenses({
      {"inquam", PresInd, Act, "inquam, inquis, inquit, inquimus, inquitis, inquiunt"},
      {"inquam", ImpfInd, Act, "-, -, inquiebat, -, -, -"},
      {"inquam", FutInd, Act, "-, inquies, inquiet, -, -, -"},
      {"inquam", PresSubj, Act, None},
      {"inquam", ImpfSubj, Act, None},
      {"inquam", PresImp, Act, "-, inque, -, -, -, -"},
      {"inquam", FutImp, Act, "-, inquito, inquito, -, -, -"},
      {"inquam", PresInd, Pass, None},
      {"aio", PresInd, Act, "aio, ais, ait, -, -, aiunt"},
      {"aio", ImpfInd, Act, "aiebam, aiebas, aiebat, aiebamus, aiebatis, aiebant"},
      {"aio", FutInd, Act, None},
      {"aio", PresSubj, Act, "-, aias, aiat, -, -, aiant"},
      {"aio", ImpfSubj, Act, None},
      {"aio", PresImp, Act, "-, ai, -, -, -, -"},
      {"aio", FutImp, Act, None},
  });
  // inquam has no nominal form; aio only its participle aiens.
  for (const Form& form : nominal_forms(verb_of("inquam"), tables()).present) {
    // Compared with missing_form() itself and not with its text, so the stem and ending parts of
    // the form are checked too.
    EXPECT_EQ(form, missing_form());
  }
  // The list of verbal nouns that can be declined has to agree with the nominal forms: where every
  // cell is missing, nothing may be offered.
  EXPECT_TRUE(declinable_verbal_nouns(verb_of("inquam")).empty());
  const NominalForms aio = nominal_forms(verb_of("aio"), tables());
  EXPECT_EQ(aio.present[3].whole(), "aiens -ntis");
  EXPECT_EQ(aio.present[0], missing_form());
  EXPECT_EQ(declinable_verbal_nouns(verb_of("aio")), std::vector<VerbalNoun>{VerbalNoun::present_participle});
}

// The short imperative depends on the verb and on its conjugation together. dico as a third
// conjugation verb gives dic, but answered as first conjugation it gives dica, and facio as fourth
// gives faci. capio and rego show that other verbs of the same conjugations keep their -e.
TEST(IrregularVerbs, ImperativeOfDicDucFacOnlyInTheirConjugation) {
  struct Case {
    std::string present;
    int answer;  // 1: first (or mixed) conjugation, 2: third (or fourth)
    std::string singular;
  };
  const Case cases[] = {
      {"dico", 2, "dic"},   {"benedico", 2, "benedic"},  {"duco", 2, "duc"},  {"educo", 2, "educ"},
      {"facio", 1, "fac"},  {"calefacio", 1, "calefac"}, {"dico", 1, "dica"}, {"educo", 1, "educa"},
      {"capio", 1, "cape"}, {"facio", 2, "faci"},        {"rego", 2, "rege"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.present);
    // Person 2 of the present imperative, the singular. The plural is not shortened, as the check
    // on person 5 at the end of this test shows.
    const Form form = present_system_form(verb_of(c.present, c.answer), tables(), PresImp, Act, 2);
    EXPECT_EQ(form.whole(), c.singular);
  }
  // Nothing of the ending is left: the form is all stem.
  EXPECT_EQ(present_system_form(verb_of("dico", 2), tables(), PresImp, Act, 2), (Form{"dic", ""}));
  // The comparison's model verb of the third conjugation.
  EXPECT_EQ(present_system_form("dic", 3, tables(), PresImp, Act, 2).whole(), "dic");
  // This overload takes a bare stem and a conjugation number in place of a verb. Only the singular
  // drops its ending, so the plural is still dic- with -ite.
  EXPECT_EQ(present_system_form("dic", 3, tables(), PresImp, Act, 5).whole(), "dicite");
}

// The present alone must be enough to find the verb and all its parts, including those where the
// prefix changes from one part to the next: affero, attuli, allatum.
TEST(IrregularVerbs, RecognisedByThePresentWithTheirOwnDictionaryLineAndParts) {
  struct Case {
    std::string present;
    std::string dictionary;
    std::string parts_line;
  };
  // The parts lines are compared to the last space. Three spaces follow the present and the
  // perfect, so possum, which has no third part, ends in spaces, while fio, which has no perfect,
  // goes straight to factus. sum has its future participle in the third place. The dictionary line
  // of inquam and aio ends with the third person because they have no infinitive.
  const Case cases[] = {
      {"sum", "sum  es  esse", "sum   fui   futurus"},
      {"absum", "absum  abes  abesse", "absum   afui   afuturus"},
      {"prosum", "prosum  prodes  prodesse", "prosum   profui   profuturus"},
      {"possum", "possum  potes  posse", "possum   potui   "},
      {"eo", "eo  is  ire", "eo   ivi   itum"},
      {"redeo", "redeo  redis  redire", "redeo   redii   reditum"},
      {"fero", "fero  fers  ferre", "fero   tuli   latum"},
      {"affero", "affero  affers  afferre", "affero   attuli   allatum"},
      {"aufero", "aufero  aufers  auferre", "aufero   abstuli   ablatum"},
      {"confero", "confero  confers  conferre", "confero   contuli   collatum"},
      {"differo", "differo  differs  differre", "differo   distuli   dilatum"},
      {"infero", "infero  infers  inferre", "infero   intuli   illatum"},
      {"offero", "offero  offers  offerre", "offero   obtuli   oblatum"},
      {"refero", "refero  refers  referre", "refero   rettuli   relatum"},
      {"suffero", "suffero  suffers  sufferre", "suffero   sustuli   sublatum"},
      {"nolo", "nolo  non vis  nolle", "nolo   nolui   "},
      {"malo", "malo  mavis  malle", "malo   malui   "},
      {"fio", "fio  fis  fieri", "fio   factus"},
      {"inquam", "inquam  inquis  inquit", "inquam   "},
      {"aio", "aio  ais  ait", "aio   "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.present);
    // Analysed without an answer, because the presents in this list must not lead to a question.
    // Those that do, volo and effero, have a test of their own.
    const PresentAnalysis analysis = analyse_present(c.present, 0);
    EXPECT_FALSE(analysis.needs_conjugation());
    EXPECT_NE(analysis.irregular, 0);
    // Perfect and supine are left blank, so whatever parts_line shows for them comes from the
    // table.
    const VerbState verb = make_verb({c.present, "", ""}, analysis, tables());
    EXPECT_EQ(dictionary_line(verb, tables()), c.dictionary);
    EXPECT_EQ(verb.parts_line, c.parts_line);
  }
  // Regular verbs that end like irregular ones stay regular.
  for (const std::string present : {"moneo", "video", "involo", "ferro", "possideo"}) {
    SCOPED_TRACE(present);
    // An `irregular` of 0 marks a regular verb. involo ends in -volo, and moneo, video and
    // possideo end in -eo, so a comparison of endings alone would take them for compounds of volo
    // and eo.
    EXPECT_EQ(analyse_present(present, 0).irregular, 0);
  }
}

// For these presents the question has two choices, the irregular verb first and the regular one
// second. The second choice carries the number of the irregular verb in `shared_with`, and through
// it the line shown for the regular verb is found in the table of irregular verbs.
TEST(IrregularVerbs, APresentSharedWithARegularVerbIsAskedAbout) {
  struct Case {
    std::string present;
    std::string irregular_line;
    std::string regular_line;
    std::string regular_second;
  };
  // The ")" after \xA6 also ends the hexadecimal escape. A digit or a letter from a to f in that
  // place would be read as part of the escape.
  const Case cases[] = {
      {"volo", "volo  vis  velle", "volo  volas  volare  (1\xA6)", "volas"},
      {"effero", "effero  effers  efferre", "effero  efferas  efferare  (1\xA6)", "efferas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.present);
    const PresentAnalysis question = analyse_present(c.present, 0);
    // Has to be an ASSERT, since the lines below read choices[0] and choices[1], which count only
    // when there is a question.
    ASSERT_TRUE(question.needs_conjugation());
    EXPECT_NE(question.choices[0].irregular, 0);
    EXPECT_EQ(question.choices[1].shared_with, question.choices[0].irregular);
    EXPECT_EQ(irregular_dictionary_line(c.present, irregular_verb(question.choices[0].irregular)), c.irregular_line);
    EXPECT_EQ(irregular_verb(question.choices[1].shared_with).shared_line, c.regular_line);
    const VerbState irregular = verb_of(c.present, 1);
    EXPECT_NE(irregular.irregular, 0);
    EXPECT_EQ(dictionary_line(irregular, tables()), c.irregular_line);
    // Answer 2 must lead to an ordinary first conjugation verb with no trace of the irregular one:
    // its second person is volas, and it has a passive volor, which the irregular volo lacks.
    const VerbState regular = verb_of(c.present, 2);
    EXPECT_EQ(regular.irregular, 0);
    EXPECT_EQ(regular.conjugation, 1);
    EXPECT_EQ(present_system_form(regular, tables(), PresInd, Act, 2).whole(), c.regular_second);
    EXPECT_EQ(present_system_form(regular, tables(), PresInd, Pass, 1).whole(), c.present + "r");
  }
}

// The check and the making of the verb are separate. check_irregular_parts only reports a
// contradiction, and make_verb uses the table's parts whether or not anyone looked at the report.
TEST(IrregularVerbs, TypedPartsThatContradictTheTableAreFlaggedAndTheTableWins) {
  struct Case {
    std::string present;
    std::string perfect;
    std::string supine;
    PartsCheck check;
  };
  // An empty part never contradicts, and eo accepts both ii and ivi. The last row has no present:
  // there odi alone identifies the verb, and osum is flagged because the table has osurus. amo is
  // regular, so nothing in the table can contradict it.
  const Case cases[] = {
      {"sum", "", "", PartsCheck::agree},
      {"sum", "fui", "futurus", PartsCheck::agree},
      {"eo", "ii", "itum", PartsCheck::agree},
      {"eo", "ivi", "", PartsCheck::agree},
      {"fero", "feri", "", PartsCheck::contradict_irregular_verb},
      {"fero", "tuli", "ferum", PartsCheck::contradict_irregular_verb},
      {"amo", "amavi", "amatum", PartsCheck::agree},
      {"", "odi", "osum", PartsCheck::contradict_irregular_verb},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.present + " " + c.perfect + " " + c.supine);
    const PresentAnalysis analysis = analyse_present(c.present, 1);
    EXPECT_EQ(check_irregular_parts({c.present, c.perfect, c.supine}, analysis), c.check);
  }
  // The regular volo "vuelo" is not held to volo "quiero".
  EXPECT_EQ(check_irregular_parts({"volo", "volavi", "volatum"}, analyse_present("volo", 2)), PartsCheck::agree);
  // A typed perfect that the table accepts is kept as typed, so ii stays in the parts line. Left
  // blank, it becomes ivi.
  EXPECT_EQ(verb_of("eo", 1, "ii").parts_line, "eo   ii   itum");
  EXPECT_EQ(verb_of("eo", 1, "").parts_line, "eo   ivi   itum");
  // The rejected parts feri and ferum must leave no trace in the stems either, because the perfect
  // system and the participle forms are built on tul- and lat-.
  const VerbState fero = verb_of("fero", 1, "feri", "ferum");
  EXPECT_EQ(fero.parts_line, "fero   tuli   latum");
  EXPECT_EQ(fero.perfect_stem, "tul");
  EXPECT_EQ(fero.supine_stem, "lat");
}

// The forms on the participle and the periphrastics of one verb, person 3
// (est) and person 1 (sum) in the three genders: [gender][person 1, 3].
struct CompoundCase {
  std::string present;
  std::string perfect_passive;      // masc. 1st sg, then neuter 3rd sg
  std::string active_periphrastic;  // masc. 1st sg
  // Two cells like perfect_passive: masculine first person singular, then neuter third person
  // singular.
  std::string passive_periphrastic;
};

// The two cells of each pair tell three kinds of verb apart. sum has neither, eo and redeo have
// only the neuter third person singular (itum est), and adeo and fero have both. fio is the
// reverse of sum: it has no active periphrastic but a full passive one, with the participle and
// gerundive of facio.
TEST(IrregularVerbs, FormsOnTheParticipleExistOnlyWhereThePassiveDoes) {
  const CompoundCase cases[] = {
      {"sum", "-, -", "futurus sum", "-, -"},
      {"absum", "-, -", "afuturus sum", "-, -"},
      {"eo", "-, itum est", "iturus sum", "-, eundum est"},
      {"redeo", "-, reditum est", "rediturus sum", "-, redeundum est"},
      {"adeo", "aditus sum, aditum est", "aditurus sum", "adeundus sum, adeundum est"},
      {"fero", "latus sum, latum est", "laturus sum", "ferendus sum, ferendum est"},
      {"transfero", "translatus sum, translatum est", "translaturus sum", "transferendus sum, transferendum est"},
      {"fio", "factus sum, factum est", "-", "faciendus sum, faciendum est"},
  };
  for (const CompoundCase& c : cases) {
    SCOPED_TRACE(c.present);
    const VerbState verb = verb_of(c.present);
    // Gender comes before person in these calls. Both are plain int, so the compiler would not
    // notice a swap, and the pairs (1, 1) and (3, 3) used below would not show it.
    const auto perfect = [&](int gender, int person) {
      return perfect_passive_form(verb, tables(), PerfectTense::perfect_indicative, gender, person).whole();
    };
    const auto passive = [&](int gender, int person) {
      return periphrastic_form(verb, tables(), Periphrastic::passive, PresInd, gender, person).whole();
    };
    EXPECT_EQ(Texts({perfect(1, 1), perfect(3, 3)}), split_at_commas(c.perfect_passive));
    EXPECT_EQ(periphrastic_form(verb, tables(), Periphrastic::active, PresInd, 1, 1).whole(), c.active_periphrastic);
    EXPECT_EQ(Texts({passive(1, 1), passive(3, 3)}), split_at_commas(c.passive_periphrastic));
  }
  // Only the impersonal neuter: not the feminine, nor the neuter plural.
  const VerbState eo = verb_of("eo");
  EXPECT_EQ(perfect_passive_form(eo, tables(), PerfectTense::pluperfect_indicative, 3, 3).whole(), "itum erat");
  // Gender 2 is the feminine. The next check takes the neuter with person 6, the third person
  // plural, so each of the two leaves the impersonal form in just one respect.
  EXPECT_EQ(perfect_passive_form(eo, tables(), PerfectTense::perfect_indicative, 2, 3), missing_form());
  EXPECT_EQ(perfect_passive_form(eo, tables(), PerfectTense::perfect_indicative, 3, 6), missing_form());
  EXPECT_EQ(
      periphrastic_perfect_form(eo, tables(), Periphrastic::passive, PerfectTense::perfect_indicative, 3, 3).whole(),
      "eundum fuit");
  // The perfect system on the perfect stem is the regular one.
  EXPECT_EQ(perfect_active_form(verb_of("sum"), tables(), PerfectTense::pluperfect_subjunctive, 1).whole(), "fuissem");
  // The stem rettul- with its double t comes from the table, as only the present is given.
  EXPECT_EQ(perfect_active_form(verb_of("refero"), tables(), PerfectTense::perfect_indicative, 2).whole(),
            "rettulisti");
}

// The lists are compared by position, so a missing form needs its "-". eo writes out its genitive,
// "iens euntis", because the stem changes, where others need only "-ntis". Its gerundive cell has
// just the neuter eundum, in line with its impersonal passive.
TEST(IrregularVerbs, NominalForms) {
  struct Case {
    std::string present;
    std::string on_present;  // infinitives, gerund, participle, gerundive
    std::string perfect_infinitive;
    // Seven cells, or an empty string for a verb without any supine part, such as possum or volo.
    std::string on_supine;  // supine, participles, infinitives
  };
  const Case cases[] = {
      {"sum", "esse, -, -, -, -", "fuisse", "-, -, futurus -a -um, -, futurum esse, futurum fuisse, -"},
      {"possum", "posse, -, -, potens -ntis, -", "potuisse", ""},
      {"absum", "abesse, -, -, absens -ntis, -", "afuisse",
       "-, -, afuturus -a -um, -, afuturum esse, afuturum fuisse, -"},
      {"praesum", "praeesse, -, -, praesens -ntis, -", "praefuisse",
       "-, -, praefuturus -a -um, -, praefuturum esse, praefuturum fuisse, -"},
      {"eo", "ire, iri, eundum..., iens euntis, eundum", "ivisse",
       "itum..., -, iturus -a -um, itum esse, iturum esse, iturum fuisse, itum iri"},
      {"adeo", "adire, adiri, adeundum..., adiens adeuntis, adeundus -a -um", "adiisse",
       "aditum..., aditus -a -um, aditurus -a -um, aditum esse, aditurum esse, aditurum fuisse, aditum iri"},
      {"fero", "ferre, ferri, ferendum..., ferens -ntis, ferendus -a -um", "tulisse",
       "latum..., latus -a -um, laturus -a -um, latum esse, laturum esse, laturum fuisse, latum iri"},
      {"volo", "velle, -, -, volens -ntis, -", "voluisse", ""},
      {"nolo", "nolle, -, -, nolens -ntis, -", "noluisse", ""},
      {"malo", "malle, -, -, -, -", "maluisse", ""},
      {"fio", "fieri, -, -, -, faciendus -a -um", "", "-, factus -a -um, -, factum esse, -, -, factum iri"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.present);
    const VerbState verb = verb_of(c.present);
    const NominalForms forms = nominal_forms(verb, tables());
    Texts present;
    for (const Form& form : forms.present) {
      present.push_back(form.whole());
    }
    EXPECT_EQ(present, split_at_commas(c.on_present));
    // fio has no perfect, so its row leaves perfect_infinitive empty and nothing is compared.
    if (!verb.perfect_form.empty()) {
      EXPECT_EQ(forms.perfect_infinitive.whole(), c.perfect_infinitive);
    }
    // Compares the two conditions before the cells, so an empty on_supine can't hide a supine part
    // that the verb does have. sum counts as having one: its supine cell is "-", but futurus fills
    // others.
    EXPECT_EQ(verb.supine_form.empty(), c.on_supine.empty());
    if (!c.on_supine.empty()) {
      Texts supine;
      for (const Form& form : forms.supine) {
        supine.push_back(form.whole());
      }
      EXPECT_EQ(supine, split_at_commas(c.on_supine));
    }
  }
}

// The lists are compared in order, gerund first and future participle last. eo shows the
// difference from the nominal forms: its eundum and itum est exist only as an impersonal neuter,
// so neither the gerundive nor the perfect participle is offered for declension.
TEST(IrregularVerbs, OnlyTheNominalFormsTheVerbHasAreDeclined) {
  using enum VerbalNoun;
  EXPECT_EQ(declinable_verbal_nouns(verb_of("sum")), std::vector<VerbalNoun>{future_participle});
  EXPECT_EQ(declinable_verbal_nouns(verb_of("possum")), std::vector<VerbalNoun>{present_participle});  // potens
  EXPECT_EQ(declinable_verbal_nouns(verb_of("volo")), std::vector<VerbalNoun>{present_participle});
  EXPECT_EQ(declinable_verbal_nouns(verb_of("eo")),
            (std::vector<VerbalNoun>{gerund, present_participle, supine, future_participle}));
  EXPECT_EQ(
      declinable_verbal_nouns(verb_of("fero")),
      (std::vector<VerbalNoun>{gerund, present_participle, gerundive, supine, perfect_participle, future_participle}));

  const NominalTables nominal = make_nominal_tables();
  // The present participle of eo has iens in the nominative and vocative but eunt- in the other
  // cases, so the stem for the declension can't be taken from the nominative. The genitive plural
  // euntium below checks the same stem in the plural.
  const NounState iens = decline_verbal_noun(verb_of("eo"), present_participle, tables(), nominal);
  Texts singular;
  // Takes the six singular slots in the order nominative, vocative, accusative, genitive, dative,
  // ablative. The slot constants index the forms directly, with no shift by one.
  for (int k = case_slot::nom_sg; k <= case_slot::abl_sg; ++k) {
    singular.push_back(iens.forms[1][static_cast<std::size_t>(k)].whole());
  }
  EXPECT_EQ(singular, split_at_commas("iens, iens, euntem, euntis, eunti, eunte"));
  EXPECT_EQ(iens.forms[1][case_slot::gen_pl].whole(), "euntium");
  const NounState futurus = decline_verbal_noun(verb_of("sum"), future_participle, tables(), nominal);
  EXPECT_EQ(futurus.entry_text, "futurus  futura  futurum");
  const NounState ferendum = decline_verbal_noun(verb_of("fero"), gerund, tables(), nominal);
  EXPECT_EQ(ferendum.forms[1][case_slot::gen_sg].whole(), "ferendi");
}

// These verbs have no present, so it is passed empty and the perfect identifies them. Their parts
// line then starts with the perfect.
TEST(DefectiveVerbs, PerfectsWithPresentMeaning) {
  const VerbState odi = verb_of("", 1, "odi");
  EXPECT_EQ(odi.parts_line, "odi   osurus");
  EXPECT_EQ(perfect_active_form(odi, tables(), PerfectTense::perfect_indicative, 2).whole(), "odisti");
  // odi has a future participle, osurus, but no perfect participle, and so no passive forms. A
  // third part in the table is not enough to conclude that there is a passive.
  EXPECT_EQ(perfect_passive_form(odi, tables(), PerfectTense::perfect_indicative, 1, 1), missing_form());
  const NominalForms odi_forms = nominal_forms(odi, tables());
  EXPECT_EQ(odi_forms.perfect_infinitive.whole(), "odisse");
  // The supine_row constants count from 1 and the array from 0, hence the - 1 here and in the
  // other reads by row.
  EXPECT_EQ(odi_forms.supine[supine_row::future_participle - 1].whole(), "osurus -a -um");
  EXPECT_EQ(odi_forms.supine[supine_row::supine - 1], missing_form());
  EXPECT_EQ(declinable_verbal_nouns(odi), std::vector<VerbalNoun>{VerbalNoun::future_participle});

  // memini has no third part, and the parts line keeps the three spaces after the perfect.
  const VerbState memini = verb_of("", 1, "memini");
  EXPECT_EQ(memini.parts_line, "memini   ");
  Texts imperative;
  for (int person = 1; person <= PersonCount; ++person) {
    // memento and mementote are imperatives on the perfect stem. Of the verbs tried here only
    // memini has them: odi, equally without a present, and the regular amavi both give missing
    // forms.
    imperative.push_back(perfect_imperative_form(memini, person).whole());
  }
  EXPECT_EQ(imperative, split_at_commas("-, memento, -, -, mementote, -"));
  EXPECT_EQ(perfect_imperative_form(odi, 2), missing_form());
  EXPECT_EQ(perfect_imperative_form(verb_of("amo", 1, "amavi"), 2), missing_form());

  const VerbState coepi = verb_of("", 1, "coepi");
  EXPECT_EQ(coepi.parts_line, "coepi   coeptum");
  EXPECT_EQ(perfect_passive_form(coepi, tables(), PerfectTense::perfect_indicative, 1, 3).whole(), "coeptus est");
  const NominalForms coepi_forms = nominal_forms(coepi, tables());
  // The parts line shows coeptum, yet the supine itself is missing. It serves as the base of
  // coeptus est and coepturus only, so the parts line can't be used to tell whether a supine
  // exists.
  EXPECT_EQ(coepi_forms.supine[supine_row::supine - 1], missing_form());
  EXPECT_EQ(coepi_forms.supine[supine_row::future_participle - 1].whole(), "coepturus -a -um");
}

TEST(IrregularVerbs, AlternativeFormsBesideACell) {
  // The present edo belongs to two verbs of the third conjugation, and the perfect and supine tell
  // them apart. With edi and esum the short forms es, est and estis exist; with edidi and editum,
  // tried further down, they don't.
  const VerbState edo = verb_of("edo", 2, "edi", "esum");
  struct Case {
    Tense tense;
    Voice voice;
    int person;
    std::string form;
    std::string alternatives;
  };
  // The regular form stays in its cell and the short one is given beside it, so both are checked.
  // The first person edo has no short form, which its empty string states.
  const Case cases[] = {
      {PresInd, Act, 2, "edis", "es"},       {PresInd, Act, 3, "edit", "est"},
      {PresInd, Act, 5, "editis", "estis"},  {PresInd, Act, 1, "edo", ""},
      {ImpfSubj, Act, 1, "ederem", "essem"}, {ImpfSubj, Act, 6, "ederent", "essent"},
      {PresImp, Act, 2, "ede", "es"},        {FutImp, Act, 5, "editote", "estote"},
      {PresInd, Pass, 3, "editur", "estur"}, {ImpfSubj, Pass, 3, "ederetur", "essetur"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(present_system_form(edo, tables(), c.tense, c.voice, c.person).whole(), c.form);
    Texts alternatives;
    for (const Form& form : present_system_alternatives(edo, c.tense, c.voice, c.person)) {
      alternatives.push_back(form.whole());
    }
    // An empty string stands for no alternatives at all and is turned into an empty list here, so
    // that it is not taken for one alternative without text.
    EXPECT_EQ(alternatives, c.alternatives.empty() ? Texts{} : split_at_commas(c.alternatives));
  }
  const NominalForms edo_forms = nominal_forms(edo, tables());
  EXPECT_EQ(edo_forms.present[0].whole(), "edere");
  // The size is asserted before the element is read, which would otherwise be out of range if the
  // list were empty. It also rules out a second alternative.
  ASSERT_EQ(edo_forms.present_alternatives[0].size(), 1U);
  EXPECT_EQ(edo_forms.present_alternatives[0][0].whole(), "esse");
  // edo, edidi "publico" has no short forms.
  EXPECT_TRUE(present_system_alternatives(verb_of("edo", 2, "edidi", "editum"), PresInd, Act, 2).empty());

  // sum has alternatives as well, in two places: fore beside futurum esse among the nominal forms,
  // and foret beside esset in the imperfect subjunctive.
  const NominalForms sum = nominal_forms(verb_of("sum"), tables());
  ASSERT_EQ(sum.supine_alternatives[supine_row::future_infinitive - 1].size(), 1U);
  EXPECT_EQ(sum.supine_alternatives[supine_row::future_infinitive - 1][0].whole(), "fore");
  ASSERT_EQ(present_system_alternatives(verb_of("sum"), ImpfSubj, Act, 3).size(), 1U);
  EXPECT_EQ(present_system_alternatives(verb_of("sum"), ImpfSubj, Act, 3)[0].whole(), "foret");
}

}  // namespace
}  // namespace vorsa
