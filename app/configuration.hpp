// The configuration screen's choices as a value: read from the working
// tables and Settings, and put back into them as the screen would.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "shell/configuration_choices.hpp"
#include "shell/program.hpp"

namespace vorsa {

struct Program;

// What the screen shows as chosen now.
ConfigurationChoices choices_in_use(const Program& program);

// Makes the working tables and Settings hold these choices, by the same
// exchanges as the screen's options, so the tables end up exactly as if
// the student had chosen them on the screen.
void apply_choices(Program& program, const ConfigurationChoices& choices);

// Takes the choices from the settings file (a missing file gives the
// defaults silently; a damaged one the defaults for what cannot be read,
// and one line on `errors`), and keeps the file for the screen to write to
// when it is left.
void use_settings_file(Program& program, const std::filesystem::path& file, std::ostream& errors);

// The same for a settings text kept by `store` (the page's storage):
// `stored_text` is what it keeps, empty when it keeps nothing, which gives
// the defaults silently.
void use_stored_settings(Program& program, const std::string& stored_text, SettingsStore store, std::ostream& errors);

}  // namespace vorsa
