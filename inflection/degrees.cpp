// Comparison from the positive's stem (altus altior altissimus), from its
// masculine in -er (acer acerrimus), the six in -lis (facillimus), and the
// grammar's irregular comparisons as they are listed.
#include "inflection/degrees.hpp"

#include <string>
#include <string_view>

#include "inflection/noun_analysis.hpp"
#include "inflection/text.hpp"
#include "tables/noun_lists.hpp"

namespace vorsa {

namespace {

// Linear search by exact, case-sensitive match on the positive's first datum. The pointer refers
// to the static table, so nobody frees it; null means the word is not listed.
const noun_lists::IrregularComparisonRow* irregular_comparison(std::string_view positive) {
  for (const noun_lists::IrregularComparisonRow& row : noun_lists::IrregularComparison) {
    if (row.positive == positive) {
      return &row;
    }
  }
  return nullptr;
}

// Any outcome but declined, a pending question included, is flattened to a default NounState, so
// callers must look at the result's fields to learn that nothing was declined.
NounState declined_or_empty(const NounEntry& entry, const NominalTables& tables) {
  const NounAnalysis analysis = analyse_noun(entry, {}, tables);
  return analysis.outcome == NounOutcome::declined ? analysis.noun : NounState{};
}

// plus: a neuter noun in the singular, an adjective in the plural.
NounState plus_declension(const NominalTables& tables) {
  // The analysis of plus, pluris serves only as a base: the fields below are overwritten so that
  // the word reads as a two-column adjective, and its columns come from literal tables.
  NounState plus = declined_or_empty({"plus", "pluris", ""}, tables);
  plus.datum1 = "plus";
  plus.datum2 = "pluris";
  plus.entry_text = "plus  pluris";
  plus.stem = "plur";
  plus.gender = NounGender::two_column_adjective;
  plus.number = NounNumber::both;
  plus.stem_class = stem_class::consonant;
  plus.variant = ClassVariant::neuter_in_second_datum;
  const auto column = [](const noun_lists::PlusColumn& literal, CaseForms& forms) {
    // The loop below starts at the nominative singular, so the stem's slot is filled here.
    forms[case_slot::stem] = Form{"plur", ""};
    for (int k = case_slot::nom_sg; k <= case_slot::abl_pl; ++k) {
      // The table is indexed by the same case_slot numbers as the forms, so its rows must keep
      // that order; "-" marks a case that does not exist.
      const std::string_view text = literal.forms[static_cast<std::size_t>(k)];
      forms[static_cast<std::size_t>(k)] = text == "-" ? missing_form() : Form{std::string(text), ""};
    }
  };
  column(noun_lists::PlusCommon, plus.forms[1]);
  column(noun_lists::PlusNeuter, plus.forms[2]);
  return plus;
}

// The positive adverb of the third declension: fortiter, acriter, but
// prudenter for a stem in -nt and facile as listed.
Form third_declension_adverb(const NounState& adjective) {
  for (const noun_lists::AdverbRow& row : noun_lists::IrregularAdverbs) {
    if (row.positive == adjective.datum1) {
      return {std::string(row.adverb), ""};
    }
  }
  // The ending depends on the stem: fort- gives fortiter, while prudent- takes the short ending
  // and gives prudenter.
  return {adjective.stem, adjective.stem.ends_with("nt") ? "er" : "iter"};
}

}  // namespace

std::optional<Degrees> degrees_of(const NounState& adjective, const NominalTables& tables) {
  const bool adjective_columns =
      adjective.gender == NounGender::two_column_adjective || adjective.gender == NounGender::three_column_adjective;
  if (!adjective_columns || adjective.number != NounNumber::both ||
      adjective.rule_index == genitive_rule::comparative || adjective.rule_index == genitive_rule::present_participle ||
      noun_lists::listed(noun_lists::PronominalAdjectives, adjective.datum1) || adjective.stem.empty()) {
    return std::nullopt;
  }
  Degrees degrees;
  // Listed comparisons come first, because the rules below would build a regular form from the
  // stem for these words too.
  if (const noun_lists::IrregularComparisonRow* row = irregular_comparison(adjective.datum1)) {
    degrees.comparative =
        row->comparative == "plus"
            ? plus_declension(tables)
            : declined_or_empty({std::string(row->comparative), std::string(row->comparative_neuter), ""}, tables);
    // The listed superlative loses its two-letter ending so that all three genders can be built:
    // optimus, optim-, then optimus, optima, optimum.
    const std::string superlative = drop_last(row->superlative, 2);
    degrees.superlative = declined_or_empty({superlative + "us", superlative + "a", superlative + "um"}, tables);
    degrees.adverbs = {Form{std::string(row->positive_adverb), ""}, Form{std::string(row->comparative_adverb), ""},
                       Form{std::string(row->superlative_adverb), ""}};
    return degrees;
  }
  const std::string& stem = adjective.stem;
  // Three columns alone do not decide the declension: acer, acris, acre has three as well, but its
  // i-stem puts it in the third.
  const bool second_and_first =
      adjective.gender == NounGender::three_column_adjective && adjective.stem_class != stem_class::i_stem;
  // The superlative's stem before -us -a -um.
  std::string superlative;
  // This tests the nominative, not the stem, which may have lost the e: pulcher has pulchr-, yet
  // the superlative is pulcher + rim + us.
  if (adjective.datum1.ends_with("er")) {
    superlative = adjective.datum1 + "rim";  // pulcherrimus, acerrimus, celerrimus
  } else if (!second_and_first && noun_lists::listed(noun_lists::SuperlativeInLimus, adjective.datum1)) {
    superlative = stem + "lim";  // facillimus
  } else {
    superlative = stem + "issim";
  }
  degrees.comparative = declined_or_empty({stem + "ior", stem + "ius", ""}, tables);
  degrees.superlative = declined_or_empty({superlative + "us", superlative + "a", superlative + "um"}, tables);
  // For altus: alt-e, alt-ius, altissim-e. The comparative adverb has the same letters as the
  // comparative's neuter.
  degrees.adverbs = {second_and_first ? Form{stem, "e"} : third_declension_adverb(adjective), Form{stem, "ius"},
                     Form{superlative, "e"}};
  // A stem class of none marks the empty state from declined_or_empty; if either degree failed,
  // the whole result is withheld, adverbs included.
  if (degrees.comparative.stem_class == stem_class::none || degrees.superlative.stem_class == stem_class::none) {
    return std::nullopt;
  }
  return degrees;
}

}  // namespace vorsa
