// The table commands' options and data, the questions of the entry screens
// answered from the options, and the paradigm printed. Uses only the Latin
// (inflection/ and tables/) and the code-page conversion: no screen.
#include "terminal/table_command.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "inflection/paradigm.hpp"
#include "inflection/text.hpp"
#include "lexicon/lexicon.hpp"
#include "reading/form_reading.hpp"
#include "screen/cp437.hpp"
#include "shell/entry_messages.hpp"
#include "tables/alternative_exchange.hpp"
#include "tables/messages.hpp"
#include "terminal/output_stream.hpp"
#include "terminal/table_output.hpp"

namespace vorsa {

namespace {

// ---- The names the options take ---------------------------------------------

template <typename Value>
struct Named {
  std::string_view name;
  Value value;
};

constexpr std::array<Named<TableFormat>, 3> FormatNames = {{
    {"texto", TableFormat::text},
    {"json", TableFormat::json},
    {"csv", TableFormat::csv},
}};

// The genders of the noun questions' choices; the gender question has only
// the masculine and the feminine.
constexpr std::array<Named<ChoiceGender>, 8> GenderNames = {{
    {"m", ChoiceGender::masculine},
    {"masculino", ChoiceGender::masculine},
    {"f", ChoiceGender::feminine},
    {"femenino", ChoiceGender::feminine},
    {"n", ChoiceGender::neuter},
    {"neutro", ChoiceGender::neuter},
    {"adj", ChoiceGender::adjective},
    {"adjetivo", ChoiceGender::adjective},
}};
constexpr std::array<Named<bool>, 4> GenitivePluralNames = {{
    {"um", false},
    {"-um", false},
    {"ium", true},
    {"-ium", true},
}};
// The conjugations as students count them, 4 the fourth and 3m the mixed
// one in -io, each to the program's number (4 the mixed, 5 the fourth).
constexpr int MixedConjugation = 4;
constexpr int FourthConjugation = 5;
constexpr std::array<Named<int>, 10> ConjugationNames = {{
    {"1", 1},
    {"primera", 1},
    {"2", 2},
    {"segunda", 2},
    {"3", 3},
    {"tercera", 3},
    {"4", FourthConjugation},
    {"cuarta", FourthConjugation},
    {"3m", MixedConjugation},
    {"mixta", MixedConjugation},
}};

// The --conjugacion value that names a conjugation of the program.
std::string conjugation_option(int conjugation) {
  for (const Named<int>& named : ConjugationNames) {
    if (named.value == conjugation) {
      return std::string(named.name);
    }
  }
  return "";
}
// "nominal" asks for the non-finite forms, which have no mood.
constexpr std::array<Named<Mood>, 4> MoodNames = {{
    {"indicativo", Mood::indicative},
    {"subjuntivo", Mood::subjunctive},
    {"imperativo", Mood::imperative},
    {"nominal", Mood::none},
}};
constexpr std::array<Named<FormTense>, 9> TenseNames = {{
    {"presente", FormTense::present},
    {"imperfecto", FormTense::imperfect},
    {"futuro", FormTense::future},
    {"perfecto", FormTense::perfect},
    {"pluscuamperfecto", FormTense::pluperfect},
    {"pluscuamp.", FormTense::pluperfect},
    {"futuro-perfecto", FormTense::future_perfect},
    {"futuro perfecto", FormTense::future_perfect},
    {"fut. perf.", FormTense::future_perfect},
}};
constexpr std::array<Named<FormVoice>, 3> VoiceNames = {{
    {"activa", FormVoice::active},
    {"pasiva", FormVoice::passive},
    {"deponente", FormVoice::deponent},
}};

template <typename Value, std::size_t Size>
std::optional<Value> value_named(const std::array<Named<Value>, Size>& names, const std::string& text) {
  const std::string lowered = lower_case(text);
  for (const Named<Value>& named : names) {
    if (named.name == lowered) {
      return named.value;
    }
  }
  return std::nullopt;
}

// ---- Messages ---------------------------------------------------------------

// A text fit for one line of a message: what line entry would keep of it.
std::string shown(std::string_view utf8_text);

std::string cp437_shown(std::string_view cp437_text) {
  std::string text;
  bool blank = false;
  for (const char character : cp437_text) {
    // Runs of blanks (the aligned columns of a question) become one.
    if (character == ' ' && blank) {
      continue;
    }
    blank = character == ' ';
    text += character;
  }
  text.erase(text.find_last_not_of(' ') + 1);
  return cp437_to_utf8(text);
}

// ---- Options ------------------------------------------------------------------

struct Options {
  TableFormat format = TableFormat::text;
  bool help = false;
  std::optional<ChoiceGender> gender;
  std::string gender_given;  // UTF-8, as given
  std::optional<bool> genitive_plural_ium;
  std::optional<int> conjugation;
  bool degrees = false;  // --grados: an adjective's comparative, superlative and adverbs too
  FormFilter wanted;
  std::vector<int> alternatives;
  std::vector<std::string> data;  // UTF-8, as given
  std::string complaint;          // UTF-8; the first usage error found
};

constexpr std::string_view DeclinarHelp =
    "Uso: vorsa declinar DATO DATO [DATO] [opciones]\n"
    "Escribe la declinación de un nombre o adjetivo latino, con los datos de su\n"
    "enunciado como los pide la pantalla de entrada:\n"
    "  vorsa declinar rosa rosae\n"
    "  vorsa declinar bonus bona bonum\n"
    "  vorsa declinar dulcis dulce\n"
    "  vorsa declinar rex regis --genero m\n"
    "  vorsa declinar pes pedis --genero m --genitivo-plural um\n"
    "\n"
    "  --genero m|f|n|adj         el género, cuando las terminaciones no lo deciden\n"
    "                             y cambia alguna forma\n"
    "  --genitivo-plural um|ium   con --genero, para los nombres de la tercera en -is\n"
    "  --grados                   un adjetivo con su comparativo y su superlativo\n"
    "                             declinados y el adverbio de cada grado\n"
    "  --alternativas N,...       las terminaciones alternativas de la configuración:\n"
    "                             1 ac. sing. -im, 2 abl. sing. -i, 3 ac. pl. -is\n"
    "                             (temas en -i), 4 dat. sing. -u, 5 dat.-abl. pl.\n"
    "                             -ubus (temas en -u); 6 y 7 son del verbo\n"
    "  --formato texto|json|csv   columnas alineadas (por omisión), un objeto JSON\n"
    "                             o una fila CSV por forma\n"
    "  --ayuda                    esta ayuda\n"
    "\n"
    "Claves de las formas (json, csv): nom.sg voc.sg acc.sg gen.sg dat.sg abl.sg,\n"
    "lo mismo en .pl, loc.sg; en los adjetivos con el género detrás: gen.sg.f,\n"
    "nom.pl.n, y .mf para la columna masculino-femenino. Con --grados: comp.nom.sg.mf,\n"
    "sup.gen.pl.f ... y los adverbios adv.pos, adv.comp, adv.sup.\n"
    "Estado de salida: 0 bien, 2 un error en las opciones o en los datos, o una\n"
    "tabla que no se pudo escribir.\n";

constexpr std::string_view ConjugarHelp =
    "Uso: vorsa conjugar PRESENTE [PERFECTO] [SUPINO] [opciones]\n"
    "     vorsa conjugar PRESENTE [PARTICIPIO] [opciones]        (deponentes)\n"
    "Escribe la conjugación de un verbo latino a partir de sus temas, como los\n"
    "pide la pantalla de entrada; un tema que falta se escribe -:\n"
    "  vorsa conjugar amo amavi amatum\n"
    "  vorsa conjugar sequor secutus --conjugacion 3\n"
    "  vorsa conjugar - coepi coeptum\n"
    "\n"
    "  --conjugacion N            cuando los temas no la deciden: 1 primera,\n"
    "                             2 segunda, 3 tercera, 4 cuarta, 3m mixta (3ª m.)\n"
    "  --modo MODO                indicativo, subjuntivo, imperativo o nominal\n"
    "  --tiempo TIEMPO            presente, imperfecto, futuro, perfecto,\n"
    "                             pluscuamperfecto o futuro-perfecto\n"
    "  --voz VOZ                  activa, pasiva o deponente\n"
    "  --alternativas N,...       las terminaciones alternativas de la configuración:\n"
    "                             6 la 2ª sing. pasiva en -re, 7 la 3ª pl. del\n"
    "                             perfecto en -ere; 1 a 5 son del nombre\n"
    "  --formato texto|json|csv   columnas alineadas (por omisión), un objeto JSON\n"
    "                             o una fila CSV por forma\n"
    "  --ayuda                    esta ayuda\n"
    "\n"
    "Sin --modo, --tiempo ni --voz se escribe todo: los tiempos de indicativo,\n"
    "subjuntivo e imperativo, el perfecto, las perífrasis, las formas nominales y\n"
    "la declinación de cada una.\n"
    "Claves de las formas (json, csv): tiempo.modo.voz.persona, p. ej.\n"
    "pres.ind.act.1sg, impf.subj.pass.3pl, fut.imp.act.2sg, perf.ind.act.1sg;\n"
    "las formas con participio llevan el género: perf.ind.pass.1sg.m,\n"
    "periph.pres.ind.act.1sg.m. Tiempos pres impf fut perf plupf futpf; modos ind\n"
    "subj imp; voces act pass dep. Formas nominales: inf.pres.act inf.perf.act\n"
    "inf.fut.act ...; el gerundio, los participios, el adjetivo verbal y el\n"
    "supino por sus casos: gerund.gen, ptc.pres.nom.sg.mf, gerundive.dat.pl.f,\n"
    "supine.um, supine.u.\n"
    "Estado de salida: 0 bien, 2 un error en las opciones o en los datos, o una\n"
    "tabla que no se pudo escribir.\n";

bool set_choice(Options& options, const std::string& option, const std::string& value) {
  const auto bad = [&](std::string_view expected) {
    options.complaint = option + ": '" + shown(value) + "' no es " + std::string(expected);
    return false;
  };
  if (option == "--formato") {
    const auto format = value_named(FormatNames, value);
    return format ? (options.format = *format, true) : bad("texto, json ni csv");
  }
  if (option == "--genero") {
    options.gender = value_named(GenderNames, value);
    options.gender_given = shown(value);
    return options.gender ? true : bad("m, f, n ni adj");
  }
  if (option == "--genitivo-plural") {
    options.genitive_plural_ium = value_named(GenitivePluralNames, value);
    return options.genitive_plural_ium ? true : bad("um ni ium");
  }
  if (option == "--conjugacion") {
    options.conjugation = value_named(ConjugationNames, value);
    return options.conjugation ? true : bad("una conjugación: 1, 2, 3, 4 (la cuarta) o 3m (la mixta)");
  }
  if (option == "--modo") {
    const auto mood = value_named(MoodNames, value);
    if (mood) {
      options.wanted.mood = *mood;
      options.wanted.nominal = *mood == Mood::none;
    }
    return mood ? true : bad("indicativo, subjuntivo, imperativo ni nominal");
  }
  if (option == "--tiempo") {
    const auto tense = value_named(TenseNames, value);
    return tense ? (options.wanted.tense = *tense, true)
                 : bad("presente, imperfecto, futuro, perfecto, pluscuamperfecto ni futuro-perfecto");
  }
  if (option == "--voz") {
    const auto voice = value_named(VoiceNames, value);
    return voice ? (options.wanted.voice = *voice, true) : bad("activa, pasiva ni deponente");
  }
  // --alternativas: option numbers separated by commas, each applied once.
  std::set<int> seen;
  options.alternatives.clear();
  std::size_t start = 0;
  while (start <= value.size()) {
    const std::size_t end = std::min(value.find(',', start), value.size());
    const std::string number = value.substr(start, end - start);
    const bool digit =
        number.size() == 1 && number[0] >= '0' + FirstAlternativeOption && number[0] <= '0' + LastAlternativeOption;
    if (!digit) {
      options.complaint = "--alternativas: '" + shown(number) + "' no es un número de opción de 1 a 7";
      return false;
    }
    if (seen.insert(number[0] - '0').second) {
      options.alternatives.push_back(number[0] - '0');
    }
    start = end + 1;
  }
  return true;
}

bool takes_option(TableCommand command, const std::string& option) {
  static constexpr std::array<std::string_view, 3> Both = {"--formato", "--alternativas", ""};
  static constexpr std::array<std::string_view, 3> Noun = {"--genero", "--genitivo-plural", ""};
  static constexpr std::array<std::string_view, 4> Verb = {"--conjugacion", "--modo", "--tiempo", "--voz"};
  const auto in = [&option](const auto& names) {
    for (const std::string_view name : names) {
      if (!name.empty() && name == option) {
        return true;
      }
    }
    return false;
  };
  return in(Both) || (command == TableCommand::declinar ? in(Noun) : in(Verb));
}

Options parse_options(TableCommand command, const std::vector<std::string>& arguments) {
  Options options;
  bool only_data = false;
  // An option given twice would have two answers: it is refused.
  std::vector<std::string> given;
  const auto given_before = [&given, &options](const std::string& option) {
    if (std::find(given.begin(), given.end(), option) != given.end()) {
      options.complaint = message::fill(message::OptionRepeated, {shown(option)});
      return true;
    }
    given.push_back(option);
    return false;
  };
  for (std::size_t i = 1; i < arguments.size() && options.complaint.empty(); ++i) {
    const std::string& argument = arguments[i];
    // "-" is a missing part and "-ae" a datum: only "--" starts an option.
    if (only_data || !argument.starts_with("--")) {
      options.data.push_back(argument);
      continue;
    }
    if (argument == "--") {
      only_data = true;
      continue;
    }
    if (argument == "--ayuda" || argument == "--help") {
      if (given_before("--ayuda")) {
        break;
      }
      options.help = true;
      continue;
    }
    if (argument == "--grados" && command == TableCommand::declinar) {
      options.degrees = true;
      continue;
    }
    const std::size_t equals = argument.find('=');
    const std::string option = argument.substr(0, equals);
    if (!takes_option(command, option)) {
      options.complaint = "opción desconocida '" + shown(argument) + "'; prueba 'vorsa " +
                          (command == TableCommand::declinar ? "declinar" : "conjugar") + " --ayuda'";
      break;
    }
    if (given_before(option)) {
      break;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      value = arguments[++i];
    } else {
      options.complaint = "la opción " + option + " necesita un valor";
      break;
    }
    set_choice(options, option, value);
  }
  return options;
}

// ---- Data ------------------------------------------------------------------------

// What the narrowest entry field of the screens holds (the noun's, from
// column 57 to the row's end): far more than any Latin word, or a whole
// dictionary entry, needs.
constexpr std::size_t LongestDatum = 44;

// What line entry keeps of typed text: the code-page-437 characters from the
// blank on, a tab widened with blanks to the next multiple of eight.
std::string as_typed(std::string_view utf8_text) {
  std::string typed;
  for (const char character : typed_utf8_to_cp437(utf8_text)) {
    if (character == '\t') {
      typed.append(8 - typed.size() % 8, ' ');
    } else if (static_cast<unsigned char>(character) >= 0x20) {
      typed += character;
    }
  }
  return typed;
}

std::string shown(std::string_view utf8_text) { return quoted_input(cp437_to_utf8(as_typed(utf8_text))); }

std::string joined_data(const std::vector<std::string>& data) {
  std::string text;
  for (const std::string& datum : data) {
    text += (text.empty() ? "" : " ") + cp437_to_utf8(datum);
  }
  return quoted_input(text);
}

// The genitive-plural and gender questions answered from the options; the
// complaint names what is missing or wrong and lists the choices.
struct NounOutcomeOrComplaint {
  std::optional<NounState> noun;
  std::string complaint;
  bool gender_unasked = false;  // masculine or feminine, left unsaid: the forms are the same
};

// The choices offered, with the options that give each.
std::string noun_choices(const NounAnalysis& analysis, const std::vector<NounChoice>& offered) {
  std::string text;
  const auto labels = noun_choice_labels(analysis.question);
  const auto choices = analysis.choices();
  for (std::size_t i = 0; i < choices.size() && i < labels.size(); ++i) {
    if (std::find(offered.begin(), offered.end(), choices[i]) == offered.end()) {
      continue;
    }
    // The first name of a gender is its short one: m, f, n, adj.
    const auto named = std::find_if(GenderNames.begin(), GenderNames.end(),
                                    [&](const Named<ChoiceGender>& name) { return name.value == choices[i].gender; });
    std::string answer = "--genero " + std::string(named->name);
    if (choices[i].genitive_plural != GenitivePlural::unasked) {
      answer += choices[i].genitive_plural == GenitivePlural::ium ? " --genitivo-plural ium" : " --genitivo-plural um";
    }
    text += (text.empty() ? "" : " | ") + cp437_shown(labels[i]) + " (" + answer + ")";
  }
  return text;
}

// The --genero answer a gender mark of the entry gives.
std::optional<ChoiceGender> gender_of_mark(GenderMark mark) {
  switch (mark) {
    case GenderMark::masculine: return ChoiceGender::masculine;
    case GenderMark::feminine: return ChoiceGender::feminine;
    case GenderMark::neuter: return ChoiceGender::neuter;
    case GenderMark::none:
    case GenderMark::common: break;
  }
  return std::nullopt;
}

// `mark` is the entry's gender mark: where the options do not answer, it
// leaves only the choices of its gender, as the entry screen offers them.
NounOutcomeOrComplaint decline(const NounEntry& entry, const Options& options, GenderMark mark,
                               const NominalTables& tables) {
  NounAnswers answers;
  if (options.genitive_plural_ium) {
    answers.genitive_plural_ending = *options.genitive_plural_ium ? GenitivePlural::ium : GenitivePlural::um;
  }
  // Each question is asked once: the genitive plural settles the gender.
  for (int question = 0; question < 3; ++question) {
    const NounAnalysis analysis = analyse_noun(entry, answers, tables);
    if (analysis.outcome == NounOutcome::declined) {
      return {analysis.noun, ""};
    }
    if (analysis.outcome == NounOutcome::not_recognised) {
      return {std::nullopt, "No me suena: " + joined_data({analysis.noun.datum1, analysis.noun.datum2})};
    }
    const std::string word = cp437_shown(analysis.noun.entry_text);
    MarkedQuestion marked = apply_gender_mark(mark, analysis);
    if (marked.problem) {
      return {std::nullopt, cp437_to_utf8(entry_message(*marked.problem))};
    }
    if (options.gender && analysis.question == NounQuestion::gender_and_genitive_plural) {
      // --genero leaves the -um and -ium choices of its gender.
      std::erase_if(marked.offered, [&](const NounChoice& choice) { return choice.gender != *options.gender; });
    }
    if (analysis.question == NounQuestion::gender) {
      const std::string question = "¿Qué género tiene este nombre? " + noun_choices(analysis, marked.offered);
      if (!options.gender) {
        // Masculine and feminine decline alike: the table needs no gender.
        answers.gender = NounChoice{ChoiceGender::masculine};
        NounOutcomeOrComplaint unasked{analyse_noun(entry, answers, tables).noun, "", true};
        return unasked;
      }
      answers.gender = NounChoice{*options.gender};
      if (choice_number(GenderChoices, *answers.gender) == 0) {
        return {std::nullopt,
                word + ": --genero " + options.gender_given + " no es una de las respuestas. " + question};
      }
    } else {
      const std::string question =
          cp437_shown(analysis.noun.entry_text + "  es un") + ": " + noun_choices(analysis, marked.offered);
      if (!options.gender && !options.genitive_plural_ium) {
        return {std::nullopt, word + ": faltan --genero y --genitivo-plural. " + question};
      }
      if (!options.genitive_plural_ium) {
        return {std::nullopt, word + ": falta --genitivo-plural. " + question};
      }
      if (!options.gender) {
        return {std::nullopt, word + ": falta --genero. " + question};
      }
      answers.genitive_plural =
          NounChoice{*options.gender, *options.genitive_plural_ium ? GenitivePlural::ium : GenitivePlural::um};
    }
  }
  return {std::nullopt, "No me suena: " + joined_data({entry.datum1, entry.datum2})};
}

struct VerbOutcomeOrComplaint {
  std::optional<VerbState> verb;
  std::string complaint;
};

VerbOutcomeOrComplaint conjugate(const PrincipalParts& parts, int dictionary_answer, const Options& options,
                                 const VerbalTables& tables) {
  PresentAnalysis present = analyse_present(parts.present, 0);
  if (!options.conjugation && dictionary_answer != 0) {
    present = analyse_present(parts.present, dictionary_answer);
  }
  if (present.needs_conjugation()) {
    std::string choices = "Posibilidades: ";
    int answer = 0;
    for (std::size_t i = 0; i < present.choices.size(); ++i) {
      const ConjugationChoice& choice = present.choices[i];
      choices += (i == 0 ? "" : " | ") + cp437_shown(conjugation_choice_line(present, i, parts.present)) +
                 " (--conjugacion " + conjugation_option(choice.conjugation) + ")";
      if (options.conjugation == choice.conjugation) {
        answer = static_cast<int>(i) + 1;
      }
    }
    const std::string word = cp437_to_utf8(parts.present);
    if (!options.conjugation) {
      return {std::nullopt, word + ": falta --conjugacion. " + choices};
    }
    if (answer == 0) {
      return {std::nullopt, word + ": --conjugacion " + conjugation_option(*options.conjugation) +
                                " no es una de las posibilidades. " + choices};
    }
    present = analyse_present(parts.present, answer);
  }
  // Parts that are not the irregular verb's (fero tetuli) are refused, as
  // the entry screen refuses them.
  if (present.voice != PresentVoice::none &&
      check_irregular_parts(parts, present) == PartsCheck::contradict_irregular_verb) {
    const VerbState own = make_verb({parts.present, "", ""}, present, tables);
    std::string typed;
    for (const std::string* part : {&parts.present, &parts.perfect, &parts.supine}) {
      typed += part->empty() ? "" : (typed.empty() ? "" : " ") + *part;
    }
    return {std::nullopt, cp437_to_utf8(entry_message(irregular_parts_problem(typed, own, tables)))};
  }
  return {make_verb(parts, present, tables), ""};
}

// 0 when all that was printed went out; otherwise one line with the
// system's reason.
int output_checked(TextSink& out, TextSink& errors) {
  if (const auto why = out.failure()) {
    errors.write(std::string(message::Prefix) + message::fill(message::OutputNotWritten, {*why}) + "\n");
    return NotWrittenStatus;
  }
  return 0;
}

int complain(TextSink& errors, TableCommand command, const std::string& complaint) {
  errors.write(std::string("vorsa ") + (command == TableCommand::declinar ? "declinar" : "conjugar") + ": " +
               complaint + "\n");
  return 2;
}

// The typed data as one line, as the entry screen would have read them.
std::string joined_typed(const std::vector<std::string>& data) {
  std::string text;
  for (const std::string& datum : data) {
    text += (text.empty() ? "" : " ") + datum;
  }
  return text;
}

// The parts of speech a command declines or conjugates.
bool of_command(TableCommand command, const LexiconEntry& entry) {
  if (command == TableCommand::conjugar) {
    return entry.part == PartOfSpeech::verb;
  }
  return entry.part == PartOfSpeech::noun || entry.part == PartOfSpeech::adjective ||
         entry.part == PartOfSpeech::pronoun || entry.part == PartOfSpeech::numeral;
}

std::vector<LexiconEntry> lexicon_words(TableCommand command, std::string_view headword) {
  std::vector<LexiconEntry> found = find_lemma(headword);
  std::erase_if(found,
                [command](const LexiconEntry& entry) { return !of_command(command, entry) || entry.indeclinable; });
  return found;
}

struct KnownWord {
  std::optional<LexiconEntry> entry;
  std::string complaint;  // UTF-8: a headword that several lemmas share
};

// A pronoun's or numeral's own table by its whole entry.
std::optional<LexiconEntry> pronoun_by_entry(TableCommand command, const std::vector<std::string>& utf8_data) {
  if (command != TableCommand::declinar) {
    return std::nullopt;
  }
  std::string whole;
  for (const std::string& datum : utf8_data) {
    whole += (whole.empty() ? "" : " ") + as_typed(datum);
  }
  return pronoun_of_entry(whole);
}

// A lone headword the lexicon knows; several lemmas with it are listed for
// the student to choose by typing the entry.
KnownWord known_word(TableCommand command, const std::vector<std::string>& utf8_data) {
  if (utf8_data.size() != 1) {
    return {};
  }
  const std::string typed = as_typed(utf8_data[0]);
  if (typed.find_first_of(" ,") != std::string::npos || check_datum_letters(typed)) {
    return {};
  }
  const std::vector<LexiconEntry> found = lexicon_words(command, typed);
  if (found.size() == 1) {
    return {found.front(), ""};
  }
  if (found.empty()) {
    return {};
  }
  std::string listed;
  for (const LexiconEntry& entry : found) {
    listed += (listed.empty() ? "" : " | ") +
              cp437_to_utf8(std::string(entry.entry) + " (" + std::string(entry.meaning) + ")");
  }
  return {std::nullopt, "«" + cp437_to_utf8(typed) + "» es más de una palabra: " + listed + "; escribe su enunciado"};
}

// The meanings the lexicon gives the word of a table: its lemmas of the
// command's kind, those of the entry's gender where it is marked.
std::vector<std::string> lexicon_meanings(TableCommand command, const Paradigm& paradigm, GenderMark mark) {
  std::vector<std::string> meanings;
  // The headword is the first datum given: the perfect of odi, novi.
  const auto& entry = paradigm.word.entry;
  const auto headword = std::find_if(entry.begin(), entry.end(), [](const auto& datum) { return datum.has_value(); });
  if (headword == entry.end()) {
    return meanings;
  }
  for (const LexiconEntry& found : lexicon_words(command, **headword)) {
    const bool gender_fits = mark == GenderMark::none ||
                             (mark == GenderMark::masculine && found.gender == LexiconGender::masculine) ||
                             (mark == GenderMark::feminine && found.gender == LexiconGender::feminine) ||
                             (mark == GenderMark::neuter && found.gender == LexiconGender::neuter);
    if (gender_fits) {
      meanings.emplace_back(found.meaning);
    }
  }
  return meanings;
}

// The groups of a verb's forms that can hold a form the options ask for: a
// table narrowed down is made without the groups it would drop whole.
VerbParts parts_wanted(const FormFilter& wanted) {
  const bool on_perfect_stem = wanted.tense == FormTense::perfect || wanted.tense == FormTense::pluperfect ||
                               wanted.tense == FormTense::future_perfect;
  const bool on_present_stem = wanted.tense == FormTense::present || wanted.tense == FormTense::imperfect;
  VerbParts parts;
  parts.present_system = !wanted.nominal && !on_perfect_stem;
  // The perfect has an imperative of its own in the future (memento).
  parts.perfect = !wanted.nominal && !on_present_stem;
  parts.periphrastic = !wanted.nominal;
  // The non-finite forms have no mood, and their cases neither tense nor voice.
  parts.nominal_forms = wanted.mood == Mood::none;
  parts.declensions = wanted.mood == Mood::none && wanted.tense == FormTense::none && wanted.voice == FormVoice::none;
  return parts;
}

constexpr const char* NoFormWanted = ": ninguna forma con ese modo, tiempo y voz";

// Prints the table; 0, or 1 with its line when the output cannot be written.
int print_or_complain(const Paradigm& paradigm, TableFormat format, const PrintTables& tables, std::string_view meaning,
                      TextSink& out, TextSink& errors) {
  print_paradigm(paradigm, format, tables, meaning, out);
  return output_checked(out, errors);
}

}  // namespace

bool is_table_command(std::string_view word) { return word == "declinar" || word == "conjugar"; }

EntryReading read_entry_data(TableCommand command, const std::vector<std::string>& utf8_data) {
  EntryReading reading;
  std::vector<std::string> data;
  for (const std::string& datum : utf8_data) {
    // A dash as a dictionary prints it between parts: gaudeo – gavisus.
    data.push_back(datum == "\u2013" || datum == "\u2014" ? "-" : as_typed(datum));
    if (data.back().empty()) {
      reading.complaint = "un dato está vacío";
      return reading;
    }
    if (data.back().size() > LongestDatum) {
      reading.complaint = message::fill(message::DatumTooLong,
                                        {std::to_string(data.back().size()), quoted_input(cp437_to_utf8(data.back()))});
      return reading;
    }
  }
  if (command == TableCommand::declinar) {
    // The data as a dictionary prints them: "rosa, -ae, f." or "rosa rosae".
    if (!data.empty()) {
      const NounReading dictionary = read_noun_entry(joined_typed(data));
      if (dictionary.problem) {
        reading.complaint = cp437_to_utf8(entry_message(*dictionary.problem));
        return reading;
      }
      data = dictionary.data;
      reading.gender_mark = dictionary.gender;
    }
    if (data.size() < 2) {
      reading.complaint = data.empty() ? "faltan los datos del enunciado, p. ej. 'vorsa declinar rosa rosae'"
                                       : "falta el segundo dato del enunciado";
      return reading;
    }
    const bool third = needs_third_datum(lower_case(data[0]), lower_case(data[1]));
    // acer acris acre: the neuter may be given, and read_noun_entry has checked it.
    const bool third_given = data.size() == 3 && third_declension_neuter(lower_case(data[0]), lower_case(data[1]));
    if (third_given) {
      reading.noun = {data[0], data[1], data[2]};
    } else if (third && data.size() == 2) {
      reading.complaint = joined_data(data) + ": falta el tercer dato (adjetivo de tres terminaciones)";
    } else if (data.size() > (third ? 3U : 2U)) {
      reading.complaint = "sobran datos: '" + joined_data(data) + "'; el enunciado lleva " + (third ? "tres" : "dos");
    } else {
      reading.noun = {data[0], data[1], third ? data[2] : ""};
    }
    return reading;
  }

  if (data.empty()) {
    reading.complaint = "falta el presente, p. ej. 'vorsa conjugar amo amavi amatum'";
    return reading;
  }
  // "-" stands for a part not given ("- coepi coeptum"); otherwise the parts
  // may be written as a dictionary prints them: "amo, -as, -are, -avi, -atum".
  if (std::find(data.begin(), data.end(), "-") == data.end()) {
    const VerbReading dictionary = read_verb_entry(joined_typed(data));
    if (dictionary.problem) {
      reading.complaint = cp437_to_utf8(entry_message(*dictionary.problem));
      return reading;
    }
    reading.parts = dictionary.parts;
    reading.conjugation_answer = dictionary.conjugation_answer;
    if (reading.parts.present.empty() && reading.parts.perfect.empty() && reading.parts.supine.empty()) {
      reading.complaint = "no hay ningún tema del verbo";
    }
    return reading;
  }
  for (std::string& datum : data) {
    if (datum == "-") {
      datum.clear();
    } else if (const auto problem = check_datum_letters(datum)) {
      reading.complaint = cp437_to_utf8(entry_message(*problem));
      return reading;
    } else {
      datum = lower_case(datum);
    }
  }
  const bool deponent = analyse_present(data[0], 0).voice == PresentVoice::deponent;
  const std::size_t most = deponent ? 2 : 3;
  if (data.size() > most) {
    reading.complaint =
        "sobran datos: '" + joined_data(data) + "'; " +
        (deponent ? "un deponente lleva presente y participio perfecto" : "el verbo lleva presente, perfecto y supino");
    return reading;
  }
  data.resize(3);
  if (data[0].empty() && data[1].empty() && data[2].empty()) {
    reading.complaint = "no hay ningún tema del verbo";
    return reading;
  }
  reading.parts = deponent ? PrincipalParts{data[0], "", data[1]} : PrincipalParts{data[0], data[1], data[2]};
  VerbReading typed;
  typed.parts = reading.parts;
  reading.conjugation_answer = decided_conjugation(typed);
  return reading;
}

int run_table_command(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
  StreamSink out_sink(out);
  StreamSink error_sink(errors);
  return run_table_command(arguments, out_sink, error_sink);
}

int run_table_command(const std::vector<std::string>& arguments, TextSink& out, TextSink& errors) {
  const TableCommand command =
      !arguments.empty() && arguments[0] == "conjugar" ? TableCommand::conjugar : TableCommand::declinar;
  const Options options = parse_options(command, arguments);
  if (!options.complaint.empty()) {
    return complain(errors, command, options.complaint);
  }
  if (options.help) {
    out.write(command == TableCommand::declinar ? DeclinarHelp : ConjugarHelp);
    return output_checked(out, errors);
  }
  NominalTables nominal_tables = make_nominal_tables();
  VerbalTables verbal_tables = make_verbal_tables();
  AlternativeEndings alternatives = make_alternative_endings();
  for (const int option : options.alternatives) {
    exchange_alternative_ending(option, nominal_tables, verbal_tables, alternatives);
  }

  // A word the lexicon knows needs no more than its headword: rosa, amo, hic.
  // Options that answer the entry's questions ask for the entry's own analysis.
  const bool answers_given = options.gender || options.genitive_plural_ium || options.conjugation;
  const KnownWord known = answers_given ? KnownWord{} : known_word(command, options.data);
  if (!known.complaint.empty()) {
    return complain(errors, command, known.complaint);
  }
  const auto print_entry = [&](const LexiconEntry& entry) -> std::optional<int> {
    std::optional<Paradigm> paradigm = entry_paradigm(entry, nominal_tables, verbal_tables);
    if (!paradigm) {
      return std::nullopt;
    }
    if (command == TableCommand::conjugar) {
      *paradigm = narrowed(std::move(*paradigm), options.wanted);
      if (paradigm->blocks.empty()) {
        return complain(errors, command, cp437_shown(paradigm->word.entry_line) + NoFormWanted);
      }
    }
    return print_or_complain(*paradigm, options.format, {nominal_tables, verbal_tables}, entry.meaning, out, errors);
  };
  if (known.entry) {
    if (const std::optional<int> status = print_entry(*known.entry)) {
      return *status;
    }
  }
  // A pronoun's whole entry is its own table, which a noun's analysis of
  // the same data would misread (ego, mei as a noun of the second declension).
  if (const std::optional<LexiconEntry> pronoun =
          answers_given ? std::nullopt : pronoun_by_entry(command, options.data)) {
    if (const std::optional<int> status = print_entry(*pronoun)) {
      return *status;
    }
  }

  const EntryReading reading = read_entry_data(command, options.data);
  if (!reading.complaint.empty()) {
    return complain(errors, command, reading.complaint);
  }

  Paradigm paradigm;
  if (command == TableCommand::declinar) {
    Options answered = options;
    if (!answered.gender) {
      answered.gender = gender_of_mark(reading.gender_mark);
      answered.gender_given = "(la marca de género del enunciado)";
    }
    const NounOutcomeOrComplaint declined = decline(reading.noun, answered, reading.gender_mark, nominal_tables);
    if (!declined.noun) {
      return complain(errors, command, declined.complaint);
    }
    if (const auto problem = check_gender_mark(reading.gender_mark, *declined.noun)) {
      return complain(errors, command, cp437_to_utf8(entry_message(*problem)));
    }
    paradigm = noun_paradigm(*declined.noun, nominal_tables);
    if (declined.gender_unasked) {
      paradigm.word.gender = Gender::none;
    }
    if (options.degrees && !add_degrees(paradigm, *declined.noun, nominal_tables)) {
      return complain(errors, command,
                      cp437_shown(declined.noun->entry_text) + ": --grados es para los adjetivos que tienen grados");
    }
  } else {
    const VerbOutcomeOrComplaint conjugated =
        conjugate(reading.parts, reading.conjugation_answer, options, verbal_tables);
    if (!conjugated.verb) {
      return complain(errors, command, conjugated.complaint);
    }
    // The typed parts of a verb the lexicon knows as intransitive have only the impersonal passive.
    VerbState verb = *conjugated.verb;
    learn_from_lexicon(verb, verbal_tables);
    paradigm =
        narrowed(verb_paradigm(verb, verbal_tables, nominal_tables, parts_wanted(options.wanted)), options.wanted);
    if (paradigm.blocks.empty()) {
      return complain(errors, command, cp437_shown(verb.parts_line) + NoFormWanted);
    }
  }
  const std::vector<std::string> meanings = lexicon_meanings(command, paradigm, reading.gender_mark);
  std::string meaning;
  for (const std::string& one : meanings) {
    meaning += (meaning.empty() ? "" : " / ") + one;
  }
  return print_or_complain(paradigm, options.format, {nominal_tables, verbal_tables}, meaning, out, errors);
}

}  // namespace vorsa
