// The single person and number screen: the grid of tenses and moods for
// one person, its frame, and its status line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/palette.hpp"
#include "tests/verb_screen_support.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {
namespace {

using testing::Amo;
using testing::run_verb_screen;
using testing::VectorScreen;
using Row = std::vector<std::string>;

// The three mood columns of one grid row: indicative, subjunctive, imperative.
Row grid_row(const VectorScreen& screen, int row) {
  // Each call reads one cell, at text columns 20, 46 and 72, and takes the only string in the
  // result. A blank cell gives "", which is not the same as a printed "-".
  return {screen.column(20, row, 1)[0], screen.column(46, row, 1)[0], screen.column(72, row, 1)[0]};
}

struct RowCase {
  std::string shot;
  // Text row on the screen. Each tense has its active forms on one row and the passive on the
  // next, and tenses start three rows apart: 8 and 9 for the present, 11 and 12 for the imperfect,
  // up to 23 and 24.
  int row = 0;
  Row cells;
};

TEST(SinglePerson, AmoGridForSeveralPersonsAndGenders) {
  // The screen opens on the first person singular, masculine. One <DOWN> gives the second person,
  // two more the first person plural, where <RIGHT> turns the gender to feminine; two more reach
  // the third person plural, and <LEFT> returns to masculine. The shot names follow those stops.
  const auto run = run_verb_screen(Amo, show_single_person,
                                   "<SHOT si><DOWN><SHOT sii><DOWN><DOWN><RIGHT><SHOT pi_f><DOWN><DOWN><LEFT>"
                                   "<SHOT piii_m><ENTER>");
  EXPECT_EQ(run.status, 0);
  const std::vector<RowCase> cases = {
      {"si", 8, {"amo", "amem", "-"}},
      {"si", 9, {"amor", "amer", "-"}},
      {"si", 11, {"amabam", "amarem", ""}},
      {"si", 12, {"amabar", "amarer", ""}},
      {"si", 14, {"amabo", "", "-"}},
      {"si", 15, {"amabor", "", "-"}},
      {"si", 17, {"amavi", "amaverim", ""}},
      {"si", 18, {"amatus sum", "amatus sim", ""}},
      {"si", 20, {"amaveram", "amavissem", ""}},
      {"si", 21, {"amatus eram", "amatus essem", ""}},
      {"si", 23, {"amavero", "", ""}},
      {"si", 24, {"amatus ero", "", ""}},
      {"sii", 8, {"amas", "ames", "ama"}},
      {"sii", 9, {"amaris", "ameris", "amare"}},
      {"sii", 14, {"amabis", "", "amato"}},
      {"sii", 15, {"amaberis", "", "amator"}},
      {"sii", 18, {"amatus es", "amatus sis", ""}},
      {"pi_f", 8, {"amamus", "amemus", "-"}},
      {"pi_f", 17, {"amavimus", "amaverimus", ""}},
      {"pi_f", 18, {"amatae sumus", "amatae simus", ""}},
      {"pi_f", 21, {"amatae eramus", "amatae essemus", ""}},
      {"pi_f", 24, {"amatae erimus", "", ""}},
      {"piii_m", 8, {"amant", "ament", "-"}},
      {"piii_m", 14, {"amabunt", "", "amanto"}},
      {"piii_m", 15, {"amabuntur", "", "amantor"}},
      {"piii_m", 24, {"amati erunt", "", ""}},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.shot + " row " + std::to_string(c.row));
    // Gender shows only in the compound passive forms: row 18 goes from "amatus sum" in si to
    // "amatae sumus" in pi_f, while a simple form such as "amamus" has no gender.
    EXPECT_EQ(grid_row(VectorScreen(run.shots.at(c.shot)), c.row), c.cells);
  }

  const VectorScreen screen(run.shots.at("si"));
  EXPECT_EQ(screen.column(19, 2, 1)[0], "amo   amavi   amatum");
  EXPECT_EQ(screen.column(19, 5, 1)[0], "indicativo          subjuntivo         imperativo");
  // Sixteen rows from row 8 end at row 23, where the last tense name stands. The two empty strings
  // between names are the passive row and the blank row below it.
  EXPECT_EQ(screen.column(2, 8, 16), (Row{"presente", "", "", "imperfecto", "", "", "futuro", "", "", "perfecto", "",
                                          "", "pluscuamp.", "", "", "fut. perf."}));
}

TEST(SinglePerson, DeponentHasNoActiveLines) {
  const auto run = run_verb_screen(testing::Loquor, show_single_person, "<SHOT s><ENTER>");
  const VectorScreen screen(run.shots.at("s"));
  // These are the active rows. For this verb all three cells must be blank, without even the "-"
  // that amo shows in the imperative column; the passive rows just below still have it.
  for (const int row : {8, 11, 14, 17, 20, 23}) {
    EXPECT_EQ(grid_row(screen, row), (Row{"", "", ""})) << "row " << row;
  }
  EXPECT_EQ(grid_row(screen, 9), (Row{"loquor", "loquar", "-"}));
  EXPECT_EQ(grid_row(screen, 12), (Row{"loquebar", "loquerer", ""}));
  EXPECT_EQ(grid_row(screen, 15), (Row{"loquar", "", "-"}));
  EXPECT_EQ(grid_row(screen, 18), (Row{"locutus sum", "locutus sim", ""}));
  EXPECT_EQ(grid_row(screen, 24), (Row{"locutus ero", "", ""}));
}

TEST(SinglePerson, FrameStaysWholeAfterEveryPass) {
  // Moving to another person or gender redraws the cells, so a shot follows each round of moves:
  // clearing old forms must not wipe out part of the frame. The two <UP> go from the second person
  // singular past the first to the third plural.
  const auto run = run_verb_screen(Amo, show_single_person, "<SHOT a><DOWN><RIGHT><SHOT b><UP><UP><SHOT c><ESC>");
  for (const std::string name : {"a", "b", "c"}) {
    SCOPED_TRACE(name);
    const testing::Shot& shot = run.shots.at(name);
    // Corners, the right side on the rows of the cells, and the dividing line.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{134, 130},
                                                               {780, 130},
                                                               {134, 520},
                                                               {780, 520},
                                                               {780, 170},
                                                               {780, 250},
                                                               {780, 370},
                                                               {780, 490},
                                                               {134, 300},
                                                               {134, 326},
                                                               {400, 326},
                                                               {780, 326}}) {
      // These are pixel positions, not text columns and rows. The frame runs from x 134 to 780 and
      // y 130 to 520, with the dividing line at y 326.
      EXPECT_EQ(shot.pixel(x, y), colour::frame) << x << "," << y;
    }
  }
}

TEST(SinglePerson, StatusLineNamesGenderAndPerson) {
  struct Case {
    testing::VerbEntry verb;
    std::string keys;
    std::string gender_part;  // text columns 20 to 50
    std::string person_part;  // from text column 51
  };
  // Persons and genders both go round. <UP> from s i reaches p iii, and two <DOWN> from there pass
  // s i and stop at s ii. With three genders, four <RIGHT> amount to one step, to feminine, and
  // <LEFT> from masculine gives neuter. Shorter names are padded with spaces so that the text
  // after them stays in place. A verb with only its present shows 31 blanks instead of a gender.
  const std::vector<Case> cases = {
      {Amo, "", "Género: Masculino ( ◄ ► )      ", "Número-persona: s i   ( ↑ ↓ )  Salir: <ENTER>"},
      {Amo, "<UP>", "Género: Masculino ( ◄ ► )      ", "Número-persona: p iii ( ↑ ↓ )  Salir: <ENTER>"},
      {Amo, "<UP><DOWN><DOWN>", "Género: Masculino ( ◄ ► )      ", "Número-persona: s ii  ( ↑ ↓ )  Salir: <ENTER>"},
      {Amo, "<LEFT>", "Género: Neutro    ( ◄ ► )      ", "Número-persona: s i   ( ↑ ↓ )  Salir: <ENTER>"},
      {Amo, "<RIGHT><RIGHT><RIGHT><RIGHT>", "Género: Femenino  ( ◄ ► )      ",
       "Número-persona: s i   ( ↑ ↓ )  Salir: <ENTER>"},
      {testing::AmoPresentOnly, "<DOWN>", std::string(31, ' '), "Número-persona: s ii  ( ↑ ↓ )  Salir: <ENTER>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb.present + " " + c.verb.supine + " after " + c.keys);
    const auto run = run_verb_screen(c.verb, show_single_person, c.keys + "<SHOT s><ESC>");
    EXPECT_EQ(run.status, 0);
    const testing::Shot& shot = run.shots.at("s");
    // The two parts meet exactly: 31 cells from column 20 end just before column 51. Widths are in
    // screen cells, so an arrow or accented letter counts as one although it takes several bytes
    // in the string.
    EXPECT_EQ(shot.cells(36, 20, 31), c.gender_part);
    EXPECT_EQ(shot.cells(36, 51, 45), c.person_part);
  }
}

TEST(SinglePerson, OpensForEveryKindOfVerbItIsOfferedFor) {
  testing::expect_screen_opens_for_every_kind_of_verb(show_single_person, '4');
}

}  // namespace
}  // namespace vorsa
