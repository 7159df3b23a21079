// The options of the reading commands, the forms read against the lexicon
// and the answer printed as text, JSON or CSV (UTF-8).
#include "terminal/reading_command.hpp"

#include <algorithm>
#include <optional>

#include "inflection/entry_text.hpp"
#include "reading/form_reading.hpp"
#include "screen/cp437.hpp"
#include "shell/entry_messages.hpp"
#include "shell/reading_text.hpp"
#include "terminal/text_formats.hpp"

namespace vorsa {

namespace {

// Answers the two commands that look words up in the lexicon: one explains given Latin forms, the
// other finds lemmas by headword or Spanish meaning. The arguments are first turned into one
// Options value, which carries either the request or the first complaint. Each datum is then
// checked, and only after that is anything printed, so a refused run leaves the output untouched.
// Words are held in code page 437 from parsing on; the text format converts them to UTF-8 as it
// prints, while the JSON and CSV printers hand them to json_string and csv_field.
enum class Format { text, json, csv };

// Longer than any Latin word with its enclitic.
constexpr std::size_t LongestDatum = 40;

// A non-empty complaint makes the rest of the values void: run_reading_command looks at it before
// anything else.
struct Options {
  Format format = Format::text;
  bool spanish = false;  // buscar --es
  bool help = false;
  std::vector<std::string> data;  // code page 437
  std::string complaint;          // UTF-8
};

// Both help texts go out exactly as written here, without the code page conversion that lexicon
// text needs.
constexpr std::string_view AnalizarHelp =
    "Uso: vorsa analizar FORMA... [--formato texto|json|csv]\n"
    "Dice qué es cada forma latina según las palabras del léxico de Vorsa: el\n"
    "enunciado, el significado y la forma como la escribe un análisis escolar.\n"
    "  vorsa analizar amavissent hostium eius\n"
    "Se separan los enclíticos -que, -ne, -ve. Estado de salida: 0 bien (también\n"
    "cuando ninguna palabra tiene la forma), 2 un error en las opciones o en los datos.\n";

constexpr std::string_view BuscarHelp =
    "Uso: vorsa buscar PALABRA [--es] [--formato texto|json|csv]\n"
    "Busca una palabra del léxico por su enunciado latino o, con --es, por una\n"
    "palabra castellana de su significado:\n"
    "  vorsa buscar populus\n"
    "  vorsa buscar --es guerra\n"
    "Estado de salida: 0 bien, 2 un error en las opciones o en los datos.\n";

// Starts at 1 because argument 0 is the command word, and stops at the first complaint, so the
// user is told of one mistake at a time.
Options parse(const std::vector<std::string>& arguments, bool buscar) {
  Options options;
  bool format_given = false;
  for (std::size_t i = 1; i < arguments.size() && options.complaint.empty(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--ayuda" || argument == "--help") {
      options.help = true;
    } else if (buscar && argument == "--es") {
      if (options.spanish) {
        options.complaint = "la opción --es está dos veces";
      }
      options.spanish = true;
    } else if (argument == "--formato" || argument.starts_with("--formato=")) {
      std::string value;
      // "--formato" has 9 characters, so a longer argument has its "=" at index 9 and its value
      // from 10: "--formato=csv" gives "csv". "--formato=" gives an empty value, which is refused
      // below as no format.
      if (argument.size() > 9) {
        value = argument.substr(10);
      } else if (i + 1 < arguments.size()) {
        // Takes the next argument whatever it is, so "--formato --es" is reported as a bad format
        // value and not read as two options.
        value = arguments[++i];
      } else {
        options.complaint = "la opción --formato necesita un valor";
        // Leaves at once, since the checks below would replace this complaint with one about an
        // empty value.
        break;
      }
      if (format_given) {
        options.complaint = "la opción --formato está dos veces";
      } else if (value == "texto" || value == "json" || value == "csv") {
        options.format = value == "texto" ? Format::text : value == "json" ? Format::json : Format::csv;
      } else {
        // Cut while in code page 437, where a character is one byte; cutting the UTF-8 text could
        // split an accented letter.
        options.complaint = "--formato: '" + cp437_to_utf8(typed_utf8_to_cp437(value).substr(0, LongestDatum)) +
                            "' no es texto, json ni csv";
      }
      format_given = true;
    } else if (argument.starts_with("--")) {
      // With analizar, --es ends here too, as the branch above accepts it for buscar alone.
      options.complaint = "opción desconocida '" +
                          cp437_to_utf8(typed_utf8_to_cp437(argument).substr(0, LongestDatum)) + "'; prueba 'vorsa " +
                          (buscar ? "buscar" : "analizar") + " --ayuda'";
    } else {
      // A single dash does not make an option, so "-que" is kept as a datum.
      options.data.push_back(typed_utf8_to_cp437(argument));
    }
  }
  return options;
}

// Why a datum cannot be a form or a Latin word; empty when it can.
std::string datum_complaint(const std::string& datum, bool spanish) {
  // 40 characters pass; 41 are refused, with the first 40 quoted. The limit holds for Spanish
  // words as well, so it is tested before they leave below.
  if (datum.size() > LongestDatum) {
    return "«" + cp437_to_utf8(datum.substr(0, LongestDatum)) + "...» es más largo que cualquier palabra";
  }
  // The letter check is for Latin data; a Spanish word skips it.
  if (spanish) {
    return "";
  }
  if (const auto problem = check_datum_letters(datum)) {
    return cp437_to_utf8(entry_message(*problem));
  }
  return "";
}

// One row of the JSON or CSV answer. An empty key or enclitic becomes null in JSON and an empty
// field in CSV.
struct Printed {
  std::string entry;    // the dictionary data
  std::string meaning;  // Spanish
  std::string key;      // empty for a word that does not inflect
  std::string reading;  // Spanish
  std::string enclitic;
};

std::string dictionary_data(const LexiconEntry& entry) {
  return std::string(entry.entry) + (entry.marks.empty() ? "" : " " + std::string(entry.marks));
}

// One a reading, each named by itself: the JSON's and the CSV's rows.
std::vector<Printed> printed_readings(FormReader& reader, const std::string& form) {
  std::vector<Printed> printed;
  for (const FormReading& reading : reader.read(form)) {
    const LexiconEntry entry = lexicon_entry(reading.entry);
    // Passing one reading at a time keeps each row's text apart; front() relies on reading_lines
    // giving at least one line for it.
    const std::vector<ReadingLine> line = reading_lines({reading}, reader);
    printed.push_back({dictionary_data(entry), std::string(entry.meaning), reading.id ? key_text(*reading.id) : "",
                       line.front().text, reading.enclitic});
  }
  return printed;
}

// The text's answer: each lemma once, then its lines.
void print_text_readings(FormReader& reader, const std::string& form, std::ostream& out) {
  // Here all the readings go in together, unlike in printed_readings.
  const std::vector<ReadingLine> lines = reading_lines(reader.read(form), reader);
  out << cp437_to_utf8(form) << '\n';
  if (lines.empty()) {
    out << "  ninguna palabra del léxico tiene esta forma\n";
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ReadingLine& line = lines[i];
    // A heading is due when the lemma or the enclitic differs from the line before. Lines for
    // lemmas A, A, B get headings before the first and third; this counts on lines of one lemma
    // being adjacent.
    if (i == 0 || line.entry != lines[i - 1].entry || line.enclitic != lines[i - 1].enclitic) {
      const LexiconEntry entry = lexicon_entry(line.entry);
      out << "  " << cp437_to_utf8(dictionary_data(entry)) << ": " << cp437_to_utf8(entry.meaning)
          << (line.enclitic.empty() ? "" : "  + -" + line.enclitic + " (enclítico)") << '\n';
    }
    out << "    " << cp437_to_utf8(line.text) << '\n';
  }
}

void print_analysis(const std::vector<std::string>& forms, Format format, std::ostream& out) {
  FormReader reader;
  if (format == Format::csv) {
    out << "forma,enunciado,significado,clave,lectura,enclítico\n";
  }
  if (format == Format::json) {
    out << "{\n  \"schema\": 1,\n  \"formas\": [";
  }
  for (std::size_t f = 0; f < forms.size(); ++f) {
    const std::string& form = forms[f];
    // The text format does its own reading in print_text_readings, so nothing is read here for it.
    const std::vector<Printed> readings =
        format == Format::text ? std::vector<Printed>{} : printed_readings(reader, form);
    switch (format) {
      case Format::text:
        out << (f == 0 ? "" : "\n");
        print_text_readings(reader, form, out);
        break;
      case Format::json:
        out << (f == 0 ? "\n" : ",\n") << "    {\"forma\": " << json_string(form) << ", \"lecturas\": [";
        for (std::size_t r = 0; r < readings.size(); ++r) {
          const Printed& reading = readings[r];
          out << (r == 0 ? "\n" : ",\n") << "      {\"enunciado\": " << json_string(reading.entry)
              << ", \"significado\": " << json_string(reading.meaning)
              << ", \"clave\": " << (reading.key.empty() ? "null" : json_string(reading.key))
              << ", \"lectura\": " << json_string(reading.reading)
              << ", \"enclitico\": " << (reading.enclitic.empty() ? "null" : json_string(reading.enclitic)) << "}";
        }
        // With no readings the array closes on the same line, as "[]".
        out << (readings.empty() ? "]}" : "\n    ]}");
        break;
      case Format::csv:
        // A form without readings adds no CSV row, so it is absent from the output.
        for (const Printed& reading : readings) {
          out << csv_field(form) << ',' << csv_field(reading.entry) << ',' << csv_field(reading.meaning) << ','
              << csv_field(reading.key) << ',' << csv_field(reading.reading) << ',' << csv_field(reading.enclitic)
              << '\n';
        }
        break;
    }
  }
  if (format == Format::json) {
    out << (forms.empty() ? "]\n}\n" : "\n  ]\n}\n");
  }
}

// When nothing is found, text prints nothing, JSON an empty array and CSV its header alone; the
// run still counts as a success.
void print_search(const std::vector<LexiconEntry>& found, Format format, std::ostream& out) {
  switch (format) {
    case Format::text:
      for (const LexiconEntry& entry : found) {
        out << cp437_to_utf8(entry.dictionary_line()) << '\n';
      }
      break;
    case Format::json:
      out << "{\n  \"schema\": 1,\n  \"palabras\": [";
      for (std::size_t i = 0; i < found.size(); ++i) {
        out << (i == 0 ? "\n" : ",\n") << "    {\"enunciado\": " << json_string(found[i].dictionary_line())
            << ", \"significado\": " << json_string(found[i].meaning) << ", \"nivel\": " << found[i].level << "}";
      }
      out << (found.empty() ? "]\n}\n" : "\n  ]\n}\n");
      break;
    case Format::csv:
      out << "enunciado,significado,nivel\n";
      for (const LexiconEntry& entry : found) {
        out << csv_field(entry.dictionary_line()) << ',' << csv_field(entry.meaning) << ',' << entry.level << '\n';
      }
      break;
  }
}

}  // namespace

bool is_reading_command(std::string_view word) { return word == "analizar" || word == "buscar"; }

int run_reading_command(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
  // Anything but "buscar", even an empty argument list, is handled as analizar.
  const bool buscar = !arguments.empty() && arguments[0] == "buscar";
  const std::string name = buscar ? "buscar" : "analizar";
  // Returns the status as well, so a caller can report and leave in one statement.
  const auto complain = [&](const std::string& complaint) {
    errors << "vorsa " << name << ": " << complaint << "\n";
    return 2;
  };
  const Options options = parse(arguments, buscar);
  if (!options.complaint.empty()) {
    return complain(options.complaint);
  }
  // Help comes after the complaint test but before the data tests: "buscar --ayuda" needs no word,
  // yet an unknown option beside it still fails.
  if (options.help) {
    out << (buscar ? BuscarHelp : AnalizarHelp);
  } else {
    if (options.data.empty()) {
      return complain(buscar ? "falta la palabra, p. ej. 'vorsa buscar populus'"
                             : "falta la forma, p. ej. 'vorsa analizar amavissent'");
    }
    if (buscar && options.data.size() > 1) {
      return complain("se busca una palabra cada vez");
    }
    // Every datum is checked before the first is answered, so one bad form among several stops the
    // whole run.
    for (const std::string& datum : options.data) {
      if (const std::string complaint = datum_complaint(datum, buscar && options.spanish); !complaint.empty()) {
        return complain(complaint);
      }
    }
    if (buscar) {
      print_search(options.spanish ? find_by_meaning(options.data[0]) : find_lemma(options.data[0]), options.format,
                   out);
    } else {
      print_analysis(options.data, options.format, out);
    }
  }
  // Flushing first brings out a failure of text still buffered, which the stream's state would not
  // show yet.
  out.flush();
  if (!out) {
    errors << "vorsa: no se pudo escribir la respuesta\n";
    return 1;
  }
  return 0;
}

}  // namespace vorsa
