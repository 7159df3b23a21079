// "Analizar una forma" driven by keys: a form's readings listed with their
// lemmas, the chosen one's table shown, a Spanish word's lemmas, and a form
// no lemma explains offering the entry screens.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness.hpp"

namespace vorsa {
namespace {

using testing::run_script;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(FormAnalysis, ListsEveryReadingAndShowsTheChosenWordsTable) {
  // 7 from the main menu; the readings' menu offers another form first.
  const auto run = run_script("7amaveris<ENTER><SHOT readings>2<SHOT table><ESC>rosae<ENTER><SHOT rosae>3<SHOT rosa>");
  ASSERT_EQ(run.shots.size(), 4U);
  const std::string& readings = run.shots.at("readings").text;
  EXPECT_TRUE(contains(readings, "«amaveris» es:"));
  EXPECT_TRUE(contains(readings, "amo, -as, -are, -avi, -atum: 2ª pers. singular del futuro perfecto de indicativo"));
  EXPECT_TRUE(contains(readings, "amo, -as, -are, -avi, -atum: 2ª pers. singular del perfecto de subjuntivo"));
  // The future perfect is on the screen of the perfect system.
  EXPECT_TRUE(contains(run.shots.at("table").vectors, "amaveris") ||
              contains(testing::forms_read_whole(run.shots.at("table").vectors), "amaveris"));
  const std::string& rosae = run.shots.at("rosae").text;
  for (const std::string reading : {"genitivo singular", "dativo singular", "nominativo plural", "vocativo plural"}) {
    EXPECT_TRUE(contains(rosae, "rosa, -ae f.: " + reading)) << reading;
  }
  EXPECT_TRUE(contains(testing::forms_read_whole(run.shots.at("rosa").vectors), "rosarum"));
}

TEST(FormAnalysis, SpanishWordsAndUnknownForms) {
  const auto run = run_script("7guerra<ENTER><SHOT guerra><ESC>xyzzy<ENTER><SHOT none>");
  EXPECT_TRUE(contains(run.shots.at("guerra").text, "Palabras cuyo significado tiene «guerra»:"));
  EXPECT_TRUE(contains(run.shots.at("guerra").text, "bellum, -i n.: guerra"));
  const std::string& none = run.shots.at("none").text;
  EXPECT_TRUE(contains(none, "Ninguna palabra del léxico tiene la forma «xyzzy»."));
  EXPECT_TRUE(contains(none, "Introducir el enunciado de un nombre o adjetivo"));
}

}  // namespace
}  // namespace vorsa
