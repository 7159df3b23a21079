// The built-in verbs of the examples chooser: present, perfect and supine
// (or perfect participle) in fixed columns, and the conjugation digit.
#pragma once

#include <array>
#include <string_view>

#include "tables/example_lines.hpp"

namespace vorsa {

// clang-format off
inline constexpr std::array<std::string_view, 12> VerbExamples = {
//   present    perfect     supine    conjugation
    "amo        amavi       amatum    1",  //  1
    "moneo      monui       monitum   2",  //  2
    "duco       duxi        ductum    3",  //  3
    "capio      cepi        captum    4",  //  4 mixed
    "audio      audivi      auditum   5",  //  5
    "sto        steti       statum    1",  //  6
    "rideo      risi        risum     2",  //  7
    "cano       cecini      cantum    3",  //  8
    "tango      tetigi      tactum    3",  //  9
    "for                    fatus     1",  // 10 deponent
    "loquor                 locutus   3",  // 11 deponent
    "gaudeo                 gavisus   2",  // 12 semi-deponent
};
// clang-format on
static_assert(example_line::all_of_length(VerbExamples), "every example line has 34 characters");

}  // namespace vorsa
