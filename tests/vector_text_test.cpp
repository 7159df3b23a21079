// The turtle interpreter, the vector text writer and the three letter styles,
// down to the pixel.
#include "screen/vector_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "screen/cp437.hpp"
#include "screen/glyph_programs.hpp"
#include "screen/headless_platform.hpp"
#include "screen/screen.hpp"
#include "screen/turtle.hpp"

namespace vorsa {
namespace {

using namespace literals;
using Pixels = std::set<std::pair<int, int>>;

// A bare screen and writer; nothing else of the program is needed to draw.
struct Canvas {
  HeadlessPlatform platform{{}};
  Screen screen{platform};
  VectorWriter writer{screen};

  Pixels lit() const {
    Pixels result;
    for (int y = 0; y < ScreenHeight; ++y) {
      for (int x = 0; x < ScreenWidth; ++x) {
        if (screen.pixel(x, y) != 0) {
          result.insert({x, y});
        }
      }
    }
    return result;
  }
};

std::string describe(const Pixels& pixels) {
  std::ostringstream out;
  for (const auto& [x, y] : pixels) {
    out << '(' << x << ',' << y << ')';
  }
  return out.str();
}

TEST(Turtle, DesignedProgramsEndWhereExpectedAndDrawExactlyTheirPixels) {
  struct Case {
    std::string_view program;
    PixelPoint end;
    std::optional<Pixels> drawn;  // nullopt: not checked here
  };
  const Case cases[] = {
      {GlyphPrograms[1], {110, 109}, std::nullopt},   // style 0 "a"
      {GlyphPrograms[39], {116, 114}, std::nullopt},  // style 1 "m"
      {GlyphPrograms[78], {110, 112}, std::nullopt},  // style 2 "z"
      {"bd12r", {101, 112}, Pixels{{100, 112}, {101, 112}}},
      {"bd6r6", {106, 106}, Pixels{{100, 106}, {101, 106}, {102, 106}, {103, 106}, {104, 106}, {105, 106}, {106, 106}}},
      {"e2", {102, 98}, Pixels{{100, 100}, {101, 99}, {102, 98}}},
      {"nl5", {100, 100}, Pixels{{95, 100}, {96, 100}, {97, 100}, {98, 100}, {99, 100}, {100, 100}}},
      {"br3", {103, 100}, Pixels{}},
      {"BD12R", {101, 112}, Pixels{{100, 112}, {101, 112}}},  // upper case alike
      {"r-2", {98, 100}, Pixels{{98, 100}, {99, 100}, {100, 100}}},
      {"d", {100, 101}, Pixels{{100, 100}, {100, 101}}},      // no count: one unit
      {"x r;2", {101, 100}, Pixels{{100, 100}, {101, 100}}},  // ";" ends the count; other characters are skipped
      {"m5,7", {5, 7}, std::nullopt},                         // absolute: not relative, not scaled
      {"m-3,2", {97, 102}, std::nullopt},                     // relative because a number is negative
      {"bm+3,1", {103, 101}, Pixels{}},
      {"nm+9,9r", {101, 100}, std::nullopt},  // N returns to the start
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program));
    Canvas canvas;
    canvas.screen.set_text_colour(3);
    canvas.screen.set_pen({100, 100});
    run_turtle(canvas.screen, c.program);
    EXPECT_EQ(canvas.screen.pen().x_px, c.end.x_px);
    EXPECT_EQ(canvas.screen.pen().y_px, c.end.y_px);
    if (c.drawn) {
      EXPECT_EQ(describe(canvas.lit()), describe(*c.drawn));
    }
  }
}

TEST(Turtle, StyleZeroAReachesItsDesignedExtent) {
  Canvas canvas;
  canvas.screen.set_pen({100, 100});
  run_turtle(canvas.screen, GlyphPrograms[1]);
  const Pixels lit = canvas.lit();
  ASSERT_FALSE(lit.empty());
  int left = 800, right = 0, top = 600, bottom = 0;
  for (const auto& [x, y] : lit) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  EXPECT_EQ(left, 100);
  EXPECT_EQ(right, 110);
  EXPECT_EQ(top, 102);
  EXPECT_EQ(bottom, 112);
}

TEST(Turtle, ScaleAndColourLastBeyondTheString) {
  Canvas canvas;
  canvas.screen.set_pen({100, 100});
  run_turtle(canvas.screen, "s8c4");
  EXPECT_EQ(canvas.screen.turtle_scale(), 2.0F);
  EXPECT_EQ(canvas.screen.text_colour(), 4);
  run_turtle(canvas.screen, "r3");
  EXPECT_EQ(canvas.screen.pen().x_px, 106);
  EXPECT_EQ(canvas.screen.pixel(106, 100), 4);
  // A diagonal at scale 2: k = 3 * 2 * 1.4142135 + 0.5 cut = 8 steps of
  // 0.70710677 from 106.5, 100.5.
  run_turtle(canvas.screen, "f3");
  EXPECT_EQ(canvas.screen.pen().x_px, 112);
  EXPECT_EQ(canvas.screen.pen().y_px, 106);
  // M is scaled when relative.
  run_turtle(canvas.screen, "bm+2,-1");
  EXPECT_EQ(canvas.screen.pen().x_px, 116);
  EXPECT_EQ(canvas.screen.pen().y_px, 104);
}

TEST(Turtle, CommandMissingItsNumberEndsTheStringWithThePenUnmoved) {
  for (const std::string_view program : {"r3c", "r3s", "r3m5", "r3m5,", "r3m,4", "r3m+2,x"}) {
    SCOPED_TRACE(std::string(program));
    Canvas canvas;
    canvas.screen.set_text_colour(3);
    canvas.screen.set_pen({100, 100});
    run_turtle(canvas.screen, std::string(program) + "r9");
    EXPECT_EQ(canvas.screen.pen().x_px, 100);
    EXPECT_EQ(canvas.screen.pen().y_px, 100);
    EXPECT_EQ(canvas.screen.pixel(103, 100), 3);  // what ran before stays drawn
    EXPECT_EQ(canvas.screen.pixel(104, 100), 0);  // nothing after it runs
  }
}

TEST(Turtle, MDrawsAConnectedLineFromPixelToPixel) {
  Canvas canvas;
  canvas.screen.set_text_colour(3);
  canvas.screen.set_pen({100, 112});
  run_turtle(canvas.screen, "m+5,-10");
  EXPECT_EQ(canvas.screen.pen().x_px, 105);
  EXPECT_EQ(canvas.screen.pen().y_px, 102);
  const Pixels lit = canvas.lit();
  EXPECT_TRUE(lit.contains({100, 112}));
  EXPECT_TRUE(lit.contains({105, 102}));
  for (int y = 102; y <= 112; ++y) {
    int on_row = 0;
    for (int x = 100; x <= 105; ++x) {
      on_row += lit.contains({x, y}) ? 1 : 0;
    }
    EXPECT_GE(on_row, 1) << "gap on row " << y;
  }
}

TEST(Turtle, DrawingOffTheScreenIsClipped) {
  Canvas canvas;
  canvas.screen.set_text_colour(3);
  canvas.screen.set_pen({795, 595});
  run_turtle(canvas.screen, "r20d20m+30,30");
  EXPECT_EQ(canvas.screen.pen().x_px, 845);
  EXPECT_EQ(canvas.screen.pen().y_px, 645);
  EXPECT_EQ(canvas.screen.pixel(799, 595), 3);
  EXPECT_EQ(canvas.lit().size(), 5U);
}

TEST(VectorText, AmoFromLayoutCodes) {
  Canvas canvas;
  canvas.writer.write_vector_text("c03u02t06", "amo");
  EXPECT_EQ(canvas.writer.pen().x_px, 88);
  EXPECT_EQ(canvas.writer.pen().y_px, 40);
  ASSERT_EQ(canvas.screen.vector_texts().size(), 1U);
  const VectorTextRecord& record = canvas.screen.vector_texts().front();
  EXPECT_EQ(record.x_px, 48);
  EXPECT_EQ(record.y_px, 40);
  EXPECT_EQ(record.colour, 3);
  EXPECT_EQ(record.style, 0);
  EXPECT_EQ(record.text, "amo");
  for (const auto& [x, y] : canvas.lit()) {
    ASSERT_EQ(canvas.screen.pixel(x, y), 3) << x << "," << y;
    ASSERT_TRUE(x >= 48 && x < 88 && y >= 40 && y <= 60) << x << "," << y;
  }
}

TEST(VectorText, AdvanceOfEachKindOfCharacter) {
  struct Case {
    std::string_view text;
    int style;
    int x_after;
  };
  const Case cases[] = {
      {"a", 0, 62},        {"i", 0, 52}, {" ", 0, 59}, {".", 0, 52},
      {",", 0, 52},        {"-", 0, 57}, {"1", 0, 51}, {"\xA0", 0, 62},  // á (CP437) draws as a
      {"\x82\xA4", 0, 61},                                               // é as e; ñ, no letter, nothing
      {"m", 1, 67},  // style 1: second copy one pixel down, no extra width
      {"z", 2, 62},  // style 2: ends at x + 10, second copy one right
      {"a", 3, 51},  // no such style: nothing drawn
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " style " + std::to_string(c.style));
    Canvas canvas;
    canvas.writer.write_vector_text("t06u02f0" + std::to_string(c.style), c.text);
    EXPECT_EQ(canvas.writer.pen().x_px, c.x_after);
    if (c.style == 3 || c.text == "1" || c.text == " ") {
      EXPECT_TRUE(canvas.lit().empty());
    }
  }
}

// The measure the screens cut forms by is exactly how far writing moves the
// pen, for every letter in every style and for the other characters.
TEST(VectorText, TextWidthIsThePensAdvance) {
  std::string letters;
  for (char c = 'a'; c <= 'z'; ++c) {
    letters += c;
  }
  for (int style = 0; style <= 3; ++style) {
    for (const std::string& text : {letters, std::string("COGNOSCENDI"), std::string("amatus -a -um, esse."),
                                    std::string("\x82\xA4 1"), std::string()}) {
      SCOPED_TRACE(text + " style " + std::to_string(style));
      Canvas canvas;
      canvas.writer.write_vector_text("t06u02f0" + std::to_string(style), text);
      EXPECT_EQ(canvas.writer.text_width(text, style), canvas.writer.pen().x_px - 48);
    }
  }
}

TEST(VectorText, LayoutReadsThreeCharactersAtATime) {
  struct Case {
    std::string_view layout;
    int x;
    int y;
    int style;
  };
  const Case cases[] = {
      {"u01t5u03", 40, 20, 0},  // "5u" is 5; "03" starts with the ignored letter 0
      {"t10u03p02", 80, 100, 0}, {"u05q02f01", 0, 60, 1}, {"t 7u-1", 56, -20, 0},  // blanks skipped, a sign allowed
      {"txxu02z99f2", 0, 40, 2},                    // no number is 0; unknown letters skipped; short last value
      {"t.5", 4, 0, 0},          {"T09", 0, 0, 0},  // code letters are lower case
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.layout));
    Canvas canvas;
    canvas.writer.write_vector_text(c.layout, "");
    EXPECT_EQ(canvas.writer.pen().x_px, c.x);
    EXPECT_EQ(canvas.writer.pen().y_px, c.y);
    EXPECT_EQ(canvas.writer.pen().style, c.style);
    EXPECT_TRUE(canvas.screen.vector_texts().empty());
  }
}

// The writer reads values in whole tenths; every value of two characters
// must move the pen as the decimal number it starts with, rounded to the
// nearest pixel (halves to even), would.
TEST(VectorText, EveryTwoCharacterValueReadsAsItsDecimalNumber) {
  const auto decimal = [](std::string_view value) {
    while (!value.empty() && value.front() == ' ') {
      value.remove_prefix(1);
    }
    if (!value.empty() && value.front() == '+') {
      value.remove_prefix(1);
    }
    double number = 0.0;
    std::from_chars(value.data(), value.data() + value.size(), number, std::chars_format::fixed);
    return number;
  };
  const auto nearest = [](double value) { return static_cast<int>(std::nearbyint(value)); };
  Canvas canvas;
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const std::string value{static_cast<char>(first), static_cast<char>(second)};
      const double number = decimal(value);
      SCOPED_TRACE("value \"" + value + "\" (" + std::to_string(first) + ", " + std::to_string(second) + ")");
      canvas.writer.write_vector_text("t10u10c00f00", "");
      canvas.writer.write_vector_text("t" + value, "");
      ASSERT_EQ(canvas.writer.pen().x_px, nearest(8 * number));
      canvas.writer.write_vector_text("u" + value, "");
      ASSERT_EQ(canvas.writer.pen().y_px, nearest(20 * number));
      canvas.writer.write_vector_text("u10p" + value, "");
      ASSERT_EQ(canvas.writer.pen().y_px, nearest(200 + 20 * number));
      canvas.writer.write_vector_text("u10q" + value, "");
      ASSERT_EQ(canvas.writer.pen().y_px, nearest(200 - 20 * number));
      canvas.writer.write_vector_text("c" + value + "f" + value, "");
      ASSERT_EQ(canvas.writer.pen().colour, nearest(number));
      ASSERT_EQ(canvas.writer.pen().style, nearest(number));
      ASSERT_EQ(canvas.writer.pen().colour_command, "c" + value);
    }
  }
  // A value cut short by the end of the layout.
  canvas.writer.write_vector_text("t5", "");
  EXPECT_EQ(canvas.writer.pen().x_px, 40);
  canvas.writer.write_vector_text("t.", "");
  EXPECT_EQ(canvas.writer.pen().x_px, 0);
}

TEST(VectorText, SecondCallContinuesOnTheBandInTheNewColour) {
  Canvas canvas;
  canvas.writer.write_vector_text("c03u02t06", "am");
  canvas.writer.write_vector_text("c01", "o");
  EXPECT_EQ(canvas.writer.pen().x_px, 88);
  ASSERT_EQ(canvas.screen.vector_texts().size(), 2U);
  EXPECT_EQ(canvas.screen.vector_texts()[1].x_px, 74);
  EXPECT_EQ(canvas.screen.vector_texts()[1].colour, 1);
  Canvas whole;
  whole.writer.write_vector_text("c03u02t06", "amo");
  for (const auto& [x, y] : whole.lit()) {
    ASSERT_EQ(canvas.screen.pixel(x, y), x < 74 ? 3 : 1) << x << "," << y;
  }
  EXPECT_EQ(canvas.lit(), whole.lit());
}

// Writing a table again over itself, as flipping from tense to tense does,
// leaves the list of texts as it was after the first writing: a text that
// blanked a band takes the earlier texts from its start on with it, while
// those left of it or on other bands stay.
TEST(VectorText, TextsBlankedByALaterOneLeaveTheList) {
  Canvas canvas;
  const auto write_table = [&canvas](std::string_view title) {
    canvas.writer.write_vector_text("c02u03t06", title);
    canvas.writer.write_vector_text("c01u07t07", "primera");
    canvas.writer.write_vector_text("c03u07t25", "segunda");
  };
  // Flipped many times, past the lengths at which the list is cleaned
  // while being written.
  for (int flip = 0; flip < 301; ++flip) {
    write_table(flip % 2 == 0 ? "Presente indicativo" : "Futuro indicativo");
  }
  const auto texts = [&canvas] {
    std::vector<std::string> out;
    for (const VectorTextRecord& record : canvas.screen.vector_texts()) {
      out.push_back(std::to_string(record.x_px) + " " + std::to_string(record.y_px) + " " + record.text);
    }
    return out;
  };
  EXPECT_EQ(texts(), (std::vector<std::string>{"48 60 Presente indicativo", "56 140 primera", "200 140 segunda"}));
  // Rewritten from further left, the band's earlier texts from there on go too.
  canvas.writer.write_vector_text("c01u07t03", "x");
  EXPECT_EQ(texts(), (std::vector<std::string>{"48 60 Presente indicativo", "24 140 x"}));
  canvas.writer.write_vector_text("c01u07t20", "y");
  EXPECT_EQ(texts(), (std::vector<std::string>{"48 60 Presente indicativo", "24 140 x", "160 140 y"}));
}

TEST(VectorText, ShorterTextOverALongerOneLeavesNothingBehind) {
  Canvas canvas;
  canvas.writer.write_vector_text("c03u02t06", "abcdef");
  canvas.writer.write_vector_text("c04u02t06", "ab");
  Canvas fresh;
  fresh.writer.write_vector_text("c04u02t06", "ab");
  EXPECT_EQ(canvas.screen.pixels(), fresh.screen.pixels());
}

// The letter styles have a to z only: a capital draws as its small letter,
// an accented vowel as the plain one, and the recorded text keeps both.
TEST(VectorText, CapitalsAndAccentedVowelsDrawAsTheirPlainLetters) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"AMO VIDEO", "amo video"},
      {"Perífrasis  número  declinación  Impf. subj."_cp.str(), "perifrasis  numero  declinacion  impf. subj."},
      {"á é í ó ú ü É Ü"_cp.str(), "a e i o u u e u"},
  };
  for (const auto& [text, plain] : cases) {
    for (const std::string_view layout : {"f00", "f01", "f02"}) {
      SCOPED_TRACE(cp437_to_utf8(text) + " " + std::string(layout));
      Canvas written;
      written.writer.write_vector_text(std::string("c03u02t06") + std::string(layout), text);
      Canvas lower;
      lower.writer.write_vector_text(std::string("c03u02t06") + std::string(layout), plain);
      EXPECT_EQ(written.screen.pixels(), lower.screen.pixels());
      EXPECT_EQ(written.writer.pen().x_px, lower.writer.pen().x_px);
      EXPECT_EQ(written.screen.vector_texts().front().text, text);
    }
  }
}

TEST(VectorText, TextPastTheRightEdgeIsClipped) {
  Canvas canvas;
  canvas.writer.write_vector_text("c03u02t95", "mmmmmmmmmm");
  EXPECT_EQ(canvas.writer.pen().x_px, 760 + 10 * 12);
  const Pixels lit = canvas.lit();
  EXPECT_TRUE(std::any_of(lit.begin(), lit.end(), [](const auto& p) { return p.first == 799; }));
  // Off the screen the letters still advance as they would on it.
  canvas.writer.write_vector_text("", "abc");
  Canvas on_screen;
  on_screen.writer.write_vector_text("c03u02t06", "abc");
  EXPECT_EQ(canvas.writer.pen().x_px - 880, on_screen.writer.pen().x_px - 48);
  EXPECT_EQ(canvas.lit(), lit);
}

TEST(VectorText, ColourCommandCarriesIntoLaterBitmapText) {
  Canvas canvas;
  canvas.screen.set_text_colour(1);
  canvas.writer.write_vector_text("c03u02t06", "a");
  canvas.screen.locate(10, 1);
  canvas.screen.write("x");
  EXPECT_EQ(canvas.screen.cell(10, 1).colour, 3);
}

// The whole alphabet and "amo" in each letter style, pixel for pixel,
// against the pictures in tests/fixtures ('#' a pixel of colour 3, '.' the
// background; one line per row of the 21-row band, from the text's start to
// where the pen ends). They were written by running this test with
// VORSA_WRITE_FIXTURES=1, then turned into enlarged images (rows of '#' and
// '.' as a PBM bitmap) and checked letter by letter against the glyph
// programs.
struct Picture {
  std::string_view fixture;
  std::string_view layout;
  std::string_view text;
};

std::string picture_of(const Screen& screen, int left, int top, int right) {
  std::string rows;
  for (int y = top; y <= top + 20; ++y) {
    for (int x = left; x < right; ++x) {
      const int value = screen.pixel(x, y);
      rows += value == 0 ? '.' : value == 3 ? '#' : '?';
    }
    rows += '\n';
  }
  return rows;
}

TEST(VectorText, LetterStylesMatchTheirPictures) {
  const Picture pictures[] = {
      {"alphabet_style0.txt", "c03u01t01f00", "abcdefghijklmnopqrstuvwxyz"},
      {"alphabet_style1.txt", "c03u01t01f01", "abcdefghijklmnopqrstuvwxyz"},
      {"alphabet_style2.txt", "c03u01t01f02", "abcdefghijklmnopqrstuvwxyz"},
      {"amo_style0.txt", "c03u02t06f00", "amo"},
  };
  const bool write_fixtures = std::getenv("VORSA_WRITE_FIXTURES") != nullptr;
  for (const auto& p : pictures) {
    SCOPED_TRACE(std::string(p.fixture));
    Canvas canvas;
    canvas.writer.write_vector_text(p.layout, p.text);
    const VectorTextRecord& record = canvas.screen.vector_texts().front();
    const int right = canvas.writer.pen().x_px;
    for (const auto& [x, y] : canvas.lit()) {
      ASSERT_TRUE(x >= record.x_px && x < right && y >= record.y_px && y <= record.y_px + 20) << x << "," << y;
    }
    const std::string drawn = picture_of(canvas.screen, record.x_px, record.y_px, right);
    const std::filesystem::path file = std::filesystem::path(VORSA_FIXTURES_DIR) / p.fixture;
    if (write_fixtures) {
      std::ofstream(file, std::ios::binary) << drawn;
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "missing " << file;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(drawn, expected.str());
  }
}

// The writer exactly as the letters are defined: every glyph program run by
// the interpreter, every band blanked pixel by pixel up to the right edge.
class ReferenceWriter {
 public:
  explicit ReferenceWriter(Screen& screen) : screen_(screen) {}

  void write(std::string_view layout, std::string_view text) {
    for (std::size_t at = 0; at < layout.size(); at += 3) {
      const std::string value(layout.substr(at + 1, 2));
      const int number = std::atoi(value.c_str());
      switch (layout[at]) {
        case 't': x_ = 8 * number; break;
        case 'u': y_ = 20 * number; break;
        case 'c': colour_command_ = "c" + value; break;
        case 'f': style_ = number; break;
        default: break;
      }
    }
    for (char ch : text) {
      ch = ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
      ch = ch == '\xA0' ? 'a' : ch == '\x82' ? 'e' : ch;  // á and é draw as a and e
      for (int y = std::max(y_, 0); y <= std::min(y_ + 20, ScreenHeight - 1); ++y) {
        for (int x = std::max(x_, 0); x < ScreenWidth; ++x) {
          screen_.plot(x, y, 0);
        }
      }
      screen_.plot(x_, y_, 0);
      run_turtle(screen_, "s4");
      const int entry = 26 * style_ + (ch - 96);
      if (ch == ' ') {
        screen_.set_pen({x_ + 8, y_});
      } else if (ch == '.' || ch == ',') {
        run_turtle(screen_, colour_command_ + "bd12r");
      } else if (ch == '-') {
        run_turtle(screen_, colour_command_ + "bd6r6");
      } else if (ch >= 'a' && ch <= 'z' && entry >= 1 && entry <= 78) {
        const std::string program = colour_command_ + std::string(GlyphPrograms[static_cast<std::size_t>(entry)]);
        run_turtle(screen_, program);
        if (style_ == 1 || style_ == 0 || style_ == 2) {
          screen_.set_pen(style_ == 1 ? PixelPoint{x_, y_ + 1} : PixelPoint{x_ + 1, y_});
          run_turtle(screen_, program);
        }
      }
      x_ = screen_.pen().x_px + 3;
    }
  }

  int x() const { return x_; }

 private:
  Screen& screen_;
  int x_ = 0;
  int y_ = 0;
  std::string colour_command_;
  int style_ = 0;
};

// Glyphs drawn from their traced pixels and blanking that skips clean rows
// must leave every pixel, the pen and the colour as the plain algorithm
// does: texts in every style at many positions, partly off the right and
// bottom edges, over older letters, bitmap text and frames, in plain and
// unusual colour codes.
TEST(VectorText, FastDrawingMatchesRunningEveryProgram) {
  Canvas fast;
  HeadlessPlatform reference_platform{{}};
  Screen reference_screen{reference_platform};
  ReferenceWriter reference{reference_screen};
  std::mt19937 random(1927);
  const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  // A layout value as the screens write it: two characters, "-5", "07", "42".
  const auto two_characters = [](int value) {
    return value >= 0 && value < 10 ? "0" + std::to_string(value) : std::to_string(value);
  };
  const std::string characters = "abcdefghijklmnopqrstuvwxyzAMOQWZ  .,-1\xA0\x82";
  const std::vector<std::string> colours = {"c03", "c01", "c15", "c 4", "c12", "c3x", "c  ", "c-1", "c+2"};
  for (Screen* screen : {&fast.screen, &reference_screen}) {
    screen->set_display_mode();
    screen->set_text_colour(4);
  }
  for (int round = 0; round < 600; ++round) {
    std::string layout = "t" + two_characters(pick(-5, 99)) + "u" + two_characters(pick(-9, 32));
    if (pick(0, 3) != 0) {
      layout += colours[static_cast<std::size_t>(pick(0, static_cast<int>(colours.size()) - 1))];
    }
    layout += "f0" + std::to_string(pick(0, 3));
    std::string text;
    for (int length = pick(1, round % 50 == 0 ? 300 : 12); length > 0; --length) {
      text += characters[static_cast<std::size_t>(pick(0, static_cast<int>(characters.size()) - 1))];
    }
    SCOPED_TRACE("round " + std::to_string(round) + ": " + layout + " \"" + text + "\"");
    if (round % 7 == 0) {  // older bitmap text and a frame under the band
      for (Screen* screen : {&fast.screen, &reference_screen}) {
        screen->locate(round % 37 + 1, round % 90 + 1);
        screen->write("Texto anterior", After::line_break);
        screen->draw_box(round % 700, round % 500, round % 700 + 90, round % 500 + 30, 12, false);
      }
    }
    fast.writer.write_vector_text(layout, text);
    reference.write(layout, text);
    ASSERT_EQ(fast.writer.pen().x_px, reference.x());
    ASSERT_EQ(fast.screen.pen().x_px, reference_screen.pen().x_px);
    ASSERT_EQ(fast.screen.pen().y_px, reference_screen.pen().y_px);
    ASSERT_EQ(fast.screen.text_colour(), reference_screen.text_colour());
    ASSERT_TRUE(fast.screen.pixels() == reference_screen.pixels());
    if (round % 100 == 99) {
      fast.screen.clear();
      reference_screen.clear();
    }
  }
}

}  // namespace
}  // namespace vorsa
