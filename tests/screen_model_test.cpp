// The screen model: palette, text grid, print zones, line entry and keys.
#include <gtest/gtest.h>

#include <functional>

#include "screen/cp437.hpp"
#include "screen/headless_platform.hpp"
#include "screen/key_buffer.hpp"
#include "screen/keys.hpp"
#include "screen/palette.hpp"
#include "screen/platform.hpp"
#include "screen/screen.hpp"
#include "screen/script.hpp"
#include "screen/snapshot.hpp"

namespace vorsa {
namespace {

using namespace literals;

// The characters of one row of the grid, CP437.
std::string grid_row(const Screen& screen, int row) {
  // Rows and columns of the grid count from 1 and the text from 0, so column 95 is found at index
  // 94.
  std::string text;
  for (int column = 1; column <= GridColumns; ++column) {
    text.push_back(static_cast<char>(screen.cell(row, column).character));
  }
  return text;
}

// A screen with an empty key script, made anew for each test. The platform is declared first
// because members are built in that order and the screen is built on it.
struct ScreenFixture : ::testing::Test {
  HeadlessPlatform platform{{}};
  Screen screen{platform};
  void SetUp() override { screen.set_display_mode(); }
};

TEST(Palette, SixBitComponentsBecomeEightBitRoundedDown) {
  // Goes through the 64 values of a six-bit component. Integer division rounds down: 40 gives
  // 10200 / 63, which is 161.9 and becomes 161.
  for (int component = 0; component < 64; ++component) {
    SCOPED_TRACE(component);
    EXPECT_EQ(six_bit_to_eight_bit(component), component * 255 / 63);
  }
  EXPECT_EQ(six_bit_to_eight_bit(63), 255);
  // The low byte is red, the middle one green and the high one blue. Here 0x2A is 42 and gives
  // 170, 0x28 is 40 and gives 161, 0x34 is 52 and gives 210.
  EXPECT_EQ(unpack_six_bit_colour(0x34282A), (Rgb{170, 161, 210}));
  EXPECT_EQ(unpack_six_bit_colour(0x120000), (Rgb{0, 0, 72}));
  EXPECT_EQ(unpack_six_bit_colour(0x182117), (Rgb{93, 133, 97}));
}

TEST(Palette, DefaultHasLightRedFramesAndWhiteHighlight) {
  const Palette palette = default_palette();
  EXPECT_EQ(palette[12], (Rgb{255, 85, 85}));
  EXPECT_EQ(palette[15], (Rgb{255, 255, 255}));
  EXPECT_EQ(palette[32], (Rgb{0, 0, 255}));  // the hue wheel starts at blue
  EXPECT_EQ(palette[40], (Rgb{255, 0, 0}));  // and passes red
  EXPECT_EQ(palette[31], (Rgb{255, 255, 255}));
}

TEST(Cp437, LiteralsAndRunTimeConversionsAgree) {
  // constexpr forces the literal to be converted while compiling; the functions below convert the
  // same text at run time.
  constexpr auto literal = "Flexión ñ ¿ª ►"_cp;
  const std::string_view text = literal;
  // The bytes are spelled out, so a mistake shared by both conversions would still show.
  EXPECT_EQ(text, std::string_view("Flexi\xa2n \xa4 \xa8\xa6 \x10"));
  EXPECT_EQ(cp437_to_utf8(text), "Flexión ñ ¿ª ►");
  EXPECT_EQ(utf8_to_cp437("Flexión ñ ¿ª ►"), text);
  // Each byte but 0 must survive the way to UTF-8 and back, which also means that no two of them
  // may share a character.
  for (int byte = 1; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(utf8_to_cp437(cp437_to_utf8(one)), one);
  }
}

TEST_F(ScreenFixture, TextWrapsAfterColumn100) {
  // Columns 95 to 100 take six letters. The other four go to the start of the next row, which
  // leaves the cursor in column 5.
  screen.locate(5, 95);
  screen.write("abcdefghij");
  EXPECT_EQ(grid_row(screen, 5).substr(94), "abcdef");
  EXPECT_EQ(grid_row(screen, 6).substr(0, 4), "ghij");
  EXPECT_EQ(screen.current_row(), 6);
  EXPECT_EQ(screen.current_column(), 5);
}

TEST_F(ScreenFixture, ZonesStartEvery14Columns) {
  struct Case {
    int from_column;
    int expected_row;
    int expected_column;
  };
  // Zones start at columns 1, 15, 29 and so on. A cursor already on a start moves to the next one,
  // as 15 to 29 shows. The last start used is 85: from there the cursor goes to the next row and
  // not to 99, where a zone would have only two columns.
  for (const Case c : {Case{1, 3, 15}, Case{64, 3, 71}, Case{15, 3, 29}, Case{85, 4, 1}, Case{99, 4, 1}}) {
    SCOPED_TRACE(c.from_column);
    screen.locate(3, c.from_column);
    screen.next_zone();
    EXPECT_EQ(screen.current_row(), c.expected_row);
    EXPECT_EQ(screen.current_column(), c.expected_column);
  }
}

TEST_F(ScreenFixture, IntegersAndMovesToColumn) {
  screen.locate(2, 1);
  // A positive number gets a blank where the minus sign would stand, and no blank parts it from
  // the number after it.
  screen.write_integer(2);
  screen.write_integer(-3);
  EXPECT_EQ(grid_row(screen, 2).substr(0, 5), " 2-3 ");
  screen.locate(4, 20);
  // Column 12 lies left of the cursor, so it is reached on the next row. Column 30 lies to the
  // right and is reached on the same one.
  screen.move_to_column(12);
  EXPECT_EQ(screen.current_row(), 5);
  EXPECT_EQ(screen.current_column(), 12);
  screen.move_to_column(30);
  EXPECT_EQ(screen.current_row(), 5);
  EXPECT_EQ(screen.current_column(), 30);
}

TEST_F(ScreenFixture, CursorOutsideTheGridIsClampedAndTextPastRow37Scrolls) {
  // Row and column are clamped each by itself: -4 becomes 1 and 250 becomes 100.
  screen.locate(-4, 250);
  EXPECT_EQ(screen.current_row(), 1);
  EXPECT_EQ(screen.current_column(), 100);
  screen.locate(99, -7);
  EXPECT_EQ(screen.current_row(), 37);
  EXPECT_EQ(screen.current_column(), 1);
  screen.locate(1, 1);
  screen.write("top", After::line_break);
  screen.locate(37, 1);
  screen.write("last", After::line_break);
  EXPECT_EQ(grid_row(screen, 1).substr(0, 3), "top");  // a line break alone does not scroll
  // The scroll put off by the line break happens now: "last" moves up to row 36 and "next" takes
  // its place in row 37.
  screen.write("next");
  EXPECT_EQ(grid_row(screen, 36).substr(0, 4), "last");
  EXPECT_EQ(grid_row(screen, 37).substr(0, 4), "next");
  EXPECT_EQ(screen.current_row(), 37);
}

// Within a row, over row ends, scrolling, and scrolling the whole grid away.
TEST(ScreenModel, TextWrittenAtOnceEndsAsIfWrittenCharacterByCharacter) {
  // The grid holds 100 times 37, or 3700, characters. From column 57, 44 characters end exactly in
  // column 100, the edge case for wrapping; 3701 is one more than the grid holds, and 12345
  // replaces it several times over.
  for (const int length : {44, 250, 3600, 3701, 3800, 4000, 12345}) {
    for (const int start_row : {1, 20, 37}) {
      SCOPED_TRACE(::testing::Message() << length << " characters from row " << start_row);
      std::string text;
      for (int i = 0; i < length; ++i) {
        // The alphabet repeats every 26 characters, which does not divide 100, so neighbouring
        // rows differ and text shifted by one row cannot pass unseen.
        text.push_back(static_cast<char>('a' + i % 26));
      }
      HeadlessPlatform platform_a{{}};
      HeadlessPlatform platform_b{{}};
      Screen at_once(platform_a);
      Screen one_by_one(platform_b);
      for (Screen* screen : {&at_once, &one_by_one}) {
        screen->set_display_mode();
        screen->draw_box(0, 0, 799, 599, 9, true);  // older pictures, also below the grid
        screen->locate(10, 1);
        screen->write("older text");
        screen->locate(start_row, 57);
      }
      at_once.write(text);
      for (const char c : text) {
        one_by_one.write(std::string(1, c));
      }
      // Pixels, characters, colours and cursor are compared apart, since a shortcut for long texts
      // could get one of them right and another wrong.
      EXPECT_EQ(at_once.pixels(), one_by_one.pixels());
      EXPECT_EQ(snapshot_text(at_once), snapshot_text(one_by_one));
      EXPECT_EQ(snapshot_colours(at_once), snapshot_colours(one_by_one));
      EXPECT_EQ(at_once.current_row(), one_by_one.current_row());
      EXPECT_EQ(at_once.current_column(), one_by_one.current_column());
    }
  }
}

TEST_F(ScreenFixture, TextCellsAreOpaqueInTheForegroundColour) {
  screen.set_text_colour(4);
  screen.locate(2, 3);
  screen.write("A");
  bool has_foreground = false;
  // The cell of row 2, column 3 is 8 pixels wide and 16 high, so it covers x 16 to 23 and y 16 to
  // 31.
  for (int y = 16; y < 32; ++y) {
    for (int x = 16; x < 24; ++x) {
      const auto pixel = screen.pixel(x, y);
      EXPECT_TRUE(pixel == 4 || pixel == 0);
      // Without this a cell left blank would also pass the check for two permitted colours.
      has_foreground = has_foreground || pixel == 4;
    }
  }
  EXPECT_TRUE(has_foreground);
  screen.locate(2, 3);
  // A blank is drawn as a full cell of background, so it wipes out the letter under it.
  screen.write(" ");
  for (int y = 16; y < 32; ++y) {
    for (int x = 16; x < 24; ++x) {
      EXPECT_EQ(screen.pixel(x, y), 0);
    }
  }
}

// A line written again over itself, as a table's status line is after every
// key, shows what writing it once after whatever drew there in between shows.
TEST(ScreenModel, TextWrittenAgainShowsWhatWasDrawnOverItRepaired) {
  struct Case {
    std::string_view name;
    std::function<void(Screen&)> between;
    std::string_view again;
    int colour;
  };
  // Row 4, columns 3 to 10, covers y 48 to 63 and x 16 to 79. The drawings are placed to cross
  // that area, so a write that skipped cells because their characters are unchanged would leave
  // traces of them.
  const Case cases[] = {
      {"nothing", [](Screen&) {}, "abcd efg", 4},
      {"one character changed", [](Screen&) {}, "abXd efg", 4},
      {"another colour", [](Screen&) {}, "abcd efg", 5},
      {"a box over it", [](Screen& screen) { screen.draw_box(20, 50, 60, 70, 9, true); }, "abcd efg", 4},
      {"background over part", [](Screen& screen) { screen.draw_box(0, 54, 799, 55, 0, true); }, "abcd efg", 4},
      {"a pixel", [](Screen& screen) { screen.plot(45, 56, 9); }, "abcd efg", 4},
      {"a line across", [](Screen& screen) { screen.draw_line(0, 52, 799, 58, 9); }, "abcd efg", 4},
      {"the row scrolled",
       [](Screen& screen) {
         screen.locate(37, 1);
         screen.write("x", After::line_break);
         screen.write("y");
       },
       "abcd efg", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One screen gets the text, the drawing and the text again; the other gets only the drawing
    // and the text. Their row must look the same in the end.
    HeadlessPlatform twice_platform{{}};
    HeadlessPlatform once_platform{{}};
    Screen twice(twice_platform);
    Screen once(once_platform);
    twice.set_text_colour(4);
    twice.locate(4, 3);
    twice.write("abcd efg");
    c.between(twice);
    // Taken after the drawing, so that only the second writing can raise it.
    const std::uint64_t version = twice.frame_version();
    twice.set_text_colour(c.colour);
    twice.locate(4, 3);
    twice.write(c.again);
    c.between(once);
    once.set_text_colour(c.colour);
    once.locate(4, 3);
    once.write(c.again);
    // The row written (scrolling leaves the first writing a row higher).
    const auto row_pixels = [](Screen& screen) {
      // Pixels are stored row by row from the top, so text row 4 begins after three cell heights
      // of full screen rows.
      const auto first = screen.pixels().begin() + 3 * CellHeight * ScreenWidth;
      return std::vector<std::uint8_t>(first, first + CellHeight * ScreenWidth);
    };
    EXPECT_TRUE(row_pixels(twice) == row_pixels(once));
    for (int column = 1; column <= GridColumns; ++column) {
      EXPECT_EQ(twice.cell(4, column).character, once.cell(4, column).character) << column;
    }
    // Writing the same text in the same colour over an untouched row must not count as a change,
    // or a backend would present the row again for nothing.
    if (c.name == "nothing") {
      EXPECT_EQ(twice.frame_version(), version);  // nothing to draw
    }
  }
}

TEST_F(ScreenFixture, DrawingClipsToTheScreenAndMovesThePen) {
  // Only the part on the screen is drawn, but the pen goes to the corner that was asked for, x
  // 900, and not to the clipped one.
  screen.draw_box(790, 590, 900, 700, 7, true);
  EXPECT_EQ(screen.pixel(799, 599), 7);
  EXPECT_EQ(screen.pixel(789, 599), 0);
  EXPECT_EQ(screen.pen().x_px, 900);
  const std::vector<std::uint8_t> before = screen.pixels();
  for (const bool filled : {true, false}) {  // boxes wholly off each edge draw nothing
    screen.draw_box(-50, 10, -10, 20, 7, filled);
    screen.draw_box(810, 10, 850, 20, 7, filled);
    screen.draw_box(10, -50, 20, -10, 7, filled);
    screen.draw_box(10, 610, 20, 650, 7, filled);
  }
  EXPECT_TRUE(screen.pixels() == before);
  // The last box ended at y 650. The pen moves even when nothing was drawn.
  EXPECT_EQ(screen.pen().y_px, 650);
  // The line starts left of the screen; its visible part still runs from x 0 to its end at 10,
  // both included.
  screen.draw_line(-10, 5, 10, 5, 9);
  EXPECT_EQ(screen.pixel(0, 5), 9);
  EXPECT_EQ(screen.pixel(10, 5), 9);
  screen.draw_box(20, 20, 30, 25, 12, false);
  EXPECT_EQ(screen.pixel(20, 20), 12);
  EXPECT_EQ(screen.pixel(30, 25), 12);
  // A box that is not filled leaves its inside alone.
  EXPECT_EQ(screen.pixel(25, 22), 0);
  screen.clear();
  // Clearing also puts the pen back in the middle of the 800 by 600 screen.
  EXPECT_EQ(screen.pen().x_px, 400);
  EXPECT_EQ(screen.pen().y_px, 300);
}

// Level and upright lines, on and partly off the screen, light exactly the
// pixels of the general line algorithm, plotted one by one.
TEST_F(ScreenFixture, LevelAndUprightLinesMatchPointByPointLines) {
  struct Line {
    int x1, y1, x2, y2;
  };
  // Level and upright lines in both directions, lines crossing an edge, lines wholly outside, and
  // a single point. The last one slants, so the general way of drawing is compared too.
  const Line lines[] = {{10, 20, 300, 20}, {300, 21, 10, 21}, {-40, 5, 900, 5},  {790, 599, 820, 599},
                        {-9, 30, -1, 30},  {50, 40, 50, 200}, {51, 200, 51, 40}, {799, -30, 799, 700},
                        {0, 580, 0, 650},  {60, -20, 60, -1}, {70, 70, 70, 70},  {100, 100, 140, 120}};
  for (const Line& line : lines) {
    SCOPED_TRACE(std::to_string(line.x1) + "," + std::to_string(line.y1) + " to " + std::to_string(line.x2) + "," +
                 std::to_string(line.y2));
    HeadlessPlatform reference_platform{{}};
    Screen reference{reference_platform};
    const int dx = std::abs(line.x2 - line.x1);
    const int dy = -std::abs(line.y2 - line.y1);
    int error = dx + dy;
    // Bresenham's algorithm for lines of any direction, with dy kept negative. For 100,100 to
    // 140,120 dx is 40, dy is -20 and the error starts at 20: x moves at each step and y at every
    // second one. Testing for the end after plotting makes a line of one point plot once.
    for (int x = line.x1, y = line.y1;;) {
      reference.plot(x, y, 9);
      if (x == line.x2 && y == line.y2) {
        break;
      }
      // Worked out once before both tests, so that both judge the same error and a step may move x
      // and y together.
      const int doubled = 2 * error;
      if (doubled >= dy) {
        error += dy;
        x += line.x1 < line.x2 ? 1 : -1;
      }
      if (doubled <= dx) {
        error += dx;
        y += line.y1 < line.y2 ? 1 : -1;
      }
    }
    // The same screen serves all lines, so the one before has to be wiped first.
    screen.clear();
    screen.draw_line(line.x1, line.y1, line.x2, line.y2, 9);
    EXPECT_TRUE(screen.pixels() == reference.pixels());
    EXPECT_EQ(screen.pen().x_px, line.x2);
    EXPECT_EQ(screen.pen().y_px, line.y2);
  }
}

// A backend presents only rows drawn on since the version it last showed:
// every kind of drawing must mark the rows it touches, and a background
// fill over background marks none. A clear leaves nothing behind.
TEST_F(ScreenFixture, DrawingMarksTheRowsItTouches) {
  // The pixel rows drawn on since the given version, from top to bottom, which is why the expected
  // lists below are in rising order.
  const auto rows_after = [this](std::uint64_t version) {
    std::vector<int> rows;
    for (int y = 0; y < ScreenHeight; ++y) {
      if (screen.row_version(y) > version) {
        rows.push_back(y);
      }
    }
    return rows;
  };
  const auto range = [](int first, int last) {
    std::vector<int> rows;
    for (int y = first; y <= last; ++y) {
      rows.push_back(y);
    }
    return rows;
  };
  std::uint64_t version = screen.frame_version();
  screen.locate(3, 10);
  screen.write("ab");
  // Text row 3 covers pixel rows 32 to 47, and the whole height of the cell counts as touched.
  EXPECT_EQ(rows_after(version), range(32, 47));
  version = screen.frame_version();
  screen.draw_box(0, 100, 799, 110, 0, true);  // background over background
  // The letters end at x 87, so this fill meets only background although its rows hold text.
  screen.draw_box(300, 32, 799, 47, 0, true);  // right of the letters
  EXPECT_EQ(rows_after(version), std::vector<int>{});
  EXPECT_EQ(screen.frame_version(), version);
  screen.draw_box(-5, 590, 20, 620, 7, true);
  // The box reaches down to 620, but only rows that exist, up to 599, are marked.
  EXPECT_EQ(rows_after(version), range(590, 599));
  version = screen.frame_version();
  screen.draw_line(5, 200, 5, 203, 3);
  screen.plot(9, 250, 3);
  // Background counts as drawing where it covers something: these two rows cut through the letters
  // of text row 3.
  screen.draw_box(0, 40, 799, 41, 0, true);  // over the letters
  std::vector<int> expected = range(40, 41);
  for (const int y : range(200, 203)) {
    expected.push_back(y);
  }
  expected.push_back(250);
  EXPECT_EQ(rows_after(version), expected);
  version = screen.frame_version();
  screen.set_palette_entry(3, 0x3F3F3F);
  // A new colour raises the palette's own version, which is compared here with a frame version, so
  // both must count on the same scale. No pixel index changes, hence no row is marked.
  EXPECT_GT(screen.palette_version(), version);
  EXPECT_EQ(rows_after(version), std::vector<int>{});
  // Text is written and scrolled first, so the clear is tested on a screen whose rows have moved.
  screen.locate(37, 1);
  screen.write("fin", After::line_break);
  screen.write("scrolled");
  version = screen.frame_version();
  screen.clear();
  EXPECT_EQ(rows_after(version), range(0, ScreenHeight - 1));
  EXPECT_TRUE(screen.pixels() == std::vector<std::uint8_t>(ScreenWidth * ScreenHeight, 0));
}

// One line typed at row 10, column 5, with the keys of a script.
struct LineCase {
  std::string_view script;
  std::string_view expected;
};

// A screen whose keys come from a script, with the cursor where a line is
// about to be typed.
struct LineEntryScreen {
  // EXPECT is used since the ASSERT macros return from the function, which a constructor does not
  // allow.
  LineEntryScreen(std::string_view script, int row, int column) : platform(parse_script(script).items) {
    EXPECT_TRUE(parse_script(script).errors.empty()) << script;
    screen.set_display_mode();
    screen.locate(row, column);
  }
  // Declared before the screen, which is built on it.
  HeadlessPlatform platform;
  Screen screen{platform};
};

// Types the script and Enter at row 10, column 5, checks what the screen shows and where the
// cursor ends, and gives back the line that was read.
std::string typed_line(std::string_view script) {
  LineEntryScreen entry(std::string(script) + "<ENTER>", 10, 5);
  Screen& screen = entry.screen;
  const std::string line = screen.read_line();
  // The screen shows exactly the line, and nothing after it.
  if (line.size() <= 90) {
    // Column 5 is index 4. A line of at most 90 characters ends by column 94, so it and the three
    // blanks after it fit in the row.
    EXPECT_EQ(grid_row(screen, 10).substr(4, line.size() + 3), line + "   ") << script;
  }
  // Enter goes to the row below the end of the line. Four letters give 11 + 8 / 100, row 11; 102
  // characters give 11 + 106 / 100, row 12.
  EXPECT_EQ(screen.current_row(), 11 + static_cast<int>((4 + line.size()) / 100)) << script;
  EXPECT_EQ(screen.current_column(), 1);
  return line;
}

TEST(LineEntry, EditingKeys) {
  // Typing inserts at the edit position and does not overwrite. Tab stops count from the start of
  // the line, not from the screen column: after "ab" six blanks follow, after eight letters a full
  // eight. The last expected text is split because the letter a after \xa4 would be read as
  // another hex digit.
  const LineCase cases[] = {
      {"rosa", "rosa"},
      {"rosx<BKSP>a", "rosa"},
      {"rsa<LEFT><LEFT>o", "rosa"},
      {"osa<HOME>r", "rosa"},
      {"rosa<HOME><END>e", "rosae"},
      {"rosae<LEFT><DEL>", "rosa"},
      {"rosa<DEL>", "rosa"},  // nothing to delete: a beep, no change
      {"abc<ESC>rosa", "rosa"},
      {"ab<TAB>c", "ab      c"},  // blanks up to the next multiple of 8
      {"abcdefgh<TAB>x", "abcdefgh        x"},
      {"<LEFT><BKSP>rosa", "rosa"},     // nothing before the start
      {"ro<RIGHT><RIGHT>sa", "rosa"},   // nothing after the end
      {"rosa<F1><PGUP><INS>", "rosa"},  // keys line entry does not use
      {"ñandú",
       "\xa4"
       "and"
       "\xa3"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(typed_line(c.script), c.expected);
  }
}

TEST(LineEntry, UpAndDownMoveByOneScreenRow) {
  const std::string hundred(100, 'a');
  // After 101 characters, one row up is 100 characters back, at index 1, so the x lands behind the
  // first a.
  EXPECT_EQ(typed_line(hundred + "b<UP>x"), "a" + std::string("x") + std::string(99, 'a') + "b");
  EXPECT_EQ(typed_line("ab<HOME><DOWN>x"), "xab");  // shorter than a row: no move
}

TEST(LineEntry, ShorterLineBlanksWhatItNoLongerCovers) {
  LineEntryScreen entry("rosarum<BKSP><BKSP><BKSP><ENTER>", 10, 5);
  Screen& screen = entry.screen;
  EXPECT_EQ(screen.read_line(), "rosa");
  // Seven cells are checked, as many as the longer word had, so letters left over from it would
  // show.
  EXPECT_EQ(grid_row(screen, 10).substr(4, 7), "rosa   ");
}

TEST(LineEntry, EnterBreaksAfterTheEndWhereverTheEditPositionIs) {
  // From column 98 the word runs over the row's end: "ros" fills row 36 and "ae" begins row 37.
  // Home puts the edit position back into row 36, and a break made from there would run into the
  // rest of the word.
  LineEntryScreen entry("rosae<HOME><ENTER>", 36, 98);
  Screen& screen = entry.screen;
  EXPECT_EQ(screen.read_line(), "rosae");
  EXPECT_EQ(grid_row(screen, 37).substr(0, 2), "ae");
  EXPECT_EQ(screen.current_column(), 1);
}

TEST(LineEntry, VeryLongLineNeitherCrashesNorLeavesTheGrid) {
  // 5000 characters are more than the 3700 cells of the grid, so the start of the line has
  // scrolled away when Home goes back to it. Delete then takes the first character and backspace
  // the last, which leaves 4998.
  const std::string long_line(5000, 'x');
  LineEntryScreen entry(long_line + "<HOME><DEL><END><BKSP><ENTER>", 17, 57);
  Screen& screen = entry.screen;
  EXPECT_EQ(screen.read_line(), std::string(4998, 'x'));
  EXPECT_LE(screen.current_row(), GridRows);
}

TEST(Keys, CodesAndLastBytes) {
  // An extended key is two bytes, 255 and a scan code. Its code holds the second byte in the high
  // part: 255 + 72 * 256 is 18687.
  EXPECT_EQ(key::key_code(key::extended_key(key::up)), 255 | (72 << 8));
  EXPECT_EQ(key::key_code("\r"), 13);
  EXPECT_EQ(key::last_byte(key::extended_key(key::down)), 80);
  // The down key and a capital P share the last byte 80, so that byte alone does not tell them
  // apart.
  EXPECT_EQ(key::last_byte("P"), 80);
}

TEST(Keys, PollingNeverWaitsAndWaitingGivesCodes) {
  HeadlessPlatform platform(parse_script("a<UP><SHOT s>b").items);
  int shots = 0;
  platform.on_shot([&shots](const Screen&, const std::string&) { ++shots; });
  Screen screen(platform);
  EXPECT_EQ(screen.poll_key(), "a");
  // wait_key gives a number where poll_key gives text; the key is taken from the same script.
  EXPECT_EQ(screen.wait_key(), 255 | (72 << 8));
  EXPECT_EQ(screen.poll_key(), "b");
  // The shot stands between two keys of the script. It is taken on the way to the second one and
  // is not handed out as a key.
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(screen.poll_key(), "");  // nothing left: an empty text, not the end of the run
  // Waiting cannot give an empty answer as polling does, so a script that has run out ends the
  // program by this exception.
  EXPECT_THROW(screen.wait_key(), ProgramExit);
}

TEST(Keys, TypeAheadBufferDropsTheSeventeenthKey) {
  KeyBuffer buffer;
  // The buffer holds 16 keys, so the pushes of a to p succeed and that of q is refused.
  for (int i = 0; i < 17; ++i) {
    EXPECT_EQ(buffer.push(std::string(1, static_cast<char>('a' + i))), i < 16);
  }
  EXPECT_EQ(buffer.pop(), "a");
  // Taking one key out makes room for one more, which goes to the end. What follows shows that the
  // refused q left no trace.
  EXPECT_TRUE(buffer.push("z"));
  std::string rest;
  while (auto key_text = buffer.pop()) {
    rest += *key_text;
  }
  EXPECT_EQ(rest, "bcdefghijklmnopz");
}

TEST(Script, TokensAndErrors) {
  // Nine items: the line break between the tokens is not a key and adds none.
  const ParsedScript parsed = parse_script("a<ENTER>\n<UP><LT><BYTE 200><F10><SHOT x-1_b><CLOSE>ñ");
  // ASSERT here and for the count, because the lines below index the items directly.
  ASSERT_TRUE(parsed.errors.empty());
  ASSERT_EQ(parsed.items.size(), 9U);
  EXPECT_EQ(std::get<ScriptKey>(parsed.items[1]).key_text, "\r");
  EXPECT_EQ(std::get<ScriptKey>(parsed.items[2]).key_text, key::extended_key(72));
  EXPECT_EQ(std::get<ScriptKey>(parsed.items[3]).key_text, "<");
  EXPECT_EQ(std::get<ScriptKey>(parsed.items[4]).key_text, std::string(1, static_cast<char>(200)));
  EXPECT_EQ(std::get<ScriptKey>(parsed.items[5]).key_text, key::extended_key(68));
  EXPECT_EQ(std::get<ScriptShot>(parsed.items[6]).name, "x-1_b");
  EXPECT_TRUE(std::holds_alternative<ScriptClose>(parsed.items[7]));
  // Plain characters are turned from UTF-8 into CP437, so the two bytes of ñ become one.
  EXPECT_EQ(std::get<ScriptKey>(parsed.items[8]).key_text, "\xa4");

  struct Bad {
    std::string_view script;
    int line;
    int column;
  };
  // Lines and columns count from 1, and an error in a token points at its opening bracket, also
  // when the closing one is missing. The euro sign has no place in CP437 and is reported at its
  // own column, 4.
  for (const Bad bad : {Bad{"ab\n<FOO>", 2, 1}, Bad{"x<SHOT a/b>", 1, 2}, Bad{"<BYTE 256>", 1, 1}, Bad{"abc€", 1, 4},
                        Bad{"a<ENTER", 1, 2}, Bad{"<SHOT >", 1, 1}}) {
    SCOPED_TRACE(bad.script);
    const ParsedScript failed = parse_script(bad.script);
    // front() needs at least one error to look at.
    ASSERT_FALSE(failed.errors.empty());
    EXPECT_EQ(failed.errors.front().line, bad.line);
    EXPECT_EQ(failed.errors.front().column, bad.column);
  }
}

}  // namespace
}  // namespace vorsa
