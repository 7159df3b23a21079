// Whole runs of `vorsa declinar` and `vorsa conjugar`, each a process started,
// printing its table to /dev/null and ending, timed beside a floor that
// writes the same bytes: a program of the C library alone that reads them
// ready-made and prints them with one write. Beside the wall time, the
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

void register_run(const std::string& name, std::vector<std::string> command) {
  benchmark::RegisterBenchmark(name.c_str(),
                               [command](benchmark::State& state) {
                                 double cpu_us = 0;
                                 for (auto _ : state) {
                                   if (!run_once(command, "/dev/null", &cpu_us)) {
                                     state.SkipWithError("the program did not run to a clean end");
                                     break;
                                   }
                                 }
                                 state.counters["process_cpu_us"] =
                                     benchmark::Counter(cpu_us, benchmark::Counter::kAvgIterations);
                               })
      ->UseRealTime()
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

std::string floor_name(const Command& command) { return "floor: same bytes, " + command.name; }

// Prints every result as it comes, then each run as a ratio to its floor.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
        times_us_[run.run_name.function_name] = run.GetAdjustedRealTime();
        if (const auto cpu = run.counters.find("process_cpu_us"); cpu != run.counters.end()) {
          cpu_us_[run.run_name.function_name] = cpu->second.value;
        }
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf(
        "\nEach table command, exec to exit, beside a program writing the same bytes once\n"
        "(medians of %d runs, %ld processors online):\n",
        Repetitions, sysconf(_SC_NPROCESSORS_ONLN));
    for (const Command& command : commands()) {
      const std::string floor = floor_name(command);
      if (times_us_.count(command.name) == 0 || times_us_.count(floor) == 0) {
        std::printf("  %-44s not measured\n", command.name.c_str());
        continue;
      }
      const double ratio = times_us_[command.name] / times_us_[floor];
      std::printf(
          "  %-44s %6.2f ms  floor %6.2f ms  ratio %.2f (goal: at most %.1f, %s);"
          " processor time %.2f ms, floor %.2f ms, ratio %.2f\n",
          command.name.c_str(), times_us_[command.name] / 1000.0, times_us_[floor] / 1000.0, ratio, Goal,
          ratio <= Goal ? "met" : "NOT met", cpu_us_[command.name] / 1000.0, cpu_us_[floor] / 1000.0,
          cpu_us_[floor] > 0 ? cpu_us_[command.name] / cpu_us_[floor] : 0.0);
    }
  }

 private:
  std::map<std::string, double> times_us_;
  std::map<std::string, double> cpu_us_;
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
    register_run(floor_name(command), {WRITE_FLOOR_EXECUTABLE, bytes});
    register_run(command.name, run);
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
