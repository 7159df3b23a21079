// The analysis of typed entries and the built-in examples, without keys:
// the data and the answers in, the outcome, the question and every form out.
#include "inflection/noun_analysis.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "inflection/examples.hpp"
#include "tests/inflection/noun_codes.hpp"
#include "tests/noun_answers.hpp"

namespace vorsa {
namespace {

// The twelve cases of a slot as the table shows them, nom. to abl.
// singular then plural, blank-separated; "" where the slot is not checked.
std::string cases_of(const NounState& noun, int slot) {
  std::string joined;
  // The loop relies on the positions from nom_sg to abl_pl being consecutive; nominative,
  // vocative, accusative, genitive, dative, ablative is also the order the expected texts are
  // written in.
  for (int k = case_slot::nom_sg; k <= case_slot::abl_pl; ++k) {
    // whole() joins stem and ending, so the text no longer tells where a form was divided; the
    // blank goes before each form but the first, which leaves none at either end.
    joined += (k == case_slot::nom_sg ? "" : " ") + noun.forms[static_cast<std::size_t>(slot)][k].whole();
  }
  return joined;
}

struct Typed {
  NounEntry entry;
  NounAnswers answers;
  // Read by gender_code, where a letter outside its list becomes NounGender::none; a mistyped
  // letter is therefore compared as none and not skipped.
  std::string_view gender;
  // Counted from 0 while the analysis counts from 1, so slots[0] is set against forms[1]. Columns
  // a row leaves out are empty views and go unchecked: rosa fills one, melior two, bonus three.
  std::array<std::string_view, 3> slots;  // masculine (or the noun), then the others
};

// Forms from the grammar's paradigms. Where the working tables keep an
// alternative on purpose (the ablative -e of i-stems until the configuration
// exchanges it), the case is left out of this table.
const Typed TypedEntries[] = {
    {{"rosa", "rosae"},
     testing::gender(ChoiceGender::feminine),
     "f",
     {"rosa rosa rosam rosae rosae rosa rosae rosae rosas rosarum rosis rosis"}},
    {{"dominus", "domini"},
     testing::gender(ChoiceGender::masculine),
     "m",
     {"dominus domine dominum domini domino domino domini domini dominos dominorum dominis dominis"}},
    {{"filius", "filii"},
     testing::gender(ChoiceGender::masculine),
     "m",
     {"filius fili filium filii filio filio filii filii filios filiorum filiis filiis"}},
    {{"puer", "pueri"},
     testing::gender(ChoiceGender::masculine),
     "m",
     {"puer puer puerum pueri puero puero pueri pueri pueros puerorum pueris pueris"}},
    {{"templum", "templi"},
     {},
     "n",
     {"templum templum templum templi templo templo templa templa templa templorum templis templis"}},
    {{"rex", "regis"},
     testing::um(ChoiceGender::masculine),
     "m",
     {"rex rex regem regis regi rege reges reges reges regum regibus regibus"}},
    {{"homo", "hominis"},
     testing::gender(ChoiceGender::masculine),
     "m",
     {"homo homo hominem hominis homini homine homines homines homines hominum hominibus hominibus"}},
    {{"caput", "capitis"},
     {},
     "n",
     {"caput caput caput capitis capiti capite capita capita capita capitum capitibus capitibus"}},
    {{"civis", "civis"},
     testing::gender(ChoiceGender::masculine),
     "m",
     {"civis civis civem civis civi cive cives cives cives civium civibus civibus"}},
    {{"senatus", "senatus"},
     testing::gender(ChoiceGender::masculine),
     "m",
     {"senatus senatus senatum senatus senatui senatu senatus senatus senatus senatuum senatibus senatibus"}},
    {{"res", "rei"},
     testing::gender(ChoiceGender::feminine),
     "f",
     {"res res rem rei rei re res res res rerum rebus rebus"}},
    {{"Bonus", "BONA", "bonum"},
     {},
     "3",
     {"bonus bone bonum boni bono bono boni boni bonos bonorum bonis bonis",
      "bona bona bonam bonae bonae bona bonae bonae bonas bonarum bonis bonis",
      "bonum bonum bonum boni bono bono bona bona bona bonorum bonis bonis"}},
    {{"melior", "melius"},
     {},
     "2",
     {"melior melior meliorem melioris meliori meliore meliores meliores meliores meliorum melioribus melioribus",
      "melius melius melius melioris meliori meliore meliora meliora meliora meliorum melioribus melioribus"}},
};

// The answers differ by what the endings decide: rex is told both gender and -um, civis only the
// gender and still gives civium, templum nothing. The row typed "Bonus", "BONA" expects small
// letters, so capitals in the entry must not reach the forms.
TEST(NounAnalysis, TypedEntriesWithTheirAnswersGiveEveryForm) {
  const NominalTables tables = make_nominal_tables();
  for (const Typed& c : TypedEntries) {
    SCOPED_TRACE(c.entry.datum1 + " " + c.entry.datum2);
    const NounAnalysis analysis = analyse_noun(c.entry, c.answers, tables);
    // Without a declined noun the forms mean nothing, so a failure here ends the whole test and
    // the rows after it are not run.
    ASSERT_EQ(analysis.outcome, NounOutcome::declined);
    EXPECT_EQ(analysis.noun.gender, testing::gender_code(c.gender));
    for (int slot = 1; slot <= 3; ++slot) {
      const std::string_view expected = c.slots[static_cast<std::size_t>(slot - 1)];
      if (!expected.empty()) {
        EXPECT_EQ(cases_of(analysis.noun, slot), expected) << "slot " << slot;
      }
    }
  }
}

// cases_of compares joined text and cannot tell ros + am from rosam with nothing after it, so the
// two parts are compared here as Form values, stem first and ending second. Forms taken whole
// carry an empty ending.
TEST(NounAnalysis, FormsKeepTheTablesEndingApartFromTheStem) {
  const NominalTables tables = make_nominal_tables();
  const NounState rosa = analyse_noun({"rosa", "rosae"}, testing::gender(ChoiceGender::feminine), tables).noun;
  EXPECT_EQ(rosa.forms[1][case_slot::nom_sg], (Form{"rosa", ""})) << "the nominative as typed is whole";
  EXPECT_EQ(rosa.forms[1][case_slot::acc_sg], (Form{"ros", "am"}));
  EXPECT_EQ(rosa.forms[1][case_slot::gen_pl], (Form{"ros", "arum"}));
  EXPECT_EQ(rosa.forms[1][case_slot::stem], (Form{"ros", "a"}));
  const NounState dominus = analyse_noun({"dominus", "domini"}, testing::gender(ChoiceGender::masculine), tables).noun;
  EXPECT_EQ(dominus.forms[1][case_slot::voc_sg], (Form{"domine", ""})) << "the vocative made from the nominative";
  const NounState vis = analyse_noun({"vis", "vis"}, testing::gender(ChoiceGender::feminine), tables).noun;
  EXPECT_EQ(vis.forms[1][case_slot::acc_sg], (Form{"vim", ""})) << "a fixed irregular form is whole";
  // Fifteen characters are the first four forms with their blanks, 4 x 3 + 3: nominative,
  // vocative, accusative and genitive. The fixed vim fills its own cell and leaves its neighbours
  // alone.
  EXPECT_EQ(cases_of(vis, 1).substr(0, 15), "vis vis vim vis");
}

// A question stays open until it gets an answer the entry admits, and an entry settled by its
// endings gets no question. The entries after the table show what a complete answer does to the
// noun.
TEST(NounAnalysis, AsksOnlyWhatTheEndingsLeaveOpen) {
  const NominalTables tables = make_nominal_tables();
  struct Case {
    NounEntry entry;
    NounAnswers answers;
    NounOutcome outcome;
    NounQuestion question;
    std::size_t choices;
  };
  // Two rows carry an answer that does not settle the question. For rex, masculine without a
  // genitive plural brings back the combined question with all 8 choices, not a shorter one; for
  // rosa, neuter is not accepted and the 2 choices are offered again. An empty entry counts as not
  // recognised, just like xyz, abc.
  const Case cases[] = {
      {{"rosa", "rosae"}, {}, NounOutcome::needs_answer, NounQuestion::gender, 2},
      {{"rex", "regis"}, {}, NounOutcome::needs_answer, NounQuestion::gender_and_genitive_plural, 8},
      {{"rex", "regis"},
       {NounChoice{ChoiceGender::masculine}, std::nullopt},
       NounOutcome::needs_answer,
       NounQuestion::gender_and_genitive_plural,
       8},
      {{"homo", "hominis"}, {}, NounOutcome::needs_answer, NounQuestion::gender, 2},
      {{"rosa", "rosae"},
       {std::nullopt, NounChoice{ChoiceGender::neuter}},
       NounOutcome::needs_answer,
       NounQuestion::gender,
       2},
      {{"templum", "templi"}, {}, NounOutcome::declined, NounQuestion::none, 0},
      {{"mare", "maris"}, {}, NounOutcome::declined, NounQuestion::none, 0},
      {{"dulcis", "dulce"}, {}, NounOutcome::declined, NounQuestion::none, 0},
      {{"xyz", "abc"}, {}, NounOutcome::not_recognised, NounQuestion::none, 0},
      {{"", ""}, {}, NounOutcome::not_recognised, NounQuestion::none, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.datum1 + " " + c.entry.datum2);
    const NounAnalysis analysis = analyse_noun(c.entry, c.answers, tables);
    EXPECT_EQ(analysis.outcome, c.outcome);
    EXPECT_EQ(analysis.question, c.question);
    EXPECT_EQ(analysis.choices().size(), c.choices);
  }
  // The question of the genitive plural is headed by the entry.
  EXPECT_EQ(analyse_noun({"rex", "regis"}, {}, tables).noun.entry_text, "rex  regis");
  // Its answers: gender and -um or -ium.
  const NounState turris = analyse_noun({"turris", "turris"}, testing::gender(ChoiceGender::feminine), tables).noun;
  // Only the gender was answered; with nominative and genitive alike, -ium comes without being
  // asked for, as in civis above.
  EXPECT_EQ(turris.forms[1][case_slot::gen_pl].whole(), "turrium");
  const NounState mons = analyse_noun({"mons", "montis"}, testing::ium(ChoiceGender::masculine), tables).noun;
  EXPECT_EQ(mons.gender, NounGender::masculine);
  EXPECT_EQ(mons.forms[1][case_slot::gen_pl].whole(), "montium");
  // The adjective is offered among the genders, so two data that look like a noun's can become a
  // word of two columns, with the neuter in slot 2.
  const NounState vetus = analyse_noun({"vetus", "veteris"}, testing::um(ChoiceGender::adjective), tables).noun;
  EXPECT_EQ(vetus.gender, NounGender::two_column_adjective) << "an adjective of one termination";
  EXPECT_EQ(vetus.forms[2][case_slot::nom_pl].whole(), "vetera");
}

// needs_third_datum decides from the first two data alone, without tables or answers.
TEST(NounAnalysis, ThirdDatumOnlyForAdjectivesOfThreeTerminations) {
  struct Case {
    std::string_view datum1;
    std::string_view datum2;
    bool third;
  };
  // The true rows pair a masculine with a feminine: -us -a, -er -ra and the plural -i -ae. In
  // rosa, rosae the -ae is a noun's genitive; dulcis, dulce and tres, tria are complete with two
  // data; a genitive cut down to its ending and an empty entry give false too.
  const Case cases[] = {
      {"bonus", "bona", true},    {"pulcher", "pulchra", true}, {"boni", "bonae", true},   {"rosa", "rosae", false},
      {"dulcis", "dulce", false}, {"tres", "tria", false},      {"agricola", "ae", false}, {"", "", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(needs_third_datum(c.datum1, c.datum2), c.third) << c.datum1 << " " << c.datum2;
  }
}

// noun_from_example returns the noun itself, with no outcome or question beside it, so an example
// has to come with its answers settled. Each row checks one form together with the gender and the
// number.
TEST(NounExamples, EveryExampleIsDeclinedWithoutAQuestion) {
  const NominalTables tables = make_nominal_tables();
  struct Case {
    int chosen;
    std::string_view gender;
    std::string_view number;
    int slot;
    int case_position;
    std::string_view form;
  };
  // What a slot means depends on the gender letter. For 3, slot 2 is the feminine (bonarum) and
  // slot 3 the neuter (ducenta); for 2, slot 1 serves masculine and feminine (dulcium) and slot 2
  // is the neuter (meliora, tria).
  const Case cases[] = {
      {1, "f", "", 1, case_slot::gen_pl, "rosarum"},   {2, "f", "p", 1, case_slot::abl_pl, "kalendis"},
      {3, "m", "", 1, case_slot::voc_sg, "vice"},      {4, "m", "", 1, case_slot::acc_sg, "agrum"},
      {5, "m", "", 1, case_slot::gen_pl, "virorum"},   {6, "n", "", 1, case_slot::nom_pl, "templa"},
      {7, "m", "p", 1, case_slot::acc_pl, "fastos"},   {9, "f", "", 1, case_slot::dat_sg, "mulieri"},
      {10, "m", "", 1, case_slot::acc_sg, "pedem"},    {11, "n", "", 1, case_slot::nom_pl, "tempora"},
      {13, "m", "", 1, case_slot::gen_pl, "civium"},   {14, "f", "", 1, case_slot::gen_pl, "ovium"},
      {15, "n", "", 1, case_slot::nom_pl, "maria"},    {16, "m", "", 1, case_slot::dat_sg, "senatui"},
      {17, "n", "", 1, case_slot::nom_pl, "genua"},    {18, "f", "p", 1, case_slot::dat_pl, "idibus"},
      {19, "f", "", 1, case_slot::gen_sg, "rei"},      {20, "3", "", 2, case_slot::gen_pl, "bonarum"},
      {21, "3", "p", 3, case_slot::nom_pl, "ducenta"}, {22, "2", "", 2, case_slot::nom_pl, "meliora"},
      {23, "2", "", 1, case_slot::gen_pl, "dulcium"},  {24, "2", "p", 2, case_slot::nom_pl, "tria"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    const NounState noun = noun_from_example(c.chosen, tables);
    EXPECT_EQ(noun.gender, testing::gender_code(c.gender));
    EXPECT_EQ(noun.number, testing::number_code(c.number));
    EXPECT_EQ(noun.forms[static_cast<std::size_t>(c.slot)][static_cast<std::size_t>(c.case_position)].whole(), c.form);
  }
}

}  // namespace
}  // namespace vorsa
