// Fuzzing the settings file's reader: any bytes give choices the screen can
// show and problems that name a line of the text in one printable line, and
// the text written for those choices reads back to them without a problem.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/settings_text.hpp"

namespace {

void fail(const char* what) {
  std::fprintf(stderr, "settings_fuzzer: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vorsa::SettingsReading reading = vorsa::parse_settings(text);
  if (reading.choices.letter_style < 0 || reading.choices.letter_style > 2) {
    fail("a letter style the screen does not have");
  }
  if (reading.choices.alternative[0]) {
    fail("an alternative for option 0");
  }
  std::size_t lines = 1;
  for (const char byte : text) {
    lines += byte == '\n' ? 1 : 0;
  }
  for (const vorsa::SettingsProblem& problem : reading.problems) {
    if (problem.line < 1 || static_cast<std::size_t>(problem.line) > lines) {
      fail("a problem on a line the text does not have");
    }
    if (problem.message.empty()) {
      fail("a problem without a message");
    }
    for (const char byte : problem.message) {
      if (byte < 0x20 || byte > 0x7E) {
        fail("a message that is not one line of printable text");
      }
    }
  }
  const vorsa::SettingsReading again = vorsa::parse_settings(vorsa::format_settings(reading.choices));
  if (!again.problems.empty() || !(again.choices == reading.choices)) {
    fail("the written choices do not read back");
  }
  return 0;
}
