// The built-in nouns and adjectives of the examples chooser: first datum,
// second datum, third datum in fixed columns, and a one-character code (the
// gender of a noun, the number of terminations of an adjective).
#pragma once

#include <array>
#include <string_view>

#include "tables/example_lines.hpp"

namespace vorsa {

// clang-format off
inline constexpr std::array<std::string_view, 24> NounExamples = {
//   datum 1    datum 2      datum 3   code
    "rosa       rosae                 f",  //  1
    "kalendae   kalendarum            f",  //  2
    "vicus      vici                  m",  //  3
    "ager       agri                  m",  //  4
    "vir        viri                  m",  //  5
    "templum    templi                n",  //  6
    "fasti      fastorum              m",  //  7
    "arma       armorum               n",  //  8
    "mulier     mulieris              f",  //  9
    "pes        pedis                 m",  // 10
    "tempus     temporis              n",  // 11
    "aedes      aedium                f",  // 12
    "civis      civis                 m",  // 13 declined as an i-stem
    "ovis       ovis                  f",  // 14 declined as an i-stem
    "mare       maris                 n",  // 15 declined as an i-stem
    "senatus    senatus               m",  // 16
    "genu       genus                 n",  // 17
    "idus       iduum                 f",  // 18
    "res        rei                   f",  // 19
    "bonus      bona        bonum     3",  // 20
    "ducenti    ducentae    ducenta   3",  // 21
    "melior     melius                2",  // 22
    "dulcis     dulce                 2",  // 23
    "tres       tria                  2",  // 24
};
// clang-format on
static_assert(example_line::all_of_length(NounExamples), "every example line has 34 characters");

}  // namespace vorsa
