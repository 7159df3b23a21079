// Command-line options and the headless run behind --headless.
#include "app/command_line.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "app/settings_file.hpp"
#include "app/startup.hpp"
#include "screen/headless_platform.hpp"
#include "screen/script.hpp"
#include "screen/snapshot.hpp"
#include "shell/version.hpp"

namespace vorsa {

CommandLine parse_command_line(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const auto value = [&](const std::string& option) -> std::optional<std::string> {
      if (i + 1 >= arguments.size()) {
        line.error = "option " + option + " needs a value";
        return std::nullopt;
      }
      return arguments[++i];
    };
    if (argument == "--help" || argument == "-h") {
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
        errno = 0;
        const unsigned long long seed = std::strtoull(text->c_str(), &end, 10);
        if (text->empty() || *end != '\0' || errno != 0 || (*text)[0] == '-') {
          line.error = "--semilla takes a whole number, not '" + *text + "'";
        } else {
          line.seed = seed;
        }
      }
    } else if (argument == "--fecha") {
      if (const auto text = value(argument)) {
        line.date = parse_day(*text);
        if (!line.date) {
          line.error = "--fecha takes a date AAAA-MM-DD, not '" + *text + "'";
        }
      }
    } else {
      line.error = "unknown option '" + argument + "'; try 'vorsa --help'";
    }
    if (line.error) {
      break;
    }
  }
  if (!line.error && line.headless_script && line.window) {
    line.error = "--window and --headless exclude each other";
  }
  if (!line.error && line.date && !line.headless_script) {
    line.error = "--fecha is for headless runs; the window takes the day from the clock";
  }
  return line;
}

std::filesystem::path settings_file_for(const CommandLine& line, const char* xdg_config_home, const char* home) {
  if (line.settings_file) {
    return *line.settings_file;
  }
  if (line.headless_script) {
    return {};
  }
  return default_settings_file(xdg_config_home, home);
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

void print_help(std::ostream& out) {
  out << "Usage: vorsa [--window] [--ajustes FILE] [--progreso FILE] [--semilla N]\n"
         "       vorsa --headless SCRIPT [--out DIR] [--ajustes FILE] [--progreso FILE]\n"
         "                               [--semilla N] [--fecha AAAA-MM-DD]\n"
         "       vorsa declinar DATO DATO [DATO] [opciones]\n"
         "       vorsa conjugar PRESENTE [PERFECTO] [SUPINO] [opciones]\n"
         "       vorsa practicar [opciones], vorsa corregir [opciones] < RESPUESTAS\n"
         "Latin declension and conjugation for Spanish-speaking students.\n"
         "\n"
         "  --window           open an 800x600 window instead of full screen\n"
         "  --headless SCRIPT  run without a display, taking keys from SCRIPT\n"
         "                     (a file, or - for standard input)\n"
         "  --out DIR          folder for the snapshots of <SHOT name> (default .)\n"
         "  --ajustes FILE     keep the configuration screen's choices in FILE\n"
         "                     (default for the window: $XDG_CONFIG_HOME/vorsa/ajustes.conf\n"
         "                     or ~/.config/vorsa/ajustes.conf; a headless run keeps\n"
         "                     them only when given this option)\n"
         "  --progreso FILE    keep the practice's progress in FILE (default for the\n"
         "                     window: $XDG_DATA_HOME/vorsa/progreso.txt or\n"
         "                     ~/.local/share/vorsa/progreso.txt; a headless run keeps\n"
         "                     it only when given this option)\n"
         "  --semilla N        the seed of the practice's rounds (headless: always 1\n"
         "                     unless given)\n"
         "  --fecha AAAA-MM-DD the practice's day in a headless run\n"
         "  --help             show this help and exit\n"
         "  --version          show the version and exit\n"
         "\n"
         "In a script each character is one key; line breaks are ignored.\n"
         "Tokens: <ENTER> <ESC> <BKSP> <TAB> <UP> <DOWN> <LEFT> <RIGHT> <HOME> <END>\n"
         "<PGUP> <PGDN> <INS> <DEL> <F1>..<F10> <CLOSE> <LT> <BYTE n> <SHOT name>.\n"
         "<SHOT name> writes DIR/name.png, .txt, .col and .vec when the program\n"
         "next waits for a key.\n"
         "\n"
         "vorsa declinar and vorsa conjugar print the declension or conjugation of\n"
         "the data as UTF-8 text (--formato texto, json or csv), without a display;\n"
         "the entry screen's questions are answered with --genero, --genitivo-plural\n"
         "and --conjugacion, and --modo, --tiempo and --voz narrow a conjugation down.\n"
         "'vorsa declinar --ayuda' and 'vorsa conjugar --ayuda' list every option.\n"
         "vorsa practicar prints a worksheet of forms to write, vorsa corregir marks\n"
         "the answers on standard input; 'vorsa practicar --ayuda' lists the options.\n"
         "\n"
         "F11 or Alt+Enter switches between full screen and a window.\n"
         "Exit status: 0 normal end; 1 no display; 2 bad option, script or data,\n"
         "or a snapshot that cannot be written; 3 a headless script ran out of keys.\n";
}

void print_version(std::ostream& out) { out << "vorsa " << Version << "\n"; }

namespace {

// Reads the whole script, from a file or, for "-", from standard input; a
// pipe is fine, a folder is not. Stops reading past MaxScriptBytes. Returns
// a one-line complaint, or nothing when `script` holds the whole script.
std::optional<std::string> read_script(const std::string& script_path, std::string& script) {
  const bool from_input = script_path == "-";
  const std::string shown = from_input ? "standard input" : "script " + script_path;
  const int fd = from_input ? STDIN_FILENO : ::open(script_path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return "cannot read " + shown + ": " + std::strerror(errno);
  }
  const auto complaint = [&](std::string text) -> std::optional<std::string> {
    if (!from_input) {
      ::close(fd);
    }
    return text;
  };
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    return complaint("cannot read " + shown + ": " + std::strerror(errno));
  }
  if (S_ISDIR(status.st_mode)) {
    return complaint("cannot read " + shown + ": it is a folder");
  }
  std::array<char, 1 << 16> chunk{};
  for (;;) {
    const ssize_t count = ::read(fd, chunk.data(), chunk.size());
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      return complaint("cannot read " + shown + ": " + std::strerror(errno));
    }
    if (count == 0) {
      break;
    }
    if (script.size() + static_cast<std::size_t>(count) > MaxScriptBytes) {
      return complaint(shown + " is larger than " + std::to_string(MaxScriptBytes >> 20) + " MB");
    }
    script.append(chunk.data(), static_cast<std::size_t>(count));
  }
  if (!from_input) {
    ::close(fd);
  }
  return std::nullopt;
}

// Makes sure snapshots can be written into the folder, with a probe file
// of a fresh name that mkstemp creates itself: nothing already in the
// folder, a link least of all, is opened, emptied or removed.
bool folder_is_writable(const std::filesystem::path& folder) {
  std::string probe = (folder / ".vorsa-write-test-XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

}  // namespace

int run_headless(const std::string& script_path, const std::string& out_folder, std::ostream& errors,
                 const std::filesystem::path& settings_file, const PracticeOptions& practice_options) {
  std::string script;
  if (const auto complaint = read_script(script_path, script)) {
    errors << "vorsa: " << *complaint << "\n";
    return 2;
  }
  ParsedScript parsed = parse_script(script);
  if (!parsed.errors.empty()) {
    for (const ScriptError& error : parsed.errors) {
      errors << "vorsa: " << script_path << ":" << error.line << ":" << error.column << ": " << error.message << "\n";
    }
    if (parsed.unreported_errors > 0) {
      errors << "vorsa: " << script_path << ": " << parsed.unreported_errors << " more errors\n";
    }
    return 2;
  }
  std::error_code failure;
  const std::filesystem::path folder(out_folder);
  std::filesystem::create_directories(folder, failure);
  if (!folder_is_writable(folder)) {
    errors << "vorsa: cannot write to folder " << out_folder << "\n";
    return 2;
  }

  HeadlessPlatform platform(std::move(parsed.items));
  // The first snapshot that cannot be written ends the run.
  std::optional<SnapshotFailure> shot_failure;
  platform.on_shot([&](const Screen& screen, const std::string& name) {
    shot_failure = write_snapshot(screen, folder, name);
    if (shot_failure) {
      throw ProgramExit{ShotFailedStatus};
    }
  });
  PracticeSession practice = open_practice(practice_options, true, errors);
  const int status = run_program(platform, settings_file, errors, practice);
  if (shot_failure) {
    errors << "vorsa: cannot write snapshot " << shot_failure->file.string() << ": " << shot_failure->reason << "\n";
    return 2;
  }
  return status;
}

}  // namespace vorsa
