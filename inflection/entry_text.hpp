// Reading an entry as a school dictionary prints it ("rosa, -ae, f.",
// "amo, -as, -are, -avi, -atum"): data parted by commas and blanks, endings
// shortened after a hyphen, gender marks, the second person and infinitive
// of a verb, and the checks of data that cannot give a table. Pure: the
// entry screens read line by line, the command line reads one text.
#pragma once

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

// What is wrong with an entry: one line of Spanish in CP437.
struct EntryProblem {
  std::string message;
};

// A datum given whole, not through a typed line (a part on the command
// line): letters only.
std::optional<EntryProblem> check_datum_letters(std::string_view datum);

enum class GenderMark { none, masculine, feminine, neuter, common };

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
  int answer = 0;            // a number of analysis.choices(); 0 when asked
  std::vector<int> offered;  // the choice numbers to offer when asked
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
  int conjugation_answer = 0;  // the choice of analyse_present the two decide; 0 when open
  int next_datum = 1;          // 1 present, 2 perfect, 3 supine or participle, 4 complete
  std::optional<EntryProblem> problem;

  bool complete() const { return next_datum > 3; }
};

// The reading with the line typed for its next datum; as add_noun_line.
VerbReading add_verb_line(const VerbReading& so_far, std::string_view typed);

// A whole entry typed as one text; data not typed stay empty.
VerbReading read_verb_entry(std::string_view typed);

}  // namespace vorsa
