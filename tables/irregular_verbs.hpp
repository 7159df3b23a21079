// The verbs whose forms the endings tables cannot build: the irregular
// verbs and their compounds, the defective verbs, and the few regular verbs
// with forms of their own (dic, duc, fac; facio's passive from fio). Literal
// forms in the slot order of VerbEndings, beside the regular paradigms.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "tables/verbal_tables.hpp"

namespace vorsa {

// The paradigms of the table below, in its order; `regular` is no row.
enum class ParadigmName {
  regular,
  sum,
  prosum,
  possum,
  eo,             // and its intransitive compounds: the passive only impersonal
  eo_transitive,  // adeo, ineo, transeo ...: a whole passive
  fero,
  volo,
  nolo,
  malo,
  fio,
  inquam,
  aio,
  facio,  // a mixed-conjugation verb: fac, and the passive of fio
  dico,   // third conjugation: dic
  duco,   // third conjugation: duc
  odi,
  memini,
  coepi,
  count,
};

// What of the passive the verb has beside its present-system cells: the
// perfect on the participle and the passive periphrastic.
enum class PassiveForms {
  full,
  impersonal,  // only the third singular neuter: itum est, eundum est
  none,
};

using PersonCells = std::array<std::string_view, PersonCount>;

// The rows of PerfectNominalForms, the forms on the supine stem.
namespace supine_row {
inline constexpr int supine = 1;
inline constexpr int perfect_participle = 2;
inline constexpr int future_participle = 3;
inline constexpr int perfect_infinitive = 4;
inline constexpr int future_infinitive = 5;
inline constexpr int future_perfect_infinitive = 6;
inline constexpr int future_passive_infinitive = 7;
inline constexpr int count = 7;
}  // namespace supine_row

// One paradigm. A cell is the whole form of the simple verb, written after
// a compound's prefix (ab|es, trans|fers); "-" a form Latin does not have;
// an empty cell the regular form, the stem and the ending of `conjugation`.
struct IrregularParadigm {
  ParadigmName id = ParadigmName::regular;
  bool irregular = false;      // named "verbo irregular"; false: a regular verb with a few forms of its own
  int conjugation = 0;         // the endings of its empty cells; 0: every cell is given
  std::string_view base_stem;  // the present stem of the simple verb; a compound's prefix stands before it
  PassiveForms passive = PassiveForms::full;
  // The present-system tenses in the order of VerbEndings, each active then
  // passive: entry 2 (tense - 1) the active, the next one the passive.
  std::array<PersonCells, 14> finite{};
  // Infinitive active and passive, gerund, present participle, gerundive:
  // VerbEndings rows 85 to 89.
  std::array<std::string_view, 5> nominal{};
  std::string_view participle_genitive;  // iens euntis; empty: the participle's -ns made -ntis
  // The forms on the supine stem, by supine_row: empty the regular form, "-" none.
  std::array<std::string_view, supine_row::count> on_supine{};
  int supine_cut = 2;  // characters of the supine dropped for its stem: lat|um, fut|urus
  // The future imperative singular and plural of a perfect with present meaning.
  std::array<std::string_view, 2> perfect_imperative{};
};

namespace irregular_data {

// clang-format off
inline constexpr PersonCells NoForms  = {"-", "-", "-", "-", "-", "-"};
inline constexpr PersonCells Regular  = {"",  "",  "",  "",  "",  "" };
inline constexpr std::array<std::string_view, 5> NoNominal = {"-", "-", "-", "-", "-"};
inline constexpr std::array<std::string_view, 5> RegularNominal = {"", "", "", "", ""};
inline constexpr std::array<std::string_view, supine_row::count> NoSupine = {"-", "-", "-", "-", "-", "-", "-"};
inline constexpr std::array<std::string_view, supine_row::count> RegularSupine = {"", "", "", "", "", "", ""};
// sum and its compounds: only the future participle and its infinitives.
inline constexpr std::array<std::string_view, supine_row::count> FutureOnly = {"-", "-", "", "-", "", "", "-"};

inline constexpr std::array<IrregularParadigm, static_cast<std::size_t>(ParadigmName::count) - 1> IrregularParadigms = {{
    {ParadigmName::sum, true, 0, "", PassiveForms::none,
     {{{"sum",    "es",     "est",    "sumus",    "estis",    "sunt"   }, NoForms,   // present indicative
       {"eram",   "eras",   "erat",   "eramus",   "eratis",   "erant"  }, NoForms,   // imperfect indicative
       {"ero",    "eris",   "erit",   "erimus",   "eritis",   "erunt"  }, NoForms,   // future indicative
       {"sim",    "sis",    "sit",    "simus",    "sitis",    "sint"   }, NoForms,   // present subjunctive
       {"essem",  "esses",  "esset",  "essemus",  "essetis",  "essent" }, NoForms,   // imperfect subjunctive
       {"-",      "es",     "-",      "-",        "este",     "-"      }, NoForms,   // present imperative
       {"-",      "esto",   "esto",   "-",        "estote",   "sunto"  }, NoForms}}, // future imperative
     {"esse", "-", "-", "-", "-"}, "", FutureOnly, 4, {}},

    {ParadigmName::prosum, true, 0, "", PassiveForms::none,
     {{{"prosum",    "prodes",    "prodest",    "prosumus",    "prodestis",    "prosunt"   }, NoForms,
       {"proderam",  "proderas",  "proderat",   "proderamus",  "proderatis",   "proderant" }, NoForms,
       {"prodero",   "proderis",  "proderit",   "proderimus",  "proderitis",   "proderunt" }, NoForms,
       {"prosim",    "prosis",    "prosit",     "prosimus",    "prositis",     "prosint"   }, NoForms,
       {"prodessem", "prodesses", "prodesset",  "prodessemus", "prodessetis",  "prodessent"}, NoForms,
       {"-",         "prodes",    "-",          "-",           "prodeste",     "-"         }, NoForms,
       {"-",         "prodesto",  "prodesto",   "-",           "prodestote",   "prosunto"  }, NoForms}},
     {"prodesse", "-", "-", "-", "-"}, "", FutureOnly, 4, {}},

    {ParadigmName::possum, true, 0, "", PassiveForms::none,
     {{{"possum",  "potes",   "potest",  "possumus",  "potestis",  "possunt" }, NoForms,
       {"poteram", "poteras", "poterat", "poteramus", "poteratis", "poterant"}, NoForms,
       {"potero",  "poteris", "poterit", "poterimus", "poteritis", "poterunt"}, NoForms,
       {"possim",  "possis",  "possit",  "possimus",  "possitis",  "possint" }, NoForms,
       {"possem",  "posses",  "posset",  "possemus",  "possetis",  "possent" }, NoForms,
       NoForms, NoForms,
       NoForms, NoForms}},
     {"posse", "-", "-", "-", "-"}, "", NoSupine, 2, {}},

    {ParadigmName::eo, true, 0, "", PassiveForms::impersonal,
     {{{"eo",    "is",    "it",     "imus",    "itis",    "eunt" }, {"-", "-", "itur",   "-", "-", "-"},
       {"ibam",  "ibas",  "ibat",   "ibamus",  "ibatis",  "ibant"}, {"-", "-", "ibatur", "-", "-", "-"},
       {"ibo",   "ibis",  "ibit",   "ibimus",  "ibitis",  "ibunt"}, {"-", "-", "ibitur", "-", "-", "-"},
       {"eam",   "eas",   "eat",    "eamus",   "eatis",   "eant" }, {"-", "-", "eatur",  "-", "-", "-"},
       {"irem",  "ires",  "iret",   "iremus",  "iretis",  "irent"}, {"-", "-", "iretur", "-", "-", "-"},
       {"-",     "i",     "-",      "-",       "ite",     "-"    }, NoForms,
       {"-",     "ito",   "ito",    "-",       "itote",   "eunto"}, NoForms}},
     {"ire", "iri", "eundum", "iens", "eundum"}, "euntis",
     {"", "-", "", "", "", "", ""}, 2, {}},

    {ParadigmName::eo_transitive, true, 0, "", PassiveForms::full,
     {{{"eo",    "is",    "it",     "imus",    "itis",    "eunt" }, {"eor",   "iris",    "itur",   "imur",   "imini",   "euntur"},
       {"ibam",  "ibas",  "ibat",   "ibamus",  "ibatis",  "ibant"}, {"ibar",  "ibaris",  "ibatur", "ibamur", "ibamini", "ibantur"},
       {"ibo",   "ibis",  "ibit",   "ibimus",  "ibitis",  "ibunt"}, {"ibor",  "iberis",  "ibitur", "ibimur", "ibimini", "ibuntur"},
       {"eam",   "eas",   "eat",    "eamus",   "eatis",   "eant" }, {"ear",   "earis",   "eatur",  "eamur",  "eamini",  "eantur"},
       {"irem",  "ires",  "iret",   "iremus",  "iretis",  "irent"}, {"irer",  "ireris",  "iretur", "iremur", "iremini", "irentur"},
       {"-",     "i",     "-",      "-",       "ite",     "-"    }, {"-",     "ire",     "-",      "-",      "imini",   "-"},
       {"-",     "ito",   "ito",    "-",       "itote",   "eunto"}, {"-",     "itor",    "itor",   "-",      "-",       "euntor"}}},
     {"ire", "iri", "eundum", "iens", "eundus"}, "euntis", RegularSupine, 2, {}},

    {ParadigmName::fero, true, 3, "fer", PassiveForms::full,
     {{{"",       "fers",    "fert",    "",         "fertis",    ""        }, {"",       "ferris",   "fertur",   "",         "",          ""         },
       Regular, Regular,
       Regular, Regular,
       Regular, Regular,
       {"ferrem", "ferres",  "ferret",  "ferremus", "ferretis",  "ferrent" }, {"ferrer", "ferreris", "ferretur", "ferremur", "ferremini", "ferrentur"},
       {"-",      "fer",     "-",       "-",        "ferte",     "-"       }, {"-",      "ferre",    "-",        "-",        "",          "-"        },
       {"-",      "ferto",   "ferto",   "-",        "fertote",   ""        }, {"-",      "fertor",   "fertor",   "-",        "-",         ""         }}},
     {"ferre", "ferri", "", "", ""}, "", RegularSupine, 2, {}},

    {ParadigmName::volo, true, 0, "", PassiveForms::none,
     {{{"volo",    "vis",     "vult",    "volumus",   "vultis",    "volunt"  }, NoForms,
       {"volebam", "volebas", "volebat", "volebamus", "volebatis", "volebant"}, NoForms,
       {"volam",   "voles",   "volet",   "volemus",   "voletis",   "volent"  }, NoForms,
       {"velim",   "velis",   "velit",   "velimus",   "velitis",   "velint"  }, NoForms,
       {"vellem",  "velles",  "vellet",  "vellemus",  "velletis",  "vellent" }, NoForms,
       NoForms, NoForms,
       NoForms, NoForms}},
     {"velle", "-", "-", "volens", "-"}, "", NoSupine, 2, {}},

    {ParadigmName::nolo, true, 0, "", PassiveForms::none,
     {{{"nolo",    "non vis", "non vult", "nolumus",   "non vultis", "nolunt"  }, NoForms,
       {"nolebam", "nolebas", "nolebat",  "nolebamus", "nolebatis",  "nolebant"}, NoForms,
       {"nolam",   "noles",   "nolet",    "nolemus",   "noletis",    "nolent"  }, NoForms,
       {"nolim",   "nolis",   "nolit",    "nolimus",   "nolitis",    "nolint"  }, NoForms,
       {"nollem",  "nolles",  "nollet",   "nollemus",  "nolletis",   "nollent" }, NoForms,
       {"-",       "noli",    "-",        "-",         "nolite",     "-"       }, NoForms,
       {"-",       "nolito",  "nolito",   "-",         "nolitote",   "nolunto" }, NoForms}},
     {"nolle", "-", "-", "nolens", "-"}, "", NoSupine, 2, {}},

    {ParadigmName::malo, true, 0, "", PassiveForms::none,
     {{{"malo",    "mavis",   "mavult",  "malumus",   "mavultis",  "malunt"  }, NoForms,
       {"malebam", "malebas", "malebat", "malebamus", "malebatis", "malebant"}, NoForms,
       {"malam",   "males",   "malet",   "malemus",   "maletis",   "malent"  }, NoForms,
       {"malim",   "malis",   "malit",   "malimus",   "malitis",   "malint"  }, NoForms,
       {"mallem",  "malles",  "mallet",  "mallemus",  "malletis",  "mallent" }, NoForms,
       NoForms, NoForms,
       NoForms, NoForms}},
     {"malle", "-", "-", "-", "-"}, "", NoSupine, 2, {}},

    // fio is the passive of facio: it has no passive of its own, but its
    // perfect is the participle's factus sum.
    {ParadigmName::fio, true, 0, "", PassiveForms::full,
     {{{"fio",    "fis",    "fit",    "fimus",    "fitis",    "fiunt"  }, NoForms,
       {"fiebam", "fiebas", "fiebat", "fiebamus", "fiebatis", "fiebant"}, NoForms,
       {"fiam",   "fies",   "fiet",   "fiemus",   "fietis",   "fient"  }, NoForms,
       {"fiam",   "fias",   "fiat",   "fiamus",   "fiatis",   "fiant"  }, NoForms,
       {"fierem", "fieres", "fieret", "fieremus", "fieretis", "fierent"}, NoForms,
       {"-",      "fi",     "-",      "-",        "fite",     "-"      }, NoForms,
       NoForms, NoForms}},
     {"fieri", "-", "-", "-", "faciendus"}, "", {"-", "", "-", "", "-", "-", ""}, 2, {}},

    {ParadigmName::inquam, true, 0, "", PassiveForms::none,
     {{{"inquam", "inquis",  "inquit",    "inquimus", "inquitis", "inquiunt"}, NoForms,
       {"-",      "-",       "inquiebat", "-",        "-",  "-"       }, NoForms,
       {"-",      "inquies", "inquiet",   "-",        "-",  "-"       }, NoForms,
       NoForms, NoForms,
       NoForms, NoForms,
       {"-",      "inque",   "-",         "-",        "-",  "-"       }, NoForms,
       {"-",      "inquito", "inquito",   "-",        "-",  "-"       }, NoForms}},
     NoNominal, "", NoSupine, 2, {}},

    {ParadigmName::aio, true, 0, "", PassiveForms::none,
     {{{"aio",    "ais",     "ait",     "-",         "-",         "aiunt"  }, NoForms,
       {"aiebam", "aiebas",  "aiebat",  "aiebamus",  "aiebatis",  "aiebant"}, NoForms,
       NoForms, NoForms,
       {"-",      "aias",    "aiat",    "-",         "-",         "aiant"  }, NoForms,
       NoForms, NoForms,
       {"-",      "ai",      "-",       "-",         "-",         "-"      }, NoForms,
       NoForms, NoForms}},
     {"-", "-", "-", "aiens", "-"}, "", NoSupine, 2, {}},

    {ParadigmName::facio, false, 4, "fac", PassiveForms::full,
     {{Regular, {"fio",    "fis",    "fit",    "fimus",    "fitis",    "fiunt"  },
       Regular, {"fiebam", "fiebas", "fiebat", "fiebamus", "fiebatis", "fiebant"},
       Regular, {"fiam",   "fies",   "fiet",   "fiemus",   "fietis",   "fient"  },
       Regular, {"fiam",   "fias",   "fiat",   "fiamus",   "fiatis",   "fiant"  },
       Regular, {"fierem", "fieres", "fieret", "fieremus", "fieretis", "fierent"},
       {"",  "fac", "",  "",  "",  ""}, {"-", "fi", "-", "-", "fite", "-"},
       Regular, NoForms}},
     {"", "fieri", "", "", ""}, "", RegularSupine, 2, {}},

    {ParadigmName::dico, false, 3, "dic", PassiveForms::full,
     {{Regular, Regular, Regular, Regular, Regular, Regular, Regular, Regular, Regular, Regular,
       {"",  "dic", "",  "",  "",  ""}, Regular,
       Regular, Regular}},
     RegularNominal, "", RegularSupine, 2, {}},

    {ParadigmName::duco, false, 3, "duc", PassiveForms::full,
     {{Regular, Regular, Regular, Regular, Regular, Regular, Regular, Regular, Regular, Regular,
       {"",  "duc", "",  "",  "",  ""}, Regular,
       Regular, Regular}},
     RegularNominal, "", RegularSupine, 2, {}},

    // The perfects with present meaning have no present system at all.
    {ParadigmName::odi, true, 0, "", PassiveForms::none,
     {{NoForms, NoForms, NoForms, NoForms, NoForms, NoForms, NoForms,
       NoForms, NoForms, NoForms, NoForms, NoForms, NoForms, NoForms}},
     NoNominal, "", FutureOnly, 4, {}},

    {ParadigmName::memini, true, 0, "", PassiveForms::none,
     {{NoForms, NoForms, NoForms, NoForms, NoForms, NoForms, NoForms,
       NoForms, NoForms, NoForms, NoForms, NoForms, NoForms, NoForms}},
     NoNominal, "", NoSupine, 2, {"memento", "mementote"}},

    {ParadigmName::coepi, true, 0, "", PassiveForms::full,
     {{NoForms, NoForms, NoForms, NoForms, NoForms, NoForms, NoForms,
       NoForms, NoForms, NoForms, NoForms, NoForms, NoForms, NoForms}},
     NoNominal, "", {"-", "", "", "", "", "", "-"}, 2, {}},
}};
// clang-format on

constexpr bool paradigms_in_order() {
  for (std::size_t i = 0; i < IrregularParadigms.size(); ++i) {
    if (static_cast<std::size_t>(IrregularParadigms[i].id) != i + 1) {
      return false;
    }
  }
  return true;
}
static_assert(paradigms_in_order(), "each paradigm stands at the row of its name in ParadigmName");

// A paradigm that gives every cell has no regular form to fall back on.
constexpr bool whole_paradigms_have_no_empty_cell() {
  for (const IrregularParadigm& paradigm : IrregularParadigms) {
    if (paradigm.conjugation != 0) {
      continue;
    }
    for (const PersonCells& cells : paradigm.finite) {
      for (const std::string_view cell : cells) {
        if (cell.empty()) {
          return false;
        }
      }
    }
    for (const std::string_view cell : paradigm.nominal) {
      if (cell.empty()) {
        return false;
      }
    }
  }
  return true;
}
static_assert(whole_paradigms_have_no_empty_cell(), "a paradigm without a conjugation must give every cell");

}  // namespace irregular_data

// The paradigm of a name.
constexpr const IrregularParadigm& irregular_paradigm(ParadigmName id) {
  return irregular_data::IrregularParadigms.at(static_cast<std::size_t>(id) - 1);
}

// The verbs recognised by their present before the conjugation question (or,
// for the perfects with present meaning, by the perfect), with the principal
// parts the student need not type.
struct IrregularVerb {
  std::string_view present;  // as typed; empty for odi, memini, coepi
  ParadigmName paradigm = ParadigmName::regular;
  std::string_view prefix;         // before the paradigm's forms
  std::string_view perfect;        // empty: none
  std::string_view other_perfect;  // another perfect a grammar gives, accepted as typed
  std::string_view supine;         // or the future participle of sum; empty: none
  // The regular verb that shares the present, as the conjugation question
  // offers it ("\xA6" is the ordinal "ª"), and its conjugation.
  std::string_view shared_line;
  int shared_conjugation = 0;
  // The present participle of a verb whose paradigm has none: absens of
  // absum, praesens of praesum, potens of possum; empty: the paradigm's.
  std::string_view present_participle{};
};

// clang-format off
inline constexpr std::array<IrregularVerb, 61> IrregularVerbs = {{
    // present      paradigm                  prefix    perfect       other         supine        shared
    {"sum",        ParadigmName::sum,            "",       "fui",        "",           "futurus", "", 0},
    {"absum",      ParadigmName::sum,            "ab",     "afui",       "abfui",      "afuturus", "", 0, "absens"},
    {"adsum",      ParadigmName::sum,            "ad",     "adfui",      "affui",      "adfuturus", "", 0},
    {"desum",      ParadigmName::sum,            "de",     "defui",      "",           "defuturus", "", 0},
    {"insum",      ParadigmName::sum,            "in",     "infui",      "",           "", "", 0},
    {"intersum",   ParadigmName::sum,            "inter",  "interfui",   "",           "interfuturus", "", 0},
    {"obsum",      ParadigmName::sum,            "ob",     "obfui",      "offui",      "obfuturus", "", 0},
    {"praesum",    ParadigmName::sum,            "prae",   "praefui",    "",           "praefuturus", "", 0, "praesens"},
    {"prosum",     ParadigmName::prosum,         "",       "profui",     "",           "profuturus", "", 0},
    {"subsum",     ParadigmName::sum,            "sub",    "",           "",           "", "", 0},
    {"supersum",   ParadigmName::sum,            "super",  "superfui",   "",           "superfuturus", "", 0},
    {"possum",     ParadigmName::possum,         "",       "potui",      "",           "", "", 0, "potens"},
    {"eo",         ParadigmName::eo,             "",       "ivi",        "ii",         "itum", "", 0},
    {"abeo",       ParadigmName::eo,             "ab",     "abii",       "abivi",      "abitum", "", 0},
    {"adeo",       ParadigmName::eo_transitive,  "ad",     "adii",       "adivi",      "aditum", "", 0},
    {"anteeo",     ParadigmName::eo,             "ante",   "anteii",     "",           "", "", 0},
    {"circumeo",   ParadigmName::eo_transitive,  "circum", "circumii",   "circumivi",  "circumitum", "", 0},
    {"coeo",       ParadigmName::eo,             "co",     "coii",       "",           "coitum", "", 0},
    {"exeo",       ParadigmName::eo,             "ex",     "exii",       "exivi",      "exitum", "", 0},
    {"ineo",       ParadigmName::eo_transitive,  "in",     "inii",       "inivi",      "initum", "", 0},
    {"intereo",    ParadigmName::eo,             "inter",  "interii",    "",           "interitum", "", 0},
    {"introeo",    ParadigmName::eo,             "intro",  "introii",    "",           "introitum", "", 0},
    {"obeo",       ParadigmName::eo_transitive,  "ob",     "obii",       "",           "obitum", "", 0},
    {"pereo",      ParadigmName::eo,             "per",    "perii",      "",           "peritum", "", 0},
    {"praeeo",     ParadigmName::eo,             "prae",   "praeii",     "praeivi",    "praeitum", "", 0},
    {"praetereo",  ParadigmName::eo_transitive,  "praeter","praeterii",  "praeterivi", "praeteritum", "", 0},
    {"prodeo",     ParadigmName::eo,             "prod",   "prodii",     "",           "proditum", "", 0},
    {"redeo",      ParadigmName::eo,             "red",    "redii",      "",           "reditum", "", 0},
    {"subeo",      ParadigmName::eo_transitive,  "sub",    "subii",      "",           "subitum", "", 0},
    {"transeo",    ParadigmName::eo_transitive,  "trans",  "transii",    "transivi",   "transitum", "", 0},
    {"veneo",      ParadigmName::eo,             "ven",    "venii",      "",           "", "", 0},
    {"fero",       ParadigmName::fero,           "",       "tuli",       "",           "latum", "", 0},
    {"affero",     ParadigmName::fero,           "af",     "attuli",     "",           "allatum", "", 0},
    {"antefero",   ParadigmName::fero,           "ante",   "antetuli",   "",           "antelatum", "", 0},
    {"aufero",     ParadigmName::fero,           "au",     "abstuli",    "",           "ablatum", "", 0},
    {"circumfero", ParadigmName::fero,           "circum", "circumtuli", "",           "circumlatum", "", 0},
    {"confero",    ParadigmName::fero,           "con",    "contuli",    "",           "collatum", "", 0},
    {"defero",     ParadigmName::fero,           "de",     "detuli",     "",           "delatum", "", 0},
    {"differo",    ParadigmName::fero,           "dif",    "distuli",    "",           "dilatum", "", 0},
    {"effero",     ParadigmName::fero,           "ef",     "extuli",     "",           "elatum",
     "effero  efferas  efferare  (1\xA6)", 1},
    {"infero",     ParadigmName::fero,           "in",     "intuli",     "",           "illatum", "", 0},
    {"offero",     ParadigmName::fero,           "of",     "obtuli",     "",           "oblatum", "", 0},
    {"perfero",    ParadigmName::fero,           "per",    "pertuli",    "",           "perlatum", "", 0},
    {"praefero",   ParadigmName::fero,           "prae",   "praetuli",   "",           "praelatum", "", 0},
    {"profero",    ParadigmName::fero,           "pro",    "protuli",    "",           "prolatum", "", 0},
    {"refero",     ParadigmName::fero,           "re",     "rettuli",    "retuli",     "relatum", "", 0},
    {"suffero",    ParadigmName::fero,           "suf",    "sustuli",    "",           "sublatum", "", 0},
    {"transfero",  ParadigmName::fero,           "trans",  "transtuli",  "",           "translatum", "", 0},
    {"volo",       ParadigmName::volo,           "",       "volui",      "",           "",
     "volo  volas  volare  (1\xA6)", 1},
    {"nolo",       ParadigmName::nolo,           "",       "nolui",      "",           "", "", 0},
    {"malo",       ParadigmName::malo,           "",       "malui",      "",           "", "", 0},
    {"fio",        ParadigmName::fio,            "",       "",           "",           "factus", "", 0},
    {"calefio",    ParadigmName::fio,            "cale",   "",           "",           "calefactus", "", 0},
    {"liquefio",   ParadigmName::fio,            "lique",  "",           "",           "liquefactus", "", 0},
    {"patefio",    ParadigmName::fio,            "pate",   "",           "",           "patefactus", "", 0},
    {"tepefio",    ParadigmName::fio,            "tepe",   "",           "",           "tepefactus", "", 0},
    {"inquam",     ParadigmName::inquam,         "",       "",           "",           "", "", 0},
    {"aio",        ParadigmName::aio,            "",       "",           "",           "", "", 0},
    {"",           ParadigmName::odi,            "",       "odi",        "",           "osurus", "", 0},
    {"",           ParadigmName::memini,         "",       "memini",     "",           "", "", 0},
    {"",           ParadigmName::coepi,          "",       "coepi",      "",           "coeptum", "", 0},
}};
// clang-format on

constexpr bool every_verb_has_a_paradigm() {
  for (const IrregularVerb& verb : IrregularVerbs) {
    if (verb.paradigm == ParadigmName::regular || (verb.present.empty() && verb.perfect.empty())) {
      return false;
    }
  }
  return true;
}
static_assert(every_verb_has_a_paradigm(), "a row left empty: the size of IrregularVerbs must be its count of rows");

constexpr bool shared_lines_have_their_conjugation() {
  for (const IrregularVerb& verb : IrregularVerbs) {
    if (verb.shared_line.empty() != (verb.shared_conjugation == 0)) {
      return false;
    }
  }
  return true;
}
static_assert(shared_lines_have_their_conjugation(), "a present shared with a regular verb names its conjugation");

// The verbs whose future participle is not built on the supine stem
// (morior mortuus: moriturus), and the semi-deponents, active in the
// present system with the participle's perfect (gaudeo gavisus sum).
struct OwnFutureParticiple {
  std::string_view present;
  std::string_view participle;
};

inline constexpr std::array<OwnFutureParticiple, 6> OwnFutureParticiples = {{
    {"morior", "moriturus"},
    {"orior", "oriturus"},
    {"nascor", "nasciturus"},
    {"pario", "pariturus"},
    {"fruor", "fruiturus"},
    {"ruo", "ruiturus"},
}};

struct SemiDeponent {
  std::string_view present;
  std::string_view participle;
};

inline constexpr std::array<SemiDeponent, 6> SemiDeponents = {{
    {"gaudeo", "gavisus"},
    {"audeo", "ausus"},
    {"soleo", "solitus"},
    {"fido", "fisus"},
    {"confido", "confisus"},
    {"diffido", "diffisus"},
}};

// The spellings of a compound's prefix that dictionaries print alike, the
// prefix as it is and as it sounds before the next consonant: adfero and
// affero, adtuli and attuli, conlatum and collatum.
struct PrefixSpelling {
  std::string_view plain;
  std::string_view assimilated;
};

inline constexpr std::array<PrefixSpelling, 7> PrefixSpellings = {{
    {"adf", "aff"},
    {"adt", "att"},
    {"adl", "all"},
    {"obf", "off"},
    {"subf", "suff"},
    {"conl", "coll"},
    {"inl", "ill"},
}};

// The regular verbs with forms of their own, by the end of the present stem
// and the conjugation: dico and duco of the third, facio of the mixed, and
// their compounds (benedic, educ, calefac); dico, dicas of the first keeps
// its regular imperative.
struct StemParadigm {
  std::string_view stem_end;
  int conjugation = 0;
  ParadigmName paradigm = ParadigmName::regular;
};

inline constexpr std::array<StemParadigm, 3> StemParadigms = {{
    {"dic", 3, ParadigmName::dico},
    {"duc", 3, ParadigmName::duco},
    {"fac", 4, ParadigmName::facio},
}};

// Forms a grammar gives beside the one a cell shows: edo "como" with the
// short forms of sum's shape, sum with forem and fore.
struct AlternativeForm {
  std::string_view present;      // the verb's present as typed
  std::string_view not_perfect;  // a perfect that makes it another verb: edo edidi "publico"
  int ending_row = 0;            // the VerbEndings row of the cell; 0 for a form on the supine
  int supine_row = 0;            // or the supine_row of the cell
  std::string_view form;
};

// clang-format off
inline constexpr std::array<AlternativeForm, 24> AlternativeForms = {{
    {"edo", "edidi", verb_ending_row(Tense::present_indicative,    Voice::active,  2), 0, "es"},
    {"edo", "edidi", verb_ending_row(Tense::present_indicative,    Voice::active,  3), 0, "est"},
    {"edo", "edidi", verb_ending_row(Tense::present_indicative,    Voice::active,  5), 0, "estis"},
    {"edo", "edidi", verb_ending_row(Tense::present_indicative,    Voice::passive, 3), 0, "estur"},
    {"edo", "edidi", verb_ending_row(Tense::imperfect_subjunctive, Voice::active,  1), 0, "essem"},
    {"edo", "edidi", verb_ending_row(Tense::imperfect_subjunctive, Voice::active,  2), 0, "esses"},
    {"edo", "edidi", verb_ending_row(Tense::imperfect_subjunctive, Voice::active,  3), 0, "esset"},
    {"edo", "edidi", verb_ending_row(Tense::imperfect_subjunctive, Voice::active,  4), 0, "essemus"},
    {"edo", "edidi", verb_ending_row(Tense::imperfect_subjunctive, Voice::active,  5), 0, "essetis"},
    {"edo", "edidi", verb_ending_row(Tense::imperfect_subjunctive, Voice::active,  6), 0, "essent"},
    {"edo", "edidi", verb_ending_row(Tense::imperfect_subjunctive, Voice::passive, 3), 0, "essetur"},
    {"edo", "edidi", verb_ending_row(Tense::present_imperative,    Voice::active,  2), 0, "es"},
    {"edo", "edidi", verb_ending_row(Tense::present_imperative,    Voice::active,  5), 0, "este"},
    {"edo", "edidi", verb_ending_row(Tense::future_imperative,     Voice::active,  2), 0, "esto"},
    {"edo", "edidi", verb_ending_row(Tense::future_imperative,     Voice::active,  3), 0, "esto"},
    {"edo", "edidi", verb_ending_row(Tense::future_imperative,     Voice::active,  5), 0, "estote"},
    {"edo", "edidi", nominal_row::present_infinitive_active,                           0, "esse"},
    {"sum", "",      verb_ending_row(Tense::imperfect_subjunctive, Voice::active,  1), 0, "forem"},
    {"sum", "",      verb_ending_row(Tense::imperfect_subjunctive, Voice::active,  2), 0, "fores"},
    {"sum", "",      verb_ending_row(Tense::imperfect_subjunctive, Voice::active,  3), 0, "foret"},
    {"sum", "",      verb_ending_row(Tense::imperfect_subjunctive, Voice::active,  4), 0, "foremus"},
    {"sum", "",      verb_ending_row(Tense::imperfect_subjunctive, Voice::active,  5), 0, "foretis"},
    {"sum", "",      verb_ending_row(Tense::imperfect_subjunctive, Voice::active,  6), 0, "forent"},
    {"sum", "",      0, supine_row::future_infinitive,                                    "fore"},
}};
// clang-format on

constexpr bool every_alternative_has_a_cell() {
  for (const AlternativeForm& alternative : AlternativeForms) {
    if (alternative.form.empty() || (alternative.ending_row == 0) == (alternative.supine_row == 0)) {
      return false;
    }
  }
  return true;
}
static_assert(every_alternative_has_a_cell(), "each alternative stands beside one cell: an ending row or a supine row");

}  // namespace vorsa
