// The three column builders: where their texts land, in which colour and
// style.
#include "verbal/form_builders.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "inflection/verb_forms.hpp"
#include "screen/palette.hpp"
#include "tests/harness.hpp"

namespace vorsa {
namespace {

// One vector text as the snapshots list it, in writer columns and rows.
struct Placed {
  // A whole cell number: placed_by divides pixels by 8 across and 20 down, so x 280 becomes column
  // 35.
  int column;
  int row;
  int colour;
  int style;
  // Holds "stem|ending" when two writes were joined, otherwise the text of a single write.
  std::string text;

  // Comparing vectors of Placed with EXPECT_EQ needs this; a difference in any one member makes
  // two texts unequal.
  bool operator==(const Placed&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Placed; without it a failure would print raw bytes.
std::ostream& operator<<(std::ostream& out, const Placed& placed) {
  return out << "(t" << placed.column << " u" << placed.row << " c" << placed.colour << " f" << placed.style << " \""
             << placed.text << "\")";
}

// The texts drawn, with a form's two writes shown as one text "stem|ending"
// in the stem's place and colour when the ending (colour 14) continues the
// stem (colour 3) on its line.
std::vector<Placed> placed_by(const std::function<void(Program&)>& draw) {
  // Filled through the reference captured by the second callback, which reads the screen once draw
  // has written to it.
  std::vector<Placed> placed;
  testing::run_on_program("", draw, [&placed](Program& program) {
    // Points at the record of the previous turn, joined or not. After a join it is the ending, so
    // a second ending in a row gets an entry of its own.
    const VectorTextRecord* previous = nullptr;
    for (const VectorTextRecord& record : program.screen.vector_texts()) {
      // Colour alone is not enough: the ending must also share the stem's exact pixel row and
      // start to its right.
      const bool continues_stem = previous != nullptr && previous->colour == colour::stem &&
                                  record.colour == colour::ending && previous->y_px == record.y_px &&
                                  previous->x_px < record.x_px;
      if (continues_stem) {
        // There is an entry to extend here, since a non-null previous means an earlier turn ran,
        // and the first turn always pushes.
        placed.back().text += "|" + record.text;
      } else {
        // Integer division drops any offset within a cell, so shifts smaller than a cell go
        // unnoticed by these tests.
        placed.push_back({record.x_px / 8, record.y_px / 20, record.colour, record.style, record.text});
      }
      previous = &record;
    }
  });
  return placed;
}

struct Case {
  std::string name;
  std::function<void(Program&)> draw;
  // In drawing order, because the vectors are compared element by element.
  std::vector<Placed> expected;
};

// Puts the entire text in the stem and leaves the ending empty. The expected lists show such forms
// in colour 3 without a "|", so an empty ending must not add a record.
std::vector<Form> whole_forms(std::initializer_list<const char*> texts) {
  std::vector<Form> forms;
  for (const char* text : texts) {
    forms.push_back({text, ""});
  }
  return forms;
}

TEST(FormBuilders, PlaceTheirTexts) {
  const std::vector<Case> cases = {
      {"a column of six in writer column 35, heading a row above the base row",
       [](Program& p) {
         // With base row 6 the heading lands on row 5 and the six forms on rows 7 to 12. The
         // columns expected from form_column fit 7 + step * slot: 7 + 28 * 1 = 35 here, 7 + 13 * 3
         // = 46 further down.
         draw_form_column(p, form_column(28, 1), 6, whole_forms({"-", "ama", "-", "-", "amate", "-"}), "Pres. imp.");
       },
       {{35, 5, 1, 0, "Pres. imp."},
        {35, 7, 3, 2, "-"},
        {35, 8, 3, 2, "ama"},
        {35, 9, 3, 2, "-"},
        {35, 10, 3, 2, "-"},
        {35, 11, 3, 2, "amate"},
        {35, 12, 3, 2, "-"}}},
      {"slot 0 gives the one-digit column 7; no heading",
       [](Program& p) {
         draw_form_column(p, form_column(28, 0), 13, whole_forms({"mone", "-"}), "");
       },
       {{7, 14, 3, 2, "mone"}, {7, 15, 3, 2, "-"}}},
      {"one form one row below the base row, its ending continuing the stem",
       [](Program& p) {
         const std::vector<Form> forms = {{"amav", "erunt"}};
         draw_form_column(p, form_column(13, 3), 20, forms, "Perf.");
       },
       {{46, 19, 1, 0, "Perf."}, {46, 21, 3, 2, "amav|erunt"}}},
      {"two base rows split one block in two",
       [](Program& p) {
         draw_form_column(p, 7, 6, whole_forms({"amatus sum", "amatus es", "amatus est"}), "Perf. ind.");
         // The second base row is the first plus its three forms, 6 + 3 = 9, so the rows run on
         // from 9 to 10. The heading must be empty: it would otherwise land on row 8, over "amatus
         // es".
         draw_form_column(p, 7, 9, whole_forms({"amati sumus", "amati estis", "amati sunt"}), "");
       },
       {{7, 5, 1, 0, "Perf. ind."},
        {7, 7, 3, 2, "amatus sum"},
        {7, 8, 3, 2, "amatus es"},
        {7, 9, 3, 2, "amatus est"},
        {7, 10, 3, 2, "amati sumus"},
        {7, 11, 3, 2, "amati estis"},
        {7, 12, 3, 2, "amati sunt"}}},
      {"person labels one row below the row given",
       [](Program& p) { draw_person_labels(p, 1, 6); },
       {{1, 7, 1, 0, "s i  "},
        {1, 8, 1, 0, "s ii "},
        {1, 9, 1, 0, "s iii"},
        {1, 10, 1, 0, "p i  "},
        {1, 11, 1, 0, "p ii "},
        {1, 12, 1, 0, "p iii"}}},
      {"compound column in slot 1 with five forms: their tense labels one a row",
       [](Program& p) {
         const std::vector<std::string> labels = {"Perf. ind.", "Plusc. ind.", "Fut. perf.", "Perf. subj.",
                                                  "Plusc. subj."};
         // Unlike a form column, the heading sits on the base row itself, 4, and labels and forms
         // both start two rows below it, on row 6.
         draw_compound_column(p, 1, 4,
                              whole_forms({"amatus est", "amatus erat", "amatus erit", "amatus sit", "amatus esset"}),
                              labels, "Perfecto");
       },
       {{30, 4, 1, 0, "Perfecto"},
        {7, 6, 1, 0, "Perf. ind."},
        {7, 7, 1, 0, "Plusc. ind."},
        {7, 8, 1, 0, "Fut. perf."},
        {7, 9, 1, 0, "Perf. subj."},
        {7, 10, 1, 0, "Plusc. subj."},
        {30, 6, 3, 2, "amatus est"},
        {30, 7, 3, 2, "amatus erat"},
        {30, 8, 3, 2, "amatus erit"},
        {30, 9, 3, 2, "amatus sit"},
        {30, 10, 3, 2, "amatus esset"}}},
      {"compound column in slot 2: ten forms, no labels",
       [](Program& p) {
         // Labels are passed although none is expected: in slot 2 the builder has to leave them
         // out by itself.
         const std::vector<std::string> labels(10, "Pres. ind.");
         draw_compound_column(p, 2, 12, whole_forms({"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"}),
                              labels, "");
       },
       {{60, 14, 3, 2, "a0"},
        {60, 15, 3, 2, "a1"},
        {60, 16, 3, 2, "a2"},
        {60, 17, 3, 2, "a3"},
        {60, 18, 3, 2, "a4"},
        {60, 19, 3, 2, "a5"},
        {60, 20, 3, 2, "a6"},
        {60, 21, 3, 2, "a7"},
        {60, 22, 3, 2, "a8"},
        {60, 23, 3, 2, "a9"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and the trace above
    // names the one that failed.
    EXPECT_EQ(placed_by(c.draw), c.expected);
  }
}

TEST(FormBuilders, PeriphrasticColumnLabelsBothTenseSets) {
  const auto placed = placed_by([](Program& p) {
    const std::vector<Form> forms(10, Form{"amatur", "us sum"});
    const std::vector<std::string> labels = {"Pres. ind.", "Impf. ind.",  "Fut. ind.",  "Pres. subj.", "Impf. subj.",
                                             "Perf. ind.", "Plusc. ind.", "Fut. perf.", "Perf. subj.", "Plusc. subj."};
    draw_compound_column(p, 1, 12, forms, labels, "Perifrasis");
  });
  // One heading, ten labels and ten joined forms. Unjoined endings would make 31. It is an ASSERT
  // because the lines below index into the vector.
  ASSERT_EQ(placed.size(), 21U);
  EXPECT_EQ(placed[1], (Placed{7, 14, 1, 0, "Pres. ind."}));
  EXPECT_EQ(placed[5], (Placed{7, 18, 1, 0, "Impf. subj."}));
  // The second tense set follows on the very next row, 18 to 19, with no gap between the sets.
  EXPECT_EQ(placed[6], (Placed{7, 19, 1, 0, "Perf. ind."}));
  EXPECT_EQ(placed[10], (Placed{7, 23, 1, 0, "Plusc. subj."}));
  // Index 11 is the first form, after the heading and ten labels, and shares row 14 with the first
  // label.
  EXPECT_EQ(placed[11], (Placed{30, 14, 3, 2, "amatur|us sum"}));
}

TEST(FormBuilders, FormsFollowTheWorkingTablesAndTheLetterStyle) {
  const auto placed = placed_by([](Program& p) {
    // Changes the program's own copy of the endings; entry 6 is the one the form built below for
    // person 6 must pick up, giving "fuere".
    p.verbal_tables.perfect_endings[6] = "ere";
    // Makes the form come out in style 1, where the other cases expect 2; the labels keep style 0.
    p.settings.font_code = "f01";
    VerbState amo;
    amo.supine_stem = "amat";
    const std::vector<Form> forms = {
        periphrastic_perfect_form(amo, p.verbal_tables, Periphrastic::active, PerfectTense::perfect_indicative, 1, 6)};
    // The labels first: each blanks its band to the right edge.
    draw_person_labels(p, 2, 6);
    draw_form_column(p, 60, 10, forms, "");
  });
  // Two blocks of six labels, then the single form, which comes last because it is drawn last.
  ASSERT_EQ(placed.size(), 13U);
  // Two blocks: rows 7 to 12, a free row, rows 14 to 19.
  EXPECT_EQ(placed[0], (Placed{1, 7, 1, 0, "s i  "}));
  EXPECT_EQ(placed[5], (Placed{1, 12, 1, 0, "p iii"}));
  // The second block starts seven rows after the first: six labels and the free row.
  EXPECT_EQ(placed[6], (Placed{1, 14, 1, 0, "s i  "}));
  EXPECT_EQ(placed[11], (Placed{1, 19, 1, 0, "p iii"}));
  EXPECT_EQ(placed[12], (Placed{60, 11, 3, 1, "amatur|i fuere"}));
}

}  // namespace
}  // namespace vorsa
