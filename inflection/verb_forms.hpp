// Every form of the current verb, as stem and ending apart: the present and
// perfect systems, the compound forms with sum, the periphrastics and the
// nominal forms. The stems are the verb's own; a screen that cuts them to
// its columns hands in a verb with cut stems.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "inflection/records.hpp"
#include "tables/irregular_verbs.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

// A stem and a table cell; a cell "-" is a form that does not exist.
Form ending_form(std::string_view stem, const std::string& cell);

// A present-system form on any stem of a conjugation (the model verbs); a
// stem that calls for forms of its own has them (dic of the third).
Form present_system_form(std::string_view stem, int conjugation, const VerbalTables& tables, Tense tense, Voice voice,
                         int person);
// A present-system form of the verb: its own where it has one (sum, fers,
// dic), "-" where Latin has none.
Form present_system_form(const VerbState& verb, const VerbalTables& tables, Tense tense, Voice voice, int person);

// What every present-system form of a verb looks up: its own paradigm
// (nullptr for none), whether it is semi-deponent, its passive.
struct PresentFacts {
  const IrregularParadigm* paradigm = nullptr;
  bool semi_deponent = false;
  PassiveForms passive = PassiveForms::full;
};
PresentFacts present_facts(const VerbState& verb);
// The same with those looked up once, for a table of them all.
Form present_system_form(const VerbState& verb, const PresentFacts& facts, const VerbalTables& tables, Tense tense,
                         Voice voice, int person);

// The six persons of a present-system tense on a stem of a conjugation,
// singular first, with the paradigm looked up once for all six.
std::array<Form, PersonCount> present_system_persons(std::string_view stem, int conjugation, const VerbalTables& tables,
                                                     Tense tense, Voice voice);

// A non-finite form of the present stem, VerbEndings row 85 to 89, without
// the suffix the nominal-forms list writes after it: amare, eundum, "-".
Form present_nominal_form(const VerbState& verb, const VerbalTables& tables, int ending_row);

// The forms a grammar gives beside a present-system form (edo: es beside
// edis); empty for almost every cell.
std::vector<Form> present_system_alternatives(const VerbState& verb, Tense tense, Voice voice, int person);
// Whether any cell of the verb has such forms (edo, sum): a table of a verb
// without them need not ask cell by cell.
bool has_alternative_forms(const VerbState& verb);

// The future imperative of a perfect with present meaning, person 2 or 5
// (memento, mementote); "-" for every other person and verb.
Form perfect_imperative_form(const VerbState& verb, int person);

// The active perfect system on the perfect stem: amav|isti.
Form perfect_active_form(const VerbState& verb, const VerbalTables& tables, PerfectTense tense, int person);

// The participle ending (gender 1 to 3) that agrees with a person 1 to 6,
// with its trailing blank: "us " for the singular, "i " for the plural.
const std::string& participle_ending(const VerbalTables& tables, int gender, int person);

// The perfect system on the participle: amat|us sum, amat|us eram ...;
// "-" for a verb without a passive, and for eo only itum est.
Form perfect_passive_form(const VerbState& verb, const VerbalTables& tables, PerfectTense tense, int gender,
                          int person);
// The same with the verb's passive_forms looked up once, for a table of them all.
Form perfect_passive_form(const VerbState& verb, PassiveForms passive, const VerbalTables& tables, PerfectTense tense,
                          int gender, int person);

enum class Periphrastic { active, passive };

// The participle of a periphrastic: the future participle's "amatur"
// (the "ur" stays with the stem) or the gerundive's stem "am" with "and".
Form periphrastic_participle(const VerbState& verb, const VerbalTables& tables, Periphrastic kind);

// The periphrastic with sum in one of the first five tenses (amatur|us sum,
// am|andus eram) and with "fu" in the perfect system (amatur|us fui).
Form periphrastic_form(const VerbState& verb, const VerbalTables& tables, Periphrastic kind, Tense tense, int gender,
                       int person);
Form periphrastic_perfect_form(const VerbState& verb, const VerbalTables& tables, Periphrastic kind, PerfectTense tense,
                               int gender, int person);
// A periphrastic's participle with its ending of each gender and number
// after it ("andus ", "andae "), and with "fu" after that for the perfect
// system of sum ("andus fu"): what every periphrastic of one participle
// starts with, made once for a table of them all.
struct AgreeingParticiple {
  Form participle;                           // as periphrastic_participle gives it
  std::array<std::string, 6> endings;        // by gender 1 to 3 in the singular, then in the plural
  std::array<std::string, 6> endings_on_fu;  // the same with "fu"
};
AgreeingParticiple agreeing_participle(const Form& participle, const VerbalTables& tables);

// The same on that participle and the verb's passive_forms, for a table of
// them all, which looks them up once.
Form periphrastic_form(const AgreeingParticiple& participle, PassiveForms passive, const VerbalTables& tables,
                       Periphrastic kind, Tense tense, int gender, int person);
Form periphrastic_perfect_form(const AgreeingParticiple& participle, PassiveForms passive, const VerbalTables& tables,
                               Periphrastic kind, PerfectTense tense, int gender, int person);

// The nominal forms as the nominal-forms screen lists them.
struct NominalForms {
  // Infinitive active and passive, gerund, present participle, gerundive;
  // each with the suffix of its row (am|ans -ntis).
  std::array<Form, 5> present{};
  Form perfect_infinitive;  // made from the typed perfect: amavisse
  // Supine, perfect participle, future participle, perfect, future and
  // future-perfect active infinitives, future passive infinitive.
  std::array<Form, 7> supine{};
  // The forms a grammar gives beside each of those (edo: esse; sum: fore).
  std::array<std::vector<Form>, 5> present_alternatives{};
  std::array<std::vector<Form>, 7> supine_alternatives{};
};
NominalForms nominal_forms(const VerbState& verb, const VerbalTables& tables);

}  // namespace vorsa
