// Voice, stem and conjugation from the present, and the fields of the
// current verb that follow from its principal parts.
#include "inflection/verb_analysis.hpp"

#include <cassert>
#include <string>
#include <string_view>

#include "inflection/text.hpp"
#include "tables/one_based.hpp"

namespace vorsa {

namespace {

// The conjugation question's lines after the present, by the last letter of
// the stem and the voice ("\xA6" is the ordinal "ª" in code page 437).
struct ChoicePair {
  std::string_view first;
  std::string_view second;
  int first_conjugation;
  int second_conjugation;
};
constexpr ChoicePair IStemActive{"  is  ere  (3\xA6 m.)", "  is  ire  (4\xA6)", 4, 5};
constexpr ChoicePair IStemDeponent{"  eris  i    (3\xA6 m.)", "  iris  iri  (4\xA6)", 4, 5};
constexpr ChoicePair OtherActive{"  as  are  (1\xA6)", "  is  ere  (3\xA6)", 1, 3};
constexpr ChoicePair OtherDeponent{"  aris  ari  (1\xA6)", "  eris  i    (3\xA6)", 1, 3};

constexpr int SecondConjugation = 2;
constexpr int MixedConjugation = 4;

}  // namespace

PresentAnalysis analyse_present(std::string_view present, int answer) {
  PresentAnalysis result;
  if (present.empty()) {
    return result;
  }
  const bool deponent = present.back() == 'r';
  result.voice = deponent ? 2 : 1;
  result.present_stem = drop_last(present, result.voice);
  const char last = result.present_stem.empty() ? '\0' : result.present_stem.back();
  if (last == 'e') {
    result.conjugation = SecondConjugation;
    return result;
  }
  const ChoicePair& pair =
      last == 'i' ? (deponent ? IStemDeponent : IStemActive) : (deponent ? OtherDeponent : OtherActive);
  result.choices = {{{std::string(present) + std::string(pair.first), pair.first_conjugation},
                     {std::string(present) + std::string(pair.second), pair.second_conjugation}}};
  if (answer != 1 && answer != 2) {
    return result;
  }
  result.conjugation = result.choices[static_cast<std::size_t>(answer - 1)].conjugation;
  if (result.conjugation == MixedConjugation) {
    result.present_stem = drop_last(result.present_stem, 1);  // capi-o: the stem is "cap"
  }
  return result;
}

VerbState make_verb(const PrincipalParts& parts, const PresentAnalysis& present, const VerbalTables& tables) {
  assert(!present.needs_conjugation() && "answer the conjugation question first");
  VerbState verb;
  verb.present_form = parts.present;
  verb.voice = present.voice;
  verb.present_stem = present.present_stem;
  verb.conjugation = present.conjugation;
  if (verb.voice != 2) {
    verb.perfect_form = parts.perfect;
  }
  verb.supine_form = parts.supine;
  complete_verb_state(verb, tables);
  return verb;
}

void complete_verb_state(VerbState& verb, const VerbalTables& tables) {
  verb.parts_line.clear();
  if (!verb.present_form.empty()) {
    verb.parts_line = verb.present_form + "   ";
  }
  if (!verb.perfect_form.empty()) {
    verb.parts_line += verb.perfect_form + "   ";
    verb.perfect_stem = drop_last(verb.perfect_form, 1);
  }
  if (!verb.supine_form.empty()) {
    verb.parts_line += verb.supine_form;
    // amatum, amatus, the second supine amatu and the future participle
    // amaturus (for a verb without supine) all stand on the stem amat.
    const std::string supine = lower_case(verb.supine_form);
    const int ending_length = supine.ends_with("urus") ? 4 : supine.ends_with('u') ? 1 : 2;
    verb.supine_stem = drop_last(verb.supine_form, ending_length);
  }
  verb.summary_line = "Tema de presente. Conj. " +
                      tables.conjugation_names.at(static_cast<std::size_t>(verb.conjugation)) + "  formas ";
  verb.participle_voice = "activo";
  if (verb.voice == 1) {
    verb.summary_line += "activas y pasivas";
    if (!verb.perfect_form.empty()) {
      verb.participle_voice = "pasivo";
    }
  } else {
    verb.summary_line += "pasivas";
  }
}

std::string dictionary_line(const VerbState& verb, const VerbalTables& tables) {
  const Voice voice = verb.voice == 2 ? Voice::passive : Voice::active;
  const auto conjugation = static_cast<std::size_t>(verb.conjugation);
  const int infinitive_row =
      verb.voice == 2 ? nominal_row::present_infinitive_passive : nominal_row::present_infinitive_active;
  return verb.present_form + " " + verb.present_stem +
         row_of(tables.verb_endings, verb_ending_row(Tense::present_indicative, voice, 2))[conjugation] + " " +
         verb.present_stem + row_of(tables.verb_endings, infinitive_row)[conjugation];
}

}  // namespace vorsa
