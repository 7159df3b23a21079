// The Spanish names of the parts of an identity, put together as a school
// analysis puts them.
#include "shell/reading_text.hpp"

#include <string_view>

#include "shell/paradigm_text.hpp"

namespace vorsa {

namespace {

std::string_view number_name(Number number) {
  // The enumerators are all listed without a default, so a compiler can warn when a new one is
  // added; none leaves the switch and gives an empty word.
  switch (number) {
    case Number::singular: return "singular";
    case Number::plural: return "plural";
    case Number::none: break;
  }
  return "";
}

// "activo", "pasivo": the voice agreeing with "infinitivo".
std::string voice_adjective(FormVoice voice) {
  switch (voice) {
    case FormVoice::active:
    // A deponent infinitive is called "activo" here, while finite_text takes its word from
    // voice_name. The blank belongs to the returned word, so a voice of none leaves no trailing
    // space after the tense.
    case FormVoice::deponent: return " activo";
    case FormVoice::passive: return " pasivo";
    case FormVoice::none: break;
  }
  return "";
}

// Joins case, number and gender with blanks, as in "genitivo plural masculino", and skips a number
// or gender of none. The case comes first without a blank, so the participle, gerund and gerundive
// branches of reading_text test for a case before they call this.
std::string declined_text(const FormId& id, bool with_gender) {
  std::string text(case_word(id.grammatical_case));
  if (id.number != Number::none) {
    text += " " + std::string(number_name(id.number));
  }
  if (with_gender && id.gender != Gender::none) {
    text += " " + std::string(gender_word(id.gender));
  }
  return text;
}

// "3ª pers. plural del pluscuamperfecto de subjuntivo, voz activa".
std::string finite_text(const FormId& id) {
  // The person is printed as its enumerator's numeric value, so those values must stay equal to
  // the grammatical person. The byte A6 is the raised "ª" of code page 437.
  std::string text = std::to_string(static_cast<int>(id.person)) + "\xA6 pers. " + std::string(number_name(id.number)) +
                     " del " + std::string(tense_word(id.tense)) + " de " + std::string(mood_word(id.mood)) + ", voz " +
                     std::string(voice_name(id.voice));
  if (id.gender != Gender::none) {
    text += ", " + std::string(gender_word(id.gender));
  }
  return text;
}

// Whether a declined form of the word names its gender: where its table
// has more than one gender column.
bool names_gender(const Paradigm* paradigm) {
  // Only the first block is looked at. A null paradigm or one without blocks counts as naming no
  // gender.
  return paradigm != nullptr && !paradigm->blocks.empty() && paradigm->blocks.front().columns.size() > 1;
}

}  // namespace

// Builds the lines in one pass and adds the joined genders in a second, once it is known how many
// each line has. The vectors lines, genders and bases run in parallel, so whatever appends to one
// must append to all three.
std::vector<ReadingLine> reading_lines(const std::vector<FormReading>& readings, FormReader& reader) {
  std::vector<ReadingLine> lines;
  // Per line, the genders it joins (none for a line that names no gender).
  std::vector<std::vector<Gender>> genders;
  // Per line, the text without gender by which later readings find it; empty for a line that takes
  // no further readings.
  std::vector<std::string> bases;
  for (const FormReading& reading : readings) {
    if (!reading.id) {
      lines.push_back({reading.entry, reading.enclitic, "forma invariable", std::nullopt, {}});
      genders.emplace_back();
      bases.emplace_back();
      continue;
    }
    const bool with_gender = names_gender(reader.paradigm(reading.entry));
    // These readings get a line of their own. A participle is among them: reading_text names its
    // gender itself, so its masculine and neuter stay on two lines.
    if (!with_gender || reading.id->kind != FormKind::declined || reading.id->gender == Gender::none) {
      lines.push_back(
          {reading.entry, reading.enclitic, reading_text(*reading.id, with_gender), reading.id, {*reading.id}});
      genders.emplace_back();
      bases.emplace_back();
      continue;
    }
    FormId without = *reading.id;
    without.gender = Gender::none;
    // The text serves as the key for joining: masculine and neuter genitives both give "genitivo
    // singular", while a comparative keeps its prefix and so its own line.
    const std::string base = reading_text(without, false);
    std::size_t line = 0;
    // Searches all earlier lines, so the readings to be joined need not be adjacent. The test on
    // genders keeps out the lines that stand alone.
    while (line < lines.size() && !(lines[line].entry == reading.entry && lines[line].enclitic == reading.enclitic &&
                                    bases[line] == base && !genders[line].empty())) {
      ++line;
    }
    if (line == lines.size()) {
      // The identities start empty because the push below adds this reading to a new line and an
      // existing one alike.
      lines.push_back({reading.entry, reading.enclitic, base, reading.id, {}});
      genders.emplace_back();
      bases.push_back(base);
    }
    genders[line].push_back(reading.id->gender);
    lines[line].ids.push_back(*reading.id);
  }
  for (std::size_t line = 0; line < lines.size(); ++line) {
    for (std::size_t g = 0; g < genders[line].size(); ++g) {
      // With three genders the separators are a blank, ", " and " y ", giving " masculino,
      // femenino y neutro". Testing g == 0 first gives a single gender just the blank.
      lines[line].text += g == 0 ? " " : g + 1 == genders[line].size() ? " y " : ", ";
      lines[line].text += gender_word(genders[line][g]);
    }
  }
  return lines;
}

namespace {

// "comparativo, ", "superlativo, ": the degree a declined form or an adverb
// is in; empty for the positive.
std::string degree_prefix(Degree degree) {
  switch (degree) {
    case Degree::comparative: return "comparativo, ";
    case Degree::superlative: return "superlativo, ";
    case Degree::positive:
    case Degree::none: break;
  }
  return "";
}

}  // namespace

std::string reading_text(const FormId& id, bool with_gender) {
  switch (id.kind) {
    case FormKind::declined: return degree_prefix(id.degree) + declined_text(id, with_gender);
    case FormKind::adverb: {
      std::string degree = degree_prefix(id.degree);
      // Drops the closing ", " of the prefix, so "comparativo, " gives "adverbio comparativo". The
      // empty prefix of the positive is tested first, since its unsigned size less 2 would wrap
      // around.
      return "adverbio" + (degree.empty() ? "" : " " + degree.substr(0, degree.size() - 2));
    }
    case FormKind::finite: return finite_text(id);
    case FormKind::periphrastic:
      // The literal is split after the A1 byte because the "f" of "frasis" is a hexadecimal digit
      // and would be read as part of the escape.
      return std::string("per\xA1") + "frasis " + (id.voice == FormVoice::active ? "activa" : "pasiva") + ": " +
             finite_text(id);
    case FormKind::infinitive: return "infinitivo " + std::string(tense_word(id.tense)) + voice_adjective(id.voice);
    case FormKind::participle:
      return "participio " + std::string(tense_word(id.tense)) +
             (id.grammatical_case == Case::none ? "" : ", " + declined_text(id, true));
    case FormKind::gerund:
      return "gerundio" + (id.grammatical_case == Case::none ? "" : ", " + declined_text(id, false));
    case FormKind::gerundive:
      return "gerundivo" + (id.grammatical_case == Case::none ? "" : ", " + declined_text(id, true));
    case FormKind::supine:
      switch (id.grammatical_case) {
        case Case::accusative: return "supino en -um";
        case Case::dative: return "supino en -ui";
        case Case::ablative: return "supino en -u";
        default: break;
      }
      return "supino";
  }
  return "";
}

}  // namespace vorsa
