// The Spanish lines of the entries. Code page 437: "\xAE" and "\xAF" are the
// Spanish quotation marks, "\xA6" the ordinal "ª", "\xA0" "á", "\x82" "é",
// "\xA2" "ó".
#include "shell/entry_messages.hpp"

#include <array>

#include "inflection/verb_paradigms.hpp"

namespace vorsa {

namespace {

// Turns the codes of the entry analysis into the Spanish lines a student reads. entry_message
// picks a sentence by the problem's code and fills it with the problem's words and gender marks,
// taken by position. The other functions give the choices of the noun and conjugation questions,
// the ordinal of a conjugation and the voice of a participle. No function changes anything: the
// fixed tables are checked or read, and the results are new strings or views of constant text.
std::string quoted(std::string_view text) { return "\xAE" + std::string(text) + "\xAF"; }

// The mark none, like a value with no case here, gives an empty text rather than a placeholder.
std::string_view mark_text(GenderMark mark) {
  switch (mark) {
    case GenderMark::masculine: return "m.";
    case GenderMark::feminine: return "f.";
    case GenderMark::neuter: return "n.";
    case GenderMark::common: return "c.";
    case GenderMark::none: break;
  }
  return "";
}

// The word `index` of a problem; empty when it names fewer.
const std::string& word(const EntryProblem& problem, std::size_t index) {
  // Static because the function returns a reference: an index past the end needs an empty string
  // that outlives the call.
  static const std::string none;
  return index < problem.words.size() ? problem.words[index] : none;
}

constexpr std::array<std::string_view, 2> GenderLabels = {"Masculino", "Femenino"};

// Gender or adjective, then the marker of the genitive plural at character
// 28 of every choice.
constexpr std::array<std::string_view, 8> GenitivePluralLabels = {
    "masculino y tiene gen. pl. -um",   // 1
    "femenino                   -um",   // 2
    "neutro                     -um",   // 3
    "adjetivo                   -um",   // 4
    "masculino                  -ium",  // 5
    "femenino                   -ium",  // 6
    "neutro                     -ium",  // 7
    "adjetivo                   -ium",  // 8
};
// Stops the build when a choice is added to one list and not the other, since the two are matched
// by position.
static_assert(GenitivePluralLabels.size() == GenitivePluralChoices.size());

// find counts from 0, so position 27 is character 28. It stops at the first "-", so a label with
// an earlier hyphen fails too, as does one with none.
constexpr bool markers_aligned() {
  for (const std::string_view choice : GenitivePluralLabels) {
    if (choice.find('-') != 27) {
      return false;
    }
  }
  return true;
}
static_assert(markers_aligned(), "the -um / -ium marker must begin at character 28");

// What the conjugation question writes after a regular present: the second
// person's and the infinitive's endings, and the conjugation.
struct ChoiceTail {
  // 4 is the mixed conjugation and 5 the fourth, the same numbering that conjugation_ordinal
  // reads.
  int conjugation;
  bool deponent;
  // Opens with two blanks because it is joined straight to the present: "amo" gives "amo  as  are
  // (1ª)".
  std::string_view tail;
};
// There is no row for conjugation 2. A choice without a row is shown by conjugation_choice_line as
// the bare present.
constexpr std::array<ChoiceTail, 8> ChoiceTails = {{
    {1, false, "  as  are  (1\xA6)"},
    {3, false, "  is  ere  (3\xA6)"},
    {4, false, "  is  ere  (3\xA6 m.)"},
    {5, false, "  is  ire  (4\xA6)"},
    {1, true, "  aris  ari  (1\xA6)"},
    {3, true, "  eris  i    (3\xA6)"},
    {4, true, "  eris  i    (3\xA6 m.)"},
    {5, true, "  iris  iri  (4\xA6)"},
}};

}  // namespace

std::string entry_message(const EntryProblem& problem) {
  // Each code gives its own meaning to the positions, so the order in which a problem stores its
  // words must match its sentence below. A word not given reads as empty.
  const auto w = [&problem](std::size_t index) { return word(problem, index); };
  switch (problem.code) {
    case EntryProblemCode::not_letters:
      // A \x escape takes in every hex digit after it, so the character that follows one in these
      // literals must not be a digit or a letter from a to f.
      return quoted(w(0)) + " no es un dato latino: s\xA2lo letras, separadas por comas.";
    case EntryProblemCode::shortened_without_full:
      return quoted(w(0)) + " acorta un dato, pero no hay delante un dato completo.";
    case EntryProblemCode::cannot_complete:
      return "No s\x82 completar " + quoted(w(0)) + " a partir de " + quoted(w(1)) + ".";
    case EntryProblemCode::genders_clash:
      return "Los g\x82neros " + std::string(mark_text(problem.marks[0])) + " y " +
             std::string(mark_text(problem.marks[1])) + " no van juntos.";
    case EntryProblemCode::gender_mismatch:
      return "El g\x82nero " + std::string(mark_text(problem.marks[0])) + " no cuadra con " + quoted(w(0)) + ".";
    case EntryProblemCode::surplus_noun_datum: return quoted(w(0)) + " sobra: el enunciado ya est\xA0 completo.";
    case EntryProblemCode::not_the_neuter:
      // Word 0 is the neuter typed, 1 and 2 the forms it goes with, and 3 the neuter expected.
      return "El neutro de " + quoted(w(1) + ", " + w(2)) + " es " + quoted(w(3)) + ", no " + quoted(w(0)) + ".";
    case EntryProblemCode::second_person_mismatch:
      return "La 2\xA6 persona " + quoted(w(0)) + " no cuadra con el presente " + quoted(w(1)) + ".";
    case EntryProblemCode::infinitive_mismatch:
      // Word 2 is optional: with it the sentence quotes both forms as one, "amo, amas"; without
      // it, it names the present alone.
      return "El infinitivo " + quoted(w(0)) + " no cuadra con " +
             (w(2).empty() ? "el presente " + quoted(w(1)) : quoted(w(1) + ", " + w(2))) + ".";
    case EntryProblemCode::sum_before_participle:
      return quoted(w(0)) + " va detr\xA0s del participio perfecto: " + quoted("secutus sum") + ".";
    case EntryProblemCode::surplus_verb_part: return quoted(w(0)) + " sobra: el verbo ya tiene todos sus temas.";
    case EntryProblemCode::perfect_not_in_i: return "El perfecto " + quoted(w(0)) + " no acaba en -i.";
    case EntryProblemCode::supine_bad_ending:
      return "El supino o participio " + quoted(w(0)) + " no acaba en -um, -us ni -u.";
    case EntryProblemCode::infinitive_for_present: {
      std::string presents;
      // Word 0 is the infinitive, so the candidate presents start at 1. Two of them are joined as
      // "x o y".
      for (std::size_t i = 1; i < problem.words.size(); ++i) {
        presents += (i == 1 ? "" : " o ") + problem.words[i];
      }
      return quoted(w(0)) + " es el infinitivo; escribe la primera persona: " + presents;
    }
    case EntryProblemCode::not_a_present:
      return quoted(w(0)) + " no es la primera persona del presente de un verbo, como amo o sequor.";
    case EntryProblemCode::not_the_irregular_verb:
      // The fourth word is optional, and its comma goes with it.
      return quoted(w(0)) + " no cuadra con el verbo irregular: " + w(1) + ", " + w(2) +
             (w(3).empty() ? "" : ", " + w(3)) + ".";
  }
  return "";
}

// The span looks into arrays that last as long as the program, so a caller may keep it. The
// question none gives an empty span.
std::span<const std::string_view> noun_choice_labels(NounQuestion question) {
  switch (question) {
    case NounQuestion::gender: return GenderLabels;
    case NounQuestion::gender_and_genitive_plural: return GenitivePluralLabels;
    case NounQuestion::none: break;
  }
  return {};
}

std::string conjugation_choice_line(const PresentAnalysis& present, std::size_t index, std::string_view present_form) {
  const ConjugationChoice& choice = present.choices.at(index);
  // The order matters: an irregular verb's own line comes first, then the line stored for a verb
  // that shares its present, and only then a regular ending. In both numbers 0 means no such verb.
  if (choice.irregular != 0) {
    return irregular_dictionary_line(present_form, irregular_verb(choice.irregular));
  }
  if (choice.shared_with != 0) {
    return std::string(irregular_verb(choice.shared_with).shared_line);
  }
  // Conjugation and deponency must both agree: "sequor" with 3 and deponent takes the sixth row
  // and ends in "eris  i    (3ª)".
  for (const ChoiceTail& tail : ChoiceTails) {
    if (tail.conjugation == choice.conjugation && tail.deponent == choice.deponent) {
      return std::string(present_form) + std::string(tail.tail);
    }
  }
  return std::string(present_form);
}

// Maps the program's five conjugations to the four that are taught: 4 becomes "3ª m." and 5
// becomes "4ª". Any other number gives an empty text.
std::string_view conjugation_ordinal(int conjugation) {
  switch (conjugation) {
    case 1: return "1\xA6";
    case 2: return "2\xA6";
    case 3: return "3\xA6";
    case 4: return "3\xA6 m.";
    case 5: return "4\xA6";
    default: break;
  }
  return "";
}

std::string participle_voice_word(const VerbState& verb) {
  // Beside an active perfect the participle is passive (amavi: amatus sum),
  // also when no present was typed; a deponent's is active (secutus sum).
  return verb.voice != PresentVoice::deponent && !verb.perfect_form.empty() ? "pasivo" : "activo";
}

}  // namespace vorsa
