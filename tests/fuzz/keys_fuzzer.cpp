// Fuzzing the whole program: the input bytes become keys from the main
// menu on (a byte 255 and the byte after it make one extended key), and the
// run ends when they run out. A key that takes over a second to answer, or
// a text cursor outside the grid, aborts; AddressSanitizer catches any
// write outside the framebuffer.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/startup.hpp"
#include "screen/headless_platform.hpp"
#include "screen/keys.hpp"
#include "screen/screen.hpp"

namespace {

vorsa::Script keys_from_bytes(const std::uint8_t* data, std::size_t size) {
  vorsa::Script items;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == vorsa::key::extended && i + 1 < size) {
      items.push_back(vorsa::ScriptKey{vorsa::key::extended_key(data[++i])});
    } else {
      items.push_back(vorsa::ScriptKey{vorsa::key::ordinary(data[i])});
    }
  }
  return items;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vorsa::HeadlessPlatform platform(keys_from_bytes(data, size));
  auto last_wait = std::chrono::steady_clock::now();
  platform.on_wait([&last_wait](const vorsa::Screen& screen) {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_wait > std::chrono::seconds(1)) {
      std::fprintf(stderr, "keys_fuzzer: one key took over a second\n");
      std::abort();
    }
    last_wait = now;
    if (screen.current_row() < 1 || screen.current_row() > vorsa::GridRows || screen.current_column() < 1 ||
        screen.current_column() > vorsa::GridColumns) {
      std::fprintf(stderr, "keys_fuzzer: text cursor outside the grid\n");
      std::abort();
    }
  });
  vorsa::run_program(platform);
  return 0;
}
