// The option menu, the arrow-key reader and the verbal menu's options.
#include <gtest/gtest.h>

#include "app/startup.hpp"
#include "screen/cp437.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "tests/harness.hpp"

namespace vorsa {
namespace {

using namespace literals;
using testing::run_on_program;

// What one scripted menu leaves behind: the number option_menu returned and the screen as it stood
// before the first key of the script took effect.
struct MenuRun {
  int result = 0;
  testing::Shot first;
};

// An option menu of `count` options "Opción i" under the heading "Elige:".
MenuRun menu_with_keys(int count, int selection, int width, std::string_view keys) {
  MenuRun menu;
  // The shot comes ahead of the keys because they move the pointer and may close the menu; the
  // layout tests need the opening state.
  const auto run = run_on_program(std::string("<SHOT first>") + std::string(keys), [&](Program& program) {
    // Colour 1 serves twice: the menu must hand it back on return, and unselected options are
    // expected in it.
    program.screen.set_text_colour(1);
    program.menu_items[0] = "Elige:";
    for (int i = 1; i <= count; ++i) {
      program.menu_items[static_cast<std::size_t>(i)] = "Opcion " + std::to_string(i);
    }
    menu.result = option_menu(program, count, selection, width);
    // option_menu takes the selection by reference, so the caller's variable must end equal to the
    // returned number.
    EXPECT_EQ(selection, menu.result);
    EXPECT_EQ(program.screen.text_colour(), 1);
  });
  EXPECT_EQ(run.status, 0) << "the menu asked for more keys than " << keys;
  menu.first = run.shots.at("first");
  return menu;
}

// The expected origins fit top = 17 - count/2, with halves going to the even row, and left = 50 -
// width/2. Three options of width 32 give 15.5, so row 16, and column 34; five of width 26 give
// 14.5, so row 14, and column 37.
TEST(OptionMenu, GeometryFollowsCountAndWidth) {
  struct Case {
    int count;
    int width;
    int top;   // r0: option i stands on row top + i
    int left;  // c0: options at column left + 3
  };
  for (const Case c :
       {Case{3, 32, 16, 34}, Case{4, 30, 15, 35}, Case{5, 26, 14, 37}, Case{8, 40, 13, 30}, Case{24, 36, 5, 32}}) {
    SCOPED_TRACE(c.count);
    const MenuRun menu = menu_with_keys(c.count, 1, c.width, "<ENTER>");
    const auto& shot = menu.first;
    // The heading is centred on column 49: half of its six characters is the 3 subtracted.
    EXPECT_EQ(shot.cells(c.top - 1, 49 - 3, 6), "Elige:");
    for (int i = 1; i <= c.count; ++i) {
      const std::string option = "Opcion " + std::to_string(i);
      EXPECT_EQ(shot.cells(c.top + i, c.left + 3, static_cast<int>(option.size())), option);
    }
    EXPECT_EQ(shot.cells(c.top + 1, c.left - 4, 1), "►");
    EXPECT_EQ(shot.cells(c.top + 1, c.width + c.left + 3, 1), "◄");
    EXPECT_EQ(shot.colour(c.top + 1, c.left - 4), "0f");
    EXPECT_EQ(shot.colour(c.top + 2, c.left + 3), "01");
    // The hint is 40 cells wide whatever the menu's width. The arrows take several bytes in the
    // source but one cell each on screen.
    const int hint_row = c.top + c.count + 3;
    EXPECT_EQ(shot.cells(hint_row, 30, 40), "Elige con las teclas  ↑ ↓ y pulsa ENTER.");
    // The frame's corners in colour 12.
    EXPECT_EQ(shot.pixel(8 * c.left - 16, 16 * c.top - 6), 12);
    EXPECT_EQ(shot.pixel(8 * c.left + 8 * c.width, 16 * c.top + 16 * c.count + 6), 12);
  }
}

// The same geometry in plain numbers: five options of width 26 give top 14 and left 37, so option
// 4 is on row 18 with pointers at columns 37 - 4 = 33 and 26 + 37 + 3 = 66.
TEST(OptionMenu, MainMenuPointersStandOutsideTheFrame) {
  const MenuRun menu = menu_with_keys(5, 4, 26, "<ENTER>");
  EXPECT_EQ(menu.first.cells(18, 33, 1), "►");
  EXPECT_EQ(menu.first.cells(18, 66, 1), "◄");
  EXPECT_EQ(menu.first.colour(18, 66), "0f");
  EXPECT_EQ(menu.first.pixel(280, 218), 12);
  EXPECT_EQ(menu.first.pixel(504, 310), 12);
}

TEST(OptionMenu, Keys) {
  struct Case {
    std::string_view keys;
    int selection;
    int expected;
  };
  // A valid digit chooses at once, without ENTER. ESC gives 1 even though the pointer has moved
  // from 2 to 4.
  const Case cases[] = {
      {"<DOWN><ENTER>", 5, 1},  // down on the last wraps to the first
      {"<UP><ENTER>", 1, 5},    // up on the first wraps to the last
      {"<DOWN><DOWN><ESC>", 2, 1}, {"3", 4, 3},
      {"70<ENTER>", 2, 2},  // digits beyond the count and 0 mean nothing
      {"P<ENTER>", 2, 3},   // a typed P acts as the down arrow
      {"H<ENTER>", 2, 1},          {"x<LEFT><ENTER>", 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(menu_with_keys(5, c.selection, 26, c.keys).result, c.expected);
  }
}

// Typing 1 returns immediately, so no second digit can follow to make 10, 11 or 12.
TEST(OptionMenu, OptionsAboveNineOnlyByArrows) {
  EXPECT_EQ(menu_with_keys(12, 9, 36, "<DOWN><DOWN><ENTER>").result, 11);
  EXPECT_EQ(menu_with_keys(12, 9, 36, "1").result, 1);
}

TEST(OptionMenu, HugeWidthNeverLeavesTheGrid) { EXPECT_EQ(menu_with_keys(2, 1, 400, "<DOWN><ENTER>").result, 2); }

// Positions run from 1 to the given limit and wrap on each axis. ENTER and ESC leave the column
// alone and set the row to 0, which tells the caller that the choice is finished.
TEST(CursorKey, StepsAndWraps) {
  struct Case {
    std::string_view key;
    int column, row, columns, rows;
    int expected_column, expected_row;
  };
  const Case cases[] = {
      {"<UP>", 1, 1, 7, 7, 1, 7},    {"<DOWN>", 1, 3, 3, 3, 1, 1},  {"<LEFT>", 1, 2, 2, 3, 2, 2},
      {"<RIGHT>", 2, 2, 2, 3, 1, 2}, {"<ENTER>", 2, 2, 2, 3, 2, 0}, {"<ESC>", 2, 2, 2, 3, 2, 0},
      {"K", 3, 1, 3, 6, 2, 1},       {"x", 2, 2, 3, 3, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    int column = c.column;
    int row = c.row;
    run_on_program(c.key, [&](Program& program) { read_cursor_key(program, column, row, c.columns, c.rows); });
    EXPECT_EQ(column, c.expected_column);
    EXPECT_EQ(row, c.expected_row);
  }
}

// Column and row refer to the same variable here, so a key may write just the one it moves.
// Writing both back from copies would let the untouched 2 overwrite the step.
TEST(CursorKey, OneVariableForBothSelectors) {
  for (const auto& [key, expected] :
       {std::pair{"<LEFT>", 1}, {"<UP>", 1}, {"<RIGHT>", 3}, {"<DOWN>", 3}, {"<ENTER>", 0}}) {
    SCOPED_TRACE(key);
    int mood = 2;
    run_on_program(key, [&](Program& program) { read_cursor_key(program, mood, mood, 3, 3); });
    EXPECT_EQ(mood, expected);
  }
}

// Each character of action_digits is the action of the option at the same index, so options[1]
// belongs to digit 1 once a present form exists. The verb is filled in step by step, and each
// expectation builds on the parts set before it.
TEST(VerbalMenu, OptionsFollowTheGivenParts) {
  VerbState verb;
  EXPECT_EQ(verbal_menu_for(verb).action_digits, "9678");
  verb.perfect_form = "coepi";
  verb.supine_form = "coeptum";
  verb.parts_line = "coepi   coeptum";
  EXPECT_EQ(verbal_menu_for(verb).action_digits, "92345678");
  verb.present_form = "amo";
  EXPECT_EQ(verbal_menu_for(verb).action_digits, "912345678");
  const auto options = verbal_menu_for(verb).options;
  ASSERT_EQ(options.size(), 9U);
  EXPECT_EQ(options[1], "Tema  de  presente");
  // The option text is held in code page 437, where ú is a single byte, so the UTF-8 literal has
  // to be converted before comparing.
  EXPECT_EQ(options[4], "Una sola persona / número"_cp.str());
  // licet, licuit: no periphrastic forms to offer.
  VerbState licet;
  licet.present_form = "licet";
  licet.perfect_form = "licuit";
  licet.parts_line = "licet   licuit";
  licet.impersonal = true;
  EXPECT_EQ(verbal_menu_for(licet).action_digits, "91234678");
}

}  // namespace
}  // namespace vorsa
