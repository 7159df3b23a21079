// The whole paradigm of a word as blocks of labelled rows and columns, each
// form with a stable key and its grammatical traits: what the table commands
// narrow down and print. Texts are code page 437, as in the tables.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "inflection/records.hpp"
#include "tables/nominal_tables.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

enum class MoodTrait { none, indicative, subjunctive, imperative, nominal };
enum class TenseTrait { none, present, imperfect, future, perfect, pluperfect, future_perfect };
enum class VoiceTrait { none, active, passive, deponent };

// What a form is, for narrowing a paradigm down; none where it does not apply.
struct FormTraits {
  MoodTrait mood = MoodTrait::none;
  TenseTrait tense = TenseTrait::none;
  VoiceTrait voice = VoiceTrait::none;
};

struct TableCell {
  std::string key;  // e.g. "pres.ind.act.1sg", "gen.sg.f"
  Form form;        // missing_form() for a form that Latin does not have
  FormTraits traits;

  bool missing() const { return form == missing_form(); }
};

// A row with an empty label and no cells is the blank line between groups.
struct TableRow {
  std::string label;
  std::vector<std::optional<TableCell>> cells;  // one per column of the block
};

struct TableBlock {
  std::string heading;
  std::vector<std::string> column_labels;  // empty for a block of one column
  std::vector<TableRow> rows;
};

struct Paradigm {
  std::vector<std::optional<std::string>> entry;  // the data; nullopt for a part left out
  std::vector<std::string> header;                // the lines above the blocks
  std::vector<std::pair<std::string, std::string>> analysis;
  std::vector<TableBlock> blocks;
};

// The declension table of a noun or adjective: the twelve cases (or those the
// word has) by number, a column per gender of an adjective, the locative of
// first- and second-declension nouns.
Paradigm noun_paradigm(const NounState& noun, const NominalTables& nominal_tables, const VerbalTables& verbal_tables);

// Every form of the verb: the present system in each mood and voice, the
// perfect on its stem and on the participle, the periphrastics, the nominal
// forms and the declension of each declinable one.
Paradigm verb_paradigm(const VerbState& verb, const VerbalTables& verbal_tables, const NominalTables& nominal_tables);

// Only the forms that have every trait asked for (none asks nothing); rows,
// columns and blocks left without forms are dropped.
Paradigm narrowed(Paradigm paradigm, const FormTraits& wanted);

// True when the paradigm keeps at least one form.
bool has_forms(const Paradigm& paradigm);

}  // namespace vorsa
