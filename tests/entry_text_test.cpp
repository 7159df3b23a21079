// Entries typed as school dictionaries print them: each gives the word of
// the same entry typed datum by datum, bad data get one line that says what
// is wrong and no word, and ESC on an empty datum leaves the entry screen.
#include "inflection/entry_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/startup.hpp"
#include "inflection/paradigm.hpp"
#include "nominal/noun_entry.hpp"
#include "screen/browser_keys.hpp"
#include "screen/cp437.hpp"
#include "shell/entry_messages.hpp"
#include "terminal/table_command.hpp"
#include "tests/harness.hpp"
#include "verbal/principal_parts.hpp"

namespace vorsa {
namespace {

struct NounRun {
  int status = -1;
  NounEntryOutcome outcome = NounEntryOutcome::not_recognised;
  NounState noun;
};

NounRun noun_after(std::string_view keys) {
  NounRun result;
  result.status = testing::run_on_program(
                      keys, [&result](Program& program) { result.outcome = enter_noun(program); },
                      [&result](Program& program) { result.noun = program.noun; })
                      .status;
  return result;
}

VerbState verb_after(std::string_view keys, int* status = nullptr) {
  VerbState verb;
  const int run_status = testing::run_on_program(
                             keys, [](Program& program) { enter_principal_parts(program); },
                             [&verb](Program& program) { verb = program.verb; })
                             .status;
  if (status != nullptr) {
    *status = run_status;
  }
  return verb;
}

void expect_same_noun(const NounState& got, const NounState& want) {
  EXPECT_EQ(got.datum1, want.datum1);
  EXPECT_EQ(got.datum2, want.datum2);
  EXPECT_EQ(got.datum3, want.datum3);
  EXPECT_EQ(got.entry_text, want.entry_text);
  EXPECT_EQ(got.stem, want.stem);
  EXPECT_EQ(got.stem_class, want.stem_class);
  EXPECT_EQ(got.variant, want.variant);
  EXPECT_EQ(got.gender, want.gender);
  EXPECT_EQ(got.number, want.number);
  for (std::size_t slot = 1; slot <= 3; ++slot) {
    for (std::size_t k = 0; k < 13; ++k) {
      EXPECT_EQ(got.forms[slot][k], want.forms[slot][k]) << "slot " << slot << " form " << k;
    }
  }
}

TEST(DictionaryEntry, NounsGiveTheTableOfTheEntryTypedDatumByDatum) {
  const struct {
    std::string_view dictionary;  // keys, answers as digits
    std::string_view by_datum;
  } cases[] = {
      // First declension; the gender mark answers the question.
      {"rosa, -ae<ENTER>2", "rosa<ENTER>rosae<ENTER>2"},
      {"rosa, -ae, f.<ENTER>", "rosa<ENTER>rosae<ENTER>2"},
      {"rosa<ENTER>rosae, f.<ENTER>", "rosa<ENTER>rosae<ENTER>2"},
      {"nauta, -ae m<ENTER>", "nauta<ENTER>nautae<ENTER>1"},
      {"puella - puellae f<ENTER>", "puella<ENTER>puellae<ENTER>2"},
      {"kalendae, -arum, f. pl.<ENTER>", "kalendae<ENTER>kalendarum<ENTER>2"},
      // Second.
      {"dominus, -i, m.<ENTER>", "dominus<ENTER>domini<ENTER>1"},
      {"puer, -eri, m.<ENTER>", "puer<ENTER>pueri<ENTER>1"},
      {"ager, -gri, m.<ENTER>", "ager<ENTER>agri<ENTER>1"},
      {"filius, -ii, m.<ENTER>", "filius<ENTER>filii<ENTER>1"},
      {"templum, -i, n.<ENTER>", "templum<ENTER>templi<ENTER>"},
      {"templum, -i<ENTER>", "templum<ENTER>templi<ENTER>"},
      // Third: the mark leaves the genitive plural to ask, -um or -ium.
      {"pes, pedis, m.<ENTER>1", "pes<ENTER>pedis<ENTER>1"},
      {"urbs, urbis, f.<ENTER>2", "urbs<ENTER>urbis<ENTER>6"},
      {"corpus, -oris, n.<ENTER>1", "corpus<ENTER>corporis<ENTER>3"},
      {"pater, -tris, m.<ENTER>1", "pater<ENTER>patris<ENTER>1"},
      {"homo, -inis, m.<ENTER>", "homo<ENTER>hominis<ENTER>1"},
      {"mare, -is, n.<ENTER>", "mare<ENTER>maris<ENTER>"},
      {"civis, -is, c.<ENTER>1", "civis<ENTER>civis<ENTER>1"},
      {"civis, -is, m. y f.<ENTER>2", "civis<ENTER>civis<ENTER>2"},
      // Fourth and fifth.
      {"senatus, -us, m.<ENTER>", "senatus<ENTER>senatus<ENTER>1"},
      {"manus, -us, f.<ENTER>", "manus<ENTER>manus<ENTER>2"},
      {"cornu, -us, n.<ENTER>", "cornu<ENTER>cornus<ENTER>"},
      {"res, rei, f.<ENTER>", "res<ENTER>rei<ENTER>2"},
      {"dies, -ei, m.<ENTER>", "dies<ENTER>diei<ENTER>1"},
      // Adjectives of three, two and one termination, and a comparative.
      {"bonus, -a, -um<ENTER>", "bonus<ENTER>bona<ENTER>bonum<ENTER>"},
      {"bonus<ENTER>-a, -um<ENTER>", "bonus<ENTER>bona<ENTER>bonum<ENTER>"},
      {"bonus, -a<ENTER>-um.<ENTER>", "bonus<ENTER>bona<ENTER>bonum<ENTER>"},
      {"pulcher, -chra, -chrum<ENTER>", "pulcher<ENTER>pulchra<ENTER>pulchrum<ENTER>"},
      {"liber, -era, -erum<ENTER>", "liber<ENTER>libera<ENTER>liberum<ENTER>"},
      {"dulcis, -e<ENTER>", "dulcis<ENTER>dulce<ENTER>"},
      {"felix, -icis<ENTER>8", "felix<ENTER>felicis<ENTER>8"},
      {"ingens, -ntis<ENTER>8", "ingens<ENTER>ingentis<ENTER>8"},
      {"melior, -ius<ENTER>", "melior<ENTER>melius<ENTER>"},
      // The whole entry of an adjective of three terminations of the third.
      {"acer, acris, acre<ENTER>", "acer<ENTER>acris<ENTER>"},
      {"celer, -eris, -ere<ENTER>", "celer<ENTER>celeris<ENTER>"},
      {"alacer, alacris, alacre<ENTER>", "alacer<ENTER>alacris<ENTER>"},
      {"equester, -tris, -tre<ENTER>", "equester<ENTER>equestris<ENTER>"},
      {"acer, acris<ENTER>acre<ENTER>", "acer<ENTER>acris<ENTER>"},
      // Genitives completed from the nominative's own letters.
      {"deus, -i, m.<ENTER>", "deus<ENTER>dei<ENTER>"},
      {"consul, -is, m.<ENTER>1", "consul<ENTER>consulis<ENTER>1"},
      {"ager, -ri, m.<ENTER>", "ager<ENTER>agri<ENTER>1"},
      // Vowels with macron, breve or acute type as plain vowels.
      {"rosă, -ae, f.<ENTER>", "rosa<ENTER>rosae<ENTER>2"},
      {"bónus, bŏna, bonūm<ENTER>", "bonus<ENTER>bona<ENTER>bonum<ENTER>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dictionary);
    const NounRun dictionary = noun_after(c.dictionary);
    const NounRun by_datum = noun_after(c.by_datum);
    ASSERT_EQ(dictionary.status, 0) << "the entry asked more than the keys answer";
    ASSERT_EQ(dictionary.outcome, NounEntryOutcome::declined);
    ASSERT_EQ(by_datum.outcome, NounEntryOutcome::declined);
    expect_same_noun(dictionary.noun, by_datum.noun);
  }
}

TEST(DictionaryEntry, GenderMarkNarrowsTheGenitivePluralQuestionToItsGender) {
  const auto run = testing::run_script("33pes, pedis, m.<ENTER><SHOT question>2");
  const auto& question = run.shots.at("question");
  EXPECT_NE(question.text.find("pes  pedis  es un"), std::string::npos);
  EXPECT_NE(question.text.find("masculino y tiene gen. pl. -um"), std::string::npos);
  EXPECT_NE(question.text.find("masculino                  -ium"), std::string::npos);
  EXPECT_EQ(question.text.find("femenino"), std::string::npos);
  EXPECT_EQ(question.text.find("adjetivo"), std::string::npos);
}

void expect_same_verb(const VerbState& got, const VerbState& want) {
  EXPECT_EQ(got.present_form, want.present_form);
  EXPECT_EQ(got.perfect_form, want.perfect_form);
  EXPECT_EQ(got.supine_form, want.supine_form);
  EXPECT_EQ(got.parts_line, want.parts_line);
  EXPECT_EQ(got.present_stem, want.present_stem);
  EXPECT_EQ(got.perfect_stem, want.perfect_stem);
  EXPECT_EQ(got.supine_stem, want.supine_stem);
  EXPECT_EQ(got.voice, want.voice);
  EXPECT_EQ(got.conjugation, want.conjugation);
  EXPECT_EQ(got.irregular, want.irregular);
}

TEST(DictionaryEntry, VerbsGiveTheVerbOfThePartsTypedOneByOne) {
  const struct {
    std::string_view dictionary;
    std::string_view by_part;  // the conjugation question answered by digit
  } cases[] = {
      // The second person or the infinitive decides the conjugation.
      {"amo, -as, -are, -avi, -atum<ENTER>", "amo<ENTER>amavi<ENTER>amatum<ENTER>"},
      {"moneo, -es, -ere, -ui, -itum<ENTER>", "moneo<ENTER>monui<ENTER>monitum<ENTER>"},
      {"duco, -is, -ere, duxi, ductum<ENTER>", "duco<ENTER>duxi<ENTER>ductum<ENTER>2"},
      {"capio, -is, -ere, cepi, captum<ENTER>", "capio<ENTER>cepi<ENTER>captum<ENTER>1"},
      {"audio, -is, -ire, -ivi, -itum<ENTER>", "audio<ENTER>audivi<ENTER>auditum<ENTER>2"},
      {"cognosco, -is, -ere, -novi, -nitum<ENTER>", "cognosco<ENTER>cognovi<ENTER>cognitum<ENTER>2"},
      {"amo, amas<ENTER>amavi<ENTER>amatum<ENTER>", "amo<ENTER>amavi<ENTER>amatum<ENTER>"},
      {"amo, -are<ENTER>-avi, -atum<ENTER>", "amo<ENTER>amavi<ENTER>amatum<ENTER>"},
      // Deponents: "sum" marks the participle.
      {"sequor, -eris, -i, secutus sum<ENTER>", "sequor<ENTER>secutus<ENTER>2"},
      {"hortor, -aris, -ari, -atus sum<ENTER>", "hortor<ENTER>hortatus<ENTER>"},
      {"vereor, -eris, -eri, -itus sum<ENTER>", "vereor<ENTER>veritus<ENTER>"},
      {"patior, -eris, -i, passus sum<ENTER>", "patior<ENTER>passus<ENTER>1"},
      {"partior, -iris, -iri, -itus sum<ENTER>", "partior<ENTER>partitus<ENTER>2"},
      {"sequor<ENTER>secutus sum<ENTER>2", "sequor<ENTER>secutus<ENTER>2"},
      // A participle with "sum" after an active present stands in the
      // supine's place, the perfect left empty.
      {"gaudeo, -es, -ere, gavisus sum<ENTER>", "gaudeo<ENTER><ENTER>gavisus<ENTER>"},
      // A semi-deponent's participle after its present: no perfect between.
      {"gaudeo, gavisus<ENTER>", "gaudeo<ENTER><ENTER>gavisus<ENTER>"},
      {"audeo<ENTER>ausus<ENTER>", "audeo<ENTER><ENTER>ausus<ENTER>"},
      // What the parts leave open is asked once they are all typed; a
      // perfect in -avi tells the first conjugation.
      {"capio, -is<ENTER>cepi, captum<ENTER>1", "capio<ENTER>cepi<ENTER>captum<ENTER>1"},
      {"amo, amavi, amatum<ENTER>", "amo<ENTER>amavi<ENTER>amatum<ENTER>"},
      {"amo<ENTER>-avi, -atum<ENTER>", "amo<ENTER>amavi<ENTER>amatum<ENTER>"},
      {"āmo, -āre, -āvi, -ātum.<ENTER>", "amo<ENTER>amavi<ENTER>amatum<ENTER>"},
      // A first conjugation's stem in e or i, told by its other parts; a
      // stem's u before the -o stays.
      {"creo, -as, -are, -avi, -atum<ENTER>", "creo<ENTER>creavi<ENTER>creatum<ENTER>"},
      {"nuntio, -as, -are, -avi, -atum<ENTER>", "nuntio<ENTER>nuntiavi<ENTER>nuntiatum<ENTER>"},
      {"auxilior, -aris, -ari, -atus sum<ENTER>", "auxilior<ENTER>auxiliatus<ENTER>"},
      {"statuo, -is, -ere, -ui, -utum<ENTER>", "statuo<ENTER>statui<ENTER>statutum<ENTER>2"},
      {"fruor, -eris, -i, fructus sum<ENTER>", "fruor<ENTER>fructus<ENTER>2"},
      // Without a present, a shortened supine completes from the perfect.
      {"<ENTER>coepi, -ptum<ENTER>", "<ENTER>coepi<ENTER>coeptum<ENTER>"},
      // Irregular verbs by their own dictionary lines.
      {"sum, es, esse, fui<ENTER><ENTER>", "sum<ENTER>fui<ENTER><ENTER>"},
      {"possum, potes, posse, potui<ENTER><ENTER>", "possum<ENTER>potui<ENTER><ENTER>"},
      {"fero, fers, ferre, tuli, latum<ENTER>", "fero<ENTER>tuli<ENTER>latum<ENTER>"},
      {"volo, vis, velle, volui<ENTER><ENTER>", "volo<ENTER>volui<ENTER><ENTER>"},
      {"volo, -as, -are, -avi, -atum<ENTER>", "volo<ENTER>volavi<ENTER>volatum<ENTER>"},
      // Defective and irregular verbs as dictionaries print them.
      {"odi, odisse<ENTER><ENTER>", "<ENTER>odi<ENTER><ENTER>"},
      {"memini, meminisse<ENTER><ENTER>", "<ENTER>memini<ENTER><ENTER>"},
      {"coepi, coepisse<ENTER><ENTER>", "<ENTER>coepi<ENTER><ENTER>"},
      {"novi, novisse<ENTER><ENTER>", "<ENTER>novi<ENTER><ENTER>"},
      {"coepi, coepisse, coeptum<ENTER>", "<ENTER>coepi<ENTER>coeptum<ENTER>"},
      {"nolo, non vis, nolle, nolui<ENTER><ENTER>", "nolo<ENTER>nolui<ENTER><ENTER>"},
      {"malo, mavis, malle, malui<ENTER><ENTER>", "malo<ENTER>malui<ENTER><ENTER>"},
      {"sum, es, esse, fui, futurus<ENTER>", "sum<ENTER>fui<ENTER><ENTER>"},
      {"sum, es, esse, fui, futurum<ENTER>", "sum<ENTER>fui<ENTER><ENTER>"},
      {"adfero, adferre, attuli, allatum<ENTER>", "adfero<ENTER>attuli<ENTER>allatum<ENTER>"},
      {"adfero, adfers, adferre, adtuli, adlatum<ENTER>", "adfero<ENTER><ENTER><ENTER>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dictionary);
    int status = -1;
    const VerbState dictionary = verb_after(c.dictionary, &status);
    ASSERT_EQ(status, 0) << "the entry asked more than the keys answer";
    expect_same_verb(dictionary, verb_after(c.by_part));
  }
}

TEST(DictionaryEntry, WholeEntrySkipsTheQuestionAndThePrompts) {
  const auto run = testing::run_script("43amo, -as<ENTER><SHOT perfect>amavi, amatum<ENTER><SHOT menu>");
  const auto& perfect = run.shots.at("perfect");
  EXPECT_EQ(perfect.text.find("Posibilidades"), std::string::npos);
  EXPECT_EQ(perfect.row(13).substr(49, 14), "amo amas amare");
  EXPECT_TRUE(perfect.row(16).starts_with("       1ª pers. sing. perfecto de indic. activo   "));
  // Perfect and supine on one line: no supine prompt, back to the menu.
  EXPECT_NE(run.shots.at("menu").text.find("Tema  de  presente"), std::string::npos);
}

// Each bad entry: the message on row 22 from column 15 in colour 4, then
// after a key the prompt of the datum again, empty, on its row.
TEST(DictionaryEntry, BadDataGetTheirMessageAndAreAskedAgain) {
  const struct {
    std::string_view keys;  // from the main menu
    std::string_view message;
    int prompt_row;
    int typed_column;  // where the datum asked again is typed
  } cases[] = {
      // Verbs: a perfect in the supine field, the supine in the perfect's.
      {"43amo<ENTER>amavi<ENTER>amavi<ENTER>", "El supino o participio «amavi» no acaba en -um, -us ni -u.", 18, 50},
      {"43amo<ENTER>amatum<ENTER>", "El perfecto «amatum» no acaba en -i.", 16, 50},
      {"43amo, -atum<ENTER>", "El perfecto «amatum» no acaba en -i.", 11, 50},
      {"43amo, -es<ENTER>", "La 2ª persona «ames» no cuadra con el presente «amo».", 11, 50},
      {"43rego, -is, -are<ENTER>", "El infinitivo «regare» no cuadra con «rego, regis».", 11, 50},
      {"43moneo, -ire<ENTER>", "El infinitivo «monire» no cuadra con el presente «moneo».", 11, 50},
      {"43sequor, -iris<ENTER>", "La 2ª persona «sequiris» no cuadra con el presente «sequor».", 11, 50},
      {"43sequor, -eris, -i, sum<ENTER>", "«sum» va detrás del participio perfecto: «secutus sum».", 11, 50},
      {"43-o, -as<ENTER>", "«-o» acorta un dato, pero no hay delante un dato completo.", 11, 50},
      {"43amo, -as, -are, -avi, -atum, -atus<ENTER>", "«amatus» sobra: el verbo ya tiene todos sus temas.", 11, 50},
      {"43amo<ENTER>amavi, amatum, amaturus<ENTER>", "«amaturus» sobra: el verbo ya tiene todos sus temas.", 16, 50},
      // Parts that are not the irregular verb's.
      {"43fero<ENTER>tetuli<ENTER>", "«tetuli» no cuadra con el verbo irregular: fero  fers  ferre, tuli, latum.", 16,
       50},
      {"43fero, fers, ferre, tetuli<ENTER>", "«fero, fers, ferre, tetuli» no cuadra con el verbo irregular", 16, 50},
      // A first datum that cannot be a present: an infinitive, a noun, nonsense.
      {"43amare<ENTER>", "«amare» es el infinitivo; escribe la primera persona: amo", 11, 50},
      {"43monere<ENTER>", "«monere» es el infinitivo; escribe la primera persona: moneo o mono", 11, 50},
      {"43sequi<ENTER>", "«sequi» es el infinitivo; escribe la primera persona: sequor", 11, 50},
      {"43esse<ENTER>", "«esse» es el infinitivo; escribe la primera persona: sum", 11, 50},
      {"43rosa<ENTER>", "«rosa» no es la primera persona del presente de un verbo, como amo o sequor.", 11, 50},
      {"43xyzzy<ENTER>", "«xyzzy» no es la primera persona del presente de un verbo, como amo o sequor.", 11, 50},
      {"43r<ENTER>", "«r» no es la primera persona del presente de un verbo, como amo o sequor.", 11, 50},
      // Nouns.
      {"33-ae<ENTER>", "«-ae» acorta un dato, pero no hay delante un dato completo.", 17, 57},
      {"33rex, -gis<ENTER>", "No sé completar «-gis» a partir de «rex».", 17, 57},
      {"33rosa<ENTER>rosae, -ae<ENTER>", "«rosae» sobra: el enunciado ya está completo.", 20, 57},
      {"33ro-sa<ENTER>", "«ro-sa» no es un dato latino: sólo letras, separadas por comas.", 17, 57},
      {"33rosa, -ae, m. n.<ENTER>", "Los géneros m. y n. no van juntos.", 17, 57},
      {"33templum, -i, f.<ENTER>", "El género f. no cuadra con «templum, templi».", 17, 57},
      {"33servus, -i, n.<ENTER>", "El género n. no cuadra con «servus, servi».", 17, 57},
      {"33bonus, -a, -um, m.<ENTER>", "El género m. no cuadra con «bonus, bona, bonum».", 17, 57},
      {"33rosa<ENTER>-ae, n.<ENTER>", "El género n. no cuadra con «rosa, rosae».", 20, 57},
      {"33acer, acris, acrum<ENTER>", "El neutro de «acer, acris» es «acre», no «acrum».", 17, 57},
      {"33acer, acris, acer<ENTER>", "El neutro de «acer, acris» es «acre», no «acer».", 17, 57},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto run = testing::run_script(std::string(c.keys) + "<SHOT message>x<SHOT again>");
    ASSERT_EQ(run.status, 3) << "the screen waits for the datum again";
    const auto& message = run.shots.at("message");
    const std::string shown = message.cells(22, 15, 86);
    EXPECT_EQ(shown.substr(0, c.message.size()), c.message);
    EXPECT_EQ(message.colour(22, 15), "04");
    const auto& again = run.shots.at("again");
    EXPECT_EQ(again.row(22), std::string(100, ' ')) << "the message is gone";
    EXPECT_NE(again.cells(c.prompt_row, 1, c.typed_column - 1),
              std::string(static_cast<std::size_t>(c.typed_column - 1), ' '));
    EXPECT_EQ(again.cells(c.prompt_row, c.typed_column, 20), std::string(20, ' ')) << "the datum is asked again";
  }
}

TEST(DictionaryEntry, BadDataNeverReachTheCurrentWord) {
  int status = -1;
  const VerbState verb = verb_after("amo<ENTER>amavi<ENTER>amavi<ENTER>x", &status);
  EXPECT_EQ(status, 3);
  EXPECT_TRUE(verb.present_form.empty());
  const NounRun noun = noun_after("templum, -i, f.<ENTER>x");
  EXPECT_EQ(noun.status, 3);
  EXPECT_EQ(noun.noun.stem_class, 0);
  // Asked again, the datum is taken as typed then.
  const VerbState mended = verb_after("amo<ENTER>amavi<ENTER>amavi<ENTER>xamatum<ENTER>");
  EXPECT_EQ(mended.parts_line, "amo   amavi   amatum");
  const NounRun noun_mended = noun_after("templum, -i, f.<ENTER>xtemplum, -i, n.<ENTER>");
  EXPECT_EQ(noun_mended.outcome, NounEntryOutcome::declined);
  EXPECT_EQ(noun_mended.noun.gender, NounGender::neuter);
}

TEST(DictionaryEntry, EscOnAnEmptyDatumLeavesWithTheEarlierWord) {
  // Noun: rosa is current; a new entry is begun, ESC erases "xyz", the next
  // ESC on the empty datum puts away the lexicon's puer offered for it, and
  // one more goes back to the menu, rosa still there.
  const auto nouns = testing::run_script(
      "33rosa<ENTER>rosae<ENTER>2<ENTER>3puer<ENTER>xyz<ESC><SHOT erased><ESC><ESC><SHOT menu>4<SHOT table>");
  EXPECT_EQ(nouns.shots.at("erased").cells(20, 57, 3), "   ");
  const auto& noun_menu = nouns.shots.at("menu");
  EXPECT_NE(noun_menu.text.find("Introducir  una  palabra"), std::string::npos);
  EXPECT_NE(noun_menu.text.find("Ver la  palabra  declinada"), std::string::npos);
  EXPECT_NE(nouns.shots.at("table").vectors.find("rosa  rosae"), std::string::npos);

  // Verb: amo is current; ESC at the perfect of a new verb leaves it so.
  VerbState verb;
  testing::run_on_program(
      "43amo<ENTER>amavi<ENTER>amatum<ENTER>8moneo<ENTER><ESC><ESC>", [](Program& program) { run_menu_loop(program); },
      [&verb](Program& program) { verb = program.verb; });
  EXPECT_EQ(verb.parts_line, "amo   amavi   amatum");

  // Two empty data are still "No me suena".
  EXPECT_EQ(noun_after("<ENTER><ENTER>x").outcome, NounEntryOutcome::not_recognised);
}

// The one-call readings the command line uses.
TEST(DictionaryEntry, OneTextReadsAWholeEntry) {
  const NounReading rosa = read_noun_entry("rosa, -ae, f.");
  ASSERT_FALSE(rosa.problem);
  EXPECT_EQ(rosa.data, (std::vector<std::string>{"rosa", "rosae"}));
  EXPECT_EQ(rosa.gender, GenderMark::feminine);
  EXPECT_TRUE(rosa.complete());

  const NounReading bonus = read_noun_entry("bonus, -a");
  EXPECT_FALSE(bonus.complete()) << "bonus bona wants its neuter";

  const VerbReading amo = read_verb_entry("amo, -as, -are, -avi, -atum");
  ASSERT_FALSE(amo.problem);
  EXPECT_EQ(amo.parts.present, "amo");
  EXPECT_EQ(amo.parts.perfect, "amavi");
  EXPECT_EQ(amo.parts.supine, "amatum");
  EXPECT_EQ(analyse_present(amo.parts.present, amo.conjugation_answer).conjugation, 1);

  const VerbReading open = read_verb_entry("amo");
  EXPECT_TRUE(open.complete());
  EXPECT_EQ(open.conjugation_answer, 0) << "the conjugation is left to ask";
  EXPECT_TRUE(read_verb_entry("amo, -as, -are, -atum").problem);
}

// Forms from the grammar's paradigms of verbs whose stems end in a vowel.
TEST(DictionaryEntry, StemsEndingInAVowelConjugateAsTheGrammarGives) {
  const struct {
    std::string_view dictionary;
    std::string_view key;
    std::string_view form;
  } cases[] = {
      {"creo, -as, -are, -avi, -atum<ENTER>", "pres.ind.act.2sg", "creas"},
      {"creo, -as, -are, -avi, -atum<ENTER>", "impf.ind.act.1sg", "creabam"},
      {"creo<ENTER>creavi<ENTER>creatum<ENTER>", "fut.ind.act.3sg", "creabit"},
      {"nuntio<ENTER>nuntiavi<ENTER>nuntiatum<ENTER>", "pres.subj.act.1sg", "nuntiem"},
      {"moneo<ENTER>monui<ENTER>monitum<ENTER>", "pres.ind.act.2sg", "mones"},
      {"auxilior, -aris, -ari, -atus sum<ENTER>", "pres.ind.dep.3sg", "auxiliatur"},
      {"statuo, -is, -ere, -ui, -utum<ENTER>", "pres.ind.act.2sg", "statuis"},
      {"statuo, -is, -ere, -ui, -utum<ENTER>", "inf.pres.act", "statuere"},
      {"fruor, -eris, -i, fructus sum<ENTER>", "pres.ind.dep.2sg", "frueris"},
      {"patior, -eris, -i, passus sum<ENTER>", "pres.ind.dep.2sg", "pateris"},
  };
  const VerbalTables verbal = make_verbal_tables();
  const NominalTables nominal = make_nominal_tables();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.dictionary) + " " + std::string(c.key));
    const Paradigm paradigm = verb_paradigm(verb_after(c.dictionary), verbal, nominal);
    const std::optional<FormId> id = parse_key(c.key);
    ASSERT_TRUE(id);
    const ParadigmCell* cell = paradigm.find(*id);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->form.whole(), c.form);
  }
}

TEST(DictionaryEntry, ShortenedEndingsCompleteAsDictionariesMeanThem) {
  const struct {
    std::string_view typed;
    std::string_view second;
  } cases[] = {
      {"agricola, -ae", "agricolae"},
      {"aqua, -ae", "aquae"},
      {"lupus, -i", "lupi"},
      {"magister, -tri", "magistri"},
      {"nomen, -inis", "nominis"},
      {"leo, -onis", "leonis"},
      {"ratio, -onis", "rationis"},
      {"mulier, -eris", "mulieris"},
      {"miles, -itis", "militis"},
      {"civitas, -atis", "civitatis"},
      {"animal, -alis", "animalis"},
      {"genus, -eris", "generis"},
      {"AMANS, -NTIS", "AMANTIS"},
      {"fructus, -us", "fructus"},
      {"acer, -cris", "acris"},
      // From the nominative's own letters, not a fixed count of them.
      {"deus, -i", "dei"},
      {"consul, -is", "consulis"},
      {"corpus, -oris", "corporis"},
      {"virtus, -utis", "virtutis"},
      {"puer, -eri", "pueri"},
      {"puer, -i", "pueri"},
      {"ager, -ri", "agri"},
      {"civis, -is", "civis"},
      {"vir, -i", "viri"},
      {"filius, -ii", "filii"},
      {"soror, -oris", "sororis"},
      {"sol, -is", "solis"},
      {"minor, -us", "minus"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const NounReading reading = read_noun_entry(c.typed);
    ASSERT_FALSE(reading.problem) << entry_message(*reading.problem);
    ASSERT_EQ(reading.data.size(), 2U);
    EXPECT_EQ(reading.data[1], c.second);
  }
}

TEST(DictionaryEntry, KeysOfLatinEntries) {
  const struct {
    char typed;
    char kept;
  } cases[] = {
      {'a', 'a'},    {'Z', 'Z'},    {'j', 'j'},    {'v', 'v'},    {',', ','},    {'.', '.'},    {'-', '-'},
      {' ', ' '},    {'\xA0', 'a'}, {'\x82', 'e'}, {'\x90', 'E'}, {'\xA3', 'u'}, {'\x81', 'u'}, {'\x89', 'e'},
      {'\x85', 'a'}, {'\xA4', 0},   {'1', 0},      {'!', 0},      {';', 0},      {'\'', 0},     {'?', 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(entry_character(c.typed), c.kept) << "byte " << static_cast<int>(static_cast<unsigned char>(c.typed));
  }
}

std::string utf8_of(char32_t code) {
  if (code < 0x80) {
    return std::string(1, static_cast<char>(code));
  }
  if (code < 0x800) {
    return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
  }
  return {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
          static_cast<char>(0x80 | (code & 0x3F))};
}

// One fold for every way in: a key of the window or of a script, a key of
// the page, a datum on the command line. Each character gives the same
// letter of the entry, or is refused by all of them.
TEST(DictionaryEntry, EveryWayInFoldsTheSameCharacters) {
  const struct {
    char32_t typed;
    char kept;  // 0: refused
  } cases[] = {
      {U'\u0101', 'a'}, {U'\u0103', 'a'}, {U'\u00E1', 'a'}, {U'\u00E0', 'a'}, {U'\u00E4', 'a'},  // ā ă á à ä
      {U'\u0113', 'e'}, {U'\u00EB', 'e'}, {U'\u012B', 'i'}, {U'\u00EF', 'i'}, {U'\u014D', 'o'},  // ē ë ī ï ō
      {U'\u00F6', 'o'}, {U'\u016B', 'u'}, {U'\u00FC', 'u'}, {U'\u0100', 'A'}, {U'\u00C1', 'A'},  // ö ū ü Ā Á
      {U'\u014C', 'O'}, {U'\u00D3', 'O'}, {U'\u0233', 'y'}, {U'R', 'R'},      {U'q', 'q'},
      {U'\u00F1', 0},   {U'\u03C9', 0},   {U'\u0153', 0},   {U'7', 0},        {U'@', 0},  // ñ ω œ
  };
  for (const auto& c : cases) {
    const std::string character = utf8_of(c.typed);
    SCOPED_TRACE(character);
    // The window's and the scripts' keys.
    const auto window_byte = typed_key_byte(c.typed);
    EXPECT_EQ(window_byte ? entry_character(static_cast<char>(*window_byte)) : '\0', c.kept);
    // The page's keys.
    const BrowserKey page = translate_browser_key({character});
    const bool page_key = page.action == BrowserKeyAction::program_key && page.key_text.size() == 1;
    EXPECT_EQ(page_key ? entry_character(page.key_text[0]) : '\0', c.kept);
    // The command line's data: "r" + the character + "sa", declined or
    // refused with the entry's message.
    const EntryReading reading = read_entry_data(TableCommand::declinar, {"r" + character + "sa", "rosae"});
    if (c.kept == 0) {
      EXPECT_NE(reading.complaint.find("no es un dato latino"), std::string::npos) << reading.complaint;
    } else {
      EXPECT_EQ(reading.complaint, "");
      EXPECT_EQ(reading.noun.datum1, std::string("r") + c.kept + "sa");
    }
  }
  // Capitals fold for verbs as for nouns.
  const EntryReading verb = read_entry_data(TableCommand::conjugar, {"FERO", "TULI", "LATUM"});
  EXPECT_EQ(verb.parts.present, "fero");
  EXPECT_EQ(verb.parts.perfect, "tuli");
  EXPECT_EQ(verb.parts.supine, "latum");
}

}  // namespace
}  // namespace vorsa
