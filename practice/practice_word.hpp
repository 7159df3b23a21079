// A word to practise: what the progress file keeps of it to make it again,
// the name its questions give it, and every form it has.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inflection/paradigm.hpp"
#include "inflection/records.hpp"
#include "tables/nominal_tables.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

struct PracticeTables {
  const NominalTables& nominal;
  const VerbalTables& verbal;
};

// A typed word as its entry's data and the answers to the questions the
// endings left open, so it is made again without asking anything.
struct WordRecord {
  WordKind kind = WordKind::noun;     // noun stands for nouns and adjectives
  std::array<std::string, 3> data{};  // CP437; a noun's data 1 to 3, a verb's present, perfect, supine
  int first_answer = 0;               // the gender question, or the conjugation question of a verb
  int second_answer = 0;              // the genitive-plural question
  bool operator==(const WordRecord&) const = default;
};

struct PracticeWord {
  std::optional<WordRecord> record;  // none for a built-in example
  std::string name;                  // CP437: "rosa, rosae (f.)", "amo, amas, amare, amavi, amatum"
  Paradigm paradigm;
};

// The record of a word as the progress file writes it, "n 0 0 rosa|rosae|",
// and back; nullopt for a text that is no record.
std::string record_text(const WordRecord& record);
std::optional<WordRecord> parse_record(std::string_view text);

// The word of a record; nullopt when its data no longer give a word.
std::optional<PracticeWord> word_of_record(const WordRecord& record, const PracticeTables& tables);

// The current noun or verb as a practice word, with the record that makes it
// again where its entry's data do; nullopt for no word.
std::optional<PracticeWord> word_of_noun(const NounState& noun, const PracticeTables& tables);
std::optional<PracticeWord> word_of_verb(const VerbState& verb, const PracticeTables& tables);

// A word typed as a dictionary prints it ("rosa, -ae f.", "amo, -as, -are,
// -avi, -atum"), in CP437; `complaint` says in Spanish why it gives none.
struct WordReading {
  std::optional<PracticeWord> word;
  std::string complaint;
};
WordReading word_of_entry(std::string_view cp437_entry, const PracticeTables& tables);

// The program's examples, nouns first; the irregular verbs a course learns.
std::vector<PracticeWord> example_words(const PracticeTables& tables);
std::vector<PracticeWord> irregular_words(const PracticeTables& tables);

}  // namespace vorsa
