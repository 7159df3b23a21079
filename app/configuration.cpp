// The configuration screen: seven endings toggled with their alternatives by
// exchanging cells of the working tables, the letter style of the tables, and
// the way back to the initial choices.
#include "app/configuration.hpp"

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
#include "tables/alternative_endings_data.hpp"
#include "tables/alternative_exchange.hpp"
#include "tables/messages.hpp"

namespace vorsa {

using namespace literals;

namespace {

// StemClasses rows and ending slots that the options exchange.
constexpr int i_stems = stem_class::i_stem;
constexpr int u_stems = stem_class::u_stem;
constexpr int acc_sg = stem_ending::acc_sg;
constexpr int dat_sg = stem_ending::dat_sg;
constexpr int abl_sg = stem_ending::abl_sg;
constexpr int acc_pl = stem_ending::acc_pl;
constexpr int dat_pl = stem_ending::dat_pl;

// PerfectEndings entry of the third person plural of the perfect indicative.
constexpr int perfect_third_plural = perfect_ending_row(PerfectTense::perfect_indicative, 6);

// AlternativeEndings entries: 1 to 6 wait for the cell of the option of the
// same order (6 for option 7); 7 and 8 are the second-person passive pair.
constexpr int alternative_perfect = 6;
constexpr int passive_in_use = 7;

// The option that cycles the letter style, after the seven endings, and the
// one that puts every choice back as it is at the first start.
constexpr int letter_style_option = 8;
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

// The AlternativeEndings entry that each ending option changes, by option
// 1 to 7: the entry differs from its start-up text exactly while the
// option's alternative is in use, every option being a toggle.
constexpr std::array<int, 8> entry_of_option = {0, 1, 2, 3, 4, 5, passive_in_use, alternative_perfect};

constexpr int label_column = 15;
constexpr int in_use_column = 57;

void write_at(Screen& screen, int row, int column, std::string_view text) {
  screen.locate(row, column);
  screen.write(text);
}

// One option line: the label, then in colour 4 the ending in use and, one
// print zone on, the alternatives.
void write_option(Screen& screen, int row, std::string_view label, const std::string& in_use,
                  std::string_view alternatives) {
  screen.set_text_colour(colour::text);
  write_at(screen, row, label_column, label);
  screen.set_text_colour(colour::emphasis);
  screen.write(in_use, After::next_zone);
  screen.write(alternatives);
}

void draw_configuration(Program& program, int style) {
  Screen& screen = program.screen;
  const auto& stem_classes = program.nominal_tables.stem_classes;
  const auto& alternatives = program.alternative_endings;

  draw_title_bar(program);
  screen.set_text_colour(colour::heading);
  write_at(screen, 5, 38, "C O N F I G U R A C I O N");
  screen.set_text_colour(colour::text);
  write_at(screen, 7, label_column, "Inicialmente, este programa emplea las terminaciones y desinencias más"_cp);
  write_at(screen, 8, label_column, "frecuentes en los textos clásicos y recientes."_cp);
  write_at(screen, 10, label_column, "De todas formas, hay algunas alternativas:");
  write_at(screen, 12, in_use_column, "Ahora es");
  write_at(screen, 12, 71, "Puede ser");

  write_option(screen, 14, "1. Acusativo singular de temas en -i      ", "-" + stem_classes[i_stems].endings[acc_sg],
               "-im, -em");
  write_option(screen, 15, "2. Ablativo  singular de temas en -i      ", "-" + stem_classes[i_stems].endings[abl_sg],
               "-i, -e");
  write_option(screen, 16, "3. Acusativo plural   de temas en -i      ", "-" + stem_classes[i_stems].endings[acc_pl],
               "-is, -es");
  write_option(screen, 17, "4. Dativo  singular de temas en -u        ", "-" + stem_classes[u_stems].endings[dat_sg],
               "-u, -ui");
  write_option(screen, 18, "5. Dat.-abl. plural de temas en -u        ", "-" + stem_classes[u_stems].endings[dat_pl],
               "-ubus, -ibus");
  write_option(screen, 20, "6. 2ª singular pasiva (tema de presente)  "_cp, "-r" + alternatives[passive_in_use],
               "-ris, -re");
  write_option(screen, 21, "7. 3ª plural del perfecto de indicativo   "_cp,
               "-" + program.verbal_tables.perfect_endings[perfect_third_plural], "-erunt, -ere");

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
  for (int option = 1; option < letter_style_option; ++option) {
    const auto entry = static_cast<std::size_t>(entry_of_option[static_cast<std::size_t>(option)]);
    choices.alternative[static_cast<std::size_t>(option)] =
        program.alternative_endings[entry] != AlternativeEndingsData[entry];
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
