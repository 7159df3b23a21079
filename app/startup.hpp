// Start-up and the menu tree: the spine of a run.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "inflection/records.hpp"
#include "shell/program.hpp"

namespace vorsa {

class Platform;
struct Program;
struct PracticeSession;

// Fills the working tables and settings, sets the display, the palette and
// the pointer, and sets the main menu as the first to show.
void start_program(Program& program);

// Offers the main, nominal or verbal menu, pass after pass, and runs the
// chosen screens. Leaves only by ProgramExit. Without a practice session,
// the practice's progress lasts for the loop only.
[[noreturn]] void run_menu_loop(Program& program);
[[noreturn]] void run_menu_loop(Program& program, PracticeSession& practice);

// The verbal menu's options for the current verb, and the digit of the
// action of each, in option order.
struct VerbalMenu {
  std::vector<std::string> options;
  std::string action_digits;
};
VerbalMenu verbal_menu_for(const VerbState& verb);

// A whole run on the given backend; returns its exit status. The choices
// of the configuration screen last for this run only.
int run_program(Platform& platform);

// The same, with the choices kept in a settings file: read at start-up and
// written when the configuration screen is left; problems with the file go
// to `errors`, one line each, and the run goes on.
int run_program(Platform& platform, const std::filesystem::path& settings_file, std::ostream& errors);
// The same with the practice's progress, seed and day of `practice`.
int run_program(Platform& platform, const std::filesystem::path& settings_file, std::ostream& errors,
                PracticeSession& practice);

// The same, with the choices kept as a settings text by `store` (the page's
// storage): `stored_text` is the text it keeps, empty when none.
int run_program_with_stored_settings(Platform& platform, const std::string& stored_text, SettingsStore store,
                                     std::ostream& errors, PracticeSession& practice);

}  // namespace vorsa
