// The pronouns and numerals that decline on their own: every form of each,
// by case, number and gender, as the grammar prints them, with the second
// form where the grammar gives two (mihi and mi). The ordinals and
// distributives decline as adjectives and are listed by their entries.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vorsa {

// The slots of a table, in the order of the declension tables.
namespace pronoun_case {
// Cases count from 0 here, whereas case_slot in the nominal tables keeps 0 for the stem and starts
// the nominative at 1. The order of the cases is the same, so a position converts as case + 1 + 6
// * number: the accusative plural is 2 + 1 + 6 = 9, which is case_slot::acc_pl. Passing one kind
// of index where the other is expected picks a neighbouring case without any error.
inline constexpr std::size_t nominative = 0;
// Only tu and vos fill this slot. The other tables still write out an empty row for it wherever
// they list a number, because the rows are positional: leaving it out would move the accusative
// and everything after it up by one case.
inline constexpr std::size_t vocative = 1;
// For sui this is the first case with a form, as a reflexive has no nominative. That is why the
// check at the end of the file accepts an accusative in place of a nominative.
inline constexpr std::size_t accusative = 2;
// The genitive stands before the dative and ablative, so the rows of a table must be typed in that
// order; the compiler cannot tell two swapped rows apart.
inline constexpr std::size_t genitive = 3;
inline constexpr std::size_t dative = 4;
inline constexpr std::size_t ablative = 5;
// Not a case but the length of PronounNumber, and so the bound for a loop over the cases. It has
// to grow along with any slot added above it.
inline constexpr std::size_t count = 6;
}  // namespace pronoun_case
namespace pronoun_number {
// The first of the two blocks in a table's initializer. The tables of nos, vos and duo leave it as
// {}, which makes all its cells empty.
inline constexpr std::size_t singular = 0;
// The second block. Those of ego and tu are {}, since their plurals are the separate tables nos
// and vos, while sui repeats its forms in both blocks so that a reader needs no special case for
// it.
inline constexpr std::size_t plural = 1;
// The length of PronounTable::forms; a table has room for both numbers even when the word uses
// one.
inline constexpr std::size_t count = 2;
}  // namespace pronoun_number
namespace pronoun_gender {
inline constexpr std::size_t masculine = 0;  // also the one column of a personal pronoun
// A one-column table writes only the first cell of each case. The cells for this column and the
// neuter are then value-initialized, so reading them gives empty views and not stray data.
inline constexpr std::size_t feminine = 1;
// In each three-column table the neuter accusative repeats the neuter nominative within a number,
// second form included: id and id, ea and ea, aliquid or aliquod in both. An edit to one of the
// two cells therefore needs the same edit in the other.
inline constexpr std::size_t neuter = 2;
// The number of cells stored for a case, also in tables that use just one of them. How many are
// meant to be read is told by PronounTable::columns.
inline constexpr std::size_t count = 3;
}  // namespace pronoun_gender

// Sorts the tables into groups and tells apart two that share a headword: quis stands once as
// interrogative and once as indefinite, with different forms (feminine quis against qua). The rows
// of PronounTables follow the order of these enumerators, so the tables of one kind stand next to
// each other. A kind does not settle the number of columns by itself, as both the personal
// pronouns and the reflexive have one.
enum class PronounKind {
  personal,       // ego, tu, nos, vos
  reflexive,      // sui
  anaphoric,      // is
  demonstrative,  // hic, ille, iste
  emphatic,       // ipse, idem
  relative,       // qui
  interrogative,  // quis
  indefinite,     // quis (si quis), aliquis, quidam, quisque, quicumque
  cardinal,       // unus, duo, mille (tres, tria declines as an adjective of the third)
};

// A cell: its form and, where the grammar gives one, the second form; an
// empty form where the word has none (a vocative, ego's plural).
struct PronounCell {
  // A view of a string literal, which lives as long as the program, so the tables own no memory
  // and can be built and checked at compile time. Any text put here in place of a literal would
  // have to outlive the table.
  std::string_view form;
  // The default lets a cell be written with one string, as in {"is"}. In the tables below a second
  // form never stands without a first, so an empty form means that the whole cell is empty. What
  // the pair means depends on the word: mihi and mi are variants of one form, whereas aliquis and
  // aliqui are the pronoun's form and the adjective's.
  std::string_view alternative = {};
};

// Gender columns of one case: masculine, feminine, neuter. A personal
// pronoun has only the first.
using PronounCase = std::array<PronounCell, pronoun_gender::count>;
using PronounNumber = std::array<PronounCase, pronoun_case::count>;

// One word with its complete paradigm. A form is reached by number, then case, then gender: in the
// table of is, forms[plural][genitive][feminine].form is "earum", and
// forms[plural][nominative][masculine] holds "ei" with the alternative "ii". The rows of
// PronounTables are filled by position, so the order of the fields here must match the order in
// which each row gives them: headword, heading, kind, columns, forms.
struct PronounTable {
  // Not unique: "quis" heads two tables. A search by headword alone stops at the interrogative,
  // which comes first; the kind is needed to reach the indefinite. It must not be empty, or the
  // check at the end of the file fails.
  std::string_view lemma;    // the headword
  // Text to be shown whole, as its parts do not follow one pattern: "ego, mei" gives nominative
  // and genitive, "is, ea, id" the three genders, "sui, sibi, se" three cases, and "mille; milia,
  // -ium" a singular with its plural. Forms should be taken from the cells and not split out of
  // this.
  std::string_view heading;  // as a grammar heads the table
  // Each row of PronounTables states its kind, so the default only serves a table created without
  // one.
  PronounKind kind = PronounKind::personal;
  // The table of sui has one column too, although its kind is reflexive, so a reader should go by
  // this number and not by the kind. It bounds the loop over genders: with 1, only the masculine
  // cell of a case counts, and the other two are empty by construction. The check at the end of
  // the file accepts no value besides 1 and 3.
  std::size_t columns = 3;  // 1 for a personal pronoun, 3 otherwise
  // Always 2 numbers of 6 cases of 3 genders, 36 cells, whatever the word uses. A number written
  // as {} yields 18 empty cells, so a missing singular or plural shows only by its cells being
  // empty; there is no separate flag for it. The same holds for part of a number: the plural of
  // mille has its forms in the neuter column alone.
  std::array<PronounNumber, pronoun_number::count> forms{};
};

// clang-format off
inline constexpr std::array<PronounTable, 21> PronounTables = {{
    {"ego", "ego, mei", PronounKind::personal, 1, {{
        {{  // singular
            {{{"ego"}}},            // nom.
            {{{""}}},               // voc.
            {{{"me"}}},             // ac.
            {{{"mei"}}},            // gen.
            {{{"mihi", "mi"}}},     // dat.
            {{{"me"}}},             // abl.
        }},
        {},  // the plural is nos
    }}},
    {"tu", "tu, tui", PronounKind::personal, 1, {{
        {{
            {{{"tu"}}},
            {{{"tu"}}},
            {{{"te"}}},
            {{{"tui"}}},
            {{{"tibi"}}},
            {{{"te"}}},
        }},
        {},
    }}},
    {"nos", "nos, nostri", PronounKind::personal, 1, {{
        {},
        {{  // plural
            {{{"nos"}}},
            {{{""}}},
            {{{"nos"}}},
            {{{"nostri", "nostrum"}}},
            {{{"nobis"}}},
            {{{"nobis"}}},
        }},
    }}},
    {"vos", "vos, vestri", PronounKind::personal, 1, {{
        {},
        {{
            {{{"vos"}}},
            {{{"vos"}}},
            {{{"vos"}}},
            {{{"vestri", "vestrum"}}},
            {{{"vobis"}}},
            {{{"vobis"}}},
        }},
    }}},
    {"sui", "sui, sibi, se", PronounKind::reflexive, 1, {{
        {{  // singular and plural alike
            {{{""}}},
            {{{""}}},
            {{{"se", "sese"}}},
            {{{"sui"}}},
            {{{"sibi"}}},
            {{{"se", "sese"}}},
        }},
        {{
            {{{""}}},
            {{{""}}},
            {{{"se", "sese"}}},
            {{{"sui"}}},
            {{{"sibi"}}},
            {{{"se", "sese"}}},
        }},
    }}},
    {"is", "is, ea, id", PronounKind::anaphoric, 3, {{
        {{  //  masculine           feminine           neuter
            {{{"is"},             {"ea"},            {"id"}}},
            {{{""},               {""},              {""}}},
            {{{"eum"},            {"eam"},           {"id"}}},
            {{{"eius"},           {"eius"},          {"eius"}}},
            {{{"ei"},             {"ei"},            {"ei"}}},
            {{{"eo"},             {"ea"},            {"eo"}}},
        }},
        {{
            {{{"ei", "ii"},       {"eae"},           {"ea"}}},
            {{{""},               {""},              {""}}},
            {{{"eos"},            {"eas"},           {"ea"}}},
            {{{"eorum"},          {"earum"},         {"eorum"}}},
            {{{"eis", "iis"},     {"eis", "iis"},    {"eis", "iis"}}},
            {{{"eis", "iis"},     {"eis", "iis"},    {"eis", "iis"}}},
        }},
    }}},
    {"hic", "hic, haec, hoc", PronounKind::demonstrative, 3, {{
        {{
            {{{"hic"},            {"haec"},          {"hoc"}}},
            {{{""},               {""},              {""}}},
            {{{"hunc"},           {"hanc"},          {"hoc"}}},
            {{{"huius"},          {"huius"},         {"huius"}}},
            {{{"huic"},           {"huic"},          {"huic"}}},
            {{{"hoc"},            {"hac"},           {"hoc"}}},
        }},
        {{
            {{{"hi"},             {"hae"},           {"haec"}}},
            {{{""},               {""},              {""}}},
            {{{"hos"},            {"has"},           {"haec"}}},
            {{{"horum"},          {"harum"},         {"horum"}}},
            {{{"his"},            {"his"},           {"his"}}},
            {{{"his"},            {"his"},           {"his"}}},
        }},
    }}},
    {"ille", "ille, illa, illud", PronounKind::demonstrative, 3, {{
        {{
            {{{"ille"},           {"illa"},          {"illud"}}},
            {{{""},               {""},              {""}}},
            {{{"illum"},          {"illam"},         {"illud"}}},
            {{{"illius"},         {"illius"},        {"illius"}}},
            {{{"illi"},           {"illi"},          {"illi"}}},
            {{{"illo"},           {"illa"},          {"illo"}}},
        }},
        {{
            {{{"illi"},           {"illae"},         {"illa"}}},
            {{{""},               {""},              {""}}},
            {{{"illos"},          {"illas"},         {"illa"}}},
            {{{"illorum"},        {"illarum"},       {"illorum"}}},
            {{{"illis"},          {"illis"},         {"illis"}}},
            {{{"illis"},          {"illis"},         {"illis"}}},
        }},
    }}},
    {"iste", "iste, ista, istud", PronounKind::demonstrative, 3, {{
        {{
            {{{"iste"},           {"ista"},          {"istud"}}},
            {{{""},               {""},              {""}}},
            {{{"istum"},          {"istam"},         {"istud"}}},
            {{{"istius"},         {"istius"},        {"istius"}}},
            {{{"isti"},           {"isti"},          {"isti"}}},
            {{{"isto"},           {"ista"},          {"isto"}}},
        }},
        {{
            {{{"isti"},           {"istae"},         {"ista"}}},
            {{{""},               {""},              {""}}},
            {{{"istos"},          {"istas"},         {"ista"}}},
            {{{"istorum"},        {"istarum"},       {"istorum"}}},
            {{{"istis"},          {"istis"},         {"istis"}}},
            {{{"istis"},          {"istis"},         {"istis"}}},
        }},
    }}},
    {"ipse", "ipse, ipsa, ipsum", PronounKind::emphatic, 3, {{
        {{
            {{{"ipse"},           {"ipsa"},          {"ipsum"}}},
            {{{""},               {""},              {""}}},
            {{{"ipsum"},          {"ipsam"},         {"ipsum"}}},
            {{{"ipsius"},         {"ipsius"},        {"ipsius"}}},
            {{{"ipsi"},           {"ipsi"},          {"ipsi"}}},
            {{{"ipso"},           {"ipsa"},          {"ipso"}}},
        }},
        {{
            {{{"ipsi"},           {"ipsae"},         {"ipsa"}}},
            {{{""},               {""},              {""}}},
            {{{"ipsos"},          {"ipsas"},         {"ipsa"}}},
            {{{"ipsorum"},        {"ipsarum"},       {"ipsorum"}}},
            {{{"ipsis"},          {"ipsis"},         {"ipsis"}}},
            {{{"ipsis"},          {"ipsis"},         {"ipsis"}}},
        }},
    }}},
    {"idem", "idem, eadem, idem", PronounKind::emphatic, 3, {{
        {{
            {{{"idem"},           {"eadem"},         {"idem"}}},
            {{{""},               {""},              {""}}},
            {{{"eundem"},         {"eandem"},        {"idem"}}},
            {{{"eiusdem"},        {"eiusdem"},       {"eiusdem"}}},
            {{{"eidem"},          {"eidem"},         {"eidem"}}},
            {{{"eodem"},          {"eadem"},         {"eodem"}}},
        }},
        {{
            {{{"eidem", "iidem"}, {"eaedem"},        {"eadem"}}},
            {{{""},               {""},              {""}}},
            {{{"eosdem"},         {"easdem"},        {"eadem"}}},
            {{{"eorundem"},       {"earundem"},      {"eorundem"}}},
            {{{"eisdem", "iisdem"}, {"eisdem", "iisdem"}, {"eisdem", "iisdem"}}},
            {{{"eisdem", "iisdem"}, {"eisdem", "iisdem"}, {"eisdem", "iisdem"}}},
        }},
    }}},
    {"qui", "qui, quae, quod", PronounKind::relative, 3, {{
        {{
            {{{"qui"},            {"quae"},          {"quod"}}},
            {{{""},               {""},              {""}}},
            {{{"quem"},           {"quam"},          {"quod"}}},
            {{{"cuius"},          {"cuius"},         {"cuius"}}},
            {{{"cui"},            {"cui"},           {"cui"}}},
            {{{"quo"},            {"qua"},           {"quo"}}},
        }},
        {{
            {{{"qui"},            {"quae"},          {"quae"}}},
            {{{""},               {""},              {""}}},
            {{{"quos"},           {"quas"},          {"quae"}}},
            {{{"quorum"},         {"quarum"},        {"quorum"}}},
            {{{"quibus"},         {"quibus"},        {"quibus"}}},
            {{{"quibus"},         {"quibus"},        {"quibus"}}},
        }},
    }}},
    // quis? quid?: masculine and feminine share their forms in the singular.
    {"quis", "quis, quid", PronounKind::interrogative, 3, {{
        {{
            {{{"quis"},           {"quis"},          {"quid"}}},
            {{{""},               {""},              {""}}},
            {{{"quem"},           {"quem"},          {"quid"}}},
            {{{"cuius"},          {"cuius"},         {"cuius"}}},
            {{{"cui"},            {"cui"},           {"cui"}}},
            {{{"quo"},            {"quo"},           {"quo"}}},
        }},
        {{
            {{{"qui"},            {"quae"},          {"quae"}}},
            {{{""},               {""},              {""}}},
            {{{"quos"},           {"quas"},          {"quae"}}},
            {{{"quorum"},         {"quarum"},        {"quorum"}}},
            {{{"quibus"},         {"quibus"},        {"quibus"}}},
            {{{"quibus"},         {"quibus"},        {"quibus"}}},
        }},
    }}},
    // quis after si, nisi, num, ne: "alguno".
    {"quis", "quis, qua, quid", PronounKind::indefinite, 3, {{
        {{
            {{{"quis"},           {"qua", "quae"},   {"quid"}}},
            {{{""},               {""},              {""}}},
            {{{"quem"},           {"quam"},          {"quid"}}},
            {{{"cuius"},          {"cuius"},         {"cuius"}}},
            {{{"cui"},            {"cui"},           {"cui"}}},
            {{{"quo"},            {"qua"},           {"quo"}}},
        }},
        {{
            {{{"qui"},            {"quae", "qua"},   {"qua", "quae"}}},
            {{{""},               {""},              {""}}},
            {{{"quos"},           {"quas"},          {"qua", "quae"}}},
            {{{"quorum"},         {"quarum"},        {"quorum"}}},
            {{{"quibus"},         {"quibus"},        {"quibus"}}},
            {{{"quibus"},         {"quibus"},        {"quibus"}}},
        }},
    }}},
    // The pronoun's forms first, the adjective's second: aliquis homo,
    // aliqui homo; aliquid, aliquod.
    {"aliquis", "aliquis, aliqua, aliquid", PronounKind::indefinite, 3, {{
        {{
            {{{"aliquis", "aliqui"}, {"aliqua"},     {"aliquid", "aliquod"}}},
            {{{""},               {""},              {""}}},
            {{{"aliquem"},        {"aliquam"},       {"aliquid", "aliquod"}}},
            {{{"alicuius"},       {"alicuius"},      {"alicuius"}}},
            {{{"alicui"},         {"alicui"},        {"alicui"}}},
            {{{"aliquo"},         {"aliqua"},        {"aliquo"}}},
        }},
        {{
            {{{"aliqui"},         {"aliquae"},       {"aliqua"}}},
            {{{""},               {""},              {""}}},
            {{{"aliquos"},        {"aliquas"},       {"aliqua"}}},
            {{{"aliquorum"},      {"aliquarum"},     {"aliquorum"}}},
            {{{"aliquibus"},      {"aliquibus"},     {"aliquibus"}}},
            {{{"aliquibus"},      {"aliquibus"},     {"aliquibus"}}},
        }},
    }}},
    {"quidam", "quidam, quaedam, quiddam", PronounKind::indefinite, 3, {{
        {{
            {{{"quidam"},         {"quaedam"},       {"quiddam", "quoddam"}}},
            {{{""},               {""},              {""}}},
            {{{"quendam"},        {"quandam"},       {"quiddam", "quoddam"}}},
            {{{"cuiusdam"},       {"cuiusdam"},      {"cuiusdam"}}},
            {{{"cuidam"},         {"cuidam"},        {"cuidam"}}},
            {{{"quodam"},         {"quadam"},        {"quodam"}}},
        }},
        {{
            {{{"quidam"},         {"quaedam"},       {"quaedam"}}},
            {{{""},               {""},              {""}}},
            {{{"quosdam"},        {"quasdam"},       {"quaedam"}}},
            {{{"quorundam"},      {"quarundam"},     {"quorundam"}}},
            {{{"quibusdam"},      {"quibusdam"},     {"quibusdam"}}},
            {{{"quibusdam"},      {"quibusdam"},     {"quibusdam"}}},
        }},
    }}},
    {"quisque", "quisque, quaeque, quidque", PronounKind::indefinite, 3, {{
        {{
            {{{"quisque"},        {"quaeque"},       {"quidque", "quodque"}}},
            {{{""},               {""},              {""}}},
            {{{"quemque"},        {"quamque"},       {"quidque", "quodque"}}},
            {{{"cuiusque"},       {"cuiusque"},      {"cuiusque"}}},
            {{{"cuique"},         {"cuique"},        {"cuique"}}},
            {{{"quoque"},         {"quaque"},        {"quoque"}}},
        }},
        {{
            {{{"quique"},         {"quaeque"},       {"quaeque"}}},
            {{{""},               {""},              {""}}},
            {{{"quosque"},        {"quasque"},       {"quaeque"}}},
            {{{"quorumque"},      {"quarumque"},     {"quorumque"}}},
            {{{"quibusque"},      {"quibusque"},     {"quibusque"}}},
            {{{"quibusque"},      {"quibusque"},     {"quibusque"}}},
        }},
    }}},
    {"quicumque", "quicumque, quaecumque, quodcumque", PronounKind::indefinite, 3, {{
        {{
            {{{"quicumque"},      {"quaecumque"},    {"quodcumque"}}},
            {{{""},               {""},              {""}}},
            {{{"quemcumque"},     {"quamcumque"},    {"quodcumque"}}},
            {{{"cuiuscumque"},    {"cuiuscumque"},   {"cuiuscumque"}}},
            {{{"cuicumque"},      {"cuicumque"},     {"cuicumque"}}},
            {{{"quocumque"},      {"quacumque"},     {"quocumque"}}},
        }},
        {{
            {{{"quicumque"},      {"quaecumque"},    {"quaecumque"}}},
            {{{""},               {""},              {""}}},
            {{{"quoscumque"},     {"quascumque"},    {"quaecumque"}}},
            {{{"quorumcumque"},   {"quarumcumque"},  {"quorumcumque"}}},
            {{{"quibuscumque"},   {"quibuscumque"},  {"quibuscumque"}}},
            {{{"quibuscumque"},   {"quibuscumque"},  {"quibuscumque"}}},
        }},
    }}},
    {"unus", "unus, una, unum", PronounKind::cardinal, 3, {{
        {{
            {{{"unus"},           {"una"},           {"unum"}}},
            {{{""},               {""},              {""}}},
            {{{"unum"},           {"unam"},          {"unum"}}},
            {{{"unius"},          {"unius"},         {"unius"}}},
            {{{"uni"},            {"uni"},           {"uni"}}},
            {{{"uno"},            {"una"},           {"uno"}}},
        }},
        {{  // with nouns that have only a plural: una castra
            {{{"uni"},            {"unae"},          {"una"}}},
            {{{""},               {""},              {""}}},
            {{{"unos"},           {"unas"},          {"una"}}},
            {{{"unorum"},         {"unarum"},        {"unorum"}}},
            {{{"unis"},           {"unis"},          {"unis"}}},
            {{{"unis"},           {"unis"},          {"unis"}}},
        }},
    }}},
    {"duo", "duo, duae, duo", PronounKind::cardinal, 3, {{
        {},
        {{
            {{{"duo"},            {"duae"},          {"duo"}}},
            {{{""},               {""},              {""}}},
            {{{"duos", "duo"},    {"duas"},          {"duo"}}},
            {{{"duorum"},         {"duarum"},        {"duorum"}}},
            {{{"duobus"},         {"duabus"},        {"duobus"}}},
            {{{"duobus"},         {"duabus"},        {"duobus"}}},
        }},
    }}},
    // mille does not decline; its plural milia is a neuter noun (milia
    // passuum), with no masculine or feminine.
    {"mille", "mille; milia, -ium", PronounKind::cardinal, 3, {{
        {{
            {{{"mille"},          {"mille"},         {"mille"}}},
            {{{""},               {""},              {""}}},
            {{{"mille"},          {"mille"},         {"mille"}}},
            {{{"mille"},          {"mille"},         {"mille"}}},
            {{{"mille"},          {"mille"},         {"mille"}}},
            {{{"mille"},          {"mille"},         {"mille"}}},
        }},
        {{
            {{{""},               {""},              {"milia"}}},
            {{{""},               {""},              {""}}},
            {{{""},               {""},              {"milia"}}},
            {{{""},               {""},              {"milium"}}},
            {{{""},               {""},              {"milibus"}}},
            {{{""},               {""},              {"milibus"}}},
        }},
    }}},
}};

// The numerals from one to ten, a hundred and a thousand: the cardinal,
// the ordinal and the distributive as a dictionary heads them. quattuor to
// decem and centum do not decline; the rest decline in PronounTables or as
// adjectives of the first and second declensions.
struct NumeralRow {
  // The number itself, not a position. Up to 10 the row index is value - 1, but 100 stands at
  // index 10 and 1000 at index 11, so a row should be found by comparing this field. The default 0
  // belongs to no listed numeral.
  int value = 0;
  // For 1 and 2 this is the same text as the heading in PronounTables. For 1000 it is not: here
  // "mille", there "mille; milia, -ium". A link from a numeral to its table therefore works by the
  // headword, the part before the first comma, and not by comparing the full strings. Tres has no
  // table there and is one of the NounExamples adjectives instead.
  std::string_view cardinal;
  // The masculine is written out, and the feminine and neuter are given as endings that replace
  // its -us: "primus, -a, -um" stands for primus, prima, primum.
  std::string_view ordinal;
  // Distributives are plural, so the endings replace -i: "bini, -ae, -a" stands for bini, binae,
  // bina. The entry for 1000 is a phrase, "singula milia", without commas or shortened endings,
  // and code that splits these strings has to accept it whole.
  std::string_view distributive;
};

// Rows rise by value, with a gap between 10 and 100 and another up to 1000. The size is written
// out and must be raised with each added row: too many rows do not compile, while too few leave
// rows at the end with value 0 and empty strings.
inline constexpr std::array<NumeralRow, 12> Numerals = {{
    //  value  cardinal            ordinal                  distributive
    {1,    "unus, una, unum",   "primus, -a, -um",       "singuli, -ae, -a"},
    {2,    "duo, duae, duo",    "secundus, -a, -um",     "bini, -ae, -a"},
    {3,    "tres, tria",        "tertius, -a, -um",      "terni, -ae, -a"},
    {4,    "quattuor",          "quartus, -a, -um",      "quaterni, -ae, -a"},
    {5,    "quinque",           "quintus, -a, -um",      "quini, -ae, -a"},
    {6,    "sex",               "sextus, -a, -um",       "seni, -ae, -a"},
    {7,    "septem",            "septimus, -a, -um",     "septeni, -ae, -a"},
    {8,    "octo",              "octavus, -a, -um",      "octoni, -ae, -a"},
    {9,    "novem",             "nonus, -a, -um",        "noveni, -ae, -a"},
    {10,   "decem",             "decimus, -a, -um",      "deni, -ae, -a"},
    {100,  "centum",            "centesimus, -a, -um",   "centeni, -ae, -a"},
    {1000, "mille",             "millesimus, -a, -um",   "singula milia"},
}};
// clang-format on

constexpr bool every_pronoun_table_has_a_nominative_or_accusative() {
  // Runs over the tables at compile time and stops at the first one that fails. It looks for
  // tables left blank or badly headed and does not prove them complete: an empty genitive or
  // ablative passes.
  for (const PronounTable& table : PronounTables) {
    // Starts afresh for each table, so that forms found in one cannot cover for a blank one after
    // it.
    bool any = false;
    for (const PronounNumber& number : table.forms) {
      // One filled number is enough, because several words lack the other: ego passes by its
      // singular and nos by its plural. The masculine column is the one that single-column tables
      // fill, and its accusative is read for the sake of sui, whose nominative is empty but whose
      // accusative is "se". The neuter accusative admits a number with neuter forms only: in the
      // plural of mille both masculine cells are empty and "milia" makes the result true.
      any = any || !number[pronoun_case::nominative][pronoun_gender::masculine].form.empty() ||
            !number[pronoun_case::accusative][pronoun_gender::masculine].form.empty() ||
            !number[pronoun_case::accusative][pronoun_gender::neuter].form.empty();
    }
    // The headword test also catches a row that was never written. If the size of PronounTables
    // were raised to 22 without a new row, the last element would have an empty lemma and the
    // default 3 columns, and would be refused here. A column count of 2 is refused as well, since
    // no table keeps two genders in a shared column; quis writes its common forms out twice.
    if (!any || table.lemma.empty() || (table.columns != 1 && table.columns != 3)) {
      return false;
    }
  }
  return true;
}
// Evaluated wherever this header is included, so a blank table stops the build and nothing has to
// be checked when the program runs. The function is constexpr and reads only constexpr data; a
// table filled at run time could not be tested this way.
static_assert(every_pronoun_table_has_a_nominative_or_accusative(),
              "each table names its word, has one or three columns and holds forms");

}  // namespace vorsa
