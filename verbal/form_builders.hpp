// The three builders every conjugation screen is made of: a column of forms
// under a heading, a column of compound forms, and the person labels. A form
// is always a stem followed by table cells.
#pragma once

#include <string>
#include <string_view>

namespace vorsa {

struct Program;
struct VerbalTables;

// One column of an ending table, read by row from 1: a conjugation column of
// VerbEndings, or PerfectEndings, or SumForms.
class EndingColumn {
 public:
  static EndingColumn verb_endings(const VerbalTables& tables, int conjugation);
  static EndingColumn perfect_endings(const VerbalTables& tables);
  static EndingColumn sum_forms(const VerbalTables& tables);

  const std::string& operator[](int row) const;

 private:
  enum class Table { verb_endings, perfect_endings, sum_forms };
  EndingColumn(const VerbalTables& tables, Table table, int conjugation)
      : tables_(&tables), table_(table), conjugation_(conjugation) {}

  const VerbalTables* tables_;
  Table table_;
  int conjugation_;
};

// A heading one writer row above the reference row named by base_row, and
// count forms below it in writer column column_step * column_slot + 7.
void draw_form_column(Program& program, int count, int column_slot, std::string_view base_row, int column_step,
                      const EndingColumn& column, std::string_view stem, int first_row, std::string_view heading);

// Participle + "sum" forms for one person and gender (and with label_offset
// 0 also the "fu" forms), with the tense labels when column_slot is 1.
void draw_compound_column(Program& program, int column_slot, std::string_view base_row, std::string_view stem,
                          int gender, int person, int label_offset, std::string_view heading);

// Blocks of the six person labels in writer column 1.
void draw_person_labels(Program& program, int blocks, std::string_view base_row);

}  // namespace vorsa
