// Fuzzing the key-script parser: any bytes give either items that stand
// for themselves or errors, at most twenty of them with the rest counted,
// each at a line and column the text has and said in one printable line
// (what it quotes of the script escaped and cut). Items are keys of one
// byte, or 255 and a scan code; shot names are short, of the letters the
// snapshot files allow, and never used twice.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "screen/keys.hpp"
#include "screen/script.hpp"
#include "tests/fuzz/fuzz_checks.hpp"

namespace {

using vorsa::fuzz::fail;

constexpr const char* Target = "script_fuzzer";

bool shot_name_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vorsa::ParsedScript parsed = vorsa::parse_script(text);
  std::size_t lines = 1;
  for (const char byte : text) {
    lines += byte == '\n' ? 1 : 0;
  }
  if (parsed.errors.size() > vorsa::MaxReportedScriptErrors ||
      (parsed.unreported_errors > 0 && parsed.errors.size() < vorsa::MaxReportedScriptErrors)) {
    fail(Target, "errors neither reported nor counted");
  }
  for (const vorsa::ScriptError& error : parsed.errors) {
    if (error.line < 1 || static_cast<std::size_t>(error.line) > lines || error.column < 1 ||
        static_cast<std::size_t>(error.column) > size + 1) {
      fail(Target, "an error at a place the script does not have");
    }
    if (!vorsa::fuzz::one_printable_line(error.message, vorsa::fuzz::LongestQuotingMessage)) {
      fail(Target, "an error message that is not one printable line", error.message);
    }
  }
  if (!parsed.errors.empty()) {
    return 0;
  }
  std::set<std::string> names;
  std::size_t shot = 0;
  for (std::size_t i = 0; i < parsed.items.size(); ++i) {
    if (parsed.items.is_shot(i)) {
      const std::string& name = parsed.items.shot_name(shot++);
      if (name.empty() || name.size() > vorsa::MaxShotNameLength) {
        fail(Target, "a shot name of a length no file can have", name);
      }
      for (const char c : name) {
        if (!shot_name_letter(c)) {
          fail(Target, "a shot name with a character no file name should have", name);
        }
      }
      if (!names.insert(name).second) {
        fail(Target, "a shot name used twice", name);
      }
    } else if (!parsed.items.is_close(i)) {
      const std::string key = parsed.items.key_text(i);
      if (key.size() != 1 && !vorsa::key::is_extended(key)) {
        fail(Target, "a key that is neither one byte nor 255 and a scan code");
      }
      // An overlong "<" must not pass for one behind the tokenizer's back.
      if (key == "<" && text.find("<LT>") == std::string_view::npos && text.find("<BYTE") == std::string_view::npos) {
        fail(Target, "a \"<\" key where the script has no <LT> and no <BYTE n>");
      }
    }
  }
  return 0;
}
