/*
 * Runs the program without a window from a scripted list of keys and keeps what the screen showed.
 * A script is parsed into a headless platform whose shot callback stores each snapshot in a Run
 * under its name, and the row, cell and colour lookups then read those stored strings. The
 * callback holds a reference to the Run, so the Run must outlive the platform.
 */
#include "tests/harness.hpp"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "app/startup.hpp"
#include "screen/cp437.hpp"
#include "screen/headless_platform.hpp"
#include "screen/palette.hpp"
#include "screen/script.hpp"
#include "screen/snapshot.hpp"

namespace vorsa::testing {

std::string Shot::row(int row) const {
  std::size_t start = 0;
  for (int r = 1; r < row; ++r) {
    start = text.find('\n', start) + 1;
  }
  return text.substr(start, text.find('\n', start) - start);
}

std::string Shot::cells(int row, int column, int count) const {
  // In code page 437 each cell is one byte, so columns can be cut by position; in UTF-8 an
  // accented letter would shift them.
  const std::string line = utf8_to_cp437(this->row(row));
  return cp437_to_utf8(line.substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(count)));
}

std::string Shot::colour(int row, int column) const {
  // A line is 100 hex pairs and a line end, 201 bytes: row 2, column 3 starts at 201 + 4 = 205.
  const std::size_t line = static_cast<std::size_t>(row - 1) * 201;
  return colours.substr(line + static_cast<std::size_t>(column - 1) * 2, 2);
}

namespace {

HeadlessPlatform make_platform(std::string_view utf8_script, Run& run) {
  ParsedScript parsed = parse_script(utf8_script);
  if (!parsed.errors.empty()) {
    throw std::invalid_argument("bad test script: " + parsed.errors.front().message);
  }
  HeadlessPlatform platform(std::move(parsed.items));
  platform.on_shot([&run](const Screen& screen, const std::string& name) {
    run.shots[name] = Shot{snapshot_text(screen), snapshot_colours(screen), snapshot_vectors(screen), screen.pixels(),
                           screen.text_colour()};
  });
  return platform;
}

}  // namespace

std::string forms_read_whole(const std::string& vectors) {
  struct Line {
    int x_px = 0;
    int y_px = 0;
    bool stem = false;  // a stem that no ending has joined yet
    std::string text;   // the whole line
  };
  std::vector<Line> lines;
  std::istringstream in(vectors);
  std::string text;
  while (std::getline(in, text)) {
    Line line;
    std::istringstream fields(text);
    int entry = 0;
    fields >> line.x_px >> line.y_px >> entry;
    line.stem = entry == colour::stem;
    line.text = text;
    const bool ends_a_stem = !lines.empty() && entry == colour::ending && lines.back().stem &&
                             lines.back().y_px == line.y_px && lines.back().x_px < line.x_px;
    // The text begins after the fourth space, so only that part of the ending's line is appended.
    // Clearing the flag keeps a second ending from joining the same stem.
    if (ends_a_stem) {
      std::size_t start = 0;
      for (int field = 0; field < 4; ++field) {
        start = text.find(' ', start) + 1;
      }
      lines.back().text += text.substr(start);
      lines.back().stem = false;
    } else {
      lines.push_back(std::move(line));
    }
  }
  std::string out;
  for (const Line& line : lines) {
    out += line.text + '\n';
  }
  return out;
}

Run run_script(std::string_view utf8_script) {
  Run run;
  HeadlessPlatform platform = make_platform(utf8_script, run);
  run.status = run_program(platform);
  return run;
}

Run run_on_program(std::string_view utf8_script, const std::function<void(Program&)>& body,
                   const std::function<void(Program&)>& inspect) {
  Run run;
  HeadlessPlatform platform = make_platform(utf8_script, run);
  Program program(platform);
  start_program(program);
  try {
    body(program);
    // Reached only when the body returns; if it throws ProgramExit, the status comes from the
    // exception.
    run.status = 0;
  } catch (const ProgramExit& exit) {
    run.status = exit.status;
  }
  if (run.status == 0) {
    // Shots placed after the last key the body read see the final screen.
    try {
      // The exit thrown here is dropped, so running out of keys after the body has returned leaves
      // the status at 0.
      program.screen.read_key();
    } catch (const ProgramExit&) {
    }
  }
  if (inspect) {
    inspect(program);
  }
  return run;
}

WorkingFolder::WorkingFolder() : previous_(std::filesystem::current_path()) {
  std::random_device random;
  folder_ = std::filesystem::temp_directory_path() / ("vorsa-test-" + std::to_string(random()));
  std::filesystem::create_directories(folder_);
  std::filesystem::current_path(folder_);
}

WorkingFolder::~WorkingFolder() {
  // Leaves the folder before deleting it; the error code keeps a failed removal from throwing out
  // of the destructor.
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void WorkingFolder::write_help(const std::string& bytes) const {
  std::ofstream out(folder_ / "ayuda.txt", std::ios::binary);
  out << bytes;
}

}  // namespace vorsa::testing
