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
#include "screen/cp437.hpp"
#include "screen/descriptor_writes.hpp"
#include "tables/messages.hpp"

namespace vorsa {

namespace {

// Far above anything format_settings writes; a larger file is not ours.
constexpr std::size_t largest_file_bytes = 64 * 1024;

std::string reason(int error_number) { return std::strerror(error_number); }

SettingsFileReading unreadable(const std::filesystem::path& file, const std::string& why) {
  return {ConfigurationChoices{}, message::fill(message::SettingsUnreadable, {shown_file_name(file.string()), why})};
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

// Makes the file's own folder (mode 0700) when it is missing and the folder
// above it is there: the configuration folder is the user's, and a path
// under a missing home is no place to build. Returns why it cannot, or an
// empty text.
std::string make_folder(const std::filesystem::path& folder) {
  if (folder.empty()) {
    return {};
  }
  struct stat status {};
  if (::stat(folder.c_str(), &status) == 0) {
    return S_ISDIR(status.st_mode) ? std::string()
                                   : message::fill(message::NotAFolder, {shown_file_name(folder.string())});
  }
  if (const int error = errno; error != ENOENT) {
    return shown_file_name(folder.string()) + ": " + reason(error);
  }
  const std::filesystem::path above = folder.parent_path();
  if (!above.empty() && above != folder && ::stat(above.c_str(), &status) != 0) {
    return message::fill(message::NoConfigurationFolder, {shown_file_name(above.string())});
  }
  if (::mkdir(folder.c_str(), 0700) != 0) {
    if (const int error = errno; error != EEXIST) {
      return message::fill(message::CannotMakeFolder, {shown_file_name(folder.string()), reason(error)});
    }
  }
  return {};
}

// The settings file opened for reading as the reader takes it: a regular
// file of at most largest_file_bytes, opened without waiting (a fifo would
// wait for a writer) and through a link to wherever it leads. `why` says
// why not, empty when the file is missing or opened.
struct OpenedSettings {
  int descriptor = -1;
  bool missing = false;
  mode_t mode = 0600;
  std::string why;
};

OpenedSettings open_settings(const std::filesystem::path& file) {
  OpenedSettings opened;
  opened.descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (opened.descriptor < 0) {
    const int error = errno;
    struct stat link {};
    // A link to nothing is no missing file: what it should lead to is not there.
    opened.missing = error == ENOENT && !(::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode));
    if (error == ENOENT && !opened.missing) {
      opened.why = message::BrokenLink;
    } else if (!opened.missing) {
      opened.why = message::fill(message::CannotBeRead, {reason(error)});
    }
    return opened;
  }
  struct stat status {};
  if (::fstat(opened.descriptor, &status) != 0) {
    opened.why = message::fill(message::CannotBeRead, {reason(errno)});
  } else if (S_ISDIR(status.st_mode)) {
    opened.why = message::IsAFolderNotAFile;
  } else if (!S_ISREG(status.st_mode)) {
    opened.why = message::IsNoRegularFile;
  } else if (static_cast<std::size_t>(status.st_size) > largest_file_bytes) {
    opened.why = message::fill(message::LargerThan, {std::to_string(largest_file_bytes)});
  }
  opened.mode = status.st_mode & 07777;
  if (!opened.why.empty()) {
    ::close(opened.descriptor);
    opened.descriptor = -1;
  }
  return opened;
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
  const OpenedSettings opened = open_settings(file);
  if (opened.missing) {
    return {};
  }
  if (!opened.why.empty()) {
    return unreadable(file, opened.why);
  }
  const Descriptor descriptor(opened.descriptor);
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(descriptor.get(), buffer, sizeof buffer);
    if (count < 0) {
      const int error = errno;
      if (error == EINTR) {
        continue;
      }
      return unreadable(file, message::fill(message::CannotBeRead, {reason(error)}));
    }
    if (count == 0) {
      break;
    }
    text.append(buffer, static_cast<std::size_t>(count));
    if (text.size() > largest_file_bytes) {
      return unreadable(file, message::fill(message::LargerThan, {std::to_string(largest_file_bytes)}));
    }
  }

  SettingsReading reading = parse_settings(text);
  SettingsFileReading result{reading.choices, {}};
  if (!reading.problems.empty()) {
    const SettingsProblem& first = reading.problems.front();
    const std::size_t more = reading.problems.size() - 1;
    const std::string more_text = more == 0   ? std::string()
                                  : more == 1 ? std::string(message::OneMoreProblem)
                                              : message::fill(message::MoreProblems, {std::to_string(more)});
    result.complaint = message::fill(message::SettingsDamaged, {shown_file_name(file.string()),
                                                                std::to_string(first.line), first.message, more_text});
  }
  return result;
}

std::optional<std::string> write_settings_file(const std::filesystem::path& file, const ConfigurationChoices& choices) {
  const auto complaint = [&file](const std::string& why) {
    return message::fill(message::SettingsNotKept, {shown_file_name(file.string()), why});
  };
  // A link is kept, and the file it leads to replaced: a settings file kept
  // in a folder of the user's own stays where it is.
  std::filesystem::path target = file;
  std::error_code failure;
  if (std::filesystem::is_symlink(file, failure)) {
    target = std::filesystem::canonical(file, failure);
    if (failure) {
      return complaint(message::fill(message::NotReplaced, {message::BrokenLink}));
    }
  }
  // Only what the reader would take is replaced: a missing file, or a
  // regular file it can read; a device, a fifo, a folder, a huge or an
  // unreadable file is not ours to overwrite.
  const OpenedSettings opened = open_settings(target);
  if (opened.descriptor >= 0) {
    ::close(opened.descriptor);
  }
  if (!opened.why.empty()) {
    return complaint(message::fill(message::NotReplaced, {opened.why}));
  }
  const std::filesystem::path folder = target.parent_path();
  if (std::string why = make_folder(folder); !why.empty()) {
    return complaint(why);
  }
  // mkstemp creates the file with O_EXCL and mode 0600 under a name of its
  // own, so it never opens a file or a link that was there before.
  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  Descriptor descriptor(::mkstemp(temporary.data()));
  if (descriptor.get() < 0) {
    const int error = errno;
    return complaint(message::fill(message::CannotMakeFile, {reason(error)}));
  }
  const auto give_up = [&](std::string_view pattern, int error) {
    ::unlink(temporary.c_str());
    return complaint(message::fill(pattern, {reason(error)}));
  };
  // The file replaced keeps its permissions; a new one is the user's alone.
  if (!opened.missing && ::fchmod(descriptor.get(), opened.mode) != 0) {
    return give_up(message::CannotWrite, errno);
  }
  if (const int error = write_all(descriptor.get(), format_settings(choices)); error != 0) {
    return give_up(message::CannotWrite, error);
  }
  if (::fsync(descriptor.get()) != 0) {
    return give_up(message::CannotWrite, errno);
  }
  if (const int error = descriptor.close(); error != 0) {
    return give_up(message::CannotWrite, error);
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    return give_up(message::CannotReplace, errno);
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
