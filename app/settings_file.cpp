// Reading and replacing the settings file with the system's own calls, so
// that every failure has its reason and nothing can block: a fifo or a
// device in the file's place is refused, not opened for reading.
#include "app/settings_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "app/settings_text.hpp"

namespace vorsa {

namespace {

// Far above anything format_settings writes; a larger file is not ours.
constexpr std::size_t largest_file_bytes = 64 * 1024;

std::string reason(int error_number) { return std::strerror(error_number); }

SettingsFileReading unreadable(const std::filesystem::path& file, const std::string& why) {
  return {ConfigurationChoices{}, file.string() + ": " + why + "; using the default settings"};
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) {
      ::close(descriptor_);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return descriptor_; }
  // Closes now, for a close whose failure matters; returns its errno or 0.
  int close() {
    const int result = ::close(descriptor_);
    descriptor_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int descriptor_ = -1;
};

// Makes the folder and any missing folder above it, each with mode 0700;
// returns why it cannot, or an empty text.
std::string make_folder(const std::filesystem::path& folder) {
  if (folder.empty()) {
    return {};
  }
  struct stat status {};
  if (::stat(folder.c_str(), &status) == 0) {
    return S_ISDIR(status.st_mode) ? std::string() : folder.string() + " is not a folder";
  }
  if (const int error = errno; error != ENOENT) {
    return folder.string() + ": " + reason(error);
  }
  if (folder.has_relative_path() && folder.parent_path() != folder) {
    if (std::string why = make_folder(folder.parent_path()); !why.empty()) {
      return why;
    }
  }
  if (::mkdir(folder.c_str(), 0700) != 0) {
    if (const int error = errno; error != EEXIST) {
      return "cannot make the folder " + folder.string() + " (" + reason(error) + ")";
    }
  }
  return {};
}

// Writes all of the text, however the system splits it; returns errno or 0.
int write_all(int descriptor, std::string_view text) {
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

}  // namespace

std::filesystem::path default_settings_file(const char* xdg_config_home, const char* home) {
  std::filesystem::path folder;
  if (xdg_config_home != nullptr && std::filesystem::path(xdg_config_home).is_absolute()) {
    folder = xdg_config_home;
  } else if (home != nullptr && *home != '\0') {
    folder = std::filesystem::path(home) / ".config";
  } else {
    return {};
  }
  return folder / "vorsa" / "ajustes.conf";
}

SettingsFileReading read_settings_file(const std::filesystem::path& file) {
  // O_NONBLOCK: opening a fifo for reading would otherwise wait for a writer.
  const Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (descriptor.get() < 0) {
    const int error = errno;
    if (error == ENOENT) {
      return {};
    }
    return unreadable(file, "cannot be read (" + reason(error) + ")");
  }
  struct stat status {};
  if (::fstat(descriptor.get(), &status) != 0) {
    const int error = errno;
    return unreadable(file, "cannot be read (" + reason(error) + ")");
  }
  if (S_ISDIR(status.st_mode)) {
    return unreadable(file, "is a folder, not a file");
  }
  if (!S_ISREG(status.st_mode)) {
    return unreadable(file, "is not a regular file");
  }
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(descriptor.get(), buffer, sizeof buffer);
    if (count < 0) {
      const int error = errno;
      if (error == EINTR) {
        continue;
      }
      return unreadable(file, "cannot be read (" + reason(error) + ")");
    }
    if (count == 0) {
      break;
    }
    text.append(buffer, static_cast<std::size_t>(count));
    if (text.size() > largest_file_bytes) {
      return unreadable(file, "is larger than " + std::to_string(largest_file_bytes) + " bytes");
    }
  }

  SettingsReading reading = parse_settings(text);
  SettingsFileReading result{reading.choices, {}};
  if (!reading.problems.empty()) {
    const SettingsProblem& first = reading.problems.front();
    result.complaint = file.string() + ":" + std::to_string(first.line) + ": " + first.message;
    if (const std::size_t more = reading.problems.size() - 1; more > 0) {
      result.complaint += " (and " + std::to_string(more) + (more == 1 ? " more problem)" : " more problems)");
    }
    result.complaint += "; using the defaults for what cannot be read";
  }
  return result;
}

std::optional<std::string> write_settings_file(const std::filesystem::path& file, const ConfigurationChoices& choices) {
  const auto complaint = [&file](const std::string& why) {
    return file.string() + ": the settings cannot be kept: " + why;
  };
  const std::filesystem::path folder = file.parent_path();
  if (std::string why = make_folder(folder); !why.empty()) {
    return complaint(why);
  }
  // mkstemp creates the file with O_EXCL and mode 0600 under a name of its
  // own, so it never opens a file or a link that was there before.
  std::string temporary = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  Descriptor descriptor(::mkstemp(temporary.data()));
  if (descriptor.get() < 0) {
    const int error = errno;
    return complaint("cannot make a new file in its folder (" + reason(error) + ")");
  }
  const auto give_up = [&](const std::string& why) {
    ::unlink(temporary.c_str());
    return complaint(why);
  };
  if (const int error = write_all(descriptor.get(), format_settings(choices)); error != 0) {
    return give_up("cannot write (" + reason(error) + ")");
  }
  if (::fsync(descriptor.get()) != 0) {
    const int error = errno;
    return give_up("cannot write (" + reason(error) + ")");
  }
  if (const int error = descriptor.close(); error != 0) {
    return give_up("cannot write (" + reason(error) + ")");
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const int error = errno;
    return give_up("cannot replace it (" + reason(error) + ")");
  }
  // The rename lasts through a crash once the folder is on disk too; a
  // folder that cannot be synced still holds the whole new file.
  const Descriptor folder_descriptor(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder_descriptor.get() >= 0) {
    ::fsync(folder_descriptor.get());
  }
  return std::nullopt;
}

}  // namespace vorsa
