// Pieces shared by the conjugation screens: the verb with its stems cut to
// the columns, the gender part of a status line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "inflection/records.hpp"

namespace vorsa {

struct VerbalTables;

// The verb as the columns show it: a present stem longer than five
// characters, a perfect longer than six and a supine longer than seven keep
// only their last characters after a "-" (cognosco: "-gnosc", "-ognovi",
// "-ognitum"), and the stems and the line of parts follow from those.
VerbState verb_for_columns(const VerbState& verb, const VerbalTables& tables);

// A form with the forms a grammar gives beside it, where a column has room:
// "edis / es".
Form with_alternatives(const Form& form, const std::vector<Form>& alternatives);

// The gender part of a status line: "Género: ", the gender's name and the
// two arrow characters that change it, e.g. " ( ↑ ↓ )".
std::string gender_status(const VerbalTables& tables, int gender, std::string_view arrows);

}  // namespace vorsa
