// Scripted keys and snapshots for headless runs.
#include "screen/headless_platform.hpp"

namespace vorsa {

bool HeadlessPlatform::take_shots_before_next_key(const Screen& screen) {
  for (; next_ < items_.size() && items_.is_shot(next_); ++next_) {
    // next_ counts all items but next_shot_ only shots, so both must advance here even when no
    // handler is set.
    const std::string& name = items_.shot_name(next_shot_++);
    if (shot_handler_) {
      shot_handler_(screen, name);
    }
  }
  return next_ < items_.size();
}

std::string HeadlessPlatform::take_key() {
  // Valid only after take_shots_before_next_key returned true: next_ then stands on a key or a
  // close request.
  const std::size_t item = next_++;
  if (items_.is_close(item)) {
    throw ProgramExit{0};
  }
  return items_.key_text(item);
}

std::string HeadlessPlatform::wait_key(const Screen& screen) {
  ++waits_;
  if (wait_handler_) {
    wait_handler_(screen);
  }
  if (!take_shots_before_next_key(screen)) {
    throw ProgramExit{ScriptRanOutStatus};
  }
  return take_key();
}

std::string HeadlessPlatform::poll_key(const Screen& screen) {
  // Polling leaves waits_ and the wait handler alone.
  if (!take_shots_before_next_key(screen)) {
    return {};
  }
  return take_key();
}

}  // namespace vorsa
