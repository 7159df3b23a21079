// The boxes' arithmetic, the lines of the progress text, and the progress
// file, replaced whole on every write.
#include "practice/progress.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include "practice/text_fields.hpp"
#include "screen/cp437.hpp"
#include "screen/descriptor_writes.hpp"
#include "tables/messages.hpp"

namespace vorsa {

namespace {

// Keeps the practice progress as readable text: day numbers, box updates and the lines of the
// file. Reading goes from read_progress_file to parse_progress, which hands each "caja" line to
// read_box_line and each "palabra" line to keep_typed_word. Writing goes from format_progress,
// which builds the whole text, to write_progress_file, which puts it in place. Days are plain
// counts, so adding days to a due date needs no calendar; dates appear in the text alone. The
// order of fields in format_progress and read_box_line must stay the same, or saved boxes become
// damaged lines.
constexpr std::string_view Heading =
    "# Vorsa: progreso de la práctica (caja, próximo día, preguntas, aciertos, forma, palabra)";
// 16777216 bytes; a file of exactly this size is still read.
constexpr std::uintmax_t LargestFileBytes = 16 << 20;

// Days from 1970-01-01 of a date of the proleptic Gregorian calendar.
Day days_from_civil(int year, int month, int day) {
  // The year is counted from March, so that a leap day falls at its end: January and February
  // belong to the year before.
  year -= month <= 2 ? 1 : 0;
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int year_of_era = year - era * 400;
  // March gives 0 and January 10. For 1 January this is (153 * 10 + 2) / 5 + 0 = 306, the days
  // from 1 March.
  const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // An era is 400 years, or 146097 days. 1970-01-01 has era 4 and day_of_era 135080, and 584388 +
  // 135080 - 719468 = 0.
  return static_cast<Day>(era) * 146097 + day_of_era - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

// Undoes days_from_civil; parse_day relies on the two agreeing for each real date.
Civil civil_from_days(Day days) {
  days += 719468;
  const Day era = (days >= 0 ? days : days - 146096) / 146097;
  const Day day_of_era = days - era * 146097;
  // The divisions take out the leap days before dividing by 365. Day 1460 of an era is a 29
  // February: (1460 - 1) / 365 gives year 3, where 1460 / 365 would already give 4.
  const Day year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const Day day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const Day mp = (5 * day_of_year + 2) / 153;
  const int day = static_cast<int>(day_of_year - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(year_of_era + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

std::string reason(int error) { return std::strerror(error); }

// Makes the folder and its missing parents, outermost first, by calling itself on the parent. An
// empty result means success, as for an empty path, which stands for the current folder.
std::string make_folder(const std::filesystem::path& folder) {
  if (folder.empty()) {
    return {};
  }
  struct stat status {};
  if (::stat(folder.c_str(), &status) == 0) {
    return S_ISDIR(status.st_mode) ? std::string() : message::fill(message::NotAFolder, {folder.string()});
  }
  if (folder.has_relative_path() && folder.parent_path() != folder) {
    if (std::string why = make_folder(folder.parent_path()); !why.empty()) {
      return why;
    }
  }
  // EEXIST is no failure, since another process may have made the folder after the stat above.
  // Mode 0700 leaves new folders to their owner.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return message::fill(message::FolderNotCreated, {folder.string(), reason(errno)});
  }
  return {};
}

// Reads what follows "caja" in the order format_progress writes it. The name comes last and takes
// the rest of the line because it contains spaces. Nothing is stored until every field has passed,
// so a damaged line leaves the progress untouched.
bool read_box_line(TextFields& fields, Progress& progress) {
  const auto box = fields.next_number();
  const std::string_view date = fields.next();
  const auto asked = fields.next_number();
  const auto right = fields.next_number();
  const std::string key(fields.next());
  const std::string name = utf8_to_cp437(fields.rest());
  if (!box || !asked || !right) {
    return false;
  }
  const auto due = parse_day(date);
  if (*box < 1 || *box > BoxCount || !due || *asked < 1 || *right < 0 || *right > *asked || !parse_key(key) ||
      name.empty()) {
    return false;
  }
  // A later line for the same word and form replaces the earlier one.
  progress.boxes[name][key] = {*box, *due, *asked, *right};
  return true;
}

}  // namespace

std::optional<Day> parse_day(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
    return std::nullopt;
  }
  int parts[3] = {0, 0, 0};
  const std::size_t starts[3] = {0, 5, 8};
  const std::size_t lengths[3] = {4, 2, 2};
  for (int p = 0; p < 3; ++p) {
    for (std::size_t k = 0; k < lengths[p]; ++k) {
      const char digit = text[starts[p] + k];
      if (digit < '0' || digit > '9') {
        return std::nullopt;
      }
      parts[p] = parts[p] * 10 + (digit - '0');
    }
  }
  // A day past the end of its month runs on into the next, so converting back exposes it:
  // 2023-02-30 comes back as 2023-03-02 and is refused.
  const Day day = days_from_civil(parts[0], parts[1], parts[2]);
  const Civil back = civil_from_days(day);
  if (parts[1] < 1 || parts[1] > 12 || back.year != parts[0] || back.month != parts[1] || back.day != parts[2]) {
    return std::nullopt;
  }
  return day;
}

std::string day_text(Day day) {
  const Civil civil = civil_from_days(day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", civil.year, civil.month, civil.day);
  return text;
}

Day today_by_clock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0.
  return days_from_civil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void record_answer(Progress& progress, const std::string& word_name, const std::string& form_key, bool right,
                   Day today) {
  auto& forms = progress.boxes[word_name];
  const auto found = forms.find(form_key);
  // A form never asked starts from box 0, which is not stored: its first right answer brings it to
  // box 1, due tomorrow.
  FormBox box = found == forms.end() ? FormBox{0, today, 0, 0} : found->second;
  // From box 3 with today 100, a right answer gives box 4, due on 108, and a wrong one box 1, due
  // on 101. Box 5 stays box 5.
  box.box = right ? std::min(box.box + 1, BoxCount) : 1;
  box.due = today + BoxDays.at(static_cast<std::size_t>(box.box - 1));
  box.asked += 1;
  box.right += right ? 1 : 0;
  forms[form_key] = box;
}

bool keep_typed_word(Progress& progress, const WordRecord& record) {
  std::vector<WordRecord>& words = progress.typed_words;
  if (!words.empty() && words.back() == record) {
    return false;
  }
  // Removing the earlier copy before appending keeps the list free of duplicates and moves a word
  // typed again to the end.
  std::erase(words, record);
  words.push_back(record);
  if (words.size() > KeptWords) {
    words.erase(words.begin(), words.end() - static_cast<long>(KeptWords));
  }
  return true;
}

std::string format_progress(const Progress& progress) {
  std::string text = std::string(Heading) + "\n";
  if (!progress.choice_text.empty()) {
    text += "practicar " + progress.choice_text + "\n";
  }
  for (const WordRecord& record : progress.typed_words) {
    text += "palabra " + cp437_to_utf8(record_text(record)) + "\n";
  }
  // Both maps are sorted, so equal progress always gives the same text.
  for (const auto& [name, forms] : progress.boxes) {
    for (const auto& [key, box] : forms) {
      text += "caja " + std::to_string(box.box) + " " + day_text(box.due) + " " + std::to_string(box.asked) + " " +
              std::to_string(box.right) + " " + key + " " + cp437_to_utf8(name) + "\n";
    }
  }
  return text;
}

ProgressReading parse_progress(std::string_view text) {
  ProgressReading reading;
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    // A last line without a newline ends at the end of the text; start then passes the size and
    // the loop stops.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string line(text.substr(start, end - start));
    start = end + 1;
    // Blank lines and comments count too, so the number in a complaint is the line's place in the
    // file.
    ++number;
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (line.find_first_not_of(' ') == std::string::npos || line[0] == '#') {
      continue;
    }
    TextFields fields(line);
    const std::string_view word = fields.next();
    bool read = false;
    if (word == "caja") {
      read = read_box_line(fields, reading.progress);
    } else if (word == "palabra") {
      if (const auto record = parse_record(utf8_to_cp437(fields.rest()))) {
        // Lines run from oldest to newest, so keeping them one by one restores the order and
        // applies the KeptWords limit. A repeated word returns false here but is not a damaged
        // line.
        keep_typed_word(reading.progress, *record);
        read = true;
      }
    } else if (word == "practicar") {
      reading.progress.choice_text = std::string(fields.rest());
      read = true;
    }
    if (!read) {
      reading.damaged_lines.push_back(number);
    }
  }
  return reading;
}

std::filesystem::path default_progress_file(const char* xdg_data_home, const char* home) {
  std::filesystem::path folder;
  if (xdg_data_home != nullptr && std::filesystem::path(xdg_data_home).is_absolute()) {
    folder = xdg_data_home;
  } else if (home != nullptr && *home != '\0') {
    folder = std::filesystem::path(home) / ".local" / "share";
  } else {
    return {};
  }
  return folder / "vorsa" / "progreso.txt";
}

ProgressFileReading read_progress_file(const std::filesystem::path& file) {
  ProgressFileReading result;
  const auto complain = [&](const std::string& why) {
    result.complaints.push_back(message::fill(message::ProgressNotRead, {file.string(), why}));
    return result;
  };
  // O_NONBLOCK: opening a fifo for reading would otherwise wait for a writer.
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (descriptor < 0) {
    // Copied at once, because later calls may change errno.
    const int error = errno;
    return error == ENOENT ? result : complain(message::fill(message::CannotBeRead, {reason(error)}));
  }
  std::string text;
  const auto give_up = [&](const std::string& why) {
    ::close(descriptor);
    return complain(why);
  };
  struct stat status {};
  // Asks the open descriptor, not the path, so the answer is about the very file that will be
  // read. A directory also opens for reading and is stopped here.
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    return give_up(std::string(message::IsNoRegularFile));
  }
  if (static_cast<std::uintmax_t>(status.st_size) > LargestFileBytes) {
    return give_up(message::fill(message::LargerThan, {std::to_string(LargestFileBytes)}));
  }
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      // The message is built before give_up closes the descriptor, so errno is still that of read.
      // What was read so far is dropped.
      return give_up(message::fill(message::CannotBeRead, {reason(errno)}));
    }
    if (count == 0) {
      break;
    }
    text.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(descriptor);
  ProgressReading reading = parse_progress(text);
  result.progress = std::move(reading.progress);
  for (const int line : reading.damaged_lines) {
    result.complaints.push_back(message::fill(message::ProgressLineDamaged, {file.string(), std::to_string(line)}));
  }
  return result;
}

std::optional<std::string> write_progress_file(const std::filesystem::path& file, const std::string& text) {
  const auto complaint = [&file](const std::string& why) {
    return message::fill(message::ProgressNotKept, {file.string(), why});
  };
  const std::filesystem::path folder = file.parent_path();
  if (std::string why = make_folder(folder); !why.empty()) {
    return complaint(why);
  }
  // A fresh name of mkstemp's own: nothing there before is opened.
  std::string temporary = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) {
    return complaint(message::fill(message::NoNewFileInFolder, {reason(errno)}));
  }
  const auto give_up = [&](const std::string& why) {
    ::unlink(temporary.c_str());
    return complaint(why);
  };
  int error = write_all(descriptor, text);
  // The data must reach the disk before the rename; otherwise a crash could leave the final name
  // on an incomplete file.
  if (error == 0 && ::fsync(descriptor) != 0) {
    error = errno;
  }
  // The descriptor is closed even after an error, and the first error is the one reported.
  if (::close(descriptor) != 0 && error == 0) {
    error = errno;
  }
  if (error != 0) {
    return give_up(message::fill(message::CannotWrite, {reason(error)}));
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    return give_up(message::fill(message::CannotReplace, {reason(errno)}));
  }
  // Syncing the folder makes the rename itself last through a crash. A failure here is ignored,
  // since the new file is already in place.
  const int folder_descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_descriptor >= 0) {
    ::fsync(folder_descriptor);
    ::close(folder_descriptor);
  }
  return std::nullopt;
}

}  // namespace vorsa
