// Which verbs have forms of their own and where they are: the irregular and
// defective verbs found by their present (or perfect), and the regular verbs
// whose stem and conjugation call for a few forms of their own (dic, fac).
#pragma once

#include <string>
#include <string_view>

#include "inflection/records.hpp"
#include "tables/irregular_verbs.hpp"

namespace vorsa {

// The row of IrregularVerbs (from 1) of a typed present; 0 for none. A
// compound is found in either spelling of its prefix (adfero, affero).
int irregular_present_row(std::string_view present);

// Whether a typed part is the listed one, in either spelling of a prefix.
bool same_part(std::string_view typed, std::string_view listed);

// The row of IrregularVerbs of a perfect with present meaning (odi, memini,
// coepi), typed without a present; 0 for none.
int defective_perfect_row(std::string_view perfect);

const IrregularVerb& irregular_verb(int row);

// The paradigm that gives the verb forms of its own: its irregular verb's,
// or the one its stem and conjugation call for; nullptr for the regular
// forms alone. A stem cut for the columns ("-nedic") still finds it.
const IrregularParadigm* paradigm_of(const VerbState& verb);
const IrregularParadigm* paradigm_of_stem(std::string_view present_stem, int conjugation);

// What of the passive the verb has: its paradigm's, and for a verb known
// as intransitive whose paradigm has a whole passive, the impersonal one.
PassiveForms passive_forms(const VerbState& verb);

// A semi-deponent of the list (gaudeo, audeo, soleo, fido and its
// compounds): active in its present system, its perfect on the participle.
bool is_semi_deponent(const VerbState& verb);

// The participle of a semi-deponent of the list (gavisus); empty for any other present.
std::string_view semi_deponent_participle(std::string_view present);

// The stem of the future participle: the supine's (amat|urus), or the one
// of a verb that builds it otherwise (morior: morit|urus).
std::string future_participle_stem(const VerbState& verb);

// What stands before the simple verb in a compound: "trans" of transfer,
// "bene" of benedic, "ab" of absum.
std::string compound_prefix(std::string_view present_stem, const IrregularParadigm& paradigm);

// The cells of the paradigm for a finite form and for a nominal row of
// VerbEndings (85 to 89).
std::string_view paradigm_cell(const IrregularParadigm& paradigm, Tense tense, Voice voice, int person);
std::string_view paradigm_nominal_cell(const IrregularParadigm& paradigm, int ending_row);

// A cell after the prefix: a form that is all stem, or the lone "-".
Form paradigm_form(std::string_view prefix, std::string_view cell);

}  // namespace vorsa
