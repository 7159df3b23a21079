// The full draw of each screen on the headless backend, timed per pass of
// its key loop, and printed as a ratio to one clear of the framebuffer, in
// nanoseconds per pixel the pass changes, and beside that screen's floor:
// the changed pixels written as masked 8-byte words, all and only them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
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
// time of every pass of a screen's loop can be told apart; when asked, keeps
// the framebuffer of every wait too (untimed runs only).
class TimedKeys : public Platform {
 public:
  void reset(std::vector<std::string> keys, bool keep_frames = false) {
    keys_ = std::move(keys);
    next_ = 0;
    waits_.clear();
    keep_frames_ = keep_frames;
    frames_.clear();
  }
  std::string wait_key(const Screen& screen) override {
    waits_.push_back(Clock::now());
    if (keep_frames_) {
      frames_.push_back(screen.pixels());
    }
    if (next_ >= keys_.size()) {
      throw ProgramExit{3};
    }
    return keys_[next_++];
  }
  const std::vector<Clock::time_point>& waits() const { return waits_; }
  const std::vector<std::vector<std::uint8_t>>& frames() const { return frames_; }

 private:
  std::vector<std::string> keys_;
  std::size_t next_ = 0;
  std::vector<Clock::time_point> waits_;
  bool keep_frames_ = false;
  std::vector<std::vector<std::uint8_t>> frames_;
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

// The pixels a pass changes, as the 8-byte words of the framebuffer that
// hold them: where, which bytes, and what they become.
struct ChangedWord {
  std::size_t at;
  std::uint64_t mask;
  std::uint64_t value;
};
struct PassChanges {
  std::vector<ChangedWord> words;
  long pixels = 0;
};

// Runs `screen` once, untimed, keeping the framebuffer at every wait, and
// compares the one before pass `pass` with the one after it.
PassChanges changes_of(const std::function<void(Program&)>& prepare, const std::function<void(Program&)>& screen,
                       const std::vector<std::string>& keys, int pass) {
  Fixture fixture;
  prepare(fixture.program);
  const std::vector<std::uint8_t> before_call = fixture.program.screen.pixels();
  fixture.platform.reset(keys, true);
  try {
    screen(fixture.program);
  } catch (const ProgramExit&) {
  }
  const auto& frames = fixture.platform.frames();
  const std::vector<std::uint8_t>& before = pass == 1 ? before_call : frames[static_cast<std::size_t>(pass - 2)];
  const std::vector<std::uint8_t>& after = frames[static_cast<std::size_t>(pass - 1)];
  PassChanges changes;
  for (std::size_t at = 0; at < after.size(); at += 8) {
    std::uint64_t mask = 0;
    for (std::size_t byte = 0; byte < 8; ++byte) {
      if (before[at + byte] != after[at + byte]) {
        mask |= std::uint64_t{0xFF} << (8 * byte);
        ++changes.pixels;
      }
    }
    if (mask != 0) {
      std::uint64_t value = 0;
      std::memcpy(&value, &after[at], sizeof value);
      changes.words.push_back({at, mask, value & mask});
    }
  }
  return changes;
}

// The floor of a pass: its changed pixels written into a framebuffer as
// masked words, nothing else.
void time_floor(benchmark::State& state, const PassChanges& changes) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(ScreenWidth * ScreenHeight), 0);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    std::uint8_t* base = pixels.data();
    for (const ChangedWord& word : changes.words) {
      std::uint64_t eight = 0;
      std::memcpy(&eight, base + word.at, sizeof eight);
      eight = (eight & ~word.mask) | word.value;
      std::memcpy(base + word.at, &eight, sizeof eight);
    }
    benchmark::DoNotOptimize(base);
    benchmark::ClobberMemory();
    const Clock::time_point end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}

// The pixels each screen's pass changes, by its name.
std::map<std::string, long> changed_pixels;

std::string floor_name(const std::string& name) { return "floor: " + name; }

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
    const PassChanges changes = changes_of(prepare, screen, keys, pass);
    changed_pixels[name] = changes.pixels;
    benchmark::RegisterBenchmark(floor_name(name).c_str(),
                                 [changes](benchmark::State& state) { time_floor(state, changes); })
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

// The most a table screen may cost: in clears of the framebuffer (the
// heaviest), and in nanoseconds per pixel it changes (every one).
constexpr double HeaviestGoal = 2.0;
constexpr double PerPixelGoal = 3.0;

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
    const std::time_t now = std::time(nullptr);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
    std::printf("\nEach screen's pass, medians of %d runs, %s, %ld processors online; one clear = %.1f us:\n",
                Repetitions, date, sysconf(_SC_NPROCESSORS_ONLN), clear / 1000.0);
    std::printf("  %-38s %7s %9s %9s %8s %9s\n", "", "clears", "changed", "ns/pixel", "floor", "x floor");
    std::string heaviest;
    double most = 0;
    bool every_pixel_goal = true;
    for (const std::string& name : order_) {
      if (name == "clear of the framebuffer" || name.starts_with("floor: ")) {
        continue;
      }
      const double ratio = times_[name] / clear;
      const long pixels = changed_pixels[name];
      const double per_pixel = pixels > 0 ? times_[name] / static_cast<double>(pixels) : 0.0;
      const double floor = times_[floor_name(name)];
      std::printf("  %-38s %7.2f %9ld %9.2f %6.2f us %8.1f\n", name.c_str(), ratio, pixels, per_pixel, floor / 1000.0,
                  floor > 0 ? times_[name] / floor : 0.0);
      every_pixel_goal = every_pixel_goal && per_pixel <= PerPixelGoal;
      if (ratio > most) {
        most = ratio;
        heaviest = name;
      }
    }
    std::printf("Heaviest: %s, %.2f clears (goal: at most %.0f, %s)\n", heaviest.c_str(), most, HeaviestGoal,
                most <= HeaviestGoal ? "met" : "NOT met");
    std::printf("Every screen at most %.0f ns per changed pixel: %s\n", PerPixelGoal,
                every_pixel_goal ? "met" : "NOT met");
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
