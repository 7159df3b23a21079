// Finding a verb's own paradigm and reading its cells.
#include "inflection/verb_paradigms.hpp"

#include <cassert>
#include <cstddef>

#include "inflection/text.hpp"

namespace vorsa {

namespace {

constexpr int FirstNominalRow = nominal_row::present_infinitive_active;

// Both spellings of a prefix have as many letters and begin and end with
// the same ones (adf, aff), so two parts that are one word do too.
constexpr bool spellings_alike_at_both_ends() {
  for (const PrefixSpelling& spelling : PrefixSpellings) {
    if (spelling.plain.empty() || spelling.plain.size() != spelling.assimilated.size() ||
        spelling.plain.front() != spelling.assimilated.front() ||
        spelling.plain.back() != spelling.assimilated.back()) {
      return false;
    }
  }
  return true;
}
static_assert(spellings_alike_at_both_ends(), "a prefix's two spellings are as long and alike at both ends");

}  // namespace

bool same_part(std::string_view typed, std::string_view listed) {
  // The lengths and the letters at both ends first: they rule out almost
  // every pair at once, and reading the whole lexicon compares every
  // present with every listed one.
  if (typed.size() != listed.size()) {
    return false;
  }
  if (typed.empty()) {
    return true;
  }
  if (typed.front() != listed.front() || typed.back() != listed.back()) {
    return false;
  }
  if (typed == listed) {
    return true;
  }
  for (const PrefixSpelling& spelling : PrefixSpellings) {
    if (typed.starts_with(spelling.plain) && listed.starts_with(spelling.assimilated) &&
        typed.substr(spelling.plain.size()) == listed.substr(spelling.assimilated.size())) {
      return true;
    }
  }
  return false;
}

int irregular_present_row(std::string_view present) {
  if (present.empty()) {
    return 0;
  }
  // Parts of another length never match (same_part looks at that first):
  // the entry of a verb asks this of its present a score of times.
  for (std::size_t i = 0; i < IrregularVerbs.size(); ++i) {
    const std::string_view listed = IrregularVerbs[i].present;
    if (listed.size() == present.size() && same_part(present, listed)) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

int defective_perfect_row(std::string_view perfect) {
  if (perfect.empty()) {
    return 0;
  }
  for (std::size_t i = 0; i < IrregularVerbs.size(); ++i) {
    if (IrregularVerbs[i].present.empty() && IrregularVerbs[i].perfect == perfect) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

const IrregularVerb& irregular_verb(int row) {
  assert(row >= 1 && static_cast<std::size_t>(row) <= IrregularVerbs.size() && "rows of IrregularVerbs count from 1");
  return IrregularVerbs[static_cast<std::size_t>(row - 1)];
}

const IrregularParadigm* paradigm_of_stem(std::string_view present_stem, int conjugation) {
  for (const StemParadigm& entry : StemParadigms) {
    if (entry.conjugation == conjugation && present_stem.ends_with(entry.stem_end)) {
      return &irregular_paradigm(entry.paradigm);
    }
  }
  return nullptr;
}

const IrregularParadigm* paradigm_of(const VerbState& verb) {
  if (verb.irregular != 0) {
    return &irregular_paradigm(irregular_verb(verb.irregular).paradigm);
  }
  // A deponent in -dicor has no active imperative to correct.
  if (verb.voice != PresentVoice::active) {
    return nullptr;
  }
  return paradigm_of_stem(verb.present_stem, verb.conjugation);
}

PassiveForms passive_forms(const VerbState& verb) {
  const IrregularParadigm* paradigm = paradigm_of(verb);
  const PassiveForms own = paradigm == nullptr ? PassiveForms::full : paradigm->passive;
  return own == PassiveForms::full && verb.passive == PassivePersons::impersonal ? PassiveForms::impersonal : own;
}

std::string_view semi_deponent_participle(std::string_view present) {
  const std::string lowered = lower_case(std::string(present));
  for (const SemiDeponent& verb : SemiDeponents) {
    if (verb.present == lowered) {
      return verb.participle;
    }
  }
  return {};
}

bool is_semi_deponent(const VerbState& verb) {
  return verb.voice == PresentVoice::active && verb.perfect_form.empty() &&
         !semi_deponent_participle(verb.present_form).empty();
}

std::string future_participle_stem(const VerbState& verb) {
  const std::string present = lower_case(verb.present_form);
  for (const OwnFutureParticiple& own : OwnFutureParticiples) {
    if (own.present == present) {
      return drop_last(own.participle, 4);
    }
  }
  return verb.supine_stem;
}

std::string compound_prefix(std::string_view present_stem, const IrregularParadigm& paradigm) {
  return drop_last(present_stem, static_cast<int>(paradigm.base_stem.size()));
}

std::string_view paradigm_cell(const IrregularParadigm& paradigm, Tense tense, Voice voice, int person) {
  assert(person >= 1 && person <= PersonCount && "persons are 1 to 6");
  const auto entry = static_cast<std::size_t>(2 * (static_cast<int>(tense) - 1) + (voice == Voice::active ? 0 : 1));
  return paradigm.finite.at(entry)[static_cast<std::size_t>(person - 1)];
}

std::string_view paradigm_nominal_cell(const IrregularParadigm& paradigm, int ending_row) {
  assert(ending_row >= FirstNominalRow && ending_row <= nominal_row::gerundive && "nominal rows are 85 to 89");
  return paradigm.nominal.at(static_cast<std::size_t>(ending_row - FirstNominalRow));
}

Form paradigm_form(std::string_view prefix, std::string_view cell) {
  if (cell == "-") {
    return missing_form();
  }
  return {std::string(prefix) + std::string(cell), ""};
}

}  // namespace vorsa
