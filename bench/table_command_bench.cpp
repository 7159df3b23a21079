// Whole runs of `vorsa declinar` and `vorsa conjugar`, each a process started,
// printing its table to /dev/null and ending, timed beside a floor that
// writes the same bytes: a program of the C library alone that reads them
// ready-made and prints them with one write, each command and its floor
// started in turns. Beside the wall time, the
// processor time the process itself took (user and system, from the kernel's
// account of it), which a machine busy with other work disturbs far less.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "terminal/table_command.hpp"

extern char** environ;

namespace {

// The most a table command may cost, as a multiple of its floor.
constexpr double Goal = 1.5;
constexpr int Repetitions = 9;

// Runs a program with these arguments, its output to `out`; waits for it to
// end. Whether it ended cleanly; `cpu_us` gets the processor time it took.
bool run_once(const std::vector<std::string>& command, const char* out = "/dev/null", double* cpu_us = nullptr) {
  std::vector<std::string> copies = command;
  std::vector<char*> argv;
  for (std::string& argument : copies) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t child = 0;
  const int failure = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  struct rusage usage {};
  const bool ended = failure == 0 && wait4(child, &status, 0, &usage) == child;
  if (cpu_us != nullptr) {
    const auto us = [](const timeval& t) {
      return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_usec);
    };
    *cpu_us += us(usage.ru_utime) + us(usage.ru_stime);
  }
  return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double now_us() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// A command and its floor run in turns, one of each an iteration, the floor
// first in every other one: on a machine shared with other work both then
// meet the same load, which drifts too much between benchmarks run apart.
// The command's time is the benchmark's; the floor's is a counter beside it.
void register_pair(const std::string& name, std::vector<std::string> floor, std::vector<std::string> command) {
  benchmark::RegisterBenchmark(
      name.c_str(),
      [floor, command](benchmark::State& state) {
        double cpu_us = 0;
        double floor_us = 0;
        double floor_cpu_us = 0;
        bool floor_first = true;
        for (auto _ : state) {
          double command_us = 0;
          bool ended = true;
          for (int turn = 0; turn < 2; ++turn) {
            const bool floor_turn = (turn == 0) == floor_first;
            const double start = now_us();
            ended = run_once(floor_turn ? floor : command, "/dev/null", floor_turn ? &floor_cpu_us : &cpu_us) && ended;
            (floor_turn ? floor_us : command_us) += now_us() - start;
          }
          floor_first = !floor_first;
          if (!ended) {
            state.SkipWithError("the program or its floor did not run to a clean end");
            break;
          }
          state.SetIterationTime(command_us / 1e6);
        }
        const auto average = [](double value) { return benchmark::Counter(value, benchmark::Counter::kAvgIterations); };
        state.counters["process_cpu_us"] = average(cpu_us);
        state.counters["floor_us"] = average(floor_us);
        state.counters["floor_cpu_us"] = average(floor_cpu_us);
      })
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond)
      ->MinTime(0.2)
      ->Repetitions(Repetitions)
      ->ReportAggregatesOnly(true);
}

// The same command in this process: the work of the table alone.
void register_in_process(const std::string& name, std::vector<std::string> arguments) {
  benchmark::RegisterBenchmark(name.c_str(),
                               [arguments](benchmark::State& state) {
                                 for (auto _ : state) {
                                   std::ostringstream out;
                                   std::ostringstream errors;
                                   if (vorsa::run_table_command(arguments, out, errors) != 0) {
                                     state.SkipWithError("the command failed");
                                   }
                                   benchmark::DoNotOptimize(out);
                                 }
                               })
      ->UseRealTime()
      ->Unit(benchmark::kMicrosecond)
      ->MinTime(0.2)
      ->Repetitions(Repetitions)
      ->ReportAggregatesOnly(true);
}

struct Command {
  std::string name;
  std::vector<std::string> arguments;
};

const std::vector<Command>& commands() {
  static const std::vector<Command> all = {
      {"declinar rosa rosae (text)", {"declinar", "rosa", "rosae", "--genero", "f"}},
      {"declinar bonus bona bonum (json)", {"declinar", "bonus", "bona", "bonum", "--formato", "json"}},
      {"conjugar amo amavi amatum, whole (text)", {"conjugar", "amo", "amavi", "amatum", "--conjugacion", "1"}},
      {"conjugar amo amavi amatum, whole (json)",
       {"conjugar", "amo", "amavi", "amatum", "--conjugacion", "1", "--formato", "json"}},
      {"conjugar amo, imperfect subjunctive (csv)",
       {"conjugar", "amo", "amavi", "amatum", "--conjugacion", "1", "--modo", "subjuntivo", "--tiempo", "imperfecto",
        "--formato", "csv"}},
  };
  return all;
}

// Prints every result as it comes, then each run as a ratio to its floor.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
        Figures& figures = figures_[run.run_name.function_name];
        figures.time_us = run.GetAdjustedRealTime();
        const auto counter = [&run](const char* name) {
          const auto found = run.counters.find(name);
          return found != run.counters.end() ? found->second.value : 0.0;
        };
        figures.cpu_us = counter("process_cpu_us");
        figures.floor_us = counter("floor_us");
        figures.floor_cpu_us = counter("floor_cpu_us");
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf(
        "\nEach table command, exec to exit, beside a program writing the same bytes once, run in turns\n"
        "(medians of %d runs, %ld processors online):\n",
        Repetitions, sysconf(_SC_NPROCESSORS_ONLN));
    for (const Command& command : commands()) {
      const auto found = figures_.find(command.name);
      if (found == figures_.end() || found->second.floor_us <= 0) {
        std::printf("  %-44s not measured\n", command.name.c_str());
        continue;
      }
      const Figures& figures = found->second;
      const double ratio = figures.time_us / figures.floor_us;
      std::printf(
          "  %-44s %6.2f ms  floor %6.2f ms  ratio %.2f (goal: at most %.1f, %s);"
          " processor time %.2f ms, floor %.2f ms, ratio %.2f\n",
          command.name.c_str(), figures.time_us / 1000.0, figures.floor_us / 1000.0, ratio, Goal,
          ratio <= Goal ? "met" : "NOT met", figures.cpu_us / 1000.0, figures.floor_cpu_us / 1000.0,
          figures.floor_cpu_us > 0 ? figures.cpu_us / figures.floor_cpu_us : 0.0);
    }
  }

 private:
  struct Figures {
    double time_us = 0;
    double cpu_us = 0;
    double floor_us = 0;
    double floor_cpu_us = 0;
  };
  std::map<std::string, Figures> figures_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path work =
      std::filesystem::temp_directory_path() / ("vorsa-table-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(work);
  for (std::size_t i = 0; i < commands().size(); ++i) {
    const Command& command = commands()[i];
    std::vector<std::string> run{VORSA_EXECUTABLE};
    run.insert(run.end(), command.arguments.begin(), command.arguments.end());
    // The floor's bytes: what the program prints, taken once, untimed.
    const std::string bytes = (work / ("table" + std::to_string(i) + ".txt")).string();
    if (!run_once(run, bytes.c_str())) {
      std::fprintf(stderr, "vorsa_table_bench: %s failed\n", command.name.c_str());
      return 1;
    }
    register_pair(command.name, {WRITE_FLOOR_EXECUTABLE, bytes}, run);
  }
  register_in_process("in this process: conjugar amo, whole (text)",
                      {"conjugar", "amo", "amavi", "amatum", "--conjugacion", "1"});
  register_in_process("in this process: declinar rosa rosae (text)", {"declinar", "rosa", "rosae", "--genero", "f"});
  // Flags given on the command line come after these and win.
  std::vector<char*> arguments{argv[0], const_cast<char*>("--benchmark_enable_random_interleaving=true")};
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::filesystem::remove_all(work);
  return 0;
}
