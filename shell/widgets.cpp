// The title bar, the option menu and the arrow-key reader.
#include "shell/widgets.hpp"

#include <string>

#include "screen/cp437.hpp"
#include "screen/keys.hpp"
#include "shell/program.hpp"
#include "shell/version.hpp"

namespace vorsa {

using namespace literals;

namespace {

constexpr std::string_view TitlePrefix = "  Vorsa v.";
constexpr auto AuthorCredit = "Aula de latín"_cp;
constexpr int CreditColumn = 84;
// Thirteen letters at one byte each in code page 437 give 84 + 13 = 97, within the limit.
static_assert(CreditColumn + std::string_view(AuthorCredit).size() <= 100, "the credit must end before column 100");

constexpr char RightPointer = 16;  // ►
constexpr char LeftPointer = 17;   // ◄
constexpr char UpArrow = 24;       // ↑
constexpr char DownArrow = 25;     // ↓

// The leading decimal number of a key text, 0 when it has none.
int leading_number(std::string_view text) {
  // Skips blanks, takes one optional sign and reads digits up to the first other character: " 7x"
  // gives 7 and "-3" gives -3, which no menu accepts.
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') {
    ++pos;
  }
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    negative = text[pos] == '-';
    ++pos;
  }
  int value = 0;
  // The bound stops reading once the value reaches 100000, so the largest result is 999999 and a
  // long run of digits cannot overflow an int.
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && value < 100000) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  return negative ? -value : value;
}

}  // namespace

void draw_title_bar(Program& program) {
  Screen& screen = program.screen;
  screen.clear();
  screen.set_text_colour(colour::title_bar);
  screen.locate(1, 1);
  screen.write(std::string(TitlePrefix) + std::string(Version));
  screen.move_to_column(CreditColumn);
  screen.write(AuthorCredit, After::line_break);
  // The write above already ended row 1; this second break leaves row 2 empty for write_meaning.
  screen.line_break();
  screen.set_text_colour(colour::text);
}

void write_meaning(Screen& screen, std::string_view meaning) {
  if (meaning.empty()) {
    return;
  }
  constexpr int MeaningRow = 2;
  constexpr int MeaningColumn = 7;  // under the first letter of the heading
  // Columns 7 to 99, 93 characters. The label takes 13 of them, so a meaning of up to 80
  // characters is shown whole; a longer line keeps 90 and the three dots.
  constexpr std::size_t Room = 100 - MeaningColumn;
  std::string line = "Significado: " + std::string(meaning);
  if (line.size() > Room) {
    line = line.substr(0, Room - 3) + "...";
  }
  screen.set_text_colour(colour::text);
  screen.locate(MeaningRow, MeaningColumn);
  screen.write(line);
}

int option_menu(Program& program, int count, int& selection, int width) {
  Screen& screen = program.screen;
  const MenuItems& items = program.menu_items;
  // For 4 options of width 20, left is 40 and top is 15: the heading stands on row 14 and the
  // options on rows 16 to 19. Every later position relies on option i being on row top + i.
  const int left = round_half_even(50.0 - width / 2.0);
  const int top = round_half_even(17.0 - count / 2.0);

  screen.locate(top - 1, round_half_even(49.0 - static_cast<double>(items[0].size()) / 2.0));
  screen.write(items[0], After::line_break);
  screen.line_break();
  for (int i = 1; i <= count; ++i) {
    screen.move_to_column(left + 3);
    screen.write(items[static_cast<std::size_t>(i)], After::line_break);
  }
  // The box is in pixels, with character cells 8 wide and 16 high. In the same example it runs
  // from 304 to 480 across and 234 to 310 down, which leaves the two pointers outside the frame.
  screen.draw_box(8 * left - 16, 16 * top - 6, 8 * left + 8 * width, 16 * top + 16 * count + 6, colour::frame, false);
  const int hint_row = screen.current_row() + 2;
  screen.locate(hint_row, 30);
  screen.write("Elige con las teclas  "_cp);
  screen.write(std::string{UpArrow, ' ', DownArrow});
  screen.write(" y pulsa ENTER."_cp);

  // The incoming selection is used as an index unchecked, so the caller must pass a value from 1
  // to count.
  int highlighted = selection;
  int result = 0;
  while (result == 0) {
    const std::string& option = items[static_cast<std::size_t>(highlighted)];
    screen.set_text_colour(colour::highlight);
    screen.locate(top + highlighted, left - 4);
    screen.write(std::string(1, RightPointer));
    screen.locate(top + highlighted, left + 3);
    screen.write(option);
    screen.locate(top + highlighted, width + left + 3);
    screen.write(std::string(1, LeftPointer), After::line_break);

    const std::string key_text = screen.read_key();
    screen.set_text_colour(colour::text);
    const int number = leading_number(key_text);
    // A number typed within range chooses at once, without ENTER and without moving the highlight
    // first.
    if (number >= 1 && number <= count) {
      result = number;
      break;
    }
    // Restores the marked row in the text colour. This must come before the switch, which changes
    // highlighted and would leave the old row marked.
    screen.locate(top + highlighted, left - 4);
    screen.write(" ");
    screen.locate(top + highlighted, left + 3);
    screen.write(option);
    screen.locate(top + highlighted, width + left + 3);
    screen.write(" ", After::line_break);

    switch (key::last_byte(key_text)) {
      case key::down: highlighted = highlighted == count ? 1 : highlighted + 1; break;
      case key::up: highlighted = highlighted == 1 ? count : highlighted - 1; break;
      case key::enter: result = highlighted; break;
      case key::escape: result = 1; break;
      default: break;
    }
  }
  screen.locate(hint_row, 14);
  screen.write_blanks(140);
  selection = result;
  return result;
}

// A row of 0 is the signal to leave, so the caller must test it before using the row as a
// position. Both maximums must be at least 1, since they serve as divisors. An unlisted key
// returns with nothing changed.
void read_cursor_key(Program& program, int& column, int& row, int columns, int rows) {
  switch (key::last_byte(program.screen.read_key())) {
    case key::left: column = column == 1 ? columns : column - 1; break;
    // With 3 columns, 2 steps to 3 and 3 wraps to 1.
    case key::right: column = column % columns + 1; break;
    case key::up: row = row == 1 ? rows : row - 1; break;
    case key::down: row = row % rows + 1; break;
    case key::enter:
    case key::escape: row = 0; break;
    default: break;
  }
}

void say_and_wait(Screen& screen, int row, std::string_view message) {
  screen.set_text_colour(colour::emphasis);
  screen.locate(row, 1);
  screen.next_zone();
  screen.write(message);
  screen.wait_key();
  // Later writes would otherwise go on in the emphasis colour; the message itself is left on the
  // screen.
  screen.set_text_colour(colour::text);
}

}  // namespace vorsa
