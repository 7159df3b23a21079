// Scripted keys and snapshots for headless runs.
#include "screen/headless_platform.hpp"

#include <variant>

#include "screen/snapshot.hpp"

namespace vorsa {

std::string HeadlessPlatform::wait_key(const Screen& screen) {
  ++waits_;
  if (wait_handler_) {
    wait_handler_(screen);
  }
  while (next_ < items_.size()) {
    const ScriptItem& item = items_[next_++];
    if (const auto* shot = std::get_if<ScriptShot>(&item)) {
      if (shot_handler_) {
        shot_handler_(screen, shot->name);
      }
      if (folder_ && !write_snapshot(screen, *folder_, shot->name)) {
        shot_failed_ = true;
      }
      continue;
    }
    if (std::holds_alternative<ScriptClose>(item)) {
      throw ProgramExit{0};
    }
    return std::get<ScriptKey>(item).key_text;
  }
  throw ProgramExit{ScriptRanOutStatus};
}

}  // namespace vorsa
