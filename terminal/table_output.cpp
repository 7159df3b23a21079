// Text, JSON and CSV printing of a paradigm. Widths are counted in code page
// 437 characters, one a letter, before the texts are turned into UTF-8.
#include "terminal/table_output.hpp"

#include <algorithm>
#include <optional>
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

// The parts of a cell's text as a table shows it, one after the other: the
// form and the forms beside it, "-" for a form Latin lacks; a head form of
// the non-finite forms with its tail.
template <typename Part>
void for_each_cell_part(const Paradigm& paradigm, const std::optional<std::size_t>& index, const Part& part) {
  if (!index) {
    part("-");
    return;
  }
  const ParadigmCell& cell = paradigm.cell(*index);
  part(cell.form.stem);
  part(cell.form.ending);
  part(paradigm.tail(*index));
  for (const Form& alternative : cell.alternatives) {
    part(" / ");
    part(alternative.stem);
    part(alternative.ending);
  }
}

// The width of a cell's text, in code page 437 characters.
std::size_t cell_width(const Paradigm& paradigm, const std::optional<std::size_t>& index) {
  std::size_t width = 0;
  for_each_cell_part(paradigm, index, [&width](std::string_view part) { width += part.size(); });
  return width;
}

// One line of a table, written at the end of `out` as it is made: each text
// but the last padded to its column's width, the blanks at the line's end
// dropped. Widths are counted in code page 437 characters, one a letter.
class LineWriter {
 public:
  LineWriter(PrintedText& out, const std::vector<std::size_t>& widths, std::size_t texts)
      : out_(out), widths_(widths), texts_(texts), kept_(out.size()) {}

  // The next text, made of the parts `parts(write)` writes one after the other.
  template <typename Parts>
  void text_of_parts(const Parts& parts) {
    const std::size_t start = out_.size();
    std::size_t width = 0;
    parts([this, &width](std::string_view part) {
      out_.put(part);
      width += part.size();
    });
    // A blank is one byte in UTF-8 too, and no other character holds one.
    std::size_t last = out_.size();
    while (last > start && out_.at(last - 1) == ' ') {
      --last;
    }
    if (last > start) {
      kept_ = last;
    }
    if (++written_ < texts_) {
      const std::size_t column_width = widths_[written_ - 1];
      out_.put_blanks(column_width + ColumnGap - std::min(column_width, width));
    }
  }
  void text(std::string_view whole) {
    text_of_parts([whole](const auto& write) { write(whole); });
  }

  void end() {
    out_.cut(kept_);
    out_.put_utf8("\n");
    out_.boundary();
  }

 private:
  PrintedText& out_;
  const std::vector<std::size_t>& widths_;
  std::size_t texts_;
  std::size_t kept_;  // the line's end without its blanks
  std::size_t written_ = 0;
};

// The blocks whose rows row_label names alike, row for row where they
// share a row's identity: the declensions by case, the simple tenses by
// person, the compound ones by tense and person. Neighbouring blocks (the
// two voices of a mood, the two periphrastics, the declensions of the
// non-finite forms) share their rows' labels.
enum class LabelKind { none, by_case, by_person, by_tense_and_person, nominal_form, adverb };

LabelKind label_kind(BlockKind kind) {
  switch (kind) {
    case BlockKind::declension:
    case BlockKind::verbal_noun_declension:
    case BlockKind::degree_declension: return LabelKind::by_case;
    case BlockKind::present_system:
    case BlockKind::perfect_active: return LabelKind::by_person;
    case BlockKind::perfect_on_participle:
    case BlockKind::periphrastic_active:
    case BlockKind::periphrastic_passive: return LabelKind::by_tense_and_person;
    case BlockKind::nominal_forms: return LabelKind::nominal_form;
    case BlockKind::adverbs: return LabelKind::adverb;
  }
  return LabelKind::none;
}

// What the printing of one block to the next keeps, so that a table is
// printed without a string made for each of its cells.
struct TextScratch {
  std::vector<std::string> row_labels;
  std::vector<std::optional<FormId>> labelled;  // what each of row_labels names; nullopt for none
  LabelKind label_kind = LabelKind::none;       // how the block of row_labels names its rows
  std::vector<std::size_t> widths;
};

void print_block_text(const Paradigm& paradigm, const ParadigmBlock& block, const PrintTables& tables, PrintedText& out,
                      TextScratch& scratch) {
  const std::string heading = block_heading(block, paradigm, tables.verbal);
  if (!heading.empty()) {
    out.put(heading);
    out.put_utf8("\n");
  }
  const std::vector<std::string> labels = column_labels(block, tables.verbal);
  std::size_t columns = labels.size();
  for (const ParadigmRow& row : block.rows) {
    columns = std::max(columns, row.cells.size());
  }
  // Width 0 is the row labels', then one a column.
  std::vector<std::size_t>& widths = scratch.widths;
  widths.assign(columns + 1, 0);
  for (std::size_t c = 0; c < labels.size(); ++c) {
    widths[c + 1] = labels[c].size();
  }
  std::vector<std::string>& row_labels = scratch.row_labels;
  if (scratch.label_kind != label_kind(block.kind)) {
    scratch.labelled.clear();
    scratch.label_kind = label_kind(block.kind);
  }
  row_labels.resize(block.rows.size());
  scratch.labelled.resize(block.rows.size());
  for (std::size_t r = 0; r < block.rows.size(); ++r) {
    const ParadigmRow& row = block.rows[r];
    // A blank row's label is empty, whatever its identity.
    const std::optional<FormId> labelled = row.blank ? std::nullopt : std::optional<FormId>(row.label);
    if (!labelled || scratch.labelled[r] != labelled) {
      row_labels[r] = row_label(block, row, paradigm, tables.nominal, tables.verbal);
      scratch.labelled[r] = labelled;
    }
    widths[0] = std::max(widths[0], row_labels[r].size());
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
      widths[c + 1] = std::max(widths[c + 1], row.blank ? 0 : cell_width(paradigm, row.cells[c]));
    }
  }
  if (!labels.empty()) {
    LineWriter line(out, widths, labels.size() + 1);
    line.text("");
    for (const std::string& label : labels) {
      line.text(label);
    }
    line.end();
  }
  for (std::size_t r = 0; r < block.rows.size(); ++r) {
    const ParadigmRow& row = block.rows[r];
    LineWriter line(out, widths, row.cells.size() + 1);
    line.text(row_labels[r]);
    for (const auto& index : row.cells) {
      if (row.blank) {
        line.text("");
      } else {
        line.text_of_parts([&](const auto& write) { for_each_cell_part(paradigm, index, write); });
      }
    }
    line.end();
  }
}

void print_text(const Paradigm& paradigm, const PrintTables& tables, std::string_view meaning, PrintedText& out) {
  const std::vector<std::string> lines = heading_lines(paradigm, tables.nominal, tables.verbal);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].empty()) {
      out.put(lines[i]);
      out.put_utf8("\n");
    }
    if (i == 0 && !meaning.empty()) {
      out.put_utf8("Significado: ");
      out.put(meaning);
      out.put_utf8("\n");
    }
  }
  TextScratch scratch;
  for (const ParadigmBlock& block : paradigm.blocks) {
    out.put_utf8("\n");
    print_block_text(paradigm, block, tables, out, scratch);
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
void put_json_form(PrintedText& out, const Form& form) {
  out.put_utf8("{\"form\": \"");
  out.put_json(form.stem);
  out.put_json(form.ending);
  out.put_utf8("\", \"stem\": \"");
  out.put_json(form.stem);
  out.put_utf8("\", \"ending\": \"");
  out.put_json(form.ending);
  out.put_utf8("\"}");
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

void print_json(const Paradigm& paradigm, const PrintTables& tables, std::string_view meaning, PrintedText& out) {
  out.put_utf8("{\n  \"schema\": 2,\n  \"entry\": [");
  for (std::size_t i = 0; i < paradigm.word.entry.size(); ++i) {
    out.put_utf8(i == 0 ? "" : ", ");
    out.put_utf8(paradigm.word.entry[i] ? json_string(*paradigm.word.entry[i]) : "null");
  }
  out.put_utf8("],\n");
  if (!meaning.empty()) {
    out.put_utf8("  \"meaning\": ");
    out.put_utf8(json_string(meaning));
    out.put_utf8(",\n");
  }
  out.put_utf8("  \"analysis\": {");
  const auto analysis = analysis_of(paradigm, tables);
  for (std::size_t i = 0; i < analysis.size(); ++i) {
    out.put_utf8(i == 0 ? "\n" : ",\n");
    out.put_utf8("    ");
    out.put_utf8(json_string(analysis[i].first));
    out.put_utf8(": ");
    out.put_utf8(json_string(analysis[i].second));
  }
  out.put_utf8("\n  },\n  \"forms\": {");
  bool first = true;
  std::string key;  // each form's key made in the same buffer
  for_each_cell(paradigm, [&](const ParadigmCell& cell) {
    out.boundary();
    out.put_utf8(first ? "\n    \"" : ",\n    \"");
    first = false;
    write_key_text(key, cell.id);
    out.put_json(key);
    out.put_utf8("\": ");
    put_json_form(out, cell.form);
    if (!cell.alternatives.empty()) {
      out.cut(out.size() - 1);
      out.put_utf8(", \"alternatives\": [");
      for (std::size_t i = 0; i < cell.alternatives.size(); ++i) {
        if (i != 0) {
          out.put_utf8(", ");
        }
        put_json_form(out, cell.alternatives[i]);
      }
      out.put_utf8("]}");
    }
  });
  out.put_utf8(first ? "}\n}\n" : "\n  }\n}\n");
}

// One row a form; a form with alternatives has one row for each, under the
// same key, after its own.
void print_csv(const Paradigm& paradigm, PrintedText& out) {
  out.put_utf8("clave,forma,tema,terminación\n");
  std::string key;  // each form's key made in the same buffer
  const auto row = [&out, &key](const Form& form) {
    out.put_csv_field(key);
    out.put_utf8(",");
    out.put_csv_field(form.stem, form.ending);
    out.put_utf8(",");
    out.put_csv_field(form.stem);
    out.put_utf8(",");
    out.put_csv_field(form.ending);
    out.put_utf8("\n");
    out.boundary();
  };
  for_each_cell(paradigm, [&](const ParadigmCell& cell) {
    write_key_text(key, cell.id);
    row(cell.form);
    for (const Form& alternative : cell.alternatives) {
      row(alternative);
    }
  });
}

}  // namespace

void print_paradigm(const Paradigm& paradigm, TableFormat format, const PrintTables& tables, std::string_view meaning,
                    TextSink& out) {
  PrintedText text(out);
  switch (format) {
    case TableFormat::text: print_text(paradigm, tables, meaning, text); break;
    case TableFormat::json: print_json(paradigm, tables, meaning, text); break;
    case TableFormat::csv: print_csv(paradigm, text); break;
  }
  text.write_out();
}

}  // namespace vorsa
