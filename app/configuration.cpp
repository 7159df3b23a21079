// The configuration screen: seven endings toggled with their alternatives by
// exchanging cells of the working tables, and the letter style of the tables.
#include <string>
#include <string_view>

#include "app/shell_screens.hpp"
#include "screen/cp437.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"
#include "tables/alternative_exchange.hpp"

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

// AlternativeEndings entry of the second-person passive ending in use.
constexpr int passive_in_use = 7;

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

  screen.set_text_colour(colour::text);
  write_at(screen, 26, label_column, "Para cambiar una terminación, teclea su número."_cp);
  write_at(screen, 27, label_column, "Para salir, pulsa ENTER");
  write_at(screen, 28, label_column, "Los cambios no tendrán efecto hasta que se decline una palabra nueva."_cp);
}

// The numeric value of a one-character text: its digit, or 0 for any other.
int digit_value(int character) { return character >= '0' && character <= '9' ? character - '0' : 0; }

// The option of a key: the digit of its code's low byte, so that ENTER, ESC,
// letters and the extended keys all give 0.
int option_of_key(int key_code) { return digit_value(key_code & 0xFF); }

}  // namespace

void show_configuration(Program& program) {
  for (;;) {
    const std::string& font_code = program.settings.font_code;
    int style = font_code.empty() ? 0 : digit_value(font_code.back());
    draw_configuration(program, style);
    const int option = option_of_key(program.screen.wait_key());
    switch (option) {
      case 1:
      case 2:
      case 3:
      case 4:
      case 5:
      case 6:
      case 7:
        exchange_alternative_ending(option, program.nominal_tables, program.verbal_tables, program.alternative_endings);
        break;
      case 8:
        style = (style + 1) % 3;
        program.settings.font_code = "f0" + std::to_string(style);
        break;
      case 9: break;
      default: program.screen.clear(); return;
    }
  }
}

}  // namespace vorsa
