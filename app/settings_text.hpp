// The text form of the configuration screen's choices: the "key = value"
// lines of the settings file, made and read without touching any file, so
// that whatever keeps the text (a file, a page's storage) shares them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/configuration_choices.hpp"

namespace vorsa {

struct SettingsProblem {
  int line = 0;  // from 1
  std::string message;
};

struct SettingsReading {
  ConfigurationChoices choices;  // the defaults for whatever could not be read
  std::vector<SettingsProblem> problems;
};

// A comment line, then one line for each of the eight options of the screen.
std::string format_settings(const ConfigurationChoices& choices);

// Reads what format_settings writes, and what a person may make of it by
// hand: comment and blank lines, blanks around "=", lines in any order,
// CR LF line ends. Every key must be there once, with one of its values.
SettingsReading parse_settings(std::string_view text);

}  // namespace vorsa
