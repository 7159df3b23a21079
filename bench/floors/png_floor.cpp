// The floor of a headless run: a program that writes the same PNG as the
// program's snapshot, with the same compression, from the picture's
// palette and pixels read ready-made from a file.
// Usage: png_floor --prepare SHOT.png RAW   (once, untimed: decodes a snapshot)
//        png_floor RAW OUT.png
#include <fcntl.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int Width = 800;
constexpr int Height = 600;
constexpr std::size_t PaletteBytes = 256 * 3;

int prepare(const char* shot, const char* raw) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, shot) == 0) {
    return 1;
  }
  image.format = PNG_FORMAT_RGB_COLORMAP;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  std::vector<unsigned char> palette(PaletteBytes, 0);
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, palette.data()) == 0) {
    return 1;
  }
  std::FILE* out = std::fopen(raw, "wb");
  if (out == nullptr) {
    return 1;
  }
  std::fwrite(palette.data(), 1, palette.size(), out);
  std::fwrite(pixels.data(), 1, pixels.size(), out);
  return std::fclose(out) == 0 ? 0 : 1;
}

int write(const char* raw, const char* file) {
  std::vector<unsigned char> data(PaletteBytes + Width * Height);
  std::FILE* in = std::fopen(raw, "rb");
  if (in == nullptr || std::fread(data.data(), 1, data.size(), in) != data.size()) {
    return 1;
  }
  std::fclose(in);
  // Written over in place and cut to length, as the program writes its
  // snapshots: cutting the old file to nothing first would time the file
  // system giving back its blocks, not the picture.
  const int descriptor = ::open(file, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  std::FILE* out = descriptor >= 0 ? ::fdopen(descriptor, "wb") : nullptr;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (out == nullptr || png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
    return 1;
  }
  png_init_io(png, out);
  png_set_compression_strategy(png, Z_RLE);
  png_set_IHDR(png, info, Width, Height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> colours(256);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    colours[i] = {data[i * 3], data[i * 3 + 1], data[i * 3 + 2]};
  }
  png_set_PLTE(png, info, colours.data(), 256);
  png_write_info(png, info);
  for (int y = 0; y < Height; ++y) {
    png_write_row(png, &data[PaletteBytes + static_cast<std::size_t>(y * Width)]);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  const bool cut = std::fflush(out) == 0 && ::ftruncate(::fileno(out), std::ftell(out)) == 0;
  return std::fclose(out) == 0 && cut ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--prepare") == 0) {
    return prepare(argv[2], argv[3]);
  }
  if (argc == 3) {
    return write(argv[1], argv[2]);
  }
  std::fprintf(stderr, "usage: png_floor --prepare SHOT.png RAW | png_floor RAW OUT.png\n");
  return 2;
}
