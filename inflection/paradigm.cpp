// The paradigm of a noun or a verb built with the form operations of the
// analysis, each form filed under its identity, and the keys of those
// identities.
#include "inflection/paradigm.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <functional>
#include <span>
#include <utility>

#include "inflection/degrees.hpp"
#include "inflection/noun_analysis.hpp"
#include "inflection/verb_analysis.hpp"
#include "inflection/verb_forms.hpp"
#include "inflection/verb_paradigms.hpp"
#include "inflection/verbal_nouns.hpp"
#include "tables/one_based.hpp"
#include "tables/pronoun_tables.hpp"

namespace vorsa {

namespace {

// ---- Keys ------------------------------------------------------------------

template <typename Value>
struct Named {
  std::string_view key;
  Value value;
};

// Each key table leaves out the none value of its type, so key_of returns an empty text for it and
// append writes no part. Within a table the keys must differ, since value_of takes the first
// match. The case, number and gender keys must also differ from one another, because read_declined
// tells these optional parts apart only by the table that knows them.
constexpr std::array<Named<Case>, 7> CaseKeys = {{
    {"nom", Case::nominative},
    {"voc", Case::vocative},
    {"acc", Case::accusative},
    {"gen", Case::genitive},
    {"dat", Case::dative},
    {"abl", Case::ablative},
    {"loc", Case::locative},
}};
// The supine's forms are named by their endings, as grammars name them.
constexpr std::array<Named<Case>, 3> SupineKeys = {{
    {"um", Case::accusative},
    {"ui", Case::dative},
    {"u", Case::ablative},
}};
constexpr std::array<Named<Number>, 2> NumberKeys = {{{"sg", Number::singular}, {"pl", Number::plural}}};
// The key "mf" stands for the shared first column of a two-column adjective, as gender_columns
// gives it; it is one key, not "m" and "f" joined.
constexpr std::array<Named<Gender>, 4> GenderKeys = {{
    {"m", Gender::masculine},
    {"f", Gender::feminine},
    {"n", Gender::neuter},
    {"mf", Gender::masculine_feminine},
}};
constexpr std::array<Named<Person>, 3> PersonKeys = {
    {{"1", Person::first}, {"2", Person::second}, {"3", Person::third}}};
// These keys open the key of a finite form, and parse_key recognises such a form by finding its
// first part here. A tense key that equalled a case key or a fixed opening such as "inf" or "ptc"
// would make keys ambiguous.
constexpr std::array<Named<FormTense>, 6> TenseKeys = {{
    {"pres", FormTense::present},
    {"impf", FormTense::imperfect},
    {"fut", FormTense::future},
    {"perf", FormTense::perfect},
    {"plupf", FormTense::pluperfect},
    {"futpf", FormTense::future_perfect},
}};
constexpr std::array<Named<Mood>, 3> MoodKeys = {{
    {"ind", Mood::indicative},
    {"subj", Mood::subjunctive},
    {"imp", Mood::imperative},
}};
constexpr std::array<Named<Degree>, 3> DegreeKeys = {{
    {"pos", Degree::positive},
    {"comp", Degree::comparative},
    {"sup", Degree::superlative},
}};
constexpr std::array<Named<FormVoice>, 3> VoiceKeys = {{
    {"act", FormVoice::active},
    {"pass", FormVoice::passive},
    {"dep", FormVoice::deponent},
}};

// A value without an entry, such as none, gives an empty text, which the callers treat as a part
// to leave out. The view points at a literal of the table and so outlives the call.
template <typename Value, std::size_t Size>
std::string_view key_of(const std::array<Named<Value>, Size>& names, Value value) {
  for (const Named<Value>& named : names) {
    if (named.value == value) {
      return named.key;
    }
  }
  return "";
}

// The inverse of key_of. An unknown part and an empty one both give nullopt, which lets the
// readers try one table after another on the same part.
template <typename Value, std::size_t Size>
std::optional<Value> value_of(const std::array<Named<Value>, Size>& names, std::string_view key) {
  for (const Named<Value>& named : names) {
    if (named.key == key) {
      return named.value;
    }
  }
  return std::nullopt;
}

// The dot goes only between two parts that both have text, so a value that does not apply leaves
// neither a gap nor a doubled dot: "gen", then nothing, then "f" gives "gen.f".
void append(std::string& key, std::string_view part) {
  if (part.empty()) {
    return;
  }
  if (!key.empty()) {
    key += '.';
  }
  key += part;
}

// Person and number as one part: "1sg".
void append_person_number(std::string& key, Person person, Number number) {
  // The two keys are joined without a dot, and read_finite depends on it: it cuts "2pl" after its
  // first character into "2" and "pl".
  const std::string_view person_key = key_of(PersonKeys, person);
  const std::string_view number_key = key_of(NumberKeys, number);
  if (person_key.empty() && number_key.empty()) {
    return;
  }
  if (!key.empty()) {
    key += '.';
  }
  key += person_key;
  key += number_key;
}

// Case, number and gender, each where it applies: "gen.sg.f", "nom.pl".
void append_declined(std::string& key, const FormId& id) {
  append(key, key_of(CaseKeys, id.grammatical_case));
  append(key, key_of(NumberKeys, id.number));
  append(key, key_of(GenderKeys, id.gender));
}

// The order of the parts is the one read_finite expects: tense, mood, voice, person with number,
// then a gender for the forms built on a participle. So "perf.ind.pass.1sg.f" has five parts and
// "impf.subj.pass.3pl" has four.
void append_finite(std::string& key, const FormId& id) {
  append(key, key_of(TenseKeys, id.tense));
  append(key, key_of(MoodKeys, id.mood));
  append(key, key_of(VoiceKeys, id.voice));
  append_person_number(key, id.person, id.number);
  append(key, key_of(GenderKeys, id.gender));
}

// Cuts the key at its dots and keeps empty parts, so a doubled or trailing dot stays visible and
// is later refused. The parts are views into the key and must not outlive it. The result has at
// least one part even for an empty key, which parse_key needs for its call of front().
std::vector<std::string_view> split_key(std::string_view key) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // The test is "not beyond the end" so that the text after the last dot is also taken. For
  // "nom.sg" the parts are [0, 3) and [4, 6), then start becomes 7 and the loop ends; for "nom."
  // start is 4, equal to the size, and an empty part is added.
  while (start <= key.size()) {
    const std::size_t end = std::min(key.find('.', start), key.size());
    parts.push_back(key.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Reads parts [next, end) as case, number and gender, each optional but in
// that order; false when a part is left over.
bool read_declined(const std::vector<std::string_view>& parts, std::size_t next, FormId& id, bool supine = false) {
  // A part that one table does not know is left in place for the next table. So "sg.f" reads as a
  // number and a gender without a case, while in "sg.gen" the second part is no gender, next stops
  // short of the end and the result is false.
  if (next < parts.size()) {
    const auto grammatical_case = supine ? value_of(SupineKeys, parts[next]) : value_of(CaseKeys, parts[next]);
    if (grammatical_case) {
      id.grammatical_case = *grammatical_case;
      ++next;
    }
  }
  if (next < parts.size()) {
    if (const auto number = value_of(NumberKeys, parts[next])) {
      id.number = *number;
      ++next;
    }
  }
  if (next < parts.size()) {
    if (const auto gender = value_of(GenderKeys, parts[next])) {
      id.gender = *gender;
      ++next;
    }
  }
  return next == parts.size();
}

// Takes four parts, or five with a gender, and nothing else. The count is tested first because the
// parts are then indexed without further checks.
bool read_finite(const std::vector<std::string_view>& parts, std::size_t next, FormId& id) {
  if (parts.size() < next + 4 || parts.size() > next + 5) {
    return false;
  }
  const auto tense = value_of(TenseKeys, parts[next]);
  const auto mood = value_of(MoodKeys, parts[next + 1]);
  const auto voice = value_of(VoiceKeys, parts[next + 2]);
  const std::string_view person_number = parts[next + 3];
  // Both substr calls below rely on this length: one character for the person, two for the number.
  if (!tense || !mood || !voice || person_number.size() != 3) {
    return false;
  }
  const auto person = value_of(PersonKeys, person_number.substr(0, 1));
  const auto number = value_of(NumberKeys, person_number.substr(1));
  if (!person || !number) {
    return false;
  }
  // The identity is filled only once the four required parts are known to be good. A bad gender
  // after that still returns false with the identity partly filled, so a caller must drop it, as
  // parse_key does.
  id.tense = *tense;
  id.mood = *mood;
  id.voice = *voice;
  id.person = *person;
  id.number = *number;
  if (parts.size() == next + 5) {
    const auto gender = value_of(GenderKeys, parts[next + 4]);
    if (!gender) {
      return false;
    }
    id.gender = *gender;
  }
  return true;
}

// ---- Building ----------------------------------------------------------------

// Tense and mood of the present system's tenses, by Tense 1 to 7.
struct TenseAndMood {
  FormTense tense;
  Mood mood;
};
// The none row at index 0 lets the tenses, which count from 1, serve as indexes. The order of the
// rows must follow the enumerators of Tense, and PresentSystemMoods counts on the same order for
// its ranges.
constexpr std::array<TenseAndMood, 8> PresentSystemIds = {{
    {FormTense::none, Mood::none},
    {FormTense::present, Mood::indicative},
    {FormTense::imperfect, Mood::indicative},
    {FormTense::future, Mood::indicative},
    {FormTense::present, Mood::subjunctive},
    {FormTense::imperfect, Mood::subjunctive},
    {FormTense::present, Mood::imperative},
    {FormTense::future, Mood::imperative},
}};
// By PerfectTense 1 to 5.
constexpr std::array<TenseAndMood, 6> PerfectSystemIds = {{
    {FormTense::none, Mood::none},
    {FormTense::perfect, Mood::indicative},
    {FormTense::pluperfect, Mood::indicative},
    {FormTense::future_perfect, Mood::indicative},
    {FormTense::perfect, Mood::subjunctive},
    {FormTense::pluperfect, Mood::subjunctive},
}};

const TenseAndMood& ids_of(Tense tense) { return row_of(PresentSystemIds, static_cast<int>(tense)); }
const TenseAndMood& ids_of(PerfectTense tense) { return row_of(PerfectSystemIds, static_cast<int>(tense)); }

// The tenses of each mood, as the tables group them.
struct MoodGroup {
  Mood mood;
  int first = 0;  // the first tense of the group
  int count = 0;
};
// Each group is a run of consecutive tenses, first to first + count - 1: the subjunctive {4, 2}
// covers tenses 4 and 5, which PresentSystemIds names present and imperfect. The number of tenses
// is also the number of columns in the block of that mood.
constexpr std::array<MoodGroup, 3> PresentSystemMoods = {{
    {Mood::indicative, 1, 3},
    {Mood::subjunctive, 4, 2},
    {Mood::imperative, 6, 2},
}};
constexpr std::array<MoodGroup, 2> PerfectSystemMoods = {{{Mood::indicative, 1, 3}, {Mood::subjunctive, 4, 2}}};
// In the periphrastic forms this bounds both loops. Tense 1 to 5 stops before the imperatives 6
// and 7, and PerfectTense has just the five.
constexpr int SumTenses = 5;  // the tenses of sum in the tables, and of "fu"

// Person and number of persons 1 to 6.
FormId person_id(int person) {
  FormId id;
  // Persons run through the singular, then the plural. Person 5 gives (5 - 1) % 3 + 1 = 2, the
  // second person, and being above 3 it is plural. The cast needs the enumerators of Person to
  // count from 1.
  id.person = static_cast<Person>((person - 1) % 3 + 1);
  id.number = person <= 3 ? Number::singular : Number::plural;
  return id;
}

// By case slot 1 to 12.
constexpr std::array<Case, 6> SlotCases = {Case::nominative, Case::vocative, Case::accusative,
                                           Case::genitive,   Case::dative,   Case::ablative};
FormId case_id(int case_position) {
  FormId id;
  // The cases repeat after six slots: slot 9 gives (9 - 1) % 6 = 2, the accusative, and lies
  // beyond abl_sg, so it is plural. Slot 0 is no case: the remainder is then -1, and at() throws
  // on the huge index it converts to.
  id.grammatical_case = SlotCases.at(static_cast<std::size_t>((case_position - 1) % 6));
  id.number = case_position <= case_slot::abl_sg ? Number::singular : Number::plural;
  return id;
}

FormId gender_id(Gender gender) {
  FormId id;
  id.gender = gender;
  return id;
}

// A form without the blanks that pad a column: they are not part of the
// word (a participle ending "us " before nothing).
void trim(Form& form) {
  if (!form.ending.empty() && form.ending.back() != ' ') {
    return;  // almost every form
  }
  // When the ending is nothing but blanks, find_last_not_of returns npos and npos + 1 wraps to 0,
  // so the whole ending goes. Only with an empty ending does the stem close the word, and only
  // then are its own trailing blanks cut; before a real ending the stem stays as it is.
  form.ending.erase(form.ending.find_last_not_of(' ') + 1);
  if (form.ending.empty()) {
    form.stem.erase(form.stem.find_last_not_of(' ') + 1);
  }
}

// Room for the cells of the groups asked for (amo has 71 in its present
// system, 120 in its perfect, 360 periphrastics, 13 non-finite forms and
// 139 in their declensions), so that filing them moves none.
constexpr std::size_t verb_cells_reserved(const VerbParts& parts) {
  return (parts.present_system ? 84 : 0) + (parts.perfect ? 128 : 0) + (parts.periphrastic ? 360 : 0) +
         (parts.nominal_forms ? 24 : 0) + (parts.declensions ? 160 : 0);
}
// Enough for a verb with everything: six blocks of the present system, three of the perfect active
// with its imperative, two on the participle, two periphrastic, one list of non-finite forms and a
// declension for each of the six kinds id_of names, together 20.
constexpr std::size_t VerbBlocksReserved = 24;

// The alternatives of a cell that has none.
struct NoAlternatives {
  std::vector<Form> operator()() const { return {}; }
};

// A cell made where the vector stores it: its form and its alternatives
// come from their makers straight into the cell, so that no string of a
// form is copied or moved after it is built.
template <typename MakeForm, typename MakeAlternatives>
struct InPlace {
  // The members are references to the arguments of cell_made, so an InPlace is good only inside
  // that call. The makers run while the vector is adding the cell and must not add or remove cells
  // of the same paradigm themselves.
  const FormId& id;
  const MakeForm& make_form;
  const MakeAlternatives& make_alternatives;

  operator ParadigmCell() const { return ParadigmCell{id, make_form(), make_alternatives()}; }
};

// Builds a paradigm block by block; a cell is kept only for a form Latin has.
class Builder {
 public:
  explicit Builder(Paradigm& paradigm) : paradigm_(paradigm) {}

  // The reference points into the vector of blocks and holds only until the next call of block,
  // which may move them. The functions below therefore finish one block before they ask for
  // another.
  ParadigmBlock& block(BlockKind kind, Mood mood = Mood::none, FormVoice voice = FormVoice::none) {
    ParadigmBlock& made = paradigm_.blocks.emplace_back();
    made.kind = kind;
    made.mood = mood;
    made.voice = voice;
    return made;
  }

  // The form `make_form()` returns, with the alternatives of
  // `make_alternatives()`, made in its cell: a verb files hundreds of them.
  template <typename MakeForm, typename MakeAlternatives = NoAlternatives>
  std::optional<std::size_t> cell_made(const FormId& id, const MakeForm& make_form,
                                       const MakeAlternatives& make_alternatives = {}) {
    // The cell is made first and judged afterwards, since only its finished form shows whether
    // Latin has it. The result is the cell's index, not a pointer, so it stays right when the
    // vector of cells grows; an empty result becomes an empty place in the row.
    const std::size_t index =
        kept(paradigm_.cells.emplace_back(InPlace<MakeForm, MakeAlternatives>{id, make_form, make_alternatives}));
    return index != Lacking ? std::optional<std::size_t>(index) : std::nullopt;
  }
  // For a form that already exists: it is copied into the cell through the same path as cell_made.
  // The tail is text to be written after the form; it is filed apart under the cell's index, and
  // dropped together with a form that Latin lacks.
  std::optional<std::size_t> cell(const FormId& id, const Form& form, const std::vector<Form>& alternatives = {},
                                  std::string tail = {}) {
    const std::optional<std::size_t> index = cell_made(
        id, [&form] { return form; }, [&alternatives] { return alternatives; });
    if (index && !tail.empty()) {  // almost every cell has none
      paradigm_.tails.push_back({*index, std::move(tail)});
    }
    return index;
  }

  // Asks for a separator, not for a row at any price: nothing is added at the top of a block or
  // after another blank row. Callers can therefore call it before each group without knowing
  // whether the groups before it had rows.
  static void blank_row(ParadigmBlock& block) {
    if (!block.rows.empty() && !block.rows.back().blank) {
      block.rows.push_back({{}, {}, true});
    }
  }

 private:
  Paradigm& paradigm_;

  // No cell can have this index, so it can stand for "dropped" without an optional inside kept.
  static constexpr std::size_t Lacking = SIZE_MAX;

  // The index of the cell just made, without the blanks of its column; a
  // form Latin lacks ("-" or nothing) is dropped again: Lacking.
  std::size_t kept(ParadigmCell& made) {
    // This must be the cell just added, because pop_back removes the last one. The indexes handed
    // out earlier stay right, since nothing before it moves. The alternatives of a dropped form go
    // with it.
    if (made.form.ending.empty() && (made.form.stem.empty() || made.form.stem == "-")) {
      paradigm_.cells.pop_back();
      return Lacking;
    }
    trim(made.form);
    for (Form& alternative : made.alternatives) {
      trim(alternative);
    }
    return paradigm_.cells.size() - 1;
  }
};

// ---- Declension ----------------------------------------------------------------

// The gender columns: one for a noun, masculine-feminine and neuter for an
// adjective of one or two terminations, all three for one of three.
std::span<const Gender> gender_columns(const NounState& noun) {
  // The arrays are static because the span returned only points at them. Their order is that of
  // the form slots: add_declension reads column 0 from forms[1], column 1 from forms[2] and so on.
  static constexpr std::array<Gender, 2> TwoColumns = {Gender::masculine_feminine, Gender::neuter};
  static constexpr std::array<Gender, 3> ThreeColumns = {Gender::masculine, Gender::feminine, Gender::neuter};
  static constexpr std::array<Gender, 1> OneColumn = {Gender::none};
  if (noun.gender == NounGender::two_column_adjective) {
    return TwoColumns;
  }
  if (noun.gender == NounGender::three_column_adjective) {
    return ThreeColumns;
  }
  return OneColumn;
}

// The identity of a case form of `kind`: a gerund has only its case, the
// supine its case by ending, a participle its tense.
FormId declined_id(FormKind kind, FormTense tense, const FormId& row, Gender gender, Degree degree) {
  FormId id;
  id.kind = kind;
  id.degree = degree;
  id.grammatical_case = row.grammatical_case;
  // A gerund or supine returns before number and gender are set, which keeps its key to the case
  // alone, such as "gerund.gen" or "supine.um". The degree is set earlier and is none for verbal
  // nouns, since their caller passes none.
  if (kind == FormKind::gerund || kind == FormKind::supine) {
    return id;
  }
  id.number = row.number;
  id.gender = gender;
  if (kind == FormKind::participle) {
    id.tense = tense;
  }
  return id;
}

// Fills one block with the declension of a word whose forms are already built. Nouns, adjectives,
// their degrees and the verbal nouns all pass through here; kind, tense and degree change only the
// identities under which the cells are filed. The block must be the one last made by the builder,
// as its reference is used until the end.
void add_declension(Builder& builder, ParadigmBlock& block, const NounState& noun, const NominalTables& tables,
                    FormKind kind, FormTense tense, Degree degree = Degree::none) {
  const DeclensionShape shape = declension_shape(noun, tables);
  const std::span<const Gender> genders = gender_columns(noun);
  // The cases, a blank row between the numbers, and a locative after one.
  block.rows.reserve(static_cast<std::size_t>(shape.last_case - shape.first_case + 1) + 3);
  block.columns.reserve(genders.size());
  for (const Gender gender : genders) {
    block.columns.push_back(gender_id(gender));
  }
  const CaseAlternativeSources sources = case_alternative_sources(noun, tables);
  // Asked once for the word, so that a word without such forms never calls case_alternatives, cell
  // by cell, just to get an empty list.
  const bool alternatives = sources.any();
  for (int row = shape.first_case; row <= shape.last_case; ++row) {
    ParadigmRow table_row{case_id(row), {}, false};
    bool any = false;
    for (std::size_t column = 0; column < genders.size(); ++column) {
      // Form slots count from 1 and columns from 0, hence the + 1. The row number is the case slot
      // itself, the same number that case_id turned into the label.
      const Form& form = noun.forms[column + 1][static_cast<std::size_t>(row)];
      const auto index = builder.cell_made(
          declined_id(kind, tense, table_row.label, genders[column], degree), [&form] { return form; },
          [&] {
            return alternatives ? case_alternatives(noun, sources, static_cast<int>(column) + 1, row)
                                : std::vector<Form>{};
          });
      any = any || index.has_value();
      table_row.cells.push_back(index);
    }
    // A case without a form in any column gets no row at all. The conjugation tables differ in
    // this: they keep the row and leave its cells empty, so that the persons stay in place.
    if (any) {
      block.rows.push_back(std::move(table_row));
    }
    // The gap belongs only between two numbers. If the table ends with the singular the second
    // test fails, and if it begins in the plural the loop never passes abl_sg.
    if (row == case_slot::abl_sg && shape.last_case == case_slot::abl_pl) {
      Builder::blank_row(block);
    }
  }
  // The locative row has a single cell whatever the number of columns, and its identity carries
  // case, number and kind but no gender. Code that walks the rows must take the length from the
  // row, not from the columns.
  if (shape.locative) {
    Builder::blank_row(block);
    FormId label;
    label.grammatical_case = Case::locative;
    label.number = Number::singular;
    FormId id = label;
    id.kind = kind;
    block.rows.push_back({label, {builder.cell(id, *shape.locative)}, false});
  }
}

// Both kinds of adjective, and a noun whose gender is still open, end in none; for an adjective
// the genders are found in the columns instead.
Gender gender_of(const NounState& noun) {
  if (noun.gender == NounGender::masculine) {
    return Gender::masculine;
  }
  if (noun.gender == NounGender::feminine) {
    return Gender::feminine;
  }
  if (noun.gender == NounGender::neuter) {
    return Gender::neuter;
  }
  return Gender::none;
}

std::string without_trailing_blanks(std::string text) {
  // A text of blanks alone becomes empty: npos + 1 wraps to 0 and erase starts at the beginning.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// ---- Conjugation -----------------------------------------------------------------

VerbVoices voices_of(const VerbState& verb) {
  // The order of the tests decides: a deponent or semi-deponent is settled before passive_forms is
  // asked, so the answer none, impersonal or full describes only the remaining verbs with active
  // forms.
  if (verb.voice == PresentVoice::deponent) {
    return VerbVoices::deponent;
  }
  if (is_semi_deponent(verb)) {
    return VerbVoices::semi_deponent;
  }
  switch (passive_forms(verb)) {
    case PassiveForms::none: return VerbVoices::active_only;
    case PassiveForms::impersonal: return VerbVoices::impersonal_passive;
    case PassiveForms::full: break;
  }
  return VerbVoices::active_and_passive;
}

// A deponent, and a semi-deponent in its perfect, has the participle's
// forms with an active meaning.
FormVoice participle_voice(const VerbState& verb) {
  // Here a semi-deponent is told by its parts: an active present and no perfect form.
  // add_nominal_forms makes the same test before it exchanges its voices, so a change to one
  // belongs in the other too.
  const bool semi_deponent = verb.voice == PresentVoice::active && verb.perfect_form.empty();
  return verb.voice == PresentVoice::deponent || semi_deponent ? FormVoice::deponent : FormVoice::passive;
}

FormId finite_id(FormKind kind, const TenseAndMood& tense, FormVoice voice, int person, Gender gender = Gender::none) {
  FormId id = person_id(person);
  id.kind = kind;
  id.tense = tense.tense;
  id.mood = tense.mood;
  id.voice = voice;
  id.gender = gender;
  return id;
}

FormId tense_column(const TenseAndMood& tense) {
  FormId id;
  id.tense = tense.tense;
  id.mood = tense.mood;
  return id;
}

void add_present_system(Builder& builder, const VerbState& verb, const VerbalTables& tables) {
  // Each pair holds the voice whose endings are asked for and the voice under which the form is
  // filed. For a deponent they differ: its forms are built as passive ones but filed as deponent,
  // in three blocks instead of six.
  constexpr std::array<std::pair<Voice, FormVoice>, 2> BothVoices = {
      {{Voice::active, FormVoice::active}, {Voice::passive, FormVoice::passive}}};
  constexpr std::array<std::pair<Voice, FormVoice>, 1> DeponentVoice = {{{Voice::passive, FormVoice::deponent}}};
  const std::span<const std::pair<Voice, FormVoice>> voices =
      verb.voice == PresentVoice::active ? std::span<const std::pair<Voice, FormVoice>>(BothVoices)
                                         : std::span<const std::pair<Voice, FormVoice>>(DeponentVoice);
  // This and the facts below depend only on the verb and are worked out once, ahead of the loops
  // over mood, voice, person and tense.
  const bool alternatives = has_alternative_forms(verb);
  const PresentFacts facts = present_facts(verb);
  for (const MoodGroup& mood : PresentSystemMoods) {
    for (const std::pair<Voice, FormVoice>& voices_pair : voices) {
      // Named apart: the page's compiler cannot capture a structured binding in a lambda.
      const Voice voice = voices_pair.first;
      const FormVoice form_voice = voices_pair.second;
      ParadigmBlock& block = builder.block(BlockKind::present_system, mood.mood, form_voice);
      block.rows.reserve(PersonCount);
      block.columns.reserve(static_cast<std::size_t>(mood.count));
      for (int k = 0; k < mood.count; ++k) {
        // Tense numbers follow from the group: for the subjunctive, first is 4, so k = 0 and 1
        // give tenses 4 and 5. The loop that fills the cells uses the same sum, which keeps each
        // form under its own heading.
        block.columns.push_back(tense_column(ids_of(static_cast<Tense>(mood.first + k))));
      }
      for (int person = 1; person <= PersonCount; ++person) {
        ParadigmRow row{person_id(person), {}, false};
        for (int k = 0; k < mood.count; ++k) {
          const auto tense = static_cast<Tense>(mood.first + k);
          // The lambdas capture loop variables by reference, which works because cell_made calls
          // them before it returns. They must not be stored for later.
          row.cells.push_back(builder.cell_made(
              finite_id(FormKind::finite, ids_of(tense), form_voice, person),
              [&] { return present_system_form(verb, facts, tables, tense, voice, person); },
              [&] {
                return alternatives ? present_system_alternatives(verb, tense, voice, person) : std::vector<Form>{};
              }));
        }
        // The row is kept even if none of its tenses has a form, as with the first person singular
        // of the imperative, so the block has one row for each person.
        block.rows.push_back(std::move(row));
      }
    }
  }
}

// Built like the present system but with one voice, and without alternatives. The perfect
// imperative is not among these moods; add_perfect_imperative gives it a block of its own.
void add_perfect_active(Builder& builder, const VerbState& verb, const VerbalTables& tables) {
  for (const MoodGroup& mood : PerfectSystemMoods) {
    ParadigmBlock& block = builder.block(BlockKind::perfect_active, mood.mood, FormVoice::active);
    block.rows.reserve(PersonCount);
    block.columns.reserve(static_cast<std::size_t>(mood.count));
    for (int k = 0; k < mood.count; ++k) {
      block.columns.push_back(tense_column(ids_of(static_cast<PerfectTense>(mood.first + k))));
    }
    for (int person = 1; person <= PersonCount; ++person) {
      ParadigmRow row{person_id(person), {}, false};
      for (int k = 0; k < mood.count; ++k) {
        const auto tense = static_cast<PerfectTense>(mood.first + k);
        row.cells.push_back(builder.cell_made(finite_id(FormKind::finite, ids_of(tense), FormVoice::active, person),
                                              [&] { return perfect_active_form(verb, tables, tense, person); }));
      }
      block.rows.push_back(std::move(row));
    }
  }
}

// The future imperative of a perfect with present meaning: memento, mementote.
void add_perfect_imperative(Builder& builder, const VerbState& verb) {
  constexpr std::array<int, 2> SecondPersons = {2, 5};
  // The block is made only if at least one of the two persons, second singular and second plural,
  // has a form. Most verbs have no such imperative, and testing first saves making a block that
  // would have to be removed.
  if (std::none_of(SecondPersons.begin(), SecondPersons.end(),
                   [&verb](int person) { return perfect_imperative_form(verb, person) != missing_form(); })) {
    return;
  }
  const TenseAndMood future_imperative{FormTense::future, Mood::imperative};
  ParadigmBlock& block = builder.block(BlockKind::perfect_active, Mood::imperative, FormVoice::active);
  block.columns.push_back(tense_column(future_imperative));
  for (const int person : SecondPersons) {
    block.rows.push_back({person_id(person),
                          {builder.cell(finite_id(FormKind::finite, future_imperative, FormVoice::active, person),
                                        perfect_imperative_form(verb, person))},
                          false});
  }
}

// The order matches the gender numbers 1 to 3 that the form builders take; add_gender_rows reads
// gender g from place g - 1.
constexpr std::array<Gender, 3> ParticipleGenders = {Gender::masculine, Gender::feminine, Gender::neuter};

// Rows of one tense by person, a column per gender, after a blank row
// between tenses; `form_of(gender 1 to 3, person)` builds each form.
template <typename FormOf>
void add_gender_rows(Builder& builder, ParadigmBlock& block, FormKind kind, const TenseAndMood& tense, FormVoice voice,
                     const FormOf& form_of) {
  // Before the first tense the block has no rows and this adds nothing, so the separators stand
  // only between tenses.
  Builder::blank_row(block);
  for (int person = 1; person <= PersonCount; ++person) {
    // Here the columns are genders, so the tense and mood have to be named by the row. The voice
    // is left out of the label because it is the same for the whole block and stands there.
    ParadigmRow row{finite_id(FormKind::finite, tense, FormVoice::none, person), {}, false};
    for (int gender = 1; gender <= 3; ++gender) {
      row.cells.push_back(builder.cell_made(
          finite_id(kind, tense, voice, person, ParticipleGenders.at(static_cast<std::size_t>(gender - 1))),
          [&] { return form_of(gender, person); }));
    }
    block.rows.push_back(std::move(row));
  }
}

void add_gender_columns(ParadigmBlock& block) {
  block.columns.reserve(ParticipleGenders.size());
  for (const Gender gender : ParticipleGenders) {
    block.columns.push_back(gender_id(gender));
  }
}

void add_perfect_on_participle(Builder& builder, const VerbState& verb, const VerbalTables& tables) {
  const FormVoice voice = participle_voice(verb);
  const PassiveForms passive = passive_forms(verb);
  for (const MoodGroup& mood : PerfectSystemMoods) {
    ParadigmBlock& block = builder.block(BlockKind::perfect_on_participle, mood.mood, voice);
    add_gender_columns(block);
    // Each tense takes its persons and one blank row. The indicative reserves 3 * (6 + 1) = 21
    // rows and uses 20, since no blank row precedes its first tense.
    block.rows.reserve(static_cast<std::size_t>(mood.count * (PersonCount + 1)));
    for (int k = 0; k < mood.count; ++k) {
      const auto tense = static_cast<PerfectTense>(mood.first + k);
      // The lambda is called within add_gender_rows, before tense changes, so capturing by
      // reference holds. The voice filed is that of participle_voice: deponent for a deponent or
      // semi-deponent, passive for other verbs.
      add_gender_rows(builder, block, FormKind::finite, ids_of(tense), voice, [&](int gender, int person) {
        return perfect_passive_form(verb, passive, tables, tense, gender, person);
      });
    }
  }
}

void add_periphrastic(Builder& builder, const VerbState& verb, const VerbalTables& tables, Periphrastic kind) {
  const bool active = kind == Periphrastic::active;
  const FormVoice voice = active ? FormVoice::active : FormVoice::passive;
  // The participle is the same for the whole block apart from its gender and number, so it is
  // prepared once here and reused for up to 2 * 5 * 6 * 3 = 180 cells.
  const AgreeingParticiple participle = agreeing_participle(periphrastic_participle(verb, tables, kind), tables);
  const PassiveForms passive = passive_forms(verb);
  ParadigmBlock& block =
      builder.block(active ? BlockKind::periphrastic_active : BlockKind::periphrastic_passive, Mood::none, voice);
  add_gender_columns(block);
  block.rows.reserve(2 * SumTenses * (PersonCount + 1));
  for (int t = 1; t <= SumTenses; ++t) {
    const auto tense = static_cast<Tense>(t);
    add_gender_rows(builder, block, FormKind::periphrastic, ids_of(tense), voice, [&](int gender, int person) {
      return periphrastic_form(participle, passive, tables, kind, tense, gender, person);
    });
  }
  // The second half repeats the rows with the perfect tenses of sum. They go into the same block,
  // and the different tenses in their identities keep their keys apart from those of the first
  // half.
  for (int t = 1; t <= SumTenses; ++t) {
    const auto tense = static_cast<PerfectTense>(t);
    add_gender_rows(builder, block, FormKind::periphrastic, ids_of(tense), voice, [&](int gender, int person) {
      return periphrastic_perfect_form(participle, passive, tables, kind, tense, gender, person);
    });
  }
}

struct VerbalNounId {
  FormKind kind;
  FormTense tense;
};

// Only participles need a tense to tell them apart; the gerund, the gerundive and the supine are
// kinds of their own. The return after the switch serves a value that is none of the enumerators.
VerbalNounId id_of(VerbalNoun item) {
  switch (item) {
    case VerbalNoun::gerund: return {FormKind::gerund, FormTense::none};
    case VerbalNoun::present_participle: return {FormKind::participle, FormTense::present};
    case VerbalNoun::gerundive: return {FormKind::gerundive, FormTense::none};
    case VerbalNoun::supine: return {FormKind::supine, FormTense::none};
    case VerbalNoun::perfect_participle: return {FormKind::participle, FormTense::perfect};
    case VerbalNoun::future_participle: return {FormKind::participle, FormTense::future};
  }
  return {FormKind::declined, FormTense::none};
}

FormId nominal_id(FormKind kind, FormTense tense, FormVoice voice = FormVoice::none) {
  FormId id;
  id.kind = kind;
  id.tense = tense;
  id.voice = voice;
  return id;
}

// A suffix of the non-finite forms' list without what only points to the
// rest of the word: "us -a -um" is the form's "us", "um..." its "um".
std::string form_part(std::string_view suffix) {
  // The suffix is cut at whichever mark comes first. In "us -a -um" the blank before the hyphen is
  // at 2, which leaves "us". With neither mark both searches give npos, and substr then takes the
  // whole suffix.
  const std::size_t end = std::min(suffix.find(" -"), suffix.find("..."));
  return std::string(suffix.substr(0, end));
}

// The rows of the list of non-finite forms: five of the present stem, the
// perfect infinitive and seven of the supine's stem, a blank row between
// the groups.
constexpr std::size_t NominalFormRows = 5 + 1 + 7 + 2;

// The list of non-finite forms: the infinitives, then the head form of each
// declinable one (its declension follows in a block of its own). A
// deponent's infinitive with the passive ending is its active one, and a
// semi-deponent's perfect participle is active.
void add_nominal_forms(Builder& builder, const VerbState& verb, const VerbalTables& tables) {
  const NominalForms forms = nominal_forms(verb, tables);
  // These two voices are exchanged at most once, either for a deponent or for a semi-deponent.
  // Rows that use them change their filing with the verb; rows that name a voice outright keep it
  // for each verb.
  FormVoice first_voice = FormVoice::active;
  FormVoice second_voice = FormVoice::passive;
  ParadigmBlock& block = builder.block(BlockKind::nominal_forms);
  block.rows.reserve(NominalFormRows);
  const auto add = [&](const FormId& id, const Form& form, const std::vector<Form>& alternatives = {},
                       std::string tail = {}) {
    // A form Latin lacks keeps its row, without a cell: the list names it.
    block.rows.push_back({id, {builder.cell(id, form, alternatives, std::move(tail))}, false});
  };
  const auto present = [&](int ending_row) { return present_nominal_form(verb, tables, ending_row); };
  // What the list writes after a present-stem form: its whole text less the form.
  const auto present_tail = [&](int ending_row) {
    // The list's array starts at the active infinitive, so that row number is subtracted to get
    // the index. The listed text must begin with the form, since only its length is cut off; min
    // keeps substr within bounds if the text is the shorter one.
    const std::string listed =
        forms.present.at(static_cast<std::size_t>(ending_row - nominal_row::present_infinitive_active)).whole();
    return listed.substr(std::min(listed.size(), present(ending_row).whole().size()));
  };

  if (!verb.present_form.empty()) {
    if (verb.voice == PresentVoice::deponent) {
      // Its one present infinitive, with the passive's ending: sequi; the
      // passive's row stays, without a form.
      std::swap(first_voice, second_voice);
      // After the exchange second_voice is active, which is what the perfect participle and the
      // perfect infinitive of a deponent are filed under further down.
      add(nominal_id(FormKind::infinitive, FormTense::present, FormVoice::active),
          present(nominal_row::present_infinitive_passive), forms.present_alternatives[0]);
      add(nominal_id(FormKind::infinitive, FormTense::present, FormVoice::passive), missing_form());
    } else {
      add(nominal_id(FormKind::infinitive, FormTense::present, first_voice),
          present(nominal_row::present_infinitive_active), forms.present_alternatives[0]);
      add(nominal_id(FormKind::infinitive, FormTense::present, second_voice),
          present(nominal_row::present_infinitive_passive), forms.present_alternatives[1]);
    }
    add(nominal_id(FormKind::gerund, FormTense::none), present(nominal_row::gerund), {},
        present_tail(nominal_row::gerund));
    add(nominal_id(FormKind::participle, FormTense::present, FormVoice::active),
        present(nominal_row::present_participle), {}, present_tail(nominal_row::present_participle));
    add(nominal_id(FormKind::gerundive, FormTense::none), present(nominal_row::gerundive), {},
        present_tail(nominal_row::gerundive));
  }
  // This row comes from the perfect stem. A verb without that part gets no row here; its perfect
  // infinitive, if it has a supine, is the one built on the participle below.
  if (!verb.perfect_form.empty()) {
    Builder::blank_row(block);
    add(nominal_id(FormKind::infinitive, FormTense::perfect, FormVoice::active), forms.perfect_infinitive);
  }
  if (!verb.supine_form.empty()) {
    Builder::blank_row(block);
    // The test for an active present keeps a deponent out: its voices were already exchanged
    // above, and a second exchange would file its perfect participle as passive.
    if (verb.voice == PresentVoice::active && verb.perfect_form.empty()) {
      std::swap(first_voice, second_voice);
    }
    const auto supine = [&](int row) {
      const Form& form = forms.supine.at(static_cast<std::size_t>(row - 1));
      // The missing form is passed on unchanged so that the builder still recognises and drops it.
      // Other forms lose the part of the ending that only hints at the rest of the word, which
      // supine_tail supplies separately.
      return form == missing_form() ? form : Form{form.stem, form_part(form.ending)};
    };
    const auto alternatives = [&](int row) { return forms.supine_alternatives.at(static_cast<std::size_t>(row - 1)); };
    const auto supine_tail = [&](int row) {
      const std::string& suffix = row_of(tables.perfect_nominal_forms, row).suffix;
      // The complement of form_part: for the suffix "us -a -um" the form keeps "us" and the tail
      // is " -a -um", so writing the two in turn restores the listed text.
      return suffix.substr(form_part(suffix).size());
    };
    add(nominal_id(FormKind::supine, FormTense::none), supine(supine_row::supine), {}, supine_tail(supine_row::supine));
    add(nominal_id(FormKind::participle, FormTense::perfect, second_voice), supine(supine_row::perfect_participle), {},
        supine_tail(supine_row::perfect_participle));
    add(nominal_id(FormKind::participle, FormTense::future, FormVoice::active), supine(supine_row::future_participle),
        {}, supine_tail(supine_row::future_participle));
    // An ordinary verb files this as passive, beside the active one from the perfect stem. For a
    // deponent or semi-deponent second_voice is active, and the two cannot meet under one key,
    // because a semi-deponent is recognised by having no perfect form.
    add(nominal_id(FormKind::infinitive, FormTense::perfect, second_voice), supine(supine_row::perfect_infinitive),
        alternatives(supine_row::perfect_infinitive));
    add(nominal_id(FormKind::infinitive, FormTense::future, FormVoice::active), supine(supine_row::future_infinitive),
        alternatives(supine_row::future_infinitive));
    add(nominal_id(FormKind::infinitive, FormTense::future_perfect, FormVoice::active),
        supine(supine_row::future_perfect_infinitive), alternatives(supine_row::future_perfect_infinitive));
    add(nominal_id(FormKind::infinitive, FormTense::future, FormVoice::passive),
        supine(supine_row::future_passive_infinitive), alternatives(supine_row::future_passive_infinitive));
  }
  while (!block.rows.empty() && block.rows.back().blank) {
    block.rows.pop_back();
  }
}

void add_verbal_noun_declensions(Builder& builder, const VerbState& verb, const VerbalTables& verbal_tables,
                                 const NominalTables& nominal_tables) {
  // Each verbal noun is first turned into a NounState and then goes through the same
  // add_declension as a noun. Its kind and tense are passed along so that the genitive of a
  // participle has a key such as "ptc.pres.gen.sg" and cannot be mistaken for a noun's.
  for (const VerbalNoun item : declinable_verbal_nouns(verb)) {
    const NounState noun = decline_verbal_noun(verb, item, verbal_tables, nominal_tables);
    const VerbalNounId id = id_of(item);
    ParadigmBlock& block = builder.block(BlockKind::verbal_noun_declension);
    block.verbal_noun = nominal_id(id.kind, id.tense);
    block.verbal_noun_entry = without_trailing_blanks(noun.entry_text);
    add_declension(builder, block, noun, nominal_tables, id.kind, id.tense);
  }
}

// Keeps the place of a part the verb lacks: the entry of a verb has three places, for present,
// perfect and supine, whatever is missing. A noun's entry simply leaves out its empty data.
std::optional<std::string> part_or_nothing(const std::string& part) {
  return part.empty() ? std::nullopt : std::optional<std::string>(part);
}

// ---- Narrowing -------------------------------------------------------------------

bool is_non_finite(FormKind kind) { return kind != FormKind::finite && kind != FormKind::periphrastic; }

bool matches(const FormId& id, const FormFilter& wanted) {
  // A nominal filter refuses just the finite and periphrastic kinds; infinitives, verbal nouns,
  // declined words and adverbs go on to the other tests.
  if (wanted.nominal && !is_non_finite(id.kind)) {
    return false;
  }
  if (wanted.mood != Mood::none && wanted.mood != id.mood) {
    return false;
  }
  // The declensions of the non-finite forms answer neither tense nor voice.
  const bool declined = id.grammatical_case != Case::none;
  // So "ptc.pres.act" from the list of non-finite forms passes a filter for the present, while
  // "ptc.pres.gen.sg" from the declension does not, although its identity holds the same tense.
  if (wanted.tense != FormTense::none && (declined || wanted.tense != id.tense)) {
    return false;
  }
  return wanted.voice == FormVoice::none || (!declined && wanted.voice == id.voice);
}

}  // namespace

std::string key_text(const FormId& id) {
  std::string key;
  write_key_text(key, id);
  return key;
}

// Clears the text first, so one string can be reused for a long run of keys. The parts written for
// each kind are the only ones that count in a key; fields set but not written are lost, and
// parse_key uses that to refuse keys with parts that do not belong.
void write_key_text(std::string& key, const FormId& id) {
  key.clear();
  switch (id.kind) {
    case FormKind::declined:
      // The degree leads, as in "comp.nom.sg.m". The declension of an adjective itself is filed
      // without a degree, so its keys begin with the case.
      append(key, key_of(DegreeKeys, id.degree));
      append_declined(key, id);
      break;
    case FormKind::adverb:
      key = "adv";
      append(key, key_of(DegreeKeys, id.degree));
      break;
    case FormKind::periphrastic:
      key = "periph";
      append_finite(key, id);
      break;
    case FormKind::finite: append_finite(key, id); break;
    case FormKind::infinitive:
      key = "inf";
      append(key, key_of(TenseKeys, id.tense));
      append(key, key_of(VoiceKeys, id.voice));
      break;
    case FormKind::participle:
      key = "ptc";
      append(key, key_of(TenseKeys, id.tense));
      append(key, key_of(VoiceKeys, id.voice));
      append_declined(key, id);
      break;
    case FormKind::gerund:
      key = "gerund";
      append_declined(key, id);
      break;
    case FormKind::gerundive:
      key = "gerundive";
      append_declined(key, id);
      break;
    case FormKind::supine:
      key = "supine";
      append(key, key_of(SupineKeys, id.grammatical_case));
      break;
  }
}

// Chooses the kind by the first part, reads the rest with the tables and accepts the result only
// if it writes back to the same text. Fixed openings are tried first, then the degrees, then a
// tense for a finite form; whatever remains must be a declined form.
std::optional<FormId> parse_key(std::string_view key) {
  const std::vector<std::string_view> parts = split_key(key);
  FormId id;
  const std::string_view first = parts.front();
  // Writing the identity back catches what the readers let through: "supine.um.sg" reads as a case
  // and a number, but the supine's key is only "supine.um", so it is refused. The reading is the
  // argument and is finished before the body looks at id.
  const auto valid = [&](bool read) { return read && key_text(id) == key ? std::optional<FormId>(id) : std::nullopt; };
  if (first == "periph") {
    id.kind = FormKind::periphrastic;
    return valid(read_finite(parts, 1, id));
  }
  if (first == "inf") {
    id.kind = FormKind::infinitive;
    // Both the tense and the voice are required here, unlike a participle, whose voice may be
    // absent.
    if (parts.size() != 3) {
      return std::nullopt;
    }
    const auto tense = value_of(TenseKeys, parts[1]);
    const auto voice = value_of(VoiceKeys, parts[2]);
    if (!tense || !voice) {
      return std::nullopt;
    }
    id.tense = *tense;
    id.voice = *voice;
    return valid(true);
  }
  if (first == "ptc") {
    id.kind = FormKind::participle;
    if (parts.size() < 2) {
      return std::nullopt;
    }
    const auto tense = value_of(TenseKeys, parts[1]);
    if (!tense) {
      return std::nullopt;
    }
    id.tense = *tense;
    std::size_t next = 2;
    // The voice is optional because there are two sorts of participle keys: the head form in the
    // list has one ("ptc.perf.pass"), the case forms have none ("ptc.perf.acc.pl.f"). A part that
    // is no voice is left for read_declined.
    if (next < parts.size()) {
      if (const auto voice = value_of(VoiceKeys, parts[next])) {
        id.voice = *voice;
        ++next;
      }
    }
    return valid(read_declined(parts, next, id));
  }
  if (first == "gerund" || first == "gerundive" || first == "supine") {
    id.kind = first == "gerund" ? FormKind::gerund : first == "gerundive" ? FormKind::gerundive : FormKind::supine;
    return valid(read_declined(parts, 1, id, id.kind == FormKind::supine));
  }
  if (first == "adv") {
    id.kind = FormKind::adverb;
    const auto degree = parts.size() == 2 ? value_of(DegreeKeys, parts[1]) : std::nullopt;
    if (!degree) {
      return std::nullopt;
    }
    id.degree = *degree;
    return valid(true);
  }
  std::size_t first_case = 0;
  if (first == "comp" || first == "sup") {
    // A comparative's or superlative's case form.
    id.degree = first == "comp" ? Degree::comparative : Degree::superlative;
    first_case = 1;
  }
  // The test on first_case keeps a key that began with a degree from being read as finite.
  if (first_case == 0 && value_of(TenseKeys, first)) {
    id.kind = FormKind::finite;
    return valid(read_finite(parts, 0, id));
  }
  id.kind = FormKind::declined;
  // A declined form always has its case and number.
  return valid(parts.size() >= first_case + 2 && read_declined(parts, first_case, id) &&
               id.grammatical_case != Case::none && id.number != Number::none);
}

// Compares the whole identity, cell by cell from the front. The pointer leads into the vector of
// cells and ends with the next change to it; nullptr means that the form is lacking or was not
// asked for when the paradigm was built.
const ParadigmCell* Paradigm::find(const FormId& id) const {
  for (const ParadigmCell& candidate : cells) {
    if (candidate.id == id) {
      return &candidate;
    }
  }
  return nullptr;
}

// Expects a noun whose forms are already built: it describes the word, takes the stems from the
// stem slot of the form table and files the cases in a single block.
Paradigm noun_paradigm(const NounState& noun, const NominalTables& tables) {
  Paradigm paradigm;
  WordDescription& word = paradigm.word;
  const DeclensionShape shape = declension_shape(noun, tables);
  word.kind = noun.gender == NounGender::two_column_adjective || noun.gender == NounGender::three_column_adjective
                  ? WordKind::adjective
                  : WordKind::noun;
  // Empty data are skipped, so the entry has as many places as there were data, up to three.
  for (const std::string* datum : {&noun.datum1, &noun.datum2, &noun.datum3}) {
    if (!datum->empty()) {
      word.entry.emplace_back(*datum);
    }
  }
  word.entry_line = without_trailing_blanks(noun.entry_text);
  word.stem_class = noun.stem_class;
  word.gender = gender_of(noun);
  word.adjective = noun.gender == NounGender::two_column_adjective     ? AdjectiveKind::two_columns
                   : noun.gender == NounGender::three_column_adjective ? AdjectiveKind::three_columns
                                                                       : AdjectiveKind::none;
  word.noun_type = shape.noun_type;
  // Adjectives of three terminations in -us -a -um have two stems; those of
  // the third declension (acer acris acre) have the one of their i-stem.
  word.second_and_first = noun.gender == NounGender::three_column_adjective && word.stem_class != stem_class::i_stem;
  word.stems.push_back(noun.forms[1][case_slot::stem].whole());
  if (word.second_and_first) {
    word.stems.push_back(noun.forms[2][case_slot::stem].whole());
  }
  Builder builder(paradigm);
  ParadigmBlock& block = builder.block(BlockKind::declension);
  add_declension(builder, block, noun, tables, FormKind::declined, FormTense::none);
  return paradigm;
}

Paradigm pronoun_paradigm(const PronounTable& table) {
  Paradigm paradigm;
  WordDescription& word = paradigm.word;
  word.kind = WordKind::pronoun;
  word.entry = {std::string(table.heading)};
  word.entry_line = std::string(table.heading);
  Builder builder(paradigm);
  ParadigmBlock& block = builder.block(BlockKind::declension);
  const std::array<Gender, 3> genders = {Gender::masculine, Gender::feminine, Gender::neuter};
  // A table with one column has no genders to tell apart, so both the heading and the identities
  // carry none, and the keys end with the number.
  const bool one_column = table.columns == 1;
  for (std::size_t column = 0; column < table.columns; ++column) {
    block.columns.push_back(gender_id(one_column ? Gender::none : genders.at(column)));
  }
  for (std::size_t number = 0; number < pronoun_number::count; ++number) {
    if (number == pronoun_number::plural) {
      Builder::blank_row(block);
    }
    for (std::size_t grammatical_case = 0; grammatical_case < pronoun_case::count; ++grammatical_case) {
      // Turns the pronoun table's number and case, counted from 0, into a case slot: the plural
      // accusative is 2 + 1 + 6 = 9, which case_id reads back as accusative plural. The table's
      // cases must stand in the order of SlotCases.
      const int slot = static_cast<int>(grammatical_case) + 1 + (number == pronoun_number::plural ? 6 : 0);
      ParadigmRow row{case_id(slot), {}, false};
      bool any = false;
      for (std::size_t column = 0; column < table.columns; ++column) {
        const PronounCell& cell = table.forms.at(number).at(grammatical_case).at(column);
        FormId id = row.label;
        id.gender = one_column ? Gender::none : genders.at(column);
        const auto index = builder.cell_made(
            id,
            [&cell] {
              // The whole word goes into the stem and the ending stays empty. An empty cell or "-"
              // is therefore seen as lacking by the builder, and a row made only of such cells is
              // left out.
              return Form{std::string(cell.form), ""};
            },
            [&cell] {
              std::vector<Form> alternatives;
              if (!cell.alternative.empty()) {
                alternatives.push_back({std::string(cell.alternative), ""});
              }
              return alternatives;
            });
        any = any || index.has_value();
        row.cells.push_back(index);
      }
      if (any) {
        block.rows.push_back(std::move(row));
      }
    }
  }
  // If the plural yields no rows, the blank row set before it would be left at the end.
  while (!block.rows.empty() && block.rows.back().blank) {
    block.rows.pop_back();
  }
  return paradigm;
}

// Adds to an existing paradigm: two declensions, then the adverbs. The new cells are appended, so
// the indexes already in its rows stay right. Without degrees it returns false before touching
// anything.
bool add_degrees(Paradigm& paradigm, const NounState& adjective, const NominalTables& tables) {
  const std::optional<Degrees> degrees = degrees_of(adjective, tables);
  if (!degrees) {
    return false;
  }
  Builder builder(paradigm);
  const std::pair<Degree, const NounState*> declined[] = {{Degree::comparative, &degrees->comparative},
                                                          {Degree::superlative, &degrees->superlative}};
  for (const auto& [degree, noun] : declined) {
    ParadigmBlock& block = builder.block(BlockKind::degree_declension);
    block.degree = degree;
    block.degree_entry = without_trailing_blanks(noun->entry_text);
    add_declension(builder, block, *noun, tables, FormKind::declined, FormTense::none, degree);
  }
  // Taken only after both declensions are done, since making their blocks could have moved this
  // one.
  ParadigmBlock& adverbs = builder.block(BlockKind::adverbs);
  constexpr std::array<Degree, 3> AdverbDegrees = {Degree::positive, Degree::comparative, Degree::superlative};
  adverbs.rows.reserve(AdverbDegrees.size());
  for (std::size_t k = 0; k < AdverbDegrees.size(); ++k) {
    FormId id;
    id.kind = FormKind::adverb;
    id.degree = AdverbDegrees[k];
    // Each of the three degrees keeps its row; an adverb that is lacking leaves the cell empty.
    adverbs.rows.push_back({id, {builder.cell(id, degrees->adverbs[k])}, false});
  }
  return true;
}

namespace {

// Only the cells whose identity `keep` takes, narrowed where they are:
// columns and blocks left without forms are dropped, and rows too unless
// `rows_stay` (an impersonal verb's tables keep their persons, drawn empty
// but the third singular). The tails of the list of non-finite forms go:
// a narrowed paradigm is printed and drawn without them.
template <typename Keep>
void keep_cells(Paradigm& paradigm, const Keep& keep, bool rows_stay = false) {
  // Each cell asked once, in the order of the cells.
  std::vector<char> kept(paradigm.cells.size());
  for (std::size_t i = 0; i < paradigm.cells.size(); ++i) {
    kept[i] = keep(paradigm.cells[i].id);
  }
  // An empty place in a row counts as not kept, and the test on index comes first so that it is
  // never dereferenced.
  const auto kept_cell = [&kept](const std::optional<std::size_t>& index) { return index && kept[*index]; };
  // The cells kept, by their index before, in the order the tables reach
  // them; an index fits in the width RowCells keeps it in.
  std::vector<std::uint16_t> reached;
  reached.reserve(paradigm.cells.size());
  std::size_t blocks_kept = 0;
  for (ParadigmBlock& block : paradigm.blocks) {
    std::array<bool, RowCells::Capacity> column_kept{};
    for (const ParadigmRow& row : block.rows) {
      for (std::size_t c = 0; c < row.cells.size(); ++c) {
        // A column stays if at least one row of this block has a kept form in it. This needs a
        // pass of its own, because the rows can only be shortened once the fate of each column is
        // known.
        column_kept[c] = column_kept[c] || kept_cell(row.cells[c]);
      }
    }
    std::size_t columns_kept = 0;
    for (std::size_t c = 0; c < block.columns.size(); ++c) {
      if (column_kept[c]) {
        block.columns[columns_kept++] = block.columns[c];
      }
    }
    block.columns.resize(columns_kept);
    bool block_has_forms = false;
    std::size_t rows_kept = 0;
    for (const ParadigmRow& row : block.rows) {
      if (row.blank) {
        // Dropped rows can leave blank rows at the top or side by side; a blank row is copied only
        // behind a kept row that is not blank. Writing in place is safe for the rows still to be
        // read, since rows_kept never passes the row being read.
        if (rows_kept > 0 && !block.rows[rows_kept - 1].blank) {
          block.rows[rows_kept++] = row;
        }
        continue;
      }
      // The new row is built apart, because the place it will be written to may be the very row
      // being read.
      ParadigmRow kept_row{row.label, {}, false};
      bool any = false;
      for (std::size_t c = 0; c < row.cells.size(); ++c) {
        if (!column_kept[c]) {
          continue;
        }
        std::optional<std::size_t> index;
        if (kept_cell(row.cells[c])) {
          // The new index is the cell's place in reached, where its old index is noted next. The
          // rows thus already hold the final numbers before the cells are moved at the end.
          index = reached.size();
          reached.push_back(static_cast<std::uint16_t>(*row.cells[c]));
          any = true;
        }
        kept_row.cells.push_back(index);
      }
      block_has_forms = block_has_forms || any;
      // With rows_stay an empty row remains within its block, but it does not count as a form: a
      // block without one is still dropped below.
      if (any || rows_stay) {
        block.rows[rows_kept++] = kept_row;
      }
    }
    block.rows.erase(block.rows.begin() + static_cast<std::ptrdiff_t>(rows_kept), block.rows.end());
    while (!block.rows.empty() && block.rows.back().blank) {
      block.rows.pop_back();
    }
    if (block_has_forms) {
      // Avoids moving a block onto itself, which happens as long as no block before it was
      // dropped.
      if (&paradigm.blocks[blocks_kept] != &block) {
        paradigm.blocks[blocks_kept] = std::move(block);
      }
      ++blocks_kept;
    }
  }
  paradigm.blocks.erase(paradigm.blocks.begin() + static_cast<std::ptrdiff_t>(blocks_kept), paradigm.blocks.end());

  // The cells are made in the order the tables reach them: those kept move
  // down in place, each to its new index.
  if (std::adjacent_find(reached.begin(), reached.end(), std::greater_equal<>()) == reached.end()) {
    // With old indexes strictly rising, reached[i] is never below i, so a move never overwrites a
    // cell still needed. With {0, 2, 5} cell 0 stays, cell 2 moves to 1 and cell 5 to 2; the cells
    // from 3 on are then erased.
    for (std::size_t i = 0; i < reached.size(); ++i) {
      if (reached[i] != i) {
        paradigm.cells[i] = std::move(paradigm.cells[reached[i]]);
      }
    }
    paradigm.cells.erase(paradigm.cells.begin() + static_cast<std::ptrdiff_t>(reached.size()), paradigm.cells.end());
  } else {
    // When the tables reach the cells in another order, moving in place could overwrite one still
    // needed, so they go into a new vector in the order of their new indexes.
    std::vector<ParadigmCell> cells;
    cells.reserve(reached.size());
    for (const std::uint16_t index : reached) {
      cells.push_back(std::move(paradigm.cells[index]));
    }
    paradigm.cells = std::move(cells);
  }
  // The tails refer to cells by their old indexes, which no longer hold after the move.
  paradigm.tails.clear();
}

// What an impersonal verb has: the third person singular of the active in
// the indicative and the subjunctive, and the infinitives.
bool impersonal_form(const FormId& id) {
  // The active infinitives of each tense stay, whether built on the perfect stem or on the
  // supine's; the passive ones go.
  if (id.kind == FormKind::infinitive) {
    return id.voice == FormVoice::active;
  }
  return id.kind == FormKind::finite && id.mood != Mood::imperative && id.voice == FormVoice::active &&
         id.person == Person::third && id.number == Number::singular;
}

}  // namespace

Paradigm verb_paradigm(const VerbState& verb, const VerbalTables& verbal_tables, const NominalTables& nominal_tables,
                       const VerbParts& asked) {
  // An impersonal verb has neither periphrastic forms nor declined verbal
  // nouns: they are not made to be dropped.
  VerbParts parts = asked;
  if (verb.impersonal) {
    parts.periphrastic = false;
    parts.declensions = false;
  }
  Paradigm paradigm;
  WordDescription& word = paradigm.word;
  word.kind = WordKind::verb;
  // The three parts keep fixed places, with nullopt for one the verb lacks, so a reader can tell a
  // missing perfect from a missing supine.
  word.entry = {part_or_nothing(verb.present_form), part_or_nothing(verb.perfect_form),
                part_or_nothing(verb.supine_form)};
  word.entry_line = without_trailing_blanks(verb.parts_line);
  word.has_present = !verb.present_form.empty();
  word.has_perfect = !verb.perfect_form.empty();
  word.has_supine = !verb.supine_form.empty();
  // Without a present the conjugation is given as 0, whatever the state of the verb holds.
  word.conjugation = word.has_present ? verb.conjugation : 0;
  const IrregularParadigm* irregular = paradigm_of(verb);
  word.irregular = word.has_present && irregular != nullptr && irregular->irregular;
  word.voices = verb.impersonal ? VerbVoices::active_only : voices_of(verb);
  word.impersonal = verb.impersonal;
  word.present_stem = verb.present_stem;
  word.perfect_stem = verb.perfect_stem;
  word.supine_stem = verb.supine_stem;
  if (word.has_present) {
    word.dictionary_line = dictionary_line(verb, verbal_tables);
  }

  paradigm.cells.reserve(verb_cells_reserved(parts));
  paradigm.blocks.reserve(VerbBlocksReserved);
  Builder builder(paradigm);
  if (word.has_present && parts.present_system) {
    add_present_system(builder, verb, verbal_tables);
  }
  if (word.has_perfect && parts.perfect) {
    add_perfect_active(builder, verb, verbal_tables);
    add_perfect_imperative(builder, verb);
  }
  // These forms stand on the supine, not on the perfect form. A deponent has them without the
  // active block above, and a verb with both parts gets both groups.
  if (word.has_supine && parts.perfect) {
    add_perfect_on_participle(builder, verb, verbal_tables);
  }
  if (word.has_supine && parts.periphrastic) {
    add_periphrastic(builder, verb, verbal_tables, Periphrastic::active);
  }
  // The two periphrastics have different sources: the active one needs the supine, the passive one
  // the present stem. A verb may therefore have either without the other.
  if (!verb.present_stem.empty() && parts.periphrastic) {
    add_periphrastic(builder, verb, verbal_tables, Periphrastic::passive);
  }
  if (!verb.parts_line.empty() && parts.nominal_forms) {
    add_nominal_forms(builder, verb, verbal_tables);
  }
  if (!verb.parts_line.empty() && parts.declensions) {
    add_verbal_noun_declensions(builder, verb, verbal_tables, nominal_tables);
  }
  if (verb.impersonal) {
    // The blocks are built for all persons and then cut to the impersonal forms, with the rows
    // kept. The early return skips the cleaning below because keep_cells already drops blocks
    // without forms.
    keep_cells(paradigm, impersonal_form, true);
    return paradigm;
  }
  // A block whose every form Latin lacks (sum's passive periphrastic) is no table.
  std::erase_if(paradigm.blocks, [](const ParadigmBlock& block) {
    // Blank rows hold no cells and so do not save a block. A block removed here filed nothing in
    // the vector of cells, so the indexes of the other blocks stay as they are.
    return std::none_of(block.rows.begin(), block.rows.end(), [](const ParadigmRow& row) {
      return std::any_of(row.cells.begin(), row.cells.end(), [](const auto& cell) { return cell.has_value(); });
    });
  });
  return paradigm;
}

// Copies the paradigm and narrows the copy, leaving the caller's untouched; the overload below
// works directly on the one it is given.
Paradigm narrowed(const Paradigm& paradigm, const FormFilter& wanted) { return narrowed(Paradigm(paradigm), wanted); }

Paradigm narrowed(Paradigm&& paradigm, const FormFilter& wanted) {
  if (wanted == FormFilter{}) {
    // Every form is asked for: only the rows and columns without one go.
    keep_cells(paradigm, [](const FormId&) { return true; });
  } else {
    keep_cells(paradigm, [&wanted](const FormId& id) { return matches(id, wanted); });
  }
  // The parameter is a reference to the caller's object, so its contents are moved into the result
  // and the caller must not go on using them.
  return std::move(paradigm);
}

}  // namespace vorsa
