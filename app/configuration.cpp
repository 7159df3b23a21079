// The configuration screen: seven endings toggled with their alternatives by
// exchanging cells of the working tables, the letter style of the tables, and
// the way back to the initial choices.
#include "app/configuration.hpp"

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "app/settings_file.hpp"
#include "app/settings_text.hpp"
#include "app/shell_screens.hpp"
#include "screen/cp437.hpp"
#include "screen/layout.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "tables/alternative_exchange.hpp"
#include "tables/messages.hpp"

namespace vorsa {

using namespace literals;

namespace {

// The option that cycles the letter style, after the seven endings, and the
// one that puts every choice back as it is at the first start.
constexpr int letter_style_option = LastAlternativeOption + 1;
constexpr int initial_values_option = 9;
constexpr int letter_styles = 3;

// The letter styles by number, each named under the option and shown in a
// word drawn in it.
constexpr auto capitals_name = "0 mayúsculas"_cp;
constexpr auto rustic_name = "1 capital rústica"_cp;
constexpr auto uncial_name = "2 uncial"_cp;
constexpr std::array<std::string_view, letter_styles> letter_style_names = {capitals_name, rustic_name, uncial_name};
constexpr std::string_view letter_style_sample = "littera";
// Grid columns of the names, and the writer row of the words, which falls
// on the two empty grid rows under the names.
constexpr std::array<int, letter_styles> letter_style_columns = {19, 45, 71};
constexpr int letter_style_names_row = 26;
constexpr int letter_style_sample_writer_row = 21;

constexpr int label_column = 15;
constexpr int in_use_column = 57;

// The grid rows of the ending options 1 to 7: the noun endings, then after
// an empty row the verb endings; and the width of their labels with the
// number before them.
constexpr std::array<int, LastAlternativeOption> option_rows = {14, 15, 16, 17, 18, 20, 21};
constexpr std::size_t option_label_width = 42;

void write_at(Screen& screen, int row, int column, std::string_view text) {
  screen.locate(row, column);
  screen.write(text);
}

// One option line: its number and label, then in colour 4 the ending in use
// and, one print zone on, the two endings it can be.
void write_option(Program& program, int option) {
  Screen& screen = program.screen;
  const AlternativeOption& shown = alternative_option(option);
  std::string label = std::to_string(option) + ". " + utf8_to_cp437(shown.label);
  label.resize(std::max(label.size(), option_label_width), ' ');
  const auto first = shown.listed_first == ListedFirst::alternative ? shown.alternative : shown.usual;
  const auto second = shown.listed_first == ListedFirst::alternative ? shown.usual : shown.alternative;
  screen.set_text_colour(colour::text);
  write_at(screen, option_rows[static_cast<std::size_t>(option - 1)], label_column, label);
  screen.set_text_colour(colour::emphasis);
  screen.write("-" + ending_in_use(option, program.nominal_tables, program.verbal_tables, program.alternative_endings),
               After::next_zone);
  screen.write("-" + std::string(first) + ", -" + std::string(second));
}

void draw_configuration(Program& program, int style) {
  Screen& screen = program.screen;

  draw_title_bar(program);
  screen.set_text_colour(colour::heading);
  write_at(screen, 5, 38, "C O N F I G U R A C I O N");
  screen.set_text_colour(colour::text);
  write_at(screen, 7, label_column, "Inicialmente, este programa emplea las terminaciones y desinencias más"_cp);
  write_at(screen, 8, label_column, "frecuentes en los textos clásicos y recientes."_cp);
  write_at(screen, 10, label_column, "De todas formas, hay algunas alternativas:");
  write_at(screen, 12, in_use_column, "Ahora es");
  write_at(screen, 12, 71, "Puede ser");

  for (int option = FirstAlternativeOption; option <= LastAlternativeOption; ++option) {
    write_option(program, option);
  }

  screen.set_text_colour(colour::text);
  write_at(screen, 24, label_column, "8. Tipo de letra ");
  screen.set_text_colour(colour::emphasis);
  screen.locate(24, in_use_column - 1);
  screen.write_integer(style, After::next_zone);
  screen.write("0 1 2");
  // Each style's name, the one in use in colour 4, above a word drawn in it.
  for (int shown = 0; shown < letter_styles; ++shown) {
    const auto index = static_cast<std::size_t>(shown);
    screen.set_text_colour(shown == style ? colour::emphasis : colour::text);
    write_at(screen, letter_style_names_row, letter_style_columns[index], letter_style_names[index]);
  }

  screen.set_text_colour(colour::text);
  write_at(screen, 30, label_column, "9. Volver a los valores iniciales");
  write_at(screen, 32, label_column, "Para cambiar una terminación, teclea su número."_cp);
  write_at(screen, 33, label_column, "Para salir, pulsa ENTER");
  write_at(screen, 34, label_column, "Los cambios no tendrán efecto hasta que se decline una palabra nueva."_cp);

  // Drawn last and from left to right: each letter blanks its band from
  // itself to the right edge.
  for (int shown = 0; shown < letter_styles; ++shown) {
    const int grid_column = letter_style_columns[static_cast<std::size_t>(shown)];
    program.writer.write_vector_text(
        Layout().colour(colour::stem).row(letter_style_sample_writer_row).column(grid_column - 1).style(shown),
        letter_style_sample);
  }
}

// Asks before putting every choice back as at the first start; true when
// the student says yes. ESC, like the first answer, keeps the choices.
static_assert(ConfigurationChoices{}.letter_style == 2, "the question names the initial letter style");
bool confirm_initial_values(Program& program) {
  draw_title_bar(program);
  Screen& screen = program.screen;
  write_at(screen, 9, label_column, "Las siete terminaciones volverán a ser las más frecuentes, y el tipo de"_cp);
  write_at(screen, 10, label_column, "letra, el 2 (uncial)."_cp);
  MenuItems& items = program.menu_items;
  items[0] = "¿Volver a los valores iniciales?"_cp.str();
  items[1] = "No, dejarlo todo como está"_cp.str();
  items[2] = "Sí, volver a los valores iniciales"_cp.str();
  int selection = 1;
  return option_menu(program, 2, selection, 42) == 2;
}

// Exchanges the ending of option 1 to 7 with its alternative.
void toggle_ending(Program& program, int option) {
  exchange_alternative_ending(option, program.nominal_tables, program.verbal_tables, program.alternative_endings);
}

// The numeric value of a one-character text: its digit, or 0 for any other.
int digit_value(int character) { return character >= '0' && character <= '9' ? character - '0' : 0; }

int letter_style_of(const Settings& settings) {
  return settings.font_code.empty() ? 0 : digit_value(settings.font_code.back());
}

void set_letter_style(Settings& settings, int style) { settings.font_code = "f0" + std::to_string(style); }

// Writes the choices to the settings file, or gives their text to the store,
// when they differ from what it holds; a file or store that cannot keep them
// is reported once a visit of the screen and the run goes on, trying again
// at the next change and when the screen is left.
void keep_choices(Program& program) {
  SettingsKeeping& keeping = program.settings_keeping;
  if (keeping.file.empty() && !keeping.store) {
    return;
  }
  const ConfigurationChoices choices = choices_in_use(program);
  if (keeping.choices_on_file == choices) {
    return;
  }
  const std::optional<std::string> complaint =
      keeping.store ? keeping.store(format_settings(choices)) : write_settings_file(keeping.file, choices);
  if (complaint) {
    if (keeping.errors != nullptr && *complaint != keeping.last_complaint) {
      *keeping.errors << message::Prefix << *complaint << "\n";
    }
    keeping.last_complaint = *complaint;
    return;
  }
  keeping.last_complaint.clear();
  keeping.choices_on_file = choices;
}

// The option of a key: the digit of its code's low byte, so that ENTER, ESC,
// letters and the extended keys all give 0.
int option_of_key(int key_code) { return digit_value(key_code & 0xFF); }

}  // namespace

ConfigurationChoices choices_in_use(const Program& program) {
  ConfigurationChoices choices;
  choices.letter_style = letter_style_of(program.settings);
  for (int option = FirstAlternativeOption; option <= LastAlternativeOption; ++option) {
    choices.alternative[static_cast<std::size_t>(option)] = alternative_in_use(option, program.alternative_endings);
  }
  return choices;
}

void apply_choices(Program& program, const ConfigurationChoices& choices) {
  const ConfigurationChoices in_use = choices_in_use(program);
  for (int option = 1; option < letter_style_option; ++option) {
    if (in_use.alternative[static_cast<std::size_t>(option)] != choices.alternative[static_cast<std::size_t>(option)]) {
      toggle_ending(program, option);
    }
  }
  set_letter_style(program.settings, choices.letter_style);
}

void use_settings_file(Program& program, const std::filesystem::path& file, std::ostream& errors) {
  SettingsFileReading reading = read_settings_file(file);
  if (!reading.complaint.empty()) {
    errors << message::Prefix << reading.complaint << "\n";
  }
  apply_choices(program, reading.choices);
  program.settings_keeping.file = file;
  program.settings_keeping.errors = &errors;
  program.settings_keeping.choices_on_file = reading.choices;
}

void use_stored_settings(Program& program, const std::string& stored_text, SettingsStore store, std::ostream& errors) {
  ConfigurationChoices choices;
  if (!stored_text.empty()) {
    const SettingsReading reading = parse_settings(stored_text);
    if (!reading.problems.empty()) {
      const SettingsProblem& first = reading.problems.front();
      errors << message::Prefix
             << message::fill(message::StoredSettingsDamaged, {std::to_string(first.line), first.message}) << "\n";
    }
    choices = reading.choices;
  }
  apply_choices(program, choices);
  program.settings_keeping.store = std::move(store);
  program.settings_keeping.errors = &errors;
  program.settings_keeping.choices_on_file = choices;
}

void show_configuration(Program& program) {
  program.settings_keeping.last_complaint.clear();
  for (;;) {
    int style = letter_style_of(program.settings);
    draw_configuration(program, style);
    const int option = option_of_key(program.screen.wait_key());
    if (option == letter_style_option) {
      style = (style + 1) % letter_styles;
      set_letter_style(program.settings, style);
      keep_choices(program);
    } else if (option >= 1 && option < letter_style_option) {
      toggle_ending(program, option);
      keep_choices(program);
    } else if (option == initial_values_option) {
      if (confirm_initial_values(program)) {
        apply_choices(program, ConfigurationChoices{});
        keep_choices(program);
      }
    } else if (option == 0) {
      program.screen.clear();
      keep_choices(program);
      return;
    }
  }
}

}  // namespace vorsa
