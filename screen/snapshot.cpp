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
#include <utility>

#include "screen/cp437.hpp"
#include "screen/screen.hpp"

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
  return error != 0 ? std::strerror(error) : "write failed";
}

// A snapshot file opened to be written from its start. A file already there
// is written over in place and cut to its new length once written: cutting
// it to nothing first makes the file system give back and take again every
// block of it, which costs a folder of pictures taken again more than
// drawing them.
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

bool write_text_file(const std::filesystem::path& file, const std::string& text) {
  std::FILE* out = open_for_rewriting(file);
  if (out == nullptr) {
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return finish_rewriting(out) && written;
}

// The libpng calls that can jump back through setjmp. Nothing here owns
// memory or has a destructor, so the jump skips nothing; the caller holds
// the file, the palette and the pixels.
bool encode_png(std::FILE* out, const png_color* colours, const std::uint8_t* first_row, int width_px, int height_px) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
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
  std::array<png_color, 256> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    colours[i] = {screen.palette()[i].red, screen.palette()[i].green, screen.palette()[i].blue};
  }
  std::FILE* out = open_for_rewriting(file);
  if (out == nullptr) {
    return false;
  }
  const std::uint8_t* first_row = &screen.pixels()[static_cast<std::size_t>(top_px * ScreenWidth + left_px)];
  const bool encoded = encode_png(out, colours.data(), first_row, width_px, height_px);
  // Closing flushes the last bytes: its result counts as much as the writes.
  return finish_rewriting(out) && encoded;
}

std::optional<SnapshotFailure> write_snapshot(const Screen& screen, const std::filesystem::path& folder,
                                              const std::string& name) {
  const std::filesystem::path png = folder / (name + ".png");
  errno = 0;
  if (!write_png(screen, png)) {
    return SnapshotFailure{png, failure_reason()};
  }
  const std::pair<const char*, std::string> texts[] = {
      {".txt", snapshot_text(screen)},
      {".col", snapshot_colours(screen)},
      {".vec", snapshot_vectors(screen)},
  };
  for (const auto& [suffix, text] : texts) {
    const std::filesystem::path file = folder / (name + suffix);
    errno = 0;
    if (!write_text_file(file, text)) {
      return SnapshotFailure{file, failure_reason()};
    }
  }
  return std::nullopt;
}

}  // namespace vorsa
