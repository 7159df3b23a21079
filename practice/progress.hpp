// What the student's practice leaves behind: a Leitner box for each form of
// each word asked, the words typed before, and what to practise; as the
// readable lines of the progress file and the page's storage.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice/practice_word.hpp"

namespace vorsa {

// A day as a count of days from 1970-01-01.
using Day = long;

// "AAAA-MM-DD" and back; nullopt for a text that is no date of the calendar.
std::optional<Day> parse_day(std::string_view text);
std::string day_text(Day day);
// Today by the machine's clock, in its time zone.
Day today_by_clock();

inline constexpr int BoxCount = 5;
// The days until a form in box 1 to 5 is asked again.
inline constexpr std::array<int, BoxCount> BoxDays = {1, 2, 4, 8, 16};
// How many typed words are kept; the oldest goes first.
inline constexpr std::size_t KeptWords = 200;

struct FormBox {
  int box = 1;  // 1 to BoxCount
  Day due = 0;  // the day it is asked again
  int asked = 0;
  int right = 0;
  bool operator==(const FormBox&) const = default;
};

struct Progress {
  // By the word's name (CP437), then by the form's key.
  std::map<std::string, std::map<std::string, FormBox>> boxes;
  std::vector<WordRecord> typed_words;  // oldest first
  std::string choice_text;              // what to practise, as practice_choice.hpp writes it
  bool operator==(const Progress&) const = default;
};

// An answer moves the form up a box, its next day further off; a wrong one
// sends it back to box 1, for tomorrow.
void record_answer(Progress& progress, const std::string& word_name, const std::string& form_key, bool right,
                   Day today);

// Keeps a typed word as the newest, once, dropping the oldest past
// KeptWords; false when it already was the newest.
bool keep_typed_word(Progress& progress, const WordRecord& record);

// The progress as UTF-8 lines, and back. A line that cannot be read is left
// out of the progress and named by its number in `damaged_lines`.
std::string format_progress(const Progress& progress);
struct ProgressReading {
  Progress progress;
  std::vector<int> damaged_lines;
};
ProgressReading parse_progress(std::string_view text);

// vorsa/progreso.txt under $XDG_DATA_HOME, or under ~/.local/share when that
// is unset, empty or not absolute; empty when neither is known.
std::filesystem::path default_progress_file(const char* xdg_data_home, const char* home);

// Reads the file: a missing file is no progress; each damaged line, and a
// file that cannot be read, gives one line of `complaints` naming the file.
struct ProgressFileReading {
  Progress progress;
  std::vector<std::string> complaints;
};
ProgressFileReading read_progress_file(const std::filesystem::path& file);

// Writes a new file beside it, then renames it over `file`, so that the file
// is always whole; a one-line complaint naming the file when it cannot.
std::optional<std::string> write_progress_file(const std::filesystem::path& file, const std::string& text);

}  // namespace vorsa
