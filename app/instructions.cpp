// The instructions viewer: "ayuda.txt" of the working directory, shown line
// by line in one forward pass, laid out in pages by its own mark lines.
#include <fstream>
#include <string>

#include "shell/program.hpp"
#include "app/shell_screens.hpp"
#include "shell/widgets.hpp"

namespace vorsa {

namespace {

constexpr char mark = '#';
constexpr int text_column = 12;

// Reads the help file one line at a time; a line ends with CR, LF or CR LF.
// A file that is missing or cannot be read gives one empty line and is then
// at its end, so the viewer writes that line and returns.
class HelpFile {
 public:
  HelpFile() : in_("ayuda.txt", std::ios::binary) {}

  std::string read_line() {
    std::string line;
    for (int next = in_.get(); next != EOF; next = in_.get()) {
      if (next == '\n') {
        break;
      }
      if (next == '\r') {
        if (in_.peek() == '\n') {
          in_.get();
        }
        break;
      }
      line.push_back(static_cast<char>(next));
    }
    return line;
  }

  bool at_end() { return !in_ || in_.peek() == EOF; }

 private:
  std::ifstream in_;
};

void start_page(Program& program) {
  draw_title_bar(program);
  program.screen.set_text_colour(colour::heading);
  program.screen.locate(4, 20);
}

void write_text_line(Screen& screen, const std::string& line) {
  screen.move_to_column(text_column);
  screen.write(line, After::line_break);
}

// The palette entry of a colour mark: the digit after "#", 0 for anything else.
int mark_colour(const std::string& line) {
  const char selector = line.size() > 1 ? line[1] : '\0';
  return selector >= '0' && selector <= '9' ? selector - '0' : 0;
}

}  // namespace

void show_instructions(Program& program) {
  Screen& screen = program.screen;
  HelpFile file;
  do {
    const std::string line = file.read_line();
    if (line.empty() || line[0] != mark) {
      write_text_line(screen, line);
      continue;
    }
    switch (line.size() > 1 ? line[1] : '\0') {
      case 'a': start_page(program); break;
      case 'p':
        screen.wait_key();
        start_page(program);
        break;
      case 'f':
        screen.wait_key();
        screen.clear();
        break;
      default:
        screen.set_text_colour(mark_colour(line));
        screen.line_break();
        break;
    }
  } while (!file.at_end());
}

}  // namespace vorsa
