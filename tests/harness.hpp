// Headless runs for tests: a whole program from a key script, or one screen
// on a freshly started program, with the snapshots taken on the way.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shell/program.hpp"

namespace vorsa::testing {

struct Shot {
  std::string text;     // 37 lines of 100 characters, UTF-8
  std::string colours;  // 37 lines of 100 hex pairs
  std::string vectors;  // one line per vector text
  std::vector<std::uint8_t> pixels;
  int text_colour = 0;

  // Row 1..37 of the text snapshot, UTF-8.
  std::string row(int row) const;
  // `count` cells of a row from a column (1-based), UTF-8.
  std::string cells(int row, int column, int count) const;
  // The two-digit colour of one cell.
  std::string colour(int row, int column) const;
  std::uint8_t pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y * 800 + x)]; }
};

struct Run {
  int status = -1;
  std::map<std::string, Shot> shots;
};

// The vector texts of a snapshot (its .vec lines) with every form read as
// one text: an ending written right after its stem, on the same line, joins
// the stem's line, which keeps its place and colour.
std::string forms_read_whole(const std::string& vectors);

// The whole program from the main menu; the script is UTF-8 with tokens.
Run run_script(std::string_view utf8_script);

// A started program (tables, display, palette) on which `body` runs with the
// script's keys; the run ends when `body` returns (status 0) or the keys
// run out (status 3). `inspect` sees the program afterwards.
Run run_on_program(std::string_view utf8_script, const std::function<void(Program&)>& body,
                   const std::function<void(Program&)>& inspect = {});

// Runs a test in a fresh working folder, restored and removed afterwards.
class WorkingFolder {
 public:
  WorkingFolder();
  ~WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  // Writes the help file "ayuda.txt" with these bytes.
  void write_help(const std::string& bytes) const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

}  // namespace vorsa::testing
