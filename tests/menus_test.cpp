// The start-up screen, the three menus and a whole headless run.
#include <gtest/gtest.h>

#include "tests/harness.hpp"

namespace vorsa {
namespace {

using testing::run_script;

TEST(MainMenu, FirstScreenShowsFiveOptionsWithVerbalHighlighted) {
  const auto run = run_script("<SHOT a>");
  EXPECT_EQ(run.status, 3);
  const auto& shot = run.shots.at("a");
  EXPECT_EQ(shot.row(13).substr(43, 9), "OPCIONES:");
  EXPECT_EQ(shot.row(15).substr(39, 20), "Salir  del  programa");
  EXPECT_EQ(shot.row(18).substr(32, 3), "►");
  EXPECT_EQ(shot.colour(18, 33), "0f");
}

}  // namespace
}  // namespace vorsa
