// The full draw of each screen on the headless backend, timed per pass of
// its key loop, and printed as a ratio to one clear of the framebuffer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/startup.hpp"
#include "inflection/noun_analysis.hpp"
#include "inflection/verb_analysis.hpp"
#include "nominal/declension_table.hpp"
#include "screen/keys.hpp"
#include "screen/platform.hpp"
#include "screen/screen.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "tests/support.hpp"
#include "verbal/principal_parts.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {
namespace {

using Clock = std::chrono::steady_clock;

// Hands out a fixed list of keys and notes when each wait began, so that the
// time of every pass of a screen's loop can be told apart.
class TimedKeys : public Platform {
 public:
  void reset(std::vector<std::string> keys) {
    keys_ = std::move(keys);
    next_ = 0;
    waits_.clear();
  }
  std::string wait_key(const Screen&) override {
    waits_.push_back(Clock::now());
    if (next_ >= keys_.size()) {
      throw ProgramExit{3};
    }
    return keys_[next_++];
  }
  const std::vector<Clock::time_point>& waits() const { return waits_; }

 private:
  std::vector<std::string> keys_;
  std::size_t next_ = 0;
  std::vector<Clock::time_point> waits_;
};

struct Fixture {
  TimedKeys platform;
  Program program{platform};
  Fixture() { start_program(program); }
};

void set_amo(Program& program) { testing::set_verb(program, testing::Amo); }

void set_bonus(Program& program) {
  NounState& noun = program.noun;
  noun.datum1 = "bonus";
  noun.datum2 = "bona";
  noun.datum3 = "bonum";
  build_three_terminations(noun, program.nominal_tables);
}

// Runs `screen` with `keys` and reports the time of its pass number `pass`
// (1 for the first draw): from the call, or the wait before it, to the wait
// that ends it.
void time_pass(benchmark::State& state, const std::function<void(Program&)>& prepare,
               const std::function<void(Program&)>& screen, std::vector<std::string> keys, int pass) {
  Fixture fixture;
  prepare(fixture.program);
  for (auto _ : state) {
    fixture.platform.reset(keys);
    const Clock::time_point start = Clock::now();
    try {
      screen(fixture.program);
    } catch (const ProgramExit&) {
    }
    const auto& waits = fixture.platform.waits();
    const Clock::time_point from = pass == 1 ? start : waits[static_cast<std::size_t>(pass - 2)];
    const Clock::time_point to = waits[static_cast<std::size_t>(pass - 1)];
    state.SetIterationTime(std::chrono::duration<double>(to - from).count());
  }
}

// The machine is shared: every figure is the median of many short runs,
// run in a shuffled order so that a busy spell does not fall on one screen.
constexpr int Repetitions = 12;

std::vector<std::string> steps(unsigned char arrow, int count) {
  std::vector<std::string> keys(static_cast<std::size_t>(count), key::extended_key(arrow));
  keys.push_back(key::ordinary(key::escape));
  return keys;
}

void register_benchmarks() {
  const auto nothing = [](Program&) {};
  // The unit: every one of the 480,000 pixels written once, as a clear of
  // a framebuffer drawn on from edge to edge does.
  benchmark::RegisterBenchmark("clear of the framebuffer",
                               [](benchmark::State& state) {
                                 Fixture fixture;
                                 Screen& screen = fixture.program.screen;
                                 for (auto _ : state) {
                                   screen.draw_box(0, 0, ScreenWidth - 1, ScreenHeight - 1, colour::text, true);
                                   const Clock::time_point start = Clock::now();
                                   screen.clear();
                                   const Clock::time_point end = Clock::now();
                                   benchmark::DoNotOptimize(screen.pixels().data());
                                   state.SetIterationTime(std::chrono::duration<double>(end - start).count());
                                 }
                               })
      ->UseManualTime()
      ->Repetitions(Repetitions)
      ->ReportAggregatesOnly(true);
  const auto add = [](const std::string& name, std::function<void(Program&)> prepare,
                      std::function<void(Program&)> screen, std::vector<std::string> keys, int pass) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [=](benchmark::State& state) { time_pass(state, prepare, screen, keys, pass); })
        ->UseManualTime()
        ->Repetitions(Repetitions)
        ->ReportAggregatesOnly(true);
  };
  add("declension of bonus bona bonum", set_bonus, show_declension, {key::ordinary(key::escape)}, 1);
  for (int mood = 1; mood <= 3; ++mood) {
    add("present system of amo, mood " + std::to_string(mood), set_amo, show_present_system,
        steps(key::right, mood - 1), mood);
  }
  for (int tense = 1; tense <= 7; ++tense) {
    add("five conjugations, tense " + std::to_string(tense), nothing, show_conjugation_comparison,
        steps(key::right, tense - 1), tense);
  }
  add("perfect system of amo", set_amo, show_perfect_system, steps(key::down, 0), 1);
  add("perfect system of amo, next gender", set_amo, show_perfect_system, steps(key::down, 1), 2);
  add("single person of amo", set_amo, show_single_person, steps(key::down, 0), 1);
  add("single person of amo, next person", set_amo, show_single_person, steps(key::down, 1), 2);
  add("periphrastic forms of amo", set_amo, show_periphrastic_forms, steps(key::down, 0), 1);
  add("nominal forms of amo", set_amo, show_nominal_forms, {key::ordinary(key::escape)}, 1);
  add(
      "option menu of 24 options",
      [](Program& program) {
        for (int i = 0; i <= 24; ++i) {
          program.menu_items[static_cast<std::size_t>(i)] = "opcion " + std::to_string(i);
        }
      },
      [](Program& program) {
        draw_title_bar(program);
        int selection = 12;
        option_menu(program, 24, selection, 36);
      },
      {key::ordinary(key::escape)}, 1);
}

// The most a table screen may cost, in clears of the framebuffer.
constexpr double HeaviestGoal = 5.0;

// Prints every result as it comes, then each screen as a ratio to the clear.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        order_.push_back(run.run_name.function_name);
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double clear = times_["clear of the framebuffer"];
    std::printf("\nEach screen in clears of the whole framebuffer (one clear = %.1f us):\n", clear / 1000.0);
    std::string heaviest;
    double most = 0;
    for (const std::string& name : order_) {
      const double ratio = times_[name] / clear;
      std::printf("  %-42s %6.2f\n", name.c_str(), ratio);
      if (name != "clear of the framebuffer" && ratio > most) {
        most = ratio;
        heaviest = name;
      }
    }
    std::printf("Heaviest: %s, %.2f clears (goal: at most %.0f, %s)\n", heaviest.c_str(), most, HeaviestGoal,
                most <= HeaviestGoal ? "met" : "NOT met");
  }

 private:
  std::map<std::string, double> times_;
  std::vector<std::string> order_;
};

}  // namespace
}  // namespace vorsa

int main(int argc, char** argv) {
  vorsa::register_benchmarks();
  // Flags given on the command line come after these and win.
  std::vector<char*> arguments{argv[0], const_cast<char*>("--benchmark_enable_random_interleaving=true"),
                               const_cast<char*>("--benchmark_min_time=0.1")};
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  vorsa::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
