// Scripted keys and snapshots for headless runs.
#include "screen/headless_platform.hpp"

#include <variant>

namespace vorsa {

bool HeadlessPlatform::take_shots_before_next_key(const Screen& screen) {
  while (next_ < items_.size()) {
    const auto* shot = std::get_if<ScriptShot>(&items_[next_]);
    if (shot == nullptr) {
      return true;
    }
    if (shot_handler_) {
      shot_handler_(screen, shot->name);
    }
    ++next_;
  }
  return false;
}

std::string HeadlessPlatform::wait_key(const Screen& screen) {
  ++waits_;
  if (wait_handler_) {
    wait_handler_(screen);
  }
  if (!take_shots_before_next_key(screen)) {
    throw ProgramExit{ScriptRanOutStatus};
  }
  const ScriptItem& item = items_[next_++];
  if (std::holds_alternative<ScriptClose>(item)) {
    throw ProgramExit{0};
  }
  return std::get<ScriptKey>(item).key_text;
}

std::string HeadlessPlatform::poll_key(const Screen& screen) {
  if (!take_shots_before_next_key(screen)) {
    return {};
  }
  const ScriptItem& item = items_[next_++];
  if (std::holds_alternative<ScriptClose>(item)) {
    throw ProgramExit{0};
  }
  return std::get<ScriptKey>(item).key_text;
}

}  // namespace vorsa
