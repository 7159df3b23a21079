// The choice as its kept line, and which forms of a word it asks.
#include "practice/practice_choice.hpp"

#include "practice/text_fields.hpp"
#include "tables/nominal_tables.hpp"

namespace vorsa {

namespace {

// Turns a practice choice into its one-line text and back, and decides whether a given form of a
// word passes that choice. Writing and reading both walk ChoiceOptionNames, so an option has one
// spelling in both directions. The filter asks first for the kind of word, then for the parts of
// the form; a tense, mood or voice of none passes, so a part the form lacks does not exclude it.
static_assert(
    [] {
      // The menus reach a row of ChoiceOptionNames by an option's number, so a row out of place
      // would show up in the wrong group; the build stops instead.
      for (std::size_t i = 0; i < ChoiceOptionNames.size(); ++i) {
        if (static_cast<std::size_t>(ChoiceOptionNames[i].option) != i) {
          return false;
        }
      }
      return true;
    }(),
    "ChoiceOptionNames follows the order of ChoiceOption");

constexpr std::string_view LengthKey = "preguntas=";

bool word_chosen(const PracticeChoice& choice, const WordDescription& word) {
  if (word.kind == WordKind::adjective) {
    return choice.has(ChoiceOption::adjectives);
  }
  if (word.kind == WordKind::noun) {
    switch (word.stem_class) {
      case stem_class::first: return choice.has(ChoiceOption::first_declension);
      case stem_class::second: return choice.has(ChoiceOption::second_declension);
      case stem_class::u_stem: return choice.has(ChoiceOption::fourth_declension);
      case stem_class::e_stem: return choice.has(ChoiceOption::fifth_declension);
      // A noun of a stem class not named above counts as third declension.
      default: return choice.has(ChoiceOption::third_declension);
    }
  }
  // Tested before the conjugation, so an irregular verb answers to irregular_verbs alone, even if
  // it carries a conjugation number.
  if (word.irregular) {
    return choice.has(ChoiceOption::irregular_verbs);
  }
  switch (word.conjugation) {
    case 1: return choice.has(ChoiceOption::first_conjugation);
    case 2: return choice.has(ChoiceOption::second_conjugation);
    case 3: return choice.has(ChoiceOption::third_conjugation);
    // The numbers run 1, 2, 3, mixed, fourth: 4 is the mixed conjugation and 5 the fourth.
    case 4: return choice.has(ChoiceOption::mixed_conjugation);
    case 5: return choice.has(ChoiceOption::fourth_conjugation);
    default: return true;  // a verb known by its perfect alone (odi, memini)
  }
}

bool tense_chosen(const PracticeChoice& choice, FormTense tense) {
  switch (tense) {
    case FormTense::present: return choice.has(ChoiceOption::present);
    case FormTense::imperfect: return choice.has(ChoiceOption::imperfect);
    case FormTense::future: return choice.has(ChoiceOption::future);
    case FormTense::perfect: return choice.has(ChoiceOption::perfect);
    case FormTense::pluperfect: return choice.has(ChoiceOption::pluperfect);
    case FormTense::future_perfect: return choice.has(ChoiceOption::future_perfect);
    case FormTense::none: break;
  }
  return true;
}

bool mood_chosen(const PracticeChoice& choice, Mood mood) {
  switch (mood) {
    case Mood::indicative: return choice.has(ChoiceOption::indicative);
    case Mood::subjunctive: return choice.has(ChoiceOption::subjunctive);
    case Mood::imperative: return choice.has(ChoiceOption::imperative);
    case Mood::none: break;
  }
  return true;
}

bool voice_chosen(const PracticeChoice& choice, FormVoice voice) {
  switch (voice) {
    case FormVoice::active: return choice.has(ChoiceOption::active);
    case FormVoice::passive:
    case FormVoice::deponent: return choice.has(ChoiceOption::passive);
    case FormVoice::none: break;
  }
  return true;
}

}  // namespace

std::string choice_text(const PracticeChoice& choice) {
  // The length is written even with every option off, so the text is never empty; parse_choice
  // reads an empty text as the defaults, with everything on.
  std::string text = std::string(LengthKey) + std::to_string(choice.round_length);
  for (const ChoiceOptionName& name : ChoiceOptionNames) {
    if (choice.has(name.option)) {
      text += " " + std::string(name.key);
    }
  }
  return text;
}

PracticeChoice parse_choice(std::string_view text) {
  PracticeChoice choice;
  if (text.empty()) {
    return choice;
  }
  // Only the options that are on are written, so reading starts from none on. The length stays 10
  // unless a listed one is found.
  choice.options.reset();
  TextFields fields(text);
  for (std::string_view word = fields.next(); !word.empty(); word = fields.next()) {
    if (word.starts_with(LengthKey)) {
      const std::string_view length = word.substr(LengthKey.size());
      // Compared as text with the lengths allowed: "preguntas=20" gives 20, while "preguntas=7" or
      // "preguntas=020" leaves the length as it was.
      for (const int allowed : RoundLengths) {
        if (length == std::to_string(allowed)) {
          choice.round_length = allowed;
        }
      }
    }
    for (const ChoiceOptionName& name : ChoiceOptionNames) {
      if (word == name.key) {
        choice.set(name.option, true);
      }
    }
  }
  return choice;
}

bool chosen(const PracticeChoice& choice, const WordDescription& word, const FormId& id) {
  if (!word_chosen(choice, word)) {
    return false;
  }
  switch (id.kind) {
    case FormKind::declined:
      return id.number == Number::plural ? choice.has(ChoiceOption::plural) : choice.has(ChoiceOption::singular);
    case FormKind::finite:
    case FormKind::periphrastic:
      return tense_chosen(choice, id.tense) && mood_chosen(choice, id.mood) && voice_chosen(choice, id.voice);
    // The remaining kinds hang on this one option; their tense, mood and voice are not consulted.
    default: return choice.has(ChoiceOption::non_finite);
  }
}

}  // namespace vorsa
