// The degrees screen: the declension table of an adjective names its key on
// the status line, the key opens the comparative and ◄ ► the superlative,
// and every form drawn there is the one `vorsa declinar --grados` prints
// under the same key.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "nominal/declension_table.hpp"
#include "nominal/noun_entry.hpp"
#include "tests/support.hpp"
#include "tests/table_command_support.hpp"

namespace vorsa {
namespace {

using testing::VectorScreen;
using FormMap = std::map<std::string, std::string>;

constexpr int StatusRow = 36;

std::string typed_keys(const std::string& data) {
  std::string keys;
  for (const std::string& datum : testing::words(data)) {
    keys += datum + "<ENTER>";
  }
  return keys;
}

testing::Run declension_then(const std::string& data, const std::string& keys) {
  return testing::run_on_program(typed_keys(data) + keys, [](Program& program) {
    enter_noun(program);
    show_declension_with_degrees(program);
  });
}

// A page of the degrees screen: case labels in writer column 5 with the
// forms in columns 24, 48 and 72, then the adverbs of the three degrees on
// the row under "adverbios".
void read_degree_page(const testing::Shot& shot, const std::string& degree, FormMap& forms) {
  const VectorScreen screen(shot);
  const std::map<std::string, std::string> cases = {{"nom.", "nom"}, {"voc.", "voc"}, {"ac.", "acc"},
                                                    {"gen.", "gen"}, {"dat.", "dat"}, {"abl.", "abl"}};
  const std::vector<std::string> genders =
      degree == "comp" ? std::vector<std::string>{"mf", "n"} : std::vector<std::string>{"m", "f", "n"};
  const std::vector<std::string> adverbs = {"adv.pos", "adv.comp", "adv.sup"};
  std::string number = "sg";
  for (int row = 4; row <= 27; ++row) {
    const auto label = screen.at(row, 5);
    if (!label) {
      continue;
    }
    if (label->text == "adverbios") {
      for (std::size_t k = 0; k < adverbs.size(); ++k) {
        const auto form = screen.at(row + 1, 24 * static_cast<int>(k + 1));
        ASSERT_TRUE(form.has_value()) << adverbs[k];
        forms[adverbs[k]] = form->text;
      }
      return;
    }
    number = label->text.starts_with("pl.") ? "pl" : label->text.starts_with("sing.") ? "sg" : number;
    const std::string case_name = cases.at(label->text.substr(label->text.find_last_of(' ') + 1));
    for (std::size_t column = 0; column < genders.size(); ++column) {
      const auto form = screen.at(row, 24 * static_cast<int>(column + 1));
      ASSERT_TRUE(form.has_value()) << degree << " " << case_name << " " << number << " " << column;
      forms[degree + "." + case_name + "." + number + "." + genders[column]] = form->text;
    }
  }
  ADD_FAILURE() << "no adverbs drawn";
}

TEST(DegreesScreen, StatusLineNamesTheKeyOnlyForAnAdjectiveWithDegrees) {
  struct Case {
    std::string keys;  // the data and the answers
    bool offered;
  };
  const Case cases[] = {
      {"altus alta altum", true},  {"fortis forte", true}, {"rosa rosae 2", false},  // a noun
      {"melior melius", false},                                                      // a comparative
      {"totus tota totum", false},                                                   // a pronominal adjective
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const testing::Run run = declension_then(c.keys, "<SHOT table><ENTER>");
    EXPECT_EQ(run.status, 0);
    ASSERT_TRUE(run.shots.contains("table"));
    EXPECT_EQ(run.shots.at("table").row(StatusRow).find("<G>") != std::string::npos, c.offered)
        << run.shots.at("table").row(StatusRow);
  }
  // g opens the degrees; any other key leaves the table, as before: the
  // degrees screen would wait for more keys than the script has. Home is
  // not G, though its scan code is G's letter.
  const testing::Run opened = declension_then("altus alta altum", "g<SHOT degrees><ENTER>");
  EXPECT_EQ(opened.status, 0);
  ASSERT_TRUE(opened.shots.contains("degrees"));
  EXPECT_NE(opened.shots.at("degrees").row(StatusRow).find("Grado: Comparativo"), std::string::npos);
  for (const std::string key : {"x", "<ENTER>", "<HOME>"}) {
    EXPECT_EQ(declension_then("altus alta altum", key).status, 0) << key;
  }
}

TEST(DegreesScreen, DrawsTheFormsTheCommandPrints) {
  for (const std::string data : {"altus alta altum", "bonus bona bonum", "multus multa multum", "fortis forte",
                                 "acer acris", "facilis facile", "pulcher pulchra pulchrum"}) {
    SCOPED_TRACE(data);
    const testing::Run run =
        declension_then(data, "G<SHOT comparative><RIGHT><SHOT superlative><LEFT><SHOT again><ESC>");
    EXPECT_EQ(run.status, 0);
    ASSERT_TRUE(run.shots.contains("comparative") && run.shots.contains("superlative"));
    EXPECT_NE(run.shots.at("comparative").row(StatusRow).find("Grado: Comparativo"), std::string::npos);
    EXPECT_NE(run.shots.at("superlative").row(StatusRow).find("Grado: Superlativo"), std::string::npos);
    EXPECT_EQ(run.shots.at("again").vectors, run.shots.at("comparative").vectors);
    FormMap drawn;
    read_degree_page(run.shots.at("comparative"), "comp", drawn);
    read_degree_page(run.shots.at("superlative"), "sup", drawn);

    std::vector<std::string> arguments = {"declinar"};
    for (const std::string& datum : testing::words(data)) {
      arguments.push_back(datum);
    }
    arguments.insert(arguments.end(), {"--grados", "--formato", "json"});
    const FormMap printed = testing::printed_forms(testing::run_command(arguments));
    std::size_t degree_forms = 0;
    for (const auto& [key, form] : printed) {
      if (key.starts_with("comp.") || key.starts_with("sup.") || key.starts_with("adv.")) {
        ++degree_forms;
        ASSERT_TRUE(drawn.contains(key)) << key << " printed as " << form << " but not drawn";
        EXPECT_EQ(drawn.at(key), form) << key;
      }
    }
    for (const auto& [key, form] : drawn) {
      if (form == "-") {
        EXPECT_FALSE(printed.contains(key)) << key << " is drawn as - but printed";
      } else {
        EXPECT_TRUE(printed.contains(key)) << key << " is drawn as " << form << " but not printed";
      }
    }
    EXPECT_GT(degree_forms, 0U);
  }
}

}  // namespace
}  // namespace vorsa
