// Key scripts for headless runs: UTF-8 text where each character is one key
// and tokens in angle brackets name special keys, close requests and shots.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vorsa {

struct ScriptKey {
  std::string key_text;  // one byte, or 255 and a scan code
};
struct ScriptClose {};
struct ScriptShot {
  std::string name;  // letters, digits, "-" and "_"
};
using ScriptItem = std::variant<ScriptKey, ScriptClose, ScriptShot>;

struct ScriptError {
  int line = 0;
  int column = 0;
  std::string message;
};

struct ParsedScript {
  std::vector<ScriptItem> items;
  std::vector<ScriptError> errors;  // empty when the script is usable
};

ParsedScript parse_script(std::string_view utf8_script);

// A script of ordinary keys only, for tests: every byte is one key.
std::vector<ScriptItem> keys_of(std::string_view cp437_keys);

}  // namespace vorsa
