// "Analizar una forma": a form met in a text typed and read against the
// lexicon, every reading listed, the chosen one's word shown in its table;
// a Spanish word lists the lemmas whose meaning holds it.
#include <string>
#include <string_view>
#include <vector>

#include "app/shell_screens.hpp"
#include "lexicon/lexicon.hpp"
#include "nominal/declension_table.hpp"
#include "nominal/pronoun_table.hpp"
#include "screen/cp437.hpp"
#include "shell/program.hpp"
#include "shell/reading_text.hpp"
#include "shell/widgets.hpp"
#include "verbal/principal_parts.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {

using namespace literals;

namespace {

constexpr int PromptRow = 9;
constexpr int MessageRow = 14;
constexpr int MenuWidth = 94;            // columns of an option: a dictionary line and a reading
constexpr std::size_t MostOptions = 22;  // what the option menu holds below its heading

// A typed character of a Latin form or a Spanish word: letters, the
// accented vowels and ñ as typed; nothing else.
char form_character(char typed) {
  const auto byte = static_cast<unsigned char>(typed);
  if ((typed >= 'a' && typed <= 'z') || (typed >= 'A' && typed <= 'Z')) {
    return typed;
  }
  constexpr std::string_view Accented = "\xA0\x82\xA1\xA2\xA3\x81\x90\x85\x8A\x8D\x95\x97\x84\x89\x8B\x94\xA4\xA5";
  return Accented.find(static_cast<char>(byte)) != std::string_view::npos ? typed : '\0';
}

std::string cut_to(std::string text, std::size_t width) {
  if (text.size() > width) {
    text = text.substr(0, width - 3) + "...";
  }
  return text;
}

void draw_prompt(Program& program) {
  Screen& screen = program.screen;
  draw_title_bar(program);
  screen.locate(4, 1);
  screen.next_zone();
  screen.write("Escribe una forma latina como la encuentras en un texto (amavissent, hostium,"_cp);
  screen.locate(5, 1);
  screen.next_zone();
  screen.write("eius) y pulsa ENTER; o una palabra castellana (guerra) para buscarla por su"_cp);
  screen.locate(6, 1);
  screen.next_zone();
  screen.write("significado. ESC vuelve al menú."_cp);
  screen.locate(PromptRow, 1);
  screen.next_zone();
  screen.write("Forma:   ");
  screen.set_text_colour(colour::emphasis);
}

// Makes the lemma of an entry the current noun or verb and shows its table
// where the form is: the declension, or the verb screen of its tense.
void show_word(Program& program, std::size_t entry, const std::vector<FormId>& ids) {
  const LexiconEntry word = lexicon_entry(entry);
  const std::optional<FormId> id = ids.empty() ? std::nullopt : std::optional<FormId>(ids.front());
  // The table marks the form read on the page that holds it.
  program.marked_forms = ids;
  if (const PronounTable* pronoun = pronoun_table_of(word)) {
    show_pronoun_table(program, *pronoun, word.meaning);
    return;
  }
  if (std::optional<NounState> noun = entry_noun(word, program.nominal_tables)) {
    program.noun = std::move(*noun);
    show_declension(program);
    return;
  }
  if (std::optional<VerbState> verb = entry_verb(word, program.verbal_tables)) {
    program.verb = std::move(*verb);
    const bool non_finite = id && id->kind != FormKind::finite && id->kind != FormKind::periphrastic;
    const bool perfect = id && (id->tense == FormTense::perfect || id->tense == FormTense::pluperfect ||
                                id->tense == FormTense::future_perfect);
    if (id && id->kind == FormKind::periphrastic) {
      show_periphrastic_forms(program);
    } else if (non_finite) {
      show_nominal_forms(program);
    } else if (perfect) {
      show_perfect_system(program);
    } else {
      show_present_system(program);
    }
    return;
  }
  program.marked_forms.clear();
  say_and_wait(program.screen, MessageRow + 2,
               "Esta palabra no tiene tabla en pantalla: prueba «vorsa declinar "_cp.str() + std::string(word.lemma) +
                   "» en la línea de órdenes."_cp.str());
}

// Lists the readings (or the lemmas found by meaning); the chosen one's
// word is shown. False when there was nothing to list.
bool choose_reading(Program& program, const std::string& typed) {
  MenuItems& items = program.menu_items;
  const std::vector<ReadingLine> lines = reading_lines(program.reader().read(typed), program.reader());
  struct Choice {
    std::size_t entry;
    std::vector<FormId> ids;  // the forms its line reads
  };
  std::vector<Choice> choices;
  items[1] = "Escribir otra forma";
  if (!lines.empty()) {
    items[0] = "«"_cp.str() + typed + "» es:"_cp.str();
    for (const ReadingLine& line : lines) {
      if (choices.size() + 1 >= MostOptions) {
        break;
      }
      const LexiconEntry entry = lexicon_entry(line.entry);
      const std::string enclitic = line.enclitic.empty() ? "" : " + -" + line.enclitic;
      std::string item = std::string(entry.entry) + enclitic + ": " + line.text;
      // The meaning where the option has room for it.
      const std::string meaning = "  (" + std::string(entry.meaning) + ")";
      if (item.size() + meaning.size() <= MenuWidth - 4) {
        item += meaning;
      }
      items[choices.size() + 2] = cut_to(item, MenuWidth - 4);
      choices.push_back({line.entry, line.ids});
    }
  } else {
    const std::vector<LexiconEntry> found = find_by_meaning(typed);
    if (found.empty()) {
      return false;
    }
    items[0] = "Palabras cuyo significado tiene «"_cp.str() + typed + "»:"_cp.str();
    for (const LexiconEntry& entry : found) {
      if (choices.size() + 1 >= MostOptions) {
        break;
      }
      items[choices.size() + 2] = cut_to(entry.dictionary_line(), MenuWidth - 4);
      choices.push_back({entry.index, {}});
    }
  }
  draw_title_bar(program);
  int selection = 2;
  const int chosen = option_menu(program, static_cast<int>(choices.size()) + 1, selection, MenuWidth);
  if (chosen >= 2) {
    const Choice& choice = choices[static_cast<std::size_t>(chosen - 2)];
    show_word(program, choice.entry, choice.ids);
  }
  return true;
}

// A form no lemma explains: the student may type the word's data, as the
// entry screens ask them. True when the verbal menu is to follow.
bool offer_entry(Program& program, const std::string& typed) {
  MenuItems& items = program.menu_items;
  items[0] = "Ninguna palabra del léxico tiene la forma «"_cp.str() + typed + "»."_cp.str();
  items[1] = "Escribir otra forma";
  items[2] = "Introducir el enunciado de un nombre o adjetivo";
  items[3] = "Introducir los temas de un verbo";
  draw_title_bar(program);
  int selection = 1;
  switch (option_menu(program, 3, selection, 52)) {
    case 2: enter_and_show_noun(program); break;
    case 3:
      enter_principal_parts(program);
      program.menu_level = "v";
      return true;
    default: break;
  }
  return false;
}

}  // namespace

void show_form_analysis(Program& program) {
  while (true) {
    draw_prompt(program);
    const TypedLine typed = program.screen.read_line(form_character);
    program.screen.set_text_colour(colour::text);
    if (typed.left) {
      return;
    }
    if (typed.text.empty()) {
      continue;
    }
    if (!choose_reading(program, typed.text) && offer_entry(program, typed.text)) {
      return;
    }
  }
}

}  // namespace vorsa
