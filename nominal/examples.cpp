// The examples chooser: lists the built-in nouns or verbs, cuts the chosen
// line into its data and makes it the current word without asking anything.
#include "nominal/examples.hpp"

#include <cassert>
#include <span>
#include <string>
#include <string_view>

#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "nominal/noun_entry.hpp"
#include "tables/noun_examples.hpp"
#include "tables/verb_examples.hpp"

namespace vorsa {

namespace {

// The examples the typed entry would decline as i-stems by its corrections
// (civis civis, ovis ovis, mare maris); the gender code stands for the rest.
constexpr int FirstIStemExample = 13;
constexpr int LastIStemExample = 15;

std::string field(std::string_view line, std::size_t start, std::size_t width) {
  std::string_view text = line.substr(start, width);
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

struct ExampleData {
  std::string datum1;
  std::string datum2;
  std::string datum3;
  char code = ' ';
};

ExampleData cut_line(std::string_view line) {
  return {field(line, example_line::first_start, example_line::datum_width),
          field(line, example_line::second_start, example_line::datum_width),
          field(line, example_line::third_start, example_line::third_width), line[example_line::code_position]};
}

void take_noun(Program& program, const ExampleData& example, int chosen) {
  NounState& noun = program.noun;
  noun.datum1 = example.datum1;
  noun.datum2 = example.datum2;
  noun.datum3 = example.datum3;
  if (!noun.datum3.empty()) {
    build_three_terminations(program);
    return;
  }
  noun.gender = std::string(1, example.code);
  noun.number.clear();
  match_genitive_rule(program);
  apply_genitive_rule(program);
  if (chosen >= FirstIStemExample && chosen <= LastIStemExample) {
    noun.class_code = 4.0F;
  }
  build_forms(program, 1);
}

void take_verb(Program& program, const ExampleData& example) {
  VerbState& verb = program.verb;
  verb.present_form = example.datum1;
  verb.perfect_form = example.datum2;
  verb.supine_form = example.datum3;
  verb.voice = verb.present_form.ends_with('r') ? 2 : 1;  // deponents end in -r
  verb.conjugation = example.code - '0';
  // The mixed conjugation (capio) also loses the vowel before the ending.
  verb.present_stem = drop_last(verb.present_form, verb.conjugation == 4 ? verb.voice + 1 : verb.voice);
}

}  // namespace

void choose_example(Program& program, std::string_view kind) {
  assert((kind == "n" || kind == "v") && "choose_example takes the menu level \"n\" or \"v\"");
  const bool nouns = kind == "n";
  const std::span<const std::string_view> lines =
      nouns ? std::span<const std::string_view>(NounExamples) : std::span<const std::string_view>(VerbExamples);
  draw_title_bar(program);
  MenuItems& items = program.menu_items;
  items[0] = "E J E M P L O S :";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    items[i + 1] = lines[i].substr(0, example_line::code_position);
  }
  const int count = static_cast<int>(lines.size());
  int selection = round_half_even(count / 2.0);
  const int chosen = option_menu(program, count, selection, 36);
  const ExampleData example = cut_line(lines[static_cast<std::size_t>(chosen - 1)]);
  if (nouns) {
    take_noun(program, example, chosen);
  } else {
    take_verb(program, example);
  }
}

}  // namespace vorsa
