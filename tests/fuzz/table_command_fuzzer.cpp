// Fuzzing the table commands: the first byte says after how many bytes of
// output the stream fails (0: never; n: after 64 times n - 1), the rest,
// split at each byte 0 (the one byte an argument cannot hold), are the
// arguments, given to both `vorsa declinar` and `vorsa conjugar`. Every call
// must end with the table printed in strict UTF-8 and nothing on the error
// stream, or with status 2 and exactly one printable line naming what went
// wrong: the output, when it was the stream that failed.
#include <cstdint>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/table_command.hpp"
#include "tests/fuzz/fuzz_checks.hpp"

namespace {

using vorsa::fuzz::fail;

constexpr const char* Target = "table_command_fuzzer";

// An output stream that keeps what it takes and fails once it has taken
// `room` bytes.
class FailingOutput : public std::streambuf {
 public:
  explicit FailingOutput(std::size_t room) : room_(room) {}
  const std::string& taken() const { return taken_; }
  bool failed() const { return failed_; }

 protected:
  int_type overflow(int_type character) override {
    if (traits_type::eq_int_type(character, traits_type::eof())) {
      return traits_type::not_eof(character);
    }
    if (taken_.size() >= room_) {
      failed_ = true;
      return traits_type::eof();
    }
    taken_.push_back(traits_type::to_char_type(character));
    return character;
  }

 private:
  std::size_t room_;
  std::string taken_;
  bool failed_ = false;
};

void check(const std::vector<std::string>& arguments, std::size_t room) {
  FailingOutput output(room);
  std::ostream out(&output);
  std::ostringstream errors;
  const int status = vorsa::run_table_command(arguments, out, errors);
  const std::string& printed = output.taken();
  const std::string complaint = errors.str();
  if (status == 0) {
    if (printed.empty() || !complaint.empty() || !vorsa::fuzz::strict_utf8(printed) || output.failed()) {
      fail(Target, "a table printed wrongly", complaint);
    }
  } else if (status == 2) {
    if (!vorsa::fuzz::printable_lines(complaint) || complaint.find('\n') != complaint.size() - 1) {
      fail(Target, "an error not reported in one printable line", complaint);
    }
    if (output.failed() != (complaint.rfind("vorsa: no se pudo escribir la salida: ", 0) == 0)) {
      fail(Target, "a failed output not said, or said when it did not fail", complaint);
    }
    if (!output.failed() && !printed.empty()) {
      fail(Target, "a table printed with an error", complaint);
    }
  } else {
    fail(Target, "an unexpected exit status", complaint);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::size_t room = data[0] == 0 ? std::string::npos : (std::size_t{data[0]} - 1) * 64;
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::string> arguments = {"declinar"};
  std::size_t start = 0;
  while (start <= input.size() && !input.empty()) {
    const std::size_t end = std::min(input.find('\0', start), input.size());
    arguments.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  check(arguments, room);
  arguments[0] = "conjugar";
  check(arguments, room);
  return 0;
}
