// Reading an entry as a school dictionary prints it ("rosa, -ae, f.",
// "amo, -as, -are, -avi, -atum"): data parted by commas and blanks, endings
// shortened after a hyphen, gender marks, the second person and infinitive
// of a verb, and the checks of data that cannot give a table. Pure: the
// entry screens read line by line, the command line reads one text.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inflection/noun_analysis.hpp"
#include "inflection/verb_analysis.hpp"

namespace vorsa {

// The character an entry keeps for a typed CP437 character: letters and the
// separators (blank, comma, full stop, hyphen) as typed, a vowel with an
// acute as the plain vowel; 0 for a character no Latin entry holds.
char entry_character(char typed);

enum class GenderMark { none, masculine, feminine, neuter, common };

// What is wrong with an entry. The words it names are CP437, as typed or
// completed, in the order each code lists; the front ends say it in their
// own words.
enum class EntryProblemCode {
  not_letters,             // the word
  shortened_without_full,  // the shortened word
  cannot_complete,         // the shortened word, the datum it would complete
  genders_clash,           // marks: the first mark, the second
  gender_mismatch,         // mark: the mark; the data of the word
  surplus_noun_datum,      // the word
  not_the_neuter,          // the word typed, the masculine, the feminine, the neuter
  second_person_mismatch,  // the second person, the present
  infinitive_mismatch,     // the infinitive, the present, the second person (empty when none)
  sum_before_participle,   // the word ("sum")
  surplus_verb_part,       // the word
  perfect_not_in_i,        // the perfect
  supine_bad_ending,       // the supine
  infinitive_for_present,  // the infinitive, then each present it may stand for
  not_a_present,           // the word
  not_the_irregular_verb,  // what was typed, the verb's dictionary line, its perfect, its supine (may be empty)
};

struct EntryProblem {
  EntryProblemCode code = EntryProblemCode::not_letters;
  std::vector<std::string> words;
  std::array<GenderMark, 2> marks{};
};

// A datum given whole, not through a typed line (a part on the command
// line): letters only.
std::optional<EntryProblem> check_datum_letters(std::string_view datum);

// A noun entry as far as its lines have been read.
struct NounReading {
  std::vector<std::string> data;  // completed, as typed otherwise
  GenderMark gender = GenderMark::none;
  std::string last_full_datum;  // what the next shortened ending completes
  std::optional<EntryProblem> problem;

  NounEntry entry() const;
  // 2, or 3 for an adjective of three terminations ("bonus bona").
  std::size_t data_wanted() const;
  bool complete() const { return data.size() >= data_wanted(); }
};

// The reading with one more typed line: each line adds its data (an empty
// line one empty datum). With a problem, the data of that line are in the
// reading only as far as they were read; the caller reads the line again
// from the reading it had before.
NounReading add_noun_line(const NounReading& so_far, std::string_view typed);

// A whole entry typed as one text.
NounReading read_noun_entry(std::string_view typed);

// What a gender mark does to the question an analysis asks: answers it, or
// leaves open only the choices of that gender, or cannot be.
struct MarkedQuestion {
  std::optional<NounChoice> answer;  // one of analysis.choices(); nullopt when asked
  std::vector<NounChoice> offered;   // the choices to offer when asked, in their order
  std::optional<EntryProblem> problem;
};
MarkedQuestion apply_gender_mark(GenderMark mark, const NounAnalysis& analysis);

// A mark that contradicts the gender the endings gave a declined word.
std::optional<EntryProblem> check_gender_mark(GenderMark mark, const NounState& noun);

// A verb's principal parts as far as their lines have been read.
struct VerbReading {
  PrincipalParts parts;        // completed
  std::string second_person;   // "amas", when typed after the present
  std::string infinitive;      // "amare", likewise
  int conjugation_answer = 0;  // the choice of analyse_present the parts decide; 0 when open
  int next_datum = 1;          // 1 present, 2 perfect, 3 supine or participle, 4 complete
  std::optional<EntryProblem> problem;

  bool complete() const { return next_datum > 3; }
};

// The reading with the line typed for its next datum; as add_noun_line.
// The conjugation is decided once the reading is complete, from every part
// typed: see decided_conjugation.
VerbReading add_verb_line(const VerbReading& so_far, std::string_view typed);

// The choice of analyse_present that the typed parts decide, 0 when they
// leave it open. The second person and the infinitive decide every
// conjugation; without them, a perfect in -avi or a supine (participle) in
// -atum (-atus) on the present's stem decides the first, and the perfect of
// an irregular verb (volui) that verb against the regular one sharing its
// present (volavi: volo volas).
int decided_conjugation(const VerbReading& reading);

// A whole entry typed as one text; data not typed stay empty.
VerbReading read_verb_entry(std::string_view typed);

// The problem of typed parts that are not those of the irregular verb the
// present names (fero with tetuli): `own` is that verb, made from its present.
EntryProblem irregular_parts_problem(std::string_view typed, const VerbState& own, const VerbalTables& tables);

}  // namespace vorsa
