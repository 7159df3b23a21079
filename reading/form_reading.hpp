// Reading a form met in a text (amavissent, hostium, eius): every lemma of
// the lexicon whose paradigm holds it, with the form's identity in that
// paradigm, and the paradigm of a lexicon entry as the entry screens would
// build it from the same dictionary line.
#pragma once

#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "inflection/paradigm.hpp"
#include "inflection/records.hpp"
#include "lexicon/lexicon.hpp"
#include "reading/stem_index.hpp"
#include "tables/alternative_endings.hpp"
#include "tables/nominal_tables.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

// The paradigm of a lexicon entry: its dictionary line read by the entry
// analysis, its gender mark, stated genitive plural and conjugation
// answering the questions; a pronoun's own table. nullopt for a word that
// does not inflect (an adverb, a preposition, an indeclinable noun).
std::optional<Paradigm> entry_paradigm(const LexiconEntry& entry, const NominalTables& nominal_tables,
                                       const VerbalTables& verbal_tables);

// The own table of a pronoun or numeral entry (hic, quis, qua, quid; duo);
// nullptr for one that declines as an adjective (meus, primus) and for any
// other entry.
struct PronounTable;
const PronounTable* pronoun_table_of(const LexiconEntry& entry);

// The pronoun or numeral with a table of its own whose whole entry a typed
// text is (code page 437; blanks and commas part its data), as the lexicon
// or the table's heading prints it: "quis, qua, quid" beside "quis, quid",
// "unus, -a, -um" or "unus una unum". nullopt for any other text.
std::optional<LexiconEntry> pronoun_of_entry(std::string_view typed);

// The noun or adjective, or the verb, of a lexicon entry as the entry
// screens make it: what a table screen shows. nullopt for an entry of
// another kind, and for a pronoun with its own table.
std::optional<NounState> entry_noun(const LexiconEntry& entry, const NominalTables& tables);
std::optional<VerbState> entry_verb(const LexiconEntry& entry, const VerbalTables& tables);

// The lexicon's entries of a word typed on an entry screen or the command
// line: those whose own analysis gives the same word (rosa rosae; populus
// populi answered masculine; venio veni, a part left out agreeing with any).
std::vector<LexiconEntry> lexicon_entries_of(const NounState& noun, const NominalTables& tables);
std::vector<LexiconEntry> lexicon_entries_of(const VerbState& verb, const VerbalTables& tables);

// What the lexicon knows of a typed word and its endings cannot tell: its
// meaning (those of every entry it is, joined by " / "), and for a verb that
// every entry it is marks intransitive, whose passive is impersonal only.
void learn_from_lexicon(NounState& noun, const NominalTables& tables);
void learn_from_lexicon(VerbState& verb, const VerbalTables& tables);

// One reading of a form.
struct FormReading {
  std::size_t entry = 0;     // the lexicon entry
  std::optional<FormId> id;  // the form in its paradigm; nullopt for a word that does not inflect
  std::string enclitic;      // "que", "ne" or "ve" split off the end; empty for none
  bool operator==(const FormReading&) const = default;
};

// Reads forms against the whole lexicon through the index of stems; the
// paradigms of the lemmas read last are kept for the next.
class FormReader {
 public:
  FormReader();

  // Every reading of a typed form (code page 437), the lemmas in the
  // lexicon's order and each paradigm's forms in its order. Capitals,
  // accents, j/i and u/v fold; an enclitic is split off where the rest is
  // a form. Empty when no lemma explains it.
  std::vector<FormReading> read(std::string_view typed);

  // The paradigm of an entry, kept for the next calls (nullptr for a word
  // that does not inflect).
  const Paradigm* paradigm(std::size_t entry);

  // Drops the paradigms kept from earlier readings (the index stays): the
  // next reading builds those of its lemmas afresh.
  void forget_paradigms();

 private:
  struct Kept {
    std::optional<Paradigm> paradigm;
    std::vector<std::string> folded;   // each cell's form and alternatives, folded, by cell
    std::vector<std::size_t> cell_of;  // the cell of each folded text
  };
  const Kept& kept(std::size_t entry);
  void read_whole(const std::string& folded, std::string_view enclitic, std::vector<FormReading>& readings);

  NominalTables nominal_tables_;
  VerbalTables verbal_tables_;
  // The same tables with every alternative ending of the configuration in
  // use: a text may have turrim, amavere, amare for amaris.
  NominalTables alternative_nominal_tables_;
  VerbalTables alternative_verbal_tables_;
  StemFinder stems_;
  std::unordered_map<std::size_t, Kept> kept_;
  std::list<std::size_t> recent_;  // the kept entries, the last used first
};

}  // namespace vorsa
