// The vorsa executable: full screen or a window through SDL, a scripted
// headless run, or a table printed on the command line.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/startup.hpp"
#include "app/table_command.hpp"
#include "screen/sdl_platform.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // The table commands print and end before anything could open a display.
  if (!arguments.empty() && vorsa::is_table_command(arguments[0])) {
    return vorsa::run_table_command(arguments, std::cout, std::cerr);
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
  if (line.headless_script) {
    return vorsa::run_headless(*line.headless_script, line.out_folder, std::cerr);
  }
  std::string error;
  auto platform = vorsa::SdlPlatform::open(line.window, error);
  if (!platform) {
    std::cerr << "vorsa: " << error << "\n";
    return 1;
  }
  return vorsa::run_program(*platform);
}
