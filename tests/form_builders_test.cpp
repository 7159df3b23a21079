// The three column builders: where their texts land, in which colour and
// style, and how the forms are composed from stem and table cells.
#include "verbal/form_builders.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/harness.hpp"

namespace vorsa {
namespace {

// One vector text as the snapshots list it, in writer columns and rows.
struct Placed {
  int column;
  int row;
  int colour;
  int style;
  std::string text;

  bool operator==(const Placed&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Placed& placed) {
  return out << "(t" << placed.column << " u" << placed.row << " c" << placed.colour << " f" << placed.style << " \""
             << placed.text << "\")";
}

std::vector<Placed> placed_by(const std::function<void(Program&)>& draw) {
  std::vector<Placed> placed;
  testing::run_on_program("", draw, [&placed](Program& program) {
    for (const VectorTextRecord& record : program.screen.vector_texts()) {
      placed.push_back({record.x_px / 8, record.y_px / 20, record.colour, record.style, record.text});
    }
  });
  return placed;
}

struct Case {
  std::string name;
  std::function<void(Program&)> draw;
  std::vector<Placed> expected;
};

TEST(FormBuilders, PlaceAndComposeTheirTexts) {
  const std::vector<Case> cases = {
      {"present imperative, slot 1 of step 28: lone dashes, heading a row above the base row",
       [](Program& p) {
         draw_form_column(p, 6, 1, "06", 28, EndingColumn::verb_endings(p.verbal_tables, 1), "am", 61, "Pres. imp.");
       },
       {{35, 5, 1, 0, "Pres. imp."},
        {35, 7, 3, 2, "-"},
        {35, 8, 3, 2, "ama"},
        {35, 9, 3, 2, "-"},
        {35, 10, 3, 2, "-"},
        {35, 11, 3, 2, "amate"},
        {35, 12, 3, 2, "-"}}},
      {"slot 0 gives the one-digit column 7; an empty cell gives the bare stem; no heading",
       [](Program& p) {
         draw_form_column(p, 2, 0, "13", 28, EndingColumn::verb_endings(p.verbal_tables, 2), "mone", 62, "");
       },
       {{7, 14, 3, 2, "mone"}, {7, 15, 3, 2, "-"}}},
      {"count 1 writes one form one row below the base row",
       [](Program& p) {
         draw_form_column(p, 1, 3, "20", 13, EndingColumn::perfect_endings(p.verbal_tables), "amav", 6, "Perf.");
       },
       {{46, 19, 1, 0, "Perf."}, {46, 21, 3, 2, "amaverunt"}}},
      {"base rows followed by p01 and p04 split one block in two",
       [](Program& p) {
         const EndingColumn sum = EndingColumn::sum_forms(p.verbal_tables);
         draw_form_column(p, 3, 0, "05p01", 28, sum, "amatus ", 1, "Perf. ind.");
         draw_form_column(p, 3, 0, "05p04", 28, sum, "amati ", 4, "");
       },
       {{7, 5, 1, 0, "Perf. ind."},
        {7, 7, 3, 2, "amatus sum"},
        {7, 8, 3, 2, "amatus es"},
        {7, 9, 3, 2, "amatus est"},
        {7, 10, 3, 2, "amati sumus"},
        {7, 11, 3, 2, "amati estis"},
        {7, 12, 3, 2, "amati sunt"}}},
      {"person labels with 05 and p1: the p of p1 takes the 1 and the next p, the 02 is no code",
       [](Program& p) { draw_person_labels(p, 1, "05p1"); },
       {{1, 7, 1, 0, "s i  "},
        {1, 8, 1, 0, "s ii "},
        {1, 9, 1, 0, "s iii"},
        {1, 10, 1, 0, "p i  "},
        {1, 11, 1, 0, "p ii "},
        {1, 12, 1, 0, "p iii"}}},
      {"compound column in slot 1 with offset 7: five tense labels, five forms, no fu forms",
       [](Program& p) { draw_compound_column(p, 1, "04", "amat", 1, 3, 7, "Perfecto"); },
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
      {"compound column in slot 2: plural participle for person 6, fu forms, no labels",
       [](Program& p) { draw_compound_column(p, 2, "12", "amat", 2, 6, 0, ""); },
       {{60, 14, 3, 2, "amatae sunt"},
        {60, 15, 3, 2, "amatae erant"},
        {60, 16, 3, 2, "amatae erunt"},
        {60, 17, 3, 2, "amatae sint"},
        {60, 18, 3, 2, "amatae essent"},
        {60, 19, 3, 2, "amatae fuerunt"},
        {60, 20, 3, 2, "amatae fuerant"},
        {60, 21, 3, 2, "amatae fuerint"},
        {60, 22, 3, 2, "amatae fuerint"},
        {60, 23, 3, 2, "amatae fuissent"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(placed_by(c.draw), c.expected);
  }
}

TEST(FormBuilders, PeriphrasticColumnLabelsBothTenseSets) {
  const auto placed = placed_by([](Program& p) { draw_compound_column(p, 1, "12", "amatur", 1, 1, 0, "Perifrasis"); });
  ASSERT_EQ(placed.size(), 21U);
  EXPECT_EQ(placed[1], (Placed{7, 14, 1, 0, "Pres. ind."}));
  EXPECT_EQ(placed[5], (Placed{7, 18, 1, 0, "Impf. subj"}));
  EXPECT_EQ(placed[6], (Placed{7, 19, 1, 0, "Perf. ind."}));
  EXPECT_EQ(placed[10], (Placed{7, 23, 1, 0, "Plusc. subj."}));
  EXPECT_EQ(placed[11], (Placed{30, 14, 3, 2, "amaturus sum"}));
  EXPECT_EQ(placed[20], (Placed{30, 23, 3, 2, "amaturus fuissem"}));
}

TEST(FormBuilders, FormsFollowTheWorkingTablesAndTheLetterStyle) {
  const auto placed = placed_by([](Program& p) {
    p.verbal_tables.perfect_endings[6] = "ere";
    p.settings.font_code = "f01";
    draw_compound_column(p, 2, "04", "amat", 1, 6, 0, "");
    draw_person_labels(p, 2, "04");
  });
  ASSERT_EQ(placed.size(), 22U);
  EXPECT_EQ(placed[5], (Placed{60, 11, 3, 1, "amati fuere"}));
  // Two blocks: rows 7 to 12, a free row, rows 14 to 19.
  EXPECT_EQ(placed[10], (Placed{1, 7, 1, 0, "s i  "}));
  EXPECT_EQ(placed[15], (Placed{1, 12, 1, 0, "p iii"}));
  EXPECT_EQ(placed[16], (Placed{1, 14, 1, 0, "s i  "}));
  EXPECT_EQ(placed[21], (Placed{1, 19, 1, 0, "p iii"}));
}

}  // namespace
}  // namespace vorsa
