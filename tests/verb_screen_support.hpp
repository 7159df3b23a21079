// The verb screens' own test helpers: a screen run with a verb set, and the
// check that a screen opens for every kind of verb the menu offers it for.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/startup.hpp"
#include "inflection/verb_analysis.hpp"
#include "screen/cp437.hpp"
#include "tests/harness.hpp"
#include "tests/support.hpp"
#include "verbal/principal_parts.hpp"

namespace vorsa::testing {

// A column of texts expected in one snapshot.
struct ColumnCase {
  std::string shot;
  int column;
  int first_row;
  std::vector<std::string> texts;
};

inline void expect_columns(const Run& run, const std::vector<ColumnCase>& cases) {
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(c.shot + ", writer column " + std::to_string(c.column) + " from row " + std::to_string(c.first_row));
    EXPECT_EQ(VectorScreen(run.shots.at(c.shot)).column(c.column, c.first_row, static_cast<int>(c.texts.size())),
              c.texts);
  }
}

// One screen run on a fresh program with the given verb and keys.
inline Run run_verb_screen(const VerbEntry& entry, void (*screen)(Program&), std::string_view script,
                           const std::function<void(Program&)>& inspect = {}) {
  return run_on_program(
      script,
      [&entry, screen](Program& program) {
        set_verb(program, entry);
        screen(program);
      },
      inspect);
}

// Every kind of verb the entry accepts: with all parts, deponent,
// semi-deponent, present only, perfect and supine only, perfect only. For
// each that the verbal menu offers the screen of action_digit to, the
// screen draws the parts as its header and returns on ESC.
inline void expect_screen_opens_for_every_kind_of_verb(void (*screen)(Program&), char action_digit) {
  for (const VerbEntry& entry : {Amo, Loquor, Gaudeo, AmoPresentOnly, AmaviAmatum, MeminiPerfectOnly}) {
    SCOPED_TRACE(entry.present + " " + entry.perfect + " " + entry.supine);
    bool offered = false;
    std::string parts_line;
    const Run run = run_on_program("<SHOT s><ESC>", [&](Program& program) {
      set_verb(program, entry);
      parts_line = program.verb.parts_line;
      offered = verbal_menu_for(program.verb).action_digits.find(action_digit) != std::string::npos;
      if (offered) {
        screen(program);
      }
    });
    if (offered) {
      EXPECT_EQ(run.status, 0);
      const std::vector<std::string> header = VectorScreen(run.shots.at("s")).row(2);
      ASSERT_FALSE(header.empty());
      EXPECT_EQ(header.front(), parts_line);
    }
  }
}

}  // namespace vorsa::testing
