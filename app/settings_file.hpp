// The settings file: where it lives, reading it at start-up, and replacing
// it whole, so that a crash never leaves half a file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "shell/configuration_choices.hpp"

namespace vorsa {

// vorsa/ajustes.conf under $XDG_CONFIG_HOME, or under ~/.config when that is
// unset, empty or not an absolute path; empty when neither is known. The
// arguments are the values of the two variables, null when unset.
std::filesystem::path default_settings_file(const char* xdg_config_home, const char* home);

struct SettingsFileReading {
  ConfigurationChoices choices;  // the defaults for whatever could not be read
  // One line naming the file, and the line of the first problem in it, for
  // a damaged, unreadable or unknown-valued file; empty when it read well
  // or is missing, which gives the defaults silently.
  std::string complaint;
};

SettingsFileReading read_settings_file(const std::filesystem::path& file);

// Writes the choices to a new file in the folder of `file` (or of the file
// a link at `file` leads to), then renames it over that file, keeping its
// permissions. Replaces only a missing file or one read_settings_file would
// read; makes only the file's own folder (mode 0700), inside a folder that
// is there. Returns a one-line complaint naming the file when it does not
// write, and leaves the old file as it was.
std::optional<std::string> write_settings_file(const std::filesystem::path& file, const ConfigurationChoices& choices);

}  // namespace vorsa
