// The examples chooser: lists the built-in nouns or verbs and makes the
// chosen one the current word without asking anything.
#include "nominal/examples.hpp"

#include <cassert>
#include <span>
#include <string>
#include <string_view>

#include "inflection/examples.hpp"
#include "reading/form_reading.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "tables/noun_examples.hpp"
#include "tables/verb_examples.hpp"

namespace vorsa {

// Offers one of two built-in lists as a menu and loads the pick into program.noun or program.verb,
// then completes it from the lexicon. With assertions off, any kind but "n" gets the verbs.
void choose_example(Program& program, std::string_view kind) {
  assert((kind == "n" || kind == "v") && "choose_example takes the menu level \"n\" or \"v\"");
  const bool nouns = kind == "n";
  const std::span<const std::string_view> lines =
      nouns ? std::span<const std::string_view>(NounExamples) : std::span<const std::string_view>(VerbExamples);
  draw_title_bar(program);
  MenuItems& items = program.menu_items;
  items[0] = "E J E M P L O S :";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Item 0 is the heading, so example i sits at i + 1; the text from code_position on stays off
    // the menu.
    items[i + 1] = lines[i].substr(0, example_line::code_position);
  }
  const int count = static_cast<int>(lines.size());
  // Starts mid-list, halves going to the even number: 5 examples give 2, 7 give 4.
  int selection = round_half_even(count / 2.0);
  const int chosen = option_menu(program, count, selection, 36);
  if (nouns) {
    program.noun = noun_from_example(chosen, program.nominal_tables);
    learn_from_lexicon(program.noun, program.nominal_tables);
  } else {
    program.verb = verb_from_example(chosen, program.verbal_tables);
    learn_from_lexicon(program.verb, program.verbal_tables);
  }
}

}  // namespace vorsa
