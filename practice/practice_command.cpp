// vorsa practicar and vorsa corregir: the words of --palabra or the
// examples, one round chosen from the seed, printed or marked.
#include "practice/practice_command.hpp"

#include <charconv>
#include <optional>

#include "practice/marking.hpp"
#include "practice/round.hpp"
#include "screen/cp437.hpp"
#include "shell/paradigm_text.hpp"

namespace vorsa {

namespace {

// Runs the two worksheet commands: the options are parsed, the words and the progress read, a
// round drawn from them, and its questions are then printed or marked. Marking draws the round
// again instead of reading a stored one, so it meets the same questions only with the same words,
// progress, day, seed and count. Questions hold indices into the word list, which therefore must
// not change once the round is drawn. Answers are recorded in memory first and the progress file
// is written after the last one.
constexpr std::string_view Help =
    "Uso: vorsa practicar [opciones]\n"
    "     vorsa corregir [opciones] < respuestas\n"
    "practicar escribe una ronda de preguntas de \"Escribir formas\" y sus respuestas;\n"
    "corregir, con las mismas opciones, lee las respuestas del alumno, una por\n"
    "línea en el orden de las preguntas, y escribe la corrección.\n"
    "\n"
    "  --palabra DATOS     una palabra como la da el diccionario (\"rosa, -ae f.\",\n"
    "                      \"amo, -as, -are, -avi, -atum\"); tantas como se quiera;\n"
    "                      sin ninguna, los ejemplos del programa\n"
    "  --preguntas N       preguntas de la ronda (10)\n"
    "  --semilla S         la semilla de la elección (1): la misma da la misma ronda\n"
    "  --formato F         texto (hoja numerada y respuestas) o json\n"
    "  --progreso FICHERO  el progreso del alumno: primero lo que toca repasar;\n"
    "                      corregir anota en él las respuestas\n"
    "  --fecha AAAA-MM-DD  el día de la ronda (hoy)\n"
    "  --ayuda             esta ayuda\n";

constexpr int MostQuestions = 1000;

// What the arguments ask for, with the defaults the help text names. When `complaint` is not empty
// the parsing stopped early and the other fields are not to be used.
struct Options {
  bool help = false;
  bool correct = false;
  int questions = 10;
  std::uint64_t seed = 1;
  bool json = false;
  std::vector<std::string> words;  // UTF-8
  std::string progress_file;
  std::optional<Day> day;
  std::string complaint;
};

// The whole text must be the number: "12a" fails because the reading stops before its end, a value
// too large for the type fails with an error, and "-1" fails for an unsigned type. An empty text
// gives nullopt too.
template <typename Number>
std::optional<Number> number_of(const std::string& text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

// Reads options in pairs of name and value and stops at the first complaint. A repeated option
// replaces the earlier value, except --palabra, which adds a word each time. `arguments` must hold
// at least the command word, or at(0) throws.
Options parse_options(const std::vector<std::string>& arguments) {
  Options options;
  options.correct = arguments.at(0) == "corregir";
  for (std::size_t i = 1; i < arguments.size() && options.complaint.empty(); ++i) {
    const std::string& option = arguments[i];
    // Handled before the test for a value, since help takes none. Reading goes on, so a bad option
    // further along still gives a complaint.
    if (option == "--ayuda" || option == "--help") {
      options.help = true;
      continue;
    }
    if (i + 1 >= arguments.size()) {
      options.complaint =
          option.starts_with("--") ? "la opción " + option + " necesita un valor" : "no entiendo '" + option + "'";
      break;
    }
    // The next argument is taken as the value whatever it looks like: after --palabra, even
    // "--ayuda" is a word.
    const std::string& value = arguments[++i];
    if (option == "--palabra") {
      options.words.push_back(value);
    } else if (option == "--preguntas") {
      const auto count = number_of<int>(value);
      // Zero is refused because it means a round without end, and worksheet collects questions
      // until the round stops giving them.
      if (!count || *count < 1 || *count > MostQuestions) {
        options.complaint = "--preguntas " + value + ": un número de 1 a " + std::to_string(MostQuestions);
      } else {
        options.questions = *count;
      }
    } else if (option == "--semilla") {
      const auto seed = number_of<std::uint64_t>(value);
      if (!seed) {
        options.complaint = "--semilla " + value + ": un número entero no negativo";
      } else {
        options.seed = *seed;
      }
    } else if (option == "--formato") {
      if (value != "texto" && value != "json") {
        options.complaint = "--formato " + value + ": texto o json";
      }
      options.json = value == "json";
    } else if (option == "--progreso") {
      options.progress_file = value;
    } else if (option == "--fecha") {
      options.day = parse_day(value);
      if (!options.day) {
        options.complaint = "--fecha " + value + ": una fecha AAAA-MM-DD";
      }
    } else {
      options.complaint = "no entiendo '" + option + "'; pruebe 'vorsa " + arguments[0] + " --ayuda'";
    }
  }
  return options;
}

// A JSON string of a text typed as UTF-8; a byte that is no part of a
// UTF-8 character (a student's file in another code) becomes U+FFFD.
std::string json_string(std::string_view utf8_text) {
  std::string text = "\"";
  std::size_t pos = 0;
  while (pos < utf8_text.size()) {
    const std::size_t start = pos;
    // Decoding moves `pos` past the bytes it used, so start to pos is the character as it was
    // typed, ready to be copied unchanged.
    const char32_t code_point = decode_utf8(utf8_text, pos);
    if (code_point == U'"' || code_point == U'\\') {
      text += '\\';
      text += static_cast<char>(code_point);
    } else if (code_point < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(code_point));
      // The decoder gives U+FFFD for bad bytes and for a genuine U+FFFD alike; comparing the bytes
      // tells them apart, and the genuine one is copied below.
      text += escaped;
    } else if (code_point == 0xFFFD && utf8_text.substr(start, pos - start) != "\xEF\xBF\xBD") {
      text += "\\ufffd";
    } else {
      text += utf8_text.substr(start, pos - start);
    }
  }
  return text + "\"";
}

std::string utf8(std::string_view cp437_text) { return cp437_to_utf8(cp437_text); }

// "el dativo plural", "la 3ª persona ...", as the sentence says it.
std::string other_form_text(const FormId& id) {
  const std::string name = slot_name(id);
  // The article follows from how the name begins: a person's digit 1 to 3 or "perif" takes "la",
  // anything else "el". The result is still CP437, and the caller converts it.
  const bool feminine = !name.empty() && ((name[0] >= '1' && name[0] <= '3') || name.starts_with("perif"));
  return (feminine ? "la " : "el ") + name;
}

// Right-aligns the number with its point in four places: 7 gives "  7. " and 12 gives " 12. ". The
// test on the size keeps the unsigned subtraction from wrapping at 1000, whose text is already
// five long.
std::string numbered(int number) {
  std::string text = std::to_string(number) + ".";
  return std::string(text.size() < 4 ? 4 - text.size() : 0, ' ') + text + " ";
}

// The questions of the round as a worksheet prints them: each answered
// right, so that no missed form comes back and the order is the seed's alone.
std::vector<Question> worksheet(std::span<const PracticeWord> words, const Progress& progress, Day today,
                                const Options& options) {
  // A default choice has every option on, so the words given are not narrowed by kind or form; the
  // number of questions comes from the options and not from the choice.
  Round round(words, PracticeChoice{}, progress, today, options.seed, options.questions);
  std::vector<Question> questions;
  while (const auto question = round.next()) {
    questions.push_back(*question);
    round.answered(*question, true);
  }
  return questions;
}

// The question must come from a round over this same list in this same order, since neither index
// is checked. The reference lives as long as the words do.
const ParadigmCell& cell_of(std::span<const PracticeWord> words, const Question& question) {
  return words[question.word].paradigm.cells[question.cell];
}

void print_questions(std::span<const PracticeWord> words, const std::vector<Question>& questions,
                     const Options& options, std::ostream& out) {
  // JSON puts each answer beside its question; the text sheet below prints all the questions first
  // and then the answers under the same numbers.
  if (options.json) {
    out << "{\"schema\": 1, \"semilla\": " << options.seed << ", \"preguntas\": [";
    for (std::size_t i = 0; i < questions.size(); ++i) {
      const ParadigmCell& cell = cell_of(words, questions[i]);
      out << (i == 0 ? "" : ", ") << "{\"palabra\": " << json_string(utf8(words[questions[i].word].name))
          << ", \"clave\": " << json_string(key_text(cell.id))
          << ", \"pregunta\": " << json_string(utf8(slot_name(cell.id)))
          << ", \"respuesta\": " << json_string(utf8(cell.form.whole())) << ", \"alternativas\": [";
      for (std::size_t k = 0; k < cell.alternatives.size(); ++k) {
        out << (k == 0 ? "" : ", ") << json_string(utf8(cell.alternatives[k].whole()));
      }
      out << "]}";
    }
    out << "]}\n";
    return;
  }
  out << "Escribe cada forma (semilla " << options.seed << "):\n";
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const ParadigmCell& cell = cell_of(words, questions[i]);
    out << numbered(static_cast<int>(i) + 1) << utf8(words[questions[i].word].name) << ": " << utf8(slot_name(cell.id))
        << "\n";
  }
  out << "\nRespuestas:\n";
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const ParadigmCell& cell = cell_of(words, questions[i]);
    out << numbered(static_cast<int>(i) + 1) << utf8(cell.form.whole());
    for (std::size_t k = 0; k < cell.alternatives.size(); ++k) {
      // Alternatives go in one bracket: a form x with y and z prints as "x (o y, z)", and the
      // bracket is left out when there are none.
      out << (k == 0 ? " (o " : ", ") << utf8(cell.alternatives[k].whole());
    }
    out << (cell.alternatives.empty() ? "" : ")") << "\n";
  }
}

// Takes one line of input for each question, in order, and marks and records them all before
// printing anything. Lines beyond the last question are not read. Returns the number of right
// answers.
int print_marking(std::span<const PracticeWord> words, const std::vector<Question>& questions, std::istream& in,
                  const Options& options, Progress& progress, Day today, std::ostream& out) {
  int right = 0;
  std::vector<std::string> lines;
  std::vector<Marking> markings;
  for (const Question& question : questions) {
    std::string line;
    // When the input ends early the remaining questions are marked as empty answers, so the total
    // stays the length of the round.
    if (!std::getline(in, line)) {
      line.clear();
    }
    // A file with CRLF line ends leaves the carriage return on the line, where it would count as a
    // letter of the answer.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    const ParadigmCell& cell = cell_of(words, question);
    // The marking works on the CP437 text, while `lines` keeps the answer as typed so that it can
    // be echoed in UTF-8.
    markings.push_back(mark_answer(words[question.word].paradigm, cell, typed_cp437(line)));
    lines.push_back(line);
    right += markings.back().right ? 1 : 0;
    record_answer(progress, words[question.word].name, key_text(cell.id), markings.back().right, today);
  }
  if (options.json) {
    out << "{\"schema\": 1, \"aciertos\": " << right << ", \"total\": " << questions.size() << ", \"respuestas\": [";
    for (std::size_t i = 0; i < questions.size(); ++i) {
      const ParadigmCell& cell = cell_of(words, questions[i]);
      const Marking& marking = markings[i];
      out << (i == 0 ? "" : ", ") << "{\"clave\": " << json_string(key_text(cell.id))
          << ", \"respuesta\": " << json_string(utf8(cell.form.whole())) << ", \"dada\": " << json_string(lines[i])
          << ", \"bien\": " << (marking.right ? "true" : "false")
          << ", \"otra_forma\": " << (marking.other_form ? json_string(key_text(*marking.other_form)) : "null") << "}";
    }
    out << "]}\n";
    return right;
  }
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const ParadigmCell& cell = cell_of(words, questions[i]);
    const Marking& marking = markings[i];
    out << numbered(static_cast<int>(i) + 1) << (lines[i].empty() ? "(sin respuesta)" : lines[i]);
    if (marking.right) {
      out << ": bien\n";
      continue;
    }
    out << ": mal; es " << utf8(cell.form.whole());
    if (marking.other_form) {
      out << ". Eso es " << utf8(other_form_text(*marking.other_form));
    }
    out << "\n";
  }
  out << right << " de " << questions.size() << "\n";
  return right;
}

}  // namespace

bool is_practice_command(std::string_view word) { return word == "practicar" || word == "corregir"; }

// Everything that can be refused, options and words alike, is checked before the progress file is
// read or a question printed, so a return of 2 leaves both the output and that file untouched.
int run_practice_command(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                         std::ostream& errors) {
  const Options options = parse_options(arguments);
  const std::string command = "vorsa " + arguments.at(0) + ": ";
  // Comes before the help, so --ayuda beside a bad option gives the complaint and 2.
  if (!options.complaint.empty()) {
    errors << command << options.complaint << "\n";
    return 2;
  }
  if (options.help) {
    out << Help;
    out.flush();
    return out ? 0 : 1;
  }
  const NominalTables nominal_tables = make_nominal_tables();
  const VerbalTables verbal_tables = make_verbal_tables();
  const PracticeTables tables{nominal_tables, verbal_tables};
  std::vector<PracticeWord> words;
  for (const std::string& datum : options.words) {
    WordReading reading = word_of_entry(typed_cp437(datum), tables);
    if (!reading.word) {
      errors << command << "--palabra \"" << datum << "\": " << utf8(reading.complaint) << "\n";
      return 2;
    }
    words.push_back(std::move(*reading.word));
  }
  if (words.empty()) {
    words = example_words(tables);
  }
  Progress progress;
  if (!options.progress_file.empty()) {
    ProgressFileReading reading = read_progress_file(options.progress_file);
    // Complaints about the progress file do not stop the command; it goes on with whatever
    // progress the reading gave.
    for (const std::string& complaint : reading.complaints) {
      errors << "vorsa: " << complaint << "\n";
    }
    progress = std::move(reading.progress);
  }
  // A day given by option makes the round repeatable later; without one, the clock's day enters
  // the choice of questions.
  const Day today = options.day ? *options.day : today_by_clock();
  // The questions must be drawn before any answer is recorded, because recording changes the
  // progress they are drawn from.
  const std::vector<Question> questions = worksheet(words, progress, today, options);
  if (options.correct) {
    print_marking(words, questions, in, options, progress, today, out);
    // Printing a worksheet leaves the progress file alone; it is rewritten here, after marking,
    // and only when one was named.
    if (!options.progress_file.empty()) {
      if (const auto complaint = write_progress_file(options.progress_file, format_progress(progress))) {
        errors << "vorsa: " << *complaint << "\n";
      }
    }
  } else {
    print_questions(words, questions, options, out);
  }
  // Flushed before the test, so that a failure to write text still in the buffer is noticed.
  out.flush();
  if (!out) {
    errors << command << "no se pudo escribir\n";
    return 1;
  }
  return 0;
}

}  // namespace vorsa
