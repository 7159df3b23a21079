// Command-line options and the headless run behind --headless.
#include "app/command_line.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "app/settings_file.hpp"
#include "app/startup.hpp"
#include "screen/cp437.hpp"
#include "screen/headless_platform.hpp"
#include "screen/script.hpp"
#include "screen/snapshot.hpp"
#include "shell/version.hpp"
#include "tables/messages.hpp"

namespace vorsa {

// Turns the argument list into a CommandLine, derives the settings file and practice options from
// it, and runs a key script on the headless platform. Parsing stops at the first complaint and
// leaves it in `error`, with the fields read before it still set, so a caller has to look at
// `error` first. run_headless reads and parses the script and tests the output folder before the
// platform exists, so those failures return 2 with no key played. During the run the snapshot
// callback shares two locals with run_headless: whether the folder exists, and why a snapshot
// failed.
CommandLine parse_command_line(const std::vector<std::string>& arguments) {
  CommandLine line;
  std::vector<std::string_view> given;
  for (std::size_t i = 0; i < arguments.size() && !line.error; ++i) {
    const std::string& argument = arguments[i];
    // Takes the next argument whatever it looks like and moves `i` onto it, so the loop does not
    // read it again as an option: "--out --window" names a folder "--window". With nothing left it
    // sets the error, which also ends the loop.
    const auto value = [&](const std::string& option) -> std::optional<std::string> {
      if (i + 1 >= arguments.size()) {
        line.error = message::fill(message::OptionNeedsValue, {option});
        return std::nullopt;
      }
      return arguments[++i];
    };
    // Given twice, an option would have two values, or a second that
    // silently wins: it is refused. "-h" and "--help" are one option.
    const std::string_view option = argument == "-h" ? "--help" : std::string_view(argument);
    if (std::find(given.begin(), given.end(), option) != given.end()) {
      line.error = message::fill(message::OptionRepeated, {quoted_input(argument)});
      break;
    }
    // The views point into `arguments` or at a literal and so outlast the loop. `argument` has to
    // stay a reference: a view of a copy made in each round would dangle.
    given.push_back(option);
    if (option == "--help") {
      line.show_help = true;
    } else if (argument == "--version") {
      line.show_version = true;
    } else if (argument == "--window") {
      line.window = true;
    } else if (argument == "--headless") {
      line.headless_script = value(argument);
    } else if (argument == "--out") {
      if (auto folder = value(argument)) {
        line.out_folder = *folder;
      }
    } else if (argument == "--ajustes") {
      line.settings_file = value(argument);
    } else if (argument == "--progreso") {
      line.progress_file = value(argument);
    } else if (argument == "--semilla") {
      if (const auto text = value(argument)) {
        char* end = nullptr;
        // strtoull sets errno on overflow but does not clear it on success, so an older error
        // would make a good seed look bad.
        errno = 0;
        const unsigned long long seed = std::strtoull(text->c_str(), &end, 10);
        // "12x" stops at the x, so `*end` is not the terminator; 18446744073709551616, one past
        // the 64-bit range, sets errno. A minus sign is accepted by strtoull and wraps, "-1"
        // giving 18446744073709551615, hence the look at the first character.
        if (text->empty() || *end != '\0' || errno != 0 || (*text)[0] == '-') {
          line.error = message::fill(message::SeedNotANumber, {quoted_input(*text)});
        } else {
          line.seed = seed;
        }
      }
    } else if (argument == "--fecha") {
      if (const auto text = value(argument)) {
        line.date = parse_day(*text);
        if (!line.date) {
          line.error = message::fill(message::DateNotADate, {quoted_input(*text)});
        }
      }
    } else {
      line.error = message::fill(message::UnknownOption, {quoted_input(argument)});
    }
  }
  // Rules between options wait until the whole line is read, so the order in which they were typed
  // does not matter. An earlier complaint is kept.
  if (!line.error && line.headless_script && line.window) {
    line.error = std::string(message::WindowOrHeadless);
  }
  if (!line.error && line.date && !line.headless_script) {
    line.error = std::string(message::DateOnlyHeadless);
  }
  return line;
}

std::filesystem::path settings_file_for(const CommandLine& line, const char* xdg_config_home, const char* home,
                                        std::ostream* errors) {
  // Comes before the headless case, so a headless run with --ajustes does use that file.
  if (line.settings_file) {
    return *line.settings_file;
  }
  if (line.headless_script) {
    return {};
  }
  std::filesystem::path file = default_settings_file(xdg_config_home, home);
  if (file.empty() && errors != nullptr) {
    *errors << message::Prefix << message::NoSettingsPlace << "\n";
  }
  return file;
}

PracticeOptions practice_options_for(const CommandLine& line, const char* xdg_data_home, const char* home) {
  PracticeOptions options;
  if (line.progress_file) {
    options.progress_file = *line.progress_file;
  } else if (!line.headless_script) {
    options.progress_file = default_progress_file(xdg_data_home, home);
  }
  options.seed = line.seed;
  options.today = line.date;
  return options;
}

void print_help(std::ostream& out) { out << message::Usage; }

void print_version(std::ostream& out) { out << "vorsa " << Version << "\n"; }

namespace {

// Reads the whole script, from a file or, for "-", from standard input; a
// pipe is fine, a folder is not. Stops reading past MaxScriptBytes. Returns
// a one-line complaint, or nothing when `script` holds the whole script.
std::optional<std::string> read_script(const std::string& script_path, std::string& script) {
  const bool from_input = script_path == "-";
  const std::string shown = from_input ? std::string(message::StandardInput)
                                       : message::fill(message::ScriptNamed, {shown_file_name(script_path)});
  const auto cannot_read = [&shown](std::string_view why) { return message::fill(message::CannotRead, {shown, why}); };
  const int fd = from_input ? STDIN_FILENO : ::open(script_path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return cannot_read(std::strerror(errno));
  }
  // Closes what was opened here, but leaves standard input open. The text is built before the
  // call, so a strerror(errno) in it is read before close can change errno.
  const auto complaint = [&](std::string text) -> std::optional<std::string> {
    if (!from_input) {
      ::close(fd);
    }
    return text;
  };
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    return complaint(cannot_read(std::strerror(errno)));
  }
  // Opening a folder for reading succeeds on POSIX systems, so the kind is checked here and not
  // left to a failing read.
  if (S_ISDIR(status.st_mode)) {
    return complaint(cannot_read(message::IsAFolder));
  }
  std::array<char, 1 << 16> chunk{};
  for (;;) {
    const ssize_t count = ::read(fd, chunk.data(), chunk.size());
    // A signal interrupted the read before any byte arrived; nothing is lost by asking again.
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      return complaint(cannot_read(std::strerror(errno)));
    }
    if (count == 0) {
      break;
    }
    // Checked before appending, so `script` never grows past the limit, and a script of exactly
    // MaxScriptBytes is still accepted. The shift in the message turns bytes into whole mebibytes:
    // 3145728 >> 20 is 3.
    if (script.size() + static_cast<std::size_t>(count) > MaxScriptBytes) {
      return complaint(message::fill(message::ScriptTooLarge, {shown, std::to_string(MaxScriptBytes >> 20)}));
    }
    script.append(chunk.data(), static_cast<std::size_t>(count));
  }
  if (!from_input) {
    ::close(fd);
  }
  return std::nullopt;
}

// Why snapshots cannot be written into the folder, found with a probe file
// of a fresh name that mkstemp creates itself: nothing already in the
// folder, a link least of all, is opened, emptied or removed. Nothing when
// they can.
std::optional<std::string> folder_unwritable(const std::filesystem::path& folder) {
  // mkstemp writes the chosen name over the six X's, so the string must be modifiable, and
  // afterwards it holds the name to unlink.
  std::string probe = (folder / ".vorsa-write-test-XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    return std::string(std::strerror(errno));
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return std::nullopt;
}

}  // namespace

int run_headless(const std::string& script_path, const std::string& out_folder, std::ostream& errors,
                 const std::filesystem::path& settings_file, const SnapshotWriter& write,
                 const PracticeOptions& practice_options) {
  std::string script;
  if (const auto complaint = read_script(script_path, script)) {
    errors << message::Prefix << *complaint << "\n";
    return 2;
  }
  ParsedScript parsed = parse_script(script);
  if (!parsed.errors.empty()) {
    const std::string shown_path = shown_file_name(script_path);
    for (const ScriptError& error : parsed.errors) {
      errors << message::Prefix
             << message::fill(message::ScriptError,
                              {shown_path, std::to_string(error.line), std::to_string(error.column), error.message})
             << "\n";
    }
    if (parsed.unreported_errors > 0) {
      errors << message::Prefix
             << message::fill(message::MoreScriptErrors, {shown_path, std::to_string(parsed.unreported_errors)})
             << "\n";
    }
    return 2;
  }
  // A folder that is there must take files now, before any key runs; a
  // missing one is made for the first snapshot, so that a run that takes
  // none leaves nothing behind.
  const std::filesystem::path folder(out_folder);
  const std::string shown_folder = shown_file_name(out_folder);
  struct stat status {};
  bool folder_made = ::stat(folder.c_str(), &status) == 0;
  // Only ENOENT counts as a folder still to be made. Another failure, such as ENOTDIR for a path
  // that runs through a plain file, ends the run here.
  if (!folder_made && errno != ENOENT) {
    errors << message::Prefix << message::fill(message::FolderNotWritable, {shown_folder, std::strerror(errno)})
           << "\n";
    return 2;
  }
  if (folder_made) {
    const std::optional<std::string> why =
        S_ISDIR(status.st_mode) ? folder_unwritable(folder) : std::optional<std::string>(message::IsNoFolder);
    if (why) {
      errors << message::Prefix << message::fill(message::FolderNotWritable, {shown_folder, *why}) << "\n";
      return 2;
    }
  }

  // The items are moved out, so `parsed` must not be read for them after this point.
  HeadlessPlatform platform(std::move(parsed.items));
  // The first snapshot that cannot be written ends the run.
  std::optional<std::string> shot_failure;
  // The callback holds references to locals of this function, which is sound because they outlive
  // run_program.
  platform.on_shot([&](const Screen& screen, const std::string& name) {
    if (!folder_made) {
      std::error_code failure;
      std::filesystem::create_directories(folder, failure);
      // The error_code overload reports failure here instead of throwing filesystem_error, so the
      // reason can be recorded first. After success `folder_made` keeps later snapshots from
      // repeating the creation and its message.
      if (failure) {
        shot_failure = message::fill(message::FolderNotCreated, {shown_folder, failure.message()});
        throw ProgramExit{ShotFailedStatus};
      }
      folder_made = true;
      errors << message::Prefix << message::fill(message::FolderCreated, {shown_folder}) << "\n";
    }
    // The exception carries just a status, so the reason has to be stored before the throw.
    if (const std::optional<SnapshotFailure> failure = write(screen, folder, name)) {
      shot_failure =
          message::fill(message::SnapshotNotWritten, {shown_file_name(failure->file.string()), failure->reason});
      throw ProgramExit{ShotFailedStatus};
    }
  });
  PracticeSession practice = open_practice(practice_options, true, errors);
  const int status_at_end = run_program(platform, settings_file, errors, practice);
  // The recorded reason, not `status_at_end`, tells that a snapshot failed; it is printed once the
  // program has ended.
  if (shot_failure) {
    errors << message::Prefix << *shot_failure << "\n";
    return ShotFailedStatus;
  }
  return status_at_end;
}

}  // namespace vorsa
