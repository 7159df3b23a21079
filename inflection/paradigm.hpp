// Every form of a word as one value, built from the whole word: each form
// with its identity, its stem and ending apart and the forms a grammar gives
// beside it, grouped in the blocks that every table of the word is drawn and
// printed from, and the word's description as data. No label here: the
// front ends name identities in their own words.
#pragma once

#include <array>
#include <cassert>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "inflection/records.hpp"
#include "tables/nominal_tables.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

// The parts of a form's identity; none where a part does not apply.
enum class Case : std::uint8_t { none, nominative, vocative, accusative, genitive, dative, ablative, locative };
enum class Number : std::uint8_t { none, singular, plural };
// masculine_feminine: the shared column of an adjective of two terminations.
enum class Gender : std::uint8_t { none, masculine, feminine, neuter, masculine_feminine };
enum class Person : std::uint8_t { none, first, second, third };
enum class FormTense : std::uint8_t { none, present, imperfect, future, perfect, pluperfect, future_perfect };
enum class Mood : std::uint8_t { none, indicative, subjunctive, imperative };
// A deponent's forms have the passive's endings and an active meaning.
enum class FormVoice : std::uint8_t { none, active, passive, deponent };
// An adjective's degree: its comparative's and superlative's case forms and
// the adverb of each degree; none for the positive's declension.
enum class Degree : std::uint8_t { none, positive, comparative, superlative };
enum class FormKind : std::uint8_t {
  declined,      // a case form of a noun or adjective
  finite,        // person, number, tense, mood, voice; gender on the participle (amatus sum)
  periphrastic,  // the participle with sum: amaturus sum, amandus sum
  infinitive,    // tense and voice
  participle,    // tense and its declension
  gerund,        // case
  gerundive,     // its declension
  supine,        // accusative (amatum), dative (amatui) or ablative (amatu)
  adverb,        // an adjective's adverb of one degree (alte, altius, altissime)
};

struct FormId {
  FormKind kind = FormKind::declined;
  FormTense tense = FormTense::none;
  Mood mood = Mood::none;
  FormVoice voice = FormVoice::none;
  Person person = Person::none;
  Number number = Number::none;
  Case grammatical_case = Case::none;
  Gender gender = Gender::none;
  Degree degree = Degree::none;

  auto operator<=>(const FormId&) const = default;
};

// The key of a form for files and programs: "pres.ind.act.1sg", "gen.sg.f",
// "perf.ind.pass.1sg.m", "periph.pres.ind.act.1sg.m", "inf.perf.act",
// "ptc.perf.acc.pl.m", "gerund.gen", "gerundive.nom.sg.n", "supine.um";
// an adjective's degrees "comp.gen.sg.mf", "sup.nom.sg.f", "adv.pos",
// "adv.comp", "adv.sup".
std::string key_text(const FormId& id);
// The same written over `key`, keeping its room: a table prints hundreds.
void write_key_text(std::string& key, const FormId& id);
// The identity of a key; nullopt for a text no identity has.
std::optional<FormId> parse_key(std::string_view key);

// One form of the word. Latin lacks the forms the paradigm has no cell for.
struct ParadigmCell {
  FormId id;
  Form form;                       // stem and ending, without the blanks of a column
  std::vector<Form> alternatives;  // the other forms a grammar gives for it (domus: domo beside domui)
};

// In the list of non-finite forms, what a dictionary writes after a head
// form: the genitive or the other genders (" -ntis", " -a -um"), "..." for
// the cases its declension gives. A handful of a verb's hundreds of cells
// have one: they are kept beside the cells, which stay small.
struct CellTail {
  std::size_t cell = 0;  // the index of its cell
  std::string text;
};

// The tables of a word, in the order the front ends show them.
enum class BlockKind : std::uint8_t {
  declension,             // a noun's or adjective's cases
  present_system,         // one mood in one voice: its tenses by person
  perfect_active,         // one mood: its tenses on the perfect stem
  perfect_on_participle,  // one mood: its tenses by person and gender (amatus sum)
  periphrastic_active,    // the five tenses of sum and the five of fui, by person and gender
  periphrastic_passive,
  nominal_forms,           // infinitives, participles, gerund, gerundive, supine: one form a row
  verbal_noun_declension,  // the declension of one declinable non-finite form
  degree_declension,       // an adjective's comparative or superlative, by case and gender
  adverbs,                 // the adverb of each degree: one a row
};

// The cells of a row, kept in the row itself: a row has a column for each
// gender or each tense of a mood, three at the most, and a verb has hundreds
// of rows. Read as the indices they are, nullopt for a column without a form.
class RowCells {
 public:
  using value_type = std::optional<std::size_t>;
  static constexpr std::size_t Capacity = 3;

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = RowCells::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = value_type;

    Iterator() = default;
    Iterator(const RowCells& cells, std::size_t column) : cells_(&cells), column_(column) {}
    value_type operator*() const { return (*cells_)[column_]; }
    Iterator& operator++() {
      ++column_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++column_;
      return before;
    }
    bool operator==(const Iterator&) const = default;

   private:
    const RowCells* cells_ = nullptr;
    std::size_t column_ = 0;
  };

  RowCells() = default;
  RowCells(std::initializer_list<value_type> cells) {
    for (const value_type& cell : cells) {
      push_back(cell);
    }
  }

  void push_back(const value_type& cell) {
    assert(size_ < Capacity && "a row has a column for each gender or tense, three at the most");
    assert((!cell || *cell < NoCell) && "a paradigm has fewer cells than a row can name");
    cells_[size_++] = cell ? static_cast<std::uint16_t>(*cell) : NoCell;
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  value_type operator[](std::size_t column) const {
    return cells_[column] == NoCell ? std::nullopt : value_type(cells_[column]);
  }
  value_type front() const { return (*this)[0]; }
  value_type back() const { return (*this)[size_ - 1]; }
  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, size_}; }

 private:
  static constexpr std::uint16_t NoCell = UINT16_MAX;
  std::array<std::uint16_t, Capacity> cells_{NoCell, NoCell, NoCell};
  std::uint8_t size_ = 0;
};

// A row of a block: its cells' indices into Paradigm::cells, one a column,
// nullopt for a column the row has no form in; a blank row parts groups.
struct ParadigmRow {
  FormId label;  // what the cells of the row share: case and number, or tense, person and number
  RowCells cells;
  bool blank = false;
};

struct ParadigmBlock {
  BlockKind kind = BlockKind::declension;
  Mood mood = Mood::none;
  FormVoice voice = FormVoice::none;
  FormId verbal_noun;             // of a verbal_noun_declension: the kind (and tense) of the form declined
  std::string verbal_noun_entry;  // its dictionary line, "amandi, -o"
  std::vector<FormId> columns;    // what each column's cells share: a tense, a gender
  std::vector<ParadigmRow> rows;
  Degree degree = Degree::none;  // of a degree_declension
  std::string degree_entry;      // its entry as a heading writes it: "altior  altius"
};

enum class WordKind : std::uint8_t { noun, adjective, verb, pronoun };
enum class AdjectiveKind : std::uint8_t { none, two_columns, three_columns };
// The voices a verb has in its present system.
enum class VerbVoices : std::uint8_t { active_and_passive, deponent, semi_deponent, active_only, impersonal_passive };

// What the word is, for the headings of every front end.
struct WordDescription {
  WordKind kind = WordKind::noun;
  std::vector<std::optional<std::string>> entry;  // the data, whole; nullopt for a part not given
  std::string entry_line;                         // the entry as a heading writes it: "rosa  rosae"
  // Nouns and adjectives.
  int stem_class = 0;            // a row of StemClasses
  Gender gender = Gender::none;  // a noun's
  AdjectiveKind adjective = AdjectiveKind::none;
  std::size_t noun_type = 0;       // the NounTypeLabels entry; 0 for no label
  bool second_and_first = false;   // an adjective in -us -a -um (or -er -ra -rum): two stems
  std::vector<std::string> stems;  // with their stem vowel: "rosa", "bon" "bona"
  // Verbs.
  int conjugation = 0;  // 1 to 5 as VerbState counts; 0 without a present
  bool irregular = false;
  bool impersonal = false;  // licet: the third person singular alone
  VerbVoices voices = VerbVoices::active_and_passive;
  bool has_present = false;
  bool has_perfect = false;
  bool has_supine = false;
  std::string present_stem;
  std::string perfect_stem;
  std::string supine_stem;
  std::string dictionary_line;  // "amo amas amare"
};

struct Paradigm {
  WordDescription word;
  std::vector<ParadigmCell> cells;  // in the order of the blocks
  std::vector<ParadigmBlock> blocks;
  std::vector<CellTail> tails;  // in the order of their cells

  // The cell of an identity; nullptr for a form Latin lacks.
  const ParadigmCell* find(const FormId& id) const;
  const ParadigmCell& cell(std::size_t index) const { return cells.at(index); }
  // The tail of a cell of this paradigm; empty for a cell without one.
  std::string_view tail(std::size_t index) const {
    for (const CellTail& listed : tails) {
      if (listed.cell == index) {
        return listed.text;
      }
    }
    return {};
  }
  std::string_view tail(const ParadigmCell& of) const {
    assert(&of >= cells.data() && &of < cells.data() + cells.size() && "a tail is asked of a cell of its paradigm");
    return tail(static_cast<std::size_t>(&of - cells.data()));
  }
};

// The declension of a noun or adjective: the cases it has, a column per
// gender of an adjective, the locative where it has one.
Paradigm noun_paradigm(const NounState& noun, const NominalTables& tables);

// The comparative's and the superlative's declensions and the adverbs of
// the three degrees, after the blocks of an adjective's paradigm; false,
// and nothing added, for a word without degrees of its own.
bool add_degrees(Paradigm& paradigm, const NounState& adjective, const NominalTables& tables);

// The groups of a verb's blocks a front end may ask for.
struct VerbParts {
  bool present_system = false;
  bool perfect = false;  // on the perfect stem and on the participle
  bool periphrastic = false;
  bool nominal_forms = false;  // the list of the non-finite forms
  bool declensions = false;    // the declension of each declinable one

  static constexpr VerbParts all() { return {true, true, true, true, true}; }
};

// Every form of a verb: the present system in each mood and voice, the
// perfect on its stem and on the participle, the periphrastics, the
// non-finite forms and the declension of each declinable one; or only the
// groups asked for.
Paradigm verb_paradigm(const VerbState& verb, const VerbalTables& verbal_tables, const NominalTables& nominal_tables,
                       const VerbParts& parts = VerbParts::all());

// A pronoun's or a declining numeral's table (ego, hic, qui, duo): its
// columns of genders, or one column for a personal pronoun.
struct PronounTable;
Paradigm pronoun_paradigm(const PronounTable& table);

// What a front end may ask for to narrow a verb's paradigm; none asks nothing.
struct FormFilter {
  Mood mood = Mood::none;
  bool nominal = false;  // only the non-finite forms
  FormTense tense = FormTense::none;
  FormVoice voice = FormVoice::none;

  bool operator==(const FormFilter&) const = default;
};

// Only the cells that have every part asked for; rows, columns and blocks
// left without forms are dropped. A paradigm handed over is narrowed where
// it is, without a copy of its forms.
Paradigm narrowed(const Paradigm& paradigm, const FormFilter& wanted);
Paradigm narrowed(Paradigm&& paradigm, const FormFilter& wanted);

}  // namespace vorsa
