// Text, JSON and CSV printing of a paradigm. Widths are counted in code page
// 437 characters, one a letter, before the texts are turned into UTF-8.
#include "terminal/table_output.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screen/cp437.hpp"
#include "shell/paradigm_text.hpp"
#include "terminal/text_formats.hpp"

namespace vorsa {

namespace {

constexpr std::size_t ColumnGap = 2;

// A cell as a table shows it: the form and the forms beside it, "-" for a
// form Latin lacks; a head form of the non-finite forms with its tail.
std::string cell_text(const Paradigm& paradigm, const std::optional<std::size_t>& index) {
  if (!index) {
    return "-";
  }
  const ParadigmCell& cell = paradigm.cell(*index);
  std::string text = cell.form.stem;
  text += cell.form.ending;
  text += cell.tail;
  for (const Form& alternative : cell.alternatives) {
    text += " / ";
    text += alternative.stem;
    text += alternative.ending;
  }
  return text;
}

// Pads every text but the last to its column's width, drops the blanks at
// the end and writes the line in UTF-8; `line` is the buffer each line is
// made in.
void write_columns(std::ostream& out, const std::vector<std::string>& texts, const std::vector<std::size_t>& widths,
                   std::string& line) {
  line.clear();
  std::size_t kept = 0;  // the length of the line without its blanks at the end
  for (std::size_t i = 0; i < texts.size(); ++i) {
    append_utf8(line, texts[i]);
    // Its blanks at the end are one byte each in UTF-8 too.
    if (const std::size_t last = texts[i].find_last_not_of(' '); last != std::string::npos) {
      kept = line.size() - (texts[i].size() - 1 - last);
    }
    if (i + 1 < texts.size()) {
      line.append(widths[i] + ColumnGap - std::min(widths[i], texts[i].size()), ' ');
    }
  }
  line.resize(kept);
  line += '\n';
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

void print_block_text(const Paradigm& paradigm, const ParadigmBlock& block, const PrintTables& tables,
                      std::ostream& out) {
  const std::string heading = block_heading(block, paradigm, tables.verbal);
  if (!heading.empty()) {
    out << cp437_to_utf8(heading) << '\n';
  }
  const std::vector<std::string> labels = column_labels(block, tables.verbal);
  std::size_t columns = labels.size();
  for (const ParadigmRow& row : block.rows) {
    columns = std::max(columns, row.cells.size());
  }
  // Width 0 is the row labels', then one a column.
  std::vector<std::size_t> widths(columns + 1, 0);
  for (std::size_t c = 0; c < labels.size(); ++c) {
    widths[c + 1] = labels[c].size();
  }
  std::vector<std::vector<std::string>> lines;
  lines.reserve(block.rows.size());
  for (const ParadigmRow& row : block.rows) {
    std::vector<std::string> texts;
    texts.reserve(row.cells.size() + 1);
    texts.push_back(row_label(block, row, paradigm, tables.nominal, tables.verbal));
    for (const auto& index : row.cells) {
      texts.push_back(row.blank ? "" : cell_text(paradigm, index));
    }
    for (std::size_t c = 0; c < texts.size(); ++c) {
      widths[c] = std::max(widths[c], texts[c].size());
    }
    lines.push_back(std::move(texts));
  }
  std::string line;
  if (!labels.empty()) {
    std::vector<std::string> texts{""};
    texts.insert(texts.end(), labels.begin(), labels.end());
    write_columns(out, texts, widths, line);
  }
  for (const std::vector<std::string>& texts : lines) {
    write_columns(out, texts, widths, line);
  }
}

void print_text(const Paradigm& paradigm, const PrintTables& tables, std::string_view meaning, std::ostream& out) {
  const std::vector<std::string> lines = heading_lines(paradigm, tables.nominal, tables.verbal);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].empty()) {
      out << cp437_to_utf8(lines[i]) << '\n';
    }
    if (i == 0 && !meaning.empty()) {
      out << "Significado: " << cp437_to_utf8(meaning) << '\n';
    }
  }
  for (const ParadigmBlock& block : paradigm.blocks) {
    out << '\n';
    print_block_text(paradigm, block, tables, out);
  }
}

// A head form in the list of non-finite forms stands for its declension,
// where each of its forms has its own key: only the keyed forms are printed.
bool is_head_form(const FormId& id) {
  switch (id.kind) {
    case FormKind::participle:
    case FormKind::gerund:
    case FormKind::gerundive:
    case FormKind::supine: return id.grammatical_case == Case::none;
    default: break;
  }
  return false;
}

// Every form of every block once, in the blocks' order.
template <typename Visit>
void for_each_cell(const Paradigm& paradigm, const Visit& visit) {
  std::vector<bool> visited(paradigm.cells.size(), false);
  for (const ParadigmBlock& block : paradigm.blocks) {
    for (const ParadigmRow& row : block.rows) {
      for (const auto& index : row.cells) {
        if (!index || visited[*index] || is_head_form(paradigm.cell(*index).id)) {
          continue;
        }
        visited[*index] = true;
        visit(paradigm.cell(*index));
      }
    }
  }
}

// A form as JSON: {"form": ..., "stem": ..., "ending": ...}.
void append_json_form(std::string& out, const Form& form) {
  out += "{\"form\": \"";
  append_json_text(out, form.stem);
  append_json_text(out, form.ending);
  out += "\", \"stem\": \"";
  append_json_text(out, form.stem);
  out += "\", \"ending\": \"";
  append_json_text(out, form.ending);
  out += "\"}";
}

// The description of the word under the names the JSON has always used.
std::vector<std::pair<std::string, std::string>> analysis_of(const Paradigm& paradigm, const PrintTables& tables) {
  const WordDescription& word = paradigm.word;
  if (word.kind == WordKind::verb) {
    return {
        {"word", "verbo"},
        {"conjugation", word.has_present ? conjugation_heading(word, tables.verbal) : ""},
        {"voice", voices_label(word)},
        {"present_stem", word.present_stem},
        {"perfect_stem", word.perfect_stem},
        {"supine_stem", word.supine_stem},
        {"dictionary", word.dictionary_line},
    };
  }
  std::string genders;
  switch (word.adjective) {
    case AdjectiveKind::two_columns: genders = "mf n"; break;
    case AdjectiveKind::three_columns: genders = "m f n"; break;
    case AdjectiveKind::none:
      genders = word.gender == Gender::masculine  ? "m"
                : word.gender == Gender::feminine ? "f"
                : word.gender == Gender::neuter   ? "n"
                                                  : "";
      break;
  }
  return {{"word", word.kind == WordKind::adjective ? "adjetivo" : "sustantivo"},
          {"kind", noun_kind_label(word, tables.nominal)},
          {"declension", declension_line(word, tables.nominal)},
          {"stem", stems_text(word)},
          {"gender", genders}};
}

void print_json(const Paradigm& paradigm, const PrintTables& tables, std::string_view meaning, std::ostream& out) {
  out << "{\n  \"schema\": 2,\n  \"entry\": [";
  for (std::size_t i = 0; i < paradigm.word.entry.size(); ++i) {
    out << (i == 0 ? "" : ", ") << (paradigm.word.entry[i] ? json_string(*paradigm.word.entry[i]) : "null");
  }
  out << "],\n";
  if (!meaning.empty()) {
    out << "  \"meaning\": " << json_string(meaning) << ",\n";
  }
  out << "  \"analysis\": {";
  const auto analysis = analysis_of(paradigm, tables);
  for (std::size_t i = 0; i < analysis.size(); ++i) {
    out << (i == 0 ? "\n" : ",\n") << "    " << json_string(analysis[i].first) << ": "
        << json_string(analysis[i].second);
  }
  out << "\n  },\n  \"forms\": {";
  bool first = true;
  std::string text;  // the line of a form, each made in the same buffer
  for_each_cell(paradigm, [&](const ParadigmCell& cell) {
    text = first ? "\n    \"" : ",\n    \"";
    first = false;
    append_json_text(text, key_text(cell.id));
    text += "\": ";
    append_json_form(text, cell.form);
    if (!cell.alternatives.empty()) {
      text.pop_back();
      text += ", \"alternatives\": [";
      for (std::size_t i = 0; i < cell.alternatives.size(); ++i) {
        if (i != 0) {
          text += ", ";
        }
        append_json_form(text, cell.alternatives[i]);
      }
      text += "]}";
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  });
  out << (first ? "}\n}\n" : "\n  }\n}\n");
}

// One row a form; a form with alternatives has one row for each, under the
// same key, after its own.
void print_csv(const Paradigm& paradigm, std::ostream& out) {
  out << "clave,forma,tema,terminación\n";
  std::string line;  // each row made in the same buffer
  const auto row = [&out, &line](const std::string& key, const Form& form) {
    line.clear();
    append_csv_field(line, key);
    line += ',';
    append_csv_field(line, form.whole());
    line += ',';
    append_csv_field(line, form.stem);
    line += ',';
    append_csv_field(line, form.ending);
    line += '\n';
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
  };
  for_each_cell(paradigm, [&](const ParadigmCell& cell) {
    const std::string key = key_text(cell.id);
    row(key, cell.form);
    for (const Form& alternative : cell.alternatives) {
      row(key, alternative);
    }
  });
}

}  // namespace

void print_paradigm(const Paradigm& paradigm, TableFormat format, const PrintTables& tables, std::string_view meaning,
                    std::ostream& out) {
  switch (format) {
    case TableFormat::text: print_text(paradigm, tables, meaning, out); break;
    case TableFormat::json: print_json(paradigm, tables, meaning, out); break;
    case TableFormat::csv: print_csv(paradigm, out); break;
  }
}

}  // namespace vorsa
