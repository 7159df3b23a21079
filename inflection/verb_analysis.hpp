// The analysis of a verb's principal parts: voice, present stem and
// conjugation from the present, and the completion of the current verb from
// its parts. Asks nothing: a present that leaves the conjugation open comes
// back with the two conjugations (or verbs) to choose from.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "inflection/records.hpp"
#include "tables/irregular_verbs.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

// The principal parts as typed; any may be empty.
struct PrincipalParts {
  std::string present{};
  std::string perfect{};
  std::string supine{};  // for a deponent, the perfect participle
};

// One answer to the conjugation question: the conjugation it stands for,
// and the irregular verb or the regular one sharing its present.
struct ConjugationChoice {
  int conjugation = 0;
  int irregular = 0;    // the row of IrregularVerbs the choice stands for; 0 a regular verb
  int shared_with = 0;  // of a regular verb sharing an irregular present (volo volas): that row
  bool deponent = false;
};

struct PresentAnalysis {
  PresentVoice voice = PresentVoice::none;
  std::string present_stem;
  int conjugation = 0;  // 0 while the question is open
  int irregular = 0;    // row of IrregularVerbs of an irregular present; 0 a regular one
  std::array<ConjugationChoice, 2> choices{};
  // A stem in e or i may also be a first conjugation's (creo, nuntio,
  // auxilior), which only the other parts tell: FirstConjugationAnswer.
  bool may_be_first = false;
  bool impersonal = false;  // typed by its third person: licet, constat, pluit

  bool needs_conjugation() const { return voice != PresentVoice::none && conjugation == 0; }
};

// The answer that takes a present whose stem ends in e or i as a
// first-conjugation verb (creo creas, nuntio nuntias): never one of the
// question's lines, since the present alone makes the first the rare
// reading, but what a second person, an infinitive or a perfect in -avi
// tells.
inline constexpr int FirstConjugationAnswer = 3;

// Voice, stem and conjugation from the present; `answer` is the number (1 or
// 2) of the chosen line when the endings leave the conjugation open, 0 when
// not yet answered, or FirstConjugationAnswer. A present in -t is an
// impersonal verb's third person (licet, constat; pluit, evenit asking
// between the third and the fourth). An irregular present (sum, fero, eo ...) is known before
// any question; one that a regular verb shares (volo "quiero", volo volas
// "vuelo") is the question's two lines.
PresentAnalysis analyse_present(std::string_view present, int answer);

// The verb of these parts, completed; the present analysed (and answered)
// by analyse_present. A deponent's perfect is ignored: its participle
// stands in the supine's place. An irregular verb, and a perfect with
// present meaning typed alone (odi, memini, coepi), takes its principal
// parts from the table of irregular verbs, whatever was typed.
VerbState make_verb(const PrincipalParts& parts, const PresentAnalysis& present, const VerbalTables& tables);

enum class PartsCheck {
  agree,
  contradict_irregular_verb,  // a typed part that is not the irregular verb's: sum, tuli
};

// Whether the typed parts agree with the irregular verb the present (or the
// perfect typed alone) names; parts left empty always agree.
PartsCheck check_irregular_parts(const PrincipalParts& parts, const PresentAnalysis& present);

// Derives parts_line and the perfect and supine stems from the forms; runs
// after every change of the forms.
void complete_verb_state(VerbState& verb, const VerbalTables& tables);

// The present, the 2nd singular and the infinitive of an irregular verb,
// parted by two blanks: "fero  fers  ferre", "nolo  non vis  nolle"; inquam
// and aio, which have no infinitive, the 3rd singular.
std::string irregular_dictionary_line(std::string_view present, const IrregularVerb& verb);

// The present, the 2nd singular and the infinitive, as a dictionary gives
// them: "amo amas amare"; an irregular verb's own: "fero  fers  ferre".
std::string dictionary_line(const VerbState& verb, const VerbalTables& tables);

}  // namespace vorsa
