// The table commands' options and data, the questions of the entry screens
// answered from the options, and the paradigm printed. Uses only the Latin
// (inflection/ and tables/) and the code-page conversion: no screen.
#include "app/table_command.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/output_stream.hpp"
#include "app/table_forms.hpp"
#include "app/table_output.hpp"
#include "inflection/text.hpp"
#include "screen/cp437.hpp"
#include "tables/alternative_exchange.hpp"
#include "tables/messages.hpp"

namespace vorsa {

namespace {

// ---- The names the options take ---------------------------------------------

template <typename Value>
struct Named {
  // Written in lower case, because value_named lowers the given text but not this name.
  std::string_view name;
  Value value;
};

constexpr std::array<Named<TableFormat>, 3> FormatNames = {{
    {"texto", TableFormat::text},
    {"json", TableFormat::json},
    {"csv", TableFormat::csv},
}};

// The answers to the genitive-plural question count the genders 1 to 4 in
// the order of its choices; the gender question has only the first two.
constexpr int AdjectiveAnswer = 4;
constexpr std::array<Named<int>, 8> GenderNames = {{
    {"m", 1},
    {"masculino", 1},
    {"f", 2},
    {"femenino", 2},
    {"n", 3},
    {"neutro", 3},
    {"adj", AdjectiveAnswer},
    {"adjetivo", AdjectiveAnswer},
}};
// The -ium choices follow the four -um choices.
constexpr int IumOffset = 4;
// The forms with a hyphen can be given as a separate argument too: parse_options takes the
// argument after an option as its value, whatever it starts with.
constexpr std::array<Named<bool>, 4> GenitivePluralNames = {{
    {"um", false},
    {"-um", false},
    {"ium", true},
    {"-ium", true},
}};
// The conjugations by the numbers of the program: 4 the mixed one in -io.
constexpr std::array<Named<int>, 10> ConjugationNames = {{
    {"1", 1},
    {"primera", 1},
    {"2", 2},
    {"segunda", 2},
    {"3", 3},
    {"tercera", 3},
    {"4", 4},
    {"mixta", 4},
    {"5", 5},
    {"cuarta", 5},
}};
constexpr std::array<Named<MoodTrait>, 4> MoodNames = {{
    {"indicativo", MoodTrait::indicative},
    {"subjuntivo", MoodTrait::subjunctive},
    {"imperativo", MoodTrait::imperative},
    {"nominal", MoodTrait::nominal},
}};
// Several spellings may lead to one tense. Those with a blank match only when they arrive as a
// single argument.
constexpr std::array<Named<TenseTrait>, 9> TenseNames = {{
    {"presente", TenseTrait::present},
    {"imperfecto", TenseTrait::imperfect},
    {"futuro", TenseTrait::future},
    {"perfecto", TenseTrait::perfect},
    {"pluscuamperfecto", TenseTrait::pluperfect},
    {"pluscuamp.", TenseTrait::pluperfect},
    {"futuro-perfecto", TenseTrait::future_perfect},
    {"futuro perfecto", TenseTrait::future_perfect},
    {"fut. perf.", TenseTrait::future_perfect},
}};
constexpr std::array<Named<VoiceTrait>, 3> VoiceNames = {{
    {"activa", VoiceTrait::active},
    {"pasiva", VoiceTrait::passive},
    {"deponente", VoiceTrait::deponent},
}};

// Compares whole names without regard to the case of the given text. A shortened name that is not
// in the list gives nullopt, which set_choice turns into a complaint.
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
  // For a text of blanks only, the search gives npos, and adding 1 wraps it to 0, so the whole
  // text is erased. A blank at the start of other text stays, as one blank.
  text.erase(text.find_last_not_of(' ') + 1);
  return cp437_to_utf8(text);
}

// ---- Options ------------------------------------------------------------------

struct Options {
  TableFormat format = TableFormat::text;
  bool help = false;
  std::optional<int> gender;  // 1 to 4, see GenderNames
  std::string gender_given;   // UTF-8, as given
  std::optional<bool> genitive_plural_ium;
  std::optional<int> conjugation;
  // Filled only with the traits that were asked for; run_table_command narrows the verb's paradigm
  // by it.
  FormTraits wanted;
  std::vector<int> alternatives;
  std::vector<std::string> data;  // UTF-8, as given
  // Doubles as the stop signal: once it is not empty, parse_options reads no further and
  // run_table_command ends with the error status.
  std::string complaint;          // UTF-8; the first usage error found
};

constexpr std::string_view DeclinarHelp =
    "Uso: vorsa declinar DATO DATO [DATO] [opciones]\n"
    "Escribe la declinación de un nombre o adjetivo latino, con los datos de su\n"
    "enunciado como los pide la pantalla de entrada:\n"
    "  vorsa declinar rosa rosae --genero f\n"
    "  vorsa declinar bonus bona bonum\n"
    "  vorsa declinar dulcis dulce\n"
    "  vorsa declinar rex regis --genero m\n"
    "  vorsa declinar pes pedis --genero m --genitivo-plural um\n"
    "\n"
    "  --genero m|f|n|adj         el género, cuando las terminaciones no lo deciden\n"
    "  --genitivo-plural um|ium   con --genero, para los nombres de la tercera en -is\n"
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
    "nom.pl.n, y .mf para la columna masculino-femenino.\n"
    "Estado de salida: 0 bien, 2 un error en las opciones o en los datos, o una\n"
    "tabla que no se pudo escribir.\n";

constexpr std::string_view ConjugarHelp =
    "Uso: vorsa conjugar PRESENTE [PERFECTO] [SUPINO] [opciones]\n"
    "     vorsa conjugar PRESENTE [PARTICIPIO] [opciones]        (deponentes)\n"
    "Escribe la conjugación de un verbo latino a partir de sus temas, como los\n"
    "pide la pantalla de entrada; un tema que falta se escribe -:\n"
    "  vorsa conjugar amo amavi amatum --conjugacion 1\n"
    "  vorsa conjugar sequor secutus --conjugacion 3\n"
    "  vorsa conjugar - coepi coeptum\n"
    "\n"
    "  --conjugacion N            cuando el presente no la decide: 1 primera,\n"
    "                             2 segunda, 3 tercera, 4 mixta (3ª m.), 5 cuarta\n"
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
    "inf.fut.act ... gerund gerundive ptc.pres ptc.perf ptc.fut supine, y sus\n"
    "casos: gerund.gen, supine.u, ptc.fut.nom.sg.m.\n"
    "Estado de salida: 0 bien, 2 un error en las opciones o en los datos, o una\n"
    "tabla que no se pudo escribir.\n";

// Stores the value of one option, or leaves a complaint and returns false. The option must already
// have passed takes_option, because any name not tested below is handled as --alternativas.
bool set_choice(Options& options, const std::string& option, const std::string& value) {
  const auto bad = [&](std::string_view expected) {
    options.complaint = option + ": '" + shown(value) + "' no es " + std::string(expected);
    return false;
  };
  if (option == "--formato") {
    const auto format = value_named(FormatNames, value);
    // The comma operator stores the format and then yields true, so one expression covers both
    // outcomes. The mood, tense and voice below work the same way.
    return format ? (options.format = *format, true) : bad("texto, json ni csv");
  }
  if (option == "--genero") {
    options.gender = value_named(GenderNames, value);
    // Kept for decline, which may still refuse a valid gender when the noun's question does not
    // offer it and then quotes what was given.
    options.gender_given = shown(value);
    return options.gender ? true : bad("m, f, n ni adj");
  }
  if (option == "--genitivo-plural") {
    options.genitive_plural_ium = value_named(GenitivePluralNames, value);
    return options.genitive_plural_ium ? true : bad("um ni ium");
  }
  if (option == "--conjugacion") {
    options.conjugation = value_named(ConjugationNames, value);
    return options.conjugation ? true : bad("una conjugación de 1 a 5");
  }
  if (option == "--modo") {
    const auto mood = value_named(MoodNames, value);
    return mood ? (options.wanted.mood = *mood, true) : bad("indicativo, subjuntivo, imperativo ni nominal");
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
  // The comparison includes the end of the text, so that an empty piece is seen and refused. For
  // "1," the first piece is "1", start becomes 2, equal to the size, and the second piece is
  // empty. An empty value is refused in the same way.
  while (start <= value.size()) {
    // When no comma is left, find gives npos, and the minimum turns it into the end of the text.
    const std::size_t end = std::min(value.find(',', start), value.size());
    const std::string number = value.substr(start, end - start);
    // Exactly one character is accepted, so "10" or " 2" is refused and not read in part.
    const bool digit =
        number.size() == 1 && number[0] >= '0' + FirstAlternativeOption && number[0] <= '0' + LastAlternativeOption;
    if (!digit) {
      options.complaint = "--alternativas: '" + shown(number) + "' no es un número de opción de 1 a 7";
      return false;
    }
    // Keeps the order of first mention and drops repeats: "3,1,3" gives 3 and 1. Each option thus
    // reaches exchange_alternative_ending once.
    if (seen.insert(number[0] - '0').second) {
      options.alternatives.push_back(number[0] - '0');
    }
    start = end + 1;
  }
  return true;
}

// Tells whether the command knows the option: the common names are tried first, then those of its
// own command. The empty names only fill out the arrays and are skipped in the search.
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

// Sorts the arguments into options and data, starting at 1 because argument 0 is the command word.
// The first complaint ends the reading, so later arguments are not looked at.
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
    // From here on everything is data, even an argument that begins with two hyphens.
    if (argument == "--") {
      only_data = true;
      continue;
    }
    if (argument == "--ayuda" || argument == "--help") {
      // Both spellings of the help option are recorded under one name, so giving one of each also
      // counts as a repetition.
      if (given_before("--ayuda")) {
        break;
      }
      options.help = true;
      continue;
    }
    const std::size_t equals = argument.find('=');
    // Without "=" the position is npos and substr returns the whole argument. With "--genero=f"
    // the option is "--genero" and the value "f"; with "--genero=" the value is empty, and
    // set_choice refuses it.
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
      // Takes the next argument and moves the index past it, so that it is not read again as a
      // datum or an option.
      value = arguments[++i];
    } else {
      options.complaint = "la opción " + option + " necesita un valor";
      break;
    }
    // The result can be ignored, because a refused value has left a complaint and the loop's
    // condition tests for one.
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
  for (const char character : utf8_to_cp437(utf8_text)) {
    if (character == '\t') {
      // Counts from the text typed so far: after two characters a tab adds six blanks, and after
      // eight it adds eight.
      typed.append(8 - typed.size() % 8, ' ');
    } else if (static_cast<unsigned char>(character) >= 0x20) {
      // The cast in the test matters: accented letters lie above 0x7F in the code page, and as a
      // signed char they would be negative and be dropped as control characters.
      typed += character;
    }
  }
  return typed;
}

// Converts to the code page and back, so that a message shows the text as the program reads it,
// without control characters and with its tabs widened.
std::string shown(std::string_view utf8_text) { return quoted_input(cp437_to_utf8(as_typed(utf8_text))); }

// Takes data already in the code page and gives UTF-8 for a message, unlike joined_typed, whose
// result stays in the code page for the dictionary readers.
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
  // Set when the noun could be declined; otherwise it is empty and the complaint says why. Callers
  // test this member first.
  std::optional<NounState> noun;
  std::string complaint;
};

// Lists each choice of the pending question beside the options that would pick it, so that a
// complaint shows how to complete the command.
std::string noun_choices(const NounAnalysis& analysis) {
  std::string text;
  const auto choices = analysis.choices();
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    std::string answer;
    if (analysis.question == NounQuestion::gender) {
      answer = number == 1 ? "--genero m" : "--genero f";
    } else {
      // Undoes the numbering that decline uses for its answer. Choice 6 gives 5 % 4 + 1 = 2, the
      // feminine, and being above 4 it takes -ium; choice 4 gives the adjective with -um.
      const int gender = (number - 1) % IumOffset + 1;
      static constexpr std::array<std::string_view, 5> Genders = {"", "m", "f", "n", "adj"};
      answer = "--genero " + std::string(Genders.at(static_cast<std::size_t>(gender))) + " --genitivo-plural " +
               (number > IumOffset ? "ium" : "um");
    }
    text += (i == 0 ? "" : " | ") + cp437_shown(choices[i]) + " (" + answer + ")";
  }
  return text;
}

// The --genero answer a gender mark of the entry gives (m. 1, f. 2, n. 3).
std::optional<int> gender_of_mark(GenderMark mark) {
  // A common gender is left without an answer, as no mark at all is: it does not pick one gender,
  // so decline still has to ask for --genero if the question arises.
  switch (mark) {
    case GenderMark::masculine: return 1;
    case GenderMark::feminine: return 2;
    case GenderMark::neuter: return 3;
    case GenderMark::none:
    case GenderMark::common: break;
  }
  return std::nullopt;
}

// Stands in for the entry screen: it analyses the entry, answers the question that comes back from
// the options, and analyses again with the answer added. It ends with a noun, or with a complaint
// when an answer is missing or does not fit.
NounOutcomeOrComplaint decline(const NounEntry& entry, const Options& options, const NominalTables& tables) {
  NounAnswers answers;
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
    if (analysis.question == NounQuestion::gender) {
      const std::string question = "¿Qué género tiene este nombre? " + noun_choices(analysis);
      if (!options.gender) {
        return {std::nullopt, word + ": falta --genero. " + question};
      }
      // The gender question offers fewer answers than --genero accepts, so a value that
      // parse_options let through can still be out of range here.
      if (*options.gender > static_cast<int>(GenderChoices.size())) {
        return {std::nullopt,
                word + ": --genero " + options.gender_given + " no es una de las respuestas. " + question};
      }
      answers.gender = *options.gender;
    } else {
      const std::string question = cp437_shown(analysis.noun.entry_text + "  es un") + ": " + noun_choices(analysis);
      if (!options.gender || !options.genitive_plural_ium) {
        return {std::nullopt, word + ": faltan --genero y --genitivo-plural. " + question};
      }
      // The choices are numbered with the four -um answers first and the four -ium answers after
      // them: masculine with -ium is 1 + 4 = 5, feminine with -um is 2.
      answers.genitive_plural = *options.gender + (*options.genitive_plural_ium ? IumOffset : 0);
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
  // An answer of 0 means that none is given yet, which shows whether the present decides its
  // conjugation alone. If it does, neither the option nor the dictionary's answer is used.
  PresentAnalysis present = analyse_present(parts.present, 0);
  // The dictionary's answer serves only when --conjugacion was not given, so the option takes
  // precedence over what the entry implies.
  if (present.needs_conjugation() && !options.conjugation && dictionary_answer != 0) {
    present = analyse_present(parts.present, dictionary_answer);
  }
  if (present.needs_conjugation()) {
    std::string choices = "Posibilidades: ";
    int answer = 0;
    for (std::size_t i = 0; i < present.choices.size(); ++i) {
      const ConjugationChoice& choice = present.choices[i];
      choices += (i == 0 ? "" : " | ") + cp437_shown(choice.line) + " (--conjugacion " +
                 std::to_string(choice.conjugation) + ")";
      // The answer is the position in the list, counted from 1, and not the number of the
      // conjugation. If the choices were conjugations 1 and 3, --conjugacion 3 would give answer
      // 2. An option not given equals no choice.
      if (options.conjugation == choice.conjugation) {
        answer = static_cast<int>(i) + 1;
      }
    }
    const std::string word = cp437_to_utf8(parts.present);
    if (!options.conjugation) {
      return {std::nullopt, word + ": falta --conjugacion. " + choices};
    }
    if (answer == 0) {
      return {std::nullopt, word + ": --conjugacion " + std::to_string(*options.conjugation) +
                                " no es una de las posibilidades. " + choices};
    }
    present = analyse_present(parts.present, answer);
  }
  return {make_verb(parts, present, tables), ""};
}

// 0 when all that was printed went out; otherwise one line with the
// system's reason.
int output_checked(std::ostream& out, std::ostream& errors) {
  if (const auto why = output_failure(out)) {
    errors << message::Prefix << message::fill(message::OutputNotWritten, {*why}) << "\n";
    return NotWrittenStatus;
  }
  return 0;
}

int complain(std::ostream& errors, TableCommand command, const std::string& complaint) {
  errors << "vorsa " << (command == TableCommand::declinar ? "declinar" : "conjugar") << ": " << complaint << "\n";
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

}  // namespace

bool is_table_command(std::string_view word) { return word == "declinar" || word == "conjugar"; }

// Turns the raw data into a noun entry or principal parts, or leaves a complaint. It checks only
// how many data there are and how they read; the questions of gender and conjugation are left to
// decline and conjugate.
EntryReading read_entry_data(TableCommand command, const std::vector<std::string>& utf8_data) {
  EntryReading reading;
  std::vector<std::string> data;
  for (const std::string& datum : utf8_data) {
    data.push_back(as_typed(datum));
    // Tested after the conversion, so a datum made only of control characters counts as empty too.
    if (data.back().empty()) {
      reading.complaint = "un dato está vacío";
      return reading;
    }
    // The length is that of the code-page text, with one byte for each character, so an accented
    // letter counts once and not as its two UTF-8 bytes.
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
        reading.complaint = cp437_to_utf8(dictionary.problem->message);
        return reading;
      }
      // The dictionary reading replaces the arguments, so the counts below are of the data it
      // found and not of the words on the command line. The gender mark travels apart from them.
      data = dictionary.data;
      reading.gender_mark = dictionary.gender;
    }
    if (data.size() < 2) {
      reading.complaint = data.empty() ? "faltan los datos del enunciado, p. ej. 'vorsa declinar rosa rosae'"
                                       : "falta el segundo dato del enunciado";
      return reading;
    }
    // Decides how many data the entry must have, two or three. The third is read further down only
    // when it is wanted and the count has been checked.
    const bool third = needs_third_datum(lower_case(data[0]), lower_case(data[1]));
    if (third && data.size() == 2) {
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
      reading.complaint = cp437_to_utf8(dictionary.problem->message);
      return reading;
    }
    reading.parts = dictionary.parts;
    // Passed on to conjugate, which uses it if the present alone leaves the conjugation open.
    reading.conjugation_answer = dictionary.conjugation_answer;
    if (reading.parts.present.empty() && reading.parts.perfect.empty() && reading.parts.supine.empty()) {
      reading.complaint = "no hay ningún tema del verbo";
    }
    return reading;
  }
  for (std::string& datum : data) {
    if (datum == "-") {
      datum.clear();
    }
  }
  // Voice 2 is the deponent, which has no perfect of its own in the entry and so takes at most two
  // parts. The present must be analysed before the count can be judged.
  const bool deponent = analyse_present(data[0], 0).voice == 2;
  const std::size_t most = deponent ? 2 : 3;
  if (data.size() > most) {
    reading.complaint =
        "sobran datos: '" + joined_data(data) + "'; " +
        (deponent ? "un deponente lleva presente y participio perfecto" : "el verbo lleva presente, perfecto y supino");
    return reading;
  }
  // Fills the parts not written with empty texts, so that the three positions can be read below
  // however few were given.
  data.resize(3);
  if (data[0].empty() && data[1].empty() && data[2].empty()) {
    reading.complaint = "no hay ningún tema del verbo";
    return reading;
  }
  // A deponent's second datum is its participle, which goes in the supine's place and leaves the
  // perfect empty: "sequor -" gives the present alone.
  reading.parts = deponent ? PrincipalParts{data[0], "", data[1]} : PrincipalParts{data[0], data[1], data[2]};
  return reading;
}

// Goes from options to data, then to tables and paradigm, and ends at the first complaint. Nothing
// but the help is written to the output before the paradigm is complete, so a refused command
// leaves no partial table there.
int run_table_command(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
  const TableCommand command =
      !arguments.empty() && arguments[0] == "conjugar" ? TableCommand::conjugar : TableCommand::declinar;
  const Options options = parse_options(command, arguments);
  // Comes before the help, so a wrong option is reported even when --ayuda was also given.
  if (!options.complaint.empty()) {
    return complain(errors, command, options.complaint);
  }
  if (options.help) {
    out << (command == TableCommand::declinar ? DeclinarHelp : ConjugarHelp);
    return output_checked(out, errors);
  }
  const EntryReading reading = read_entry_data(command, options.data);
  if (!reading.complaint.empty()) {
    return complain(errors, command, reading.complaint);
  }

  // The tables are made anew for each command, so the exchanges below last only for this call.
  // Both sets are needed by either command, since each paradigm is built from the two.
  NominalTables nominal_tables = make_nominal_tables();
  VerbalTables verbal_tables = make_verbal_tables();
  AlternativeEndings alternatives = make_alternative_endings();
  for (const int option : options.alternatives) {
    exchange_alternative_ending(option, nominal_tables, verbal_tables, alternatives);
  }

  Paradigm paradigm;
  if (command == TableCommand::declinar) {
    // A copy, so that the entry's gender mark can stand in for a missing --genero. An explicit
    // option is kept, and the text set with the mark is what a complaint would show in place of a
    // typed value.
    Options answered = options;
    if (!answered.gender) {
      answered.gender = gender_of_mark(reading.gender_mark);
      answered.gender_given = "(la marca de género del enunciado)";
    }
    const NounOutcomeOrComplaint declined = decline(reading.noun, answered, nominal_tables);
    if (!declined.noun) {
      return complain(errors, command, declined.complaint);
    }
    // The mark is compared with the finished noun as well, because the gender may have come from
    // --genero or from the endings and not from the mark.
    if (const auto problem = check_gender_mark(reading.gender_mark, *declined.noun)) {
      return complain(errors, command, cp437_to_utf8(problem->message));
    }
    paradigm = noun_paradigm(*declined.noun, nominal_tables, verbal_tables);
  } else {
    const VerbOutcomeOrComplaint conjugated =
        conjugate(reading.parts, reading.conjugation_answer, options, verbal_tables);
    if (!conjugated.verb) {
      return complain(errors, command, conjugated.complaint);
    }
    paradigm = narrowed(verb_paradigm(*conjugated.verb, verbal_tables, nominal_tables), options.wanted);
    // Traits that are valid one by one may have no form in common for this verb. That is reported
    // as an error, so that an empty table is not printed as a success.
    if (!has_forms(paradigm)) {
      return complain(errors, command,
                      cp437_shown(conjugated.verb->parts_line) + ": ninguna forma con ese modo, tiempo y voz");
    }
  }
  print_paradigm(paradigm, options.format, out);
  return output_checked(out, errors);
}

}  // namespace vorsa
