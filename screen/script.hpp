// Key scripts for headless runs: UTF-8 text where each character is one key
// and tokens in angle brackets name special keys, close requests and shots.
#pragma once

#include <cstddef>
#include <cstdint>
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

// The items of a script, two bytes each (a shot keeps its name apart), so a
// script of millions of keys stays a few megabytes.
class Script {
 public:
  Script() = default;
  // From items written out one by one, as tests and tools make them;
  // implicit, so that a list of items stands wherever a script does.
  Script(const std::vector<ScriptItem>& items);

  void push_back(const ScriptItem& item);
  std::size_t size() const { return codes_.size(); }
  bool empty() const { return codes_.empty(); }
  // Item `index`; reading a shot counts the shots before it, so walk a long
  // script in order with `is_shot`, `shot_name` and `key_text` instead.
  ScriptItem operator[](std::size_t index) const;

  bool is_shot(std::size_t index) const { return codes_[index] == ShotCode; }
  bool is_close(std::size_t index) const { return codes_[index] == CloseCode; }
  // The text of a key item.
  std::string key_text(std::size_t index) const;
  // The name of the shot numbered `shot` (0 for the first shot of the script).
  const std::string& shot_name(std::size_t shot) const { return shot_names_[shot]; }

 private:
  // A code below 256 is an ordinary key; ExtendedBase plus a scan code an
  // extended key.
  static constexpr std::uint16_t ExtendedBase = 0x100;
  static constexpr std::uint16_t CloseCode = 0x200;
  static constexpr std::uint16_t ShotCode = 0x201;

  std::vector<std::uint16_t> codes_;
  std::vector<std::string> shot_names_;
};

struct ScriptError {
  int line = 0;
  int column = 0;
  std::string message;
};

// A script longer than this is refused before it is parsed.
inline constexpr std::size_t MaxScriptBytes = std::size_t{16} << 20;
// Errors past the first ones are only counted.
inline constexpr std::size_t MaxReportedScriptErrors = 20;
// A shot writes name.png, .txt, .col and .vec: with the four characters of
// the suffix a file name stays within the 255 bytes a folder allows.
inline constexpr std::size_t MaxShotNameLength = 251;

struct ParsedScript {
  Script items;
  std::vector<ScriptError> errors;  // empty when the script is usable
  std::size_t unreported_errors = 0;
};

ParsedScript parse_script(std::string_view utf8_script);

// A script of ordinary keys only, for tests: every byte is one key.
Script keys_of(std::string_view cp437_keys);

}  // namespace vorsa
