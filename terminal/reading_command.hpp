// The reading commands: `vorsa analizar FORMA...` says what each form met in
// a text is, by the lexicon's lemmas; `vorsa buscar PALABRA` finds a lemma by
// its headword or, with --es, by a Spanish word of its meaning.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vorsa {

// True for "analizar" and "buscar".
bool is_reading_command(std::string_view word);

// Runs a reading command; `arguments` start with the command word. Returns
// 0 when the answer was printed (also when no lemma has the form), 2 for an
// option or datum that cannot be used (one line on `errors`), 1 when the
// output could not be written.
int run_reading_command(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

}  // namespace vorsa
