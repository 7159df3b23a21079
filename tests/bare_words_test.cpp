// A lone word on the entry screens: the lexicon's entry offered under it
// with its meaning, ENTER taking it with no question, ESC going on with the
// entry as before, and the menu of the lemmas that share the form.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "nominal/noun_entry.hpp"
#include "tests/harness.hpp"
#include "verbal/principal_parts.hpp"

namespace vorsa {
namespace {

using testing::run_on_program;

struct Entered {
  int status = -1;
  NounEntryOutcome outcome = NounEntryOutcome::left;
  NounState noun;
  VerbState verb;
  testing::Run run;
};

Entered noun_after(std::string_view keys) {
  Entered entered;
  entered.run = run_on_program(
      keys, [&entered](Program& program) { entered.outcome = enter_noun(program); },
      [&entered](Program& program) { entered.noun = program.noun; });
  entered.status = entered.run.status;
  return entered;
}

Entered verb_after(std::string_view keys) {
  Entered entered;
  entered.run = run_on_program(
      keys, [](Program& program) { enter_principal_parts(program); },
      [&entered](Program& program) { entered.verb = program.verb; });
  entered.status = entered.run.status;
  return entered;
}

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

TEST(BareWords, OneLemmaIsOfferedAndTakenWithNoQuestion) {
  const Entered rosa = noun_after("rosa<ENTER><SHOT offer><ENTER>");
  EXPECT_EQ(rosa.status, 0);
  EXPECT_EQ(rosa.outcome, NounEntryOutcome::declined);
  EXPECT_EQ(rosa.noun.entry_text.substr(0, 11), "rosa  rosae");
  EXPECT_EQ(rosa.noun.gender, NounGender::feminine);
  EXPECT_EQ(rosa.noun.meaning, "rosa");
  const testing::Shot& offer = rosa.run.shots.at("offer");
  EXPECT_EQ(offer.cells(18, 15, 18), "rosa, -ae f.: rosa");
  EXPECT_TRUE(offer.row(19).substr(14).starts_with("ENTER: esta palabra.  ESC: seguir escribiendo el enunciado."));

  // rex would ask gender and genitive plural if typed in full.
  const Entered rex = noun_after("rex<ENTER><ENTER>");
  EXPECT_EQ(rex.outcome, NounEntryOutcome::declined);
  EXPECT_EQ(rex.noun.datum2, "regis");
  EXPECT_EQ(rex.noun.gender, NounGender::masculine);
  EXPECT_EQ(rex.noun.meaning, "rey");

  const Entered amo = verb_after("amo<ENTER><SHOT offer><ENTER>");
  EXPECT_EQ(amo.status, 0);
  EXPECT_EQ(amo.verb.parts_line, "amo   amavi   amatum");
  EXPECT_EQ(amo.verb.meaning, "amar, querer");
  EXPECT_TRUE(contains(amo.run.shots.at("offer").row(14), "amo, -as, -are, -avi, -atum: amar, querer"));
  const Entered venio = verb_after("venio<ENTER><ENTER>");
  EXPECT_EQ(venio.verb.conjugation, 5);
  EXPECT_EQ(venio.verb.passive, PassivePersons::impersonal);
}

TEST(BareWords, EscOrTheNextDatumGoesOnWithTheEntry) {
  // ESC puts the offer away; the genitive typed after it asks as before.
  const Entered put_away = noun_after("rex<ENTER><ESC><SHOT away>regis<ENTER><SHOT question>1");
  EXPECT_EQ(put_away.run.shots.at("away").row(18), std::string(100, ' '));
  EXPECT_TRUE(contains(put_away.run.shots.at("question").text, "rex  regis  es un"));
  EXPECT_EQ(put_away.outcome, NounEntryOutcome::declined);
  // Typing the next datum straight away is the entry of old, and wipes the offer.
  const Entered typed = noun_after("rosa<ENTER>rosae<ENTER><SHOT question>2");
  EXPECT_EQ(typed.run.shots.at("question").text.find("rosa, -ae f.: rosa"), std::string::npos);
  EXPECT_EQ(typed.noun.gender, NounGender::feminine);
  // A second ESC on the empty datum leaves the screen.
  EXPECT_EQ(noun_after("rosa<ENTER><ESC><ESC>").outcome, NounEntryOutcome::left);
  // The verb with its present only, once the offer is put away.
  const Entered present_only = verb_after("venio<ENTER><ESC><ENTER><ENTER>2");
  EXPECT_EQ(present_only.verb.parts_line, "venio   ");
  EXPECT_EQ(present_only.verb.passive, PassivePersons::impersonal);  // the lexicon still knows it
  // No offer for what the lexicon lacks.
  const Entered unknown = noun_after("xystus<ENTER><SHOT none>");
  EXPECT_EQ(unknown.run.shots.at("none").row(18), std::string(100, ' '));
}

TEST(BareWords, SeveralLemmasAreListedWithTheirMeanings) {
  const Entered populus = noun_after("populus<ENTER><SHOT offer><ENTER><SHOT menu><DOWN><ENTER>");
  EXPECT_TRUE(contains(populus.run.shots.at("offer").row(18), "«populus» es forma de 2 palabras del léxico"));
  const std::string& menu = populus.run.shots.at("menu").text;
  EXPECT_TRUE(contains(menu, "Seguir escribiendo el enunciado"));
  EXPECT_TRUE(contains(menu, "populus, -i m.: pueblo"));
  EXPECT_TRUE(contains(menu, "populus, -i f.: álamo"));
  EXPECT_EQ(populus.noun.gender, NounGender::feminine);
  EXPECT_EQ(populus.noun.meaning, "\xA0lamo");  // code page 437
  // ESC in the menu goes on with the entry.
  const Entered go_on = noun_after("populus<ENTER><ENTER><ESC>populi<ENTER><SHOT question>");
  EXPECT_TRUE(contains(go_on.run.shots.at("question").text, "¿Qué género tiene este nombre?"));

  // A form typed for the present: est is of sum and of edo, legi of lego.
  const Entered est = verb_after("est<ENTER><SHOT menu><DOWN><ENTER>");
  const std::string& verbs = est.run.shots.at("menu").text;
  EXPECT_TRUE(contains(verbs, "«est» es:"));
  EXPECT_TRUE(contains(verbs, "Escribir otro presente"));
  EXPECT_TRUE(contains(verbs, "sum, es, esse, fui: ser, estar, haber, existir"));
  EXPECT_TRUE(contains(verbs, "edo, -is, -ere, edi, esum: comer"));
  EXPECT_EQ(est.verb.present_form, "edo");
  EXPECT_EQ(verb_after("legi<ENTER><ENTER>").verb.present_form, "lego");
  // ESC asks for the present again; a form of no verb is told as before.
  const Entered again = verb_after("est<ENTER><ESC><SHOT again>");
  EXPECT_TRUE(contains(again.run.shots.at("again").row(11), "presente de indicativo"));
  const Entered rosae = verb_after("rosae<ENTER><SHOT message>");
  EXPECT_TRUE(contains(rosae.run.shots.at("message").text, "no es la primera persona del presente"));
}

}  // namespace
}  // namespace vorsa
