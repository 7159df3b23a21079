// Fuzzing the help-text reader: the input is a help file, read by the
// "Instrucciones" viewer from a scratch folder and paged through with the
// keys after its first byte 0 (forty "x" and an ESC when it has none). A
// key that takes over a second to answer or a text cursor outside the grid
// aborts; AddressSanitizer catches any write outside the grid or the
// framebuffer.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell_screens.hpp"
#include "app/startup.hpp"
#include "screen/headless_platform.hpp"
#include "screen/keys.hpp"
#include "screen/screen.hpp"
#include "shell/program.hpp"
#include "tests/fuzz/fuzz_checks.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* Target = "help_text_fuzzer";

const fs::path& scratch_folder() {
  static const fs::path folder = [] {
    std::string name = (fs::temp_directory_path() / "help_text_fuzzer-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) {
      vorsa::fuzz::fail(Target, "no scratch folder");
    }
    return fs::path(name);
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string keys =
      split == std::string_view::npos ? std::string(40, 'x') + "\x1b" : std::string(input.substr(split + 1, 200));
  const fs::path file = scratch_folder() / "ayuda.txt";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << input.substr(0, split);

  vorsa::HeadlessPlatform platform(vorsa::keys_of(keys));
  auto last_wait = std::chrono::steady_clock::now();
  platform.on_wait([&last_wait](const vorsa::Screen& screen) {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_wait > std::chrono::seconds(1)) {
      vorsa::fuzz::fail(Target, "one key took over a second");
    }
    last_wait = now;
    if (screen.current_row() < 1 || screen.current_row() > vorsa::GridRows || screen.current_column() < 1 ||
        screen.current_column() > vorsa::GridColumns) {
      vorsa::fuzz::fail(Target, "text cursor outside the grid");
    }
  });
  vorsa::Program program(platform);
  const std::vector<fs::path> places = {file};
  try {
    vorsa::start_program(program);
    vorsa::show_instructions(program, places);
  } catch (const vorsa::ProgramExit&) {
  }
  return 0;
}
