// The constant data of noun and adjective inflection: recognition rules by
// the ending of the second datum, the endings of the six stem classes, the
// labels of the declension table and the irregular nouns.
#pragma once

#include <array>
#include <string_view>

#include "tables/noun_kinds.hpp"

namespace vorsa::nominal_data {

// clang-format off

struct GenitiveRuleRow {
  std::string_view ending;
  int cut = 0;
  int stem_class = 0;
  ClassVariant variant = ClassVariant::none;
  NounGender gender = NounGender::none;
  NounNumber number = NounNumber::both;
};

// Rows 1 to 14 are searched in this order, which settles every overlap
// ("orum" before "um", "ius" before "us", "ei" before "i", "ia" before "a").
// Rows 15 to 17 are chosen by number for the participle, gerund and supine.
inline constexpr std::array<GenitiveRuleRow, 17> GenitiveRules = {{
    // ending  cut  class  variant                                gender                                number
    {"orum",  4,   2,     ClassVariant::none,                    NounGender::unknown,                  NounNumber::plural_only}, //  1
    {"arum",  4,   1,     ClassVariant::none,                    NounGender::masculine_or_feminine,    NounNumber::plural_only}, //  2
    {"uum",   3,   5,     ClassVariant::none,                    NounGender::unknown,                  NounNumber::plural_only}, //  3
    {"ium",   3,   4,     ClassVariant::none,                    NounGender::unknown,                  NounNumber::plural_only}, //  4
    {"ius",   0,   3,     ClassVariant::neuter_in_second_datum,  NounGender::two_column_adjective,     NounNumber::both},        //  5 comparatives: the stem is the first datum
    {"um",    2,   3,     ClassVariant::none,                    NounGender::unknown,                  NounNumber::plural_only}, //  6
    {"ae",    2,   1,     ClassVariant::none,                    NounGender::masculine_or_feminine,    NounNumber::both},        //  7
    {"us",    2,   5,     ClassVariant::none,                    NounGender::masculine_or_feminine,    NounNumber::both},        //  8
    {"ei",    1,   6,     ClassVariant::none,                    NounGender::masculine_or_feminine,    NounNumber::both},        //  9
    {"is",    2,   3,     ClassVariant::none,                    NounGender::unknown,                  NounNumber::both},        // 10
    {"ia",    2,   4,     ClassVariant::neuter_in_second_datum,  NounGender::two_column_adjective,     NounNumber::plural_only}, // 11
    {"a",     1,   3,     ClassVariant::neuter_in_second_datum,  NounGender::two_column_adjective,     NounNumber::plural_only}, // 12
    {"e",     1,   4,     ClassVariant::neuter_in_second_datum,  NounGender::two_column_adjective,     NounNumber::both},        // 13
    {"i",     1,   2,     ClassVariant::none,                    NounGender::masculine_or_feminine,    NounNumber::both},        // 14
    {"is",    2,   4,     ClassVariant::none,                    NounGender::two_column_adjective,     NounNumber::both},        // 15 present participle
    {"g",     2,   2,     ClassVariant::gerund,                  NounGender::neuter,                   NounNumber::gerund},      // 16 gerund
    {"sp",    2,   5,     ClassVariant::none,                    NounGender::neuter,                   NounNumber::supine},      // 17 supine
}};

struct StemClassRow {
  std::string_view name;
  // 0 stem vowel, 1 acc. sg., 2 gen. sg., 3 dat. sg., 4 abl. sg., 5 nom. pl.,
  // 6 voc. pl., 7 acc. pl., 8 gen. pl., 9 dat. pl., 10 abl. pl.,
  // 11 neuter nom./voc./acc. pl.
  std::array<std::string_view, 12> endings;
};

inline constexpr std::array<StemClassRow, 6> StemClasses = {{
    //  name                              0    1     2     3     4    5     6     7     8       9       10      11
    {"tema en -a.  primera",           {"a", "am", "ae", "ae", "a", "ae", "ae", "as", "arum", "is",   "is",   ""}},    // 1
    {"tema en -e/-o.  segunda",        {"o", "um", "i",  "o",  "o", "i",  "i",  "os", "orum", "is",   "is",   "a"}},   // 2
    {"tema en consonante.  tercera",   {"",  "em", "is", "i",  "e", "es", "es", "es", "um",   "ibus", "ibus", "a"}},   // 3
    {"tema en -i.  tercera",           {"i", "em", "is", "i",  "e", "es", "es", "es", "ium",  "ibus", "ibus", "ia"}},  // 4
    {"tema en -u.  cuarta",            {"u", "um", "us", "ui", "u", "us", "us", "us", "uum",  "ibus", "ibus", "ua"}},  // 5
    {"tema en -e.  quinta",            {"",  "m",  "i",  "i",  "",  "s",  "s",  "s",  "rum",  "bus",  "bus",  ""}},    // 6
}};

// The ablative singular of the i-stems' neuters and adjectives (mari,
// dulci, felici), whatever the configuration makes the table's ending,
// which masculine and feminine nouns keep (cive, ove).
inline constexpr std::string_view PureIStemAblative = "i";

// The adjectives of three terminations of the third declension, known by
// their masculine and feminine, which nouns in -er -ris share (pater
// patris, acer aceris "arce"): masculine, feminine, neuter.
struct ThreeTerminationsRow {
  std::string_view masculine;
  std::string_view feminine;
  std::string_view neuter;
};

inline constexpr std::array<ThreeTerminationsRow, 17> ThirdDeclensionThreeTerminations = {{
    {"acer",      "acris",      "acre"},
    {"alacer",    "alacris",    "alacre"},
    {"celer",     "celeris",    "celere"},
    {"celeber",   "celebris",   "celebre"},
    {"saluber",   "salubris",   "salubre"},
    {"equester",  "equestris",  "equestre"},
    {"pedester",  "pedestris",  "pedestre"},
    {"volucer",   "volucris",   "volucre"},
    {"silvester", "silvestris", "silvestre"},
    {"campester", "campestris", "campestre"},
    {"paluster",  "palustris",  "palustre"},
    {"terrester", "terrestris", "terrestre"},
    {"puter",     "putris",     "putre"},
    {"september", "septembris", "septembre"},
    {"october",   "octobris",   "octobre"},
    {"november",  "novembris",  "novembre"},
    {"december",  "decembris",  "decembre"},
}};

// In the order in which the forms of a gender slot store the cases.
inline constexpr std::array<std::string_view, 12> CaseLabels = {
    "sing. nom.",  //  1
    "    voc.",    //  2
    "    ac.",     //  3
    "    gen.",    //  4
    "    dat.",    //  5
    "    abl.",    //  6
    "pl.  nom.",   //  7
    "    voc.",    //  8
    "    ac.",     //  9
    "    gen.",    // 10
    "    dat.",    // 11
    "    abl.",    // 12
};

// By noun_type_of a word's gender; 0 for a word still to be asked.
inline constexpr std::array<std::string_view, 6> NounTypeLabels = {
    "",                                      // 0
    "Sustantivo masculino ",                 // 1 masculine
    "Sustantivo femenino ",                  // 2 feminine
    "Sustantivo neutro",                     // 3 neuter
    "Adjetivo masculino-femenino y neutro",  // 4 two columns
    "Adjetivo masc. fem. neut.",             // 5 three columns
};

// Forms that replace the built ones for the irregular nouns, found by the
// first datum; an empty cell keeps the built form. A gender given answers
// the questions the entry would ask (domus is feminine); singular_only
// keeps a noun to the singular (Iuppiter); the locative is the noun's own
// (domi), "-" for a noun of the second declension that has none (deus). The forms a grammar gives beside these are in irregular_nouns.hpp.
struct IrregularFormsRow {
  std::string_view datum1;
  std::string_view voc_sg;
  std::string_view acc_sg;
  std::string_view dat_sg;
  std::string_view abl_sg;
  std::string_view nom_pl;
  std::string_view acc_pl;
  std::string_view gen_pl;
  std::string_view dat_pl;
  std::string_view abl_pl;
  NounGender gender = NounGender::none;
  NounNumber number = NounNumber::both;
  std::string_view locative;
};

inline constexpr std::array<IrregularFormsRow, 9> IrregularForms = {{
    // datum1     voc. sg.  acc. sg.  dat. sg.  abl. sg.  nom. pl.  acc. pl.  gen. pl.   dat. pl.   abl. pl.  gender                 number                     locative
    {"vis",       "",       "vim",    "",       "vi",     "vires",  "vires",  "virium",  "viribus", "viribus", NounGender::none,      NounNumber::both,          ""},
    {"bos",       "",       "",       "",       "",       "",       "",       "boum",    "bubus",   "bubus",   NounGender::none,      NounNumber::both,          ""},
    {"sus",       "",       "",       "",       "",       "",       "",       "",        "subus",   "subus",   NounGender::none,      NounNumber::both,          ""},
    {"domus",     "",       "",       "",       "domo",   "",       "domos",  "",        "",        "",        NounGender::feminine,  NounNumber::both,          "domi"},
    {"deus",      "deus",   "",       "",       "",       "",       "",       "",        "",        "",        NounGender::masculine, NounNumber::both,          "-"},
    {"iuppiter",  "",       "",       "",       "",       "",       "",       "",        "",        "",        NounGender::masculine, NounNumber::singular_only, ""},
    {"vas",       "",       "",       "",       "",       "",       "",       "vasorum", "vasis",   "vasis",   NounGender::neuter,    NounNumber::both,          ""},
    // The neuters of the second declension in -us; the grammars give no plural of theirs but pelagus's Greek pelage.
    {"vulgus",    "vulgus", "vulgus", "",       "",       "",       "",       "",        "",        "",        NounGender::neuter,    NounNumber::singular_only, ""},
    {"pelagus",   "pelagus", "pelagus", "",     "",       "",       "",       "",        "",        "",        NounGender::neuter,    NounNumber::singular_only, ""},
}};

// clang-format on

}  // namespace vorsa::nominal_data
