// Verb forms from the stems of the current verb and the working tables.
#include "inflection/verb_forms.hpp"

#include <cassert>
#include <string>

#include "inflection/text.hpp"
#include "tables/one_based.hpp"

namespace vorsa {

namespace {

// The sum tense of a perfect-system tense built on the participle:
// perfect with the present (amatus sum), pluperfect with the imperfect ...
Tense sum_tense_of(PerfectTense tense) { return static_cast<Tense>(static_cast<int>(tense)); }

Form on_participle(std::string_view stem, const std::string& participle_ending, const std::string& auxiliary) {
  return {std::string(stem), participle_ending + auxiliary};
}

}  // namespace

Form ending_form(std::string_view stem, const std::string& cell) {
  // A missing form stands alone, without the stem.
  if (cell == "-") {
    return missing_form();
  }
  return {std::string(stem), cell};
}

Form present_system_form(std::string_view stem, int conjugation, const VerbalTables& tables, Tense tense, Voice voice,
                         int person) {
  const auto& row = row_of(tables.verb_endings, verb_ending_row(tense, voice, person));
  return ending_form(stem, row_of(row, conjugation));
}

Form present_system_form(const VerbState& verb, const VerbalTables& tables, Tense tense, Voice voice, int person) {
  return present_system_form(verb.present_stem, verb.conjugation, tables, tense, voice, person);
}

Form perfect_active_form(const VerbState& verb, const VerbalTables& tables, PerfectTense tense, int person) {
  return ending_form(verb.perfect_stem, row_of(tables.perfect_endings, perfect_ending_row(tense, person)));
}

const std::string& participle_ending(const VerbalTables& tables, int gender, int person) {
  assert(gender >= 1 && gender <= 3 && "genders are 1 to 3");
  assert(person >= 1 && person <= PersonCount && "persons are 1 to 6");
  return row_of(tables.participle_endings, person <= 3 ? gender : gender + 3);
}

Form perfect_passive_form(const VerbState& verb, const VerbalTables& tables, PerfectTense tense, int gender,
                          int person) {
  return on_participle(verb.supine_stem, participle_ending(tables, gender, person),
                       row_of(tables.sum_forms, sum_form_row(sum_tense_of(tense), person)));
}

Form periphrastic_participle(const VerbState& verb, const VerbalTables& tables, Periphrastic kind) {
  if (kind == Periphrastic::active) {
    return {verb.supine_stem + "ur", ""};
  }
  // The gerundive without its "us": "am" + "and", "capi" + "end".
  const std::string& gerundive = row_of(row_of(tables.verb_endings, nominal_row::gerundive), verb.conjugation);
  return {verb.present_stem, drop_last(gerundive, 2)};
}

Form periphrastic_form(const VerbState& verb, const VerbalTables& tables, Periphrastic kind, Tense tense, int gender,
                       int person) {
  const Form participle = periphrastic_participle(verb, tables, kind);
  return {participle.stem, participle.ending + participle_ending(tables, gender, person) +
                               row_of(tables.sum_forms, sum_form_row(tense, person))};
}

Form periphrastic_perfect_form(const VerbState& verb, const VerbalTables& tables, Periphrastic kind, PerfectTense tense,
                               int gender, int person) {
  const Form participle = periphrastic_participle(verb, tables, kind);
  return {participle.stem, participle.ending + participle_ending(tables, gender, person) + "fu" +
                               row_of(tables.perfect_endings, perfect_ending_row(tense, person))};
}

NominalForms nominal_forms(const VerbState& verb, const VerbalTables& tables) {
  NominalForms forms;
  for (int i = 1; !verb.present_form.empty() && i <= static_cast<int>(forms.present.size()); ++i) {
    const std::string& ending =
        row_of(row_of(tables.verb_endings, nominal_row::present_infinitive_active + i - 1), verb.conjugation);
    forms.present[static_cast<std::size_t>(i - 1)] = {verb.present_stem,
                                                      ending + row_of(tables.present_nominal_forms, i).suffix};
  }
  forms.perfect_infinitive = {verb.perfect_form + "sse", ""};
  for (int i = 1; i <= static_cast<int>(forms.supine.size()); ++i) {
    forms.supine[static_cast<std::size_t>(i - 1)] = {verb.supine_stem, row_of(tables.perfect_nominal_forms, i).suffix};
  }
  return forms;
}

}  // namespace vorsa
