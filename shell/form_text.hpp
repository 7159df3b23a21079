// A form in the table screens: its stem part and its ending part drawn one
// after the other by the vector writer, so the student sees the ending apart.
#pragma once

#include <string_view>

#include "inflection/records.hpp"

namespace vorsa {

class VectorWriter;

// Applies `layout` (place and letter style), then writes the stem part in
// colour::stem and, where that write ended, the ending part in
// colour::ending. An empty part makes no write.
void write_form(VectorWriter& writer, std::string_view layout, const Form& form);

}  // namespace vorsa
