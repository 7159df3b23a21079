// The messages of contradicting principal parts.
#include "shell/entry_checks.hpp"

#include <string>

namespace vorsa {

// Turns a contradiction reported by check_irregular_parts into one line quoting the typed text
// beside the verb's own forms; other outcomes give no problem.
std::optional<EntryProblem> irregular_contradiction(const PrincipalParts& parts, const PresentAnalysis& present,
                                                    std::string_view typed, const VerbalTables& tables) {
  if (check_irregular_parts(parts, present) != PartsCheck::contradict_irregular_verb) {
    return std::nullopt;
  }
  // The typed perfect and supine are left blank here, so the contradicting forms cannot reach the
  // message.
  const VerbState own = make_verb({parts.present, "", ""}, present, tables);
  // AE and AF are the CP437 guillemets; an empty supine drops out with its comma.
  return EntryProblem{"\xAE" + std::string(typed) +
                      "\xAF no cuadra con el verbo irregular: " + dictionary_line(own, tables) + ", " +
                      own.perfect_form + (own.supine_form.empty() ? "" : ", " + own.supine_form) + "."};
}

}  // namespace vorsa
