// Stems and endings in their own colours: a form's two writes, and every
// kind of table screen as its snapshot shows the forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "inflection/records.hpp"
#include "screen/layout.hpp"
#include "screen/palette.hpp"
#include "shell/form_text.hpp"
#include "shell/program.hpp"
#include "tests/harness.hpp"
#include "tests/support.hpp"
#include "tests/verb_screen_support.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {
namespace {

using testing::Run;
using testing::Shot;

using Record = testing::VectorText;

// The .vec lines of a snapshot, each write as it was made.
std::vector<Record> records_of(const Shot& shot) { return testing::read_vectors(shot.vectors); }

// How many pixels of a palette entry lie in a box of the picture.
int pixels_of(const Shot& shot, int entry, int left_px, int right_px, int top_px) {
  // Counts instead of answering yes or no, so a caller can demand that a colour is present (more
  // than 0) or wholly absent (exactly 0).
  int count = 0;
  for (int y = top_px; y < top_px + 20; ++y) {
    // The right edge is held to 800 because callers estimate widths at 8 pixels a byte, which can
    // run past the picture for a long form. The top edge is not held, so a caller must pass a row
    // whose 20 pixel lines lie inside the picture.
    for (int x = left_px; x < std::min(right_px, 800); ++x) {
      count += shot.pixel(x, y) == entry ? 1 : 0;
    }
  }
  return count;
}

// A form as a table shows it at a writer row and column: the stem part, then
// the ending part; an empty stem is a form cut into its ending, an empty
// ending a form drawn whole.
struct Shown {
  // Row and column are multiplied by 20 and 8 to give pixels: row 7, column 10 is the place x 80,
  // y 140.
  int row = 0;
  int column = 0;
  std::string stem;
  std::string ending;
};

// The bar marks the cut, so an empty part stays visible in a failure message: "row 8 column 28:
// ros|am" against "row 7 column 28: domine|".
std::string describe(const Shown& shown) {
  return "row " + std::to_string(shown.row) + " column " + std::to_string(shown.column) + ": " + shown.stem + "|" +
         shown.ending;
}

// The last write at the form's place must be its first part, in its colour,
// and the next write its ending where the stem ended, or nothing of the line.
// In the picture the stem's letters are colour 3 and the ending's colour 14.
void expect_shown(const Shot& shot, const Shown& shown) {
  SCOPED_TRACE(describe(shown));
  const std::vector<Record> records = records_of(shot);
  const int x_px = 8 * shown.column;
  const int y_px = 20 * shown.row;
  // Searched from the back, since a place may be written more than once and the last write is the
  // one that counts. base() of a reverse iterator points one past the element found, so `at` is
  // the write after the first part; when nothing matches it is begin().
  const auto at = std::find_if(records.rbegin(), records.rend(), [&](const Record& record) {
                    return record.x_px == x_px && record.y_px == y_px;
                  }).base();
  // Must stop the function here: with `at` at begin() there is no earlier record for std::prev to
  // step back to.
  ASSERT_TRUE(at != records.begin()) << "nothing written there";
  const Record& first = *std::prev(at);
  const bool ending_only = shown.stem.empty();
  EXPECT_EQ(first.text, ending_only ? shown.ending : shown.stem);
  EXPECT_EQ(first.colour, ending_only ? colour::ending : colour::stem);
  // The end test comes first because the first part may be the very last write. The colour test
  // keeps a neighbouring column's form from counting as an ending: after "bonus" at column 24, a
  // write of "bona" at column 48 is on the same line and further right, but in the stem colour.
  const bool continued = at != records.end() && at->y_px == y_px && at->x_px > x_px && at->colour == colour::ending;
  if (ending_only || shown.ending.empty()) {
    EXPECT_FALSE(continued) << "a form in one part is one write, but " << at->text << " follows";
    // An estimate of one 8-pixel cell per byte, not the measured width of the letters.
    const int width_px = 8 * static_cast<int>(first.text.size());
    const int other = first.colour == colour::stem ? colour::ending : colour::stem;
    EXPECT_GT(pixels_of(shot, first.colour, x_px, x_px + width_px, y_px), 0);
    // A one-part form must show its own colour and none of the other, so a form split by mistake
    // fails in the picture as well as in the records.
    EXPECT_EQ(pixels_of(shot, other, x_px, x_px + width_px, y_px), 0);
    return;
  }
  ASSERT_TRUE(continued) << "no ending follows the stem";
  EXPECT_EQ(at->text, shown.ending);
  // The boundary between the two colours is read from the ending's own record, since the stem's
  // drawn width depends on its letters. The boxes are half-open, so this pixel column belongs to
  // the ending's box alone.
  const int ending_x_px = at->x_px;
  const int ending_width_px = 8 * static_cast<int>(shown.ending.size());
  EXPECT_GT(pixels_of(shot, colour::stem, x_px, ending_x_px, y_px), 0);
  EXPECT_EQ(pixels_of(shot, colour::ending, x_px, ending_x_px, y_px), 0);
  EXPECT_GT(pixels_of(shot, colour::ending, ending_x_px, ending_x_px + ending_width_px, y_px), 0);
  EXPECT_EQ(pixels_of(shot, colour::stem, ending_x_px, ending_x_px + ending_width_px, y_px), 0);
}

TEST(WriteForm, StemThenEndingWhereTheStemEnded) {
  struct Case {
    Form form;
    std::vector<std::pair<int, std::string>> writes;  // colour and text
  };
  // Covers each way the parts can be empty: both filled gives two writes, one filled gives one
  // write in that part's colour, and none filled gives no write at all. A missing form counts as a
  // stem, so its dash takes the stem colour.
  const Case cases[] = {
      {{"amav", "erunt"}, {{colour::stem, "amav"}, {colour::ending, "erunt"}}},
      {{"amat", "us sum"}, {{colour::stem, "amat"}, {colour::ending, "us sum"}}},
      {{"mone", ""}, {{colour::stem, "mone"}}},
      {missing_form(), {{colour::stem, "-"}}},
      {{"", "-um"}, {{colour::ending, "-um"}}},
      {{"", ""}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form.stem + "|" + c.form.ending);
    // Declared outside the run because the drawing lambda sets them and the checks read them
    // later.
    int stem_end_px = 0;
    int pen_row_px = 0;
    testing::run_on_program(
        "",
        [&](Program& program) {
          // The stem is first written alone, at the same column, to learn where the pen stops
          // after it. Row 5 differs from the form's row 7, so this write cannot itself supply the
          // 140 expected of pen_row_px.
          program.writer.write_vector_text(Layout().row(5).column(10).style(2), c.form.stem);
          stem_end_px = program.writer.pen().x_px;
          // The measuring write has to be gone before the form is drawn, or it would be counted
          // among the form's writes. The pen position is saved before this.
          program.screen.clear();
          // No style is given here, so the comparison with stem_end_px holds only while the style
          // in force has the letter widths of style 2, used for measuring.
          write_form(program.writer, Layout().row(7).column(10), c.form);
          pen_row_px = program.writer.pen().y_px;
        },
        [&](Program& program) {
          const std::vector<VectorTextRecord>& records = program.screen.vector_texts();
          // Stops before the loop, which uses the index of a record to reach into c.writes.
          ASSERT_EQ(records.size(), c.writes.size());
          for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].colour, c.writes[i].first);
            EXPECT_EQ(records[i].text, c.writes[i].second);
            EXPECT_EQ(records[i].y_px, 140);
            // The first write starts at 8 * 10 = 80 whichever part it is, so an ending without a
            // stem starts there too.
            EXPECT_EQ(records[i].x_px, i == 0 ? 80 : stem_end_px) << "the ending starts where the stem ended";
          }
        });
    EXPECT_EQ(pen_row_px, 140) << "the layout is applied even when nothing is written";
  }
}

TEST(WriteForm, DrawsTheSameLettersAsTheWholeFormInTwoColours) {
  // Runs each drawing in a program of its own and copies the pixels out, so that two pictures can
  // be compared after both runs.
  const auto picture = [](const std::function<void(Program&)>& draw) {
    std::vector<std::uint8_t> pixels;
    testing::run_on_program("", draw, [&pixels](Program& program) { pixels = program.screen.pixels(); });
    return pixels;
  };
  for (const std::string style : {"f00", "f01", "f02"}) {
    SCOPED_TRACE(style);
    const auto whole = picture([&style](Program& program) {
      program.writer.write_vector_text(Layout().row(7).column(10).style(style).colour(colour::stem), "amaverunt.");
    });
    const auto split = picture([&style](Program& program) {
      write_form(program.writer, Layout().row(7).column(10).style(style), Form{"amav", "erunt."});
    });
    ASSERT_EQ(whole.size(), split.size());
    int ending_pixels = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
      // The one difference allowed is the ending colour where the whole form has the stem colour.
      // An ending pixel over background fails, so a letter shifted by even one pixel is caught.
      const bool same = split[i] == whole[i] || (split[i] == colour::ending && whole[i] == colour::stem);
      // Turns the index back into x and y: 112850 is x 50, y 141.
      ASSERT_TRUE(same) << "pixel " << i % 800 << "," << i / 800;
      ending_pixels += split[i] == colour::ending ? 1 : 0;
    }
    // Without this, a form drawn entirely in the stem colour would pass the loop above.
    EXPECT_GT(ending_pixels, 0);
  }
}

const testing::VerbEntry Cognosco{"cognosco", "cognovi", "cognitum", PresentVoice::active, 3, "cognosc"};
const testing::VerbEntry Moneo{"moneo", "monui", "monitum", PresentVoice::active, 2, "mone"};

// The screen is a function and not a finished shot, so it runs inside the loop, under the trace
// that names its case.
struct ScreenCase {
  std::string name;
  std::function<Shot()> shot;
  std::vector<Shown> forms;
};

// The script must take a shot named "s"; at() throws if there is none.
Shot typed_shot(const std::string& script) { return testing::run_script(script).shots.at("s"); }

Shot verb_shot(const testing::VerbEntry& verb, void (*screen)(Program&), const std::string& keys) {
  return testing::run_verb_screen(verb, screen, keys).shots.at("s");
}

// The stem of a's as the one column of a declension shows it in the
// initial letter style: whole where the form fits, otherwise as many a's
// as fit after a "-" and before `ending` and a blank.
std::string cut_stem(const std::string& whole_stem, const std::string& ending) {
  // From column 28 to the right edge: 800 - 224 = 576 pixels.
  constexpr int Room = 800 - 28 * 8;
  std::string stem = "-";
  bool fits = false;
  testing::run_on_program("", [&](Program& program) {
    fits = program.writer.text_width(whole_stem + ending, 2) <= Room;
    // Each step tests the width with one more letter, so the loop stops at the longest stem that
    // fits. The 8 pixels taken off keep the blank free, leaving 568, and the ending counts in the
    // width, so "ae" costs the stem some of its letters.
    while (program.writer.text_width(stem + "a" + ending, 2) <= Room - 8) {
      stem += "a";
    }
  });
  // Only the stem is returned, even though the ending was measured with it; the caller names the
  // ending separately in Shown.
  return fits ? whole_stem : stem;
}

TEST(FormColours, EveryKindOfTableScreen) {
  // As long as the entry's fields take.
  const std::string long_nominative(44, 'a');
  // Two shorter than the nominative, so that the genitive typed with "ae" also comes to 44
  // letters.
  const std::string long_stem(42, 'a');
  // Each case lists chosen forms, not the whole table. Texts are compared exactly, trailing blanks
  // included, as in "rosa-  ". Some cases capture the long strings by reference, so those must
  // outlive the loop that runs the cases.
  const std::vector<ScreenCase> cases = {
      {"declension: the nominative and its copies whole, the cases split, the stem line whole",
       [] { return typed_shot("33rosa<ENTER>rosae<ENTER>2<SHOT s>x<ESC><ESC><ESC>"); },
       {{4, 15, "rosa-  ", ""},
        {6, 28, "rosa", ""},
        {7, 28, "rosa", ""},
        {8, 28, "ros", "am"},
        {16, 28, "ros", "arum"},
        {20, 28, "ros", "ae"}}},
      {"declension: the second-declension vocative whole",
       [] { return typed_shot("33dominus<ENTER>domini<ENTER>1<SHOT s>x<ESC><ESC><ESC>"); },
       {{7, 28, "domine", ""}, {9, 28, "domin", "i"}}},
      {"declension: a fixed irregular form whole beside built ones",
       [] { return typed_shot("33bos<ENTER>bovis<ENTER>1<SHOT s>x<ESC><ESC><ESC>"); },
       {{9, 28, "bov", "is"}, {17, 28, "bubus", ""}, {18, 28, "bubus", ""}}},
      {"declension of three columns: the typed nominatives and the neuter's copies whole",
       [] { return typed_shot("33bonus<ENTER>bona<ENTER>bonum<ENTER><SHOT s>x<ESC><ESC><ESC>"); },
       {{6, 24, "bonus", ""},
        {6, 48, "bona", ""},
        {6, 72, "bonum", ""},
        {7, 24, "bone", ""},
        {8, 48, "bon", "am"},
        {8, 72, "bonum", ""},
        {9, 72, "bon", "i"}}},
      {"declension cut for its column: the stem keeps what is left of it",
       [&] { return typed_shot("33a" + long_stem + "<ENTER>" + long_stem + "ae<ENTER>2<SHOT s>x<ESC><ESC><ESC>"); },
       {{6, 28, cut_stem("a" + long_stem, ""), ""}, {9, 28, cut_stem(long_stem, "ae"), "ae"}}},
      {"declension: a long nominative cut, the cases of a short stem whole",
       [&] { return typed_shot("33" + long_nominative + "<ENTER>rosae<ENTER>2<SHOT s>x<ESC><ESC><ESC>"); },
       {{6, 28, cut_stem(long_nominative, ""), ""}, {8, 28, "ros", "am"}, {16, 28, "ros", "arum"}}},
      {"present system: missing forms whole, a long stem whole where it fits",
       [] { return verb_shot(Cognosco, show_present_system, "<RIGHT><RIGHT><SHOT s><ENTER>"); },
       {{7, 7, "-", ""}, {8, 7, "cognosc", "e"}, {11, 7, "cognosc", "ite"}, {15, 7, "cognosc", "ere"}}},
      {"present system: a form with an empty ending is drawn whole",
       [] { return verb_shot(Moneo, show_present_system, "<RIGHT><RIGHT><SHOT s><ENTER>"); },
       {{8, 7, "mone", ""}, {11, 7, "mone", "te"}}},
      {"five conjugations side by side",
       [] { return verb_shot(testing::Amo, show_conjugation_comparison, "<SHOT s><ENTER>"); },
       {{7, 7, "am", "o"},
        {7, 25, "mone", "o"},
        {7, 43, "dic", "o"},
        {7, 61, "cap", "io"},
        {7, 79, "audi", "o"},
        {14, 7, "am", "or"}}},
      {"five conjugations: imperatives without ending whole",
       [] { return verb_shot(testing::Amo, show_conjugation_comparison, "<LEFT><LEFT><SHOT s><ENTER>"); },
       {{7, 7, "-", ""}, {8, 7, "am", "a"}, {8, 25, "mone", ""}, {8, 79, "audi", ""}}},
      {"perfect system: the perfect stem, and the participle with sum",
       [] { return verb_shot(Cognosco, show_perfect_system, "<SHOT s><ENTER>"); },
       {{7, 7, "cognov", "i"}, {12, 7, "cognov", "erunt"}, {16, 7, "cognit", "us sum"}, {21, 7, "cognit", "i sunt"}}},
      {"one person through every tense",
       [] { return verb_shot(testing::Amo, show_single_person, "<SHOT s><ENTER>"); },
       {{8, 20, "am", "o"}, {9, 20, "am", "or"}, {8, 72, "-", ""}, {17, 20, "amav", "i"}, {18, 20, "amat", "us sum"}}},
      {"periphrastics: the future participle keeps its ur, the gerundive's ending goes with sum",
       [] { return verb_shot(testing::Amo, show_periphrastic_forms, "<SHOT s><ENTER>"); },
       {{6, 30, "amat", "us sum"},
        {14, 30, "amatur", "us sum"},
        {19, 30, "amatur", "us fui"},
        {14, 60, "am", "andus sum"},
        {19, 60, "am", "andus fui"}}},
      {"nominal forms: the suffixes with the endings, the perfect infinitive whole",
       [] { return verb_shot(testing::Amo, show_nominal_forms, "<SHOT s><ESC>"); },
       {{6, 44, "am", "are"},
        {9, 70, "am", "ans -ntis"},
        {14, 44, "amavisse", ""},
        {18, 44, "amat", "um..."},
        {20, 70, "amat", "urus -a -um"}}},
      {"a declined verbal form",
       [] { return verb_shot(testing::Amo, show_nominal_forms, "<ENTER><SHOT s><ENTER><ESC>"); },
       {{4, 15, "amando-  ", ""}, {6, 28, "amandum", ""}, {7, 28, "amand", "i"}}},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Shot shot = c.shot();
    for (const Shown& shown : c.forms) {
      // A failed ASSERT inside returns only from expect_shown, so the other forms of the same shot
      // are still checked.
      expect_shown(shot, shown);
    }
  }
}

}  // namespace
}  // namespace vorsa
