// The principal-parts entry screen: reads the parts of a verb, asks the
// conjugation question the parts leave open, shows the dictionary line.
#include "verbal/principal_parts.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inflection/entry_text.hpp"
#include "inflection/verb_analysis.hpp"
#include "reading/form_reading.hpp"
#include "screen/cp437.hpp"
#include "shell/entry_messages.hpp"
#include "shell/lexicon_offer.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"

namespace vorsa {

using namespace literals;

namespace {

constexpr std::string_view Indent = "       ";

void write_example_line(Screen& screen, std::string_view label, std::string_view examples) {
  screen.write(Indent);
  screen.write(label);
  screen.set_text_colour(colour::emphasis);
  screen.write(examples);
  screen.set_text_colour(colour::text);
  screen.line_break();
}

// Where each principal part is asked: row and prompt, by the datum and, for
// the third, by the voice (a deponent gives its participle on row 16).
struct Prompt {
  int row;
  std::string_view label;
};
constexpr auto PresentLabel = "1ª pers. sing. presente de indicativo     "_cp;
constexpr auto PerfectLabel = "1ª pers. sing. perfecto de indic. activo  "_cp;
constexpr Prompt PresentPrompt{11, PresentLabel};
constexpr Prompt PerfectPrompt{16, PerfectLabel};
constexpr Prompt SupinePrompt{18, "Supino (o participio perfecto)            "};
constexpr Prompt ParticiplePrompt{16, "Participio perfecto                       "};
constexpr int MessageRow = 22;
// The rows below the dictionary line, where the conjugation question goes.
constexpr int QuestionFirstRow = 14;
constexpr int QuestionRows = 8;
constexpr int OfferRow = QuestionFirstRow;  // the lexicon's entry of a lone present

const Prompt& prompt_of(int datum, PresentVoice voice) {
  if (datum == 1) {
    return PresentPrompt;
  }
  if (datum == 2) {
    return PerfectPrompt;
  }
  return voice == PresentVoice::deponent ? ParticiplePrompt : SupinePrompt;
}

void write_prompt(Screen& screen, const Prompt& prompt) {
  screen.locate(prompt.row, 1);
  screen.write(Indent);
  screen.write(prompt.label);
}

// Writes the prompt in colour 1 and reads the answer in colour 4; ESC on an
// empty answer leaves the screen.
TypedLine read_part(Screen& screen, const Prompt& prompt) {
  write_prompt(screen, prompt);
  screen.set_text_colour(colour::emphasis);
  TypedLine typed = screen.read_line(entry_character);
  screen.set_text_colour(colour::text);
  return typed;
}

// Asks which of the two dictionary lines the present belongs to; 1 or 2.
int ask_conjugation(Program& program, const PresentAnalysis& present, std::string_view present_form) {
  MenuItems& items = program.menu_items;
  items[0] = "Posibilidades:";
  items[1] = conjugation_choice_line(present, 0, present_form);
  items[2] = conjugation_choice_line(present, 1, present_form);
  int selection = 1;
  return option_menu(program, 2, selection, static_cast<int>(present_form.size()) + 26);
}

// The dictionary line of the present; the blanks after it wipe out the
// question that stood below.
void write_dictionary_line(Program& program, const VerbState& verb) {
  Screen& screen = program.screen;
  screen.locate(13, 50);
  screen.set_text_colour(colour::text);
  screen.write(dictionary_line(verb, program.verbal_tables));
  screen.write_blanks(800);
  screen.line_break();
}

void draw_entry_screen(Program& program) {
  Screen& screen = program.screen;
  draw_title_bar(program);

  screen.locate(4, 1);
  screen.set_text_colour(colour::text);
  screen.write(Indent);
  screen.write("Puedes meter todos los temas de un verbo o sólo algunos. Ejemplos:"_cp, After::line_break);
  screen.line_break();
  write_example_line(screen, "Presente  ", "sentio      sequor       gaudeo                    ago");
  write_example_line(screen, "Perfecto  ", "sensi       secutus                   coepi                  fui");
  write_example_line(screen, "Supino    ", "sensum                   gavisus      coeptum      actum");
  screen.draw_box(38, 42, 690, 138, colour::heading, false);
}

// A line the entry took: for which datum, and what was typed.
struct TakenLine {
  int datum = 0;
  std::string typed;
};

// The entry screen again, with the lines taken so far and the dictionary
// line of the present.
void redraw(Program& program, const std::vector<TakenLine>& lines, const PresentAnalysis& present,
            const PrincipalParts& parts) {
  Screen& screen = program.screen;
  draw_entry_screen(program);
  for (const TakenLine& line : lines) {
    write_prompt(screen, prompt_of(line.datum, present.voice));
    screen.set_text_colour(colour::emphasis);
    screen.write(line.typed);
    screen.set_text_colour(colour::text);
    if (line.datum == 1 && present.voice != PresentVoice::none && !present.needs_conjugation()) {
      write_dictionary_line(program, make_verb({parts.present, "", ""}, present, program.verbal_tables));
    }
  }
}

// One line in the colour of the typed text; waits for a key.
void say(Screen& screen, std::string_view message) { say_and_wait(screen, MessageRow, message); }

// The message for typed parts that contradict the irregular verb the
// present names ("fero" with "tollo"): they never reach the verb.
std::optional<EntryProblem> contradiction_of(const Program& program, const PrincipalParts& parts,
                                             const PresentAnalysis& present, std::string_view typed) {
  if (present.voice == PresentVoice::none ||
      check_irregular_parts(parts, present) != PartsCheck::contradict_irregular_verb) {
    return std::nullopt;
  }
  const VerbState own = make_verb({parts.present, "", ""}, present, program.verbal_tables);
  return irregular_parts_problem(typed, own, program.verbal_tables);
}

}  // namespace

void enter_principal_parts(Program& program) {
  draw_entry_screen(program);
  VerbReading reading;
  PresentAnalysis present;
  std::vector<TakenLine> lines;
  // The lexicon's verbs of a lone present, offered until the next part is
  // typed: ENTER on it empty takes them, ESC puts the offer away.
  std::vector<LexiconEntry> offered;
  for (;;) {
    while (!reading.complete()) {
      const int datum = reading.next_datum;
      const TypedLine typed = read_part(program.screen, prompt_of(datum, present.voice));
      if (!offered.empty() && typed.text.empty()) {
        const std::optional<LexiconEntry> taken =
            typed.left ? std::nullopt : take_offer(program, lines.front().typed, offered);
        if (taken) {
          program.verb = *entry_verb(*taken, program.verbal_tables);
          return;
        }
        offered.clear();
        redraw(program, lines, present, reading.parts);
        continue;
      }
      if (typed.left) {
        return;  // the verb stays as it was
      }
      if (!offered.empty()) {
        offered.clear();
        blank_offer(program, OfferRow);
      }
      VerbReading next = add_verb_line(reading, typed.text);
      if (!next.problem && datum != 1) {
        next.problem = contradiction_of(program, next.parts, present, typed.text);
      }
      if (next.problem && next.problem->code == EntryProblemCode::not_a_present) {
        // A form of a verb the lexicon knows, typed for its present (est,
        // legi): its verbs are offered instead of the complaint.
        const std::vector<LexiconEntry> verbs = offered_entries(program, typed.text, OfferedWords::conjugated);
        if (!verbs.empty()) {
          if (const auto chosen = choose_entry(program, typed.text, verbs, "Escribir otro presente")) {
            program.verb = *entry_verb(*chosen, program.verbal_tables);
            return;
          }
          redraw(program, lines, present, reading.parts);
          continue;
        }
      }
      if (next.problem) {
        say(program.screen, entry_message(*next.problem));
        redraw(program, lines, present, reading.parts);
        continue;
      }
      reading = std::move(next);
      lines.push_back({datum, typed.text});
      if (datum != 1) {
        continue;
      }
      // The dictionary line follows the present when the present, or the
      // second person or infinitive typed with it, told the conjugation.
      const std::string& present_form = reading.parts.present;
      present = analyse_present(present_form, reading.conjugation_answer);
      if (present.voice != PresentVoice::none && !present.needs_conjugation()) {
        write_dictionary_line(program, make_verb({present_form, "", ""}, present, program.verbal_tables));
      }
      // Parts typed on the present's line that are not the irregular verb's
      // are asked again, one by one.
      if (const auto problem = contradiction_of(program, reading.parts, present, typed.text)) {
        say(program.screen, entry_message(*problem));
        reading.parts.perfect.clear();
        reading.parts.supine.clear();
        reading.next_datum = 2;
        redraw(program, lines, present, reading.parts);
      } else if (!reading.complete()) {
        offered = offered_entries(program, typed.text, OfferedWords::conjugated);
        if (!offered.empty()) {
          write_offer(program, OfferRow, static_cast<int>(Indent.size()) + 1, typed.text, offered);
        }
      }
    }
    // creo creavi: a present taken for the second conjugation's is the
    // first's when its perfect or supine says so.
    if (!present.needs_conjugation() && decided_conjugation(reading) == FirstConjugationAnswer &&
        present.conjugation != 1) {
      present = analyse_present(reading.parts.present, FirstConjugationAnswer);
      write_dictionary_line(program, make_verb({reading.parts.present, "", ""}, present, program.verbal_tables));
    }
    if (!present.needs_conjugation()) {
      break;
    }
    // With every part typed, what they leave open of the conjugation is
    // asked: amo amavi needs no question, duco duxi does.
    const std::string& present_form = reading.parts.present;
    int decided = decided_conjugation(reading);
    if (decided == 0) {
      // The question stands below the present alone, where it always stood:
      // the rows of the other parts are blanked for it.
      program.screen.set_text_colour(colour::background);
      program.screen.locate(QuestionFirstRow, 1);
      program.screen.write_blanks(QuestionRows * GridColumns);
      program.screen.set_text_colour(colour::text);
      decided = ask_conjugation(program, present, present_form);
    }
    present = analyse_present(present_form, decided);
    write_dictionary_line(program, make_verb({present_form, "", ""}, present, program.verbal_tables));
    const auto problem = contradiction_of(program, reading.parts, present, reading.parts.perfect);
    if (!problem) {
      break;
    }
    // Parts that are not those of the irregular verb chosen are asked again.
    say(program.screen, entry_message(*problem));
    reading.parts.perfect.clear();
    reading.parts.supine.clear();
    reading.next_datum = 2;
    std::erase_if(lines, [](const TakenLine& line) { return line.datum != 1; });
    redraw(program, lines, present, reading.parts);
  }
  program.verb = make_verb(reading.parts, present, program.verbal_tables);
  learn_from_lexicon(program.verb, program.verbal_tables);
}

}  // namespace vorsa
