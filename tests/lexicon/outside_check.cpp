// The lexicon against an outside source: Debian's whitakers-words, run over
// every headword in batches, must know each lemma with the same part of
// speech, declension or conjugation and gender. The differences judged to be
// the outside source's are listed with their reasons in a reviewed file;
// any other, and a listed one that no longer differs, fails the check.
// Exit status 0 agreed, 1 differences, 77 when whitakers-words is absent.
// Usage: lexicon_outside_check REVIEWED_DIFFERENCES
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/lexicon.hpp"

namespace {

using namespace vorsa;

constexpr std::string_view Program = "whitakers-words";
// A word the program does not know, put between the headwords of a batch to
// part its answers.
constexpr std::string_view Separator = "qqqq";
// The program reads its arguments as one line of at most about 250
// characters and drops what lies beyond: a batch stays below that.
constexpr std::size_t BatchCharacters = 200;

// One lemma the outside source offers for a headword.
struct Reading {
  // The headword folded as the lexicon folds headwords; a numeral's line
  // names the cardinal, ordinal, distributive and adverb together ("unus -a
  // -um, primus -a -um, singuli -ae -a, semel"), and each is its headword.
  std::set<std::string> headwords;
  std::string part;            // N, V, ADJ, PRON, NUM, ADV, PREP, CONJ, INTERJ ...
  int declension = 0;          // 1 to 5 from "(1st)" ... or the inflection lines; 0 none
  std::string gender;          // M, F, N, C for a noun
  std::set<std::string> tags;  // DEP, SEMIDEP, IMPERS, ACC, ABL ...
  std::string line;            // the dictionary line as printed
};

std::optional<std::filesystem::path> find_program() {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path == nullptr ? "/usr/bin" : path);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / Program;
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) {
      return candidate;
    }
  }
  return std::nullopt;
}

std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> words;
  std::stringstream stream(text);
  std::string word;
  while (stream >> word) {
    words.push_back(word);
  }
  return words;
}

int ordinal_declension(const std::string& word) {
  static const std::map<std::string, int> Ordinals = {
      {"(1st)", 1}, {"(2nd)", 2}, {"(3rd)", 3}, {"(4th)", 4}, {"(5th)", 5}};
  const auto found = Ordinals.find(word);
  return found == Ordinals.end() ? 0 : found->second;
}

bool one_of(const std::string& word, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// Where the flags of a dictionary line ("[XXXBO]") begin; npos in any other line.
std::size_t flags_at(const std::string& line) {
  for (std::size_t at = line.find('['); at != std::string::npos; at = line.find('[', at + 1)) {
    const bool flags =
        at + 6 < line.size() && line[at + 6] == ']' &&
        std::all_of(line.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                    line.begin() + static_cast<std::ptrdiff_t>(at) + 6, [](char c) { return c >= 'A' && c <= 'Z'; });
    if (flags) {
      return at;
    }
  }
  return std::string::npos;
}

// The readings of one headword's answer: inflection lines ("ros.a  N 1 1 NOM
// S F"), then the dictionary lines they belong to ("rosa, rosae  N (1st) F
// [XXXBO]": the form, two blanks, the part of speech and its data), then
// meanings.
std::vector<Reading> readings_of(const std::vector<std::string>& lines) {
  std::vector<Reading> readings;
  struct Pending {
    std::string word;
    std::string part;
    int number = 0;
  };
  std::vector<Pending> inflections;
  bool after_dictionary = false;
  for (const std::string& line : lines) {
    const std::size_t flags = flags_at(line);
    const std::vector<std::string> words = words_of(line);
    if (flags != std::string::npos) {
      after_dictionary = true;
      Reading reading;
      reading.line = line.substr(0, flags);
      const std::string head = reading.line;
      std::string rest;
      for (std::size_t gap = head.find("  "); gap != std::string::npos; gap = head.find("  ", gap + 1)) {
        const std::vector<std::string> after = words_of(head.substr(gap));
        if (!after.empty() &&
            one_of(after[0], {"N", "V", "ADJ", "PRON", "NUM", "ADV", "PREP", "CONJ", "INTERJ", "PACK"})) {
          const std::string form = head.substr(0, gap);
          reading.part = after[0];
          rest = head.substr(head.find(after[0], gap) + after[0].size());
          reading.headwords.insert(fold_latin(form.substr(0, form.find_first_of(", "))));
          for (std::size_t comma = form.find(", "); reading.part == "NUM" && comma != std::string::npos;
               comma = form.find(", ", comma + 1)) {
            const std::string next = form.substr(comma + 2);
            reading.headwords.insert(fold_latin(next.substr(0, next.find_first_of(", "))));
          }
          break;
        }
      }
      if (reading.part.empty() && !inflections.empty()) {  // a form the program keeps whole: ego, quis
        reading.headwords.insert(inflections.front().word);
        reading.part = inflections.front().part;
      }
      for (const std::string& word : words_of(rest)) {
        if (const int declension = ordinal_declension(word)) {
          reading.declension = declension;
        } else if (reading.part == "N" && (word == "M" || word == "F" || word == "N" || word == "C")) {
          reading.gender = word;
        } else {
          reading.tags.insert(word);
        }
      }
      for (const Pending& inflection : inflections) {
        if (reading.declension == 0 && inflection.part == reading.part && inflection.number != 9) {
          reading.declension = inflection.number;
        }
      }
      readings.push_back(reading);
    } else if (words.size() >= 2 &&
               one_of(words[1], {"N", "V", "ADJ", "PRON", "NUM", "ADV", "PREP", "CONJ", "INTERJ", "VPAR", "SUPINE"})) {
      if (after_dictionary) {
        inflections.clear();
        after_dictionary = false;
      }
      Pending pending;
      pending.word = words[0];
      std::erase(pending.word, '.');
      pending.word = fold_latin(pending.word);
      pending.part = words[1];
      if (words.size() > 2 && words[2].size() == 1 && words[2][0] >= '0' && words[2][0] <= '9') {
        pending.number = words[2][0] - '0';
      }
      inflections.push_back(pending);
    }
  }
  return readings;
}

// Runs the program over the headwords, a batch at a time, and returns the
// readings of each.
std::optional<std::map<std::string, std::vector<Reading>>> ask(const std::filesystem::path& program,
                                                               const std::vector<std::string>& headwords) {
  std::map<std::string, std::vector<Reading>> answers;
  for (std::size_t first = 0, last = 0; first < headwords.size(); first = last) {
    std::string words;
    for (last = first;
         last < headwords.size() &&
         (last == first || words.size() + headwords[last].size() + Separator.size() + 2 <= BatchCharacters);
         ++last) {
      words += " " + headwords[last] + " " + std::string(Separator);
    }
    std::string command = program.string() + words;
    // Its pauses for "MORE" read standard input: none, so it carries on.
    command += " </dev/null 2>&1";
    FILE* output = popen(command.c_str(), "r");
    if (output == nullptr) {
      std::cerr << "cannot run " << program << "\n";
      return std::nullopt;
    }
    std::vector<std::vector<std::string>> blocks(1);
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, output) != nullptr) {
      std::string line(buffer);
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
      }
      if (line.starts_with(Separator) && line.find("UNKNOWN") != std::string::npos) {
        blocks.emplace_back();
      } else {
        blocks.back().push_back(line);
      }
    }
    const int status = pclose(output);
    if (status != 0 || blocks.size() != last - first + 1) {
      std::cerr << program << " answered " << blocks.size() - 1 << " of " << last - first << " headwords (status "
                << status << ")\n";
      return std::nullopt;
    }
    for (std::size_t i = first; i < last; ++i) {
      answers[headwords[i]] = readings_of(blocks[i - first]);
    }
  }
  return answers;
}

std::string our_description(const LexiconEntry& entry) {
  static const std::map<PartOfSpeech, std::string> Parts = {
      {PartOfSpeech::noun, "N"},           {PartOfSpeech::adjective, "ADJ"},    {PartOfSpeech::verb, "V"},
      {PartOfSpeech::pronoun, "PRON"},     {PartOfSpeech::numeral, "NUM"},      {PartOfSpeech::adverb, "ADV"},
      {PartOfSpeech::preposition, "PREP"}, {PartOfSpeech::conjunction, "CONJ"}, {PartOfSpeech::interjection, "INTERJ"}};
  std::string text = Parts.at(entry.part);
  if (entry.inflection_class != 0) {
    text += " " + std::to_string(entry.inflection_class);
  }
  return text;
}

// Whether a reading of the outside source is this lemma as the lexicon has it.
bool agrees(const LexiconEntry& entry, const Reading& reading) {
  if (!reading.headwords.contains(std::string(entry.lemma))) {
    return false;
  }
  switch (entry.part) {
    case PartOfSpeech::noun: {
      static const std::map<LexiconGender, std::string> Genders = {{LexiconGender::masculine, "M"},
                                                                   {LexiconGender::feminine, "F"},
                                                                   {LexiconGender::neuter, "N"},
                                                                   {LexiconGender::common, "C"}};
      // Its common gender (C) is a noun that takes either gender: the
      // dictionary's m. or f. is one of them.
      const bool common = reading.gender == "C" && entry.gender != LexiconGender::neuter;
      return reading.part == "N" && reading.declension == entry.inflection_class &&
             (reading.gender == Genders.at(entry.gender) || common);
    }
    case PartOfSpeech::adjective:
      // Its second declension is the Greek adjectives' own; its comparatives
      // and superlatives have none (ADJ 0 0).
      return reading.part == "ADJ" && (reading.declension == 0 ||
                                       (entry.inflection_class == 1 ? reading.declension == 1 || reading.declension == 2
                                                                    : reading.declension == 3));
    case PartOfSpeech::verb: {
      if (reading.part != "V") {
        return false;
      }
      // The mixed conjugation is its third; an irregular verb has its own.
      constexpr int Conjugations[] = {0, 1, 2, 3, 3, 4};
      const bool conjugation =
          entry.irregular || entry.inflection_class == 0 || reading.declension == Conjugations[entry.inflection_class];
      const bool deponent = reading.tags.contains("DEP") == (entry.kind == VerbKind::deponent) &&
                            reading.tags.contains("SEMIDEP") == (entry.kind == VerbKind::semideponent);
      return conjugation && deponent;
    }
    case PartOfSpeech::pronoun:
    case PartOfSpeech::numeral:
      // The possessives, ordinals and distributives are its adjectives too,
      // and the numeral adverbs (ter, quater) its adverbs.
      return reading.part == (entry.part == PartOfSpeech::pronoun ? "PRON" : "NUM") ||
             (entry.inflection_class != 0 && reading.part == "ADJ") ||
             (entry.marks.find("adv.") != std::string_view::npos && reading.part == "ADV");
    case PartOfSpeech::preposition:
      return reading.part == "PREP" && (reading.tags.contains("ACC") ? entry.governs != GovernedCase::ablative
                                                                     : entry.governs != GovernedCase::accusative);
    case PartOfSpeech::adverb: return reading.part == "ADV";
    case PartOfSpeech::conjunction: return reading.part == "CONJ";
    case PartOfSpeech::interjection: return reading.part == "INTERJ";
  }
  return false;
}

// A preposition of both cases needs both readings.
bool agrees(const LexiconEntry& entry, const std::vector<Reading>& readings) {
  if (entry.part == PartOfSpeech::preposition && entry.governs == GovernedCase::accusative_or_ablative) {
    bool accusative = false;
    bool ablative = false;
    for (const Reading& reading : readings) {
      if (reading.headwords.contains(std::string(entry.lemma)) && reading.part == "PREP") {
        accusative = accusative || reading.tags.contains("ACC");
        ablative = ablative || reading.tags.contains("ABL");
      }
    }
    return accusative && ablative;
  }
  for (const Reading& reading : readings) {
    if (agrees(entry, reading)) {
      return true;
    }
  }
  return false;
}

std::string key_of(const LexiconEntry& entry) {
  return entry.marks.empty() ? std::string(entry.entry) : std::string(entry.entry) + " " + std::string(entry.marks);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: lexicon_outside_check REVIEWED_DIFFERENCES\n";
    return 2;
  }
  const std::optional<std::filesystem::path> program = find_program();
  if (!program) {
    std::cout << Program << " is not installed: the outside check is skipped\n";
    return 77;
  }
  std::map<std::string, std::string> reviewed;
  std::ifstream file(argv[1]);
  if (!file) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 2;
  }
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line.starts_with('#')) {
      continue;
    }
    const std::size_t arrow = line.find(" => ");
    if (arrow == std::string::npos) {
      std::cerr << argv[1] << ": a difference is \"ENTRY => reason\": " << line << "\n";
      return 2;
    }
    reviewed.emplace(line.substr(0, arrow), line.substr(arrow + 4));
  }

  std::vector<std::string> headwords;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < lexicon_size(); ++i) {
    const std::string lemma(lexicon_entry(i).lemma);
    if (seen.insert(lemma).second) {
      headwords.push_back(lemma);
    }
  }
  const auto answers = ask(*program, headwords);
  if (!answers) {
    return 1;
  }
  std::ostringstream differences;
  std::ostringstream agreed;
  for (std::size_t i = 0; i < lexicon_size(); ++i) {
    const LexiconEntry entry = lexicon_entry(i);
    const std::vector<Reading>& readings = answers->at(std::string(entry.lemma));
    const bool same = agrees(entry, readings);
    const auto listed = reviewed.find(key_of(entry));
    if (listed != reviewed.end()) {
      if (same) {
        agreed << "  " << listed->first << "\n";
      }
      reviewed.erase(listed);
      continue;
    }
    if (same) {
      continue;
    }
    differences << "  " << key_of(entry) << " => we: " << our_description(entry) << "; " << Program << ":";
    bool any = false;
    for (const Reading& reading : readings) {
      if (reading.headwords.contains(std::string(entry.lemma))) {
        differences << " [" << reading.line.substr(0, reading.line.find_last_not_of(' ') + 1) << "]";
        any = true;
      }
    }
    differences << (any ? "" : " no lemma of this headword") << "\n";
  }
  bool failed = false;
  if (!differences.str().empty()) {
    std::cout << "differences from " << Program << " not yet reviewed:\n" << differences.str();
    failed = true;
  }
  if (!agreed.str().empty()) {
    std::cout << "reviewed differences that now agree: take them off the list:\n" << agreed.str();
    failed = true;
  }
  if (!reviewed.empty()) {
    std::cout << "reviewed differences that are no line of the lexicon:\n";
    for (const auto& [key, reason] : reviewed) {
      std::cout << "  " << key << "\n";
    }
    failed = true;
  }
  std::cout << lexicon_size() << " lines checked against " << *program << "\n";
  return failed ? 1 : 0;
}
