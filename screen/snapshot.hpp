// Pictures of the screen as it stands: the PNG image and the text files of
// the grid's characters, the grid's colours and the vector texts drawn.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vorsa {

class Screen;

// 37 lines of exactly 100 characters, UTF-8; a never-written cell is a blank.
std::string snapshot_text(const Screen& screen);
// 37 lines of 100 two-digit hexadecimal foreground colours; "00" unwritten.
std::string snapshot_colours(const Screen& screen);
// One line per vector text on the screen, "x y colour style text", in the
// order written; a text a later one has blanked is left out.
std::string snapshot_vectors(const Screen& screen);

struct SnapshotFailure {
  std::filesystem::path file;
  std::string reason;  // as the system says it, e.g. "No space left on device", or what is there
};

// Writes DIR/name.png, .txt, .col and .vec, all or none: each to a new file
// of the folder, renamed over its name once all four are whole, and only
// where the name is free or holds a regular file. Returns the first file
// that could not be written, or whose name holds something else.
std::optional<SnapshotFailure> write_snapshot(const Screen& screen, const std::filesystem::path& folder,
                                              const std::string& name);

// A palette PNG of the framebuffer, whole or a region of it.
bool write_png(const Screen& screen, const std::filesystem::path& file);
bool write_png(const Screen& screen, const std::filesystem::path& file, int left_px, int top_px, int width_px,
               int height_px);

}  // namespace vorsa
