// Opening the practice of a run and keeping its progress.
#include "practice/practice_session.hpp"

#include <chrono>
#include <ostream>

#include "tables/messages.hpp"

namespace vorsa {

namespace {

// A script replays the same rounds unless it is given a seed.
constexpr std::uint64_t HeadlessSeed = 1;

}  // namespace

void PracticeSession::keep() {
  const std::string text = format_progress(progress);
  std::optional<std::string> complaint;
  if (store) {
    complaint = store(text);
  } else if (!file.empty()) {
    complaint = write_progress_file(file, text);
  }
  if (complaint && errors != nullptr) {
    *errors << "vorsa: " << *complaint << "\n";
  }
}

PracticeSession open_practice(const PracticeOptions& options, bool headless, std::ostream& errors) {
  PracticeSession session;
  session.errors = &errors;
  session.file = options.progress_file;
  if (!session.file.empty()) {
    ProgressFileReading reading = read_progress_file(session.file);
    for (const std::string& complaint : reading.complaints) {
      errors << "vorsa: " << complaint << "\n";
    }
    session.progress = std::move(reading.progress);
  }
  if (options.seed) {
    session.seed = *options.seed;
  } else if (headless) {
    session.seed = HeadlessSeed;
  } else {
    // A fresh seed each run; the rounds need no more than that.
    session.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
  session.today = options.today ? *options.today : today_by_clock();
  return session;
}

PracticeSession open_stored_practice(const std::string& stored_text, ProgressStore store, std::ostream& errors) {
  PracticeSession session = open_practice({}, false, errors);
  ProgressReading reading = parse_progress(stored_text);
  for (const int line : reading.damaged_lines) {
    errors << message::Prefix << message::fill(message::ProgressLineDamaged, {"progreso.txt", std::to_string(line)})
           << "\n";
  }
  session.progress = std::move(reading.progress);
  session.store = std::move(store);
  return session;
}

}  // namespace vorsa
