// The three ways the table commands print a paradigm: aligned text for a
// terminal or a worksheet, one JSON object, or CSV rows. UTF-8 out.
#pragma once

#include <ostream>

#include "app/table_forms.hpp"

namespace vorsa {

enum class TableFormat { text, json, csv };

void print_paradigm(const Paradigm& paradigm, TableFormat format, std::ostream& out);

}  // namespace vorsa
