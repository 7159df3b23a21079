// Fuzzing the table commands: the input's lines are the arguments, given to
// both `vorsa declinar` and `vorsa conjugar`. Every call must end with the
// table printed in valid UTF-8 and nothing on the error stream, or with
// status 2, nothing printed and exactly one line naming the error.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/table_command.hpp"

namespace {

bool valid_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
    if (length == 0 || i + length > text.size()) {
      return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        return false;
      }
    }
    i += length;
  }
  return true;
}

[[noreturn]] void fail(const char* what, const std::string& errors) {
  std::fprintf(stderr, "table_command_fuzzer: %s\n%s", what, errors.c_str());
  std::abort();
}

void check(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream errors;
  const int status = vorsa::run_table_command(arguments, out, errors);
  const std::string printed = out.str();
  const std::string complaint = errors.str();
  if (status == 0) {
    if (printed.empty() || !complaint.empty() || !valid_utf8(printed)) {
      fail("a table printed wrongly", complaint);
    }
  } else if (status == 2) {
    if (!printed.empty() || complaint.empty() || complaint.find('\n') != complaint.size() - 1 ||
        !valid_utf8(complaint)) {
      fail("an error not reported in one line", complaint);
    }
  } else {
    fail("an unexpected exit status", complaint);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> arguments = {"declinar"};
  std::size_t start = 0;
  while (start <= input.size() && !input.empty()) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    arguments.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  check(arguments);
  arguments[0] = "conjugar";
  check(arguments);
  return 0;
}
