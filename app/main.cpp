// The vorsa executable: full screen or a window through the window module,
// a scripted headless run, or a table printed on the command line.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/output_stream.hpp"
#include "app/startup.hpp"
#include "app/table_command.hpp"
#include "screen/platform.hpp"
#include "screen/window_module.hpp"
#include "tables/messages.hpp"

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
      error = vorsa::message::fill(vorsa::message::WindowModuleBroken, {module.string(), vorsa::OpenWindowSymbol});
      return nullptr;
    }
    // The module stays loaded for the rest of the run.
    return std::unique_ptr<vorsa::Platform>(open(window, &error));
  }
  error = vorsa::message::fill(vorsa::message::WindowModuleMissing, {reasons});
  return nullptr;
}

// A standard stream closed when the program starts would hand its number to
// the first file opened, and the text meant for the terminal would go into
// a snapshot or the settings. Each closed one is opened on /dev/null the
// wrong way round, so that using it fails as a closed stream does.
void keep_standard_streams_apart() {
  for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(descriptor, F_GETFD) < 0 && errno == EBADF) {
      const int opened = ::open("/dev/null", descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY);
      if (opened >= 0 && opened != descriptor) {
        ::dup2(opened, descriptor);
        ::close(opened);
      }
    }
  }
}

// The whole run but for the check of its output.
int run(const std::vector<std::string>& arguments, std::ostream& out) {
  // The table commands print and end before anything could open a display.
  if (!arguments.empty() && vorsa::is_table_command(arguments[0])) {
    return vorsa::run_table_command(arguments, out, std::cerr);
  }
  const vorsa::CommandLine line = vorsa::parse_command_line(arguments);
  if (line.error) {
    std::cerr << vorsa::message::Prefix << *line.error << "\n";
    return 2;
  }
  if (line.show_help) {
    vorsa::print_help(out);
    return 0;
  }
  if (line.show_version) {
    vorsa::print_version(out);
    return 0;
  }
  const std::filesystem::path settings_file =
      vorsa::settings_file_for(line, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), &std::cerr);
  if (line.headless_script) {
    return vorsa::run_headless(*line.headless_script, line.out_folder, std::cerr, settings_file);
  }
  std::string error;
  auto platform = open_window(line.window, error);
  if (!platform) {
    std::cerr << vorsa::message::Prefix << error << "\n";
    return 1;
  }
  return vorsa::run_program(*platform, settings_file, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  keep_standard_streams_apart();
  // The system's reasons for a failure in the user's language, where it has them.
  std::setlocale(LC_MESSAGES, "");
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  vorsa::DescriptorOutput output(STDOUT_FILENO);
  std::ostream out(&output);
  int status = run(arguments, out);
  if (const auto why = vorsa::output_failure(out)) {
    // A table command has said so already.
    if (status == 0) {
      std::cerr << vorsa::message::Prefix << vorsa::message::fill(vorsa::message::OutputNotWritten, {*why}) << "\n";
    }
    status = vorsa::NotWrittenStatus;
  }
  // Nothing is left to say why the error stream failed: the status does.
  std::cerr.flush();
  if (!std::cerr && status == 0) {
    status = vorsa::NotWrittenStatus;
  }
  return status;
}
