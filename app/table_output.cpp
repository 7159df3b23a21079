// Text, JSON and CSV printing of a paradigm. Widths are counted in code page
// 437 characters, one a letter, before the texts are turned into UTF-8.
#include "app/table_output.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "screen/cp437.hpp"

namespace vorsa {

namespace {

constexpr std::size_t ColumnGap = 2;

// A gap in a row gives an empty text, so the columns after it stay aligned. A form that Latin
// lacks is not singled out here, as JSON and CSV do: it prints whatever its whole() gives.
std::string cell_text(const std::optional<TableCell>& table_cell) {
  if (!table_cell) {
    return "";
  }
  return table_cell->form.whole();
}

// Pads every text but the last to its column's width, drops the blanks at
// the end and writes the line in UTF-8.
void write_columns(std::ostream& out, const std::vector<std::string>& texts, const std::vector<std::size_t>& widths) {
  std::string line;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    line += texts[i];
    if (i + 1 < texts.size()) {
      // Taking the smaller of width and length keeps the unsigned subtraction from wrapping. With
      // a width of 6, a text of 4 gets 6 + 2 - 4 = 4 blanks; a text longer than its width would
      // still get the gap of 2.
      line.append(widths[i] + ColumnGap - std::min(widths[i], texts[i].size()), ' ');
    }
  }
  // In a line with nothing but blanks the search gives npos, and npos + 1 wraps to 0, so the whole
  // line is erased. That is how a row without label or cells comes out as a blank line.
  line.erase(line.find_last_not_of(' ') + 1);
  out << cp437_to_utf8(line) << '\n';
}

void print_block_text(const TableBlock& block, std::ostream& out) {
  if (!block.heading.empty()) {
    out << cp437_to_utf8(block.heading) << '\n';
  }
  // Rows may have more cells than there are column labels, or the block no labels at all, so the
  // widest row counts too; otherwise the writes to widths below could run past its end.
  std::size_t columns = block.column_labels.size();
  for (const TableRow& row : block.rows) {
    columns = std::max(columns, row.cells.size());
  }
  // Width 0 is the row labels', then one a column.
  std::vector<std::size_t> widths(columns + 1, 0);
  for (std::size_t c = 0; c < block.column_labels.size(); ++c) {
    widths[c + 1] = block.column_labels[c].size();
  }
  for (const TableRow& row : block.rows) {
    widths[0] = std::max(widths[0], row.label.size());
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
      widths[c + 1] = std::max(widths[c + 1], cell_text(row.cells[c]).size());
    }
  }
  if (!block.column_labels.empty()) {
    // The empty first text stands over the row labels, which keeps each column label above its own
    // cells.
    std::vector<std::string> texts{""};
    texts.insert(texts.end(), block.column_labels.begin(), block.column_labels.end());
    write_columns(out, texts, widths);
  }
  for (const TableRow& row : block.rows) {
    std::vector<std::string> texts{row.label};
    for (const auto& table_cell : row.cells) {
      texts.push_back(cell_text(table_cell));
    }
    write_columns(out, texts, widths);
  }
}

void print_text(const Paradigm& paradigm, std::ostream& out) {
  for (const std::string& line : paradigm.header) {
    if (!line.empty()) {
      out << cp437_to_utf8(line) << '\n';
    }
  }
  for (const TableBlock& block : paradigm.blocks) {
    out << '\n';
    print_block_text(block, out);
  }
}

std::string json_string(std::string_view cp437_text) {
  std::string quoted = "\"";
  for (const char character : cp437_to_utf8(cp437_text)) {
    // Where char is signed, the bytes of a multi-byte UTF-8 letter are negative and would pass for
    // control characters below 0x20; as unsigned they are 0x80 or more and are copied unchanged.
    const auto byte = static_cast<unsigned char>(character);
    if (character == '"' || character == '\\') {
      quoted += '\\';
      quoted += character;
    } else if (byte < 0x20) {
      static constexpr std::string_view Hex = "0123456789abcdef";
      quoted += "\\u00";
      quoted += Hex[byte >> 4];
      quoted += Hex[byte & 0xF];
    } else {
      quoted += character;
    }
  }
  return quoted + "\"";
}

// Every cell of every block, in order.
template <typename Visit>
void for_each_cell(const Paradigm& paradigm, const Visit& visit) {
  for (const TableBlock& block : paradigm.blocks) {
    for (const TableRow& row : block.rows) {
      for (const auto& table_cell : row.cells) {
        // Gaps are skipped, so they leave no trace in JSON or CSV, while a form marked missing is
        // still visited and gets its key.
        if (table_cell) {
          visit(*table_cell);
        }
      }
    }
  }
}

void print_json(const Paradigm& paradigm, std::ostream& out) {
  out << "{\n  \"entry\": [";
  for (std::size_t i = 0; i < paradigm.entry.size(); ++i) {
    out << (i == 0 ? "" : ", ") << (paradigm.entry[i] ? json_string(*paradigm.entry[i]) : "null");
  }
  out << "],\n  \"analysis\": {";
  for (std::size_t i = 0; i < paradigm.analysis.size(); ++i) {
    out << (i == 0 ? "\n" : ",\n") << "    " << json_string(paradigm.analysis[i].first) << ": "
        << json_string(paradigm.analysis[i].second);
  }
  out << "\n  },\n  \"forms\": {";
  bool first = true;
  for_each_cell(paradigm, [&](const TableCell& table_cell) {
    out << (first ? "\n" : ",\n") << "    " << json_string(table_cell.key) << ": ";
    // Cleared before the early return, so that a null entry also puts a comma before the next one.
    first = false;
    if (table_cell.missing()) {
      out << "null";
      return;
    }
    out << "{\"form\": " << json_string(table_cell.form.whole()) << ", \"stem\": " << json_string(table_cell.form.stem)
        << ", \"ending\": " << json_string(table_cell.form.ending) << "}";
  });
  // If no cell was visited, the object closes on the line that opened it.
  out << (first ? "}\n}\n" : "\n  }\n}\n");
}

std::string csv_field(std::string_view cp437_text) {
  const std::string text = cp437_to_utf8(cp437_text);
  // Only these characters force quotes; a quote inside is then doubled, so a"b becomes "a""b".
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    return text;
  }
  std::string quoted = "\"";
  for (const char character : text) {
    quoted += character;
    if (character == '"') {
      quoted += '"';
    }
  }
  return quoted + "\"";
}

void print_csv(const Paradigm& paradigm, std::ostream& out) {
  out << "clave,forma,tema,terminación\n";
  for_each_cell(paradigm, [&](const TableCell& table_cell) {
    if (table_cell.missing()) {
      // The dash stands for the form, and the two empty fields keep the row at four columns.
      out << csv_field(table_cell.key) << ",-,,\n";
      return;
    }
    out << csv_field(table_cell.key) << ',' << csv_field(table_cell.form.whole()) << ','
        << csv_field(table_cell.form.stem) << ',' << csv_field(table_cell.form.ending) << '\n';
  });
}

}  // namespace

void print_paradigm(const Paradigm& paradigm, TableFormat format, std::ostream& out) {
  // There is no default: a format added to the enum prints nothing until it has a case here.
  switch (format) {
    case TableFormat::text: print_text(paradigm, out); break;
    case TableFormat::json: print_json(paradigm, out); break;
    case TableFormat::csv: print_csv(paradigm, out); break;
  }
}

}  // namespace vorsa
