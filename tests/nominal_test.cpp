// Nouns and adjectives: typed entries through the entry screen and its
// questions, the built-in examples, and the declension table as drawn.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "inflection/noun_analysis.hpp"
#include "inflection/text.hpp"
#include "nominal/declension_table.hpp"
#include "nominal/examples.hpp"
#include "nominal/noun_entry.hpp"
#include "shell/form_text.hpp"
#include "tests/harness.hpp"
#include "tests/inflection/noun_codes.hpp"
#include "tests/support.hpp"

namespace vorsa {
namespace {

constexpr PresentVoice act = PresentVoice::active;
constexpr PresentVoice dep = PresentVoice::deponent;

using testing::Run;
using testing::run_on_program;
using testing::run_script;

// What an analysis must leave in the current noun: the forms of each slot
// the table shows (rows 7 to 12 for a plural-only word), joined by blanks.
struct Expected {
  // The row of the rule that recognised the entry; 0 for words of three data, which leave the row
  // of a fresh program untouched.
  int rule = 0;
  int stem_class = 0;
  // A short code read by testing::gender_code: "m", "f", "n", "2" or "3" for adjectives with that
  // many columns, and "?" where the entry leaves the gender open, as fasti does.
  std::string_view gender;
  // Empty for a word with both numbers, "p" for a plural-only one.
  std::string_view number;
  std::string_view stem_shown;  // forms[1][0], the "Tema" line
  // An empty slot is not compared, so a noun with one column fills in only the first.
  std::array<std::string_view, 3> slots;
  ClassVariant variant = ClassVariant::none;
};

// The forms count from 1, since index 0 of each slot holds the stem. In a full table 1 to 6 are
// the singular and 7 to 12 the plural, both in the order nominative, vocative, accusative,
// genitive, dative, ablative. A plural-only word therefore starts at 7 and gives six forms, as in
// "fasti fasti fastos fastorum fastis fastis".
std::string shown_forms(const NounState& noun, int slot) {
  const int first = noun.number == NounNumber::plural_only ? 7 : 1;
  std::string joined;
  for (int k = first; k <= 12; ++k) {
    joined += (k == first ? "" : " ") + noun.forms[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)].whole();
  }
  return joined;
}

// Shared by the typed entries and the built-in examples, so both are held to the same result. The
// checks are all EXPECT, so one wrong field does not hide the others.
void expect_noun(const NounState& noun, const Expected& expected) {
  EXPECT_EQ(noun.rule_index, expected.rule);
  EXPECT_EQ(noun.stem_class, expected.stem_class);
  EXPECT_EQ(noun.variant, expected.variant);
  EXPECT_EQ(noun.gender, testing::gender_code(expected.gender));
  EXPECT_EQ(noun.number, testing::number_code(expected.number));
  EXPECT_EQ(noun.forms[1][0].whole(), expected.stem_shown);
  for (int slot = 1; slot <= 3; ++slot) {
    // Slots are numbered from 1 in the noun but from 0 in the expected array, hence the shift by
    // one.
    if (!expected.slots[static_cast<std::size_t>(slot - 1)].empty()) {
      EXPECT_EQ(shown_forms(noun, slot), expected.slots[static_cast<std::size_t>(slot - 1)]) << "slot " << slot;
    }
  }
}

// What one run of the entry screen leaves behind: its verdict, a copy of the current noun, and the
// run with its status and snapshots.
struct Analysis {
  bool recognised = false;
  NounState noun;
  Run run;
};

// Runs the entry screen once on a fresh program with the typed keys.
Analysis analyse_typed(std::string_view keys) {
  // The first callback runs the entry screen while the typed keys feed it; the second copies the
  // noun out of the program, which does not outlive the call. Both write into this local through a
  // reference.
  Analysis analysis;
  analysis.run = run_on_program(
      keys, [&analysis](Program& program) { analysis.recognised = enter_noun(program) == NounEntryOutcome::declined; },
      [&analysis](Program& program) { analysis.noun = program.noun; });
  return analysis;
}

// Keys that choose option `option` of a list opening on option `start`.
std::string keys_for_option(int option, int start) {
  // One digit can name an option only up to 9; the later ones must be reached with the arrows.
  if (option <= 9) {
    return std::to_string(option);
  }
  std::string keys;
  // At most one of the two loops runs. In a list opening on 12, option 14 gives two DOWNs and
  // option 10 gives two UPs; option 12 itself needs only the ENTER.
  for (int i = start; i < option; ++i) {
    keys += "<DOWN>";
  }
  for (int i = option; i < start; ++i) {
    keys += "<UP>";
  }
  return keys + "<ENTER>";
}

// The keys hold the typed data and also the answers to the questions that follow, so
// "rosa<ENTER>rosae<ENTER>2" ends with the choice of the feminine.
struct TypedCase {
  std::string_view keys;
  Expected expected;
};

// clang-format off
const TypedCase TypedEntries[] = {
    {"rosa<ENTER>rosae<ENTER>2", {7, 1, "f", "", "rosa",
        {"rosa rosa rosam rosae rosae rosa rosae rosae rosas rosarum rosis rosis"}}},
    {"ROSA<ENTER>ROSAE<ENTER>2", {7, 1, "f", "", "rosa",
        {"rosa rosa rosam rosae rosae rosa rosae rosae rosas rosarum rosis rosis"}}},
    {"dominus<ENTER>domini<ENTER>1", {14, 2, "m", "", "domino",
        {"dominus domine dominum domini domino domino domini domini dominos dominorum dominis dominis"}}},
    {"filius<ENTER>filii<ENTER>1", {14, 2, "m", "", "filio",
        {"filius fili filium filii filio filio filii filii filios filiorum filiis filiis"}}},
    {"puer<ENTER>pueri<ENTER>1", {14, 2, "m", "", "puero",
        {"puer puer puerum pueri puero puero pueri pueri pueros puerorum pueris pueris"}}},
    {"ager<ENTER>agri<ENTER>1", {14, 2, "m", "", "agro",
        {"ager ager agrum agri agro agro agri agri agros agrorum agris agris"}}},
    {"deus<ENTER>dei<ENTER>", {14, 2, "m", "", "deo",
        {"deus deus deum dei deo deo dei dei deos deorum deis deis"}}},
    {"templum<ENTER>templi<ENTER>", {14, 2, "n", "", "templo",
        {"templum templum templum templi templo templo templa templa templa templorum templis templis"}}},
    {"mare<ENTER>maris<ENTER>", {10, 4, "n", "", "mari",
        {"mare mare mare maris mari mari maria maria maria marium maribus maribus"}}},
    {"caput<ENTER>capitis<ENTER>", {10, 3, "n", "", "capit",
        {"caput caput caput capitis capiti capite capita capita capita capitum capitibus capitibus"}}},
    {"homo<ENTER>hominis<ENTER>1", {10, 3, "m", "", "homin",
        {"homo homo hominem hominis homini homine homines homines homines hominum hominibus hominibus"}}},
    {"civis<ENTER>civis<ENTER>1", {10, 4, "m", "", "civi",
        {"civis civis civem civis civi cive cives cives cives civium civibus civibus"}}},
    {"vis<ENTER>vis<ENTER>2", {10, 4, "f", "", "vi",
        {"vis vis vim vis vi vi vires vires vires virium viribus viribus"}}},
    {"bos<ENTER>bovis<ENTER>1", {10, 3, "m", "", "bov",
        {"bos bos bovem bovis bovi bove boves boves boves boum bubus bubus"}}},
    {"sus<ENTER>suis<ENTER>2", {10, 3, "f", "", "su",
        {"sus sus suem suis sui sue sues sues sues suum subus subus"}}},
    // The genitive-plural question: gender or adjective, -um or -ium.
    {"pes<ENTER>pedis<ENTER>1", {10, 3, "m", "", "ped",
        {"pes pes pedem pedis pedi pede pedes pedes pedes pedum pedibus pedibus"}}},
    {"pes<ENTER>pedis<ENTER><ESC>", {10, 3, "m", "", "ped",
        {"pes pes pedem pedis pedi pede pedes pedes pedes pedum pedibus pedibus"}}},
    {"pes<ENTER>pedis<ENTER>2", {10, 3, "f", "", "ped",
        {"pes pes pedem pedis pedi pede pedes pedes pedes pedum pedibus pedibus"}}},
    {"pes<ENTER>pedis<ENTER>3", {10, 3, "n", "", "ped",
        {"pes pes pes pedis pedi pede peda peda peda pedum pedibus pedibus"}}},
    {"pes<ENTER>pedis<ENTER>4", {10, 3, "2", "", "ped",
        {"pes pes pedem pedis pedi pede pedes pedes pedes pedum pedibus pedibus",
         "pes pes pes pedis pedi pede peda peda peda pedum pedibus pedibus"}}},
    {"pes<ENTER>pedis<ENTER>5", {10, 4, "m", "", "pedi",
        {"pes pes pedem pedis pedi pede pedes pedes pedes pedium pedibus pedibus"}}},
    {"pes<ENTER>pedis<ENTER>6", {10, 4, "f", "", "pedi",
        {"pes pes pedem pedis pedi pede pedes pedes pedes pedium pedibus pedibus"}}},
    {"pes<ENTER>pedis<ENTER><DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><ENTER>", {10, 4, "n", "", "pedi",
        {"pes pes pes pedis pedi pedi pedia pedia pedia pedium pedibus pedibus"}}},
    {"felix<ENTER>felicis<ENTER>8", {10, 4, "2", "", "felici",
        {"felix felix felicem felicis felici felici felices felices felices felicium felicibus felicibus",
         "felix felix felix felicis felici felici felicia felicia felicia felicium felicibus felicibus"}}},
    {"genu<ENTER>genus<ENTER>", {8, 5, "n", "", "genu",
        {"genu genu genu genus genui genu genua genua genua genuum genibus genibus"}}},
    {"senatus<ENTER>senatus<ENTER>1", {8, 5, "m", "", "senatu",
        {"senatus senatus senatum senatus senatui senatu senatus senatus senatus senatuum senatibus senatibus"}}},
    {"res<ENTER>rei<ENTER>2", {9, 6, "f", "", "re",
        {"res res rem rei rei re res res res rerum rebus rebus"}}},
    {"kalendae<ENTER>kalendarum<ENTER>2", {2, 1, "f", "p", "kalenda",
        {"kalendae kalendae kalendas kalendarum kalendis kalendis"}}},
    {"fasti<ENTER>fastorum<ENTER>", {1, 2, "?", "p", "fasto",
        {"fasti fasti fastos fastorum fastis fastis"}}},
    {"membra<ENTER>membrorum<ENTER>", {1, 2, "n", "p", "membro",
        {"membra membra membra membrorum membris membris"}}},
    // "-orum" needs a genitive longer than the nominative by two: this falls to "-um".
    {"forum<ENTER>forum<ENTER>", {6, 3, "?", "p", "for",
        {"fores fores fores forum foribus foribus"}}},
    {"melior<ENTER>melius<ENTER>", {5, 3, "2", "", "melior",
        {"melior melior meliorem melioris meliori meliore meliores meliores meliores meliorum melioribus melioribus",
         "melius melius melius melioris meliori meliore meliora meliora meliora meliorum melioribus melioribus"}, ClassVariant::neuter_in_second_datum}},
    {"dulcis<ENTER>dulce<ENTER>", {13, 4, "2", "", "dulci",
        {"dulcis dulcis dulcem dulcis dulci dulci dulces dulces dulces dulcium dulcibus dulcibus",
         "dulce dulce dulce dulcis dulci dulci dulcia dulcia dulcia dulcium dulcibus dulcibus"}, ClassVariant::neuter_in_second_datum}},
    {"tres<ENTER>tria<ENTER>", {11, 4, "2", "p", "tri",
        {"tres tres tres trium tribus tribus", "tria tria tria trium tribus tribus"}, ClassVariant::neuter_in_second_datum}},
    // Three data: the rule row is left as it was (0 on a fresh program).
    {"bonus<ENTER>bona<ENTER>bonum<ENTER>", {0, 1, "3", "", "bono",
        {"bonus bone bonum boni bono bono boni boni bonos bonorum bonis bonis",
         "bona bona bonam bonae bonae bona bonae bonae bonas bonarum bonis bonis",
         "bonum bonum bonum boni bono bono bona bona bona bonorum bonis bonis"}}},
    {"pulcher<ENTER>pulchra<ENTER>pulchrum<ENTER>", {0, 1, "3", "", "pulchro",
        {"pulcher pulcher pulchrum pulchri pulchro pulchro pulchri pulchri pulchros pulchrorum pulchris pulchris",
         "pulchra pulchra pulchram pulchrae pulchrae pulchra pulchrae pulchrae pulchras pulchrarum pulchris pulchris",
         "pulchrum pulchrum pulchrum pulchri pulchro pulchro pulchra pulchra pulchra pulchrorum pulchris pulchris"}}},
    {"boni<ENTER>bonae<ENTER>bona<ENTER>", {0, 1, "3", "p", "bono",
        {"boni boni bonos bonorum bonis bonis",
         "bonae bonae bonas bonarum bonis bonis",
         "bona bona bona bonorum bonis bonis"}}},
};
// clang-format on

TEST(NounAnalysis, TypedEntriesGiveRuleClassGenderNumberAndForms) {
  for (const TypedCase& entry : TypedEntries) {
    SCOPED_TRACE(entry.keys);
    const Analysis analysis = analyse_typed(entry.keys);
    // A question that the keys do not answer ends the run with another status. The forms of such
    // an unfinished entry would say nothing, so the test stops here.
    ASSERT_EQ(analysis.run.status, 0) << "the entry asked more than the keys answer";
    EXPECT_TRUE(analysis.recognised);
    expect_noun(analysis.noun, entry.expected);
  }
}

// An adjective of three data has two stems. Slot 1 keeps "bono" for the masculine, slot 2 "bona"
// for the feminine, and noun.stem holds the part they share, "bon". The data are joined by two
// blanks to make the entry text.
TEST(NounAnalysis, ThreeTerminationsKeepTheFeminineStemInSlotTwo) {
  const Analysis analysis = analyse_typed("bonus<ENTER>bona<ENTER>bonum<ENTER>");
  EXPECT_EQ(analysis.noun.entry_text, "bonus  bona  bonum");
  EXPECT_EQ(analysis.noun.forms[2][0].whole(), "bona");
  EXPECT_EQ(analysis.noun.stem, "bon");
}

// The genitive "pedis" does not settle whether the plural is pedum or pedium, so the screen asks
// for gender and ending together. Option 1 is masculine with -um and gives class 3; the answers
// with -ium give class 4.
TEST(NounAnalysis, GenitivePluralQuestionIsTitledWithTheEntry) {
  const Analysis analysis = analyse_typed("pes<ENTER>pedis<ENTER><SHOT question>1");
  ASSERT_EQ(analysis.run.status, 0);
  const std::string& text = analysis.run.shots.at("question").text;
  EXPECT_NE(text.find("pes  pedis  es un"), std::string::npos);
  EXPECT_NE(text.find("masculino y tiene gen. pl. -um"), std::string::npos);
  EXPECT_EQ(analysis.noun.gender, NounGender::masculine);
  EXPECT_EQ(analysis.noun.stem_class, 3);
}

TEST(NounAnalysis, GenderQuestionOffersMasculineFirst) {
  // ENTER takes the highlighted option. The word is rosa on purpose: the result is masculine
  // because of the answer, not because of anything known about the word.
  const Analysis analysis = analyse_typed("rosa<ENTER>rosae<ENTER><SHOT question><ENTER>");
  const std::string& text = analysis.run.shots.at("question").text;
  EXPECT_NE(text.find("¿Qué género tiene este nombre?"), std::string::npos);
  EXPECT_EQ(analysis.noun.gender, NounGender::masculine);  // ENTER on the first option
}

// Covers endings that fit no rule, two empty data, a character that is not a letter, and an "ñ"
// given as its two UTF-8 bytes.
TEST(NounAnalysis, UnrecognisedEntrySaysSoOnRow22AndWaitsForAKey) {
  struct Case {
    std::string_view keys;
  };
  const Case cases[] = {{"xyz<ENTER>abc<ENTER>"},
                        {"<ENTER><ENTER>"},
                        {"rosa<ENTER>ros!<ENTER>"},
                        {"a\xc3\xb1o<ENTER>a\xc3\xb1os<ENTER>"}};
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.keys);
    // The "x" is the key the message waits for. With status 0 it was read, and the entry screen
    // then returned by itself.
    const Analysis analysis = analyse_typed(std::string(entry.keys) + "<SHOT message>x");
    ASSERT_EQ(analysis.run.status, 0) << "the message must wait for one key";
    EXPECT_FALSE(analysis.recognised);
    // Class 0 means no current noun, so a refused entry leaves nothing for a declension to show.
    EXPECT_EQ(analysis.noun.stem_class, 0);
    const auto& shot = analysis.run.shots.at("message");
    // The row is a string counted from 0 and the cells are counted from 1, so offset 14 here and
    // column 15 below are the same place.
    EXPECT_EQ(shot.row(22).substr(14, 29), "No me suena. Pulsa una tecla.");
    EXPECT_EQ(shot.colour(22, 15), "04");
  }
}

TEST(NounAnalysis, OddDataAreAnalysedAsTyped) {
  // An empty nominative with a known genitive is analysed.
  const Analysis empty = analyse_typed("<ENTER>rosae<ENTER>2");
  EXPECT_TRUE(empty.recognised);
  // The nominative is kept as typed, here empty, while the accusative is built from the genitive's
  // stem.
  EXPECT_EQ(empty.noun.forms[1][1].whole(), "");
  EXPECT_EQ(empty.noun.forms[1][3].whole(), "rosam");

  // Accented vowels type as plain vowels; characters no Latin entry holds
  // are refused at the key.
  const Analysis accented = analyse_typed("RÓSĀ<ENTER>ñRO1SAE<ENTER>2");
  // Capitals are lowered and the marks on the vowels dropped, which makes "rosa" of the first
  // datum. The "ñ" and the "1" never enter the second, which becomes "rosae" and gives the regular
  // genitive plural below.
  EXPECT_TRUE(accented.recognised);
  EXPECT_EQ(accented.noun.datum1, "rosa");
  EXPECT_EQ(accented.noun.forms[1][10].whole(), "rosarum");
}

// A count equal to the length or beyond it gives an empty string, so a rule may cut more letters
// than a short datum has.
TEST(NounAnalysis, DropLastNeverFails) {
  EXPECT_EQ(drop_last("rosae", 2), "ros");
  EXPECT_EQ(drop_last("rei", 3), "");
  EXPECT_EQ(drop_last("rei", 9), "");
  EXPECT_EQ(drop_last("melior", 0), "melior");
}

// clang-format off
const Expected ExampleResults[24] = {
    {7, 1, "f", "", "rosa", {"rosa rosa rosam rosae rosae rosa rosae rosae rosas rosarum rosis rosis"}},
    {2, 1, "f", "p", "kalenda", {"kalendae kalendae kalendas kalendarum kalendis kalendis"}},
    {14, 2, "m", "", "vico", {"vicus vice vicum vici vico vico vici vici vicos vicorum vicis vicis"}},
    {14, 2, "m", "", "agro", {"ager ager agrum agri agro agro agri agri agros agrorum agris agris"}},
    {14, 2, "m", "", "viro", {"vir vir virum viri viro viro viri viri viros virorum viris viris"}},
    {14, 2, "n", "", "templo", {"templum templum templum templi templo templo templa templa templa templorum templis templis"}},
    {1, 2, "m", "p", "fasto", {"fasti fasti fastos fastorum fastis fastis"}},
    {1, 2, "n", "p", "armo", {"arma arma arma armorum armis armis"}},
    {10, 3, "f", "", "mulier", {"mulier mulier mulierem mulieris mulieri muliere mulieres mulieres mulieres mulierum mulieribus mulieribus"}},
    {10, 3, "m", "", "ped", {"pes pes pedem pedis pedi pede pedes pedes pedes pedum pedibus pedibus"}},
    {10, 3, "n", "", "tempor", {"tempus tempus tempus temporis tempori tempore tempora tempora tempora temporum temporibus temporibus"}},
    {4, 4, "f", "p", "aedi", {"aedes aedes aedes aedium aedibus aedibus"}},
    {10, 4, "m", "", "civi", {"civis civis civem civis civi cive cives cives cives civium civibus civibus"}},
    {10, 4, "f", "", "ovi", {"ovis ovis ovem ovis ovi ove oves oves oves ovium ovibus ovibus"}},
    {10, 4, "n", "", "mari", {"mare mare mare maris mari mari maria maria maria marium maribus maribus"}},
    {8, 5, "m", "", "senatu", {"senatus senatus senatum senatus senatui senatu senatus senatus senatus senatuum senatibus senatibus"}},
    {8, 5, "n", "", "genu", {"genu genu genu genus genui genu genua genua genua genuum genibus genibus"}},
    {3, 5, "f", "p", "idu", {"idus idus idus iduum idibus idibus"}},
    {9, 6, "f", "", "re", {"res res rem rei rei re res res res rerum rebus rebus"}},
    {0, 1, "3", "", "bono", {"bonus bone bonum boni bono bono boni boni bonos bonorum bonis bonis",
                             "bona bona bonam bonae bonae bona bonae bonae bonas bonarum bonis bonis",
                             "bonum bonum bonum boni bono bono bona bona bona bonorum bonis bonis"}},
    {0, 1, "3", "p", "ducento", {"ducenti ducenti ducentos ducentorum ducentis ducentis",
                                 "ducentae ducentae ducentas ducentarum ducentis ducentis",
                                 "ducenta ducenta ducenta ducentorum ducentis ducentis"}},
    {5, 3, "2", "", "melior", {"melior melior meliorem melioris meliori meliore meliores meliores meliores meliorum melioribus melioribus",
                                  "melius melius melius melioris meliori meliore meliora meliora meliora meliorum melioribus melioribus"}, ClassVariant::neuter_in_second_datum},
    {13, 4, "2", "", "dulci", {"dulcis dulcis dulcem dulcis dulci dulci dulces dulces dulces dulcium dulcibus dulcibus",
                                  "dulce dulce dulce dulcis dulci dulci dulcia dulcia dulcia dulcium dulcibus dulcibus"}, ClassVariant::neuter_in_second_datum},
    {11, 4, "2", "p", "tri", {"tres tres tres trium tribus tribus", "tria tria tria trium tribus tribus"}, ClassVariant::neuter_in_second_datum},
};
// clang-format on

TEST(NounExamples, EveryExampleIsAnalysedWithoutQuestions) {
  // Goes through every noun and adjective of the list, which opens on option 12. ExampleResults is
  // in the order of the list, so an example added or moved there must be added or moved in the
  // table too.
  for (int option = 1; option <= 24; ++option) {
    const std::string keys = keys_for_option(option, 12);
    SCOPED_TRACE("example " + std::to_string(option) + " chosen with " + keys);
    NounState noun;
    const auto run = run_on_program(
        keys, [](Program& program) { choose_example(program, "n"); },
        [&noun](Program& program) { noun = program.noun; });
    // The keys only choose the example. Had the analysis asked for a gender or a genitive plural,
    // the script would have run out and the status would not be 0.
    ASSERT_EQ(run.status, 0);
    expect_noun(noun, ExampleResults[option - 1]);
  }
}

// Both lists are placed so that the option they open on falls on row 17. The nouns begin on row 6
// and open on the twelfth, 6 + 11 = 17; the verbs open on their sixth, sto, which is on the same
// row.
TEST(NounExamples, ListsOpenOnTheMiddleExample) {
  // Twelve nouns above the middle one: options on rows 6 to 29, aedes on 17.
  const auto nouns = run_on_program("<SHOT list><ENTER>", [](Program& program) { choose_example(program, "n"); });
  const auto& noun_list = nouns.shots.at("list");
  EXPECT_EQ(noun_list.row(4).substr(39, 17), "E J E M P L O S :");
  EXPECT_NE(noun_list.row(17).find("aedes      aedium"), std::string::npos);
  // The highlight is checked on the row and not only the text, since every example is visible
  // whichever one is chosen.
  EXPECT_EQ(noun_list.colour(17, 35), "0f");
  const auto verbs = run_on_program("<SHOT list><ENTER>", [](Program& program) { choose_example(program, "v"); });
  const auto& verb_list = verbs.shots.at("list");
  EXPECT_NE(verb_list.row(17).find("sto        steti"), std::string::npos);
  EXPECT_EQ(verb_list.colour(17, 35), "0f");
}

// What choosing an example must put into the current verb. The perfect is empty for the deponents
// and for gaudeo, whose participle stands in the supine's place; voice is what tells them apart,
// deponent for loquor and active for gaudeo.
struct VerbCase {
  std::string_view present;
  std::string_view perfect;
  std::string_view supine;
  PresentVoice voice = PresentVoice::none;
  // The capio type has a number of its own, 4, so the verbs like audio are 5 and not the
  // traditional fourth.
  int conjugation = 0;
  // The stem keeps the vowel of moneo and audio ("mone", "audi") but not the one of amo or capio
  // ("am", "cap").
  std::string_view present_stem;
};

// clang-format off
const VerbCase VerbResults[12] = {
    {"amo",    "amavi",  "amatum",  act, 1, "am"},
    {"moneo",  "monui",  "monitum", act, 2, "mone"},
    {"duco",   "duxi",   "ductum",  act, 3, "duc"},
    {"capio",  "cepi",   "captum",  act, 4, "cap"},
    {"audio",  "audivi", "auditum", act, 5, "audi"},
    {"sto",    "steti",  "statum",  act, 1, "st"},
    {"rideo",  "risi",   "risum",   act, 2, "ride"},
    {"cano",   "cecini", "cantum",  act, 3, "can"},
    {"tango",  "tetigi", "tactum",  act, 3, "tang"},
    {"for",    "",       "fatus",   dep, 1, "f"},
    {"loquor", "",       "locutus", dep, 3, "loqu"},
    {"gaudeo", "",       "gavisus", act, 2, "gaude"},
};
// clang-format on

TEST(VerbExamplesChooser, FillsTheEntryFieldsOfTheVerb) {
  for (int option = 1; option <= 12; ++option) {
    const VerbCase& expected = VerbResults[option - 1];
    // The verb list opens on option 6, so options 10 to 12 take from four to six DOWNs.
    const std::string keys = keys_for_option(option, 6);
    SCOPED_TRACE(std::string(expected.present) + " chosen with " + keys);
    VerbState verb;
    NounState noun;
    const auto run = run_on_program(
        keys, [](Program& program) { choose_example(program, "v"); },
        [&](Program& program) {
          // Both states are copied here, because the test also checks that choosing a verb sets no
          // noun.
          verb = program.verb;
          noun = program.noun;
        });
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(verb.present_form, expected.present);
    EXPECT_EQ(verb.perfect_form, expected.perfect);
    EXPECT_EQ(verb.supine_form, expected.supine);
    EXPECT_EQ(verb.voice, expected.voice);
    EXPECT_EQ(verb.conjugation, expected.conjugation);
    EXPECT_EQ(verb.present_stem, expected.present_stem);
    EXPECT_EQ(noun.stem_class, 0) << "a verb leaves the current noun alone";
  }
}

using DrawnText = testing::VectorText;

// The tests compare whole forms such as "rosarum" at one position, so the snapshot's vector output
// goes through forms_read_whole before it is split into texts with position, colour and style.
std::vector<DrawnText> drawn_texts(const testing::Shot& shot) {
  return testing::read_vectors(testing::forms_read_whole(shot.vectors));
}

// The text drawn at (x, y), or "<none>".
std::string text_at(const std::vector<DrawnText>& texts, int x, int y) {
  // The position must match to the pixel, and the first text drawn there wins.
  for (const DrawnText& drawn : texts) {
    if (drawn.x_px == x && drawn.y_px == y) {
      return drawn.text;
    }
  }
  // A value no table can draw, so a test can also demand that a place is empty.
  return "<none>";
}

// For texts whose position does not matter. The whole text must be equal, trailing blanks
// included: "rosa-  " is found, "rosa-" is not.
bool drawn(const std::vector<DrawnText>& texts, std::string_view text) {
  for (const DrawnText& candidate : texts) {
    if (candidate.text == text) {
      return true;
    }
  }
  return false;
}

// The vertical position of case row r in a table of all twelve rows.
int row_y(int row) { return 120 + 20 * (row - 1) + (row > 6 ? 20 : 0); }

// The declension of a typed entry, drawn from the main menu.
std::vector<DrawnText> table_of(std::string_view typed) {
  // "33" opens the nominal menu and its option to enter a word; the typed text must also answer
  // any question. The run ends with the table still on screen, so its status is not looked at.
  const auto run = run_script("33" + std::string(typed) + "<SHOT table>");
  return drawn_texts(run.shots.at("table"));
}

// A pronoun's whole entry typed on the entry screen, or the headword taken
// from the lexicon's offer, is its own table, not a noun of the same letters
// (ego, mei is no noun of the second declension).
TEST(Declension, TypedPronounsShowTheirOwnTable) {
  // The dative is the fourth row: a pronoun has no vocative.
  constexpr int DativeY = 180;
  // Only the first row names std::tuple, and the others take the type deduced from it. The x
  // differs because ego has one column of forms, at 224, while words with genders start their
  // first column at 192.
  for (const auto& [typed, kind, dative_x, dative] :
       {std::tuple{"ego<ENTER>mei<ENTER>", "Pronombre personal", 224, "mihi / mi"},
        {"ego<ENTER><ENTER>", "Pronombre personal", 224, "mihi / mi"},
        {"hic, haec, hoc<ENTER>", "Pronombre demostrativo", 192, "huic"},
        {"unus<ENTER>una<ENTER>unum<ENTER>", "Numeral cardinal", 192, "uni"}}) {
    SCOPED_TRACE(typed);
    const auto texts = table_of(typed);
    EXPECT_TRUE(drawn(texts, kind));
    EXPECT_EQ(text_at(texts, dative_x, DativeY), dative);
  }
}

// Fixes the layout of a full table with one column: headings from x 48, labels from x 40 and forms
// from x 224, one row every 20 pixels from y 120.
TEST(Declension, OneColumnNounWithTheLocativeBelow) {
  const auto texts = table_of("rosa<ENTER>rosae<ENTER>2");
  EXPECT_EQ(text_at(texts, 48, 40), "rosa  rosae    ");
  EXPECT_TRUE(drawn(texts, "Sustantivo femenino "));
  EXPECT_EQ(text_at(texts, 48, 60), "tema en -a.  primera declinación ");
  EXPECT_EQ(text_at(texts, 48, 80), "Tema  ");
  EXPECT_TRUE(drawn(texts, "rosa-  "));
  const std::array<std::string_view, 12> forms = {"rosa",  "rosa",  "rosam", "rosae",   "rosae", "rosa",
                                                  "rosae", "rosae", "rosas", "rosarum", "rosis", "rosis"};
  // The array counts from 0 and the case rows from 1; row_y puts the singular at 120 to 220 and
  // the plural at 260 to 360.
  for (int row = 1; row <= 12; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(text_at(texts, 224, row_y(row)), forms[static_cast<std::size_t>(row - 1)]);
  }
  EXPECT_EQ(text_at(texts, 40, 120), "sing. nom.");
  EXPECT_EQ(text_at(texts, 40, 260), "pl.  nom.");
  // The line left out between row 6 at 220 and row 7 at 260.
  EXPECT_EQ(text_at(texts, 40, 240), "<none>") << "an empty line between singular and plural";
  // The last row is at 360, so the locative at 400 also has an empty line above it.
  EXPECT_EQ(text_at(texts, 40, 400), "locativo sing.");
  EXPECT_EQ(text_at(texts, 224, 400), "rosae");
  for (const DrawnText& drawn_text : texts) {
    // Texts that start at the column of forms; the labels and headings start further left or are
    // checked by their words.
    if (drawn_text.x_px == 224) {
      EXPECT_EQ(drawn_text.colour, 3);
      EXPECT_EQ(drawn_text.style, 2);
    }
  }
}

TEST(Declension, ColumnsFollowTheGenderCode) {
  struct Case {
    std::string_view typed;
    std::array<std::string_view, 3> nominatives;  // at 192, 384, 576
    std::string_view stem_line;
  };
  const Case cases[] = {
      {"dulcis<ENTER>dulce<ENTER>", {"dulcis", "dulce", "<none>"}, "dulci-  "},
      {"bonus<ENTER>bona<ENTER>bonum<ENTER>", {"bonus", "bona", "bonum"}, "bono-  bona-"},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.typed);
    const auto texts = table_of(entry.typed);
    for (int column = 1; column <= 3; ++column) {
      EXPECT_EQ(text_at(texts, 192 * column, 120), entry.nominatives[static_cast<std::size_t>(column - 1)]);
    }
    // The single column of a noun begins at 224, and nothing may start there when the table has
    // several.
    EXPECT_EQ(text_at(texts, 224, 120), "<none>");
    EXPECT_TRUE(drawn(texts, entry.stem_line));
    EXPECT_FALSE(drawn(texts, "locativo sing.")) << "adjectives have no locative";
  }
  const auto bonus = table_of("bonus<ENTER>bona<ENTER>bonum<ENTER>");
  // With two stems the heading names both declensions and its label becomes plural. These texts
  // are checked apart from the cases because dulcis has one stem.
  EXPECT_EQ(text_at(bonus, 48, 60), "Declinaciones segunda y primera");
  EXPECT_EQ(text_at(bonus, 48, 80), "Temas  ");
}

// The plural moves up to the first row instead of keeping its place in the full table: its
// nominative is at 120, its ablative at 120 + 5 * 20 = 220, and nothing follows at 240.
TEST(Declension, PluralOnlyWordsShowSixRowsWithoutLocative) {
  const auto texts = table_of("fasti<ENTER>fastorum<ENTER>");
  EXPECT_EQ(text_at(texts, 48, 40), "fasti  fastorum    ");
  EXPECT_FALSE(drawn(texts, "Sustantivo masculino ")) << "no kind of word for gender ?";
  EXPECT_EQ(text_at(texts, 40, 120), "pl.  nom.");
  EXPECT_EQ(text_at(texts, 224, 120), "fasti");
  EXPECT_EQ(text_at(texts, 224, 220), "fastis");
  EXPECT_EQ(text_at(texts, 40, 240), "<none>");
  EXPECT_FALSE(drawn(texts, "locativo sing."));
}

// A gerund or supine prepared as the nominal forms of a verb prepare it.
std::vector<DrawnText> verbal_form_table(std::string_view form, int rule, std::string_view font_code) {
  // The callback runs inside this call, so the references it captures stay valid. The "x" answers
  // the key that the table waits for.
  const auto run = run_on_program("<SHOT table>x", [&](Program& program) {
    program.settings.font_code = font_code;
    NounState& noun = program.noun;
    // Clears what an earlier word could have left. A third datum or a plural-only number, for
    // instance, would change how the form is declined or how many rows the table has.
    noun.stem_class = 0;
    noun.variant = ClassVariant::none;
    noun.gender = NounGender::none;
    noun.number = NounNumber::both;
    noun.datum3.clear();
    noun.datum1 = form;
    noun.datum2 = form;
    noun.rule_index = rule;
    // The order matters: the rule works from the data and the row set above, and the forms are
    // then built from the class and stem it leaves. The table only shows what is already in the
    // noun.
    apply_genitive_rule(noun, program.nominal_tables);
    build_forms(noun, 1, program.nominal_tables);
    show_declension(program);
  });
  return drawn_texts(run.shots.at("table"));
}

// Nominative and vocative are left out, so the accusative moves to the first row and the table is
// four rows long: 120, 140, 160 and 180. The same spelling for both data is enough, since the rule
// row decides: 16 makes amandum a noun of the second declension, 17 makes amatum one of the
// fourth.
TEST(Declension, GerundAndSupineShowAccusativeToAblative) {
  const auto gerund = verbal_form_table("amandum", 16, "f02");
  EXPECT_EQ(text_at(gerund, 48, 40), "amandum    ");
  EXPECT_TRUE(drawn(gerund, "Sustantivo neutro"));
  EXPECT_EQ(text_at(gerund, 48, 60), "tema en -e/-o.  segunda declinación ");
  EXPECT_EQ(text_at(gerund, 40, 120), "    ac.");
  EXPECT_EQ(text_at(gerund, 224, 120), "amandum");
  EXPECT_EQ(text_at(gerund, 224, 140), "amandi");
  EXPECT_EQ(text_at(gerund, 224, 180), "amando");
  EXPECT_EQ(text_at(gerund, 40, 200), "<none>");
  EXPECT_FALSE(drawn(gerund, "locativo sing.")) << "the gerund has no locative";

  const auto supine = verbal_form_table("amatum", 17, "f00");
  EXPECT_EQ(text_at(supine, 48, 40), "amatum    ");
  EXPECT_EQ(text_at(supine, 48, 60), "tema en -u.  cuarta declinación ");
  EXPECT_EQ(text_at(supine, 224, 120), "amatum");
  // The label of the genitive stays although the cell beside it is empty, so the dative and
  // ablative keep the same rows as in the gerund's table.
  EXPECT_EQ(text_at(supine, 40, 140), "    gen.");
  EXPECT_EQ(text_at(supine, 224, 140), "<none>") << "the supine has no genitive";
  EXPECT_EQ(text_at(supine, 224, 160), "amatui");
  EXPECT_EQ(text_at(supine, 224, 180), "amatu");
  // This table was drawn with "f00", and every text must follow it, headings and labels included.
  // The forms of rosa above, drawn with the initial setting, have style 2.
  for (const DrawnText& drawn_text : supine) {
    EXPECT_EQ(drawn_text.style, 0) << drawn_text.text << ": the letter style follows font_code";
  }
}

TEST(Declension, AFormIsCutAtTheFrontOnlyWhereItsLettersDoNotFitItsRoom) {
  // Rooms given as the width of a text in the same style, so that each case
  // sits exactly on the edge of fitting; a cut form also leaves a blank of
  // one writer column before the next.
  constexpr int Blank = 8;
  // Each case is a form in two parts, a room and the two parts expected back. The hyphen of a cut
  // form goes with the stem while any of it is left, and moves to the ending once the stem is
  // gone.
  struct Case {
    Form form;
    // One pixel decides. With the blank of 8 added to the width of "-atoribus" the cut form is
    // "-ator" and "ibus"; with 7 the "a" no longer fits and the stem is "-tor".
    std::string room_of;  // the text whose width is the room
    int more = 0;         // pixels more than that width
    Form expected;
  };
  const Case cases[] = {
      {{"imperator", "ibus"}, "imperatoribus", 0, {"imperator", "ibus"}},  // exactly its width: whole
      {{"imperator", "ibus"}, "-atoribus", Blank, {"-ator", "ibus"}},
      {{"imperator", "ibus"}, "-atoribus", Blank - 1, {"-tor", "ibus"}},  // a pixel short of one letter more
      {{"imperator", "ibus"}, "-ibus", Blank, {"", "-ibus"}},             // the cut takes the whole stem
      {{"imperator", "ibus"}, "-bus", Blank, {"", "-bus"}},               // and then letters of the ending
      {{"imperator", "ibus"}, "-", 0, {"", "-s"}},                        // a cut form keeps at least its last letter
      {{"imperator", ""}, "-rator", Blank, {"-rator", ""}},
  };
  // Letter widths depend on the style, so each style is measured for itself and no pixel count is
  // written into the cases.
  for (int style = 0; style <= 2; ++style) {
    for (const Case& c : cases) {
      SCOPED_TRACE("style " + std::to_string(style) + ": " + c.form.stem + "|" + c.form.ending + " in " + c.room_of);
      // The empty script is enough, since the callback only needs the program's writer to measure
      // with and never waits for a key.
      run_on_program("", [&](Program& program) {
        const int room = program.writer.text_width(c.room_of, style) + c.more;
        EXPECT_EQ(fitted_form(program.writer, c.form, room, style), c.expected);
      });
    }
    // The whole form fits in exactly its own width, without the extra blank that a cut form needs.
    // One pixel less must therefore already put a hyphen at its front.
    run_on_program("", [&](Program& program) {
      const int whole = program.writer.text_width("imperatoribus", style);
      EXPECT_TRUE(fitted_form(program.writer, {"imperator", "ibus"}, whole - 1, style).stem.starts_with('-'))
          << "a pixel short of the whole form";
    });
  }
}

// The longest data the entry field takes (44 characters, to the row's end).
TEST(Declension, VeryLongDataAreDrawnWithoutHarm) {
  // Cut at the front to the room of the one column, from writer column 28 to
  // the screen's edge, in the initial letter style.
  const int room = 800 - 28 * 8;
  // Measures with a program of its own, in style 2, the style in which the table is drawn with the
  // initial settings.
  const auto width = [](const std::string& text) {
    int pixels = 0;
    run_on_program("", [&](Program& program) { pixels = program.writer.text_width(text, 2); });
    return pixels;
  };
  // A form's two parts, one after the other on its row.
  const auto form_at = [](const std::vector<DrawnText>& texts, int y) {
    // Joins everything that starts at or beyond x 224 on the row, in drawing order. This gives the
    // form whether it was drawn as one text or two, and leaves out the case label at x 40.
    std::string form;
    for (const DrawnText& drawn_text : texts) {
      form += drawn_text.y_px == y && drawn_text.x_px >= 224 ? drawn_text.text : "";
    }
    return form;
  };
  const std::string nominative(44, 'a');  // as long as the entry field takes
  // Only the first datum is long, so the cases taken from "rosae" stay short. One table then shows
  // cut and whole forms side by side.
  const auto long_nominative = table_of(nominative + "<ENTER>rosae<ENTER>2");
  const std::string heading = text_at(long_nominative, 48, 40);
  EXPECT_TRUE(heading.starts_with("-a") && heading.ends_with("a  rosae    ")) << "the heading cut at the front";
  // The heading starts at writer column 6, which is 48 pixels, and leaves a blank of 8 before the
  // edge: 800 - 48 - 8 = 744.
  EXPECT_LE(width(heading), 800 - 6 * 8 - 8);
  EXPECT_EQ(text_at(table_of("rosa<ENTER>rosae<ENTER>2"), 48, 40), "rosa  rosae    ") << "and whole where it fits";
  const std::string cut = form_at(long_nominative, 120);
  // Must hold before the widths are compared, since a whole or missing form would make those
  // checks meaningless.
  ASSERT_TRUE(cut.starts_with("-a")) << cut;
  EXPECT_LE(width(cut), room - 8) << "a blank before the screen's edge";
  // One more "a" would pass the limit of 576 - 8 = 568 pixels, so the cut takes no more letters
  // than it has to.
  EXPECT_GT(width(cut + "a"), room - 8) << "as many letters as fit";
  // The genitive plural is row 10: 120 + 9 * 20 + 20 for the empty line gives 320.
  const std::string cut_plural = form_at(long_nominative, 320);
  EXPECT_EQ(cut_plural, "rosarum") << "a form that fits stays whole beside one that is cut";

  // 42 letters and "ae" make 44, the longest datum the field accepts, with an ending that the
  // first declension still recognises.
  const std::string genitive = std::string(42, 'b') + "ae";
  const auto long_genitive = table_of("rosa<ENTER>" + genitive + "<ENTER>2");
  EXPECT_EQ(form_at(long_genitive, 120), "rosa") << "a form that fits stays whole";
  // As long as the field takes, the genitive fits whole; the accusative's
  // wider ending does not.
  EXPECT_EQ(form_at(long_genitive, 180), genitive);
  // Row 3, at 160, is the accusative: the same 42 letters, but "am" instead of "ae".
  EXPECT_TRUE(form_at(long_genitive, 160).starts_with("-b"));
  EXPECT_LE(width(form_at(long_genitive, 160)), room);
}

// After the refused entry one key dismisses the message, and the entry screen opens again without
// going back to the menu. The next entry is recognised and leads straight to its table, and the
// key after that leaves the table for the nominal menu.
TEST(NominalMenu, UnrecognisedEntryComesBackUntilOneIsRecognised) {
  const auto run = run_script(
      "33xyz<ENTER>abc<ENTER><SHOT message>x<SHOT again>bonus<ENTER>bona<ENTER>bonum<ENTER><SHOT table>x<SHOT menu>");
  EXPECT_EQ(run.shots.at("message").row(22).substr(14, 29), "No me suena. Pulsa una tecla.");
  const auto& again = run.shots.at("again");
  // Offset 29 in the row is column 30. The first field being asked for, with no second one yet,
  // shows that the refused data are gone.
  EXPECT_EQ(again.row(17).substr(29, 11), "Primer dato");
  EXPECT_EQ(again.row(20).find("Segundo dato"), std::string::npos) << "the entry starts again from the top";
  EXPECT_EQ(text_at(drawn_texts(run.shots.at("table")), 48, 40), "bonus  bona  bonum    ");
  // The option to see the declined word, missing from the menu before any word is entered, is
  // there once an entry has been recognised.
  EXPECT_NE(run.shots.at("menu").text.find("Ver la  palabra  declinada"), std::string::npos);
}

}  // namespace
}  // namespace vorsa
