// Headings and labels of the paradigm blocks, from the working tables.
#include "shell/paradigm_text.hpp"

#include <string_view>

#include "inflection/text.hpp"
#include "screen/cp437.hpp"
#include "tables/irregular_verbs.hpp"
#include "tables/one_based.hpp"

namespace vorsa {

using namespace literals;

namespace {

// Writes the Spanish text round a paradigm: its heading lines, the titles of its blocks, the
// labels of rows and columns, and the name of a single form in words. Labels come from the working
// tables, whose rows count from 1, so enum values are first turned into row numbers and 0 stands
// for no row. Names used in running sentences are fixed here instead. heading_lines, block_heading
// and row_label join the pieces for a table, slot_name those for one form. No function keeps
// state, and a value of none mostly gives an empty text that the joining code can drop.
std::string without_trailing_blanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

// The order is that of the rows of the case labels: a case's place here, counted from 1, is its
// singular row. Moving one would put labels beside the wrong forms.
constexpr std::array<Case, 6> SlotCases = {Case::nominative, Case::vocative, Case::accusative,
                                           Case::genitive,   Case::dative,   Case::ablative};

// The case slot (1 to 12) of a case and number.
int case_slot_of(const FormId& id) {
  // The plural rows follow the six singular ones: the dative is 5, its plural 11. The locative has
  // no place in the list, so row_label deals with it before calling here.
  int slot = 0;
  for (std::size_t i = 0; i < SlotCases.size(); ++i) {
    if (SlotCases[i] == id.grammatical_case) {
      slot = static_cast<int>(i) + 1;
    }
  }
  return id.number == Number::plural ? slot + 6 : slot;
}

// Tense and mood back to the tables' Tense (1 to 7) or PerfectTense (8 to 12
// as tense labels); 0 for none.
int tense_label_row(const FormId& id) {
  // A mood that a tense does not test for falls back on the indicative, so a caller need not rule
  // out pairs that Latin lacks, such as a future subjunctive.
  const bool subjunctive = id.mood == Mood::subjunctive;
  const bool imperative = id.mood == Mood::imperative;
  switch (id.tense) {
    case FormTense::present:
      return tense_label(imperative    ? Tense::present_imperative
                         : subjunctive ? Tense::present_subjunctive
                                       : Tense::present_indicative);
    case FormTense::imperfect:
      return tense_label(subjunctive ? Tense::imperfect_subjunctive : Tense::imperfect_indicative);
    case FormTense::future: return tense_label(imperative ? Tense::future_imperative : Tense::future_indicative);
    case FormTense::perfect:
      return tense_label(subjunctive ? PerfectTense::perfect_subjunctive : PerfectTense::perfect_indicative);
    case FormTense::pluperfect:
      return tense_label(subjunctive ? PerfectTense::pluperfect_subjunctive : PerfectTense::pluperfect_indicative);
    case FormTense::future_perfect: return tense_label(PerfectTense::future_perfect_indicative);
    // 0 tells tense_label_of to leave the label empty; it must not be used as a row.
    case FormTense::none: break;
  }
  return 0;
}

int mood_row(Mood mood) {
  switch (mood) {
    case Mood::indicative: return 1;
    case Mood::subjunctive: return 2;
    case Mood::imperative: return 3;
    // 0 is no row of the mood labels; block_heading tests for it before it looks one up.
    case Mood::none: break;
  }
  return 0;
}

// The adjective's ending of a voice in a label: "Infinitivo presente activo".
std::string_view voice_word(FormVoice voice) { return voice == FormVoice::active ? " activo" : " pasivo"; }

// The label of a row of the non-finite forms' list.
std::string nominal_form_label(const FormId& id, const WordDescription& word, const VerbalTables& tables) {
  // The rows are named by number: 1 is the present infinitive, 3 the gerund, 4 the present
  // participle and 5 the gerundive. verbal_noun_name uses the same numbers, so a change in the
  // table's order touches both.
  const auto present = [&](int row) { return row_of(tables.present_nominal_forms, row).label; };
  const auto perfect = [&](int row) { return row_of(tables.perfect_nominal_forms, row).label; };
  // A deponent's and a semi-deponent's forms with the passive's endings
  // are named active.
  const FormVoice voice = id.voice == FormVoice::deponent ? FormVoice::active : id.voice;
  // A kind or tense without a label breaks out of the switches and ends in the empty text at the
  // bottom.
  switch (id.kind) {
    case FormKind::infinitive:
      switch (id.tense) {
        case FormTense::present: return present(1) + std::string(voice_word(voice));
        case FormTense::perfect:
          // The perfect's own, on the perfect stem, needs no voice beside it.
          if (word.has_perfect && voice == FormVoice::active) {
            return "Infinitivo perfecto";
          }
          // Reached by a passive, or by a verb without a perfect stem, whose perfect infinitive is
          // built on the participle. There the voice has to be said.
          return perfect(supine_row::perfect_infinitive) + std::string(voice_word(voice));
        case FormTense::future:
          // Here the voice chooses between two rows instead of adding a word to one label.
          return voice == FormVoice::active ? perfect(supine_row::future_infinitive)
                                            : perfect(supine_row::future_passive_infinitive);
        case FormTense::future_perfect: return perfect(supine_row::future_perfect_infinitive);
        default: break;
      }
      break;
    case FormKind::gerund: return present(3);
    case FormKind::gerundive: return present(5);
    case FormKind::supine: return perfect(supine_row::supine);
    case FormKind::participle:
      switch (id.tense) {
        case FormTense::present: return present(4);
        case FormTense::perfect: return perfect(supine_row::perfect_participle) + std::string(voice_word(voice));
        case FormTense::future: return perfect(supine_row::future_participle);
        default: break;
      }
      break;
    default: break;
  }
  return "";
}

// The name of a declinable non-finite form, as its list names it.
std::string verbal_noun_name(const FormId& head, const VerbalTables& tables) {
  const auto present = [&](int row) { return row_of(tables.present_nominal_forms, row).label; };
  const auto perfect = [&](int row) { return row_of(tables.perfect_nominal_forms, row).label; };
  switch (head.kind) {
    case FormKind::gerund: return present(3);
    case FormKind::gerundive: return present(5);
    case FormKind::supine: return perfect(supine_row::supine);
    case FormKind::participle:
      // Leaves out the voice that nominal_form_label would add. A participle that is neither
      // present nor perfect is taken as the future one.
      return head.tense == FormTense::present   ? present(4)
             : head.tense == FormTense::perfect ? perfect(supine_row::perfect_participle)
                                                : perfect(supine_row::future_participle);
    default: break;
  }
  return "";
}

}  // namespace

// Capitalised for headings; row_label lowers it for the rows of the adverbs.
std::string degree_name(Degree degree) {
  switch (degree) {
    case Degree::positive: return "Positivo";
    case Degree::comparative: return "Comparativo";
    case Degree::superlative: return "Superlativo";
    case Degree::none: break;
  }
  return "";
}

// Feminine endings, to agree with "voz" in the headings and in slot_name. voice_agreeing has the
// masculine ones.
std::string_view voice_name(FormVoice voice) {
  switch (voice) {
    case FormVoice::active: return "activa";
    case FormVoice::passive: return "pasiva";
    case FormVoice::deponent: return "deponente";
    case FormVoice::none: break;
  }
  return "";
}

std::string declension_line(const WordDescription& word, const NominalTables& tables) {
  // Tested before the stem class, because an adjective of this kind follows two declensions and
  // one class could not name both.
  if (word.second_and_first) {
    return "Declinaciones segunda y primera";
  }
  // Keeps classes outside the declensions away from row_of. The result is then an empty line,
  // which heading_lines still counts.
  if (word.stem_class < stem_class::first || word.stem_class > stem_class::e_stem) {
    return "";
  }
  return row_of(tables.stem_classes, word.stem_class).name + " declinación"_cp.str();
}

std::string stems_text(const WordDescription& word) {
  std::string text;
  for (const std::string& stem : word.stems) {
    // Each stem adds at least its hyphen, so the text is empty only before the first one and the
    // two blanks fall only between stems: "pulcher" and "pulchr" give "pulcher-  pulchr-".
    text += (text.empty() ? "" : "  ") + stem + "-";
  }
  return text;
}

std::string stem_label(const WordDescription& word) {
  // The plural word is used only from two stems up. The parentheses are needed because + binds
  // more tightly than the choice.
  return (word.stems.size() > 1 ? "Temas  " : "Tema  ") + stems_text(word);
}

std::string noun_kind_label(const WordDescription& word, const NominalTables& tables) {
  // A noun whose gender was left unsaid, its forms the same in either.
  if (word.kind == WordKind::noun && word.gender == Gender::none && word.noun_type != 0) {
    return "Sustantivo";
  }
  // The type is used as the index itself, counted from 0, unlike the rows read through row_of. The
  // trailing blanks of the table's label are cut off.
  return without_trailing_blanks(tables.noun_type_labels.at(word.noun_type));
}

std::string conjugation_heading(const WordDescription& word, const VerbalTables& tables) {
  // An irregular verb is answered before the table of names is touched, so its conjugation number
  // does not matter here.
  if (word.irregular) {
    return "verbo irregular";
  }
  return tables.conjugation_names.at(static_cast<std::size_t>(word.conjugation));
}

std::string verb_summary_line(const WordDescription& word, const VerbalTables& tables) {
  if (word.irregular) {
    std::string line = "Tema de presente. Verbo irregular  formas activas";
    // Irregular verbs take their own path: the conjugation is not named, and the passive is added
    // for every setting but active_only.
    if (word.voices != VerbVoices::active_only) {
      line += " y pasivas";  // for eo only the impersonal itur
    }
    return line;
  }
  // The first match wins, so an impersonal verb is called that whatever its voices are.
  const std::string forms = word.impersonal                            ? "verbo impersonal"
                            : word.voices == VerbVoices::semi_deponent ? "semideponente"
                            : word.voices == VerbVoices::deponent      ? "formas pasivas"
                                                                       : "formas activas y pasivas";
  return "Tema de presente. Conj. " + tables.conjugation_names.at(static_cast<std::size_t>(word.conjugation)) + "  " +
         forms;
}

std::string pronoun_kind_label(PronounKind kind) {
  switch (kind) {
    case PronounKind::personal: return "Pronombre personal";
    case PronounKind::reflexive: return "Pronombre reflexivo";
    case PronounKind::anaphoric: return "Pronombre anaf\xA2rico";
    case PronounKind::demonstrative: return "Pronombre demostrativo";
    case PronounKind::emphatic: return "Pronombre enf\xA0tico";
    case PronounKind::relative: return "Pronombre relativo";
    case PronounKind::interrogative: return "Pronombre interrogativo";
    case PronounKind::indefinite: return "Pronombre indefinido";
    // Cardinals are handled as a kind of pronoun but must be headed as numerals.
    case PronounKind::cardinal: return "Numeral cardinal";
  }
  return "";
}

std::string voices_label(const WordDescription& word) {
  // With neither a present nor a perfect there are no finite forms whose voice could be named.
  if (!word.has_present && !word.has_perfect) {
    return "";
  }
  // Comes before the voices, as in verb_summary_line, so that both texts call the verb the same.
  if (word.impersonal) {
    return "impersonal";
  }
  switch (word.voices) {
    case VerbVoices::deponent: return "deponente";
    case VerbVoices::semi_deponent: return "semideponente";
    case VerbVoices::active_only: return "activa";                             // sum, possum
    case VerbVoices::impersonal_passive: return "activa y pasiva impersonal";  // venio: venitur
    case VerbVoices::active_and_passive: break;
  }
  return "activa y pasiva";
}

std::vector<std::string> heading_lines(const Paradigm& paradigm, const NominalTables& nominal_tables,
                                       const VerbalTables& verbal_tables) {
  const WordDescription& word = paradigm.word;
  if (word.kind == WordKind::pronoun) {
    return {word.entry_line};
  }
  if (word.kind == WordKind::verb) {
    std::vector<std::string> lines{word.entry_line};
    // A verb entered without its present gets only the entry line, since the summary speaks of the
    // present stem.
    if (word.has_present) {
      lines.push_back(verb_summary_line(word, verbal_tables));
    }
    return lines;
  }
  // A noun or adjective always gives four lines in this order. One may be empty, as when the stem
  // class is no declension, so the place of a line tells what it is.
  return {word.entry_line, noun_kind_label(word, nominal_tables), declension_line(word, nominal_tables),
          stem_label(word)};
}

std::string block_title(const ParadigmBlock& block) {
  switch (block.kind) {
    // No title here, and block_heading adds none: the heading lines of the word already stand over
    // its declension.
    case BlockKind::declension: return "";
    case BlockKind::present_system: return "Tema de presente";
    case BlockKind::perfect_active: return "Tema de perfecto activo";
    case BlockKind::perfect_on_participle:
      // A deponent's perfect has passive endings but active meaning, so the title follows the
      // meaning: secutus sum is "Perfecto activo".
      return block.voice == FormVoice::deponent ? "Perfecto activo" : "Perfecto pasivo";
    case BlockKind::periphrastic_active: return "Perífrasis activas"_cp.str();
    case BlockKind::periphrastic_passive: return "Perífrasis pasivas"_cp.str();
    case BlockKind::nominal_forms: return "Formas nominales";
    case BlockKind::adverbs: return "Adverbios";
    case BlockKind::verbal_noun_declension:
    // These titles depend on the form or degree declined, so block_heading writes them from the
    // block itself.
    case BlockKind::degree_declension: return "";
  }
  return "";
}

std::string block_heading(const ParadigmBlock& block, const Paradigm& paradigm, const VerbalTables& tables) {
  (void)paradigm;
  // The test for 0 has to come before row_of, whose rows start at 1. Blocks without a mood go on
  // with an empty text.
  const std::string mood = mood_row(block.mood) == 0 ? "" : row_of(tables.mood_labels, mood_row(block.mood));
  switch (block.kind) {
    case BlockKind::present_system:
      // Only the present system names its voice after the mood; the titles of the perfect blocks
      // already contain theirs.
      return block_title(block) + ": " + mood + ", voz " + std::string(voice_name(block.voice));
    case BlockKind::perfect_active:
    case BlockKind::perfect_on_participle: return block_title(block) + ": " + mood;
    case BlockKind::verbal_noun_declension:
      return verbal_noun_name(block.verbal_noun, tables) + ": " + block.verbal_noun_entry;
    case BlockKind::degree_declension: return degree_name(block.degree) + ": " + block.degree_entry;
    case BlockKind::adverbs: return "Adverbios";
    default: break;
  }
  // The periphrastic and non-finite blocks need nothing beyond their title.
  return block_title(block);
}

std::string tense_label_of(const FormId& id, const VerbalTables& tables) {
  const int row = tense_label_row(id);
  return row == 0 ? "" : row_of(tables.tense_labels, row);
}

std::string person_label_of(const FormId& id, const VerbalTables& tables) {
  // Singular persons are rows 1 to 3 and plural ones 4 to 6: the second person plural is 2 + 3 =
  // 5. This rests on the numeric values of the enum.
  const int person = static_cast<int>(id.person) + (id.number == Number::plural ? 3 : 0);
  // A form without a person, such as a singular with value 0, gets an empty label instead of a
  // lookup outside the table.
  return person < 1 || person > PersonCount ? "" : without_trailing_blanks(row_of(tables.person_labels, person));
}

std::string gender_label_of(Gender gender, const VerbalTables& tables) {
  const auto label = [&tables](int row) { return without_trailing_blanks(row_of(tables.gender_labels, row)); };
  switch (gender) {
    case Gender::masculine: return label(1);
    case Gender::feminine: return label(2);
    case Gender::neuter: return label(3);
    // One column for both genders: the second name is lowered and joined with a hyphen. Without
    // the trimming in label, the table's padding would stand before the hyphen.
    case Gender::masculine_feminine: return label(1) + "-" + lower_case(label(2));
    case Gender::none: break;
  }
  return "";
}

std::vector<std::string> column_labels(const ParadigmBlock& block, const VerbalTables& tables) {
  std::vector<std::string> labels;
  for (const FormId& column : block.columns) {
    // A tense takes precedence over a gender. A column with neither adds nothing, so the list can
    // be shorter than the block's columns and the two should not be matched by index blindly.
    if (column.tense != FormTense::none) {
      labels.push_back(tense_label_of(column, tables));
    } else if (column.gender != Gender::none) {
      labels.push_back(gender_label_of(column.gender, tables));
    }
  }
  return labels;
}

std::string row_label(const ParadigmBlock& block, const ParadigmRow& row, const Paradigm& paradigm,
                      const NominalTables& nominal_tables, const VerbalTables& verbal_tables) {
  // A blank row only separates groups, so its label is not read.
  if (row.blank) {
    return "";
  }
  const FormId& id = row.label;
  switch (block.kind) {
    case BlockKind::declension:
    case BlockKind::verbal_noun_declension:
    case BlockKind::degree_declension:
      // Must come before case_slot_of, which knows six cases and has no row for the locative.
      if (id.grammatical_case == Case::locative) {
        return "locativo sing.";
      }
      return without_trailing_blanks(row_of(nominal_tables.case_labels, case_slot_of(id)));
    case BlockKind::present_system:
    case BlockKind::perfect_active: return person_label_of(id, verbal_tables);
    case BlockKind::perfect_on_participle:
    case BlockKind::periphrastic_active:
    case BlockKind::periphrastic_passive:
      // These blocks mix several tenses in one list, so each row names its tense as well as its
      // person; in the two blocks above the person is enough.
      return tense_label_of(id, verbal_tables) + "  " + person_label_of(id, verbal_tables);
    case BlockKind::nominal_forms: return nominal_form_label(id, paradigm.word, verbal_tables);
    case BlockKind::adverbs: return lower_case(degree_name(id.degree));
  }
  return "";
}

// Full words for sentences about a form, independent of the labels in the tables, which serve the
// rows.
std::string_view case_word(Case grammatical_case) {
  switch (grammatical_case) {
    case Case::nominative: return "nominativo";
    case Case::vocative: return "vocativo";
    case Case::accusative: return "acusativo";
    case Case::genitive: return "genitivo";
    case Case::dative: return "dativo";
    case Case::ablative: return "ablativo";
    case Case::locative: return "locativo";
    case Case::none: break;
  }
  return "";
}

std::string_view tense_word(FormTense tense) {
  switch (tense) {
    case FormTense::present: return "presente";
    case FormTense::imperfect: return "imperfecto";
    case FormTense::future: return "futuro";
    case FormTense::perfect: return "perfecto";
    case FormTense::pluperfect: return "pluscuamperfecto";
    case FormTense::future_perfect: return "futuro perfecto";
    case FormTense::none: break;
  }
  return "";
}

std::string_view mood_word(Mood mood) {
  switch (mood) {
    case Mood::indicative: return "indicativo";
    case Mood::subjunctive: return "subjuntivo";
    case Mood::imperative: return "imperativo";
    case Mood::none: break;
  }
  return "";
}

std::string_view gender_word(Gender gender) {
  switch (gender) {
    case Gender::masculine: return "masculino";
    case Gender::feminine: return "femenino";
    case Gender::neuter: return "neutro";
    case Gender::masculine_feminine: return "masculino y femenino";
    case Gender::none: break;
  }
  return "";
}

namespace {

// The voice of a non-finite form as an adjective agrees with it:
// "infinitivo perfecto activo", "participio perfecto pasivo".
std::string_view voice_agreeing(FormVoice voice) {
  // Unlike voice_word, this keeps the deponent apart and says nothing for none, where voice_word
  // would say passive.
  switch (voice) {
    case FormVoice::active: return "activo";
    case FormVoice::passive: return "pasivo";
    case FormVoice::deponent: return "deponente";
    case FormVoice::none: break;
  }
  return "";
}

void add_part(std::string& text, std::string_view part, std::string_view separator = ", ") {
  // An empty part is dropped together with its separator. That is why the callers can pass words
  // for none without testing them: "dativo" followed by an empty gender stays "dativo", with no
  // loose comma.
  if (part.empty()) {
    return;
  }
  if (!text.empty()) {
    text += separator;
  }
  text += part;
}

std::string person_words(const FormId& id) {
  // "1ª", as grammars write the ordinal.
  const std::string ordinal = std::to_string(static_cast<int>(id.person)) + "ª"_cp.str();
  return ordinal + " persona del " + (id.number == Number::plural ? "plural" : "singular");
}

std::string case_and_number(const FormId& id) {
  std::string text(case_word(id.grammatical_case));
  // A form without number, unlike in person_words, is not called singular: only the case is
  // written.
  if (id.number != Number::none) {
    add_part(text, id.number == Number::plural ? "plural" : "singular", " ");
  }
  return text;
}

}  // namespace

std::string case_name(const FormId& id) { return case_and_number(id); }

std::string tense_name(const FormId& id) {
  std::string text(tense_word(id.tense));
  // The "de" appears only when both sides exist: "presente de indicativo", but plain "presente"
  // for a form without mood.
  add_part(text, mood_word(id.mood), " de ");
  return text;
}

std::string slot_name(const FormId& id) {
  std::string text;
  // Kinds that return are complete. The participle, gerund and gerundive break instead, and get
  // their case, number and gender below the switch.
  switch (id.kind) {
    case FormKind::declined:
      text = case_and_number(id);
      add_part(text, gender_word(id.gender));
      return text;
    case FormKind::finite:
    case FormKind::periphrastic:
      // A periphrastic form opens with its voice, so it skips the "voz" part further down. A
      // finite form reads "3ª persona del plural, presente de indicativo, voz activa".
      if (id.kind == FormKind::periphrastic) {
        text = "perifrástica "_cp.str() + (id.voice == FormVoice::active ? "activa" : "pasiva");
      }
      add_part(text, person_words(id));
      add_part(text, tense_name(id));
      if (id.kind == FormKind::finite) {
        add_part(text, "voz " + std::string(voice_name(id.voice)));
      }
      // Adds something only when the form carries a gender, as one built on a participle may.
      add_part(text, gender_word(id.gender));
      return text;
    case FormKind::infinitive:
      text = "infinitivo";
      add_part(text, tense_word(id.tense), " ");
      add_part(text, voice_agreeing(id.voice), " ");
      return text;
    case FormKind::participle:
      text = "participio";
      add_part(text, tense_word(id.tense), " ");
      add_part(text, voice_agreeing(id.voice), " ");
      break;
    case FormKind::gerund: text = "gerundio"; break;
    case FormKind::gerundive: text = "gerundivo"; break;
    case FormKind::adverb:
      text = "adverbio";
      // The positive adds no word, so a plain adverb is just "adverbio".
      add_part(text,
               id.degree == Degree::comparative   ? "comparativo"
               : id.degree == Degree::superlative ? "superlativo"
                                                  : "",
               " ");
      return text;
    case FormKind::supine:
      // The supine is told apart by its ending instead of its case name, so it returns here and
      // does not reach the case and gender below.
      switch (id.grammatical_case) {
        case Case::accusative: return "supino en -um";
        case Case::dative: return "supino en -ui";
        case Case::ablative: return "supino en -u";
        default: return "supino";
      }
  }
  // Completes the declinable non-finite forms: "participio perfecto pasivo" becomes "participio
  // perfecto pasivo, nominativo singular, masculino". Parts that are none leave no trace.
  add_part(text, case_and_number(id));
  add_part(text, gender_word(id.gender));
  return text;
}

}  // namespace vorsa
