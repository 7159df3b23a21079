// The configuration screen: what it shows, each option as a toggle on the
// working tables, the letter-style cycle, the keys that leave, and what the
// next word analysed or verb screen drawn makes of the changes.
#include "app/configuration.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell_screens.hpp"
#include "inflection/verb_analysis.hpp"
#include "nominal/noun_entry.hpp"
#include "screen/cp437.hpp"
#include "tests/harness.hpp"
#include "tests/support.hpp"
#include "verbal/principal_parts.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {
namespace {

using testing::run_on_program;
using testing::run_script;
using testing::Shot;

// count cells of a text row from a column (both from 1), as UTF-8.
// The texts the vector writer drew since the screen was last cleared.
std::vector<std::string> vector_texts(const Shot& shot) {
  // Keeps the texts in the order read_vectors returns them, repeats included; forms_read_whole
  // goes over the raw output first.
  std::vector<std::string> texts;
  for (const testing::VectorText& drawn : testing::read_vectors(testing::forms_read_whole(shot.vectors))) {
    texts.push_back(drawn.text);
  }
  return texts;
}

// Compares whole texts, not parts of them: a drawn "amarere" does not count as "amare". The checks
// that a form is absent rely on this.
bool drew(const Shot& shot, const std::string& text) {
  const auto texts = vector_texts(shot);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(Configuration, FirstVisitFromTheMainMenuShowsTheEndingsInUse) {
  // The script has no key that leaves, so the run ends with the configuration screen still open
  // and only the shot is looked at.
  const auto run = run_script("6<SHOT screen>");
  const Shot& shot = run.shots.at("screen");
  EXPECT_EQ(shot.cells(5, 38, 25), "C O N F I G U R A C I O N");
  EXPECT_EQ(shot.colour(5, 38), "03");
  EXPECT_EQ(shot.cells(12, 57, 8), "Ahora es");
  EXPECT_EQ(shot.cells(12, 71, 9), "Puede ser");
  EXPECT_EQ(shot.cells(33, 15, 23), "Para salir, pulsa ENTER");
  EXPECT_EQ(shot.cells(30, 15, 33), "9. Volver a los valores iniciales");

  // One option's row, read in three pieces: 21 cells of label from column 15, 14 cells of the
  // ending in use from column 57, and the alternatives from column 71.
  struct Line {
    int row;
    std::string label_start;
    // Padded with blanks to 14 cells, columns 57 to 70, so the check also proves that nothing
    // stands between the ending and its alternatives.
    std::string in_use;  // from column 57 up to the alternatives
    std::string alternatives;
  };
  const std::vector<Line> lines = {
      {14, "1. Acusativo singular", "-em           ", "-im, -em"},
      {15, "2. Ablativo  singular", "-e            ", "-i, -e"},
      {16, "3. Acusativo plural  ", "-es           ", "-is, -es"},
      {17, "4. Dativo  singular d", "-ui           ", "-u, -ui"},
      {18, "5. Dat.-abl. plural d", "-ibus         ", "-ubus, -ibus"},
      {20, "6. 2ª singular pasiva", "-ris          ", "-ris, -re"},
      {21, "7. 3ª plural del perf", "-erunt        ", "-erunt, -ere"},
      {24, "8. Tipo de letra     ", "2             ", "0 1 2"},
  };
  for (const Line& line : lines) {
    SCOPED_TRACE("row " + std::to_string(line.row));
    EXPECT_EQ(shot.cells(line.row, 15, 21), line.label_start);
    EXPECT_EQ(shot.colour(line.row, 15), "01");
    EXPECT_EQ(shot.cells(line.row, 57, 14), line.in_use);
    EXPECT_EQ(shot.colour(line.row, 57), "04");
    // size() counts bytes while cells counts screen cells. The two agree because the alternatives
    // are plain ASCII: "-ubus, -ibus" is 12 of both, columns 71 to 82.
    EXPECT_EQ(shot.cells(line.row, 71, static_cast<int>(line.alternatives.size())), line.alternatives);
    EXPECT_EQ(shot.colour(line.row, 71), "04");
  }
  // The style is written as an integer: a blank at column 56, then the digit.
  EXPECT_EQ(shot.cells(24, 56, 2), " 2");
  // Row 26 is missing from the list because it holds the names of the letter styles. The sample
  // words below it are vector drawing, so they leave these text rows blank.
  for (const int empty_row : {6, 9, 11, 13, 19, 22, 23, 25, 27, 28, 29, 31}) {
    EXPECT_EQ(shot.cells(empty_row, 1, 100), std::string(100, ' ')) << "row " << empty_row;
  }
}

// Under option 8, each letter style's name and a word drawn in it, on the
// empty rows below the names; the name of the style in use in colour 4.
TEST(Configuration, NamesEachLetterStyleAboveAWordDrawnInIt) {
  // Style 2 is in use at the start, and each 8 moves on without leaving the screen, so the shots
  // come in the order 2, 0, 1.
  const auto run = run_script("6<SHOT style2>8<SHOT style0>8<SHOT style1>");
  struct Name {
    int column;
    // Given apart from the text because size() would count bytes: "0 mayúsculas" fills 12 cells
    // but takes 13 bytes in UTF-8.
    int cells;
    std::string text;
  };
  const std::vector<Name> names = {{19, 12, "0 mayúsculas"}, {45, 17, "1 capital rústica"}, {71, 8, "2 uncial"}};
  for (const auto& [shot_name, in_use] : {std::pair{"style0", 0}, {"style1", 1}, {"style2", 2}}) {
    SCOPED_TRACE(shot_name);
    const Shot& shot = run.shots.at(shot_name);
    for (int style = 0; style < 3; ++style) {
      const Name& name = names[static_cast<std::size_t>(style)];
      EXPECT_EQ(shot.cells(26, name.column, name.cells), name.text);
      EXPECT_EQ(shot.colour(26, name.column), style == in_use ? "04" : "01") << name.text;
    }
    const auto drawn = testing::read_vectors(shot.vectors);
    // Stops the test before drawn is indexed out of range. Three words after each press of 8 also
    // means that a redraw replaces the earlier words instead of adding to them.
    ASSERT_EQ(drawn.size(), 3U);
    for (int style = 0; style < 3; ++style) {
      const testing::VectorText& word = drawn[static_cast<std::size_t>(style)];
      EXPECT_EQ(word.text, "littera");
      EXPECT_EQ(word.style, style);
      EXPECT_EQ(word.colour, 3);
      // Columns count from 1 and a cell is 8 pixels wide, so the names at columns 19, 45 and 71
      // put their words at x 144, 352 and 560.
      EXPECT_EQ(word.x_px, 8 * (names[static_cast<std::size_t>(style)].column - 1));
      EXPECT_EQ(word.y_px, 420);  // below the names' row, clear of the row of option 9
    }
  }
}

// The cell an option exchanges, and the AlternativeEndings entry it
// exchanges it with.
struct ToggleCase {
  char key;
  int row;
  // Read from column 57. The blanks at the end check that a shorter ending wipes the rest of a
  // longer one, as when "-u" takes the place of "-ui".
  std::string shown_once;
  std::string shown_twice;
  // Returns a reference into the program it is given, so the same case can read the cell before,
  // between and after the visits. The lambdas spell out the return type because without it they
  // would return a copy.
  std::function<std::string&(Program&)> cell;
  // Not the option's number: option 7 exchanges with entry 6, because option 6 uses entries 7 and
  // 8.
  int alternative;
};

TEST(Configuration, EachEndingOptionIsAToggle) {
  // Option 6 is absent because it changes many cells at once and has its own test. In the nominal
  // cases the index into endings is two below the position of the form it makes: option 1 changes
  // endings[1], and the noun test further down reads form 3.
  const std::vector<ToggleCase> cases = {
      {'1', 14, "-im ", "-em ", [](Program& p) -> std::string& { return p.nominal_tables.stem_classes[4].endings[1]; },
       1},
      {'2', 15, "-i  ", "-e  ", [](Program& p) -> std::string& { return p.nominal_tables.stem_classes[4].endings[4]; },
       2},
      {'3', 16, "-is ", "-es ", [](Program& p) -> std::string& { return p.nominal_tables.stem_classes[4].endings[7]; },
       3},
      {'4', 17, "-u  ", "-ui ", [](Program& p) -> std::string& { return p.nominal_tables.stem_classes[5].endings[3]; },
       4},
      {'5', 18, "-ubus ", "-ibus ",
       [](Program& p) -> std::string& { return p.nominal_tables.stem_classes[5].endings[9]; }, 5},
      {'7', 21, "-ere   ", "-erunt ", [](Program& p) -> std::string& { return p.verbal_tables.perfect_endings[6]; }, 6},
  };
  for (const ToggleCase& toggle : cases) {
    SCOPED_TRACE(std::string("option ") + toggle.key);
    const std::string key(1, toggle.key);
    std::string initial_cell;
    std::string initial_alternative;
    std::string cell_once;
    std::string alternative_once;
    // Each call of show_configuration takes one digit and one ENTER. The values are copied around
    // the first visit, and the last lambda compares the program after the second visit with the
    // state before the first.
    const auto run = run_on_program(
        key + "<SHOT once><ENTER>" + key + "<SHOT twice><ENTER>",
        [&](Program& program) {
          initial_cell = toggle.cell(program);
          initial_alternative = program.alternative_endings[static_cast<std::size_t>(toggle.alternative)];
          show_configuration(program);
          cell_once = toggle.cell(program);
          alternative_once = program.alternative_endings[static_cast<std::size_t>(toggle.alternative)];
          show_configuration(program);
        },
        [&](Program& program) {
          EXPECT_EQ(toggle.cell(program), initial_cell);
          EXPECT_EQ(program.alternative_endings[static_cast<std::size_t>(toggle.alternative)], initial_alternative);
        });
    EXPECT_EQ(run.status, 0);
    // The option swaps the two strings, so no ending is lost. With option 5 the cell goes from
    // "ibus" to "ubus" while entry 5 goes from "ubus" to "ibus", and the next visit swaps them
    // back.
    EXPECT_EQ(cell_once, initial_alternative);
    EXPECT_EQ(alternative_once, initial_cell);
    const int width = static_cast<int>(toggle.shown_once.size());
    EXPECT_EQ(run.shots.at("once").cells(toggle.row, 57, width), toggle.shown_once);
    EXPECT_EQ(run.shots.at("twice").cells(toggle.row, 57, static_cast<int>(toggle.shown_twice.size())),
              toggle.shown_twice);
  }
}

// Option 5 has a single entry among the alternatives but two cells in the table, 9 and 10. Both
// must change in the same visit, or the two cases would show different endings.
TEST(Configuration, UStemDativePluralCarriesTheAblativeWithIt) {
  std::array<std::string, 2> once;
  run_on_program(
      "5<ENTER>5<ENTER>",
      [&](Program& program) {
        show_configuration(program);
        const auto& endings = program.nominal_tables.stem_classes[5].endings;
        // Copied here because endings is a reference into the live table, and the second visit
        // changes what it refers to.
        once = {endings[9], endings[10]};
        show_configuration(program);
      },
      [](Program& program) {
        const auto& endings = program.nominal_tables.stem_classes[5].endings;
        EXPECT_EQ(endings[9], "ibus");
        EXPECT_EQ(endings[10], "ibus");
        EXPECT_EQ(program.alternative_endings[5], "ubus");
      });
  EXPECT_EQ(once[0], "ubus");
  EXPECT_EQ(once[1], "ubus");
}

TEST(Configuration, SecondPersonPassiveRewritesFiveRowsOfEveryConjugation) {
  // Row numbers in verb_endings, twelve apart, one for each tense named in the table below.
  constexpr std::array<int, 5> rows = {8, 20, 32, 44, 56};
  // The blank at the end belongs to the value: "e " takes the place of "is", so "aris" becomes
  // "are " and keeps its four characters. The inner index is the conjugation less one, since the
  // program's table counts conjugations from 1.
  const std::array<std::array<std::string, 5>, 5> expected_once = {{
      {"are ", "re ", "ere ", "ere ", "re "},              // 8 present indicative
      {"abare ", "bare ", "ebare ", "iebare ", "ebare "},  // 20 imperfect indicative
      {"abere ", "bere ", "ere ", "iere ", "ere "},        // 32 future indicative
      {"ere ", "are ", "are ", "iare ", "are "},           // 44 present subjunctive
      {"arere ", "rere ", "erere ", "erere ", "rere "},    // 56 imperfect subjunctive
  }};
  VerbalTables initial;
  VerbalTables once;
  std::array<std::string, 9> alternatives_once;
  const auto run = run_on_program(
      "6<SHOT once><ENTER>6<SHOT twice><ENTER>",
      [&](Program& program) {
        initial = program.verbal_tables;
        show_configuration(program);
        // A copy of the whole table between the two visits, so that the cells that must stay as
        // they were can be compared too.
        once = program.verbal_tables;
        alternatives_once = program.alternative_endings;
        show_configuration(program);
      },
      [&](Program& program) {
        EXPECT_EQ(program.verbal_tables.verb_endings, initial.verb_endings);
        // Option 6 swaps entries 7 and 8 with each other. Entry 7 holds the ending now in the
        // table and entry 8 the other one, whereas the single entry of each other ending option
        // holds the ending not in use.
        EXPECT_EQ(program.alternative_endings[7], "is");
        EXPECT_EQ(program.alternative_endings[8], "e ");
      });
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int conjugation = 1; conjugation <= 5; ++conjugation) {
      SCOPED_TRACE("row " + std::to_string(rows[r]) + " conjugation " + std::to_string(conjugation));
      EXPECT_EQ(once.verb_endings[static_cast<std::size_t>(rows[r])][static_cast<std::size_t>(conjugation)],
                expected_once[r][static_cast<std::size_t>(conjugation - 1)]);
    }
  }
  // Only those five rows change: the imperatives keep "re".
  int changed_cells = 0;
  for (std::size_t row = 1; row < once.verb_endings.size(); ++row) {
    for (std::size_t conjugation = 1; conjugation <= 5; ++conjugation) {
      changed_cells += once.verb_endings[row][conjugation] != initial.verb_endings[row][conjugation] ? 1 : 0;
    }
  }
  // Five rows by five conjugations. A change in any further cell of the rows counted would raise
  // the total above 25.
  EXPECT_EQ(changed_cells, 25);
  // Without the blank that row 8 now has in its "are ", which shows that this cell was not
  // rewritten.
  EXPECT_EQ(once.verb_endings[68][1], "are");
  EXPECT_EQ(once.verb_endings[80][1], "ator");
  EXPECT_EQ(alternatives_once[7], "e ");
  EXPECT_EQ(alternatives_once[8], "is");
  EXPECT_EQ(run.shots.at("once").cells(20, 57, 6), "-re   ");
  EXPECT_EQ(run.shots.at("twice").cells(20, 57, 6), "-ris  ");
}

TEST(Configuration, LetterStyleCyclesTwoZeroOneTwo) {
  std::vector<std::string> font_codes;
  const auto run = run_on_program("8<SHOT a><ENTER>8<SHOT b><ENTER>8<SHOT c><ENTER>", [&](Program& program) {
    for (int visit = 0; visit < 3; ++visit) {
      show_configuration(program);
      // Read after the screen has returned, so the style is seen to last beyond the visit. Each
      // visit moves one step: from 2 to 0, then 1, then 2 again.
      font_codes.push_back(program.settings.font_code);
    }
  });
  EXPECT_EQ(font_codes, (std::vector<std::string>{"f00", "f01", "f02"}));
  EXPECT_EQ(run.shots.at("a").cells(24, 56, 2), " 0");
  EXPECT_EQ(run.shots.at("b").cells(24, 56, 2), " 1");
  EXPECT_EQ(run.shots.at("c").cells(24, 56, 2), " 2");
}

TEST(Configuration, EveryKeyButADigitLeavesAndClearsTheScreen) {
  // "0" is in the list although it is a digit: it stands for no option and leaves like the other
  // keys.
  for (const std::string key : {"<ENTER>", "<ESC>", "0", "x", "<UP>", "<F1>", "<LT>"}) {
    SCOPED_TRACE(key);
    const auto run = run_on_program(key + "<SHOT after>", [](Program& program) { show_configuration(program); });
    EXPECT_EQ(run.status, 0);  // the screen returned
    EXPECT_EQ(run.shots.at("after").text.find_first_not_of(" \n"), std::string::npos);
  }
}

// Option 9 asks first; only "Sí" puts the endings and the letter style back
// as at the first start, and the screen comes back either way.
TEST(Configuration, NineGoesBackToTheInitialValuesOnlyWhenConfirmed) {
  // What the keys 1, 6, 7 and 8 leave behind: three endings exchanged, and the letter style moved
  // one step from 2 to 0. The index into alternative is the option's number, unlike the index into
  // alternative_endings.
  ConfigurationChoices changed;
  changed.letter_style = 0;
  for (const int option : {1, 6, 7}) {
    changed.alternative[static_cast<std::size_t>(option)] = true;
  }
  struct Case {
    std::string answer;
    bool back_to_initial;
  };
  // "No" is the first line and is selected when the question opens, so ENTER alone keeps the
  // changes. One DOWN reaches "Sí"; two UPs end on "No" again.
  const std::vector<Case> cases = {
      {"2", true},        {"<DOWN><ENTER>", true}, {"1", false},
      {"<ENTER>", false}, {"<ESC>", false},        {"<UP><UP><ENTER>", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ConfigurationChoices after;
    const auto run = run_on_program(
        "1678<SHOT changed>9<SHOT question>" + c.answer + "<SHOT answered><ENTER>",
        [](Program& program) { show_configuration(program); },
        [&](Program& program) { after = choices_in_use(program); });
    EXPECT_EQ(run.status, 0);
    // A default ConfigurationChoices stands for the initial values, so the confirmed answers must
    // give exactly that.
    EXPECT_EQ(after, c.back_to_initial ? ConfigurationChoices{} : changed);
    const Shot& question = run.shots.at("question");
    EXPECT_EQ(question.cells(15, 33, 32), "¿Volver a los valores iniciales?");
    EXPECT_EQ(question.cells(17, 32, 26), "No, dejarlo todo como está");
    EXPECT_EQ(question.cells(18, 32, 34), "Sí, volver a los valores iniciales");
    const Shot& answered = run.shots.at("answered");
    EXPECT_EQ(answered.cells(5, 38, 25), "C O N F I G U R A C I O N");
    if (!c.back_to_initial) {
      // After a refusal the whole text of the screen must equal the shot taken before the
      // question, so nothing of the question may remain on it.
      EXPECT_EQ(answered.text, run.shots.at("changed").text);
    }
  }
}

// A noun's forms are built when it is analysed: the option changes the next
// word, not the current one.
struct NounCase {
  char option;
  std::string entry;  // typed keys, with the answer to the question if any
  // Positions in forms[1]. Option 5 lists two, 11 and 12, because it changes the dative and the
  // ablative plural together.
  std::vector<int> cases;
  std::string before;
  std::string after;
};

TEST(Configuration, NounOptionsShowOnTheNextWordAnalysed) {
  const std::vector<NounCase> cases = {
      {'1', "turris<ENTER>turris<ENTER>2", {3}, "turrem", "turrim"},
      {'2', "turris<ENTER>turris<ENTER>2", {6}, "turre", "turri"},
      {'3', "turris<ENTER>turris<ENTER>2", {9}, "turres", "turris"},
      {'4', "senatus<ENTER>senatus<ENTER>1", {5}, "senatui", "senatu"},
      {'5', "genu<ENTER>genus<ENTER>", {11, 12}, "genibus", "genubus"},
  };
  for (const NounCase& noun : cases) {
    SCOPED_TRACE(std::string("option ") + noun.option + ", " + noun.entry);
    std::vector<std::string> current_before;
    std::vector<std::string> current_after_change;
    std::vector<std::string> next_word;
    // Reads whichever noun is current when it is called, so the same lambda serves before the
    // change, after it and after the second entry.
    const auto forms_of = [&noun](const Program& program) {
      std::vector<std::string> forms;
      for (const int position : noun.cases) {
        forms.push_back(program.noun.forms[1][static_cast<std::size_t>(position)].whole());
      }
      return forms;
    };
    const auto run = run_on_program(noun.entry + noun.option + "<ENTER>" + noun.entry, [&](Program& program) {
      // A failed ASSERT leaves only this lambda. The vectors not yet filled stay empty, and the
      // comparisons after the run then fail as well.
      ASSERT_EQ(enter_noun(program), NounEntryOutcome::declined);
      current_before = forms_of(program);
      show_configuration(program);
      current_after_change = forms_of(program);
      ASSERT_EQ(enter_noun(program), NounEntryOutcome::declined);
      next_word = forms_of(program);
    });
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> before(noun.cases.size(), noun.before);
    const std::vector<std::string> after(noun.cases.size(), noun.after);
    EXPECT_EQ(current_before, before);
    // The option has already changed the ending table here, but the forms of the noun in hand were
    // built earlier and must still show the old ending.
    EXPECT_EQ(current_after_change, before);
    EXPECT_EQ(next_word, after);
  }
}

// The verb screens read the ending tables when they draw.
TEST(Configuration, VerbOptionsShowOnTheNextVerbScreen) {
  const auto set_amo = [](Program& program) { testing::set_verb(program, testing::Amo); };
  // s ii shows the second person singular; up from s i gives p iii.
  const auto run = run_on_program(
      "67<ENTER><DOWN><SHOT switched_sii><UP><UP><SHOT switched_piii><ENTER>"
      "67<ENTER><DOWN><SHOT restored_sii><UP><UP><SHOT restored_piii><ENTER>",
      [&](Program& program) {
        // The verb is set once, before the first visit. Any difference between the two verb
        // screens therefore comes from the tables and not from a new analysis.
        set_amo(program);
        show_configuration(program);
        show_single_person(program);
        show_configuration(program);
        show_single_person(program);
      });
  EXPECT_EQ(run.status, 0);
  // (amare is also the passive imperative on the same screen.)
  for (const std::string form : {"amabare", "amabere", "amere", "amarere"}) {
    EXPECT_TRUE(drew(run.shots.at("switched_sii"), form)) << form;
    EXPECT_FALSE(drew(run.shots.at("restored_sii"), form)) << form;
  }
  // The same tenses as rows 8, 20, 32, 44 and 56 of the ending table, first conjugation: the stem
  // "am" with "abare " is drawn as "amabare", and with the initial ending as "amabaris".
  for (const std::string form : {"amaris", "amabaris", "amaberis", "ameris", "amareris"}) {
    EXPECT_FALSE(drew(run.shots.at("switched_sii"), form)) << form;
    EXPECT_TRUE(drew(run.shots.at("restored_sii"), form)) << form;
  }
  // The imperative keeps its own ending.
  EXPECT_TRUE(drew(run.shots.at("switched_sii"), "amare"));
  // The work of option 7: the perfect stem "amav" takes "ere" in place of "erunt".
  EXPECT_TRUE(drew(run.shots.at("switched_piii"), "amavere"));
  EXPECT_FALSE(drew(run.shots.at("switched_piii"), "amaverunt"));
  EXPECT_TRUE(drew(run.shots.at("restored_piii"), "amaverunt"));
}

}  // namespace
}  // namespace vorsa
