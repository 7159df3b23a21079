// Writing a whole text to a file descriptor, however the system splits it:
// the settings file and the practice's progress file are written this way.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace vorsa {

// Writes all of the text, again after an interrupted write; returns 0, or
// the errno of the write that failed.
inline int write_all(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace vorsa
