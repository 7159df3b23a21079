// The command line: the window choice and scripted headless runs.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "practice/practice_session.hpp"
#include "screen/snapshot.hpp"

namespace vorsa {

struct CommandLine {
  bool show_help = false;
  bool show_version = false;
  bool window = false;                         // a resizable 800x600 window instead of full screen
  std::optional<std::string> headless_script;  // a file, or "-" for standard input
  std::string out_folder = ".";
  std::optional<std::string> settings_file;  // --ajustes: where the configuration screen's choices are kept
  std::optional<std::string> progress_file;  // --progreso: where the practice's progress is kept
  std::optional<std::uint64_t> seed;         // --semilla: the seed of the practice's rounds
  std::optional<Day> date;                   // --fecha, headless only: the practice's day
  std::optional<std::string> error;          // a one-line complaint; exit status 2
};

CommandLine parse_command_line(const std::vector<std::string>& arguments);

// The settings file of a run: the one given with --ajustes; otherwise, for
// the window, the usual one under the user's configuration folder (see
// default_settings_file), and none for a headless run, which must not
// depend on the machine. Empty: the choices last for the run only, which
// is said on `errors` when the user's folders are unknown.
std::filesystem::path settings_file_for(const CommandLine& line, const char* xdg_config_home, const char* home,
                                        std::ostream* errors = nullptr);

// The practice of a run: the progress file given with --progreso;
// otherwise, for the window, the usual one under the user's data folder (see
// default_progress_file), and none for a headless run.
PracticeOptions practice_options_for(const CommandLine& line, const char* xdg_data_home, const char* home);

void print_help(std::ostream& out);
void print_version(std::ostream& out);

// Writes one snapshot, as write_snapshot does; the program passes one that
// loads the snapshot module at its first call.
using SnapshotWriter =
    std::function<std::optional<SnapshotFailure>(const Screen&, const std::filesystem::path&, const std::string&)>;

// Runs the whole program on the headless backend from a key script; returns
// the exit status (0 through the exit option, 3 when the keys ran out, 2 for
// a script or output folder it cannot use or a snapshot it cannot write,
// with a message on errors). A missing output folder is made, and said so,
// when the first snapshot is taken. With a settings file, the
// configuration screen's choices are kept in it.
int run_headless(const std::string& script_path, const std::string& out_folder, std::ostream& errors,
                 const std::filesystem::path& settings_file = {}, const SnapshotWriter& write = write_snapshot,
                 const PracticeOptions& practice = {});

}  // namespace vorsa
