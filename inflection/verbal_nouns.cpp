// The declinable verbal forms handed to the noun analysis as if they were
// dictionary entries, by the rows of GenitiveRules kept for them.
#include "inflection/verbal_nouns.hpp"

#include <string>
#include <utility>

#include "inflection/noun_analysis.hpp"
#include "inflection/text.hpp"
#include "tables/one_based.hpp"

namespace vorsa {

std::vector<VerbalNoun> declinable_verbal_nouns(const VerbState& verb) {
  std::vector<VerbalNoun> items;
  if (!verb.present_form.empty()) {
    items.insert(items.end(), {VerbalNoun::gerund, VerbalNoun::present_participle, VerbalNoun::gerundive});
  }
  if (!verb.supine_form.empty()) {
    items.insert(items.end(), {VerbalNoun::supine, VerbalNoun::perfect_participle, VerbalNoun::future_participle});
  }
  return items;
}

NounState decline_verbal_noun(const VerbState& verb, VerbalNoun item, const VerbalTables& verbal_tables,
                              const NominalTables& nominal_tables) {
  NounState noun;
  const auto present = [&](int row) {
    return verb.present_stem + row_of(row_of(verbal_tables.verb_endings, row), verb.conjugation);
  };
  // An adjective in -us -a -um: the three nominatives.
  const auto three_terminations = [&noun](std::string masculine) {
    noun.datum2 = drop_last(masculine, 2) + "a";
    noun.datum3 = drop_last(masculine, 1) + "m";
    noun.datum1 = std::move(masculine);
  };
  // A noun by its kept row of GenitiveRules, which gives gender and number.
  const auto by_rule = [&noun](std::string nominative, std::string genitive, int rule_index) {
    noun.datum1 = std::move(nominative);
    noun.datum2 = std::move(genitive);
    noun.rule_index = rule_index;
  };

  switch (item) {
    case VerbalNoun::gerund: {
      const std::string gerund = present(nominal_row::gerund);
      by_rule(gerund, gerund, genitive_rule::gerund);
      break;
    }
    case VerbalNoun::present_participle: {
      const std::string participle = present(nominal_row::present_participle);
      by_rule(participle, drop_last(participle, 1) + "tis", genitive_rule::present_participle);
      break;
    }
    case VerbalNoun::gerundive: three_terminations(present(nominal_row::gerundive)); break;
    case VerbalNoun::supine: by_rule(verb.supine_stem + "um", verb.supine_stem + "um", genitive_rule::supine); break;
    case VerbalNoun::perfect_participle: three_terminations(verb.supine_stem + "us"); break;
    case VerbalNoun::future_participle: three_terminations(verb.supine_stem + "urus"); break;
  }

  if (!noun.datum3.empty()) {
    build_three_terminations(noun, nominal_tables);
  } else {
    apply_genitive_rule(noun, nominal_tables);
    build_forms(noun, 1, nominal_tables);
  }
  return noun;
}

}  // namespace vorsa
