// The paradigm blocks of a noun or a verb, built with the same operations of
// inflection/ that the table screens draw with, and keyed by grammar
// abbreviations: case.number[.gender], tense.mood.voice.person[.gender].
#include "app/table_forms.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <string_view>
#include <utility>

#include "inflection/noun_analysis.hpp"
#include "inflection/text.hpp"
#include "inflection/verb_analysis.hpp"
#include "inflection/verb_forms.hpp"
#include "inflection/verbal_nouns.hpp"
#include "tables/one_based.hpp"

namespace vorsa {

namespace {

// ---- Keys and traits, slot by slot ----------------------------------------

// By case slot 1 to 12.
constexpr std::array<std::string_view, 13> CaseKeys = {
    "",       "nom.sg", "voc.sg", "acc.sg", "gen.sg", "dat.sg", "abl.sg",
    "nom.pl", "voc.pl", "acc.pl", "gen.pl", "dat.pl", "abl.pl",
};
// The gerund has only the oblique cases of the singular, so no number.
constexpr std::array<std::string_view, 13> GerundCaseKeys = {"", "", "", "acc", "gen", "dat", "abl",
                                                             "", "", "", "",    "",    ""};
// The supine's forms are named by their endings, as grammars name them.
constexpr std::array<std::string_view, 13> SupineCaseKeys = {"", "", "", "um", "", "ui", "u", "", "", "", "", "", ""};
// The locative has no slot among the twelve cases. Its form comes from the declension shape, so
// its key stands apart from the case arrays.
constexpr std::string_view LocativeKey = "loc.sg";

// Indexed by person 1 to 6, singular before plural. The empty entry at 0 lets the one-based number
// serve as the index without subtracting.
constexpr std::array<std::string_view, 7> PersonKeys = {"", "1sg", "2sg", "3sg", "1pl", "2pl", "3pl"};
constexpr std::array<std::string_view, 4> GenderKeys = {"", "m", "f", "n"};  // participle gender 1 to 3

// Holds the key text of a tense beside the traits that narrowing tests, so a cell's key and its
// traits are read from one entry and agree.
struct TenseCode {
  std::string_view key;
  MoodTrait mood = MoodTrait::none;
  TenseTrait tense = TenseTrait::none;
};

// By Tense 1 to 7.
constexpr std::array<TenseCode, 8> PresentSystemCodes = {{
    {},
    {"pres.ind", MoodTrait::indicative, TenseTrait::present},
    {"impf.ind", MoodTrait::indicative, TenseTrait::imperfect},
    {"fut.ind", MoodTrait::indicative, TenseTrait::future},
    {"pres.subj", MoodTrait::subjunctive, TenseTrait::present},
    {"impf.subj", MoodTrait::subjunctive, TenseTrait::imperfect},
    {"pres.imp", MoodTrait::imperative, TenseTrait::present},
    {"fut.imp", MoodTrait::imperative, TenseTrait::future},
}};
// By PerfectTense 1 to 5.
constexpr std::array<TenseCode, 6> PerfectSystemCodes = {{
    {},
    {"perf.ind", MoodTrait::indicative, TenseTrait::perfect},
    {"plupf.ind", MoodTrait::indicative, TenseTrait::pluperfect},
    {"futpf.ind", MoodTrait::indicative, TenseTrait::future_perfect},
    {"perf.subj", MoodTrait::subjunctive, TenseTrait::perfect},
    {"plupf.subj", MoodTrait::subjunctive, TenseTrait::pluperfect},
}};

// The checked access throws std::out_of_range above 6, and for a negative number too, because the
// cast turns it into a huge index. Person 0 would give an empty key, which joined() leaves out.
std::string_view person_key(int person) { return PersonKeys.at(static_cast<std::size_t>(person)); }
std::string_view gender_key(int gender) { return GenderKeys.at(static_cast<std::size_t>(gender)); }

// The enumerator's value is the array index, so the order of Tense and the order of the codes must
// change together. The overload below relies on the same match for PerfectTense.
const TenseCode& code_of(Tense tense) { return PresentSystemCodes.at(static_cast<std::size_t>(tense)); }
const TenseCode& code_of(PerfectTense tense) { return PerfectSystemCodes.at(static_cast<std::size_t>(tense)); }

// The part of a key that names the voice. With none it is empty, and joined() then adds neither a
// part nor a dot.
std::string_view voice_key(VoiceTrait voice) {
  switch (voice) {
    case VoiceTrait::active: return "act";
    case VoiceTrait::passive: return "pass";
    case VoiceTrait::deponent: return "dep";
    case VoiceTrait::none: break;
  }
  return "";
}

// The Spanish word for the voice as block headings show it, kept apart from voice_key, whose
// abbreviations go into the keys.
std::string_view voice_name(VoiceTrait voice) {
  switch (voice) {
    case VoiceTrait::active: return "activa";
    case VoiceTrait::passive: return "pasiva";
    case VoiceTrait::deponent: return "deponente";
    case VoiceTrait::none: break;
  }
  return "";
}

// The tenses of each mood, as the paradigm screens group them.
struct MoodGroup {
  int mood_label = 0;  // MoodLabels entry
  int first = 0;       // the first tense of the group
  int count = 0;
};
// Each entry is mood label, first tense, count: {2, 4, 2} takes mood label 2 and tenses 4 and 5,
// the present and imperfect subjunctive. The groups must cover 1 to 7 without overlap, or a tense
// would be missing or shown twice. The perfect system below stops at 5, having no imperative.
constexpr std::array<MoodGroup, 3> PresentSystemMoods = {{{1, 1, 3}, {2, 4, 2}, {3, 6, 2}}};
constexpr std::array<MoodGroup, 2> PerfectSystemMoods = {{{1, 1, 3}, {2, 4, 2}}};
// Five stops just before the two imperatives at 6 and 7 of the present system, and equals the full
// count of the perfect system, so one limit serves both loops of the periphrastic block.
constexpr int SumTenses = 5;  // the tenses of sum in the table, and of "fu"

// ---- Small helpers -----------------------------------------------------------

std::string without_trailing_blanks(std::string_view text) {
  // For an empty or all-blank text the search gives npos, which must be caught before adding 1.
  // The result is then an empty string.
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

// Joins the parts with dots and skips empty ones, so callers can pass a missing prefix, voice or
// gender as "". For example "", "nom.sg", "m" gives "nom.sg.m", with no leading dot.
std::string joined(std::initializer_list<std::string_view> parts) {
  std::string key;
  for (const std::string_view part : parts) {
    if (part.empty()) {
      continue;
    }
    if (!key.empty()) {
      key += '.';
    }
    key += part;
  }
  return key;
}

// An empty label and no cells is what is_blank() looks for. A separator built in another way would
// escape the tidying after narrowing.
TableRow blank_row() { return {}; }

// A cell's form without the blanks that pad a table cell to its width (the
// alternative second-person passive "e " keeps two characters): they are
// not part of the word.
TableCell cell(std::string key, Form form, FormTraits traits = {}) {
  // When the ending is all blanks or empty, the search gives npos, and npos + 1 wraps to 0, so the
  // whole ending is erased. That case needs no branch of its own.
  form.ending.erase(form.ending.find_last_not_of(' ') + 1);
  if (form.ending.empty()) {
    // The stem is trimmed only when no ending is left, since only then do its last characters end
    // the word. With an ending after it, blanks in the stem lie inside the form and stay.
    form.stem.erase(form.stem.find_last_not_of(' ') + 1);
  }
  return {std::move(key), std::move(form), traits};
}

// ---- Declension ----------------------------------------------------------------

// The gender columns: one for a noun, masculine-feminine and neuter for an
// adjective of one or two terminations, all three for one of three.
struct GenderColumns {
  std::vector<std::string_view> keys;
  std::vector<std::string> labels;
};

// Gives the key suffix of each form column, with labels where there is more than one. The order
// matters: column 0 reads slot 1 of the noun's forms, column 1 slot 2, and so on. For gender "2"
// the first label joins masculine and feminine with a hyphen, the second in lower case.
GenderColumns gender_columns(std::string_view gender, const VerbalTables& verbal_tables) {
  const auto label = [&verbal_tables](int gender_row) {
    return without_trailing_blanks(row_of(verbal_tables.gender_labels, gender_row));
  };
  if (gender == "2") {
    return {{"mf", "n"}, {label(1) + "-" + lower_case(label(2)), label(3)}};
  }
  if (gender == "3") {
    return {{"m", "f", "n"}, {label(1), label(2), label(3)}};
  }
  // A noun still needs one key, though an empty one, because declension_block loops over the keys.
  // The empty suffix leaves "nom.sg" as it is, and the empty label list means no column headings.
  return {{""}, {}};
}

// Both indexes are unchecked. The slot counts gender columns from 1, and the position is a case
// row or the place that holds the stem.
const Form& slot_form(const NounState& noun, std::size_t slot, int case_position) {
  return noun.forms[slot][static_cast<std::size_t>(case_position)];
}

// The number codes "g" and "u" pick the gerund and supine keys. Position 4 is "gen.sg" for an
// ordinary noun but "gen" for a gerund, and position 3 is "um" for a supine. The index is
// unchecked, so the position must lie within 0 to 12.
std::string_view case_key(const NounState& noun, int case_position) {
  const auto position = static_cast<std::size_t>(case_position);
  if (noun.number == "g") {
    return GerundCaseKeys[position];
  }
  return noun.number == "u" ? SupineCaseKeys[position] : CaseKeys[position];
}

// Builds one block for a noun, an adjective or a declined verbal noun. The declension shape sets
// the range of case rows, and gender_columns sets the columns. The prefix goes before each key, so
// a gerund's genitive becomes "gerund.gen", and the same traits are put on each cell.
TableBlock declension_block(const NounState& noun, const NominalTables& nominal_tables,
                            const VerbalTables& verbal_tables, std::string_view key_prefix, std::string heading,
                            const FormTraits& traits) {
  const DeclensionShape shape = declension_shape(noun, nominal_tables);
  const int first_row = shape.first_case;
  const int last_row = shape.last_case;
  GenderColumns columns = gender_columns(noun.gender, verbal_tables);
  // Only the labels are moved out here. The keys stay in columns, because the loop below still
  // reads them.
  TableBlock block{std::move(heading), std::move(columns.labels), {}};
  for (int row = first_row; row <= last_row; ++row) {
    TableRow table_row{without_trailing_blanks(row_of(nominal_tables.case_labels, row)), {}};
    bool any = false;
    for (std::size_t column = 0; column < columns.keys.size(); ++column) {
      const Form& form = slot_form(noun, column + 1, row);
      if (form.whole().empty()) {
        // The empty cell holds the column's place, so forms to its right stay under their own
        // heading. A row with no form in any column is dropped further down.
        table_row.cells.emplace_back();  // the supine has no genitive
        continue;
      }
      any = true;
      table_row.cells.emplace_back(cell(joined({key_prefix, case_key(noun, row), columns.keys[column]}), form, traits));
    }
    if (any) {
      block.rows.push_back(std::move(table_row));
    }
    // Separates singular from plural. A block whose last case is not the ablative plural gets no
    // separator here.
    if (row == case_slot::abl_sg && last_row == case_slot::abl_pl) {
      block.rows.push_back(blank_row());
    }
  }
  // The locative comes after the case rows, with its own separator and a fixed label. It fills a
  // single cell, whatever the number of columns.
  if (shape.locative) {
    block.rows.push_back(blank_row());
    block.rows.push_back({"locativo sing.", {cell(joined({key_prefix, LocativeKey}), *shape.locative, traits)}});
  }
  return block;
}

// The declension line and the stem line of the declension table.
std::pair<std::string, std::string> declension_and_stem(const NounState& noun, const NominalTables& tables) {
  // An adjective of three terminations shows two stems, from the masculine and feminine columns,
  // and its declension name is fixed. Other words take the name from their stem class and show the
  // stem of the first column.
  if (noun.gender == "3") {
    return {"Declinaciones segunda y primera",
            slot_form(noun, 1, case_slot::stem).whole() + "-  " + slot_form(noun, 2, case_slot::stem).whole() + "-"};
  }
  const int stem_class = class_code::stem_class_of(noun.class_code);
  // The stem class is the row number used on the next line, so the word must have been analysed
  // first. The assert checks this only in builds that keep asserts.
  assert(stem_class >= stem_class::first && stem_class <= stem_class::e_stem && "decline an analysed word");
  return {row_of(tables.stem_classes, stem_class).name + " declinacion",
          slot_form(noun, 1, case_slot::stem).whole() + "-"};
}

// ---- Conjugation -----------------------------------------------------------------

// A deponent, and a semi-deponent in its perfect, has the participle's
// forms with an active meaning.
VoiceTrait participle_voice(const VerbState& verb) {
  // Voice 1 with no perfect form counts as semi-deponent here without a look at the supine. That
  // is enough because the perfect on the participle is added only for a verb that has a supine.
  const bool semi_deponent = verb.voice == 1 && verb.perfect_form.empty();
  return verb.voice == 2 || semi_deponent ? VoiceTrait::deponent : VoiceTrait::passive;
}

std::string person_label(const VerbalTables& tables, int person) {
  return without_trailing_blanks(row_of(tables.person_labels, person));
}

void add_present_system(Paradigm& paradigm, const VerbState& verb, const VerbalTables& tables) {
  // Voice 1 gets active and passive blocks. Otherwise there is one set, built with the passive
  // endings but marked deponent, so its keys read "pres.ind.dep.1sg" and a filter on the passive
  // does not pick it up.
  const std::vector<std::pair<Voice, VoiceTrait>> voices =
      verb.voice == 1 ? std::vector<std::pair<Voice, VoiceTrait>>{{Voice::active, VoiceTrait::active},
                                                                  {Voice::passive, VoiceTrait::passive}}
                      : std::vector<std::pair<Voice, VoiceTrait>>{{Voice::passive, VoiceTrait::deponent}};
  // The blocks run by mood, then by voice within it: indicative active, indicative passive,
  // subjunctive active and so on. That makes six blocks for voice 1 and three otherwise.
  for (const MoodGroup& mood : PresentSystemMoods) {
    for (const auto& [voice, trait] : voices) {
      TableBlock block{"Tema de presente: " + row_of(tables.mood_labels, mood.mood_label) + ", voz " +
                           std::string(voice_name(trait)),
                       {},
                       {}};
      for (int k = 0; k < mood.count; ++k) {
        // Labels and cells both run over k in the same order, which is what puts each form under
        // its tense. A change to one loop must be made in the other.
        block.column_labels.push_back(row_of(tables.tense_labels, tense_label(static_cast<Tense>(mood.first + k))));
      }
      for (int person = 1; person <= PersonCount; ++person) {
        TableRow row{person_label(tables, person), {}};
        for (int k = 0; k < mood.count; ++k) {
          const auto tense = static_cast<Tense>(mood.first + k);
          const TenseCode& code = code_of(tense);
          // With the subjunctive group and k = 0 the tense is 4, so the passive of person 3 gets
          // the key "pres.subj.pass.3sg".
          row.cells.emplace_back(cell(joined({code.key, voice_key(trait), person_key(person)}),
                                      present_system_form(verb, tables, tense, voice, person),
                                      {code.mood, code.tense, trait}));
        }
        block.rows.push_back(std::move(row));
      }
      paradigm.blocks.push_back(std::move(block));
    }
  }
}

// One block for each of the two moods, tenses across and persons down. The voice is fixed as
// active, since the passive perfect is built on the participle in add_perfect_on_participle.
void add_perfect_active(Paradigm& paradigm, const VerbState& verb, const VerbalTables& tables) {
  for (const MoodGroup& mood : PerfectSystemMoods) {
    TableBlock block{"Tema de perfecto activo: " + row_of(tables.mood_labels, mood.mood_label), {}, {}};
    for (int k = 0; k < mood.count; ++k) {
      block.column_labels.push_back(
          row_of(tables.tense_labels, tense_label(static_cast<PerfectTense>(mood.first + k))));
    }
    for (int person = 1; person <= PersonCount; ++person) {
      TableRow row{person_label(tables, person), {}};
      for (int k = 0; k < mood.count; ++k) {
        const auto tense = static_cast<PerfectTense>(mood.first + k);
        const TenseCode& code = code_of(tense);
        // In the subjunctive group k = 1 gives tense 5, so person 5 gets "plupf.subj.act.2pl".
        row.cells.emplace_back(cell(joined({code.key, "act", person_key(person)}),
                                    perfect_active_form(verb, tables, tense, person),
                                    {code.mood, code.tense, VoiceTrait::active}));
      }
      block.rows.push_back(std::move(row));
    }
    paradigm.blocks.push_back(std::move(block));
  }
}

std::vector<std::string> gender_labels(const VerbalTables& tables) {
  return {without_trailing_blanks(row_of(tables.gender_labels, 1)),
          without_trailing_blanks(row_of(tables.gender_labels, 2)),
          without_trailing_blanks(row_of(tables.gender_labels, 3))};
}

// Rows of one tense by person, a column per gender, after a blank row
// between tenses; `form_of(gender, person)` builds each form.
template <typename FormOf>
void add_gender_rows(TableBlock& block, const VerbalTables& tables, const std::string& tense_text,
                     std::string_view key_prefix, const TenseCode& code, VoiceTrait voice, const FormOf& form_of) {
  // The separator goes in before a tense, not after it, so the block neither opens nor ends with a
  // blank row. This also holds when two loops add to the same block.
  if (!block.rows.empty()) {
    block.rows.push_back(blank_row());
  }
  for (int person = 1; person <= PersonCount; ++person) {
    // The columns are taken up by the genders, so the tense has to be named in each row label
    // beside the person.
    TableRow row{tense_text + "  " + person_label(tables, person), {}};
    for (int gender = 1; gender <= 3; ++gender) {
      row.cells.emplace_back(
          cell(joined({key_prefix, code.key, voice_key(voice), person_key(person), gender_key(gender)}),
               form_of(gender, person), {code.mood, code.tense, voice}));
    }
    block.rows.push_back(std::move(row));
  }
}

// The forms are built the same way for each verb. The voice changes only the heading, the keys and
// the traits, so a deponent's perfect reads "perf.ind.dep" where another verb has "perf.ind.pass".
void add_perfect_on_participle(Paradigm& paradigm, const VerbState& verb, const VerbalTables& tables) {
  const VoiceTrait voice = participle_voice(verb);
  const std::string heading = voice == VoiceTrait::deponent ? "Perfecto activo" : "Perfecto pasivo";
  for (const MoodGroup& mood : PerfectSystemMoods) {
    TableBlock block{heading + ": " + row_of(tables.mood_labels, mood.mood_label), gender_labels(tables), {}};
    for (int k = 0; k < mood.count; ++k) {
      const auto tense = static_cast<PerfectTense>(mood.first + k);
      // The lambda captures by reference, the loop's tense included. This works because
      // add_gender_rows calls it before returning and does not keep it.
      add_gender_rows(
          block, tables, row_of(tables.tense_labels, tense_label(tense)), "", code_of(tense), voice,
          [&](int gender, int person) { return perfect_passive_form(verb, tables, tense, gender, person); });
    }
    paradigm.blocks.push_back(std::move(block));
  }
}

// Puts ten tenses in one block: five with the present system of sum, then five with its perfect
// system. The kind chooses the heading and the voice and is passed on to the form builders.
void add_periphrastic(Paradigm& paradigm, const VerbState& verb, const VerbalTables& tables, Periphrastic kind) {
  const bool active = kind == Periphrastic::active;
  const VoiceTrait voice = active ? VoiceTrait::active : VoiceTrait::passive;
  TableBlock block{active ? "Perifrasis activas" : "Perifrasis pasivas", gender_labels(tables), {}};
  for (int t = 1; t <= SumTenses; ++t) {
    const auto tense = static_cast<Tense>(t);
    add_gender_rows(
        block, tables, row_of(tables.tense_labels, tense_label(tense)), "periph", code_of(tense), voice,
        [&](int gender, int person) { return periphrastic_form(verb, tables, kind, tense, gender, person); });
  }
  // The same numbers 1 to 5 are now read as PerfectTense, so the keys go on with "periph.perf.ind"
  // and do not clash with those of the first loop.
  for (int t = 1; t <= SumTenses; ++t) {
    const auto tense = static_cast<PerfectTense>(t);
    add_gender_rows(
        block, tables, row_of(tables.tense_labels, tense_label(tense)), "periph", code_of(tense), voice,
        [&](int gender, int person) { return periphrastic_perfect_form(verb, tables, kind, tense, gender, person); });
  }
  paradigm.blocks.push_back(std::move(block));
}

// The nominal forms in the order and with the labels of the nominal-forms
// screen: a deponent's infinitive with the passive ending is its active one,
// and a semi-deponent's perfect participle is active.
void add_nominal_forms(Paradigm& paradigm, const VerbState& verb, const VerbalTables& tables) {
  const NominalForms forms = nominal_forms(verb, tables);
  // These two follow the position of the forms: the first infinitive takes first_voice, and the
  // second infinitive, the perfect participle and the perfect infinitive take second_voice.
  // Swapping them relabels the rows without moving a form.
  VoiceTrait first_voice = VoiceTrait::active;
  VoiceTrait second_voice = VoiceTrait::passive;
  // Anything but active reads as passive here, which fits because these variables hold just those
  // two values.
  const auto voice_word = [](VoiceTrait voice) { return voice == VoiceTrait::active ? " activo" : " pasivo"; };
  const auto voice_code = [](VoiceTrait voice) { return voice == VoiceTrait::active ? "act" : "pass"; };
  const auto traits = [](TenseTrait tense, VoiceTrait voice = VoiceTrait::none) {
    return FormTraits{MoodTrait::nominal, tense, voice};
  };
  TableBlock block{"Formas nominales", {}, {}};
  const auto add = [&block](std::string label, TableCell table_cell) {
    block.rows.push_back({std::move(label), {std::move(table_cell)}});
  };

  if (!verb.present_form.empty()) {
    if (verb.voice == 2) {
      // The swap lasts beyond this group: second_voice is now active, and the supine rows below
      // use it for the perfect participle and infinitive.
      std::swap(first_voice, second_voice);
    }
    const auto& rows = tables.present_nominal_forms;
    add(row_of(rows, 1).label + voice_word(first_voice),
        cell(joined({"inf.pres", voice_code(first_voice)}), forms.present[0],
             traits(TenseTrait::present, first_voice)));
    add(row_of(rows, 2).label + voice_word(second_voice),
        cell(joined({"inf.pres", voice_code(second_voice)}), forms.present[1],
             traits(TenseTrait::present, second_voice)));
    // The gerund and the gerundive carry no tense, so narrowing to the present drops them while it
    // keeps the infinitives and the present participle.
    add(row_of(rows, 3).label, cell("gerund", forms.present[2], traits(TenseTrait::none)));
    add(row_of(rows, 4).label, cell("ptc.pres", forms.present[3], traits(TenseTrait::present, VoiceTrait::active)));
    add(row_of(rows, 5).label, cell("gerundive", forms.present[4], traits(TenseTrait::none)));
  }
  if (!verb.perfect_form.empty()) {
    if (!block.rows.empty()) {
      block.rows.push_back(blank_row());
    }
    add("Infinitivo perfecto",
        cell("inf.perf.act", forms.perfect_infinitive, traits(TenseTrait::perfect, VoiceTrait::active)));
  }
  if (!verb.supine_form.empty()) {
    if (!block.rows.empty()) {
      block.rows.push_back(blank_row());
    }
    if (verb.voice == 1 && verb.perfect_form.empty()) {
      // This needs voice 1 and the earlier swap needs voice 2, so one verb cannot be swapped
      // twice. The perfect infinitive then gets the key "inf.perf.act", which is free because the
      // row above that uses it needs a perfect form.
      std::swap(first_voice, second_voice);
    }
    const auto& rows = tables.perfect_nominal_forms;
    add(row_of(rows, 1).label, cell("supine", forms.supine[0], traits(TenseTrait::none)));
    add(row_of(rows, 2).label + voice_word(second_voice),
        cell("ptc.perf", forms.supine[1], traits(TenseTrait::perfect, second_voice)));
    add(row_of(rows, 3).label, cell("ptc.fut", forms.supine[2], traits(TenseTrait::future, VoiceTrait::active)));
    add(row_of(rows, 4).label + voice_word(second_voice),
        cell(joined({"inf.perf", voice_code(second_voice)}), forms.supine[3],
             traits(TenseTrait::perfect, second_voice)));
    add(row_of(rows, 5).label, cell("inf.fut.act", forms.supine[4], traits(TenseTrait::future, VoiceTrait::active)));
    add(row_of(rows, 6).label,
        cell("inf.futpf.act", forms.supine[5], traits(TenseTrait::future_perfect, VoiceTrait::active)));
    add(row_of(rows, 7).label, cell("inf.fut.pass", forms.supine[6], traits(TenseTrait::future, VoiceTrait::passive)));
  }
  paradigm.blocks.push_back(std::move(block));
}

struct VerbalNounNaming {
  std::string_view key;
  std::string label;
};

// Takes keys and labels from the same rows as the nominal-forms block. The key serves as a prefix,
// so "ptc.pres" there is the bare form and "ptc.pres.gen.sg" belongs to its declension.
VerbalNounNaming naming_of(VerbalNoun item, const VerbalTables& tables) {
  switch (item) {
    case VerbalNoun::gerund: return {"gerund", row_of(tables.present_nominal_forms, 3).label};
    case VerbalNoun::present_participle: return {"ptc.pres", row_of(tables.present_nominal_forms, 4).label};
    case VerbalNoun::gerundive: return {"gerundive", row_of(tables.present_nominal_forms, 5).label};
    case VerbalNoun::supine: return {"supine", row_of(tables.perfect_nominal_forms, 1).label};
    case VerbalNoun::perfect_participle: return {"ptc.perf", row_of(tables.perfect_nominal_forms, 2).label};
    case VerbalNoun::future_participle: return {"ptc.fut", row_of(tables.perfect_nominal_forms, 3).label};
  }
  return {};
}

// Adds one block for each verbal noun the verb can decline, in the order of that list. The cells
// are marked nominal with no tense or voice, so a filter on mood alone keeps these blocks, and one
// that names a tense or a voice removes them.
void add_verbal_noun_declensions(Paradigm& paradigm, const VerbState& verb, const VerbalTables& verbal_tables,
                                 const NominalTables& nominal_tables) {
  for (const VerbalNoun item : declinable_verbal_nouns(verb)) {
    const NounState noun = decline_verbal_noun(verb, item, verbal_tables, nominal_tables);
    const VerbalNounNaming naming = naming_of(item, verbal_tables);
    paradigm.blocks.push_back(declension_block(noun, nominal_tables, verbal_tables, naming.key,
                                               naming.label + ": " + without_trailing_blanks(noun.entry_text),
                                               {MoodTrait::nominal, TenseTrait::none, VoiceTrait::none}));
  }
}

// Turns an empty part into no value, which lets the verb's entry keep three fixed places for
// present, perfect and supine.
std::optional<std::string> part_or_nothing(const std::string& part) {
  return part.empty() ? std::nullopt : std::optional<std::string>(part);
}

// A verb of voice 1 with no perfect is called semi-deponent only if it has a supine. With neither
// part it stays "activa y pasiva".
std::string verb_voice_name(const VerbState& verb) {
  if (verb.voice == 2) {
    return "deponente";
  }
  if (verb.voice == 1) {
    return verb.perfect_form.empty() && !verb.supine_form.empty() ? "semideponente" : "activa y pasiva";
  }
  return "";
}

// None works one way only: in wanted it accepts anything, but in a cell's traits it fails against
// a named value. A gerund, with no tense, passes a filter on the nominal mood and fails one on the
// present tense.
bool matches(const FormTraits& traits, const FormTraits& wanted) {
  return (wanted.mood == MoodTrait::none || wanted.mood == traits.mood) &&
         (wanted.tense == TenseTrait::none || wanted.tense == traits.tense) &&
         (wanted.voice == VoiceTrait::none || wanted.voice == traits.voice);
}

// A row whose cells are all empty is not blank, since the cells are still there. Such rows have to
// be removed by the caller.
bool is_blank(const TableRow& row) { return row.label.empty() && row.cells.empty(); }

// Blank rows only between rows of forms, one at a time.
std::vector<TableRow> tidy_blank_rows(std::vector<TableRow> rows) {
  std::vector<TableRow> kept;
  for (TableRow& row : rows) {
    // Drops a blank row at the start or after another blank one. The test for an empty list must
    // come first, because back() may not be called on an empty vector.
    if (is_blank(row) && (kept.empty() || is_blank(kept.back()))) {
      continue;
    }
    kept.push_back(std::move(row));
  }
  // One removal is enough, since the loop cannot leave two blank rows together. Blank, form,
  // blank, blank, form, blank becomes form, blank, form.
  if (!kept.empty() && is_blank(kept.back())) {
    kept.pop_back();
  }
  return kept;
}

}  // namespace

Paradigm noun_paradigm(const NounState& noun, const NominalTables& nominal_tables, const VerbalTables& verbal_tables) {
  Paradigm paradigm;
  // Empty data are skipped, so the entry has up to three values and a place in it does not tell
  // which datum it came from. The verb's entry below keeps its places instead.
  for (const std::string* datum : {&noun.datum1, &noun.datum2, &noun.datum3}) {
    if (!datum->empty()) {
      paradigm.entry.emplace_back(*datum);
    }
  }
  const std::string kind =
      without_trailing_blanks(nominal_tables.noun_type_labels.at(declension_shape(noun, nominal_tables).noun_type));
  auto [declension, stem] = declension_and_stem(noun, nominal_tables);
  paradigm.header = {without_trailing_blanks(noun.entry_text), kind, declension, "Tema  " + stem};
  if (noun.gender == "3") {
    paradigm.header.back() = "Temas  " + stem;
  }
  std::string gender_codes;
  if (noun.gender == "2") {
    gender_codes = "mf n";
  } else if (noun.gender == "3") {
    // For other genders the code is copied as it stands, unless the noun type is 0, when the
    // gender is left empty.
    gender_codes = "m f n";
  } else if (declension_shape(noun, nominal_tables).noun_type != 0) {
    gender_codes = noun.gender;  // m, f or n
  }
  paradigm.analysis = {{"word", noun.gender == "2" || noun.gender == "3" ? "adjetivo" : "sustantivo"},
                       {"kind", kind},
                       {"declension", declension},
                       {"stem", stem},
                       {"gender", gender_codes}};
  // The cells get neither a prefix nor traits, so narrowing by any mood, tense or voice leaves a
  // noun with no forms, while an empty filter keeps them all.
  paradigm.blocks.push_back(declension_block(noun, nominal_tables, verbal_tables, "", "", {}));
  return paradigm;
}

// Each principal part decides which blocks exist, so a defective verb gets just those its parts
// allow. The order of the calls below is the order of the blocks in the result.
Paradigm verb_paradigm(const VerbState& verb, const VerbalTables& verbal_tables, const NominalTables& nominal_tables) {
  Paradigm paradigm;
  paradigm.entry = {part_or_nothing(verb.present_form), part_or_nothing(verb.perfect_form),
                    part_or_nothing(verb.supine_form)};
  paradigm.header.push_back(without_trailing_blanks(verb.parts_line));
  // Also guards the lookups below: without a present form, neither the conjugation name nor the
  // dictionary line is asked for, and both entries stay empty.
  const bool has_present = !verb.present_form.empty();
  if (has_present) {
    paradigm.header.push_back(verb.summary_line);
  }
  paradigm.analysis = {
      {"word", "verbo"},
      {"conjugation",
       has_present ? verbal_tables.conjugation_names.at(static_cast<std::size_t>(verb.conjugation)) : ""},
      {"voice", verb_voice_name(verb)},
      {"present_stem", verb.present_stem},
      {"perfect_stem", verb.perfect_stem},
      {"supine_stem", verb.supine_stem},
      {"dictionary", has_present ? dictionary_line(verb, verbal_tables) : ""},
  };

  if (has_present) {
    add_present_system(paradigm, verb, verbal_tables);
  }
  if (!verb.perfect_form.empty()) {
    add_perfect_active(paradigm, verb, verbal_tables);
  }
  if (!verb.supine_form.empty()) {
    add_perfect_on_participle(paradigm, verb, verbal_tables);
    add_periphrastic(paradigm, verb, verbal_tables, Periphrastic::active);
  }
  // The test is on the present stem, not on the supine as for the active periphrastic, because the
  // gerundive it uses is formed from the present stem.
  if (!verb.present_stem.empty()) {
    add_periphrastic(paradigm, verb, verbal_tables, Periphrastic::passive);
  }
  if (!verb.parts_line.empty()) {
    add_nominal_forms(paradigm, verb, verbal_tables);
    add_verbal_noun_declensions(paradigm, verb, verbal_tables, nominal_tables);
  }
  return paradigm;
}

// Works on its own copy in two passes over each block. The first clears the cells that do not
// match and notes which columns still hold a form. The second rebuilds the rows from those
// columns, which are known only once the last row has been seen.
Paradigm narrowed(Paradigm paradigm, const FormTraits& wanted) {
  std::vector<TableBlock> blocks;
  for (TableBlock& block : paradigm.blocks) {
    // A block may have fewer labels than cells, as a noun's does with one cell and no label. The
    // larger number makes column_kept long enough for both loops that index it.
    std::size_t columns = block.column_labels.size();
    for (const TableRow& row : block.rows) {
      columns = std::max(columns, row.cells.size());
    }
    std::vector<bool> column_kept(columns, false);
    for (TableRow& row : block.rows) {
      for (std::size_t c = 0; c < row.cells.size(); ++c) {
        if (row.cells[c] && !matches(row.cells[c]->traits, wanted)) {
          row.cells[c].reset();
        }
        column_kept[c] = column_kept[c] || row.cells[c].has_value();
      }
    }
    TableBlock kept{std::move(block.heading), {}, {}};
    for (std::size_t c = 0; c < block.column_labels.size(); ++c) {
      if (column_kept[c]) {
        kept.column_labels.push_back(std::move(block.column_labels[c]));
      }
    }
    for (TableRow& row : block.rows) {
      // Separators are carried over as they are, because it is not yet known which rows around
      // them will remain.
      if (is_blank(row)) {
        kept.rows.push_back(std::move(row));
        continue;
      }
      TableRow kept_row{std::move(row.label), {}};
      bool any = false;
      for (std::size_t c = 0; c < row.cells.size(); ++c) {
        if (column_kept[c]) {
          // An empty cell in a kept column is still copied, so the row stays lined up with the
          // labels. With the present wanted, an indicative block of present, imperfect and future
          // shrinks to one label and one cell in each row.
          any = any || row.cells[c].has_value();
          kept_row.cells.push_back(std::move(row.cells[c]));
        }
      }
      if (any) {
        kept.rows.push_back(std::move(kept_row));
      }
    }
    // Removed rows leave their separators side by side. If one tense of the ten periphrastic ones
    // is left, all nine separators go here. A block with no rows after this is dropped with its
    // heading.
    kept.rows = tidy_blank_rows(std::move(kept.rows));
    if (!kept.rows.empty()) {
      blocks.push_back(std::move(kept));
    }
  }
  paradigm.blocks = std::move(blocks);
  return paradigm;
}

// Stops at the first filled cell. Blocks, labels and empty cells do not count, so a paradigm with
// a header and an analysis but no matching form gives false.
bool has_forms(const Paradigm& paradigm) {
  for (const TableBlock& block : paradigm.blocks) {
    for (const TableRow& row : block.rows) {
      for (const auto& table_cell : row.cells) {
        if (table_cell) {
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace vorsa
