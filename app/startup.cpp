// Start-up, the three menus and the dispatch to the screens.
#include "app/startup.hpp"

#include <functional>
#include <string>
#include <utility>

#include "app/configuration.hpp"
#include "app/shell_screens.hpp"
#include "nominal/declension_table.hpp"
#include "nominal/examples.hpp"
#include "nominal/noun_entry.hpp"
#include "nominal/pronoun_table.hpp"
#include "practice/practice_screens.hpp"
#include "practice/practice_session.hpp"
#include "screen/cp437.hpp"
#include "screen/platform.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "verbal/principal_parts.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {

using namespace literals;

namespace {

// Makes one pass of the main menu. Options 3 and 4 open no screen themselves: they only set
// menu_level, and the next pass of run_menu_loop shows the menu of that level. Item 0 is not set
// here, so the heading is the one the loop has just written.
void show_main_menu(Program& program, PracticeSession& practice) {
  MenuItems& items = program.menu_items;
  items[1] = "Salir  del  programa"_cp.str();
  items[2] = "Instrucciones"_cp.str();
  items[3] = "Flexión  nominal"_cp.str();
  items[4] = "Flexión  verbal"_cp.str();
  items[5] = "Practicar"_cp.str();
  items[6] = "Configuración"_cp.str();
  items[7] = "Analizar  una  forma"_cp.str();
  int selection = 4;
  switch (option_menu(program, 7, selection, 26)) {
    // The exception unwinds through run_menu_loop, which has no return, to run_program_using,
    // where its status becomes the result of the run.
    case 1: throw ProgramExit{0};
    case 2: show_instructions(program); break;
    case 3: program.menu_level = "n"; break;
    case 4: program.menu_level = "v"; break;
    case 5: show_practice_menu(program, practice); break;
    case 6: show_configuration(program); break;
    default: show_form_analysis(program); break;
  }
}

}  // namespace

void enter_and_show_noun(Program& program) {
  NounEntryOutcome outcome = enter_noun(program);
  // An entry that matches no rule brings the entry screen back. Any outcome other than
  // not_recognised ends the loop, and only declined goes on to the table; the rest return to the
  // menu.
  while (outcome == NounEntryOutcome::not_recognised) {
    outcome = enter_noun(program);
  }
  if (outcome == NounEntryOutcome::declined) {
    show_declension_with_degrees(program);
  }
}

namespace {

void show_nominal_menu(Program& program) {
  MenuItems& items = program.menu_items;
  items[0] = "Flexión  nominal"_cp.str();
  items[1] = "Menú  principal"_cp.str();
  items[2] = "Elegir  un  ejemplo"_cp.str();
  items[3] = "Introducir  una  palabra"_cp.str();
  // The count grows as options are added. Without a current word the pronouns are option 4; with
  // one, option 4 is the declined word and the pronouns move to 5.
  int count = 3;
  const bool has_word = program.noun.stem_class != stem_class::none;
  if (has_word) {
    items[++count] = "Ver la  palabra  declinada"_cp.str();
  }
  // Last, so that the digits of the options before stay as they were.
  items[++count] = "Pronombres  y  numerales"_cp.str();
  // The pronouns' number varies, so it is remembered here and tested before the switch. That
  // leaves the switch's default to option 4 when a word is present.
  const int pronouns = count;
  int selection = 2;
  const int chosen = option_menu(program, count, selection, 32);
  if (chosen == pronouns) {
    choose_pronoun_table(program);
    return;
  }
  switch (chosen) {
    case 1: program.menu_level = "0"; break;
    case 2:
      choose_example(program, program.menu_level);
      show_declension_with_degrees(program);
      break;
    case 3: enter_and_show_noun(program); break;
    default: show_declension_with_degrees(program); break;
  }
}

}  // namespace

// Builds both members in step: the digit at position i belongs to the option at position i. With
// no verb entered the menu has four options and the digits "9678", so choosing option 3 runs
// action '7', writing a verb.
VerbalMenu verbal_menu_for(const VerbState& verb) {
  VerbalMenu menu{{"Menú  principal"_cp.str()}, "9"};
  const auto add = [&menu](std::string_view option, char digit) {
    menu.options.emplace_back(option);
    menu.action_digits.push_back(digit);
  };
  if (!verb.present_form.empty()) {
    add("Tema  de  presente"_cp, '1');
  }
  // Either form is enough for this option, so a verb with a supine but no perfect still gets it.
  if (!verb.perfect_form.empty() || !verb.supine_form.empty()) {
    add("Perfecto"_cp, '2');
  }
  if (!verb.parts_line.empty()) {
    add("Formas  nominales"_cp, '3');
    add("Una sola persona / número"_cp, '4');
  }
  // An impersonal verb (licet) has no periphrastic forms.
  if ((!verb.present_form.empty() || !verb.supine_form.empty()) && !verb.impersonal) {
    add("Perífrasis"_cp, '5');
  }
  add("Ejemplos"_cp, '6');
  add("Escribir  un  verbo"_cp, '7');
  add("Paradigmas  de  presente"_cp, '8');
  return menu;
}

namespace {

void show_verbal_menu(Program& program) {
  const VerbalMenu menu = verbal_menu_for(program.verb);
  MenuItems& items = program.menu_items;
  items[0] = "Flexión  verbal"_cp.str();
  const int count = static_cast<int>(menu.options.size());
  for (int i = 1; i <= count; ++i) {
    // The menu's items count from 1, with the heading at 0, while the options vector counts from
    // 0.
    items[static_cast<std::size_t>(i)] = menu.options[static_cast<std::size_t>(i - 1)];
  }
  int selection = 2;
  const int chosen = option_menu(program, count, selection, 30);
  // The chosen number shifts with the options on offer, so the dispatch goes by the action digit
  // and not by position. The digit '9' of the main menu falls to the default.
  switch (menu.action_digits[static_cast<std::size_t>(chosen - 1)]) {
    case '1': show_present_system(program); break;
    case '2': show_perfect_system(program); break;
    case '3': show_nominal_forms(program); break;
    case '4': show_single_person(program); break;
    case '5': show_periphrastic_forms(program); break;
    case '6': choose_example(program, program.menu_level); break;
    case '7': enter_principal_parts(program); break;
    case '8': show_conjugation_comparison(program); break;
    default: program.menu_level = "0"; break;
  }
}

}  // namespace

// Must run before any settings are applied: it replaces the settings and all the tables with new
// ones, and would discard changes made earlier.
void start_program(Program& program) {
  program.settings = Settings{};
  program.nominal_tables = make_nominal_tables();
  program.verbal_tables = make_verbal_tables();
  program.alternative_endings = make_alternative_endings();
  program.screen.set_display_mode();
  for (std::size_t entry = 0; entry < ProgramColours.size(); ++entry) {
    program.screen.set_palette_entry(static_cast<int>(entry), ProgramColours[entry]);
  }
  program.screen.hide_mouse_cursor();
  program.menu_level = "0";
}

void run_menu_loop(Program& program, PracticeSession& practice) {
  for (;;) {
    draw_title_bar(program);
    // The default heading, written again on each pass because the nominal and verbal menus replace
    // item 0 with their own.
    program.menu_items[0] = "OPCIONES:";
    if (program.menu_level == "n") {
      show_nominal_menu(program);
    } else if (program.menu_level == "v") {
      show_verbal_menu(program);
    } else {
      show_main_menu(program, practice);
    }
  }
}

namespace {

// A whole run, the settings taken by `use_settings` once the program stands.
int run_program_using(Platform& platform, const std::function<void(Program&)>& use_settings,
                      PracticeSession& practice) {
  Program program(platform);
  // Only ProgramExit is turned into a status; other exceptions pass through. No return is needed
  // after the block, since run_menu_loop can be left only by an exception.
  try {
    start_program(program);
    use_settings(program);
    run_menu_loop(program, practice);
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
}

}  // namespace

int run_program(Platform& platform, const std::filesystem::path& settings_file, std::ostream& errors) {
  PracticeSession practice = open_practice({}, true, errors);
  return run_program(platform, settings_file, errors, practice);
}

int run_program(Platform& platform, const std::filesystem::path& settings_file, std::ostream& errors,
                PracticeSession& practice) {
  return run_program_using(
      platform,
      [&](Program& program) {
        // An empty path means that no settings file is kept, so the defaults from start_program
        // stay.
        if (!settings_file.empty()) {
          use_settings_file(program, settings_file, errors);
        }
      },
      practice);
}

int run_program_with_stored_settings(Platform& platform, const std::string& stored_text, SettingsStore store,
                                     std::ostream& errors, PracticeSession& practice) {
  // The store is captured by reference and moved from inside the function, which holds because
  // run_program_using calls it once.
  return run_program_using(
      platform, [&](Program& program) { use_stored_settings(program, stored_text, std::move(store), errors); },
      practice);
}

}  // namespace vorsa
