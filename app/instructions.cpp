// The instructions viewer: "ayuda.txt" from the first place that holds one
// (on the page, the text built into its program), shown line by line in one
// forward pass, laid out in pages by its own mark lines; and the page that
// says where it was looked for when none does.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/built_in_help.hpp"
#include "app/shell_screens.hpp"
#include "screen/cp437.hpp"
#include "screen/keys.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"

namespace vorsa {

using namespace literals;

namespace {

constexpr char mark = '#';
constexpr int text_column = 12;
constexpr std::string_view help_file_name = "ayuda.txt";

// A help text is a few pages; a file past these sizes is shown cut, with a
// note saying so, instead of filling memory.
constexpr std::size_t max_help_bytes = std::size_t{4} << 20;
constexpr std::size_t max_help_line_bytes = 4096;
// Reading and laying out a big file still lets the window take its close
// request this often.
constexpr std::size_t read_chunk_bytes = std::size_t{64} << 10;
constexpr std::size_t lines_between_event_checks = 4096;

constexpr auto file_cut_note = "[El archivo de ayuda sigue: sólo se muestran sus primeros 4 MB.]"_cp;
constexpr auto line_cut_note = "[Línea demasiado larga: sólo se muestran sus primeros 4096 caracteres.]"_cp;
static_assert(max_help_bytes == std::size_t{4} << 20 && max_help_line_bytes == 4096, "the notes name both sizes");

struct HelpText {
  std::string bytes;
  bool cut = false;  // the file goes on past max_help_bytes
};

// The whole help file, when it is a regular file that can be read. Anything
// else (a folder, a pipe, a device, a link to one of them) is not opened for
// reading at all, so nothing can block or pour out bytes without end.
std::optional<HelpText> read_help_file(const std::filesystem::path& path, Screen& screen) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  // The file may have been swapped since: open without waiting and look again.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return std::nullopt;
  }
  HelpText text;
  bool readable = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  while (readable && text.bytes.size() <= max_help_bytes) {
    const std::size_t start = text.bytes.size();
    text.bytes.resize(start + read_chunk_bytes);
    const ssize_t count = ::read(fd, text.bytes.data() + start, read_chunk_bytes);
    text.bytes.resize(start + static_cast<std::size_t>(count > 0 ? count : 0));
    if (count == 0) {
      break;
    }
    if (count < 0 && errno != EINTR) {
      readable = false;
    }
    screen.handle_pending_events();
  }
  ::close(fd);
  if (!readable) {
    return std::nullopt;
  }
  if (text.bytes.size() > max_help_bytes) {
    text.bytes.resize(max_help_bytes);
    text.cut = true;
  }
  return text;
}

// The lines of the help text; a line ends with CR, LF or CR LF. Like reading
// the file line by line with an end test after each line, an empty text
// gives one empty line.
class HelpLines {
 public:
  explicit HelpLines(std::string_view text) : rest_(text) {}

  bool at_end() const { return started_ && rest_.empty(); }

  // The next line, cut to max_help_line_bytes; `cut` tells whether it was.
  std::string_view next(bool& cut) {
    started_ = true;
    const std::size_t end = rest_.find_first_of("\r\n");
    std::string_view line = rest_.substr(0, end);
    if (end == std::string_view::npos) {
      rest_ = {};
    } else {
      const bool crlf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
      rest_.remove_prefix(end + (crlf ? 2 : 1));
    }
    cut = line.size() > max_help_line_bytes;
    return cut ? line.substr(0, max_help_line_bytes) : line;
  }

 private:
  std::string_view rest_;
  bool started_ = false;
};

void start_page(Program& program) {
  draw_title_bar(program);
  program.screen.set_text_colour(colour::heading);
  program.screen.locate(4, 20);
}

void write_text_line(Screen& screen, std::string_view line) {
  screen.move_to_column(text_column);
  screen.write(line, After::line_break);
}

// The palette entry of a colour mark: the digit after "#", 0 for anything else.
int mark_colour(std::string_view line) {
  const char selector = line.size() > 1 ? line[1] : '\0';
  return selector >= '0' && selector <= '9' ? selector - '0' : 0;
}

// Draws the help text a page at a time. The lines between two waits for a
// key are held back and drawn only when the next wait comes: lines that
// the rest of the page scrolls off the grid, and pages that a later page
// start clears before anyone could see them, are never drawn.
class PageWriter {
 public:
  explicit PageWriter(Program& program) : program_(program), colour_(program.screen.text_colour()) {}

  void page_start() {
    pending_.clear();
    pending_rows_ = 0;
    page_started_ = true;
    colour_ = colour::heading;
    unseen_ = true;
  }

  void text_line(std::string_view text) {
    hold({text, colour_, false});
    unseen_ = unseen_ || !text.empty();
  }

  void note(std::string_view text) {
    hold({text, colour::emphasis, false});
    unseen_ = true;
  }

  void colour_mark(int colour) {
    colour_ = colour;
    hold({{}, colour_, true});
  }

  // Shows what is held and waits for a key; false when the key is ESC,
  // which leaves the viewer whatever the file still holds.
  bool wait() {
    draw_held();
    unseen_ = false;
    return program_.screen.wait_key() != key::escape;
  }

  // At the end of the file, a page nobody has seen yet waits for its key
  // like every other page.
  void finish() {
    draw_held();
    if (unseen_) {
      program_.screen.wait_key();
    }
  }

  void clear() {
    program_.screen.clear();
    unseen_ = false;
  }

 private:
  struct HeldLine {
    std::string_view text;
    int colour = 0;
    bool blank = false;  // a colour mark's empty line
  };

  // Every held line starts on a fresh row and ends with a line break.
  static int rows_of(const HeldLine& line) {
    return line.blank ? 1 : (text_column - 1 + static_cast<int>(line.text.size())) / GridColumns + 1;
  }

  // Keeps only as many of the latest lines as cover the whole grid and one
  // row more: whatever stands before them would be scrolled away anyway.
  void hold(const HeldLine& line) {
    pending_.push_back(line);
    pending_rows_ += rows_of(line);
    while (pending_rows_ - rows_of(pending_.front()) > GridRows) {
      pending_rows_ -= rows_of(pending_.front());
      pending_.pop_front();
    }
  }

  void draw_held() {
    Screen& screen = program_.screen;
    if (page_started_) {
      start_page(program_);
      page_started_ = false;
    }
    for (const HeldLine& line : pending_) {
      screen.set_text_colour(line.colour);
      if (line.blank) {
        screen.line_break();
      } else {
        write_text_line(screen, line.text);
      }
    }
    screen.set_text_colour(colour_);
    pending_.clear();
    pending_rows_ = 0;
  }

  Program& program_;
  std::deque<HeldLine> pending_;
  int pending_rows_ = 0;
  bool page_started_ = false;
  int colour_ = 0;       // the colour the marks have set
  bool unseen_ = false;  // something is on the screen, or held, that no key has followed
};

void show_help_text(Program& program, const HelpText& text) {
  PageWriter pages(program);
  HelpLines lines(text.bytes);
  std::size_t handled = 0;
  do {
    if (++handled % lines_between_event_checks == 0) {
      program.screen.handle_pending_events();
    }
    bool cut = false;
    const std::string_view line = lines.next(cut);
    if (line.empty() || line[0] != mark) {
      pages.text_line(line);
      if (cut) {
        pages.note(line_cut_note);
      }
      continue;
    }
    switch (line.size() > 1 ? line[1] : '\0') {
      case 'a': pages.page_start(); break;
      case 'p':
        if (!pages.wait()) {
          return;
        }
        pages.page_start();
        break;
      case 'f':
        if (!pages.wait()) {
          return;
        }
        pages.clear();
        break;
      default: pages.colour_mark(mark_colour(line)); break;
    }
  } while (!lines.at_end());
  if (text.cut) {
    pages.note(file_cut_note);
  }
  pages.finish();
}

void show_help_not_found(Program& program, std::span<const std::filesystem::path> places) {
  Screen& screen = program.screen;
  start_page(program);
  screen.write("No se ha encontrado el archivo de ayuda «ayuda.txt»."_cp, After::line_break);
  screen.set_text_colour(colour::text);
  screen.line_break();
  write_text_line(screen, "Se ha buscado, por este orden, en:"_cp);
  screen.line_break();
  for (const std::filesystem::path& place : places) {
    write_text_line(screen, "  " + utf8_to_cp437(place.string()));
  }
  screen.line_break();
  write_text_line(screen, "Pulsa una tecla para volver al menú."_cp);
  screen.wait_key();
}

}  // namespace

std::vector<std::filesystem::path> help_file_places() {
  std::vector<std::filesystem::path> places;
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  places.push_back(error ? std::filesystem::path(help_file_name) : here / help_file_name);
  places.push_back(std::filesystem::path(VORSA_DATA_DIR) / help_file_name);
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    places.push_back(executable.parent_path() / help_file_name);
  }
  return places;
}

void show_instructions(Program& program) {
#ifdef VORSA_BUILT_IN_HELP
  const std::string_view text = built_in_help();
  show_help_text(program, HelpText{std::string(text.substr(0, max_help_bytes)), text.size() > max_help_bytes});
#else
  show_instructions(program, help_file_places());
#endif
}

void show_instructions(Program& program, std::span<const std::filesystem::path> places) {
  for (const std::filesystem::path& place : places) {
    if (const auto text = read_help_file(place, program.screen)) {
      show_help_text(program, *text);
      return;
    }
  }
  show_help_not_found(program, places);
}

}  // namespace vorsa
