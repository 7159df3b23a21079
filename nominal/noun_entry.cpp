// The entry screen of a dictionary entry: reads the data, asks what the
// analysis leaves open, and makes the analysed word the current noun.
#include "nominal/noun_entry.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "inflection/entry_text.hpp"
#include "inflection/noun_analysis.hpp"
#include "nominal/pronoun_table.hpp"
#include "reading/form_reading.hpp"
#include "screen/cp437.hpp"
#include "shell/entry_messages.hpp"
#include "shell/lexicon_offer.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"

namespace vorsa {

using namespace literals;

namespace {

constexpr int PromptColumn = 30;
constexpr int MessageRow = 22;   // two rows below the prompt of the second datum
constexpr int OfferRow = 18;     // below the first datum: the lexicon's entry of a lone word
constexpr int OfferColumn = 15;  // where the texts above begin

void draw_entry_screen(Program& program) {
  Screen& screen = program.screen;
  draw_title_bar(program);
  screen.locate(6, 1);
  screen.next_zone();
  screen.write("El enunciado de una palabra latina se compone de DOS o TRES datos. Ejemplos:");
  screen.locate(8, 15);
  screen.write("2 datos:", After::next_zone);
  screen.set_text_colour(colour::emphasis);
  screen.write("  puella  -  puellae               dulcis  -  dulce");
  screen.set_text_colour(colour::text);
  screen.locate(9, 15);
  screen.write("3 datos:", After::next_zone);
  screen.set_text_colour(colour::emphasis);
  screen.write("  bonus   -  bona  -  bonum");
  screen.set_text_colour(colour::text);
  screen.locate(11, 15);
  screen.write("Tras cada dato hay que pulsar ENTER.");
  screen.draw_box(80, 56, 740, 200, colour::frame, false);
}

// Where each datum is asked: its row and label.
struct Prompt {
  int row;
  std::string_view label;
};
constexpr std::array<Prompt, 3> Prompts = {{
    {17, "Primer dato"},
    {20, "Segundo dato"},
    {23, "Tercer dato"},
}};

void write_label(Screen& screen, const Prompt& prompt) {
  screen.set_text_colour(colour::text);
  screen.locate(prompt.row, PromptColumn);
  screen.write(prompt.label, After::next_zone);
  screen.next_zone();
  screen.set_text_colour(colour::emphasis);
}

// The label in colour 1, two print zones on, then the datum typed in colour
// 4; ESC on an empty datum leaves the screen.
TypedLine read_datum(Program& program, const Prompt& prompt) {
  write_label(program.screen, prompt);
  return program.screen.read_line(entry_character);
}

// A line the entry took: at which prompt, what was typed, and the reading
// before it, to which the entry goes back when the line is asked again.
struct TakenLine {
  std::size_t prompt = 0;
  std::string typed;
  NounReading before;
};

// The entry screen again, with the lines taken so far.
void redraw(Program& program, const std::vector<TakenLine>& lines) {
  draw_entry_screen(program);
  for (const TakenLine& line : lines) {
    write_label(program.screen, Prompts[line.prompt]);
    program.screen.write(line.typed);
  }
}

// The question of the genitive plural, headed by the entry, with the
// choices offered; the choice taken.
NounChoice ask_genitive_plural(Program& program, const NounAnalysis& analysis, const std::vector<NounChoice>& offered) {
  draw_title_bar(program);
  program.menu_items[0] = analysis.noun.entry_text + "  es un";
  const auto labels = noun_choice_labels(analysis.question);
  for (std::size_t i = 0; i < offered.size(); ++i) {
    const int number = choice_number(analysis.choices(), offered[i]);
    program.menu_items[i + 1] = labels[static_cast<std::size_t>(number - 1)];
  }
  int selection = 1;
  const int chosen = option_menu(program, static_cast<int>(offered.size()), selection, 40);
  return offered[static_cast<std::size_t>(chosen - 1)];
}

NounChoice ask_gender(Program& program, const NounAnalysis& analysis) {
  draw_title_bar(program);
  program.menu_items[0] = "¿Qué género tiene este nombre?"_cp.str();
  const auto choices = noun_choice_labels(analysis.question);
  for (std::size_t i = 0; i < choices.size(); ++i) {
    program.menu_items[i + 1] = choices[i];
  }
  int selection = 1;
  return *choice_at(analysis.choices(), option_menu(program, static_cast<int>(choices.size()), selection, 26));
}

// One line in the colour of the typed text, two rows below the prompt of
// the second datum; waits for a key.
void say(Program& program, std::string_view message) { say_and_wait(program.screen, MessageRow, message); }

// The table of a pronoun's lexicon entry; the current noun stays as it was,
// since a pronoun is none.
NounEntryOutcome show_pronoun(Program& program, const LexiconEntry& entry) {
  show_pronoun_table(program, *pronoun_table_of(entry), entry.meaning);
  return NounEntryOutcome::left;
}

// Analyses the complete entry, asking what neither the endings nor a gender
// mark tell. A problem when the mark cannot be.
std::variant<NounEntryOutcome, EntryProblem> analyse(Program& program, const NounReading& reading) {
  // A pronoun's whole entry is its own table, which the analysis of a
  // noun would misread (ego, mei as a noun of the second declension).
  std::string typed;
  for (const std::string& datum : reading.data) {
    typed += datum + " ";
  }
  if (const std::optional<LexiconEntry> pronoun = pronoun_of_entry(typed)) {
    return show_pronoun(program, *pronoun);
  }
  NounAnswers answers;
  for (;;) {
    const NounAnalysis analysis = analyse_noun(reading.entry(), answers, program.nominal_tables);
    if (analysis.outcome == NounOutcome::not_recognised) {
      say(program, "No me suena. Pulsa una tecla.");
      return NounEntryOutcome::not_recognised;
    }
    if (analysis.outcome == NounOutcome::declined) {
      if (auto contradiction = check_gender_mark(reading.gender, analysis.noun)) {
        return *contradiction;
      }
      program.noun = analysis.noun;
      learn_from_lexicon(program.noun, program.nominal_tables);
      return NounEntryOutcome::declined;
    }
    const MarkedQuestion marked = apply_gender_mark(reading.gender, analysis);
    if (marked.problem) {
      return *marked.problem;
    }
    if (analysis.question == NounQuestion::gender_and_genitive_plural) {
      answers.genitive_plural = ask_genitive_plural(program, analysis, marked.offered);
    } else {
      answers.gender = marked.answer ? *marked.answer : ask_gender(program, analysis);
    }
  }
}

}  // namespace

NounEntryOutcome enter_noun(Program& program) {
  draw_entry_screen(program);
  NounReading reading;
  std::vector<TakenLine> lines;
  // The lexicon's entries of a lone first datum, offered until the next
  // datum is typed: ENTER on it empty takes them, ESC puts the offer away.
  std::vector<LexiconEntry> offered;
  for (;;) {
    while (!reading.complete()) {
      const std::size_t prompt = reading.data.size();
      const TypedLine typed = read_datum(program, Prompts[prompt]);
      if (!offered.empty() && typed.text.empty()) {
        const std::optional<LexiconEntry> taken =
            typed.left ? std::nullopt : take_offer(program, lines.front().typed, offered);
        if (taken) {
          if (pronoun_table_of(*taken) != nullptr) {
            return show_pronoun(program, *taken);
          }
          program.noun = *entry_noun(*taken, program.nominal_tables);
          return NounEntryOutcome::declined;
        }
        offered.clear();
        redraw(program, lines);
        continue;
      }
      if (typed.left) {
        return NounEntryOutcome::left;
      }
      if (!offered.empty()) {
        offered.clear();
        blank_offer(program, OfferRow);
      }
      // A pronoun's whole entry on the first line: hic, haec, hoc.
      if (const std::optional<LexiconEntry> pronoun = prompt == 0 ? pronoun_of_entry(typed.text) : std::nullopt) {
        return show_pronoun(program, *pronoun);
      }
      NounReading next = add_noun_line(reading, typed.text);
      if (next.problem) {
        say(program, entry_message(*next.problem));
        redraw(program, lines);
        continue;
      }
      lines.push_back({prompt, typed.text, reading});
      reading = std::move(next);
      if (prompt == 0 && !reading.complete()) {
        offered = offered_entries(program, typed.text, OfferedWords::declined);
        if (!offered.empty()) {
          write_offer(program, OfferRow, OfferColumn, typed.text, offered);
        }
      }
    }
    auto outcome = analyse(program, reading);
    if (const auto* done = std::get_if<NounEntryOutcome>(&outcome)) {
      return *done;
    }
    // The gender mark cannot be: ask again for the line that gave it.
    say(program, entry_message(std::get<EntryProblem>(outcome)));
    std::size_t marked_line = 0;
    while (marked_line + 1 < lines.size() && lines[marked_line + 1].before.gender == GenderMark::none) {
      ++marked_line;
    }
    reading = lines[marked_line].before;
    lines.resize(marked_line);
    redraw(program, lines);
  }
}

}  // namespace vorsa
