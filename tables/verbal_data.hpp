// The constant data of verb inflection: present-system endings of the five
// conjugations, perfect endings, the forms of "sum", participle endings and
// the labels the conjugation screens write. Counted from 0 here; the working
// tables made from it are counted from 1.
#pragma once

#include <array>
#include <string_view>

namespace vorsa::verbal_data {

// Appended to the present stem. Columns 1 primera, 2 segunda, 3 tercera,
// 4 mixta (in -io), 5 cuarta. Rows 1-84 are seven tenses of twelve rows;
// rows 85-89 the non-finite forms. "-" marks a form that does not exist,
// an empty cell a form that is the bare stem.
// clang-format off
inline constexpr std::array<std::array<std::string_view, 5>, 89> VerbEndings = {{
  // present indicative: active 1-6, passive 7-12
  {"o",        "o",        "o",        "io",       "o"        },          //  1 present indicative active, 1st sg
  {"as",       "s",        "is",       "is",       "s"        },          //  2 present indicative active, 2nd sg
  {"at",       "t",        "it",       "it",       "t"        },          //  3 present indicative active, 3rd sg
  {"amus",     "mus",      "imus",     "imus",     "mus"      },          //  4 present indicative active, 1st pl
  {"atis",     "tis",      "itis",     "itis",     "tis"      },          //  5 present indicative active, 2nd pl
  {"ant",      "nt",       "unt",      "iunt",     "unt"      },          //  6 present indicative active, 3rd pl
  {"or",       "or",       "or",       "ior",      "or"       },          //  7 present indicative passive, 1st sg
  {"aris",     "ris",      "eris",     "eris",     "ris"      },          //  8 present indicative passive, 2nd sg
  {"atur",     "tur",      "itur",     "itur",     "tur"      },          //  9 present indicative passive, 3rd sg
  {"amur",     "mur",      "imur",     "imur",     "mur"      },          // 10 present indicative passive, 1st pl
  {"amini",    "mini",     "imini",    "imini",    "mini"     },          // 11 present indicative passive, 2nd pl
  {"antur",    "ntur",     "untur",    "iuntur",   "untur"    },          // 12 present indicative passive, 3rd pl
  // imperfect indicative: active 1-6, passive 7-12
  {"abam",     "bam",      "ebam",     "iebam",    "ebam"     },          // 13 imperfect indicative active, 1st sg
  {"abas",     "bas",      "ebas",     "iebas",    "ebas"     },          // 14 imperfect indicative active, 2nd sg
  {"abat",     "bat",      "ebat",     "iebat",    "ebat"     },          // 15 imperfect indicative active, 3rd sg
  {"abamus",   "bamus",    "ebamus",   "iebamus",  "ebamus"   },          // 16 imperfect indicative active, 1st pl
  {"abatis",   "batis",    "ebatis",   "iebatis",  "ebatis"   },          // 17 imperfect indicative active, 2nd pl
  {"abant",    "bant",     "ebant",    "iebant",   "ebant"    },          // 18 imperfect indicative active, 3rd pl
  {"abar",     "bar",      "ebar",     "iebar",    "ebar"     },          // 19 imperfect indicative passive, 1st sg
  {"abaris",   "baris",    "ebaris",   "iebaris",  "ebaris"   },          // 20 imperfect indicative passive, 2nd sg
  {"abatur",   "batur",    "ebatur",   "iebatur",  "ebatur"   },          // 21 imperfect indicative passive, 3rd sg
  {"abamur",   "bamur",    "ebamur",   "iebamur",  "ebamur"   },          // 22 imperfect indicative passive, 1st pl
  {"abamini",  "bamini",   "ebamini",  "iebamini", "ebamini"  },          // 23 imperfect indicative passive, 2nd pl
  {"abantur",  "bantur",   "ebantur",  "iebantur", "ebantur"  },          // 24 imperfect indicative passive, 3rd pl
  // future indicative: active 1-6, passive 7-12
  {"abo",      "bo",       "am",       "iam",      "am"       },          // 25 future indicative active, 1st sg
  {"abis",     "bis",      "es",       "ies",      "es"       },          // 26 future indicative active, 2nd sg
  {"abit",     "bit",      "et",       "iet",      "et"       },          // 27 future indicative active, 3rd sg
  {"abimus",   "bimus",    "emus",     "iemus",    "emus"     },          // 28 future indicative active, 1st pl
  {"abitis",   "bitis",    "etis",     "ietis",    "etis"     },          // 29 future indicative active, 2nd pl
  {"abunt",    "bunt",     "ent",      "ient",     "ent"      },          // 30 future indicative active, 3rd pl
  {"abor",     "bor",      "ar",       "iar",      "ar"       },          // 31 future indicative passive, 1st sg
  {"aberis",   "beris",    "eris",     "ieris",    "eris"     },          // 32 future indicative passive, 2nd sg
  {"abitur",   "bitur",    "etur",     "ietur",    "etur"     },          // 33 future indicative passive, 3rd sg
  {"abimur",   "bimur",    "emur",     "iemur",    "emur"     },          // 34 future indicative passive, 1st pl
  {"abimini",  "bimini",   "emini",    "iemini",   "emini"    },          // 35 future indicative passive, 2nd pl
  {"abuntur",  "buntur",   "entur",    "ientur",   "entur"    },          // 36 future indicative passive, 3rd pl
  // present subjunctive: active 1-6, passive 7-12
  {"em",       "am",       "am",       "iam",      "am"       },          // 37 present subjunctive active, 1st sg
  {"es",       "as",       "as",       "ias",      "as"       },          // 38 present subjunctive active, 2nd sg
  {"et",       "at",       "at",       "iat",      "at"       },          // 39 present subjunctive active, 3rd sg
  {"emus",     "amus",     "amus",     "iamus",    "amus"     },          // 40 present subjunctive active, 1st pl
  {"etis",     "atis",     "atis",     "iatis",    "atis"     },          // 41 present subjunctive active, 2nd pl
  {"ent",      "ant",      "ant",      "iant",     "ant"      },          // 42 present subjunctive active, 3rd pl
  {"er",       "ar",       "ar",       "iar",      "ar"       },          // 43 present subjunctive passive, 1st sg
  {"eris",     "aris",     "aris",     "iaris",    "aris"     },          // 44 present subjunctive passive, 2nd sg
  {"etur",     "atur",     "atur",     "iatur",    "atur"     },          // 45 present subjunctive passive, 3rd sg
  {"emur",     "amur",     "amur",     "iamur",    "amur"     },          // 46 present subjunctive passive, 1st pl
  {"emini",    "amini",    "amini",    "iamini",   "amini"    },          // 47 present subjunctive passive, 2nd pl
  {"entur",    "antur",    "antur",    "iantur",   "antur"    },          // 48 present subjunctive passive, 3rd pl
  // imperfect subjunctive: active 1-6, passive 7-12
  {"arem",     "rem",      "erem",     "erem",     "rem"      },          // 49 imperfect subjunctive active, 1st sg
  {"ares",     "res",      "eres",     "eres",     "res"      },          // 50 imperfect subjunctive active, 2nd sg
  {"aret",     "ret",      "eret",     "eret",     "ret"      },          // 51 imperfect subjunctive active, 3rd sg
  {"aremus",   "remus",    "eremus",   "eremus",   "remus"    },          // 52 imperfect subjunctive active, 1st pl
  {"aretis",   "retis",    "eretis",   "eretis",   "retis"    },          // 53 imperfect subjunctive active, 2nd pl
  {"arent",    "rent",     "erent",    "erent",    "rent"     },          // 54 imperfect subjunctive active, 3rd pl
  {"arer",     "rer",      "erer",     "erer",     "rer"      },          // 55 imperfect subjunctive passive, 1st sg
  {"areris",   "reris",    "ereris",   "ereris",   "reris"    },          // 56 imperfect subjunctive passive, 2nd sg
  {"aretur",   "retur",    "eretur",   "eretur",   "retur"    },          // 57 imperfect subjunctive passive, 3rd sg
  {"aremur",   "remur",    "eremur",   "eremur",   "remur"    },          // 58 imperfect subjunctive passive, 1st pl
  {"aremini",  "remini",   "eremini",  "eremini",  "remini"   },          // 59 imperfect subjunctive passive, 2nd pl
  {"arentur",  "rentur",   "erentur",  "erentur",  "rentur"   },          // 60 imperfect subjunctive passive, 3rd pl
  // present imperative: active 1-6, passive 7-12
  {"-",        "-",        "-",        "-",        "-"        },          // 61 present imperative active, 1st sg
  {"a",        "",         "e",        "e",        ""         },          // 62 present imperative active, 2nd sg
  {"-",        "-",        "-",        "-",        "-"        },          // 63 present imperative active, 3rd sg
  {"-",        "-",        "-",        "-",        "-"        },          // 64 present imperative active, 1st pl
  {"ate",      "te",       "ite",      "ite",      "te"       },          // 65 present imperative active, 2nd pl
  {"-",        "-",        "-",        "-",        "-"        },          // 66 present imperative active, 3rd pl
  {"-",        "-",        "-",        "-",        "-"        },          // 67 present imperative passive, 1st sg
  {"are",      "re",       "ere",      "ere",      "re"       },          // 68 present imperative passive, 2nd sg
  {"-",        "-",        "-",        "-",        "-"        },          // 69 present imperative passive, 3rd sg
  {"-",        "-",        "-",        "-",        "-"        },          // 70 present imperative passive, 1st pl
  {"amini",    "mini",     "imini",    "imini",    "mini"     },          // 71 present imperative passive, 2nd pl
  {"-",        "-",        "-",        "-",        "-"        },          // 72 present imperative passive, 3rd pl
  // future imperative: active 1-6, passive 7-12
  {"-",        "-",        "-",        "-",        "-"        },          // 73 future imperative active, 1st sg
  {"ato",      "to",       "ito",      "ito",      "to"       },          // 74 future imperative active, 2nd sg
  {"ato",      "to",       "ito",      "ito",      "to"       },          // 75 future imperative active, 3rd sg
  {"-",        "-",        "-",        "-",        "-"        },          // 76 future imperative active, 1st pl
  {"atote",    "tote",     "itote",    "itote",    "tote"     },          // 77 future imperative active, 2nd pl
  {"anto",     "nto",      "unto",     "iunto",    "unto"     },          // 78 future imperative active, 3rd pl
  {"-",        "-",        "-",        "-",        "-"        },          // 79 future imperative passive, 1st sg
  {"ator",     "tor",      "itor",     "itor",     "tor"      },          // 80 future imperative passive, 2nd sg
  {"ator",     "tor",      "itor",     "itor",     "tor"      },          // 81 future imperative passive, 3rd sg
  {"-",        "-",        "-",        "-",        "-"        },          // 82 future imperative passive, 1st pl
  {"-",        "-",        "-",        "-",        "-"        },          // 83 future imperative passive, 2nd pl
  {"antor",    "ntor",     "untor",    "iuntor",   "untor"    },          // 84 future imperative passive, 3rd pl
  // non-finite forms
  {"are",      "re",       "ere",      "ere",      "re"       },          // 85 present infinitive active
  {"ari",      "ri",       "i",        "i",        "ri"       },          // 86 present infinitive passive
  {"andum",    "ndum",     "endum",    "iendum",   "endum"    },          // 87 gerund
  {"ans",      "ns",       "ens",      "iens",     "ens"      },          // 88 present participle active, nominative
  {"andus",    "ndus",     "endus",    "iendus",   "endus"    },          // 89 gerundive, masculine nominative
}};
// clang-format on

// Appended to the perfect stem, the same in every conjugation; also after
// "fu" in the compound forms. Five tenses of six persons.
// clang-format off
inline constexpr std::array<std::string_view, 30> PerfectEndings = {
    "i",        "isti",     "it",       "imus",     "istis",    "erunt",    //  1- 6 perfect indicative
    "eram",     "eras",     "erat",     "eramus",   "eratis",   "erant",    //  7-12 pluperfect indicative
    "ero",      "eris",     "erit",     "erimus",   "eritis",   "erint",    // 13-18 future perfect
    "erim",     "eris",     "erit",     "erimus",   "eritis",   "erint",    // 19-24 perfect subjunctive
    "issem",    "isses",    "isset",    "issemus",  "issetis",  "issent",   // 25-30 pluperfect subjunctive
};
// clang-format on

// The auxiliary after a participle, in the same layout. The future has
// "erunt" in the 3rd plural, where the future perfect has "erint".
// clang-format off
inline constexpr std::array<std::string_view, 30> SumForms = {
    "sum",      "es",       "est",      "sumus",    "estis",    "sunt",     //  1- 6 present indicative
    "eram",     "eras",     "erat",     "eramus",   "eratis",   "erant",    //  7-12 imperfect indicative
    "ero",      "eris",     "erit",     "erimus",   "eritis",   "erunt",    // 13-18 future indicative
    "sim",      "sis",      "sit",      "simus",    "sitis",    "sint",     // 19-24 present subjunctive
    "essem",    "esses",    "esset",    "essemus",  "essetis",  "essent",   // 25-30 imperfect subjunctive
};
// clang-format on

// Masculine, feminine, neuter singular, then plural; the trailing blank
// separates the participle from the auxiliary.
inline constexpr std::array<std::string_view, 6> ParticipleEndings = {"us ", "a ", "um ", "i ", "ae ", "a "};

// Exactly five characters each: singular 1st to 3rd, plural 1st to 3rd.
inline constexpr std::array<std::string_view, 6> PersonLabels = {"s i  ", "s ii ", "s iii", "p i  ", "p ii ", "p iii"};

inline constexpr std::array<std::string_view, 5> ConjugationNames = {"primera", "segunda", "tercera", "mixta",
                                                                     "cuarta"};

// 1-7 the present-system tenses, 8-12 the perfect-system tenses, 13-19 the
// long names of 1-7.
// clang-format off
inline constexpr std::array<std::string_view, 19> TenseLabels = {
    "Pres. ind.",               // 1
    "Impf. ind.",               // 2
    "Fut. ind.",                // 3
    "Pres. subj.",              // 4
    "Impf. subj.",              // 5
    "Pres. imp.",               // 6
    "Fut. imp.",                // 7
    "Perf. ind.",               // 8
    "Plusc. ind.",              // 9
    "Fut. perf.",               // 10
    "Perf. subj.",              // 11
    "Plusc. subj.",             // 12
    "Presente indicativo",      // 13
    "Imperfecto indicativo",    // 14
    "Futuro indicativo",        // 15
    "Presente subjuntivo",      // 16
    "Imperfecto subjuntivo",    // 17
    "Presente imperativo",      // 18
    "Futuro imperativo",        // 19
};
// clang-format on

struct NominalForm {
  std::string_view label;
  std::string_view suffix;
};

// Row i goes with VerbEndings row 84 + i, after the present stem.
// clang-format off
inline constexpr std::array<NominalForm, 5> PresentNominalForms = {{
    {"Infinitivo presente",          ""},         // 85
    {"Infinitivo presente",          ""},         // 86
    {"Gerundio",                     "..."},      // 87
    {"Participio presente activo",   " -ntis"},   // 88
    {"Adjetivo verbal",              " -a -um"},  // 89
}};

// Appended to the supine stem.
inline constexpr std::array<NominalForm, 7> PerfectNominalForms = {{
    {"Supino",                       "um..."},
    {"Participio perfecto",          "us -a -um"},
    {"Participio futuro activo",     "urus -a -um"},
    {"Infinitivo perfecto",          "um esse"},
    {"Infinitivo futuro activo",     "urum esse"},
    {"Infinitivo fut. perf. activo", "urum fuisse"},
    {"Infinitivo futuro pasivo",     "um iri"},
}};
// clang-format on

constexpr bool person_labels_are_five_wide() {
  for (const std::string_view label : PersonLabels) {
    if (label.size() != 5) {
      return false;
    }
  }
  return true;
}
static_assert(person_labels_are_five_wide(), "the status lines and columns rely on five-character person labels");

constexpr bool participle_endings_end_in_a_blank() {
  for (const std::string_view ending : ParticipleEndings) {
    if (ending.empty() || ending.back() != ' ') {
      return false;
    }
  }
  return true;
}
static_assert(participle_endings_end_in_a_blank(), "a compound form is participle, blank, auxiliary");

}  // namespace vorsa::verbal_data
