// The layout builder: every code is a letter and two digits, so the writer
// reads each value alone, whatever follows it.
#include "screen/layout.hpp"

#include <gtest/gtest.h>

#include "tests/harness.hpp"

namespace vorsa {
namespace {

TEST(Layout, WritesTwoDigitCodesInCallOrder) {
  EXPECT_EQ(Layout().colour(3).row(2).column(6).style("f02").str(), "c03u02t06f02");
  EXPECT_EQ(Layout().colour(1).style(0).row(5).up(1).column(7).str(), "c01f00u05q01t07");
  EXPECT_EQ(Layout().down(1).column(72).str(), "p01t72");
  EXPECT_EQ(Layout().str(), "");
}

TEST(Layout, TheWriterReadsEveryValueAlone) {
  struct Case {
    const char* name;
    Layout layout;
    int x_px;
    int y_px;
  };
  // Glued by hand, "u05p1" followed by "p02" made "p1p" and a stray "02":
  // the two rows down were lost. Built, each step counts.
  const Case cases[] = {
      {"row 5, then 1 and 2 down", Layout().row(5).down(1).down(2), 0, 160},
      {"a one-digit column followed by a code", Layout().column(7).row(3), 56, 60},
      {"up from a row", Layout().row(14).up(1), 0, 260},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::run_on_program("", [&c](Program& program) {
      program.writer.write_vector_text(c.layout, "");
      EXPECT_EQ(program.writer.pen().x_px, c.x_px);
      EXPECT_EQ(program.writer.pen().y_px, c.y_px);
    });
  }
}

}  // namespace
}  // namespace vorsa
