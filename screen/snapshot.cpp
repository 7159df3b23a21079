// Snapshot files of the screen for headless runs.
#include "screen/snapshot.hpp"

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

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

bool write_text_file(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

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
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
  if (!out) {
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) {
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, out.get());
  if (width_px == ScreenWidth && height_px == ScreenHeight) {
    // A screen is long runs of one colour: run-length matching packs it
    // nearly as small as the default search, in a fraction of the time.
    png_set_compression_strategy(png, Z_RLE);
  }
  png_set_IHDR(png, info, static_cast<png_uint_32>(width_px), static_cast<png_uint_32>(height_px), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> colours(256);
  for (std::size_t i = 0; i < 256; ++i) {
    colours[i] = {screen.palette()[i].red, screen.palette()[i].green, screen.palette()[i].blue};
  }
  png_set_PLTE(png, info, colours.data(), 256);
  png_write_info(png, info);
  for (int y = top_px; y < top_px + height_px; ++y) {
    png_write_row(png, &screen.pixels()[static_cast<std::size_t>(y * ScreenWidth + left_px)]);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fflush(out.get()) == 0;
}

bool write_snapshot(const Screen& screen, const std::filesystem::path& folder, const std::string& name) {
  return write_png(screen, folder / (name + ".png")) &&
         write_text_file(folder / (name + ".txt"), snapshot_text(screen)) &&
         write_text_file(folder / (name + ".col"), snapshot_colours(screen)) &&
         write_text_file(folder / (name + ".vec"), snapshot_vectors(screen));
}

}  // namespace vorsa
