// Fuzzing the command-line option parser: the input, split at each byte 0
// (the one byte an argument cannot hold), is the argument list. What it
// refuses is said in one printable line; what it takes holds together
// (never --window with --headless), and the same arguments given twice
// are refused, since every option may be given once only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.hpp"
#include "tests/fuzz/fuzz_checks.hpp"

namespace {

using vorsa::fuzz::fail;

constexpr const char* Target = "command_line_fuzzer";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> arguments;
  for (std::size_t start = 0; start <= input.size() && !input.empty();) {
    const std::size_t end = std::min(input.find('\0', start), input.size());
    arguments.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  const vorsa::CommandLine line = vorsa::parse_command_line(arguments);
  if (line.error) {
    if (!vorsa::fuzz::one_printable_line(*line.error, vorsa::fuzz::LongestQuotingMessage)) {
      fail(Target, "a refusal that is not one printable line", *line.error);
    }
    return 0;
  }
  if (line.window && line.headless_script) {
    fail(Target, "--window and --headless taken together");
  }
  const std::filesystem::path settings = vorsa::settings_file_for(line, "/xdg", "/home/ana");
  if (line.settings_file && settings != *line.settings_file) {
    fail(Target, "--ajustes not taken");
  }
  if (!line.settings_file && line.headless_script && !settings.empty()) {
    fail(Target, "a headless run with settings it was not given");
  }
  if (!arguments.empty()) {
    std::vector<std::string> twice = arguments;
    twice.insert(twice.end(), arguments.begin(), arguments.end());
    const vorsa::CommandLine doubled = vorsa::parse_command_line(twice);
    if (!doubled.error) {
      fail(Target, "options given twice taken without a word");
    }
  }
  return 0;
}
