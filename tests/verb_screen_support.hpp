// What the verb screens leave on screen, for their tests: the vector texts
// still visible in a snapshot, the status-line cells, and a current verb set
// up the way the examples chooser would.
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
#include "verbal/principal_parts.hpp"

namespace vorsa::testing {

struct VisibleText {
  int colour = 0;
  int style = 0;
  std::string text;  // UTF-8, as given to the writer
};

// The vector texts of a snapshot that are still visible: each text blanks
// its band from its first character to the right edge, so a later text on
// the same band that starts at or left of an earlier one removes it.
class VectorScreen {
 public:
  explicit VectorScreen(const Shot& shot) {
    std::istringstream lines(forms_read_whole(shot.vectors));
    std::string line;
    while (std::getline(lines, line)) {
      std::istringstream fields(line);
      int x = 0;
      int y = 0;
      VisibleText text;
      fields >> x >> y >> text.colour >> text.style;
      fields.get();
      std::getline(fields, text.text);
      auto& band = bands_[y];
      band.erase(band.lower_bound(x), band.end());
      band[x] = std::move(text);
    }
  }

  // The text that starts at a writer row and column, if any.
  std::optional<VisibleText> at(int row, int column) const {
    const auto band = bands_.find(20 * row);
    if (band == bands_.end()) {
      return std::nullopt;
    }
    const auto text = band->second.find(8 * column);
    if (text == band->second.end()) {
      return std::nullopt;
    }
    return text->second;
  }

  // The texts at one writer column on consecutive rows; "" where none.
  std::vector<std::string> column(int column, int first_row, int count) const {
    std::vector<std::string> texts;
    for (int row = first_row; row < first_row + count; ++row) {
      const auto text = at(row, column);
      texts.push_back(text ? text->text : "");
    }
    return texts;
  }

  // Every visible text of a writer row, left to right.
  std::vector<std::string> row(int row) const {
    std::vector<std::string> texts;
    const auto band = bands_.find(20 * row);
    if (band != bands_.end()) {
      for (const auto& [x, text] : band->second) {
        texts.push_back(text.text);
      }
    }
    return texts;
  }

 private:
  std::map<int, std::map<int, VisibleText>> bands_;  // y, then x, in pixels
};

// count cells of a text row from column first (both from 1), as UTF-8.
inline std::string cells(const Shot& shot, int row, int first, int count) {
  const std::string cp437 = utf8_to_cp437(shot.row(row));
  return cp437_to_utf8(cp437.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(count)));
}

// The entry fields of a verb, as the examples chooser or the typed entry
// set them; complete_verb_state derives the rest.
struct VerbEntry {
  std::string present;
  std::string perfect;
  std::string supine;
  int voice = 0;
  int conjugation = 0;
  std::string present_stem;
};

inline const VerbEntry Amo{"amo", "amavi", "amatum", 1, 1, "am"};
inline const VerbEntry Loquor{"loquor", "", "locutus", 2, 3, "loqu"};
inline const VerbEntry Gaudeo{"gaudeo", "", "gavisus", 1, 2, "gaude"};
inline const VerbEntry Capio{"capio", "cepi", "captum", 1, 4, "cap"};
inline const VerbEntry AmoPresentOnly{"amo", "", "", 1, 1, "am"};
inline const VerbEntry AmaviAmatum{"", "amavi", "amatum", 0, 0, ""};
inline const VerbEntry MeminiPerfectOnly{"", "memini", "", 0, 0, ""};

inline void set_verb(Program& program, const VerbEntry& entry) {
  VerbState& verb = program.verb;
  verb.present_form = entry.present;
  verb.perfect_form = entry.perfect;
  verb.supine_form = entry.supine;
  verb.voice = entry.voice;
  verb.conjugation = entry.conjugation;
  verb.present_stem = entry.present_stem;
  complete_verb_state(program.verb, program.verbal_tables);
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
