// Verb forms from the stems of the current verb and the working tables.
#include "inflection/verb_forms.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>

#include "inflection/text.hpp"
#include "inflection/verb_paradigms.hpp"
#include "tables/alternative_exchange.hpp"
#include "tables/one_based.hpp"

namespace vorsa {

namespace {

// The sum tense of a perfect-system tense built on the participle:
// perfect with the present (amatus sum), pluperfect with the imperfect ...
Tense sum_tense_of(PerfectTense tense) { return static_cast<Tense>(static_cast<int>(tense)); }

// A form of the perfect system on the participle, its ending made where the
// form is returned: a table makes hundreds.
Form on_participle(std::string_view stem, const std::string& participle_ending, const std::string& auxiliary) {
  Form form{std::string(stem), participle_ending};
  form.ending += auxiliary;
  return form;
}

constexpr int Neuter = 3;
constexpr int ThirdSingular = 3;

Form regular_present_form(std::string_view stem, int conjugation, const VerbalTables& tables, Tense tense, Voice voice,
                          int person) {
  const auto& row = row_of(tables.verb_endings, verb_ending_row(tense, voice, person));
  return ending_form(stem, row_of(row, conjugation));
}

// A whole irregular form of the second person singular passive (ferris,
// ferreris) ends as the working tables end the regular ones, so that
// choosing -re in the configuration gives ferre and ferrere beside amare.
std::string with_working_passive_ending(std::string_view cell, const VerbalTables& tables, Tense tense, Voice voice,
                                        int person) {
  std::string form(cell);
  if (form.ends_with("ris") && is_second_singular_passive_row(verb_ending_row(tense, voice, person))) {
    form.replace(form.size() - 2, 2, second_singular_passive_tail(tables));
  }
  return form;
}

Form present_form_of(std::string_view stem, int conjugation, const IrregularParadigm* paradigm,
                     const VerbalTables& tables, Tense tense, Voice voice, int person) {
  if (paradigm != nullptr) {
    const std::string_view cell = paradigm_cell(*paradigm, tense, voice, person);
    if (!cell.empty()) {
      return paradigm_form(compound_prefix(stem, *paradigm),
                           with_working_passive_ending(cell, tables, tense, voice, person));
    }
  }
  return regular_present_form(stem, conjugation, tables, tense, voice, person);
}

// Whether a form on the participle exists in this gender and person: not
// for a verb without a passive; for eo only in the impersonal itum est.
bool has_passive(PassiveForms passive, int gender, int person) {
  switch (passive) {
    case PassiveForms::full: return true;
    case PassiveForms::impersonal: return gender == Neuter && person == ThirdSingular;
    case PassiveForms::none: break;
  }
  return false;
}

// Whether the verb has the form of a row of PerfectNominalForms.
bool has_supine_form(const VerbState& verb, int supine_row) {
  // An intransitive verb has no perfect participle of its own: only the
  // neuter of its impersonal perfect (ventum est).
  if (supine_row == supine_row::perfect_participle && passive_forms(verb) == PassiveForms::impersonal) {
    return false;
  }
  const IrregularParadigm* paradigm = paradigm_of(verb);
  return paradigm == nullptr || paradigm->on_supine.at(static_cast<std::size_t>(supine_row - 1)) != "-";
}

std::vector<Form> alternatives_of(const VerbState& verb, int ending_row, int supine_row) {
  std::vector<Form> forms;
  for (const AlternativeForm& alternative : AlternativeForms) {
    // The cell first: it rules out almost every row without a text compared.
    if (alternative.ending_row == ending_row && alternative.supine_row == supine_row &&
        alternative.present == verb.present_form &&
        (alternative.not_perfect.empty() || alternative.not_perfect != verb.perfect_form)) {
      forms.push_back({std::string(alternative.form), ""});
    }
  }
  return forms;
}

}  // namespace

Form ending_form(std::string_view stem, const std::string& cell) {
  // A missing form stands alone, without the stem.
  if (cell == "-") {
    return missing_form();
  }
  return {std::string(stem), cell};
}

Form present_nominal_form(const VerbState& verb, const VerbalTables& tables, int ending_row) {
  if (ending_row == nominal_row::present_infinitive_passive && is_semi_deponent(verb)) {
    return missing_form();  // gaudeo: no gauderi
  }
  if (ending_row == nominal_row::present_participle && verb.irregular != 0 &&
      !irregular_verb(verb.irregular).present_participle.empty()) {
    return {std::string(irregular_verb(verb.irregular).present_participle), ""};  // absens, potens
  }
  if (const IrregularParadigm* paradigm = paradigm_of(verb)) {
    const std::string_view cell = paradigm_nominal_cell(*paradigm, ending_row);
    if (!cell.empty()) {
      return paradigm_form(compound_prefix(verb.present_stem, *paradigm), cell);
    }
  }
  Form form = ending_form(verb.present_stem, row_of(row_of(tables.verb_endings, ending_row), verb.conjugation));
  if (ending_row == nominal_row::gerundive && form != missing_form() &&
      passive_forms(verb) == PassiveForms::impersonal) {
    form.ending = drop_last(form.ending, 2) + "um";  // veniendum (est): only the impersonal neuter
  }
  return form;
}

Form present_system_form(std::string_view stem, int conjugation, const VerbalTables& tables, Tense tense, Voice voice,
                         int person) {
  return present_form_of(stem, conjugation, paradigm_of_stem(stem, conjugation), tables, tense, voice, person);
}

PresentFacts present_facts(const VerbState& verb) {
  return {paradigm_of(verb), is_semi_deponent(verb), passive_forms(verb)};
}

Form present_system_form(const VerbState& verb, const VerbalTables& tables, Tense tense, Voice voice, int person) {
  return present_system_form(verb, present_facts(verb), tables, tense, voice, person);
}

Form present_system_form(const VerbState& verb, const PresentFacts& facts, const VerbalTables& tables, Tense tense,
                         Voice voice, int person) {
  if (voice == Voice::passive && facts.semi_deponent) {
    return missing_form();  // gaudeo has no gaudeor
  }
  const bool imperative = tense == Tense::present_imperative || tense == Tense::future_imperative;
  if (voice == Voice::passive && (person != ThirdSingular || imperative) && facts.passive == PassiveForms::impersonal) {
    return missing_form();  // venio: only venitur, veniebatur ...
  }
  return present_form_of(verb.present_stem, verb.conjugation, facts.paradigm, tables, tense, voice, person);
}

std::array<Form, PersonCount> present_system_persons(std::string_view stem, int conjugation, const VerbalTables& tables,
                                                     Tense tense, Voice voice) {
  const IrregularParadigm* paradigm = paradigm_of_stem(stem, conjugation);
  std::array<Form, PersonCount> forms;
  for (int person = 1; person <= PersonCount; ++person) {
    forms[static_cast<std::size_t>(person - 1)] =
        present_form_of(stem, conjugation, paradigm, tables, tense, voice, person);
  }
  return forms;
}

bool has_alternative_forms(const VerbState& verb) {
  return std::any_of(AlternativeForms.begin(), AlternativeForms.end(),
                     [&verb](const AlternativeForm& alternative) { return alternative.present == verb.present_form; });
}

std::vector<Form> present_system_alternatives(const VerbState& verb, Tense tense, Voice voice, int person) {
  return alternatives_of(verb, verb_ending_row(tense, voice, person), 0);
}

Form perfect_imperative_form(const VerbState& verb, int person) {
  const IrregularParadigm* paradigm = paradigm_of(verb);
  if (paradigm == nullptr || verb.perfect_form.empty()) {
    return missing_form();
  }
  constexpr int SecondSingular = 2;
  constexpr int SecondPlural = 5;
  const std::string_view cell = person == SecondSingular ? paradigm->perfect_imperative[0]
                                : person == SecondPlural ? paradigm->perfect_imperative[1]
                                                         : std::string_view("-");
  return cell.empty() ? missing_form() : paradigm_form("", cell);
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
  return perfect_passive_form(verb, passive_forms(verb), tables, tense, gender, person);
}

Form perfect_passive_form(const VerbState& verb, PassiveForms passive, const VerbalTables& tables, PerfectTense tense,
                          int gender, int person) {
  if (!has_passive(passive, gender, person)) {
    return missing_form();
  }
  return on_participle(verb.supine_stem, participle_ending(tables, gender, person),
                       row_of(tables.sum_forms, sum_form_row(sum_tense_of(tense), person)));
}

Form periphrastic_participle(const VerbState& verb, const VerbalTables& tables, Periphrastic kind) {
  if (kind == Periphrastic::active) {
    if (!has_supine_form(verb, supine_row::future_participle)) {
      return missing_form();
    }
    return {future_participle_stem(verb) + "ur", ""};
  }
  // The gerundive without its "us": "am" + "and", "capi" + "end", "eund".
  const Form gerundive = present_nominal_form(verb, tables, nominal_row::gerundive);
  if (gerundive == missing_form()) {
    return gerundive;
  }
  if (gerundive.ending.empty()) {
    return {drop_last(gerundive.stem, 2), ""};
  }
  return {gerundive.stem, drop_last(gerundive.ending, 2)};
}

namespace {

// Whether a periphrastic exists in this gender and person: not where its
// participle is missing, nor a passive one where the verb has no such passive.
bool has_periphrastic(const Form& participle, PassiveForms passive, Periphrastic kind, int gender, int person) {
  const bool missing = participle.ending.empty() && participle.stem == "-";
  return !missing && (kind == Periphrastic::active || has_passive(passive, gender, person));
}

// The entry of AgreeingParticiple::endings for a gender 1 to 3 and a person 1 to 6.
std::size_t agreement_index(int gender, int person) {
  return static_cast<std::size_t>(person <= 3 ? gender : gender + 3) - 1;
}

}  // namespace

AgreeingParticiple agreeing_participle(const Form& participle, const VerbalTables& tables) {
  AgreeingParticiple agreeing{participle, {}, {}};
  for (int gender = 1; gender <= 3; ++gender) {
    for (const int person : {1, 4}) {
      const std::size_t index = agreement_index(gender, person);
      agreeing.endings[index] = participle.ending + participle_ending(tables, gender, person);
      agreeing.endings_on_fu[index] = agreeing.endings[index] + "fu";
    }
  }
  return agreeing;
}

Form periphrastic_form(const VerbState& verb, const VerbalTables& tables, Periphrastic kind, Tense tense, int gender,
                       int person) {
  return periphrastic_form(agreeing_participle(periphrastic_participle(verb, tables, kind), tables),
                           passive_forms(verb), tables, kind, tense, gender, person);
}

Form periphrastic_form(const AgreeingParticiple& participle, PassiveForms passive, const VerbalTables& tables,
                       Periphrastic kind, Tense tense, int gender, int person) {
  if (!has_periphrastic(participle.participle, passive, kind, gender, person)) {
    return missing_form();
  }
  Form form{participle.participle.stem, participle.endings[agreement_index(gender, person)]};
  form.ending += row_of(tables.sum_forms, sum_form_row(tense, person));
  return form;
}

Form periphrastic_perfect_form(const VerbState& verb, const VerbalTables& tables, Periphrastic kind, PerfectTense tense,
                               int gender, int person) {
  return periphrastic_perfect_form(agreeing_participle(periphrastic_participle(verb, tables, kind), tables),
                                   passive_forms(verb), tables, kind, tense, gender, person);
}

Form periphrastic_perfect_form(const AgreeingParticiple& participle, PassiveForms passive, const VerbalTables& tables,
                               Periphrastic kind, PerfectTense tense, int gender, int person) {
  if (!has_periphrastic(participle.participle, passive, kind, gender, person)) {
    return missing_form();
  }
  // The perfect system of sum on "fu": fui, fueram, fuero ...
  Form form{participle.participle.stem, participle.endings_on_fu[agreement_index(gender, person)]};
  form.ending += row_of(tables.perfect_endings, perfect_ending_row(tense, person));
  return form;
}

NominalForms nominal_forms(const VerbState& verb, const VerbalTables& tables) {
  NominalForms forms;
  const IrregularParadigm* paradigm = paradigm_of(verb);
  for (int i = 1; !verb.present_form.empty() && i <= static_cast<int>(forms.present.size()); ++i) {
    const int ending_row = nominal_row::present_infinitive_active + i - 1;
    const Form form = present_nominal_form(verb, tables, ending_row);
    const auto index = static_cast<std::size_t>(i - 1);
    forms.present_alternatives[index] = alternatives_of(verb, ending_row, 0);
    if (form == missing_form()) {
      forms.present[index] = form;
      continue;
    }
    std::string suffix = row_of(tables.present_nominal_forms, i).suffix;
    if (paradigm != nullptr && ending_row == nominal_row::present_participle &&
        !paradigm->participle_genitive.empty()) {
      // iens euntis: a genitive that the nominative does not show.
      suffix = " " + compound_prefix(verb.present_stem, *paradigm) + std::string(paradigm->participle_genitive);
    }
    if (ending_row == nominal_row::gerundive && passive_forms(verb) == PassiveForms::impersonal) {
      suffix.clear();  // eundum, veniendum (est): only the impersonal neuter
    }
    forms.present[index] = {form.stem, form.ending + suffix};
  }
  if (verb.voice == PresentVoice::deponent && !verb.present_form.empty()) {
    // A deponent's one present infinitive is its own, with the passive's
    // ending (sequi, hortari), in the infinitive's place.
    forms.present[0] = forms.present[1];
    forms.present_alternatives[0] = std::move(forms.present_alternatives[1]);
    forms.present[1] = missing_form();
    forms.present_alternatives[1].clear();
  }
  // amavi-sse; an impersonal's perfect is its third person: licu-isse.
  forms.perfect_infinitive = {verb.impersonal ? verb.perfect_stem + "isse" : verb.perfect_form + "sse", ""};
  for (int i = 1; i <= static_cast<int>(forms.supine.size()); ++i) {
    const auto index = static_cast<std::size_t>(i - 1);
    forms.supine_alternatives[index] = alternatives_of(verb, 0, i);
    if (!has_supine_form(verb, i)) {
      forms.supine[index] = missing_form();
      continue;
    }
    // A deponent has no future passive infinitive (hortatum iri).
    if (verb.voice == PresentVoice::deponent && i == supine_row::future_passive_infinitive) {
      forms.supine[index] = missing_form();
      continue;
    }
    const bool future = i == supine_row::future_participle || i == supine_row::future_infinitive ||
                        i == supine_row::future_perfect_infinitive;
    forms.supine[index] = {future ? future_participle_stem(verb) : verb.supine_stem,
                           row_of(tables.perfect_nominal_forms, i).suffix};
  }
  return forms;
}

}  // namespace vorsa
