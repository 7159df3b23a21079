// The vector text writer: applies the layout codes to the pen, then blanks
// the band and draws each character with its glyph program.
#include "screen/vector_text.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "screen/glyph_programs.hpp"
#include "screen/headless_platform.hpp"
#include "screen/layout.hpp"
#include "screen/screen.hpp"
#include "screen/turtle.hpp"

namespace vorsa {

namespace {

constexpr int ColumnWidth = WriterColumnPixels;
constexpr int RowHeight = 20;
constexpr int LettersPerStyle = 26;

// The full stop and comma share one mark and the hyphen has its own; both
// are traced after the letters' glyph programs.
constexpr int StopEntry = static_cast<int>(GlyphPrograms.size());
constexpr int HyphenEntry = StopEntry + 1;
static_assert(HyphenEntry + 1 == TracedProgramCount, "a traced slot for every glyph program and both marks");

std::string_view program_of(int entry) {
  if (entry == StopEntry) {
    return "bd12r";
  }
  if (entry == HyphenEntry) {
    return "bd6r6";
  }
  return GlyphPrograms[static_cast<std::size_t>(entry)];
}

// The decimal number at the start of a layout value (leading blanks skipped,
// a sign allowed, a fraction allowed) in tenths; 0 when there is none. A value
// has two characters, so a fraction has at most one digit and tenths hold
// every number exactly.
int leading_tenths(std::string_view value) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  if (value.size() == 2 && is_digit(value[0]) && is_digit(value[1])) {
    return (value[0] - '0') * 100 + (value[1] - '0') * 10;  // as the screens write them
  }
  std::size_t at = 0;
  while (at < value.size() && value[at] == ' ') {
    ++at;
  }
  int sign = 1;
  if (at < value.size() && (value[at] == '-' || value[at] == '+')) {
    sign = value[at] == '-' ? -1 : 1;
    ++at;
  }
  int tenths = 0;
  for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at) {
    tenths = tenths * 10 + (value[at] - '0') * 10;
  }
  if (at + 1 < value.size() && value[at] == '.' && value[at + 1] >= '0' && value[at + 1] <= '9') {
    tenths += value[at + 1] - '0';
  }
  return sign * tenths;
}

// A number of tenths to the nearest whole number, halves to the even one,
// as round_half_even does for the same number.
int round_tenths(int tenths) {
  const int lower = tenths >= 0 ? tenths / 10 : -((-tenths + 9) / 10);
  const int remainder = tenths - 10 * lower;
  return remainder > 5 || (remainder == 5 && lower % 2 != 0) ? lower + 1 : lower;
}

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The glyph letter of a character: the fonts have a to z only, so a capital
// is drawn as its small letter and a vowel with an accent, a diaeresis or a
// ring as the plain vowel; the text keeps its accents where it is recorded.
char glyph_letter(char c) {
  // clang-format off
  static constexpr std::array<std::pair<unsigned char, char>, 26> PlainOfAccented = {{
      {0xA0, 'a'}, {0x83, 'a'}, {0x84, 'a'}, {0x85, 'a'}, {0x86, 'a'}, {0x8E, 'a'}, {0x8F, 'a'},  // á â ä à å Ä Å
      {0x82, 'e'}, {0x88, 'e'}, {0x89, 'e'}, {0x8A, 'e'}, {0x90, 'e'},                           // é ê ë è É
      {0xA1, 'i'}, {0x8B, 'i'}, {0x8C, 'i'}, {0x8D, 'i'},                                        // í ï î ì
      {0xA2, 'o'}, {0x93, 'o'}, {0x94, 'o'}, {0x95, 'o'}, {0x99, 'o'},                           // ó ô ö ò Ö
      {0xA3, 'u'}, {0x81, 'u'}, {0x9A, 'u'}, {0x96, 'u'}, {0x97, 'u'},                           // ú ü Ü û ù
  }};
  // clang-format on
  if (static_cast<unsigned char>(c) < 0x80) {
    return lowered(c);
  }
  for (const auto& [accented, plain] : PlainOfAccented) {
    if (static_cast<unsigned char>(c) == accented) {
      return plain;
    }
  }
  return c;
}

// The colour of a colour command made only of "c", blanks and digits, as the
// turtle's C command reads it; anything else is left to the interpreter.
std::optional<int> plain_colour(std::string_view command) {
  if (command.size() < 2 || command[0] != 'c') {
    return std::nullopt;
  }
  int value = 0;
  bool digits = false;
  for (const char c : command.substr(1)) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      digits = true;
    } else if (c != ' ' || digits) {
      return std::nullopt;
    }
  }
  return digits ? std::optional<int>(value) : std::nullopt;
}

// A program moves the same way from every pen when all its M commands are
// relative and it sets no colour or scale of its own.
bool is_translatable(std::string_view program) {
  for (std::size_t at = 0; at < program.size(); ++at) {
    const char c = lowered(program[at]);
    if (c == 'c' || c == 's') {
      return false;
    }
    if (c == 'm' && (at + 1 >= program.size() || (program[at + 1] != '+' && program[at + 1] != '-'))) {
      return false;
    }
  }
  return true;
}

// Pen positions within which tracing is exact: the sub-pixel steps of the
// interpreter round alike at every such position.
constexpr int TracedPenLimit = 2000;
constexpr int TracingOrigin = 100;
constexpr int TracingReach = 40;

// The lit pixels of the tracing area as runs, row by row, relative to the
// tracing origin.
std::vector<PixelRun> runs_of(const Screen& scratch) {
  std::vector<PixelRun> runs;
  for (int y = -TracingReach; y < TracingReach; ++y) {
    for (int x = -TracingReach; x < TracingReach; ++x) {
      if (scratch.pixel(TracingOrigin + x, TracingOrigin + y) == 0) {
        continue;
      }
      if (!runs.empty() && runs.back().dy == y && runs.back().dx + runs.back().length == x) {
        ++runs.back().length;
      } else {
        runs.push_back({x, y, 1});
      }
    }
  }
  return runs;
}

}  // namespace

VectorWriter::VectorWriter(Screen& screen) : screen_(screen) {}

VectorWriter::~VectorWriter() = default;

const TracedGlyph& VectorWriter::traced(int entry) {
  TracedGlyph& glyph = traced_glyphs_[static_cast<std::size_t>(entry)];
  if (glyph.traced) {
    return glyph;
  }
  glyph.traced = true;
  // The second stroke of a bold letter lies one pixel right, one down in style 1.
  const bool style_one = entry > LettersPerStyle && entry <= 2 * LettersPerStyle;
  glyph.bold_offset = style_one ? PixelOffset{0, 1} : PixelOffset{1, 0};
  const std::string_view program = program_of(entry);
  glyph.translatable = is_translatable(program);
  if (!glyph.translatable) {
    return glyph;
  }
  if (!tracing_screen_) {
    tracing_platform_ = std::make_unique<HeadlessPlatform>(std::vector<ScriptItem>{});
    tracing_screen_ = std::make_unique<Screen>(*tracing_platform_);
  }
  Screen& scratch = *tracing_screen_;
  scratch.clear();
  scratch.set_text_colour(1);
  scratch.set_turtle_scale(1.0F);
  scratch.set_pen({TracingOrigin, TracingOrigin});
  run_turtle(scratch, program);
  glyph.runs = make_pixel_shape(runs_of(scratch));
  glyph.end = {scratch.pen().x_px - TracingOrigin, scratch.pen().y_px - TracingOrigin};
  // Both strokes are one colour, so their union is the bold letter.
  scratch.set_pen({TracingOrigin + glyph.bold_offset.dx, TracingOrigin + glyph.bold_offset.dy});
  run_turtle(scratch, program);
  glyph.bold_runs = make_pixel_shape(runs_of(scratch));
  return glyph;
}

Screen& VectorWriter::tracing_screen() {
  if (!tracing_screen_) {
    tracing_platform_ = std::make_unique<HeadlessPlatform>(std::vector<ScriptItem>{});
    tracing_screen_ = std::make_unique<Screen>(*tracing_platform_);
  }
  return *tracing_screen_;
}

PixelOffset VectorWriter::glyph_end(int entry) {
  const TracedGlyph& glyph = traced(entry);
  if (glyph.translatable) {
    return glyph.end;
  }
  // A program that places the pen itself is run to see where it leaves it.
  Screen& scratch = tracing_screen();
  scratch.set_turtle_scale(1.0F);
  scratch.set_pen({TracingOrigin, TracingOrigin});
  run_turtle(scratch, program_of(entry));
  return {scratch.pen().x_px - TracingOrigin, scratch.pen().y_px - TracingOrigin};
}

int VectorWriter::character_width(char raw, int style) {
  // The pen moves as draw_character moves it.
  const char ch = glyph_letter(raw);
  int width = 3;
  if (ch == ' ') {
    width += ColumnWidth;
  } else if (ch == '.' || ch == ',') {
    width += glyph_end(StopEntry).dx;
  } else if (ch == '-') {
    width += glyph_end(HyphenEntry).dx;
  } else if (ch >= 'a' && ch <= 'z') {
    const int entry = LettersPerStyle * style + (ch - 'a' + 1);
    if (entry >= 1 && entry < static_cast<int>(GlyphPrograms.size())) {
      width += traced(entry).bold_offset.dx + glyph_end(entry).dx;
    }
  }
  return width;
}

int VectorWriter::text_width(std::string_view text, int style) {
  int width = 0;
  if (style < 0 || style >= static_cast<int>(character_widths_.size())) {
    for (const char ch : text) {
      width += character_width(ch, style);
    }
    return width;
  }
  const auto index = static_cast<std::size_t>(style);
  std::array<int, 256>& widths = character_widths_[index];
  if (!character_widths_measured_[index]) {
    for (std::size_t code = 0; code < widths.size(); ++code) {
      widths[code] = character_width(static_cast<char>(code), style);
    }
    character_widths_measured_[index] = true;
  }
  for (const char ch : text) {
    width += widths[static_cast<unsigned char>(ch)];
  }
  return width;
}

bool VectorWriter::can_trace(const TracedGlyph& glyph, PixelPoint start) const {
  const bool near = start.x_px > -TracedPenLimit && start.x_px < TracedPenLimit && start.y_px > -TracedPenLimit &&
                    start.y_px < TracedPenLimit;
  return near && glyph.translatable && (plain_colour_ || pen_.colour_command.empty());
}

void VectorWriter::draw_glyph(int entry) {
  const PixelPoint start = screen_.pen();
  const TracedGlyph& glyph = traced(entry);
  if (!can_trace(glyph, start)) {
    run_in_colour(program_of(entry));
    return;
  }
  if (plain_colour_) {
    screen_.set_text_colour(*plain_colour_);
  }
  screen_.plot_shape(start, glyph.runs, screen_.text_colour());
  screen_.set_pen({start.x_px + glyph.end.dx, start.y_px + glyph.end.dy});
}

void VectorWriter::draw_bold_glyph(int entry) {
  const PixelPoint start = screen_.pen();
  const TracedGlyph& glyph = traced(entry);
  const PixelPoint second{start.x_px + glyph.bold_offset.dx, start.y_px + glyph.bold_offset.dy};
  if (!can_trace(glyph, start) || !can_trace(glyph, second)) {
    draw_glyph(entry);
    screen_.set_pen(second);
    draw_glyph(entry);
    return;
  }
  if (plain_colour_) {
    screen_.set_text_colour(*plain_colour_);
  }
  screen_.plot_shape(start, glyph.bold_runs, screen_.text_colour());
  screen_.set_pen({second.x_px + glyph.end.dx, second.y_px + glyph.end.dy});
}

void VectorWriter::apply_layout(std::string_view layout) {
  for (std::size_t at = 0; at < layout.size(); at += 3) {
    const char code = layout[at];
    const std::string_view value = layout.substr(at + 1, 2);
    const int tenths = leading_tenths(value);
    switch (code) {
      case 't': pen_.x_px = round_tenths(ColumnWidth * tenths); break;
      case 'u': pen_.y_px = round_tenths(RowHeight * tenths); break;
      case 'p': pen_.y_px += round_tenths(RowHeight * tenths); break;
      case 'q': pen_.y_px -= round_tenths(RowHeight * tenths); break;
      case 'c':
        pen_.colour_command.assign(1, 'c');
        pen_.colour_command += value;
        pen_.colour = round_tenths(tenths);
        plain_colour_ = plain_colour(pen_.colour_command);
        break;
      case 'f': pen_.style = round_tenths(tenths); break;
      default: break;  // other letters are skipped with their value
    }
  }
}

void VectorWriter::run_in_colour(std::string_view program) {
  std::string commands = pen_.colour_command;
  commands += program;
  run_turtle(screen_, commands);
}

const std::array<TextStep, 256>& VectorWriter::text_steps(int style) {
  const auto index = static_cast<std::size_t>(style);
  std::array<TextStep, 256>& steps = text_steps_[index];
  if (text_steps_known_[index]) {
    return steps;
  }
  text_steps_known_[index] = true;
  for (std::size_t code = 0; code < steps.size(); ++code) {
    // As draw_character draws each kind of character.
    const char ch = glyph_letter(static_cast<char>(code));
    TextStep& step = steps[code];
    int entry = -1;
    bool bold = false;
    if (ch == ' ') {
      step.advance_px = ColumnWidth + 3;
    } else if (ch == '.' || ch == ',' || ch == '-') {
      entry = ch == '-' ? HyphenEntry : StopEntry;
    } else if (ch >= 'a' && ch <= 'z') {
      entry = LettersPerStyle * style + (ch - 'a' + 1);
      bold = true;
    }
    step.keeps_left = entry < 0;
    if (entry < 0) {
      continue;
    }
    step.draws_glyph = true;
    const TracedGlyph& glyph = traced(entry);
    if (!glyph.translatable) {
      continue;  // drawn by its program, character by character
    }
    const PixelShape& shape = bold ? glyph.bold_runs : glyph.runs;
    const PixelOffset start = bold ? glyph.bold_offset : PixelOffset{};
    step.advance_px = start.dx + glyph.end.dx + 3;
    step.end_dy = start.dy + glyph.end.dy;
    step.keeps_left = shape.rows > 0 && shape.left_dx >= 0 && shape.rightmost_dx < step.advance_px &&
                      shape.top_dy >= 0 && shape.top_dy + shape.rows - 1 <= RowHeight;
    step.shape = &shape;
    step.reach_px = shape.left_dx + 8 * shape.words_per_row;
    step.depth_px = shape.top_dy + shape.rows;
  }
  return steps;
}

bool VectorWriter::draw_in_one_sweep(std::string_view text) {
  if (pen_.style < 0 || pen_.style >= static_cast<int>(text_steps_.size()) ||
      !(plain_colour_ || pen_.colour_command.empty())) {
    return false;
  }
  const std::array<TextStep, 256>& steps = text_steps(pen_.style);
  const int y = pen_.y_px;
  int x = pen_.x_px;
  // Every shape lies right of and below the pen, which only moves right: a
  // shape ends on the screen, and so near enough for its traced pixels,
  // when its right and bottom ends do.
  if (x < 0 || y < 0) {
    return false;
  }
  int end_dy = 0;
  bool draws_glyph = false;
  swept_letters_.clear();
  for (const char ch : text) {
    const TextStep& step = steps[static_cast<unsigned char>(ch)];
    if (!step.keeps_left) {
      return false;
    }
    if (step.shape != nullptr) {
      if (x + step.reach_px > ScreenWidth || y + step.depth_px > ScreenHeight) {
        return false;
      }
      swept_letters_.push_back({{x, y}, step.shape});
    }
    draws_glyph = draws_glyph || step.draws_glyph;
    end_dy = step.end_dy;
    x += step.advance_px;
  }
  // Each character's blanking would find background from its start on:
  // the text's first blanking does for all of them.
  if (plain_colour_ && draws_glyph) {
    screen_.set_text_colour(*plain_colour_);
  }
  screen_.blank_to_right_edge(pen_.x_px, y, y + RowHeight);
  screen_.plot_shapes_on_background(swept_letters_, screen_.text_colour());
  screen_.set_turtle_scale(1.0F);
  screen_.set_pen({x - 3, y + end_dy});
  pen_.x_px = x;
  return true;
}

void VectorWriter::draw_character(char ch) {
  const int x = pen_.x_px;
  const int y = pen_.y_px;
  // Whatever stood on the band from here to the right edge goes first.
  // The pen goes back to where the character starts; the blanked band
  // already holds the background there.
  screen_.blank_to_right_edge(x, y, y + RowHeight);
  screen_.set_pen({x, y});
  screen_.set_turtle_scale(1.0F);  // "s4": one pixel a unit
  if (ch == ' ') {
    screen_.set_pen({x + ColumnWidth, y});
  } else if (ch == '.' || ch == ',') {
    draw_glyph(StopEntry);
  } else if (ch == '-') {
    draw_glyph(HyphenEntry);
  } else if (ch >= 'a' && ch <= 'z') {
    const int entry = LettersPerStyle * pen_.style + (ch - 'a' + 1);
    // Every letter is drawn twice, one pixel apart, for a bolder stroke.
    if (entry >= 1 && entry < static_cast<int>(GlyphPrograms.size())) {
      draw_bold_glyph(entry);
    }
  }
  pen_.x_px = screen_.pen().x_px + 3;
}

void VectorWriter::write_vector_text(std::string_view layout, std::string_view text) {
  apply_layout(layout);
  if (text.empty()) {
    return;
  }
  if (screen_.keeps_vector_texts()) {
    screen_.record_vector_text({pen_.x_px, pen_.y_px, pen_.colour, pen_.style, std::string(text)});
  }
  if (draw_in_one_sweep(text)) {
    return;
  }
  for (const char ch : text) {
    draw_character(glyph_letter(ch));
  }
}

}  // namespace vorsa
