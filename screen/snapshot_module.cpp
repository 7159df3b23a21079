// The snapshot module's one export: write_snapshot behind the boundary.
#include "screen/snapshot_module.hpp"

#include <exception>

// Forwards to write_snapshot and hands a standard exception back as a failure, since one leaving a
// noexcept function terminates the program.
extern "C" __attribute__((visibility("default"))) std::optional<vorsa::SnapshotFailure> vorsa_write_snapshot(
    const vorsa::Screen& screen, const std::filesystem::path& folder, const std::string& name) noexcept {
  try {
    return vorsa::write_snapshot(screen, folder, name);
  } catch (const std::exception& error) {
    // The exception does not tell which file was in hand, so the .png is named for the whole shot.
    return vorsa::SnapshotFailure{folder / (name + ".png"), error.what()};
  }
}
