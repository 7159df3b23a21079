// The settings file's lines: one key for each option of the configuration
// screen, named so that a person can read and edit the file.
#include "app/settings_text.hpp"

#include <array>
#include <cstddef>

#include "screen/cp437.hpp"
#include "tables/alternative_options.hpp"
#include "tables/messages.hpp"

namespace vorsa {

namespace {

// Each ending option is a line of its settings key, with the option's usual
// ending or its alternative; ConfigurationChoices counts them from 1.
static_assert(std::tuple_size_v<decltype(ConfigurationChoices::alternative)> == AlternativeOptions.size() + 1);
constexpr int ending_options = static_cast<int>(AlternativeOptions.size());

constexpr std::string_view letter_style_key = "estilo_letra";
constexpr int letter_styles = 3;

// The option of the letter style among the keys, after the seven endings.
constexpr int letter_style_option = ending_options + 1;

constexpr std::string_view header =
    "# Vorsa: ajustes de la pantalla de configuración: la terminación en uso de cada opción y el tipo de "
    "letra (0, 1 o 2).\n";

constexpr std::string_view blanks = " \t";

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A text from the file, quoted for a one-line message.
std::string quoted(std::string_view text) { return "\"" + quoted_input(text) + "\""; }

std::string_view key_of_option(int option) {
  return option == letter_style_option ? letter_style_key : alternative_option(option).settings_key;
}

// The option a key names, or 0 for a key of no option.
int option_of_key(std::string_view key) {
  if (key == letter_style_key) {
    return letter_style_option;
  }
  for (int option = 1; option <= ending_options; ++option) {
    if (key == alternative_option(option).settings_key) {
      return option;
    }
  }
  return 0;
}

// Takes the value of one option into the choices, or says why it cannot.
std::string take_value(int option, std::string_view value, ConfigurationChoices& choices) {
  const std::string key(key_of_option(option));
  if (option == letter_style_option) {
    if (value.size() == 1 && value[0] >= '0' && value[0] < '0' + letter_styles) {
      choices.letter_style = value[0] - '0';
      return {};
    }
    return message::fill(message::LetterStyleValue, {key, quoted(value)});
  }
  const AlternativeOption& setting = alternative_option(option);
  if (value == setting.usual || value == setting.alternative) {
    choices.alternative[static_cast<std::size_t>(option)] = value == setting.alternative;
    return {};
  }
  return message::fill(message::EndingValue, {key, setting.usual, setting.alternative, quoted(value)});
}

}  // namespace

std::string format_settings(const ConfigurationChoices& choices) {
  std::string text(header);
  for (int option = 1; option <= ending_options; ++option) {
    const AlternativeOption& setting = alternative_option(option);
    text += std::string(setting.settings_key) + " = ";
    text += choices.alternative[static_cast<std::size_t>(option)] ? setting.alternative : setting.usual;
    text += "\n";
  }
  text += std::string(letter_style_key) + " = " + std::to_string(choices.letter_style) + "\n";
  return text;
}

SettingsReading parse_settings(std::string_view text) {
  SettingsReading reading;
  const auto problem = [&reading](int line, std::string message) {
    reading.problems.push_back({line, std::move(message)});
  };
  if (text.empty()) {
    problem(1, std::string(message::EmptyFile));
    return reading;
  }
  std::array<bool, letter_style_option + 1> seen{};  // by option
  int line_number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++line_number;
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    line = trimmed(line);
    if (line.empty() || line.front() == '#') {
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      problem(line_number, message::fill(message::NotAKeyValueLine, {quoted(line)}));
      continue;
    }
    const std::string_view key = trimmed(line.substr(0, equals));
    const int option = option_of_key(key);
    if (option == 0) {
      problem(line_number, message::fill(message::UnknownSetting, {quoted(key)}));
      continue;
    }
    if (seen[static_cast<std::size_t>(option)]) {
      problem(line_number, message::fill(message::SettingRepeated, {quoted(key)}));
      continue;
    }
    seen[static_cast<std::size_t>(option)] = true;
    std::string why = take_value(option, trimmed(line.substr(equals + 1)), reading.choices);
    if (!why.empty()) {
      problem(line_number, std::move(why));
    }
  }
  for (int option = 1; option <= letter_style_option; ++option) {
    if (!seen[static_cast<std::size_t>(option)]) {
      problem(line_number, message::fill(message::NoLineFor, {key_of_option(option)}));
    }
  }
  return reading;
}

}  // namespace vorsa
