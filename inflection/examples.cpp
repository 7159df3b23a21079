// The examples' lines hold the data in fixed columns and a code: the gender
// of a noun, or the conjugation of a verb.
#include "inflection/examples.hpp"

#include <string>
#include <string_view>

#include "inflection/noun_analysis.hpp"
#include "inflection/text.hpp"
#include "inflection/verb_analysis.hpp"
#include "tables/noun_examples.hpp"
#include "tables/verb_examples.hpp"

namespace vorsa {

namespace {

// The examples the typed entry would decline as i-stems by its corrections
// (civis civis, ovis ovis, mare maris); the gender code stands for the rest.
constexpr int FirstIStemExample = 13;
constexpr int LastIStemExample = 15;
constexpr int MixedConjugation = 4;

std::string field(std::string_view line, std::size_t start, std::size_t width) {
  std::string_view text = line.substr(start, width);
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

struct ExampleData {
  std::string datum1;
  std::string datum2;
  std::string datum3;
  char code = ' ';
};

ExampleData cut_line(std::string_view line) {
  return {field(line, example_line::first_start, example_line::datum_width),
          field(line, example_line::second_start, example_line::datum_width),
          field(line, example_line::third_start, example_line::third_width), line[example_line::code_position]};
}

}  // namespace

NounState noun_from_example(int chosen, const NominalTables& tables) {
  const ExampleData example = cut_line(NounExamples.at(static_cast<std::size_t>(chosen - 1)));
  NounState noun;
  noun.datum1 = example.datum1;
  noun.datum2 = example.datum2;
  noun.datum3 = example.datum3;
  if (!noun.datum3.empty()) {
    build_three_terminations(noun, tables);
    return noun;
  }
  noun.gender = gender_of_example_code(example.code);
  match_genitive_rule(noun, tables);
  apply_genitive_rule(noun, tables);
  if (chosen >= FirstIStemExample && chosen <= LastIStemExample) {
    set_stem_class(noun, stem_class::i_stem);
  }
  build_forms(noun, 1, tables);
  return noun;
}

VerbState verb_from_example(int chosen, const VerbalTables& tables) {
  const ExampleData example = cut_line(VerbExamples.at(static_cast<std::size_t>(chosen - 1)));
  VerbState verb;
  verb.present_form = example.datum1;
  verb.perfect_form = example.datum2;
  verb.supine_form = example.datum3;
  verb.voice = verb.present_form.ends_with('r') ? PresentVoice::deponent : PresentVoice::active;  // deponents end in -r
  verb.conjugation = example.code - '0';
  // The mixed conjugation (capio) also loses the vowel before the ending.
  verb.present_stem =
      drop_last(verb.present_form, ending_length(verb.voice) + (verb.conjugation == MixedConjugation ? 1 : 0));
  complete_verb_state(verb, tables);
  return verb;
}

}  // namespace vorsa
