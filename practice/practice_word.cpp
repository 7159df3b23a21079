// Practice words made from records, from the current word, from a typed
// dictionary entry, and from the program's examples.
#include "practice/practice_word.hpp"

#include "inflection/entry_text.hpp"
#include "inflection/examples.hpp"
#include "inflection/noun_analysis.hpp"
#include "inflection/text.hpp"
#include "inflection/verb_analysis.hpp"
#include "practice/text_fields.hpp"
#include "shell/entry_messages.hpp"
#include "tables/noun_examples.hpp"
#include "tables/verb_examples.hpp"

namespace vorsa {

namespace {

// The irregular verbs every course learns, by their present.
constexpr std::array<std::string_view, 8> IrregularPresents = {"sum",  "possum", "fero", "eo",
                                                               "volo", "nolo",   "malo", "fio"};

// Strips spaces at both ends; tabs stay. Text that is empty or all spaces gives an empty string,
// and that early return is needed because substr with npos as its start would throw.
std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return {};
  }
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// An empty field marks the end of the text, so the loop stops at the first one.
std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  TextFields fields(text);
  for (std::string_view word = fields.next(); !word.empty(); word = fields.next()) {
    words.emplace_back(word);
  }
  return words;
}

// Empty parts are skipped, so a form the word lacks leaves no stray comma: "amo", "", "amatum"
// gives "amo, amatum".
std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) {
    if (!part.empty()) {
      text += (text.empty() ? "" : ", ") + part;
    }
  }
  return text;
}

// The gender mark is added when the gender is one of the noun genders; the last branch can then
// take whatever is neither masculine nor feminine as neuter. The data "rosa", "rosae" and "" with
// a feminine gender give "rosa, rosae (f.)".
std::string noun_name(const NounState& noun) {
  std::string name = joined({trimmed(noun.datum1), trimmed(noun.datum2), trimmed(noun.datum3)});
  if (is_noun_gender(noun.gender)) {
    name += noun.gender == NounGender::masculine ? " (m.)" : noun.gender == NounGender::feminine ? " (f.)" : " (n.)";
  }
  return name;
}

// The present comes from the dictionary line, split into words so that joined puts commas between
// them. A verb without a present skips that line and is named by its perfect and supine alone.
std::string verb_name(const VerbState& verb, const VerbalTables& tables) {
  std::vector<std::string> parts;
  if (!verb.present_form.empty()) {
    parts = words_of(dictionary_line(verb, tables));
  }
  parts.push_back(trimmed(verb.perfect_form));
  parts.push_back(trimmed(verb.supine_form));
  return joined(parts);
}

PracticeWord noun_word(const NounState& noun, const PracticeTables& tables, std::optional<WordRecord> record) {
  return {std::move(record), noun_name(noun), noun_paradigm(noun, tables.nominal)};
}

PracticeWord verb_word(const VerbState& verb, const PracticeTables& tables, std::optional<WordRecord> record) {
  return {std::move(record), verb_name(verb, tables.verbal), verb_paradigm(verb, tables.verbal, tables.nominal)};
}

// Replays the noun analysis from a record: first_answer is the gender choice and second_answer the
// genitive plural choice. An outcome other than declined, such as a question still open, gives
// nothing.
std::optional<NounState> declined(const WordRecord& record, const PracticeTables& tables) {
  const NounAnalysis analysis = analyse_noun(
      {record.data[0], record.data[1], record.data[2]},
      {choice_at(GenitivePluralChoices, record.second_answer), choice_at(GenderChoices, record.first_answer)},
      tables.nominal);
  if (analysis.outcome != NounOutcome::declined) {
    return std::nullopt;
  }
  return analysis.noun;
}

// Replays a verb from its record; second_answer plays no part here. Gives nothing when the present
// still leaves the conjugation open, or when all three parts are empty and there is nothing to
// build on.
std::optional<VerbState> conjugated(const WordRecord& record, const PracticeTables& tables) {
  const PrincipalParts parts{record.data[0], record.data[1], record.data[2]};
  const PresentAnalysis present = analyse_present(parts.present, record.first_answer);
  if (present.needs_conjugation() || (parts.present.empty() && parts.perfect.empty() && parts.supine.empty())) {
    return std::nullopt;
  }
  return make_verb(parts, present, tables.verbal);
}

// Compares the resulting declension, not the typed data, so word_of_noun can tell whether a set of
// answers leads back to the same forms.
bool same_noun(const NounState& a, const NounState& b) {
  return a.stem_class == b.stem_class && a.variant == b.variant && a.gender == b.gender && a.number == b.number &&
         a.forms == b.forms;
}

bool same_verb(const VerbState& a, const VerbState& b) {
  return a.conjugation == b.conjugation && a.irregular == b.irregular && a.voice == b.voice &&
         a.parts_line == b.parts_line;
}

}  // namespace

// One line that parse_record reads back: kind, both answers, then the three data between bars, as
// in "n 1 0 rosa|rosae|". The bars stay even around empty data, since the reader counts them.
std::string record_text(const WordRecord& record) {
  return std::string(record.kind == WordKind::verb ? "v " : "n ") + std::to_string(record.first_answer) + " " +
         std::to_string(record.second_answer) + " " + record.data[0] + "|" + record.data[1] + "|" + record.data[2];
}

std::optional<WordRecord> parse_record(std::string_view text) {
  WordRecord record;
  TextFields fields(text);
  const std::string_view kind = fields.next();
  const auto first = fields.next_number();
  const auto second = fields.next_number();
  if ((kind != "n" && kind != "v") || !first || !second) {
    return std::nullopt;
  }
  record.first_answer = *first;
  record.second_answer = *second;
  // Trims the outer ends of the data as a whole; spaces beside the inner bars remain part of the
  // data.
  const std::string data = trimmed(fields.rest());
  record.kind = kind == "v" ? WordKind::verb : WordKind::noun;
  const std::size_t first_bar = data.find('|');
  const std::size_t second_bar = first_bar == std::string::npos ? first_bar : data.find('|', first_bar + 1);
  // Exactly two bars are required, so a datum that itself held a bar would make the line
  // unreadable.
  if (second_bar == std::string::npos || data.find('|', second_bar + 1) != std::string::npos) {
    return std::nullopt;
  }
  // In "rosa|rosae|" the bars stand at 4 and 10: the data are characters 0 to 3, then 5 to 9, then
  // an empty text, because substr may start right at the end.
  record.data = {data.substr(0, first_bar), data.substr(first_bar + 1, second_bar - first_bar - 1),
                 data.substr(second_bar + 1)};
  const bool answers_fit =
      record.first_answer >= 0 && record.first_answer <= 8 && record.second_answer >= 0 && record.second_answer <= 8;
  // At least one datum must hold something: "n 0 0 ||" has its two bars but is refused.
  if (!answers_fit || (record.data[0].empty() && record.data[1].empty() && record.data[2].empty())) {
    return std::nullopt;
  }
  return record;
}

// The word keeps a copy of the record it was made from. A well-formed record can still give
// nothing, when its answers do not settle the noun or verb.
std::optional<PracticeWord> word_of_record(const WordRecord& record, const PracticeTables& tables) {
  if (record.kind == WordKind::verb) {
    const auto verb = conjugated(record, tables);
    return verb ? std::optional<PracticeWord>(verb_word(*verb, tables, record)) : std::nullopt;
  }
  const auto noun = declined(record, tables);
  return noun ? std::optional<PracticeWord>(noun_word(*noun, tables, record)) : std::nullopt;
}

std::optional<PracticeWord> word_of_noun(const NounState& noun, const PracticeTables& tables) {
  if (noun.stem_class == 0) {
    return std::nullopt;
  }
  // The answers that give this very declension from the typed data; an
  // example declined from what only the examples know keeps no record.
  std::optional<WordRecord> record;
  // Tries the answers from 0 up, gender outside and genitive plural inside, and keeps the first
  // pair that declines to the same noun. Without a match the word is still returned, but with no
  // record.
  for (int gender = 0; gender <= static_cast<int>(GenderChoices.size()) && !record; ++gender) {
    for (int genitive = 0; genitive <= static_cast<int>(GenitivePluralChoices.size()) && !record; ++genitive) {
      const WordRecord candidate{WordKind::noun, {noun.datum1, noun.datum2, noun.datum3}, gender, genitive};
      if (const auto again = declined(candidate, tables); again && same_noun(*again, noun)) {
        record = candidate;
      }
    }
  }
  return noun_word(noun, tables, record);
}

std::optional<PracticeWord> word_of_verb(const VerbState& verb, const PracticeTables& tables) {
  if (verb.parts_line.empty()) {
    return std::nullopt;
  }
  std::optional<WordRecord> record;
  // The same search for a verb, with the conjugation answers 0, 1 and 2; second_answer stays 0
  // because conjugated does not read it.
  for (int answer = 0; answer <= 2 && !record; ++answer) {
    const WordRecord candidate{WordKind::verb, {verb.present_form, verb.perfect_form, verb.supine_form}, answer, 0};
    if (const auto again = conjugated(candidate, tables); again && same_verb(*again, verb)) {
      record = candidate;
    }
  }
  return verb_word(verb, tables, record);
}

WordReading word_of_entry(std::string_view cp437_entry, const PracticeTables& tables) {
  // A noun's entry first: a verb's principal parts are no noun entry.
  const NounReading noun_reading = read_noun_entry(cp437_entry);
  // The limit of three protects the copy below, as a record has room for three data.
  if (!noun_reading.problem && noun_reading.complete() && noun_reading.data.size() <= 3) {
    WordRecord record{WordKind::noun, {}, 0, 0};
    for (std::size_t i = 0; i < noun_reading.data.size(); ++i) {
      record.data[i] = noun_reading.data[i];
    }
    // A third word counts as a noun's datum when the first two call for it. Otherwise the entry
    // goes on to the verb reading, where three words can be principal parts.
    if (record.data[2].empty() || needs_third_datum(lower_case(record.data[0]), lower_case(record.data[1]))) {
      const NounAnalysis analysis = analyse_noun({record.data[0], record.data[1], record.data[2]}, {}, tables.nominal);
      if (analysis.outcome == NounOutcome::declined) {
        return {noun_word(analysis.noun, tables, record), ""};
      }
      if (analysis.outcome == NounOutcome::needs_answer) {
        // The gender mark typed with the entry may answer the question the analysis asks. The
        // answer is stored as its choice number in the field for that question, and declined then
        // runs again from the record, so the word and its record agree.
        const MarkedQuestion marked = apply_gender_mark(noun_reading.gender, analysis);
        if (marked.answer) {
          (analysis.question == NounQuestion::gender ? record.first_answer : record.second_answer) =
              choice_number(analysis.choices(), *marked.answer);
          if (const auto noun = declined(record, tables)) {
            return {noun_word(*noun, tables, record), ""};
          }
        }
        // Reached when the mark gives no answer or a question remains after it. The entry is taken
        // as an unfinished noun and is not tried as a verb. The \x82 is é in code page 437.
        return {std::nullopt, "falta lo que las terminaciones no dicen (el g\x82nero, el genitivo plural)"};
      }
    }
  }
  const VerbReading verb_reading = read_verb_entry(cp437_entry);
  if (verb_reading.problem) {
    return {std::nullopt, entry_message(*verb_reading.problem)};
  }
  const PrincipalParts& parts = verb_reading.parts;
  const WordRecord record{
      WordKind::verb, {parts.present, parts.perfect, parts.supine}, verb_reading.conjugation_answer, 0};
  if (const auto verb = conjugated(record, tables)) {
    return {verb_word(*verb, tables, record), ""};
  }
  return {std::nullopt, "no me suena como nombre ni como verbo"};
}

// Examples are numbered from 1, nouns first and then verbs, and the words carry no record.
std::vector<PracticeWord> example_words(const PracticeTables& tables) {
  std::vector<PracticeWord> words;
  for (int chosen = 1; chosen <= static_cast<int>(NounExamples.size()); ++chosen) {
    words.push_back(noun_word(noun_from_example(chosen, tables.nominal), tables, std::nullopt));
  }
  for (int chosen = 1; chosen <= static_cast<int>(VerbExamples.size()); ++chosen) {
    VerbState verb = verb_from_example(chosen, tables.verbal);
    words.push_back(verb_word(verb, tables, std::nullopt));
  }
  return words;
}

std::vector<PracticeWord> irregular_words(const PracticeTables& tables) {
  std::vector<PracticeWord> words;
  for (const std::string_view present : IrregularPresents) {
    PresentAnalysis analysis = analyse_present(present, 0);
    // volo is also "vuelo": the irregular one is meant here.
    for (int answer = 1; analysis.needs_conjugation() && answer <= 2; ++answer) {
      // Answers count from 1 but choices from 0. Once the irregular choice is taken, the new
      // analysis normally needs no conjugation and the loop ends.
      if (analysis.choices[static_cast<std::size_t>(answer - 1)].irregular != 0) {
        analysis = analyse_present(present, answer);
      }
    }
    // A present still ambiguous after both answers is left out of the list.
    if (!analysis.needs_conjugation()) {
      // With perfect and supine empty, verb_name shows just what the dictionary line gives for the
      // present.
      const VerbState verb = make_verb({std::string(present), "", ""}, analysis, tables.verbal);
      words.push_back(verb_word(verb, tables, std::nullopt));
    }
  }
  return words;
}

}  // namespace vorsa
