// The practice of one run: the student's progress and where it is kept, the
// seed of the rounds and the day they count from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "practice/practice_choice.hpp"
#include "practice/progress.hpp"

namespace vorsa {

// Keeps the progress text somewhere other than a file (the page's storage);
// returns a one-line complaint when it cannot.
using ProgressStore = std::function<std::optional<std::string>(const std::string& progress_text)>;

// What the command line says about the practice of a run.
struct PracticeOptions {
  std::filesystem::path progress_file;  // empty: the progress lasts for the run only
  std::optional<std::uint64_t> seed;    // none: a fixed one headless, a fresh one in the window
  std::optional<Day> today;             // none: the clock's day
};

struct PracticeSession {
  Progress progress;
  std::filesystem::path file;
  ProgressStore store;
  std::ostream* errors = nullptr;  // where a progress that cannot be kept is reported
  std::uint64_t seed = 1;
  int rounds = 0;  // rounds begun: each takes the next seed
  Day today = 0;

  PracticeChoice choice() const { return parse_choice(progress.choice_text); }
  // Writes the progress where it is kept, if anywhere: after every answer,
  // so that closing the program loses nothing.
  void keep();
};

// The session of a run: the progress read from the options' file (its
// complaints on `errors`), the seed and the day given or the defaults.
PracticeSession open_practice(const PracticeOptions& options, bool headless, std::ostream& errors);

// The same with the progress as a text kept by `store`.
PracticeSession open_stored_practice(const std::string& stored_text, ProgressStore store, std::ostream& errors);

}  // namespace vorsa
