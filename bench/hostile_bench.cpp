// What hostile input costs: the memory a long key script holds once parsed,
// as a ratio to the script's own text, and the help viewer on a 4 MB file
// without page marks, in clears of the framebuffer timed in the same run.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/shell_screens.hpp"
#include "app/startup.hpp"
#include "screen/platform.hpp"
#include "screen/script.hpp"
#include "shell/program.hpp"

namespace vorsa {
namespace {

using Clock = std::chrono::steady_clock;

// Bytes the allocator has handed out and not taken back.
long long held_bytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long long>(info.uordblks + info.hblkhd);
}

// A script of a million keys, ordinary and extended, with a shot now and then.
std::string long_script() {
  std::string script;
  for (int i = 0; i < 250000; ++i) {
    script += i % 1000 == 0 ? "a<UP><SHOT s" + std::to_string(i) + ">b\n" : "ab<UP>c";
  }
  return script;
}

void parsed_script_memory(benchmark::State& state) {
  const std::string script = long_script();
  for (auto _ : state) {
    const long long before = held_bytes();
    ParsedScript parsed = parse_script(script);
    const long long held = held_bytes() - before;
    benchmark::DoNotOptimize(parsed.items.size());
    state.counters["keys"] = static_cast<double>(parsed.items.size());
    state.counters["bytes a key"] = static_cast<double>(held) / static_cast<double>(parsed.items.size());
    state.counters["in script bytes"] = static_cast<double>(held) / static_cast<double>(script.size());
  }
}

class NoKeys : public Platform {
 public:
  std::string wait_key(const Screen&) override { throw ProgramExit{3}; }
};

// The viewer until its first wait for a key, and a clear of the framebuffer
// as the floor.
void big_help_file(benchmark::State& state) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "vorsa-bench-ayuda.txt";
  {
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < (4 << 20) / 8; ++i) {
      out << "linea " << (i % 10) << "\n";
    }
  }
  const std::filesystem::path places[] = {file};
  NoKeys platform;
  Program program(platform);
  start_program(program);
  double viewer_s = 0;
  double clear_s = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    try {
      show_instructions(program, places);
    } catch (const ProgramExit&) {
    }
    viewer_s += std::chrono::duration<double>(Clock::now() - start).count();
    start = Clock::now();
    program.screen.clear();
    benchmark::DoNotOptimize(program.screen.pixels().data());
    clear_s += std::chrono::duration<double>(Clock::now() - start).count();
  }
  state.counters["in clears"] = viewer_s / clear_s;
  std::filesystem::remove(file);
}

BENCHMARK(parsed_script_memory)->Iterations(3);
BENCHMARK(big_help_file);

}  // namespace
}  // namespace vorsa

BENCHMARK_MAIN();
