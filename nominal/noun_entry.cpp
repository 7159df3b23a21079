// The entry screen of a dictionary entry and its analysis into the current
// noun: rule search by the second datum, the corrections and questions the
// endings leave open, and the building of the case forms of each gender slot.
#include "nominal/noun_entry.hpp"

#include <array>
#include <cassert>
#include <cmath>
#include <string>
#include <string_view>

#include "inflection/text.hpp"
#include "screen/cp437.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"

namespace vorsa {

using namespace literals;

namespace {

constexpr int LastSearchedRule = 14;
constexpr int NoRuleFound = LastSearchedRule + 1;
constexpr int PromptColumn = 30;
constexpr int MessageRow = 22;  // two rows below the prompt of the second datum

// The genitive-plural question: gender or adjective, then the marker of the
// genitive plural at character 28 of every option.
constexpr std::array<std::string_view, 8> GenitivePluralOptions = {
    "masculino y tiene gen. pl. -um",   // 1
    "femenino                   -um",   // 2
    "neutro                     -um",   // 3
    "adjetivo                   -um",   // 4
    "masculino                  -ium",  // 5
    "femenino                   -ium",  // 6
    "neutro                     -ium",  // 7
    "adjetivo                   -ium",  // 8
};
constexpr bool markers_aligned() {
  for (const std::string_view option : GenitivePluralOptions) {
    if (option.find('-') != 27) {
      return false;
    }
  }
  return true;
}
static_assert(markers_aligned(), "the -um / -ium marker must begin at character 28");
constexpr int FirstIStemOption = 5;
constexpr int AdjectiveUmOption = 4;
constexpr int AdjectiveIumOption = 8;

char last_letter(std::string_view text) { return text.empty() ? '\0' : text.back(); }

CaseForms& slot_forms(NounState& noun, int slot) {
  assert(slot >= 1 && slot <= 3 && "gender slots are 1 to 3");
  return noun.forms[static_cast<std::size_t>(slot)];
}

std::string& form(CaseForms& forms, int case_position) { return forms[static_cast<std::size_t>(case_position)]; }

const StemClass& stem_class_of(const Program& program) {
  const int row = round_half_even(program.noun.class_code);
  assert(row >= 1 && row <= 6 && "class_code must name a stem class: analyse a word first");
  return program.nominal_tables.stem_classes[static_cast<std::size_t>(row)];
}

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

// The label in colour 1, two print zones on, then the datum typed in colour 4.
std::string read_datum(Program& program, int row, std::string_view label) {
  Screen& screen = program.screen;
  screen.set_text_colour(colour::text);
  screen.locate(row, PromptColumn);
  screen.write(label, After::next_zone);
  screen.next_zone();
  screen.set_text_colour(colour::emphasis);
  return lower_case(screen.read_line());
}

// "bonus bona", "pulcher pulchra" and the plural "boni bonae" are
// adjectives of three terminations.
bool needs_third_datum(const NounState& noun) {
  return (noun.datum2.ends_with('a') && (noun.datum1.ends_with("us") || noun.datum1.ends_with('r'))) ||
         (noun.datum2.ends_with("ae") && noun.datum1.ends_with('i'));
}

void ask_genitive_plural(Program& program) {
  NounState& noun = program.noun;
  draw_title_bar(program);
  program.menu_items[0] = noun.entry_text + "  es un";
  for (std::size_t i = 0; i < GenitivePluralOptions.size(); ++i) {
    program.menu_items[i + 1] = GenitivePluralOptions[i];
  }
  int selection = 1;
  const int chosen = option_menu(program, static_cast<int>(GenitivePluralOptions.size()), selection, 40);
  if (chosen >= FirstIStemOption) {
    noun.class_code = 4.0F;
  }
  if (chosen == AdjectiveUmOption || chosen == AdjectiveIumOption) {
    noun.gender = "2";
  } else {
    noun.gender = GenitivePluralOptions[static_cast<std::size_t>(chosen - 1)].substr(0, 1);
  }
}

void ask_gender(Program& program) {
  draw_title_bar(program);
  program.menu_items[0] = "¿Qué género tiene este nombre?"_cp.str();
  program.menu_items[1] = "Masculino";
  program.menu_items[2] = "Femenino";
  int selection = 1;
  program.noun.gender = option_menu(program, 2, selection, 26) == 1 ? "m" : "f";
}

// What the genitive alone cannot tell, read from the nominative's last letter.
void correct_by_nominative(Program& program) {
  NounState& noun = program.noun;
  const char last = last_letter(noun.datum1);
  switch (noun.rule_index) {
    case 10:  // third declension in -is
      if (last == 'e') {
        noun.gender = "n";  // mare maris: neuter i-stem
        noun.class_code = 4.0F;
      } else if (last == 'o') {
        noun.gender = "a";  // homo hominis, ratio rationis
      } else if (last == 'c' || last == 't') {
        noun.gender = "n";  // lac lactis, caput capitis
      } else if (noun.datum1 == noun.datum2) {
        noun.class_code = 4.0F;  // parisyllabic: civis civis
        noun.gender = "a";
      } else {
        ask_genitive_plural(program);
      }
      break;
    case 1:
    case 3:
    case 4:
    case 6:  // plural genitives: membra membrorum
      if (last == 'a') {
        noun.gender = "n";
      }
      break;
    case 8:  // genu genus
      if (last == 'u') {
        noun.gender = "n";
      }
      break;
    case 14:  // templum templi
      if (last == 'm') {
        noun.gender = "n";
      }
      break;
    default: break;
  }
}

void put_irregular_forms(const Program& program, CaseForms& forms) {
  for (const IrregularNoun& irregular : program.nominal_tables.irregular_forms) {
    if (program.noun.datum1 != irregular.datum1) {
      continue;
    }
    for (std::size_t k = case_slot::nom_sg; k < irregular.forms.size(); ++k) {
      if (!irregular.forms[k].empty()) {
        forms[k] = irregular.forms[k];
      }
    }
  }
}

}  // namespace

bool enter_noun(Program& program) {
  NounState& noun = program.noun;
  draw_entry_screen(program);
  noun.class_code = 0.0F;
  noun.gender.clear();
  noun.number.clear();
  noun.datum3.clear();
  noun.datum1 = read_datum(program, 17, "Primer dato");
  noun.datum2 = read_datum(program, 20, "Segundo dato");
  if (needs_third_datum(noun)) {
    noun.datum3 = read_datum(program, 23, "Tercer dato");
    build_three_terminations(program);
    return true;
  }
  if (!match_genitive_rule(program)) {
    return false;
  }
  apply_genitive_rule(program);
  correct_by_nominative(program);
  if (noun.gender == "a") {
    ask_gender(program);
  }
  build_forms(program, 1);
  return true;
}

bool match_genitive_rule(Program& program) {
  NounState& noun = program.noun;
  const std::string genitive = noun.datum2 + ' ';
  for (int row = 1; row <= LastSearchedRule; ++row) {
    const GenitiveRule& rule = program.nominal_tables.genitive_rules[static_cast<std::size_t>(row)];
    if (genitive.find(rule.ending + ' ') == std::string::npos) {
      continue;
    }
    // "-orum"/"-arum" only for a genitive at least two characters longer than
    // the nominative (not "forum fori"); "-ei" only for a nominative in "-es"
    // (not "deus dei", which falls to "-i").
    if ((row == 1 || row == 2) && noun.datum2.size() <= noun.datum1.size() + 1) {
      continue;
    }
    if (row == 9 && !noun.datum1.ends_with("es")) {
      continue;
    }
    noun.rule_index = row;
    return true;
  }
  noun.rule_index = NoRuleFound;
  Screen& screen = program.screen;
  screen.set_text_colour(colour::emphasis);
  screen.locate(MessageRow, 1);
  screen.next_zone();
  screen.write("No me suena. Pulsa una tecla.");
  screen.wait_key();
  screen.set_text_colour(colour::text);
  return false;
}

void apply_genitive_rule(Program& program) {
  NounState& noun = program.noun;
  assert(noun.rule_index >= 1 && noun.rule_index <= 17 && "rule_index must name a row of GenitiveRules");
  const GenitiveRule& rule = program.nominal_tables.genitive_rules[static_cast<std::size_t>(noun.rule_index)];
  noun.entry_text = noun.datum1 + "  " + noun.datum2;
  form(slot_forms(noun, 1), case_slot::nom_sg) = noun.datum1;
  // Comparatives keep their whole nominative: melior melius.
  noun.stem = noun.rule_index == 5 ? noun.datum1 : drop_last(noun.datum2, rule.cut);
  noun.class_code = rule.class_code;
  if (noun.gender.empty()) {
    noun.gender = rule.gender;
  }
  if (noun.number.empty()) {
    noun.number = rule.number;
  }
}

void build_forms(Program& program, int slot) {
  NounState& noun = program.noun;
  const StemClass& stem_class = stem_class_of(program);
  CaseForms& forms = slot_forms(noun, slot);
  const auto ending = [&stem_class](int index) -> const std::string& {
    return stem_class.endings[static_cast<std::size_t>(index)];
  };

  form(forms, case_slot::stem) = noun.stem + ending(stem_ending::stem_vowel);
  for (int k = stem_ending::first_case_slot; k <= case_slot::abl_pl; ++k) {
    form(forms, k) = noun.stem + ending(k - 2);
  }
  const std::string& nominative = form(forms, case_slot::nom_sg);
  form(forms, case_slot::voc_sg) = nominative;
  if (static_cast<int>(noun.class_code) == 2) {
    // Second declension: vicus vice, but ager and vir keep the nominative
    // and filius makes fili.
    if (!nominative.ends_with('r')) {
      form(forms, case_slot::voc_sg) = noun.stem + "e";
    }
    if (nominative.ends_with("ius")) {
      form(forms, case_slot::voc_sg) = noun.stem;
    }
  }
  const std::string neuter_plural = noun.stem + ending(stem_ending::neuter_plural);

  if (noun.gender == "2") {
    // Slot 2 is the neuter: it shares the oblique cases with slot 1.
    CaseForms& common = slot_forms(noun, 1);
    CaseForms& neuter = slot_forms(noun, 2);
    const float whole = std::floor(noun.class_code);
    const std::string& neuter_nominative = noun.class_code == whole ? noun.datum1 : noun.datum2;
    form(neuter, case_slot::stem) = form(common, case_slot::stem);
    for (int k = case_slot::nom_sg; k <= case_slot::acc_sg; ++k) {
      form(neuter, k) = neuter_nominative;
    }
    for (int k = case_slot::gen_sg; k <= case_slot::abl_sg; ++k) {
      form(neuter, k) = form(common, k);
    }
    for (int k = case_slot::nom_pl; k <= case_slot::acc_pl; ++k) {
      form(neuter, k) = neuter_plural;
    }
    for (int k = case_slot::gen_pl; k <= case_slot::abl_pl; ++k) {
      form(neuter, k) = form(common, k);
    }
  } else if (noun.gender == "n") {
    form(forms, case_slot::voc_sg) = nominative;
    form(forms, case_slot::acc_sg) = nominative;
    for (int k = case_slot::nom_pl; k <= case_slot::acc_pl; ++k) {
      form(forms, k) = neuter_plural;
    }
  } else {
    put_irregular_forms(program, forms);
    form(forms, case_slot::voc_pl) = form(forms, case_slot::nom_pl);
    form(forms, case_slot::abl_pl) = form(forms, case_slot::dat_pl);
  }
}

void build_three_terminations(Program& program) {
  NounState& noun = program.noun;
  noun.entry_text = noun.datum1 + "  " + noun.datum2 + "  " + noun.datum3;
  if (noun.datum2.ends_with('a')) {
    noun.stem = drop_last(noun.datum2, 1);  // bonus bona bonum
    noun.number.clear();
  } else {
    noun.stem = drop_last(noun.datum2, 2);  // boni bonae bona
    noun.number = "p";
  }
  // Masculine in slot 1, with a provisional neuter in slot 2.
  noun.class_code = 2.0F;
  noun.gender = "2";
  form(slot_forms(noun, 1), case_slot::nom_sg) = noun.datum1;
  build_forms(program, 1);
  CaseForms& neuter = slot_forms(noun, 2);
  for (int k = case_slot::nom_sg; k <= case_slot::acc_sg; ++k) {
    form(neuter, k) = noun.datum3;
  }
  // Feminine of the first declension in slot 3, then feminine and neuter
  // change places so that the columns read masculine, feminine, neuter.
  noun.class_code = 1.0F;
  noun.gender = "3";
  form(slot_forms(noun, 3), case_slot::nom_sg) = noun.datum2;
  build_forms(program, 3);
  std::swap(noun.forms[2], noun.forms[3]);
}

}  // namespace vorsa
