// Words whose forms a grammar lists rather than derives from the endings:
// the pronominal adjectives, the third-declension nouns with a genitive
// plural in -um, the feminines in -abus, the irregular comparisons and the
// adjectives in -lis with a superlative in -limus.
#pragma once

#include <array>
#include <string_view>

#include "tables/noun_kinds.hpp"

namespace vorsa::noun_lists {

// Whether a word stands in one of the lists below.
template <std::size_t Size>
constexpr bool listed(const std::array<std::string_view, Size>& words, std::string_view word) {
  for (const std::string_view listed_word : words) {
    if (listed_word == word) {
      return true;
    }
  }
  return false;
}

// clang-format off

// Genitive singular in -ius and dative in -i in every gender (unius, uni);
// alius has alterius beside its own alius. Known by the masculine.
inline constexpr std::array<std::string_view, 10> PronominalAdjectives = {
    "unus", "solus", "totus", "nullus", "ullus", "alius", "alter", "uter", "neuter", "uterque",
};
// The enclitic of uterque, declined on uter: utriusque, utrique.
inline constexpr std::string_view Enclitic = "que";
inline constexpr std::string_view AliusGenitive = "alterius";

// Third-declension words with a genitive plural in -um although the
// endings suggest -ium, or with both: the gender a dictionary gives (either
// for a noun of both), and which genitive comes first.
struct GenitivePluralRow {
  std::string_view datum1;
  NounGender gender = NounGender::none;  // none for an adjective
  std::string_view first;                // "um" or "ium"
  bool both = false;                     // the other form stands beside the first
};

inline constexpr std::array<GenitivePluralRow, 14> ListedGenitivePlurals = {{
    // datum1      gender                                first  both
    {"canis",      NounGender::masculine_or_feminine,    "um",  false},
    {"iuvenis",    NounGender::masculine_or_feminine,    "um",  false},
    {"senex",      NounGender::masculine,                "um",  false},
    {"pater",      NounGender::masculine,                "um",  false},
    {"mater",      NounGender::feminine,                 "um",  false},
    {"frater",     NounGender::masculine,                "um",  false},
    {"accipiter",  NounGender::masculine,                "um",  false},
    {"vates",      NounGender::masculine_or_feminine,    "um",  false},
    {"panis",      NounGender::masculine,                "um",  false},
    {"sedes",      NounGender::feminine,                 "ium", true},   // sedium, sedum
    {"mensis",     NounGender::masculine,                "ium", true},   // mensium, mensum
    {"apis",       NounGender::feminine,                 "ium", true},   // apium, apum
    {"volucris",   NounGender::feminine,                 "um",  true},   // volucrum, volucrium
    {"celer",      NounGender::none,                     "um",  false},  // the adjective: celerum
}};

// First-declension feminines with a dative and ablative plural in -abus
// beside -is, which tell them from their masculines (deis, filiis).
inline constexpr std::array<std::string_view, 4> FeminineInAbus = {"dea", "filia", "liberta", "equa"};
inline constexpr std::string_view AbusEnding = "abus";

// Comparison that does not follow the stem: the positive's masculine, the
// comparative's masculine-feminine and neuter, the superlative's masculine,
// and the adverbs of the three degrees.
struct IrregularComparisonRow {
  std::string_view positive;
  std::string_view comparative;
  std::string_view comparative_neuter;
  std::string_view superlative;
  std::string_view positive_adverb;
  std::string_view comparative_adverb;
  std::string_view superlative_adverb;
};

inline constexpr std::array<IrregularComparisonRow, 5> IrregularComparison = {{
    // positive  comparative  neuter   superlative  adverbs
    {"bonus",    "melior",    "melius", "optimus",   "bene",      "melius", "optime"},
    {"malus",    "peior",     "peius",  "pessimus",  "male",      "peius",  "pessime"},
    {"magnus",   "maior",     "maius",  "maximus",   "magnopere", "magis",  "maxime"},
    {"parvus",   "minor",     "minus",  "minimus",   "paulum",    "minus",  "minime"},
    {"multus",   "plus",      "plus",   "plurimus",  "multum",    "plus",   "plurimum"},
}};

// The comparative of multus: in the singular a neuter noun only (plus,
// pluris, plure), in the plural an adjective of two columns. By case slot
// 1 to 12 (0 unused); "-" where Latin has no form.
struct PlusColumn {
  std::array<std::string_view, 13> forms;
};
inline constexpr PlusColumn PlusCommon = {{
    "", "-", "-", "-", "-", "-", "-", "plures", "plures", "plures", "plurium", "pluribus", "pluribus"}};
inline constexpr PlusColumn PlusNeuter = {{
    "", "plus", "-", "plus", "pluris", "-", "plure", "plura", "plura", "plura", "plurium", "pluribus", "pluribus"}};

// The six adjectives in -lis with the superlative in -limus (facillimus);
// every other one has -issimus (utilissimus).
inline constexpr std::array<std::string_view, 6> SuperlativeInLimus = {
    "facilis", "difficilis", "similis", "dissimilis", "gracilis", "humilis",
};

// Adverbs of the positive that are not formed from the stem.
struct AdverbRow {
  std::string_view positive;
  std::string_view adverb;
};
inline constexpr std::array<AdverbRow, 2> IrregularAdverbs = {{
    {"facilis",    "facile"},
    {"difficilis", "difficulter"},
}};

// clang-format on

constexpr bool every_row_is_complete() {
  for (const GenitivePluralRow& row : ListedGenitivePlurals) {
    if (row.datum1.empty() || (row.first != "um" && row.first != "ium")) {
      return false;
    }
  }
  for (const IrregularComparisonRow& row : IrregularComparison) {
    if (row.positive.empty() || row.comparative.empty() || row.comparative_neuter.empty() || row.superlative.empty() ||
        row.positive_adverb.empty() || row.comparative_adverb.empty() || row.superlative_adverb.empty()) {
      return false;
    }
  }
  return true;
}
static_assert(every_row_is_complete(), "each row names its word and every form it gives");

}  // namespace vorsa::noun_lists
