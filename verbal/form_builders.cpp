// The three builders of the conjugation screens: a column of forms, a column
// of participle + "sum" forms, and the person labels. Layout strings are put
// together by plain concatenation; the writer's reading of them, three
// characters at a time, decides where everything lands.
#include "verbal/form_builders.hpp"

#include <string>

#include "shell/program.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

EndingColumn EndingColumn::verb_endings(const VerbalTables& tables, int conjugation) {
  return {tables, Table::verb_endings, conjugation};
}

EndingColumn EndingColumn::perfect_endings(const VerbalTables& tables) { return {tables, Table::perfect_endings, 0}; }

EndingColumn EndingColumn::sum_forms(const VerbalTables& tables) { return {tables, Table::sum_forms, 0}; }

const std::string& EndingColumn::operator[](int row) const {
  const auto index = static_cast<std::size_t>(row);
  switch (table_) {
    case Table::perfect_endings: return tables_->perfect_endings.at(index);
    case Table::sum_forms: return tables_->sum_forms.at(index);
    case Table::verb_endings: break;
  }
  return tables_->verb_endings.at(index).at(static_cast<std::size_t>(conjugation_));
}

namespace {

// The pen's letter style for forms: the configured one.
const std::string& form_style(const Program& program) { return program.settings.font_code; }

}  // namespace

void draw_form_column(Program& program, int count, int column_slot, std::string_view base_row, int column_step,
                      const EndingColumn& column, std::string_view stem, int first_row, std::string_view heading) {
  VectorWriter& writer = program.writer;
  // A column below 10 gives a one-digit "t" code, which is why it always
  // stands last: the writer then reads the single digit as the value.
  const std::string x = std::to_string(column_step * column_slot + 7);
  const std::string row(base_row);
  if (!heading.empty()) {
    writer.write_vector_text("c01f00u" + row + "q01t" + x, heading);
  }
  writer.write_vector_text("c03u" + row + form_style(program), "");
  for (int i = first_row; i < first_row + count; ++i) {
    const std::string& cell = column[i];
    // A missing form stands alone, without the stem.
    const std::string form = cell == "-" ? cell : std::string(stem) + cell;
    writer.write_vector_text("p01t" + x, form);
  }
}

void draw_compound_column(Program& program, int column_slot, std::string_view base_row, std::string_view stem,
                          int gender, int person, int label_offset, std::string_view heading) {
  VectorWriter& writer = program.writer;
  const VerbalTables& tables = program.verbal_tables;
  const std::string xcode = "t" + std::to_string(30 * column_slot);
  const std::string row(base_row);
  if (!heading.empty()) {
    writer.write_vector_text("c01f00u" + row + xcode, heading);
  }
  writer.write_vector_text("u" + row + "p01", "");
  if (column_slot == 1) {
    for (int label = label_offset + 1; label <= label_offset + 5; ++label) {
      writer.write_vector_text("c01p01f00t07", tables.tense_labels.at(static_cast<std::size_t>(label)));
    }
    if (label_offset == 0) {
      for (int label = 8; label <= 12; ++label) {
        writer.write_vector_text("p01t07", tables.tense_labels.at(static_cast<std::size_t>(label)));
      }
    }
  }
  writer.write_vector_text("u" + row + "p01", "");
  const auto ending = static_cast<std::size_t>(person <= 3 ? gender : gender + 3);
  const std::string participle = std::string(stem) + tables.participle_endings.at(ending);
  const std::string layout = "c03p01" + xcode + form_style(program);
  for (int tense = 0; tense < 5; ++tense) {
    writer.write_vector_text(layout, participle + tables.sum_forms.at(static_cast<std::size_t>(6 * tense + person)));
  }
  if (label_offset == 0) {
    for (int tense = 0; tense < 5; ++tense) {
      writer.write_vector_text(
          layout, participle + "fu" + tables.perfect_endings.at(static_cast<std::size_t>(6 * tense + person)));
    }
  }
}

void draw_person_labels(Program& program, int blocks, std::string_view base_row) {
  VectorWriter& writer = program.writer;
  const VerbalTables& tables = program.verbal_tables;
  writer.write_vector_text("c01f00u" + std::string(base_row) + "p02", "");
  for (int block = 0; block < blocks; ++block) {
    for (int person = 1; person <= 6; ++person) {
      writer.write_vector_text("p01t01", tables.person_labels.at(static_cast<std::size_t>(person)));
    }
    writer.write_vector_text("p01", "");
  }
}

}  // namespace vorsa
