// The principal-parts entry, driven from the main menu with typed keys, and
// the completion step that follows it.
#include <gtest/gtest.h>

#include <string>

#include "app/startup.hpp"
#include "inflection/paradigm.hpp"
#include "shell/entry_messages.hpp"
#include "shell/paradigm_text.hpp"
#include "tests/harness.hpp"

namespace vorsa {
namespace {

constexpr PresentVoice none = PresentVoice::none;
constexpr PresentVoice act = PresentVoice::active;
constexpr PresentVoice dep = PresentVoice::deponent;

// From the main menu into the verbal menu, then "Escribir  un  verbo".
constexpr std::string_view ToEntry = "43";

// Runs the whole program on the script and hands back the verb it leaves.
VerbState verb_after(std::string_view script) {
  VerbState verb;
  testing::run_on_program(
      script, [](Program& program) { run_menu_loop(program); }, [&verb](Program& program) { verb = program.verb; });
  return verb;
}

struct Case {
  std::string keys;  // after ToEntry: each part ends with <ENTER>, answers are digits
  std::string present_form;
  std::string perfect_form;
  std::string supine_form;
  PresentVoice voice;
  int conjugation;
  std::string present_stem;
  std::string perfect_stem;
  std::string supine_stem;
  std::string parts_line;
  std::string summary_end;  // what summary_line ends in after "Tema de presente. Conj. "
  std::string participle_voice;
};

TEST(PrincipalParts, TypedPartsGiveTheVerb) {
  const Case cases[] = {
      {"amo<ENTER>amavi<ENTER>amatum<ENTER>", "amo", "amavi", "amatum", act, 1, "am", "amav", "amat",
       "amo   amavi   amatum", "primera  formas activas y pasivas", "pasivo"},
      {"moneo<ENTER>monui<ENTER>monitum<ENTER>", "moneo", "monui", "monitum", act, 2, "mone", "monu", "monit",
       "moneo   monui   monitum", "segunda  formas activas y pasivas", "pasivo"},
      {"capio<ENTER>cepi<ENTER>captum<ENTER>1", "capio", "cepi", "captum", act, 4, "cap", "cep", "capt",
       "capio   cepi   captum", "mixta  formas activas y pasivas", "pasivo"},
      {"sequor<ENTER>secutus<ENTER>2", "sequor", "", "secutus", dep, 3, "sequ", "", "secut", "sequor   secutus",
       "tercera  formas pasivas", "activo"},
      // Beside an active perfect the participle is passive, present or not.
      {"<ENTER>coepi<ENTER>coeptum<ENTER>", "", "coepi", "coeptum", none, 0, "", "coep", "coept", "coepi   coeptum",
       "  formas pasivas", "pasivo"},
      {"<ENTER>amavi<ENTER>amatum<ENTER>", "", "amavi", "amatum", none, 0, "", "amav", "amat", "amavi   amatum",
       "  formas pasivas", "pasivo"},
      {"vereor<ENTER>veritus<ENTER>", "vereor", "", "veritus", dep, 2, "vere", "", "verit", "vereor   veritus",
       "segunda  formas pasivas", "activo"},
      // ESC puts away the lexicon's audio, offered for the lone present.
      {"audio<ENTER><ESC><ENTER><ENTER>1", "audio", "", "", act, 4, "aud", "", "", "audio   ",
       "mixta  formas activas y pasivas", "activo"},
      {"audio<ENTER>audivi<ENTER>auditum<ENTER>2", "audio", "audivi", "auditum", act, 5, "audi", "audiv", "audit",
       "audio   audivi   auditum", "cuarta  formas activas y pasivas", "pasivo"},
      {"audio<ENTER>audivi<ENTER><ENTER><ENTER>", "audio", "audivi", "", act, 4, "aud", "audiv", "",
       "audio   audivi   ", "mixta  formas activas y pasivas", "pasivo"},
      {"partior<ENTER>partitus<ENTER>2", "partior", "", "partitus", dep, 5, "parti", "", "partit", "partior   partitus",
       "cuarta  formas pasivas", "activo"},
      // A participle in -atus on the present's stem tells the first conjugation.
      {"hortor<ENTER>hortatus<ENTER>", "hortor", "", "hortatus", dep, 1, "hort", "", "hortat", "hortor   hortatus",
       "primera  formas pasivas", "activo"},
      {"cognosco<ENTER>cognovi<ENTER>cognitum<ENTER>2", "cognosco", "cognovi", "cognitum", act, 3, "cognosc", "cognov",
       "cognit", "cognosco   cognovi   cognitum", "tercera  formas activas y pasivas", "pasivo"},
      // The second supine and a future participle in the supine's place.
      {"amo<ENTER>amavi<ENTER>amatu<ENTER>", "amo", "amavi", "amatu", act, 1, "am", "amav", "amat",
       "amo   amavi   amatu", "primera  formas activas y pasivas", "pasivo"},
      {"caleo<ENTER>calui<ENTER>caliturus<ENTER>", "caleo", "calui", "caliturus", act, 2, "cale", "calu", "calit",
       "caleo   calui   caliturus", "segunda  formas activas y pasivas", "pasivo"},
      // Blanks around a datum part data: they are not part of it.
      {"amo <ENTER><ENTER><ENTER>1", "amo", "", "", act, 1, "am", "", "", "amo   ", "primera  formas activas y pasivas",
       "activo"},
      // Capitals are read as small letters: SEQUOR is the deponent sequor.
      {"SEQUOR<ENTER><ESC><ENTER>2", "sequor", "", "", dep, 3, "sequ", "", "", "sequor   ", "tercera  formas pasivas",
       "activo"},
      {"<ENTER><ENTER><ENTER>", "", "", "", none, 0, "", "", "", "", "  formas pasivas", "activo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const VerbState verb = verb_after(std::string(ToEntry) + c.keys);
    EXPECT_EQ(verb.present_form, c.present_form);
    EXPECT_EQ(verb.perfect_form, c.perfect_form);
    EXPECT_EQ(verb.supine_form, c.supine_form);
    EXPECT_EQ(verb.voice, c.voice);
    EXPECT_EQ(verb.conjugation, c.conjugation);
    EXPECT_EQ(verb.present_stem, c.present_stem);
    if (!c.perfect_form.empty()) {
      EXPECT_EQ(verb.perfect_stem, c.perfect_stem);
    }
    if (!c.supine_form.empty()) {
      EXPECT_EQ(verb.supine_stem, c.supine_stem);
    }
    EXPECT_EQ(verb.parts_line, c.parts_line);
    // The summary heads the present system, which only a verb with a present has.
    if (!c.present_form.empty()) {
      const VerbalTables tables = make_verbal_tables();
      EXPECT_EQ(verb_summary_line(verb_paradigm(verb, tables, make_nominal_tables(), {}).word, tables),
                "Tema de presente. Conj. " + c.summary_end);
    }
    EXPECT_EQ(participle_voice_word(verb), c.participle_voice);
  }
}

TEST(PrincipalParts, EntryScreenShowsExamplesPromptsAndDictionaryLine) {
  const auto run = testing::run_script(
      std::string(ToEntry) + "<SHOT empty>amo<ENTER><ESC><SHOT perfect><ENTER><ENTER><SHOT question>1<SHOT menu>");
  const auto& empty = run.shots.at("empty");
  EXPECT_EQ(empty.row(4),
            "       Puedes meter todos los temas de un verbo o sólo algunos. Ejemplos:" + std::string(27, ' '));
  EXPECT_EQ(empty.row(6).substr(0, 71), "       Presente  sentio      sequor       gaudeo                    ago");
  EXPECT_EQ(empty.row(7).substr(0, 81),
            "       Perfecto  sensi       secutus                   coepi                  fui");
  EXPECT_EQ(empty.row(8).substr(0, 73), "       Supino    sensum                   gavisus      coeptum      actum");
  EXPECT_EQ(empty.colour(6, 8), "01");
  EXPECT_EQ(empty.colour(6, 18), "04");
  EXPECT_EQ(empty.pixel(38, 42), 3);
  EXPECT_EQ(empty.pixel(690, 138), 3);
  EXPECT_EQ(empty.pixel(364, 138), 3);
  EXPECT_TRUE(empty.row(11).starts_with("       1ª pers. sing. presente de indicativo      "));

  // Width 3 + 26: the options at column 39.
  const auto& question = run.shots.at("question");
  EXPECT_EQ(question.row(15).substr(41, 14), "Posibilidades:");
  // The highlighted option has the pointer, three bytes in UTF-8, before it.
  EXPECT_TRUE(question.row(17).substr(40).starts_with("amo  as  are  (1ª)  "));
  EXPECT_TRUE(question.row(18).substr(38).starts_with("amo  is  ere  (3ª)  "));
  EXPECT_EQ(question.colour(11, 50), "04");

  // The question waits for the other parts: amo alone leaves it open.
  const auto& perfect = run.shots.at("perfect");
  EXPECT_EQ(perfect.text.find("Posibilidades"), std::string::npos);
  EXPECT_EQ(perfect.row(13), std::string(100, ' '));
  for (int row = 14; row <= 21; ++row) {
    if (row != 16) {
      EXPECT_EQ(perfect.row(row), std::string(100, ' ')) << "row " << row;
    }
  }
  EXPECT_TRUE(perfect.row(16).starts_with("       1ª pers. sing. perfecto de indic. activo   "));
  EXPECT_NE(run.shots.at("menu").text.find("Tema  de  presente"), std::string::npos);
}

TEST(PrincipalParts, DictionaryLineFollowsVoiceAndConjugation) {
  const struct {
    std::string keys;
    std::string line;
  } cases[] = {
      {"capio, -is, -ere<ENTER>", "capio capis capere"},         {"audio, -ire<ENTER>", "audio audis audire"},
      {"sequor, -eris<ENTER>", "sequor sequeris sequi"},         {"vereor<ENTER>", "vereor vereris vereri"},
      {"cognosco, -is<ENTER>", "cognosco cognoscis cognoscere"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto run = testing::run_script(std::string(ToEntry) + c.keys + "<SHOT after>");
    EXPECT_EQ(run.shots.at("after").row(13).substr(49, c.line.size()), c.line);
  }
}

TEST(PrincipalParts, DeponentAsksOnlyForTheParticiple) {
  const auto run =
      testing::run_script(std::string(ToEntry) + "sequor<ENTER><SHOT participle>secutus<ENTER>2<SHOT menu>");
  const auto& participle = run.shots.at("participle");
  EXPECT_TRUE(participle.row(16).starts_with("       Participio perfecto                        "));
  EXPECT_EQ(participle.row(18), std::string(100, ' '));
  // Straight back to the verbal menu, now with every screen a deponent allows.
  const auto& menu = run.shots.at("menu");
  EXPECT_NE(menu.text.find("Tema  de  presente"), std::string::npos);
  EXPECT_NE(menu.text.find("Perífrasis"), std::string::npos);
}

TEST(PrincipalParts, OnlyPerfectAndSupineOfferNoPresentSystem) {
  const auto run = testing::run_script(std::string(ToEntry) + "<ENTER>coepi<ENTER>coeptum<ENTER><SHOT menu>");
  const auto& menu = run.shots.at("menu");
  EXPECT_EQ(menu.text.find("Tema  de  presente"), std::string::npos);
  EXPECT_NE(menu.text.find("Perfecto"), std::string::npos);
  EXPECT_NE(menu.text.find("Formas  nominales"), std::string::npos);
}

}  // namespace
}  // namespace vorsa
