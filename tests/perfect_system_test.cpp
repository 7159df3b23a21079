// The perfect-system screen: the active block on the perfect stem, the
// block on the participle in the chosen gender, and their placement.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/verb_screen_support.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {
namespace {

using testing::Amo;
using testing::ColumnCase;
using testing::expect_columns;
using testing::run_verb_screen;
using testing::VectorScreen;
using Column = std::vector<std::string>;

// Drives show_perfect_system with scripted keys and compares what it draws with the Latin forms
// expected. A key string is played by run_verb_screen; each <SHOT name> in it keeps the screen of
// that moment, and the test reads it back by name from run.shots. Texts are then compared by
// column and row through VectorScreen or expect_columns, and the status line cell by cell through
// the shot itself. Amo shows two blocks at once, while the later tests take verbs that fill only
// one and check that the rest stays empty.
TEST(PerfectSystem, AmoInEveryMoodAndGender) {
  // The keys walk masculine, feminine, neuter, then <RIGHT> changes to the subjunctive with the
  // neuter kept. Two <UP> go back to the masculine, three <DOWN> pass feminine and neuter and wrap
  // to the masculine, and <LEFT> returns to the indicative. So ind_m_again has to show the gender
  // of ind_m.
  const auto run =
      run_verb_screen(Amo, show_perfect_system,
                      "<SHOT ind_m><DOWN><SHOT ind_f><DOWN><SHOT ind_n><RIGHT><SHOT subj_n><UP><SHOT subj_f>"
                      "<UP><SHOT subj_m><DOWN><DOWN><DOWN><LEFT><SHOT ind_m_again><ENTER>");
  EXPECT_EQ(run.status, 0);
  // Each row gives the shot, the text column, the first screen row and the texts read downwards
  // from there. With first row 5, "Perf. ind." is on row 5, the empty text on row 6 and amavi on
  // row 7; the lower block has no such gap, so amatus sum follows its heading on row 16. Short
  // lists check a single spot: amavi in ind_f shows that gender leaves the active block alone, and
  // amati essent on row 21 is the last line of its column.
  expect_columns(
      run,
      {
          // Active block: headings on row 5, forms on rows 7 to 12.
          {"ind_m", 7, 5, {"Perf. ind.", "", "amavi", "amavisti", "amavit", "amavimus", "amavistis", "amaverunt"}},
          {"ind_m",
           35,
           5,
           {"Plusc. ind.", "", "amaveram", "amaveras", "amaverat", "amaveramus", "amaveratis", "amaverant"}},
          {"ind_m",
           63,
           5,
           {"Fut. perf.", "", "amavero", "amaveris", "amaverit", "amaverimus", "amaveritis", "amaverint"}},
          // Block on the participle below it: tense headings on row 15, forms on rows 16 to 21.
          {"ind_m",
           7,
           15,
           {"Perf. ind.", "amatus sum", "amatus es", "amatus est", "amati sumus", "amati estis", "amati sunt"}},
          {"ind_m",
           35,
           15,
           {"Plusc. ind.", "amatus eram", "amatus eras", "amatus erat", "amati eramus", "amati eratis", "amati erant"}},
          {"ind_m",
           63,
           15,
           {"Fut. perf.", "amatus ero", "amatus eris", "amatus erit", "amati erimus", "amati eritis", "amati erunt"}},
          {"ind_f", 7, 16, {"amata sum", "amata es", "amata est", "amatae sumus", "amatae estis", "amatae sunt"}},
          {"ind_f",
           63,
           16,
           {"amata ero", "amata eris", "amata erit", "amatae erimus", "amatae eritis", "amatae erunt"}},
          {"ind_f", 7, 7, {"amavi"}},
          {"ind_n",
           35,
           16,
           {"amatum eram", "amatum eras", "amatum erat", "amata eramus", "amata eratis", "amata erant"}},
          // The subjunctive has two tenses; the third column is gone in both blocks.
          {"subj_n",
           7,
           5,
           {"Perf. subj.", "", "amaverim", "amaveris", "amaverit", "amaverimus", "amaveritis", "amaverint"}},
          {"subj_n",
           35,
           5,
           {"Plusc. subj.", "", "amavissem", "amavisses", "amavisset", "amavissemus", "amavissetis", "amavissent"}},
          {"subj_n",
           7,
           15,
           {"Perf. subj.", "amatum sim", "amatum sis", "amatum sit", "amata simus", "amata sitis", "amata sint"}},
          {"subj_n",
           35,
           16,
           {"amatum essem", "amatum esses", "amatum esset", "amata essemus", "amata essetis", "amata essent"}},
          {"subj_n", 63, 5, {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
          {"subj_f", 7, 16, {"amata sim"}},
          {"subj_m", 35, 21, {"amati essent"}},
          {"ind_m_again", 63, 21, {"amati erunt"}},
      });

  // These headings and labels are checked on one shot only, the first one, in the masculine
  // indicative.
  const VectorScreen screen(run.shots.at("ind_m"));
  EXPECT_EQ(screen.column(6, 2, 1), Column{"amo   amavi   amatum"});
  EXPECT_EQ(screen.column(6, 3, 1), Column{"Tema de perfecto activo"});
  EXPECT_EQ(screen.column(6, 14, 1), Column{"Perfecto pasivo"});
  // Row 13 parts the two blocks. A blank row gives an empty list here, whereas column() gives an
  // empty string for each blank row it is asked for.
  EXPECT_EQ(screen.row(13), Column{});
  // The labels are padded to five characters and compared with their trailing blanks, so the
  // padding is part of what is expected.
  const Column labels{"s i  ", "s ii ", "s iii", "p i  ", "p ii ", "p iii"};
  EXPECT_EQ(screen.column(1, 7, 6), labels);
  EXPECT_EQ(screen.column(1, 16, 6), labels);
  // Headings and labels in colour 1 and style 0; forms in colour 3 and the configured style.
  for (const auto& [row, column, colour, style] : std::vector<std::array<int, 4>>{
           {2, 6, 3, 2}, {5, 7, 1, 0}, {7, 7, 3, 2}, {7, 1, 1, 0}, {14, 6, 1, 0}, {15, 63, 1, 0}, {21, 63, 3, 2}}) {
    SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(column));
    // at() takes the row first and column() takes the column first, so the two numbers change
    // places between these checks and the ones above.
    const auto text = screen.at(row, column);
    // This has to be an ASSERT: it leaves the test when no text starts at the spot, before the
    // lines below dereference the result.
    ASSERT_TRUE(text);
    EXPECT_EQ(text->colour, colour);
    EXPECT_EQ(text->style, style);
  }
}

// Both choices on the status line wrap round. <UP> from the masculine gives the neuter, three
// <DOWN> come back to the masculine, and <LEFT> from the indicative gives the subjunctive just as
// <RIGHT> does.
TEST(PerfectSystem, StatusLineNamesGenderAndMood) {
  struct Case {
    testing::VerbEntry verb;
    std::string keys;
    std::string gender_part;  // text columns 8 to 39
    std::string mood_part;    // from text column 40
  };
  // As wide as the gender part read below, 32 cells, so a verb without a participle block must
  // leave that whole stretch blank.
  const std::string no_gender(32, ' ');
  // In the fifth case two <RIGHT> cancel out and the x changes nothing. In the last one <DOWN> has
  // no gender to change, yet <RIGHT> still reaches the subjunctive.
  const std::vector<Case> cases = {
      {Amo, "", "Género: Masculino ( ↑ ↓ )       ", "Modo: Indicativo ( ◄ ► )"},
      {Amo, "<UP>", "Género: Neutro    ( ↑ ↓ )       ", "Modo: Indicativo ( ◄ ► )"},
      {Amo, "<DOWN><DOWN><DOWN>", "Género: Masculino ( ↑ ↓ )       ", "Modo: Indicativo ( ◄ ► )"},
      {Amo, "<DOWN><DOWN><DOWN><LEFT>", "Género: Masculino ( ↑ ↓ )       ", "Modo: Subjuntivo ( ◄ ► )"},
      {Amo, "<RIGHT><RIGHT>x", "Género: Masculino ( ↑ ↓ )       ", "Modo: Indicativo ( ◄ ► )"},
      {testing::MeminiPerfectOnly, "<DOWN><RIGHT>", no_gender, "Modo: Subjuntivo ( ◄ ► )"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb.present + c.verb.perfect + " after " + c.keys);
    const auto run = run_verb_screen(c.verb, show_perfect_system, c.keys + "<SHOT s><ESC>");
    // Leaving with <ESC> gives status 0 too, as <ENTER> does in the Amo test.
    EXPECT_EQ(run.status, 0);
    const testing::Shot& shot = run.shots.at("s");
    // cells() takes row, first column and width, and the padding counts: "Género: Masculino ( ↑ ↓
    // )" is 25 characters, followed by 7 blanks to make 32.
    EXPECT_EQ(shot.cells(36, 8, 32), c.gender_part);
    EXPECT_EQ(shot.cells(36, 40, 24), c.mood_part);
    // The <ENTER> here is text shown on the screen, not a key to be played.
    EXPECT_EQ(shot.cells(36, 71, 17), "   Salir: <ENTER>");
  }
}

TEST(PerfectSystem, BlockOnTheParticipleAloneTakesThePlaceOfTheActiveBlock) {
  struct Case {
    testing::VerbEntry verb;
    std::string keys;
    Column forms;  // column 7, rows 7 to 12
  };
  // The gender keys work here as for Amo: two <DOWN> take Loquor from the masculine to the neuter,
  // hence locutum sum in the singular and locuta sumus in the plural.
  const std::vector<Case> cases = {
      {testing::Loquor,
       "",
       {"locutus sum", "locutus es", "locutus est", "locuti sumus", "locuti estis", "locuti sunt"}},
      {testing::Loquor,
       "<DOWN><DOWN>",
       {"locutum sum", "locutum es", "locutum est", "locuta sumus", "locuta estis", "locuta sunt"}},
      {testing::Gaudeo,
       "<DOWN>",
       {"gavisa sum", "gavisa es", "gavisa est", "gavisae sumus", "gavisae estis", "gavisae sunt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb.present + " after " + c.keys);
    const auto run = run_verb_screen(c.verb, show_perfect_system, c.keys + "<SHOT s><ENTER>");
    const VectorScreen screen(run.shots.at("s"));
    // The heading differs from the "Tema de perfecto activo" of verbs with a perfect stem.
    EXPECT_EQ(screen.column(6, 3, 1), Column{"Perfecto activo"});
    EXPECT_EQ(screen.column(7, 5, 1), Column{"Perf. ind."});
    EXPECT_EQ(screen.column(35, 5, 1), Column{"Plusc. ind."});
    EXPECT_EQ(screen.column(7, 7, 6), c.forms);
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ(screen.column(1, 7, 6), (Column{"s i  ", "s ii ", "s iii", "p i  ", "p ii ", "p iii"}));
    // Rows 13 to 21 are where Amo has its second block. They must be empty, or the same forms
    // could be drawn twice unnoticed.
    for (int row = 13; row <= 21; ++row) {
      EXPECT_EQ(screen.row(row), Column{}) << "row " << row;
    }
  }
}

// The counterpart of the test above: a stem without a participle keeps the first block and its
// usual heading, and nothing may stand where the second block would be.
TEST(PerfectSystem, PerfectOnlyShowsTheActiveBlockAlone) {
  const auto run = run_verb_screen(testing::MeminiPerfectOnly, show_perfect_system, "<SHOT s><ENTER>");
  const VectorScreen screen(run.shots.at("s"));
  EXPECT_EQ(screen.column(6, 3, 1), Column{"Tema de perfecto activo"});
  EXPECT_EQ(screen.column(7, 7, 6),
            (Column{"memini", "meministi", "meminit", "meminimus", "meministis", "meminerunt"}));
  for (int row = 13; row <= 21; ++row) {
    EXPECT_EQ(screen.row(row), Column{}) << "row " << row;
  }
}

TEST(PerfectSystem, OpensForEveryKindOfVerbItIsOfferedFor) {
  // The character goes with the screen: the periphrastic tests pass '5' to the same helper, so
  // changing one argument alone would break the pair.
  testing::expect_screen_opens_for_every_kind_of_verb(show_perfect_system, '2');
}

}  // namespace
}  // namespace vorsa
