// Fuzzing the settings file: its text, and what stands at its path in a
// scratch folder (the first byte chooses: a file, a link to one, a fifo, a
// folder, a device, a link to nothing or to itself, a huge file, nothing).
// Any bytes give choices the screen can show and problems that name a line
// of the text; the text written for those choices reads back to them.
// Reading never blocks and says what is wrong in one printable line; the
// writer replaces only what the reader took, and leaves anything else as
// it stood.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/settings_file.hpp"
#include "app/settings_text.hpp"
#include "tests/fuzz/fuzz_checks.hpp"

namespace {

namespace fs = std::filesystem;
using vorsa::fuzz::fail;

constexpr const char* Target = "settings_fuzzer";

void check_text(std::string_view text) {
  const vorsa::SettingsReading reading = vorsa::parse_settings(text);
  if (reading.choices.letter_style < 0 || reading.choices.letter_style > 2) {
    fail(Target, "a letter style the screen does not have");
  }
  if (reading.choices.alternative[0]) {
    fail(Target, "an alternative for option 0");
  }
  std::size_t lines = 1;
  for (const char byte : text) {
    lines += byte == '\n' ? 1 : 0;
  }
  for (const vorsa::SettingsProblem& problem : reading.problems) {
    if (problem.line < 1 || static_cast<std::size_t>(problem.line) > lines) {
      fail(Target, "a problem on a line the text does not have");
    }
    if (!vorsa::fuzz::one_printable_line(problem.message, vorsa::fuzz::LongestQuotingMessage)) {
      fail(Target, "a message that is not one printable line", problem.message);
    }
  }
  const vorsa::SettingsReading again = vorsa::parse_settings(vorsa::format_settings(reading.choices));
  if (!again.problems.empty() || !(again.choices == reading.choices)) {
    fail(Target, "the written choices do not read back");
  }
}

// A folder of this process's own, emptied for every input.
const fs::path& scratch_folder() {
  static const fs::path folder = [] {
    std::string name = (fs::temp_directory_path() / "settings_fuzzer-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) {
      fail(Target, "no scratch folder");
    }
    return fs::path(name);
  }();
  return folder;
}

void write_bytes(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// What stands at the path, made from the kind chosen and the text; true
// when the reader is to take it (a missing file, or a regular one it can
// read, of at most 64 KB).
bool make_place(unsigned kind, const fs::path& place, std::string_view text) {
  const fs::path real = place.parent_path() / "real.conf";
  switch (kind % 10) {
    case 0: return true;  // nothing
    case 1: write_bytes(place, text); return true;
    case 2:
      write_bytes(real, text);
      fs::create_symlink("real.conf", place);
      return true;
    case 3: ::mkfifo(place.c_str(), 0600); return false;
    case 4: fs::create_directory(place); return false;
    case 5: fs::create_symlink("/dev/zero", place); return false;
    case 6: fs::create_symlink("/dev/null", place); return false;
    case 7: fs::create_symlink("nada", place); return false;
    case 8: fs::create_symlink(place.filename(), place); return false;
    default:
      write_bytes(place, text);
      fs::resize_file(place, std::uintmax_t{1} << 20);
      return false;
  }
}

void check_file(unsigned kind, std::string_view text) {
  const fs::path folder = scratch_folder() / "ajustes";
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  fs::create_directory(folder);
  const fs::path place = folder / "ajustes.conf";
  const bool ours = make_place(kind, place, text);
  const fs::file_type type = fs::symlink_status(place).type();

  const vorsa::SettingsFileReading reading = vorsa::read_settings_file(place);
  if (!reading.complaint.empty() &&
      !vorsa::fuzz::one_printable_line(reading.complaint, vorsa::fuzz::LongestQuotingMessage + 200)) {
    fail(Target, "a complaint that is not one printable line", reading.complaint);
  }
  if (!ours && reading.complaint.empty()) {
    fail(Target, "what is no settings file read without a word");
  }
  vorsa::ConfigurationChoices changed = reading.choices;
  changed.alternative[3] = !changed.alternative[3];
  const auto complaint = vorsa::write_settings_file(place, changed);
  if (ours != !complaint) {
    fail(Target, ours ? "a settings file the reader took was not written" : "what the reader refused was written",
         complaint.value_or(""));
  }
  if (complaint) {
    if (!vorsa::fuzz::one_printable_line(*complaint, vorsa::fuzz::LongestQuotingMessage + 200)) {
      fail(Target, "a complaint that is not one printable line", *complaint);
    }
    if (fs::symlink_status(place).type() != type) {
      fail(Target, "what stood at the path was replaced");
    }
    return;
  }
  if (fs::symlink_status(place).type() != (type == fs::file_type::not_found ? fs::file_type::regular : type)) {
    fail(Target, "a link replaced by a file, or a file by something else");
  }
  const vorsa::SettingsFileReading again = vorsa::read_settings_file(place);
  if (!again.complaint.empty() || !(again.choices == changed)) {
    fail(Target, "the written file does not read back", again.complaint);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  check_text(input);
  if (!input.empty()) {
    check_file(static_cast<unsigned char>(input[0]), input.substr(1));
  }
  return 0;
}
