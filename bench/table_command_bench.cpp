// Whole runs of `vorsa declinar` and `vorsa conjugar`, each a process started,
// printing its table to /dev/null and ending, timed against a run of the
// same executable that only starts and exits (`vorsa --version`).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "terminal/table_command.hpp"

extern char** environ;

namespace {

constexpr const char* Floor = "start and exit (vorsa --version)";

// Runs the program with these arguments, its output to /dev/null; waits for
// it to end. A run that fails stops the benchmark.
void run_once(benchmark::State& state, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  std::string program = VORSA_EXECUTABLE;
  argv.push_back(program.data());
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    state.SkipWithError("the program did not run to a clean end");
  }
}

void register_run(const char* name, std::vector<std::string> arguments) {
  benchmark::RegisterBenchmark(name,
                               [arguments](benchmark::State& state) {
                                 for (auto _ : state) {
                                   run_once(state, arguments);
                                 }
                               })
      ->UseRealTime()
      ->Unit(benchmark::kMicrosecond)
      ->MinTime(0.5);
}

// The same command in this process: the work of the table alone.
void register_in_process(const char* name, std::vector<std::string> arguments) {
  benchmark::RegisterBenchmark(name,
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
      ->MinTime(0.5);
}

// Prints every result as it comes, then each run as a ratio to the floor.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (!run.error_occurred) {
        times_ns_[run.run_name.function_name] = run.GetAdjustedRealTime() * 1000.0;  // reported in microseconds
        order_.push_back(run.run_name.function_name);
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (!times_ns_.contains(Floor)) {
      return;
    }
    const double floor = times_ns_[Floor];
    std::printf("\nEach run against one that only starts and exits (%.2f ms):\n", floor / 1e6);
    for (const std::string& name : order_) {
      std::printf("  %-46s %5.2f  (%.2f ms)\n", name.c_str(), times_ns_[name] / floor, times_ns_[name] / 1e6);
    }
  }

 private:
  std::map<std::string, double> times_ns_;
  std::vector<std::string> order_;
};

}  // namespace

int main(int argc, char** argv) {
  register_run(Floor, {"--version"});
  register_run("declinar rosa rosae (text)", {"declinar", "rosa", "rosae", "--genero", "f"});
  register_run("declinar bonus bona bonum (json)", {"declinar", "bonus", "bona", "bonum", "--formato", "json"});
  register_run("conjugar amo amavi amatum, whole (text)", {"conjugar", "amo", "amavi", "amatum", "--conjugacion", "1"});
  register_run("conjugar amo amavi amatum, whole (json)",
               {"conjugar", "amo", "amavi", "amatum", "--conjugacion", "1", "--formato", "json"});
  register_run("conjugar amo, imperfect subjunctive (csv)",
               {"conjugar", "amo", "amavi", "amatum", "--conjugacion", "1", "--modo", "subjuntivo", "--tiempo",
                "imperfecto", "--formato", "csv"});
  register_in_process("in this process: conjugar amo, whole (text)",
                      {"conjugar", "amo", "amavi", "amatum", "--conjugacion", "1"});
  register_in_process("in this process: conjugar amo, whole (json)",
                      {"conjugar", "amo", "amavi", "amatum", "--conjugacion", "1", "--formato", "json"});
  register_in_process("in this process: declinar rosa rosae (text)", {"declinar", "rosa", "rosae", "--genero", "f"});
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
