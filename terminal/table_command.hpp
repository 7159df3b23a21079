// The table commands: `vorsa declinar DATO...` and `vorsa conjugar PRESENTE
// [PERFECTO] [SUPINO]` print a declension or conjugation as UTF-8 text, JSON
// or CSV, built by inflection/ as the screens build it, with no display.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "inflection/entry_text.hpp"
#include "inflection/noun_analysis.hpp"
#include "inflection/verb_analysis.hpp"
#include "terminal/output_stream.hpp"

namespace vorsa {

enum class TableCommand { declinar, conjugar };

// True for "declinar" and "conjugar", the words that start a table command.
bool is_table_command(std::string_view word);

// The data of a command as an entry screen would have read them: code page
// 437, control characters dropped and tabs widened as line entry does, a
// verb's part "-" left out, a deponent's second datum its participle. The one
// place where the typed data become entry data. `complaint` is set (UTF-8)
// when the data cannot be an entry.
struct EntryReading {
  NounEntry noun;                             // declinar
  GenderMark gender_mark = GenderMark::none;  // "f." in "rosa, -ae, f."
  PrincipalParts parts;                       // conjugar
  int conjugation_answer = 0;                 // the choice "-as, -are" decides; 0 open
  std::string complaint;
};
EntryReading read_entry_data(TableCommand command, const std::vector<std::string>& utf8_data);

// Runs a table command; `arguments` start with the command word. Returns 0
// when the table was printed, 2 for a usage or data error or for output
// that could not be written (one line on `errors` naming it).
int run_table_command(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);
// The same written to sinks: the program's own run, which makes no C++ stream.
int run_table_command(const std::vector<std::string>& arguments, TextSink& out, TextSink& errors);

}  // namespace vorsa
