// Command-line options and the headless run behind --headless.
#include "app/command_line.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "app/startup.hpp"
#include "screen/headless_platform.hpp"
#include "screen/script.hpp"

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
  return line;
}

void print_help(std::ostream& out) {
  out << "Usage: vorsa [--window]\n"
         "       vorsa --headless SCRIPT [--out DIR]\n"
         "       vorsa declinar DATO DATO [DATO] [opciones]\n"
         "       vorsa conjugar PRESENTE [PERFECTO] [SUPINO] [opciones]\n"
         "Latin declension and conjugation for Spanish-speaking students.\n"
         "\n"
         "  --window           open an 800x600 window instead of full screen\n"
         "  --headless SCRIPT  run without a display, taking keys from SCRIPT\n"
         "                     (a file, or - for standard input)\n"
         "  --out DIR          folder for the snapshots of <SHOT name> (default .)\n"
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
         "\n"
         "F11 or Alt+Enter switches between full screen and a window.\n"
         "Exit status: 0 normal end; 1 no display; 2 bad option, script or data;\n"
         "3 a headless script ran out of keys.\n";
}

void print_version(std::ostream& out) { out << "vorsa 1.27\n"; }

int run_headless(const std::string& script_path, const std::string& out_folder, std::ostream& errors) {
  std::string script;
  if (script_path == "-") {
    script.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream in(script_path, std::ios::binary);
    if (!in) {
      errors << "vorsa: cannot read script " << script_path << "\n";
      return 2;
    }
    script.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ParsedScript parsed = parse_script(script);
  if (!parsed.errors.empty()) {
    for (const ScriptError& error : parsed.errors) {
      errors << "vorsa: " << script_path << ":" << error.line << ":" << error.column << ": " << error.message << "\n";
    }
    return 2;
  }
  std::error_code failure;
  const std::filesystem::path folder(out_folder);
  std::filesystem::create_directories(folder, failure);
  const std::filesystem::path probe = folder / ".vorsa-write-test";
  {
    std::ofstream test(probe);
    if (!test) {
      errors << "vorsa: cannot write to folder " << out_folder << "\n";
      return 2;
    }
  }
  std::filesystem::remove(probe, failure);

  HeadlessPlatform platform(std::move(parsed.items));
  platform.write_shots_to(folder);
  const int status = run_program(platform);
  if (platform.shot_failed()) {
    errors << "vorsa: could not write a snapshot in " << out_folder << "\n";
    return 2;
  }
  return status;
}

}  // namespace vorsa
