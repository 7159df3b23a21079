// The three ways the table commands print a paradigm: aligned text for a
// terminal or a worksheet, one JSON object, or CSV rows. UTF-8 out.
#pragma once

#include <string_view>

#include "inflection/paradigm.hpp"
#include "tables/nominal_tables.hpp"
#include "tables/verbal_tables.hpp"
#include "terminal/output_stream.hpp"

namespace vorsa {

enum class TableFormat { text, json, csv };

// The working tables whose labels name the rows and columns.
struct PrintTables {
  const NominalTables& nominal;
  const VerbalTables& verbal;
};

// `meaning` is the word's Spanish meaning (code page 437) where the lexicon
// has it; empty otherwise.
void print_paradigm(const Paradigm& paradigm, TableFormat format, const PrintTables& tables, std::string_view meaning,
                    TextSink& out);

}  // namespace vorsa
