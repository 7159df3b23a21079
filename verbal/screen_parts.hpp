// Pieces shared by the conjugation screens: the verb with its stems cut to
// the columns, the gender part of a status line.
#pragma once

#include <string>
#include <string_view>

#include "inflection/records.hpp"

namespace vorsa {

struct VerbalTables;

// The verb as the columns show it: a present stem longer than five
// characters, a perfect longer than six and a supine longer than seven keep
// only their last characters after a "-" (cognosco: "-gnosc", "-ognovi",
// "-ognitum"), and the stems and the line of parts follow from those.
VerbState verb_for_columns(const VerbState& verb, const VerbalTables& tables);

// The gender part of a status line: "Género: ", the gender's name and the
// two arrow characters that change it, e.g. " ( ↑ ↓ )".
std::string gender_status(const VerbalTables& tables, int gender, std::string_view arrows);

}  // namespace vorsa
