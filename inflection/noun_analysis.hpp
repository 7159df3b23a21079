// The analysis of a dictionary entry ("enunciado") into a noun or adjective
// and the building of its case forms. Returns what it still needs to know
// instead of asking: the caller asks and calls again with the answer.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "inflection/records.hpp"
#include "tables/nominal_tables.hpp"

namespace vorsa {

// The data of an entry as typed; the analysis lowers their letters.
struct NounEntry {
  std::string datum1{};
  std::string datum2{};
  std::string datum3{};  // only for adjectives of three terminations
};

// A choice of a noun question: a gender, or an adjective, and for the
// genitive-plural question the genitive plural.
enum class ChoiceGender { masculine, feminine, neuter, adjective };
enum class GenitivePlural { unasked, um, ium };
struct NounChoice {
  ChoiceGender gender;
  GenitivePlural genitive_plural = GenitivePlural::unasked;

  bool operator==(const NounChoice&) const = default;
};

// Answers to the questions the endings leave open: one of the question's
// choices, nullopt while not answered (an answer that is not one of them
// leaves the question open).
struct NounAnswers {
  std::optional<NounChoice> genitive_plural;  // one of GenitivePluralChoices
  std::optional<NounChoice> gender;           // one of GenderChoices
  // The genitive plural told beside the questions, for any noun whose
  // genitive singular is in -is; unasked leaves it to the endings.
  GenitivePlural genitive_plural_ending = GenitivePlural::unasked;
};

enum class NounQuestion {
  none,
  gender,                      // masculine or feminine
  gender_and_genitive_plural,  // the eight GenitivePluralChoices
};

// The choices of the gender question.
inline constexpr std::array<NounChoice, 2> GenderChoices = {{{ChoiceGender::masculine}, {ChoiceGender::feminine}}};

// The genitive-plural question: each gender or an adjective with -um, then
// each with -ium.
inline constexpr std::array<NounChoice, 8> GenitivePluralChoices = {{
    {ChoiceGender::masculine, GenitivePlural::um},   // 1
    {ChoiceGender::feminine, GenitivePlural::um},    // 2
    {ChoiceGender::neuter, GenitivePlural::um},      // 3
    {ChoiceGender::adjective, GenitivePlural::um},   // 4
    {ChoiceGender::masculine, GenitivePlural::ium},  // 5
    {ChoiceGender::feminine, GenitivePlural::ium},   // 6
    {ChoiceGender::neuter, GenitivePlural::ium},     // 7
    {ChoiceGender::adjective, GenitivePlural::ium},  // 8
}};

// The number of `wanted` among `choices` (from 1), the answer that chooses
// it; 0 when it is not one of them.
constexpr int choice_number(std::span<const NounChoice> choices, NounChoice wanted) {
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i] == wanted) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

// The choice a menu's position `number` (from 1) names; nullopt beyond the
// choices.
constexpr std::optional<NounChoice> choice_at(std::span<const NounChoice> choices, int number) {
  if (number < 1 || static_cast<std::size_t>(number) > choices.size()) {
    return std::nullopt;
  }
  return choices[static_cast<std::size_t>(number - 1)];
}

enum class NounOutcome { declined, needs_answer, not_recognised };

struct NounAnalysis {
  NounOutcome outcome = NounOutcome::not_recognised;
  NounQuestion question = NounQuestion::none;  // with needs_answer
  // With declined the whole word; with needs_answer the entry as far as it
  // is known (its entry_text heads the question); with not_recognised the
  // data as read.
  NounState noun;

  std::span<const NounChoice> choices() const;
};

// "bonus bona", "pulcher pulchra" and the plural "boni bonae" need a third
// datum: they are adjectives of three terminations.
bool needs_third_datum(std::string_view datum1, std::string_view datum2);

// The neuter of an adjective of three terminations of the third declension
// (acer acris: acre); nullopt for any other pair of data.
std::optional<std::string_view> third_declension_neuter(std::string_view datum1, std::string_view datum2);

// The whole analysis of a typed entry with the answers given so far.
NounAnalysis analyse_noun(const NounEntry& entry, const NounAnswers& answers, const NominalTables& tables);

// The steps of the analysis, for the examples and the verbal forms, which
// know more than a typed entry does.

// Searches the rows up to genitive_rule::last_searched for datum2 and sets
// rule_index; false when nothing matches.
bool match_genitive_rule(NounState& noun, const NominalTables& tables);

// Fills entry_text, the nominative, stem, stem class and variant from the data and
// row rule_index, and gender and number where they are still empty.
void apply_genitive_rule(NounState& noun, const NominalTables& tables);

// Builds forms[slot] (and for gender "2" also slot 2) from the stem class.
void build_forms(NounState& noun, int slot, const NominalTables& tables);

// Analyses and builds an adjective of three terminations from the three data.
void build_three_terminations(NounState& noun, const NominalTables& tables);

// Builds an adjective of three terminations of the third declension (acer
// acris acre) from the three data: i-stem endings in three columns, the
// stem from the feminine.
void build_third_declension_three_terminations(NounState& noun, const NominalTables& tables);

// What of a word the forms a grammar gives beside its case forms hang on,
// looked up once a word: a declension asks for them cell by cell.
struct CaseAlternativeSources {
  bool alius_genitive = false;             // alius: alterius beside alius
  bool feminine_in_abus = false;           // dea: deabus beside deis
  std::string_view genitive_plural_first;  // a word with both genitive plurals, its first: "um", "ium"
  bool irregular = false;                  // domus: domo beside domui
  bool any() const { return alius_genitive || feminine_in_abus || !genitive_plural_first.empty() || irregular; }
};
CaseAlternativeSources case_alternative_sources(const NounState& noun, const NominalTables& tables);

// The forms a grammar gives beside a case form of slot 1 to 3 (domus:
// domo beside domui); empty for almost every cell.
std::vector<Form> case_alternatives(const NounState& noun, const CaseAlternativeSources& sources, int slot,
                                    int case_position);
std::vector<Form> case_alternatives(const NounState& noun, int slot, int case_position, const NominalTables& tables);

// The locative of a noun that has one of its own (domi); empty otherwise,
// where the declension shows the genitive's form for the first two
// declensions.
Form irregular_locative(const NounState& noun, const NominalTables& tables);

// What a declension table of the word holds, for every front end alike.
struct DeclensionShape {
  int first_case = case_slot::nom_sg;  // the case rows from first_case to last_case
  int last_case = case_slot::abl_pl;
  int columns = 1;            // gender slots 1 to columns
  std::size_t noun_type = 0;  // the NounTypeLabels entry; 0 for no label
  std::optional<Form> locative;
};
DeclensionShape declension_shape(const NounState& noun, const NominalTables& tables);

}  // namespace vorsa
