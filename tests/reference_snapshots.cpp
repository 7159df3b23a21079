// Runs the program headless on one committed key script and compares every
// snapshot it writes with the committed reference: the text grid, colours
// and vector texts byte for byte, the picture by its palette and pixels.
// Usage: reference_snapshots VORSA SCRIPT REFERENCE_DIR, run from the build
// folder, where the help pages find "ayuda.txt".
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program. run_program hands it on, so the child gets the
// same environment as the test.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The files of one shot, in the order they are compared.
constexpr std::array<std::string_view, 4> shot_extensions = {".txt", ".col", ".vec", ".png"};

// A picture reduced to what compare_png looks at. It owns copies of the palette and the pixels, so
// it stays valid after libpng's structures are destroyed.
struct DecodedPng {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int colour_type = 0;
  int bit_depth = 0;
  // Stays 0 for a picture without width, which avoids a division by zero in decode_png.
  std::size_t bytes_per_pixel = 0;
  std::vector<png_color> palette;
  std::vector<std::uint8_t> pixels;  // rows top to bottom, samples unpacked to bytes
};

// libpng requires that an error handler does not return. This one jumps to the setjmp in
// decode_png, which then sees the value 1.
void throw_png_error(png_structp png, png_const_charp) { std::longjmp(png_jmpbuf(png), 1); }
void ignore_png_warning(png_structp, png_const_charp) {}

// Decodes a PNG file; an unreadable or broken file gives nothing. Only plain
// data lives across the jump back from libpng's error handler.
std::optional<DecodedPng> decode_png(const fs::path& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    return std::nullopt;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, throw_png_error, ignore_png_warning);
  // The info structure needs a read structure to belong to, so it is only made when the first call
  // worked.
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  // The order of the three tests matters: the jump buffer lies inside png, so setjmp may run only
  // once both structures exist. It gives 0 on the first pass; an error raised by a later libpng
  // call comes back here with 1 and takes the same way out, which frees the structures and closes
  // the file. png_destroy_read_struct accepts null structures.
  if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return std::nullopt;
  }
  png_init_io(png, file);
  // Packing unpacks samples of fewer than 8 bits, so that a pixel is whole bytes.
  png_read_png(png, info, PNG_TRANSFORM_PACKING, nullptr);
  DecodedPng decoded;
  decoded.width = png_get_image_width(png, info);
  decoded.height = png_get_image_height(png, info);
  decoded.colour_type = png_get_color_type(png, info);
  decoded.bit_depth = png_get_bit_depth(png, info);
  // Taken after reading, so it counts unpacked bytes: a palette picture 800 pixels wide has rows
  // of 800 bytes and one byte per pixel, even if the file packs several pixels into a byte.
  const std::size_t row_bytes = png_get_rowbytes(png, info);
  decoded.bytes_per_pixel = decoded.width == 0 ? 0 : row_bytes / decoded.width;
  png_colorp palette = nullptr;
  int palette_count = 0;
  // The call gives 0 for a picture without a palette, and the vector then stays empty. The entries
  // belong to libpng and are copied before the structures go.
  if (png_get_PLTE(png, info, &palette, &palette_count) != 0) {
    decoded.palette.assign(palette, palette + palette_count);
  }
  // These rows also belong to libpng. They are joined into one block without gaps, which lets
  // compare_png work out x and y from a single offset.
  png_bytepp rows = png_get_rows(png, info);
  decoded.pixels.reserve(row_bytes * decoded.height);
  for (std::uint32_t y = 0; y < decoded.height; ++y) {
    decoded.pixels.insert(decoded.pixels.end(), rows[y], rows[y] + row_bytes);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return decoded;
}

// Binary mode keeps line ends as they are in the file. An empty file gives an empty text, while
// one that cannot be opened gives nothing, so the caller can tell them apart.
std::optional<std::string> read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An empty text when the two text files agree, else where they first differ.
std::string compare_text(const fs::path& expected_path, const fs::path& actual_path) {
  const auto expected = read_bytes(expected_path);
  const auto actual = read_bytes(actual_path);
  if (!expected || !actual) {
    return "cannot be read";
  }
  if (*expected == *actual) {
    return "";
  }
  // This form of mismatch stops at the end of the shorter text. Equal texts have already returned,
  // so at most one of the two positions is an end.
  const auto [at_expected, at_actual] =
      std::mismatch(expected->begin(), expected->end(), actual->begin(), actual->end());
  const auto offset = static_cast<std::size_t>(at_expected - expected->begin());
  const std::string before = expected->substr(0, offset);
  const std::size_t line = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
  const std::size_t line_start = before.rfind('\n') == std::string::npos ? 0 : before.rfind('\n') + 1;
  std::string where = "differs at line " + std::to_string(line) + ", byte " + std::to_string(offset - line_start + 1);
  // One text is the beginning of the other. If the expected text ran out first, the new file has
  // more in it.
  if (at_expected == expected->end() || at_actual == actual->end()) {
    where += at_expected == expected->end() ? " (the new file is longer)" : " (the new file is shorter)";
  }
  return where;
}

std::string compare_png(const fs::path& expected_path, const fs::path& actual_path) {
  // Comparing decoded pictures means that two files compressed in different ways still agree when
  // they show the same thing. The checks go from the outside in, and the later ones rely on the
  // earlier ones.
  const auto expected = decode_png(expected_path);
  const auto actual = decode_png(actual_path);
  if (!expected) {
    return "reference picture cannot be decoded";
  }
  if (!actual) {
    return "new picture cannot be decoded";
  }
  // Past this point both pictures have the same size, so an offset into the pixels means the same
  // place in both.
  if (expected->width != actual->width || expected->height != actual->height) {
    return "size " + std::to_string(actual->width) + "x" + std::to_string(actual->height) + " instead of " +
           std::to_string(expected->width) + "x" + std::to_string(expected->height);
  }
  if (expected->colour_type != actual->colour_type || expected->bit_depth != actual->bit_depth) {
    return "colour type or bit depth differs";
  }
  // Checked before the loop, which uses one index for both palettes.
  if (expected->palette.size() != actual->palette.size()) {
    return "palette of " + std::to_string(actual->palette.size()) + " entries instead of " +
           std::to_string(expected->palette.size());
  }
  // In a palette picture the pixels are only indexes. A changed colour would leave them equal, so
  // it has to be found here.
  for (std::size_t entry = 0; entry < expected->palette.size(); ++entry) {
    const png_color& e = expected->palette[entry];
    const png_color& a = actual->palette[entry];
    if (e.red != a.red || e.green != a.green || e.blue != a.blue) {
      return "palette entry " + std::to_string(entry) + " differs";
    }
  }
  const auto [at_expected, at_actual] =
      std::mismatch(expected->pixels.begin(), expected->pixels.end(), actual->pixels.begin(), actual->pixels.end());
  if (at_expected == expected->pixels.end()) {
    return "";
  }
  const auto byte = static_cast<std::size_t>(at_expected - expected->pixels.begin());
  // From byte to pixel to place: with one byte per pixel and a width of 800, byte 1605 is pixel
  // 1605, at x 5, y 2. With three bytes per pixel, bytes 6 to 8 all belong to pixel 2.
  const std::size_t pixel = byte / expected->bytes_per_pixel;
  return "pixels differ, first at x " + std::to_string(pixel % expected->width) + ", y " +
         std::to_string(pixel / expected->width) + " (" + std::to_string(*at_actual) + " instead of " +
         std::to_string(*at_expected) + ")";
}

// Shot names with one entry per file found, e.g. "rosa" for rosa.png.
std::set<std::string> files_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      // The extension stays on, since main looks up whole file names and takes the stem itself.
      // Subfolders are passed over.
      names.insert(entry.path().filename().string());
    }
  }
  return names;
}

// Starts the program without a shell, so blanks or quotes in a path need no care. Gives its exit
// status, or -1 if it could not be started or did not end by itself.
int run_program(const std::string& vorsa, const std::string& script, const std::string& out) {
  std::vector<std::string> arguments = {vorsa, "--headless", script, "--out", out};
  std::vector<char*> argv;
  // The pointers lead into the strings of arguments, so that vector must not change or go away
  // before the program has been started.
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  // The argument list has to end with a null pointer.
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn takes a path and does not search PATH. It gives an error number on failure, hence
  // the test against 0. The child keeps the current folder.
  if (posix_spawn(&pid, vorsa.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    return -1;
  }
  int status = 0;
  // A program ended by a signal has no exit status, so it counts as a failure with -1.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
    return -1;
  }
  return WEXITSTATUS(status);
}

}  // namespace

int main(int argc, char** argv) {
  // Status 2 stands for a wrong call, status 1 for a comparison that failed.
  if (argc != 4) {
    std::cerr << "usage: reference_snapshots VORSA SCRIPT REFERENCE_DIR\n";
    return 2;
  }
  const std::string vorsa = argv[1];
  const fs::path script = argv[2];
  const fs::path reference = argv[3];
  const std::string script_name = script.filename().string();
  // Gives 1, so that main can report and leave in one statement.
  const auto fail = [&](const std::string& message) {
    std::cerr << script_name << ": " << message << "\n";
    return 1;
  };
  // is_directory comes first because is_empty throws for a path that does not exist.
  if (!fs::is_directory(reference) || fs::is_empty(reference)) {
    return fail("no reference snapshots in " + reference.string() +
                ": write them with tools/update_reference_snapshots.sh");
  }

  std::string pattern = (fs::temp_directory_path() / "vorsa-reference-XXXXXX").string();
  // mkdtemp replaces the six X in place, hence data() on a string that can be changed. Each run
  // gets a folder of its own, so several scripts can be compared at once.
  if (mkdtemp(pattern.data()) == nullptr) {
    return fail("cannot make a temporary folder");
  }
  const fs::path out = pattern;
  const int status = run_program(vorsa, script.string(), out.string());
  if (status != 0) {
    // A run that broke off has nothing worth comparing, so its folder goes. After a comparison
    // that found differences the folder is kept.
    fs::remove_all(out);
    return fail("the program ended with status " + std::to_string(status) +
                " instead of 0 (leaving through the main menu): the keys no longer follow the screens");
  }

  const std::set<std::string> expected_files = files_in(reference);
  const std::set<std::string> actual_files = files_in(out);
  // Names from both sides, without extension: rosa.txt and rosa.png give one "rosa". A shot that
  // exists on one side only is thus looked at too, and a missing or extra one is reported.
  std::set<std::string> shots;
  for (const std::set<std::string>* files : {&expected_files, &actual_files}) {
    for (const std::string& file : *files) {
      shots.insert(fs::path(file).stem().string());
    }
  }
  int differing_shots = 0;
  for (const std::string& shot : shots) {
    for (const std::string_view extension : shot_extensions) {
      const std::string file = shot + std::string(extension);
      const bool in_reference = expected_files.contains(file);
      const bool written = actual_files.contains(file);
      std::string difference;
      // A file found on neither side leaves the difference empty and passes, so a shot need not
      // have each of the four kinds.
      if (in_reference && !written) {
        difference = "not written by the program";
      } else if (!in_reference && written) {
        difference = "new, not in the reference";
      } else if (in_reference) {
        difference = extension == ".png" ? compare_png(reference / file, out / file)
                                         : compare_text(reference / file, out / file);
      }
      if (!difference.empty()) {
        std::cerr << script_name << ", shot " << shot << ": " << file << " " << difference << "\n";
        // Counts shots, not files: the break after the first difference keeps one change on the
        // screen from being reported up to four times.
        ++differing_shots;
        break;
      }
    }
  }
  if (differing_shots > 0) {
    std::cerr << script_name << ": " << differing_shots << " shot(s) differ from " << reference.string()
              << "; the new snapshots are kept in " << out.string() << "\n";
    return 1;
  }
  // Reached only when nothing differs.
  fs::remove_all(out);
  return 0;
}
