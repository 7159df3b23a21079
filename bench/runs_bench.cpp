// Whole runs of the program beside floor programs, timed from outside:
// exec to the first frame the X server sees, key sent through the X server
// to the last rectangle of the frame it sees in reply (beside a bare window
// that uploads the same rectangles), resident memory of the window, and a
// headless run from exec to exit beside a program that writes the same PNG.
// Usage (under an X server with no window manager, see window_times.sh):
//   vorsa_runs_bench VORSA BARE_WINDOW PNG_FLOOR [benchmark flags]
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Paths {
  std::string vorsa;
  std::string bare_window;
  std::string png_floor;
  std::filesystem::path work;
};
Paths paths;

pid_t start(const std::vector<std::string>& arguments) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
      argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

int finish(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Resident memory at its peak, from /proc.
long peak_resident_kib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) {
      return std::atol(line.c_str() + 6);
    }
  }
  return 0;
}

// The X server's view: new top-level windows and drawing into them.
class Display {
 public:
  Display() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) {
      throw std::runtime_error("no X display");
    }
    int error_base = 0;
    if (!XDamageQueryExtension(display_, &damage_event_, &error_base)) {
      throw std::runtime_error("the X server has no Damage extension");
    }
    // A program's windows may go at any time: requests about them then fail, harmlessly.
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
  }
  ~Display() { XCloseDisplay(display_); }

  // Waits for an event that `wanted` accepts, or the timeout.
  template <typename Wanted>
  bool wait_for(Wanted wanted, std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display_)) {
          // Watched from its creation, before anything can be drawn into it.
          // Every rectangle drawn is reported, so that the last one of a
          // frame can be told.
          damages_[event.xcreatewindow.window] =
              XDamageCreate(display_, event.xcreatewindow.window, XDamageReportRawRectangles);
        }
        if (event.type == damage_event_ + XDamageNotify) {
          const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
          drawn_ = notify.drawable;
          last_drawn_at_ = Clock::now();
          rectangles_.push_back(notify.area);
        }
        if (event.type == MapNotify) {
          mapped_ = event.xmap.window;
        }
        if (wanted(event)) {
          return true;
        }
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) {
        return false;
      }
      pollfd connection{ConnectionNumber(display_), POLLIN, 0};
      poll(&connection, 1, static_cast<int>(left.count()));
    }
  }

  bool wait_for_frame(std::chrono::milliseconds timeout) {
    return wait_for([this](const XEvent& event) { return event.type == damage_event_ + XDamageNotify; }, timeout);
  }

  // Waits for a frame and then for the rest of it: the frame has ended when
  // no rectangle has come for `quiet`. The time its last rectangle arrived,
  // or nothing when no frame came.
  std::optional<Clock::time_point> wait_for_whole_frame(std::chrono::milliseconds timeout,
                                                        std::chrono::milliseconds quiet) {
    rectangles_.clear();
    if (!wait_for_frame(timeout)) {
      return std::nullopt;
    }
    for (;;) {
      const auto since = Clock::now() - last_drawn_at_;
      if (since >= quiet) {
        return last_drawn_at_;
      }
      wait_for([](const XEvent&) { return false; },
               std::chrono::duration_cast<std::chrono::milliseconds>(quiet - since) + std::chrono::milliseconds(1));
    }
  }

  // The rectangles of the last frame waited for whole.
  const std::vector<XRectangle>& rectangles() const { return rectangles_; }

  void press(KeySym key) {
    const KeyCode code = XKeysymToKeycode(display_, key);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XFlush(display_);
  }

  void focus(Window window) {
    XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
  }

  void close(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
  }

  // Forgets the windows of a program that has ended (the server dropped
  // their damage records with them).
  void forget() {
    damages_.clear();
    XSync(display_, True);
    drawn_ = None;
    mapped_ = None;
  }

  Window drawn() const { return drawn_; }
  Window mapped() const { return mapped_; }

 private:
  ::Display* display_;
  int damage_event_ = 0;
  std::map<Window, Damage> damages_;
  Window drawn_ = None;
  Window mapped_ = None;
  Clock::time_point last_drawn_at_;
  std::vector<XRectangle> rectangles_;
};

std::optional<Display> display;
std::map<std::string, long> peak_kib;

constexpr auto FrameTimeout = std::chrono::milliseconds(5000);

// Exec to the first frame drawn into a new window, then closes it.
void start_to_first_frame(benchmark::State& state, std::vector<std::string> command) {
  if (!display) {
    state.SkipWithError("no X display");
    return;
  }
  for (auto _ : state) {
    const Clock::time_point begin = Clock::now();
    const pid_t pid = start(command);
    const bool shown = display->wait_for_frame(FrameTimeout);
    const Clock::time_point end = Clock::now();
    const Window window = display->drawn();
    if (!shown) {
      kill(pid, SIGKILL);
    } else {
      display->close(window);
    }
    finish(pid);
    display->forget();
    if (!shown) {
      state.SkipWithError("no frame was drawn");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
  }
}

// A frame has ended when no rectangle of it has come for this long.
constexpr auto Quiet = std::chrono::milliseconds(30);

// The program started, brought by `lead_in` keys where the keys redraw the
// most; null when it showed no frame.
std::optional<pid_t> start_and_lead_in(const std::vector<std::string>& command, const std::vector<KeySym>& lead_in) {
  const pid_t pid = start(command);
  if (!display->wait_for_whole_frame(FrameTimeout, Quiet)) {
    kill(pid, SIGKILL);
    finish(pid);
    return std::nullopt;
  }
  display->focus(display->drawn());
  for (const KeySym key : lead_in) {
    display->press(key);
    display->wait_for_whole_frame(FrameTimeout, Quiet);
  }
  return pid;
}

void close_and_forget(pid_t pid) {
  display->close(display->drawn());
  finish(pid);
  display->forget();
}

// The rectangles the program sends for the two keys, "x,y,w,h;..." each:
// what the floor uploads.
struct Frames {
  std::string forth;
  std::string back;
};
std::optional<Frames> program_frames;

std::string listed(const std::vector<XRectangle>& rectangles) {
  std::ostringstream out;
  for (const XRectangle& r : rectangles) {
    out << (out.tellp() > 0 ? ";" : "") << r.x << ',' << r.y << ',' << r.width << ',' << r.height;
  }
  return out.str();
}

std::optional<Frames> frames_of(const std::vector<std::string>& command, const std::vector<KeySym>& lead_in,
                                KeySym forth, KeySym back) {
  const std::optional<pid_t> pid = start_and_lead_in(command, lead_in);
  if (!pid) {
    return std::nullopt;
  }
  Frames frames;
  display->press(forth);
  const bool forth_drawn = display->wait_for_whole_frame(FrameTimeout, Quiet).has_value();
  frames.forth = listed(display->rectangles());
  display->press(back);
  const bool back_drawn = display->wait_for_whole_frame(FrameTimeout, Quiet).has_value();
  frames.back = listed(display->rectangles());
  close_and_forget(*pid);
  if (!forth_drawn || !back_drawn) {
    return std::nullopt;
  }
  return frames;
}

// Key sent through the X server to the last rectangle of the frame the X
// server sees in reply, alternating two keys; `lead_in` keys first bring the
// program where the keys redraw the most. Between keys the frame is left
// time to end (not counted). The peak resident memory is noted at the end.
void key_to_frame(benchmark::State& state, std::vector<std::string> command, std::vector<KeySym> lead_in, KeySym forth,
                  KeySym back, const std::string& name) {
  if (!display) {
    state.SkipWithError("no X display");
    return;
  }
  const std::optional<pid_t> pid = start_and_lead_in(command, lead_in);
  if (!pid) {
    state.SkipWithError("no first frame");
    return;
  }
  bool odd = false;
  std::size_t rectangles = 0;
  for (auto _ : state) {
    const Clock::time_point begin = Clock::now();
    display->press((odd = !odd) ? forth : back);
    const std::optional<Clock::time_point> end = display->wait_for_whole_frame(FrameTimeout, Quiet);
    if (!end) {
      state.SkipWithError("a key drew nothing");
      break;
    }
    rectangles += display->rectangles().size();
    state.SetIterationTime(std::chrono::duration<double>(*end - begin).count());
  }
  state.counters["rectangles"] =
      benchmark::Counter(static_cast<double>(rectangles), benchmark::Counter::kAvgIterations);
  peak_kib[name] = peak_resident_kib(*pid);
  close_and_forget(*pid);
}

// Exec to exit of a process.
void run_to_exit(benchmark::State& state, std::vector<std::string> command) {
  for (auto _ : state) {
    const Clock::time_point begin = Clock::now();
    const int status = finish(start(command));
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    if (status != 0 && status != 3) {
      state.SkipWithError("the run failed");
      return;
    }
  }
}

// The machine is shared: starts and headless runs are the medians of many
// repetitions, run in a shuffled order with their floors so that a busy
// spell does not fall on one of them.
constexpr int Repetitions = 15;
constexpr int KeyRepetitions = 5;
constexpr int KeyIterations = 40;
const std::vector<KeySym> FiveConjugations = {XK_4, XK_4};

void register_benchmarks() {
  const auto add = [](const char* name, auto function) {
    benchmark::RegisterBenchmark(name, function)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(Repetitions)
        ->ReportAggregatesOnly(true);
  };
  add("start: bare SDL window (floor)", [](benchmark::State& state) {
    start_to_first_frame(state, {paths.bare_window, "--window"});
  });
  add("start: vorsa --window", [](benchmark::State& state) { start_to_first_frame(state, {paths.vorsa, "--window"}); });
  // Into the five conjugations, then from tense to tense: every key redraws
  // the table. The floor uploads the rectangles the program sends.
  const auto add_key = [](const char* name, auto function) {
    benchmark::RegisterBenchmark(name, function)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(KeyIterations)
        ->Repetitions(KeyRepetitions)
        ->ReportAggregatesOnly(true);
  };
  add_key("key: same rectangles uploaded (floor)", [](benchmark::State& state) {
    if (!program_frames) {
      state.SkipWithError("the program's frames are not known");
      return;
    }
    key_to_frame(state, {paths.bare_window, "--window", "--rectangles", program_frames->forth, program_frames->back},
                 {}, XK_Right, XK_Left, "floor");
  });
  add_key("key: vorsa, five conjugations", [](benchmark::State& state) {
    key_to_frame(state, {paths.vorsa, "--window"}, FiveConjugations, XK_Right, XK_Left, "vorsa");
  });
  add("headless: PNG writer (floor)", [](benchmark::State& state) {
    run_to_exit(state, {paths.png_floor, (paths.work / "menu.raw").string(), (paths.work / "floor.png").string()});
  });
  add("headless: vorsa --headless", [](benchmark::State& state) {
    run_to_exit(state, {paths.vorsa, "--headless", (paths.work / "menu.script").string(), "--out",
                        (paths.work / "shots").string()});
  });
}

// Prints every result as it comes, then each figure beside its floor.
class FloorReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const std::time_t now = std::time(nullptr);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
    std::printf(
        "\nEach figure beside its floor (medians of %d runs, keys of %d runs of %d keys; %s, %ld processors "
        "online):\n",
        Repetitions, KeyRepetitions, KeyIterations, date, sysconf(_SC_NPROCESSORS_ONLN));
    compare("exec to first frame", "start: vorsa --window", "start: bare SDL window (floor)", 1.05);
    compare("key to whole frame", "key: vorsa, five conjugations", "key: same rectangles uploaded (floor)", 1.2);
    compare("headless run, exec to exit", "headless: vorsa --headless", "headless: PNG writer (floor)", 1.3);
    if (peak_kib.count("vorsa") != 0) {
      const double vorsa = peak_kib["vorsa"] / 1024.0;
      std::printf("  %-28s %8.1f MiB  floor %8.1f MiB  (goal: at most 24 MiB, %s)\n", "resident memory of the window",
                  vorsa, peak_kib["floor"] / 1024.0, vorsa <= 24.0 ? "met" : "NOT met");
    }
  }

 private:
  void compare(const char* what, const std::string& program, const std::string& floor, double goal) {
    if (times_.count(program) == 0 || times_.count(floor) == 0) {
      std::printf("  %-28s not measured\n", what);
      return;
    }
    const double ratio = times_[program] / times_[floor];
    std::printf("  %-28s %8.2f ms  floor %8.2f ms  ratio %.2f (goal: at most %.2f, %s)\n", what, times_[program],
                times_[floor], ratio, goal, ratio <= goal ? "met" : "NOT met");
  }

  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: vorsa_runs_bench VORSA BARE_WINDOW PNG_FLOOR [benchmark flags]\n");
    return 2;
  }
  paths = {argv[1], argv[2], argv[3],
           std::filesystem::temp_directory_path() / ("vorsa-runs-" + std::to_string(getpid()))};
  std::filesystem::create_directories(paths.work / "shots");
  // The headless run: the main menu's picture, then the script runs out.
  std::ofstream(paths.work / "menu.script") << "<SHOT menu>";
  if (finish(start({paths.vorsa, "--headless", (paths.work / "menu.script").string(), "--out",
                    (paths.work / "shots").string()})) != 3 ||
      finish(start({paths.png_floor, "--prepare", (paths.work / "shots" / "menu.png").string(),
                    (paths.work / "menu.raw").string()})) != 0) {
    std::fprintf(stderr, "vorsa_runs_bench: cannot prepare the headless runs\n");
    return 1;
  }
  try {
    display.emplace();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vorsa_runs_bench: %s: the window is not measured\n", error.what());
  }
  if (display) {
    program_frames = frames_of({paths.vorsa, "--window"}, FiveConjugations, XK_Right, XK_Left);
    if (program_frames) {
      std::printf("The program's frames, tense to tense: %s | %s\n", program_frames->forth.c_str(),
                  program_frames->back.c_str());
    }
  }
  register_benchmarks();
  // Flags given on the command line come after this one and win.
  std::vector<char*> arguments{argv[0], const_cast<char*>("--benchmark_enable_random_interleaving=true")};
  arguments.insert(arguments.end(), argv + 4, argv + argc);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  FloorReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  display.reset();
  std::filesystem::remove_all(paths.work);
  return 0;
}
