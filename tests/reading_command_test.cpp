// The reading commands and the table commands that take a headword alone:
// what they print for forms and words the lexicon knows, and one line with
// status 2 for what cannot be read.
#include "terminal/reading_command.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/table_command_support.hpp"

namespace vorsa {
namespace {

using testing::CommandRun;
using testing::JsonValue;
using testing::printed_forms;
using testing::read_json;
using testing::run_command;
using testing::words;

// Splits the line with words(), as if typed in a shell, and runs the command inside the test
// process. Status, output and error text come back apart, in the order the fields of CommandRun
// are filled.
CommandRun run_reading(const std::string& line) {
  std::ostringstream out;
  std::ostringstream errors;
  const int status = run_reading_command(words(line), out, errors);
  return {status, out.str(), errors.str()};
}

TEST(ReadingCommand, AnalysesFormsAsASchoolAnalysisWritesThem) {
  // Four words in one call: a verb form, a pronoun, a noun with an enclitic and a word the lexicon
  // lacks. The unknown word is reported in the output and the status stays 0.
  const CommandRun run = run_reading("analizar amavissent eius Populusque xyzzy");
  ASSERT_EQ(run.status, 0) << run.errors;
  for (const std::string wanted : {"amo, -as, -are, -avi, -atum tr.: amar, querer\n    3ª pers. plural del "
                                   "pluscuamperfecto de subjuntivo, voz activa",
                                   "genitivo singular masculino, femenino y neutro", "+ -que (enclítico)",
                                   "xyzzy\n  ninguna palabra del léxico tiene esta forma"}) {
    // EXPECT lets the loop go on, so one run names each missing piece.
    EXPECT_NE(run.out.find(wanted), std::string::npos) << wanted << "\nin:\n" << run.out;
  }
  const CommandRun json = run_reading("analizar rosae --formato json");
  ASSERT_EQ(json.status, 0);
  const auto parsed = read_json(json.out);
  ASSERT_TRUE(parsed.has_value()) << json.out;
  const JsonValue* forms = parsed->member("formas");
  // ASSERT, not EXPECT, before a pointer is used: a missing member ends the test here and not in a
  // null dereference on the next line.
  ASSERT_NE(forms, nullptr);
  ASSERT_EQ(forms->items.size(), 1U);
  const JsonValue* readings = forms->items[0].member("lecturas");
  ASSERT_NE(readings, nullptr);
  std::vector<std::string> keys;
  for (const JsonValue& reading : readings->items) {
    keys.push_back(reading.member("clave")->text);
  }
  // Comparing whole vectors fixes the order of the readings as well as their number: the singular
  // cases come first, then the plural ones, then the locative.
  EXPECT_EQ(keys, (std::vector<std::string>{"gen.sg", "dat.sg", "nom.pl", "voc.pl", "loc.sg"}));
}

TEST(ReadingCommand, FindsLemmasByHeadwordAndByMeaning) {
  // Two lemmas share this headword and differ only in gender and meaning, so a search has to list
  // both.
  const CommandRun populus = run_reading("buscar populus");
  EXPECT_EQ(populus.status, 0);
  EXPECT_NE(populus.out.find("populus, -i m.: pueblo"), std::string::npos) << populus.out;
  EXPECT_NE(populus.out.find("populus, -i f.: álamo"), std::string::npos) << populus.out;
  // With --es the word is looked up among the meanings. The capital letter checks that case makes
  // no difference.
  const CommandRun guerra = run_reading("buscar --es Guerra");
  EXPECT_NE(guerra.out.find("bellum, -i n.: guerra"), std::string::npos) << guerra.out;
}

TEST(ReadingCommand, WrongCallsGiveOneLineAndStatusTwo) {
  // Each call is paired with a piece of its message, so the wording around that piece may change.
  // The sixty letters a are valid Latin letters, which leaves the length as the reason to refuse
  // them.
  const struct {
    std::string line;
    std::string part;
  } cases[] = {
      {"analizar", "falta la forma"},
      {"analizar r0sa", "no es un dato latino"},
      {"analizar rosa --formato xml", "no es texto, json ni csv"},
      {"analizar rosa --formato json --formato csv", "está dos veces"},
      {"buscar", "falta la palabra"},
      {"buscar rosa amo", "una palabra cada vez"},
      {"analizar --nada", "opción desconocida"},
      {"analizar " + std::string(60, 'a'), "más largo que cualquier palabra"},
  };
  for (const auto& c : cases) {
    const CommandRun run = run_reading(c.line);
    EXPECT_EQ(run.status, 2) << c.line;
    EXPECT_NE(run.errors.find(c.part), std::string::npos) << c.line << ": " << run.errors;
    // The first line break must also be the last character, so the message is exactly one line.
    // For an empty text both sides would be npos and agree; the check above, for a piece that is
    // not empty, rules that out.
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << c.line;
  }
}

// A headword alone declines or conjugates the lexicon's word, with its meaning.
TEST(TableCommand, AHeadwordTheLexiconKnowsIsEnough) {
  // The key names one cell of the table, from case and number, or from tense to person, with the
  // gender last where the word has separate forms for it.
  const struct {
    std::string line;
    std::string key;
    std::string form;
  } cases[] = {
      {"declinar rosa", "gen.pl", "rosarum"},
      {"declinar hic", "gen.sg.f", "huius"},
      {"declinar ille", "dat.sg.m", "illi"},
      // The two tables of quis by their entries, as the complaint asks.
      {"declinar quis, qua, quid", "nom.sg.f", "qua"},
      {"declinar quis, quid", "nom.sg.f", "quis"},
      {"declinar hic haec hoc", "acc.sg.m", "hunc"},
      {"conjugar amo", "plupf.subj.act.3pl", "amavissent"},
      {"conjugar sequor", "pres.ind.dep.2sg", "sequeris"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = words(c.line);
    // JSON lets the test look up one cell by its key, independent of how the text table is laid
    // out.
    arguments.insert(arguments.end(), {"--formato", "json"});
    const CommandRun run = run_command(arguments);
    // A call that fails has no table to read, so the test stops before printed_forms is given its
    // output.
    ASSERT_EQ(run.status, 0) << c.line << ": " << run.errors;
    EXPECT_EQ(printed_forms(run)[c.key], c.form) << c.line;
  }
  const CommandRun rosa = run_command({"declinar", "rosa"});
  EXPECT_NE(rosa.out.find("Significado: rosa\n"), std::string::npos) << rosa.out;
  const CommandRun populus = run_command({"declinar", "populus"});
  // Two lemmas fit this headword, so no table is chosen: the call fails and its message lists both
  // entries with their meanings for the user to pick from.
  EXPECT_EQ(populus.status, 2);
  EXPECT_NE(populus.errors.find("populus, -i m. (pueblo) | populus, -i f. (álamo)"), std::string::npos)
      << populus.errors;
}

}  // namespace
}  // namespace vorsa
