// The vorsa executable: full screen or a window through the window module,
// a scripted headless run, or a table or a worksheet printed on the command
// line.
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/startup.hpp"
#include "app/table_command.hpp"
#include "practice/practice_command.hpp"
#include "screen/platform.hpp"
#include "screen/window_module.hpp"

namespace {

// Loads the window module from beside the program (the build folder) or
// from its installed place, and opens the window with it.
std::unique_ptr<vorsa::Platform> open_window(bool window, std::string& error) {
  std::error_code ignored;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
  std::string reasons;
  for (const std::filesystem::path& folder :
       {program.parent_path(), program.parent_path() / VORSA_WINDOW_MODULE_FROM_PROGRAM}) {
    const std::filesystem::path module = folder / vorsa::WindowModuleFile;
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      reasons += std::string(reasons.empty() ? "" : "; ") + dlerror();
      continue;
    }
    const auto open = reinterpret_cast<vorsa::OpenWindowFunction*>(dlsym(handle, vorsa::OpenWindowSymbol));
    if (open == nullptr) {
      error = "the window module " + module.string() + " has no " + vorsa::OpenWindowSymbol;
      return nullptr;
    }
    // The module stays loaded for the rest of the run.
    return std::unique_ptr<vorsa::Platform>(open(window, &error));
  }
  error = "the window module cannot be loaded (" + reasons + "); try --headless";
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // The table commands print and end before anything could open a display.
  if (!arguments.empty() && vorsa::is_table_command(arguments[0])) {
    return vorsa::run_table_command(arguments, std::cout, std::cerr);
  }
  if (!arguments.empty() && vorsa::is_practice_command(arguments[0])) {
    return vorsa::run_practice_command(arguments, std::cin, std::cout, std::cerr);
  }
  const vorsa::CommandLine line = vorsa::parse_command_line(arguments);
  if (line.error) {
    std::cerr << "vorsa: " << *line.error << "\n";
    return 2;
  }
  if (line.show_help) {
    vorsa::print_help(std::cout);
    return 0;
  }
  if (line.show_version) {
    vorsa::print_version(std::cout);
    return 0;
  }
  const std::filesystem::path settings_file =
      vorsa::settings_file_for(line, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  const vorsa::PracticeOptions practice_options =
      vorsa::practice_options_for(line, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (line.headless_script) {
    return vorsa::run_headless(*line.headless_script, line.out_folder, std::cerr, settings_file, practice_options);
  }
  std::string error;
  auto platform = open_window(line.window, error);
  if (!platform) {
    std::cerr << "vorsa: " << error << "\n";
    return 1;
  }
  vorsa::PracticeSession practice = vorsa::open_practice(practice_options, false, std::cerr);
  return vorsa::run_program(*platform, settings_file, std::cerr, practice);
}
