// The Spanish of the entry screens and the command line alike: what is
// wrong with an entry, the choices of the questions the analysis leaves
// open, and the lines that sum a verb up. Code page 437.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "inflection/entry_text.hpp"
#include "inflection/noun_analysis.hpp"
#include "inflection/records.hpp"
#include "inflection/verb_analysis.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

// One line saying what is wrong with an entry.
std::string entry_message(const EntryProblem& problem);

// The labels of a noun question's choices, in the order of
// NounAnalysis::choices().
std::span<const std::string_view> noun_choice_labels(NounQuestion question);

// The line of the conjugation question's choice `index` (0 or 1) for the
// present as typed: "amo  as  are  (1ª)", "volo  vis  velle".
std::string conjugation_choice_line(const PresentAnalysis& present, std::size_t index, std::string_view present_form);

// The conjugation as the students count it, for a heading or a choice:
// "1ª", "3ª m." for the mixed one, "4ª" the fourth.
std::string_view conjugation_ordinal(int conjugation);

// The voice of the perfect on the participle: "pasivo" beside an active
// perfect (amatus sum), "activo" for a deponent's (secutus sum).
std::string participle_voice_word(const VerbState& verb);

}  // namespace vorsa
