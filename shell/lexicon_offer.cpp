// The lexicon's entries offered for a lone word on the entry screens.
#include "shell/lexicon_offer.hpp"

#include <algorithm>
#include <string>

#include "reading/form_reading.hpp"
#include "screen/cp437.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"

namespace vorsa {

using namespace literals;

namespace {

// Offers the lexicon's entries for a lone word typed on an entry screen. offered_entries gathers
// them, write_offer shows them on two rows, and blank_offer wipes those rows. take_offer then
// settles on one entry, opening the menu of choose_entry when the list does not hold exactly one.
// The same list has to go to write_offer and take_offer, so that the line shown and the entry
// taken agree. The menu is built in the program's shared menu_items.
constexpr int MenuWidth = 80;
// One option is the way back to typing, so at most 21 entries are offered.
constexpr std::size_t MostOptions = 22;  // what the option menu holds below its heading

std::string cut_to(std::string text, std::size_t width) {
  // The dots count towards the width: 12 characters cut to 10 keep 7 and "...". The width must be
  // at least 3, as the subtraction is unsigned.
  if (text.size() > width) {
    text = text.substr(0, width - 3) + "...";
  }
  return text;
}

std::string entry_and_meaning(const LexiconEntry& entry) {
  return std::string(entry.entry) + ": " + std::string(entry.meaning);
}

}  // namespace

std::vector<LexiconEntry> offered_entries(Program& program, std::string_view typed, OfferedWords words) {
  std::vector<LexiconEntry> offered;
  const bool one_word = !typed.empty() && typed.find_first_of(" ,.-") == std::string_view::npos;
  if (!one_word) {
    return offered;
  }
  const auto offer = [&](const LexiconEntry& entry) {
    // An entry counts only if it can really be declined or conjugated with the working tables;
    // pronouns pass as declined words by having a table of their own.
    const bool wanted = words == OfferedWords::declined ? entry_noun(entry, program.nominal_tables).has_value() ||
                                                              pronoun_table_of(entry) != nullptr
                                                        : entry_verb(entry, program.verbal_tables).has_value();
    if (wanted && offered.size() + 1 < MostOptions) {
      offered.push_back(entry);
    }
  };
  // The first datum of an entry is its headword; a word that is no
  // headword of that kind may still be a form of some (est, legi), which
  // the readings of the whole lexicon find.
  for (const LexiconEntry& entry : find_lemma(typed)) {
    offer(entry);
  }
  // A headword wins outright: the slower road through the readings is taken only when no headword
  // of the wanted kind was found.
  if (!offered.empty()) {
    return offered;
  }
  std::vector<std::size_t> entries;
  for (const FormReading& reading : program.reader().read(typed)) {
    // A reading that splits off an enclitic explains only part of what was typed, so it makes no
    // offer.
    if (reading.enclitic.empty()) {
      entries.push_back(reading.entry);
    }
  }
  // One entry may have several readings, as rosae does. unique drops only neighbours, so the sort
  // must come first; it also restores the lexicon's order.
  std::sort(entries.begin(), entries.end());
  entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
  for (const std::size_t index : entries) {
    offer(lexicon_entry(index));
  }
  return offered;
}

void write_offer(Program& program, int row, int column, std::string_view typed,
                 const std::vector<LexiconEntry>& offered) {
  Screen& screen = program.screen;
  const auto width = static_cast<std::size_t>(GridColumns - column);
  screen.locate(row, column);
  screen.set_text_colour(colour::heading);
  if (offered.size() == 1) {
    screen.write(cut_to(entry_and_meaning(offered.front()), width));
  } else {
    screen.write(cut_to("«"_cp.str() + std::string(typed) + "» es forma de "_cp.str() + std::to_string(offered.size()) +
                            " palabras del léxico"_cp.str(),
                        width));
  }
  screen.locate(row + 1, column);
  screen.set_text_colour(colour::text);
  screen.write(offered.size() == 1 ? "ENTER: esta palabra.  ESC: seguir escribiendo el enunciado."
                                   : "ENTER: elegir una.  ESC: seguir escribiendo el enunciado.");
}

void blank_offer(Program& program, int row) {
  Screen& screen = program.screen;
  screen.set_text_colour(colour::background);
  screen.locate(row, 1);
  // Two rows' worth of blanks from column 1 run on from the first row into the second.
  screen.write_blanks(2 * GridColumns);
  screen.set_text_colour(colour::text);
}

std::optional<LexiconEntry> take_offer(Program& program, std::string_view typed,
                                       const std::vector<LexiconEntry>& offered) {
  if (offered.size() == 1) {
    return offered.front();
  }
  return choose_entry(program, typed, offered, "Seguir escribiendo el enunciado");
}

std::optional<LexiconEntry> choose_entry(Program& program, std::string_view typed,
                                         const std::vector<LexiconEntry>& offered, std::string_view go_on) {
  MenuItems& items = program.menu_items;
  // Slot 0 is the heading and slot 1 the option to go on, so entry i sits in slot i + 2.
  items[0] = "«"_cp.str() + std::string(typed) + "» es:"_cp.str();
  items[1] = go_on;
  for (std::size_t i = 0; i < offered.size(); ++i) {
    items[i + 2] = cut_to(entry_and_meaning(offered[i]), MenuWidth - 4);
  }
  draw_title_bar(program);
  // Option 2 is the first entry, so the menu does not open on the option that gives up.
  int selection = 2;
  const int chosen = option_menu(program, static_cast<int>(offered.size()) + 1, selection, MenuWidth);
  if (chosen < 2) {
    return std::nullopt;
  }
  // Undoes the shift of the slots: option 3 is offered[1].
  return offered[static_cast<std::size_t>(chosen - 2)];
}

}  // namespace vorsa
