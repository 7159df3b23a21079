// What tests and benchmarks share: the one reader of the .vec snapshot, the
// vector texts still visible on a screen, and a current verb set up the way
// the examples chooser or the typed entry would.
#pragma once

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "inflection/verb_analysis.hpp"
#include "shell/program.hpp"
#include "tests/harness.hpp"

namespace vorsa::testing {

// One text of the vector writer as the .vec snapshot lists it:
// "x y colour style text", the text UTF-8.
struct VectorText {
  int x_px = 0;
  int y_px = 0;
  int colour = 0;
  int style = 0;
  std::string text;
};

inline std::vector<VectorText> read_vectors(std::string_view vec) {
  std::vector<VectorText> texts;
  std::istringstream lines{std::string(vec)};
  std::string line;
  while (std::getline(lines, line)) {
    VectorText drawn;
    std::istringstream fields(line);
    fields >> drawn.x_px >> drawn.y_px >> drawn.colour >> drawn.style;
    const auto after_style = fields.tellg();
    const std::size_t start = after_style < 0 ? line.size() : static_cast<std::size_t>(after_style) + 1;
    drawn.text = start <= line.size() ? line.substr(start) : std::string();
    texts.push_back(std::move(drawn));
  }
  return texts;
}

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
    for (VectorText& drawn : read_vectors(forms_read_whole(shot.vectors))) {
      auto& band = bands_[drawn.y_px];
      band.erase(band.lower_bound(drawn.x_px), band.end());
      band[drawn.x_px] = {drawn.colour, drawn.style, std::move(drawn.text)};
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

// The entry fields of a verb, as the examples chooser or the typed entry
// set them; complete_verb_state derives the rest.
struct VerbEntry {
  std::string present;
  std::string perfect;
  std::string supine;
  PresentVoice voice = PresentVoice::none;
  int conjugation = 0;
  std::string present_stem;
};

inline const VerbEntry Amo{"amo", "amavi", "amatum", PresentVoice::active, 1, "am"};
inline const VerbEntry Loquor{"loquor", "", "locutus", PresentVoice::deponent, 3, "loqu"};
inline const VerbEntry Gaudeo{"gaudeo", "", "gavisus", PresentVoice::active, 2, "gaude"};
inline const VerbEntry Capio{"capio", "cepi", "captum", PresentVoice::active, 4, "cap"};
inline const VerbEntry AmoPresentOnly{"amo", "", "", PresentVoice::active, 1, "am"};
inline const VerbEntry AmaviAmatum{"", "amavi", "amatum", PresentVoice::none, 0, ""};
inline const VerbEntry MeminiPerfectOnly{"", "memini", "", PresentVoice::none, 0, ""};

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

}  // namespace vorsa::testing
