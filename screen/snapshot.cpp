// Snapshot files of the screen for headless runs.
#include "screen/snapshot.hpp"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>

#include "screen/cp437.hpp"
#include "screen/screen.hpp"
#include "tables/messages.hpp"

namespace vorsa {

std::string snapshot_text(const Screen& screen) {
  std::string out;
  for (int row = 1; row <= GridRows; ++row) {
    std::string line;
    for (int column = 1; column <= GridColumns; ++column) {
      const TextCell& cell = screen.cell(row, column);
      line.push_back(cell.written ? static_cast<char>(cell.character) : ' ');
    }
    out += cp437_to_utf8(line);
    out.push_back('\n');
  }
  return out;
}

std::string snapshot_colours(const Screen& screen) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string out;
  for (int row = 1; row <= GridRows; ++row) {
    for (int column = 1; column <= GridColumns; ++column) {
      const TextCell& cell = screen.cell(row, column);
      const int colour = cell.written ? cell.colour : 0;
      out.push_back(Hex[colour >> 4]);
      out.push_back(Hex[colour & 0xF]);
    }
    out.push_back('\n');
  }
  return out;
}

std::string snapshot_vectors(const Screen& screen) {
  std::string out;
  for (const VectorTextRecord& record : screen.vector_texts()) {
    out += std::to_string(record.x_px) + ' ' + std::to_string(record.y_px) + ' ' + std::to_string(record.colour) + ' ' +
           std::to_string(record.style) + ' ' + cp437_to_utf8(record.text) + '\n';
  }
  return out;
}

namespace {

// The reason of the last failed call, for the one line that names the file.
std::string failure_reason() {
  const int error = errno;
  return error != 0 ? std::strerror(error) : std::string(message::UnknownWriteFailure);
}

mode_t current_umask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// A picture written to the path it is given (write_png; a snapshot's files
// go through new files instead), opened to be written from its start. A
// file already there is written over in place and cut to its new length
// once written: cutting it to nothing first makes the file system give back
// and take again every block of it.
std::FILE* open_for_rewriting(const std::filesystem::path& file) {
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    return nullptr;
  }
  std::FILE* out = ::fdopen(descriptor, "wb");
  if (out == nullptr) {
    ::close(descriptor);
  }
  return out;
}

// Flushes, cuts a regular file to what was written (a device has no length
// to cut) and closes. The result is checked once closed: a full disk shows
// only when the last buffered bytes go out.
bool finish_rewriting(std::FILE* out) {
  bool written = std::fflush(out) == 0;
  struct stat status {};
  if (written && ::fstat(::fileno(out), &status) == 0 && S_ISREG(status.st_mode)) {
    const long length = std::ftell(out);
    written = length >= 0 && ::ftruncate(::fileno(out), length) == 0;
  }
  const bool closed = std::fclose(out) == 0;
  return written && closed;
}

std::array<png_color, 256> png_palette(const Screen& screen) {
  std::array<png_color, 256> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    colours[i] = {screen.palette()[i].red, screen.palette()[i].green, screen.palette()[i].blue};
  }
  return colours;
}

[[noreturn]] void png_failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void png_warned(png_structp, png_const_charp) {}

// The libpng calls that can jump back through setjmp. Nothing here owns
// memory or has a destructor, so the jump skips nothing; the caller holds
// the file, the palette and the pixels.
bool encode_png(std::FILE* out, const png_color* colours, const std::uint8_t* first_row, int width_px, int height_px) {
  // libpng's own handlers would print their line before the program's:
  // these only jump back, and the caller says what failed, with the reason.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, png_failed, png_warned);
  if (png == nullptr) {
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, out);
  if (width_px == ScreenWidth && height_px == ScreenHeight) {
    // A screen is long runs of one colour: run-length matching packs it
    // nearly as small as the default search, in a fraction of the time.
    png_set_compression_strategy(png, Z_RLE);
  }
  png_set_IHDR(png, info, static_cast<png_uint_32>(width_px), static_cast<png_uint_32>(height_px), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colours, 256);
  png_write_info(png, info);
  for (int y = 0; y < height_px; ++y) {
    png_write_row(png, first_row + static_cast<std::ptrdiff_t>(y) * ScreenWidth);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool write_png(const Screen& screen, const std::filesystem::path& file) {
  return write_png(screen, file, 0, 0, ScreenWidth, ScreenHeight);
}

bool write_png(const Screen& screen, const std::filesystem::path& file, int left_px, int top_px, int width_px,
               int height_px) {
  if (left_px < 0 || top_px < 0 || width_px <= 0 || height_px <= 0 || left_px + width_px > ScreenWidth ||
      top_px + height_px > ScreenHeight) {
    return false;
  }
  const std::array<png_color, 256> colours = png_palette(screen);
  std::FILE* out = open_for_rewriting(file);
  if (out == nullptr) {
    return false;
  }
  const std::uint8_t* first_row = &screen.pixels()[static_cast<std::size_t>(top_px * ScreenWidth + left_px)];
  const bool encoded = encode_png(out, colours.data(), first_row, width_px, height_px);
  // Closing flushes the last bytes: its result counts as much as the writes.
  return finish_rewriting(out) && encoded;
}

namespace {

// Why what stands under a snapshot's name is not to be replaced; nothing
// when the name is free or holds a regular file. Nothing there is opened:
// a fifo would block the run, a link lead out of the folder.
std::optional<std::string> not_replaceable(const std::filesystem::path& file) {
  struct stat status {};
  if (::lstat(file.c_str(), &status) != 0) {
    return errno == ENOENT ? std::nullopt : std::optional<std::string>(std::strerror(errno));
  }
  if (S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  const std::string_view why = S_ISLNK(status.st_mode)                              ? message::IsALink
                               : S_ISFIFO(status.st_mode)                           ? message::IsAPipe
                               : S_ISDIR(status.st_mode)                            ? message::IsAFolder
                               : S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) ? message::IsADevice
                                                                                    : message::IsNoRegularFile;
  return std::string(why);
}

// One file of a shot, written first under a fresh name of its own in the
// folder and renamed over its own name once all the shot's files are whole.
struct PendingFile {
  std::filesystem::path file;
  std::string temporary;
};

// Writes the bytes `write` gives into a new temporary file in the folder,
// with the permissions a new file gets (or those of the file it is to
// replace); false, with errno set, when it cannot.
bool write_temporary(PendingFile& pending, const std::filesystem::path& folder,
                     const std::function<bool(std::FILE*)>& write) {
  pending.temporary = (folder / ".vorsa-XXXXXX").string();
  const int descriptor = ::mkstemp(pending.temporary.data());
  if (descriptor < 0) {
    pending.temporary.clear();
    return false;
  }
  struct stat status {};
  mode_t mode = 0666 & ~current_umask();
  if (::stat(pending.file.c_str(), &status) == 0) {
    mode = status.st_mode & 07777;
  }
  ::fchmod(descriptor, mode);
  std::FILE* out = ::fdopen(descriptor, "wb");
  if (out == nullptr) {
    ::close(descriptor);
    return false;
  }
  const bool written = write(out);
  const int error = errno;
  const bool flushed = std::fflush(out) == 0;
  const bool closed = std::fclose(out) == 0;
  if (!written) {
    errno = error;
  }
  return written && flushed && closed;
}

}  // namespace

std::optional<SnapshotFailure> write_snapshot(const Screen& screen, const std::filesystem::path& folder,
                                              const std::string& name) {
  std::array<PendingFile, 4> pending = {{
      {folder / (name + ".png"), {}},
      {folder / (name + ".txt"), {}},
      {folder / (name + ".col"), {}},
      {folder / (name + ".vec"), {}},
  }};
  for (const PendingFile& each : pending) {
    if (auto why = not_replaceable(each.file)) {
      return SnapshotFailure{each.file, *why};
    }
  }
  // A failure leaves the files of the shot as they were: nothing is renamed
  // before every new file is whole, and the temporary files go.
  const auto give_up = [&pending](const std::filesystem::path& file) {
    SnapshotFailure failure{file, failure_reason()};
    for (const PendingFile& each : pending) {
      if (!each.temporary.empty()) {
        ::unlink(each.temporary.c_str());
      }
    }
    return failure;
  };
  const std::array<png_color, 256> colours = png_palette(screen);
  errno = 0;
  if (!write_temporary(pending[0], folder, [&](std::FILE* out) {
        return encode_png(out, colours.data(), screen.pixels().data(), ScreenWidth, ScreenHeight);
      })) {
    return give_up(pending[0].file);
  }
  const std::array<std::string, 3> texts = {snapshot_text(screen), snapshot_colours(screen), snapshot_vectors(screen)};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string& text = texts[i];
    errno = 0;
    if (!write_temporary(pending[i + 1], folder, [&text](std::FILE* out) {
          return std::fwrite(text.data(), 1, text.size(), out) == text.size();
        })) {
      return give_up(pending[i + 1].file);
    }
  }
  for (PendingFile& each : pending) {
    // Checked again: something may have taken the name while the files
    // were written.
    if (auto why = not_replaceable(each.file)) {
      SnapshotFailure failure = give_up(each.file);
      failure.reason = *why;
      return failure;
    }
    errno = 0;
    if (::rename(each.temporary.c_str(), each.file.c_str()) != 0) {
      return give_up(each.file);
    }
    each.temporary.clear();
  }
  return std::nullopt;
}

}  // namespace vorsa
