// The column cut of the verb's stems and the gender status of the verb screens.
#include "verbal/screen_parts.hpp"

#include "inflection/verb_analysis.hpp"
#include "screen/cp437.hpp"
#include "tables/one_based.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

using namespace literals;

namespace {

// Widest texts the conjugation screens leave room for.
constexpr std::size_t PresentStemWidth = 5;
constexpr std::size_t PerfectFormWidth = 6;
constexpr std::size_t SupineFormWidth = 7;

// A text longer than width keeps only its last width characters, after a "-".
void shorten(std::string& text, std::size_t width) {
  if (text.size() > width) {
    text = "-" + text.substr(text.size() - width);
  }
}

}  // namespace

VerbState verb_for_columns(const VerbState& verb, const VerbalTables& tables) {
  VerbState shown = verb;
  shorten(shown.present_stem, PresentStemWidth);
  shorten(shown.perfect_form, PerfectFormWidth);
  shorten(shown.supine_form, SupineFormWidth);
  complete_verb_state(shown, tables);
  return shown;
}

Form with_alternatives(const Form& form, const std::vector<Form>& alternatives) {
  Form shown = form;
  for (const Form& alternative : alternatives) {
    shown.ending += " / " + alternative.whole();
  }
  return shown;
}

std::string gender_status(const VerbalTables& tables, int gender, std::string_view arrows) {
  std::string text = "Género: "_cp.str();
  text += row_of(tables.gender_labels, gender);
  text += " ( ";
  text += arrows;
  text += " )";
  return text;
}

}  // namespace vorsa
