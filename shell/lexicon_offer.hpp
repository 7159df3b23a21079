// A lone word typed as the first datum of an entry screen (rosa, amo, rex)
// that the lexicon knows: the lines that offer its entries under the datum,
// and the menu that chooses among several lemmas with the form.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "lexicon/lexicon.hpp"

namespace vorsa {

struct Program;

// What the entry screen wants of a lexicon entry: a noun or adjective to
// decline, or a verb to conjugate.
enum class OfferedWords { declined, conjugated };

// The entries of that kind whose headword the typed datum is, or else of
// which it is a form, each once, in the lexicon's order; none for a datum
// that is not one lone word.
std::vector<LexiconEntry> offered_entries(Program& program, std::string_view typed, OfferedWords words);

// Writes the offer from `column` of `row` and the keys that answer it on
// the row below; blank_offer wipes both rows out again.
void write_offer(Program& program, int row, int column, std::string_view typed,
                 const std::vector<LexiconEntry>& offered);
void blank_offer(Program& program, int row);

// The entry taken: the one offered, or the one chosen from the menu of
// several; nullopt when ESC leaves the menu to go on with the entry.
std::optional<LexiconEntry> take_offer(Program& program, std::string_view typed,
                                       const std::vector<LexiconEntry>& offered);

// The menu of the entries, headed by the typed word, its first option
// `go_on` (also ESC): nullopt for it.
std::optional<LexiconEntry> choose_entry(Program& program, std::string_view typed,
                                         const std::vector<LexiconEntry>& offered, std::string_view go_on);

}  // namespace vorsa
