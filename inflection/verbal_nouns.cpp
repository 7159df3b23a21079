// The declinable verbal forms handed to the noun analysis as if they were
// dictionary entries, by the rows of GenitiveRules kept for them.
#include "inflection/verbal_nouns.hpp"

#include <string>
#include <utility>

#include "inflection/noun_analysis.hpp"
#include "inflection/text.hpp"
#include "inflection/verb_forms.hpp"
#include "inflection/verb_paradigms.hpp"
#include "tables/one_based.hpp"

namespace vorsa {

namespace {

// The nominal forms a verb of its own forms lacks (sum: every one but
// futurus), and the gerundive and perfect participle of a verb whose passive
// is impersonal (eundum est, ventum est): they have only the neuter.
bool declinable(const VerbState& verb, VerbalNoun item) {
  const bool impersonal = passive_forms(verb) == PassiveForms::impersonal;
  if ((item == VerbalNoun::gerundive || item == VerbalNoun::perfect_participle) && impersonal) {
    return false;
  }
  const IrregularParadigm* paradigm = paradigm_of(verb);
  if (paradigm == nullptr) {
    return true;
  }
  const auto has_nominal = [&](int ending_row) { return paradigm_nominal_cell(*paradigm, ending_row) != "-"; };
  const auto has_on_supine = [&](int row) { return paradigm->on_supine.at(static_cast<std::size_t>(row - 1)) != "-"; };
  switch (item) {
    case VerbalNoun::gerund: return has_nominal(nominal_row::gerund);
    case VerbalNoun::present_participle:
      return has_nominal(nominal_row::present_participle) ||
             (verb.irregular != 0 && !irregular_verb(verb.irregular).present_participle.empty());
    case VerbalNoun::gerundive: return has_nominal(nominal_row::gerundive);
    case VerbalNoun::supine: return has_on_supine(supine_row::supine);
    case VerbalNoun::perfect_participle: return has_on_supine(supine_row::perfect_participle);
    case VerbalNoun::future_participle: return has_on_supine(supine_row::future_participle);
  }
  return false;
}

}  // namespace

std::vector<VerbalNoun> declinable_verbal_nouns(const VerbState& verb) {
  std::vector<VerbalNoun> items;
  const auto offer = [&](std::initializer_list<VerbalNoun> offered) {
    for (const VerbalNoun item : offered) {
      if (declinable(verb, item)) {
        items.push_back(item);
      }
    }
  };
  if (!verb.present_form.empty()) {
    offer({VerbalNoun::gerund, VerbalNoun::present_participle, VerbalNoun::gerundive});
  }
  if (!verb.supine_form.empty()) {
    offer({VerbalNoun::supine, VerbalNoun::perfect_participle, VerbalNoun::future_participle});
  }
  return items;
}

NounState decline_verbal_noun(const VerbState& verb, VerbalNoun item, const VerbalTables& verbal_tables,
                              const NominalTables& nominal_tables) {
  NounState noun;
  const IrregularParadigm* paradigm = paradigm_of(verb);
  const auto present = [&](int row) { return present_nominal_form(verb, verbal_tables, row).whole(); };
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
      std::string genitive = drop_last(participle, 1) + "tis";
      if (paradigm != nullptr && !paradigm->participle_genitive.empty()) {
        genitive = compound_prefix(verb.present_stem, *paradigm) + std::string(paradigm->participle_genitive);
      }
      by_rule(participle, genitive, genitive_rule::present_participle);
      break;
    }
    case VerbalNoun::gerundive: three_terminations(present(nominal_row::gerundive)); break;
    case VerbalNoun::supine: by_rule(verb.supine_stem + "um", verb.supine_stem + "um", genitive_rule::supine); break;
    case VerbalNoun::perfect_participle: three_terminations(verb.supine_stem + "us"); break;
    case VerbalNoun::future_participle: three_terminations(future_participle_stem(verb) + "urus"); break;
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
