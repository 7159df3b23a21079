// The seven alternative-ending options, numbered 1 to 7 as the
// configuration screen shows them: what the screen, the settings file, the
// exchange of the working tables and the help text all say about each.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vorsa {

// The cells of the working tables an option exchanges.
enum class ExchangedCells : std::uint8_t {
  i_stem_accusative_singular,
  i_stem_ablative_singular,
  i_stem_accusative_plural,
  u_stem_dative_singular,
  u_stem_dative_ablative_plural,  // one ending in both cases
  second_singular_passive,        // the present system outside the imperatives
  perfect_third_plural,           // of the indicative
};

// Which of the two endings the configuration screen names first.
enum class ListedFirst : std::uint8_t { alternative, usual };

struct AlternativeOption {
  std::string_view label;         // on the configuration screen, in UTF-8
  std::string_view settings_key;  // of its line in the settings file
  std::string_view usual;         // the ending in use at the first start
  std::string_view alternative;   // the less frequent one
  ListedFirst listed_first;
  ExchangedCells cells;
};

// clang-format off
inline constexpr std::array<AlternativeOption, 7> AlternativeOptions = {{
    // label                                     settings key                      usual    alt.    listed first              cells
    {"Acusativo singular de temas en -i",       "acusativo_singular_temas_i",     "em",    "im",   ListedFirst::alternative, ExchangedCells::i_stem_accusative_singular},     // 1
    {"Ablativo  singular de temas en -i",       "ablativo_singular_temas_i",      "e",     "i",    ListedFirst::alternative, ExchangedCells::i_stem_ablative_singular},       // 2
    {"Acusativo plural   de temas en -i",       "acusativo_plural_temas_i",       "es",    "is",   ListedFirst::alternative, ExchangedCells::i_stem_accusative_plural},       // 3
    {"Dativo  singular de temas en -u",         "dativo_singular_temas_u",        "ui",    "u",    ListedFirst::alternative, ExchangedCells::u_stem_dative_singular},         // 4
    {"Dat.-abl. plural de temas en -u",         "dativo_ablativo_plural_temas_u", "ibus",  "ubus", ListedFirst::alternative, ExchangedCells::u_stem_dative_ablative_plural},  // 5
    {"2ª singular pasiva (tema de presente)",   "segunda_singular_pasiva",        "ris",   "re",   ListedFirst::usual,       ExchangedCells::second_singular_passive},        // 6
    {"3ª plural del perfecto de indicativo",    "tercera_plural_perfecto",        "erunt", "ere",  ListedFirst::usual,       ExchangedCells::perfect_third_plural},           // 7
}};
// clang-format on

// The option of number 1 to 7.
constexpr const AlternativeOption& alternative_option(int option) {
  return AlternativeOptions.at(static_cast<std::size_t>(option - 1));
}

}  // namespace vorsa
