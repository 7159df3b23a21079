// Fuzzing the whole program: the input bytes become keys from the main
// menu on, and the run ends when they run out. A byte 255 and the byte after
// it make one extended key; a byte 254 and the byte after it a close
// request, a snapshot or the key 254 (by the second byte's rest after
// division by three). After two bytes 253 the rest is a settings file the
// run reads at start-up and writes when the configuration changes. A key
// that takes over a second to answer, a text cursor outside the grid, a
// snapshot that is not 37 lines or a message that is not one printable
// line aborts; AddressSanitizer catches any write outside the framebuffer.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/startup.hpp"
#include "screen/headless_platform.hpp"
#include "screen/keys.hpp"
#include "screen/screen.hpp"
#include "screen/snapshot.hpp"
#include "tests/fuzz/fuzz_checks.hpp"

namespace {

constexpr const char* Target = "keys_fuzzer";
constexpr unsigned char Command = 254;
constexpr std::string_view SettingsMark = "\xfd\xfd";

vorsa::Script keys_from_bytes(std::string_view bytes) {
  vorsa::Script items;
  int shots = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == vorsa::key::extended && i + 1 < bytes.size()) {
      items.push_back(vorsa::ScriptKey{vorsa::key::extended_key(static_cast<unsigned char>(bytes[++i]))});
    } else if (byte == Command && i + 1 < bytes.size()) {
      switch (static_cast<unsigned char>(bytes[++i]) % 3) {
        case 0: items.push_back(vorsa::ScriptClose{}); break;
        case 1: items.push_back(vorsa::ScriptShot{"s" + std::to_string(shots++)}); break;
        default: items.push_back(vorsa::ScriptKey{vorsa::key::ordinary(Command)}); break;
      }
    } else {
      items.push_back(vorsa::ScriptKey{vorsa::key::ordinary(byte)});
    }
  }
  return items;
}

// A folder of this process's own for the settings file.
const std::filesystem::path& scratch_folder() {
  static const std::filesystem::path folder = [] {
    std::string name = (std::filesystem::temp_directory_path() / "keys_fuzzer-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) {
      vorsa::fuzz::fail(Target, "no scratch folder");
    }
    return std::filesystem::path(name);
  }();
  return folder;
}

void check_shot(const vorsa::Screen& screen) {
  const std::string text = vorsa::snapshot_text(screen);
  const std::string colours = vorsa::snapshot_colours(screen);
  if (std::count(text.begin(), text.end(), '\n') != vorsa::GridRows ||
      colours.size() != static_cast<std::size_t>(vorsa::GridRows * (2 * vorsa::GridColumns + 1)) ||
      !vorsa::fuzz::strict_utf8(text) || !vorsa::fuzz::strict_utf8(vorsa::snapshot_vectors(screen))) {
    vorsa::fuzz::fail(Target, "a snapshot of the wrong shape");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t mark = input.find(SettingsMark);
  vorsa::HeadlessPlatform platform(keys_from_bytes(input.substr(0, mark)));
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
  platform.on_shot([](const vorsa::Screen& screen, const std::string&) { check_shot(screen); });
  if (mark == std::string_view::npos) {
    vorsa::run_program(platform);
    return 0;
  }
  const std::filesystem::path file = scratch_folder() / "ajustes.conf";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << input.substr(mark + SettingsMark.size());
  std::ostringstream errors;
  vorsa::run_program(platform, file, errors);
  if (!errors.str().empty() && !vorsa::fuzz::printable_lines(errors.str())) {
    vorsa::fuzz::fail(Target, "a message that is not printable lines", errors.str());
  }
  return 0;
}
