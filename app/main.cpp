// The vorsa executable: full screen or a window through the window module,
// a scripted headless run writing snapshots through the snapshot module, or
// a table or a worksheet printed on the command line.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/startup.hpp"
#include "practice/practice_command.hpp"
#include "screen/platform.hpp"
#include "screen/snapshot_module.hpp"
#include "screen/window_module.hpp"
#include "tables/messages.hpp"
#include "terminal/output_stream.hpp"
#include "terminal/reading_command.hpp"
#include "terminal/table_command.hpp"

namespace {

// Loads a module of the program from beside it (the build folder) or from
// its installed place and finds its one function; null, with the reason in
// `error`, when neither place has a module that exports it. The module
// stays loaded for the rest of the run.
void* load_module_function(const char* file, const char* symbol, std::string& error) {
  std::error_code ignored;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
  std::string reasons;
  for (const std::filesystem::path& folder :
       {program.parent_path(), program.parent_path() / VORSA_MODULES_FROM_PROGRAM}) {
    const std::filesystem::path module = folder / file;
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      reasons += std::string(reasons.empty() ? "" : "; ") + dlerror();
      continue;
    }
    if (void* function = dlsym(handle, symbol)) {
      return function;
    }
    error = vorsa::message::fill(vorsa::message::ModuleBroken, {module.string(), symbol});
    return nullptr;
  }
  error = vorsa::message::fill(vorsa::message::ModuleMissing, {file, reasons});
  return nullptr;
}

// The window of the window module as the program's platform: an end of the
// run that the module reports comes back here as ProgramExit.
class LoadedWindow : public vorsa::Platform {
 public:
  explicit LoadedWindow(vorsa::ModuleWindow* window) : window_(window) {}
  void hide_mouse_cursor() override { window_->hide_mouse_cursor(); }
  std::string wait_key(const vorsa::Screen& screen) override {
    int ended = NotEnded;
    std::string key = window_->wait_key(screen, ended);
    end_if(ended);
    return key;
  }
  std::string poll_key(const vorsa::Screen& screen) override {
    int ended = NotEnded;
    std::string key = window_->poll_key(screen, ended);
    end_if(ended);
    return key;
  }
  void handle_pending_events(const vorsa::Screen& screen) override {
    int ended = NotEnded;
    window_->handle_pending_events(screen, ended);
    end_if(ended);
  }
  void beep() override { window_->beep(); }

 private:
  static constexpr int NotEnded = -1;
  static void end_if(int ended) {
    if (ended != NotEnded) {
      throw vorsa::ProgramExit{ended};
    }
  }
  std::unique_ptr<vorsa::ModuleWindow> window_;
};

// Opens the window with the window module.
std::unique_ptr<vorsa::Platform> open_window(bool window, std::string& error) {
  const auto open = reinterpret_cast<vorsa::OpenWindowFunction*>(
      load_module_function(vorsa::WindowModuleFile, vorsa::OpenWindowSymbol, error));
  if (open == nullptr) {
    error += vorsa::message::TryHeadless;
    return nullptr;
  }
  vorsa::ModuleWindow* opened = open(window, &error);
  return opened != nullptr ? std::make_unique<LoadedWindow>(opened) : nullptr;
}

// Writes snapshots with the snapshot module, loaded at the first of them.
class ModuleSnapshots {
 public:
  std::optional<vorsa::SnapshotFailure> operator()(const vorsa::Screen& screen, const std::filesystem::path& folder,
                                                   const std::string& name) {
    if (write_ == nullptr) {
      std::string error;
      write_ = reinterpret_cast<vorsa::WriteSnapshotFunction*>(
          load_module_function(vorsa::SnapshotModuleFile, vorsa::WriteSnapshotSymbol, error));
      if (write_ == nullptr) {
        return vorsa::SnapshotFailure{folder / (name + ".png"), error};
      }
    }
    return write_(screen, folder, name);
  }

 private:
  vorsa::WriteSnapshotFunction* write_ = nullptr;
};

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

// Standard input read with the system's own calls, for the one command that
// reads it (the practice's answers).
class DescriptorInput : public std::streambuf {
 public:
  explicit DescriptorInput(int descriptor) : descriptor_(descriptor) {}

 protected:
  int_type underflow() override {
    ssize_t count = -1;
    do {
      count = ::read(descriptor_, buffer_.data(), buffer_.size());
    } while (count < 0 && errno == EINTR);
    if (count <= 0) {
      return traits_type::eof();
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  int descriptor_;
  std::array<char, 1 << 12> buffer_;  // not cleared: only what is read is looked at
};

// The status of a run once its output has been flushed: a run whose output
// could not all be written fails with its own status, told why unless it
// failed and said so already; `error_failed` is asked last, after the
// reason has been said.
template <typename Say, typename ErrorFailed>
int status_after_output(int status, const std::optional<std::string>& why, const Say& say,
                        const ErrorFailed& error_failed) {
  if (why) {
    if (status == 0) {
      say(std::string(vorsa::message::Prefix) + vorsa::message::fill(vorsa::message::OutputNotWritten, {*why}) + "\n");
    }
    status = vorsa::NotWrittenStatus;
  }
  // Nothing is left to say why the error stream failed: the status does.
  if (error_failed() && status == 0) {
    status = vorsa::NotWrittenStatus;
  }
  return status;
}

// A table command, with its output and its errors written straight to
// their descriptors: it prints and ends before anything could open a
// display, and makes no C++ stream, whose set-up would cost it more than a
// short table. The same status and lines as every other run.
int run_table(const std::vector<std::string>& arguments) {
  vorsa::DescriptorSink out(STDOUT_FILENO);
  vorsa::DescriptorSink errors(STDERR_FILENO);
  const int status = vorsa::run_table_command(arguments, out, errors);
  return status_after_output(
      status, out.failure(), [&errors](const std::string& line) { errors.write(line); },
      [&errors] { return errors.failure().has_value(); });
}

// The whole run of every other command but for the check of its output.
int run(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& errors) {
  if (!arguments.empty() && vorsa::is_reading_command(arguments[0])) {
    return vorsa::run_reading_command(arguments, out, errors);
  }
  // The system's reasons for a failure in the user's language, where it has
  // them; the commands above, which can only fail to write, ask for it then.
  std::setlocale(LC_MESSAGES, "");
  if (!arguments.empty() && vorsa::is_practice_command(arguments[0])) {
    return vorsa::run_practice_command(arguments, in, out, errors);
  }
  const vorsa::CommandLine line = vorsa::parse_command_line(arguments);
  if (line.error) {
    errors << vorsa::message::Prefix << *line.error << "\n";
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
      vorsa::settings_file_for(line, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), &errors);
  const vorsa::PracticeOptions practice_options =
      vorsa::practice_options_for(line, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (line.headless_script) {
    return vorsa::run_headless(*line.headless_script, line.out_folder, errors, settings_file, ModuleSnapshots(),
                               practice_options);
  }
  std::string error;
  auto platform = open_window(line.window, error);
  if (!platform) {
    errors << vorsa::message::Prefix << error << "\n";
    return 1;
  }
  vorsa::PracticeSession practice = vorsa::open_practice(practice_options, false, errors);
  return vorsa::run_program(*platform, settings_file, errors, practice);
}

// Every other command, with the streams it reads and writes. Its buffers are
// tens of kilobytes: in a function of its own, out of main, they leave the
// stack of a table command shallow, and the pages it touches few.
[[gnu::noinline]] int run_with_streams(const std::vector<std::string>& arguments) {
  vorsa::DescriptorOutput output(STDOUT_FILENO);
  std::ostream out(&output);
  // Each message goes out as it is said, as on an unbuffered error stream.
  vorsa::DescriptorOutput error_output(STDERR_FILENO);
  std::ostream errors(&error_output);
  errors.setf(std::ios_base::unitbuf);
  DescriptorInput input(STDIN_FILENO);
  std::istream in(&input);
  const int status = run(arguments, in, out, errors);
  return status_after_output(
      status, vorsa::output_failure(out), [&errors](const std::string& line) { errors << line; },
      [&errors] { return !errors.flush(); });
}

}  // namespace

int main(int argc, char** argv) {
  keep_standard_streams_apart();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (!arguments.empty() && vorsa::is_table_command(arguments[0])) {
    return run_table(arguments);
  }
  return run_with_streams(arguments);
}
