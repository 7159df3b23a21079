// The analysis of a dictionary entry: rule search by the second datum, the
// corrections and questions the endings leave open, and the building of the
// case forms of each gender slot.
#include "inflection/noun_analysis.hpp"

#include <cassert>
#include <string>
#include <string_view>
#include <utility>

#include "inflection/text.hpp"
#include "tables/irregular_nouns.hpp"
#include "tables/nominal_data.hpp"
#include "tables/noun_lists.hpp"
#include "tables/one_based.hpp"

namespace vorsa {

namespace {

char last_letter(std::string_view text) { return text.empty() ? '\0' : text.back(); }

CaseForms& slot_forms(NounState& noun, int slot) {
  assert(slot >= 1 && slot <= 3 && "gender slots are 1 to 3");
  return noun.forms[static_cast<std::size_t>(slot)];
}

Form& form(CaseForms& forms, int case_position) { return forms[static_cast<std::size_t>(case_position)]; }

const StemClass& stem_class_of(const NounState& noun, const NominalTables& tables) {
  const int row = noun.stem_class;
  assert(row >= stem_class::first && row <= stem_class::e_stem &&
         "stem_class must name a stem class: analyse a word first");
  return row_of(tables.stem_classes, row);
}

void answer_genitive_plural(NounState& noun, const NounChoice& chosen) {
  if (chosen.genitive_plural == GenitivePlural::ium) {
    set_stem_class(noun, stem_class::i_stem);
  }
  switch (chosen.gender) {
    case ChoiceGender::masculine: noun.gender = NounGender::masculine; break;
    case ChoiceGender::feminine: noun.gender = NounGender::feminine; break;
    case ChoiceGender::neuter: noun.gender = NounGender::neuter; break;
    case ChoiceGender::adjective: noun.gender = NounGender::two_column_adjective; break;
  }
}

bool answered(const std::optional<NounChoice>& answer, std::span<const NounChoice> choices) {
  return answer && choice_number(choices, *answer) != 0;
}

// What the genitive alone cannot tell, read from the nominative's last
// letter. False when only the genitive plural can tell.
bool correct_by_nominative(NounState& noun) {
  const char last = last_letter(noun.datum1);
  switch (noun.rule_index) {
    case genitive_rule::third_in_is:
      if (last == 'e') {
        noun.gender = NounGender::neuter;  // mare maris: neuter i-stem
        set_stem_class(noun, stem_class::i_stem);
      } else if (last == 'o') {
        noun.gender = NounGender::masculine_or_feminine;  // homo hominis, ratio rationis
      } else if (last == 'c' || last == 't') {
        noun.gender = NounGender::neuter;  // lac lactis, caput capitis
      } else if (noun.datum1 == noun.datum2) {
        set_stem_class(noun, stem_class::i_stem);  // parisyllabic: civis civis
        noun.gender = NounGender::masculine_or_feminine;
      } else {
        return false;
      }
      break;
    case genitive_rule::orum:
    case genitive_rule::uum:
    case genitive_rule::ium:
    case genitive_rule::um:  // plural genitives: membra membrorum
      if (last == 'a') {
        noun.gender = NounGender::neuter;
      }
      break;
    case genitive_rule::us:  // genu genus
      if (last == 'u') {
        noun.gender = NounGender::neuter;
      }
      break;
    case genitive_rule::i:  // templum templi
      if (last == 'm') {
        noun.gender = NounGender::neuter;
      }
      break;
    default: break;
  }
  return true;
}

const IrregularNoun* irregular_noun(std::string_view datum1, const NominalTables& tables) {
  for (const IrregularNoun& irregular : tables.irregular_forms) {
    if (datum1 == irregular.datum1) {
      return &irregular;
    }
  }
  return nullptr;
}

const noun_lists::GenitivePluralRow* genitive_plural_row(std::string_view datum1) {
  for (const noun_lists::GenitivePluralRow& row : noun_lists::ListedGenitivePlurals) {
    if (row.datum1 == datum1) {
      return &row;
    }
  }
  return nullptr;
}

// The listed genitive plural of a third-declension word, or the one told.
void put_genitive_plural(NounState& noun, GenitivePlural told) {
  if (told != GenitivePlural::unasked) {
    set_stem_class(noun, told == GenitivePlural::ium ? stem_class::i_stem : stem_class::consonant);
  } else if (const noun_lists::GenitivePluralRow* row = genitive_plural_row(noun.datum1)) {
    set_stem_class(noun, row->first == "ium" ? stem_class::i_stem : stem_class::consonant);
  }
}

// The data without the enclitic that both carry (uterque utraque: uter utra).
bool strip_enclitic(std::string& datum1, std::string& datum2) {
  if (!datum1.ends_with(noun_lists::Enclitic) || !datum2.ends_with(noun_lists::Enclitic) ||
      !noun_lists::listed(noun_lists::PronominalAdjectives, datum1)) {
    return false;
  }
  datum1 = drop_last(datum1, noun_lists::Enclitic.size());
  datum2 = drop_last(datum2, noun_lists::Enclitic.size());
  return true;
}

// The pronominal adjectives' genitive in -ius and dative in -i, in every
// gender slot.
void put_pronominal_cases(NounState& noun) {
  for (int slot = 1; slot <= 3; ++slot) {
    CaseForms& forms = slot_forms(noun, slot);
    // alius: ali-us, not ali-ius.
    form(forms, case_slot::gen_sg) = Form{noun.stem, noun.stem.ends_with('i') ? "us" : "ius"};
    form(forms, case_slot::dat_sg) = Form{noun.stem, "i"};
  }
}

// The enclitic after every case form of every slot: utriusque, utrique.
void append_enclitic(NounState& noun) {
  for (int slot = 1; slot <= 3; ++slot) {
    CaseForms& forms = slot_forms(noun, slot);
    for (int k = case_slot::nom_sg; k <= case_slot::abl_pl; ++k) {
      if (!form(forms, k).whole().empty()) {  // a neuter not typed stays missing
        form(forms, k).ending += noun_lists::Enclitic;
      }
    }
  }
}

void put_irregular_forms(NounState& noun, const NominalTables& tables, CaseForms& forms) {
  const IrregularNoun* irregular = irregular_noun(noun.datum1, tables);
  if (irregular == nullptr) {
    return;
  }
  for (std::size_t k = case_slot::nom_sg; k < irregular->forms.size(); ++k) {
    if (!irregular->forms[k].empty()) {
      forms[k] = Form{irregular->forms[k], ""};
    }
  }
  if (irregular->number != NounNumber::both) {
    noun.number = irregular->number;
  }
}

// An adjective of three terminations as one of two columns first: the
// masculine built from the stem in slot 1, the neuter's nominative, vocative
// and accusative (the third datum) over its oblique cases in slot 2.
void build_masculine_and_neuter(NounState& noun, const NominalTables& tables) {
  noun.gender = NounGender::two_column_adjective;
  form(slot_forms(noun, 1), case_slot::nom_sg) = Form{noun.datum1, ""};
  build_forms(noun, 1, tables);
  CaseForms& neuter = slot_forms(noun, 2);
  for (int k = case_slot::nom_sg; k <= case_slot::acc_sg; ++k) {
    form(neuter, k) = Form{noun.datum3, ""};
  }
}

}  // namespace

std::span<const NounChoice> NounAnalysis::choices() const {
  switch (question) {
    case NounQuestion::gender: return GenderChoices;
    case NounQuestion::gender_and_genitive_plural: return GenitivePluralChoices;
    case NounQuestion::none: break;
  }
  return {};
}

bool needs_third_datum(std::string_view datum1, std::string_view datum2) {
  std::string masculine(datum1);
  std::string feminine(datum2);
  strip_enclitic(masculine, feminine);  // uterque utraque utrumque
  return (feminine.ends_with('a') && (masculine.ends_with("us") || masculine.ends_with('r'))) ||
         (feminine.ends_with("ae") && masculine.ends_with('i'));
}

const ThreeTerminations* third_declension_adjective(std::string_view datum1, std::string_view datum2,
                                                    const NominalTables& tables) {
  for (const ThreeTerminations& adjective : tables.third_declension_three_terminations) {
    if (adjective.masculine == datum1 && adjective.feminine == datum2) {
      return &adjective;
    }
  }
  return nullptr;
}

std::optional<std::string_view> third_declension_neuter(std::string_view datum1, std::string_view datum2) {
  for (const nominal_data::ThreeTerminationsRow& adjective : nominal_data::ThirdDeclensionThreeTerminations) {
    if (adjective.masculine == datum1 && adjective.feminine == datum2) {
      return adjective.neuter;
    }
  }
  return std::nullopt;
}

NounAnalysis analyse_noun(const NounEntry& entry, const NounAnswers& answers, const NominalTables& tables) {
  NounAnalysis result;
  NounState& noun = result.noun;
  noun.datum1 = lower_case(entry.datum1);
  noun.datum2 = lower_case(entry.datum2);
  if (const ThreeTerminations* adjective = third_declension_adjective(noun.datum1, noun.datum2, tables)) {
    noun.datum3 = adjective->neuter;
    build_third_declension_three_terminations(noun, tables);
    result.outcome = NounOutcome::declined;
    return result;
  }
  if (needs_third_datum(noun.datum1, noun.datum2)) {
    noun.datum3 = lower_case(entry.datum3);
    const std::string typed = noun.datum1 + "  " + noun.datum2 + "  " + noun.datum3;
    const bool enclitic = strip_enclitic(noun.datum1, noun.datum2);
    if (enclitic && noun.datum3.ends_with(noun_lists::Enclitic)) {
      noun.datum3 = drop_last(noun.datum3, noun_lists::Enclitic.size());
    }
    build_three_terminations(noun, tables);
    if (noun_lists::listed(noun_lists::PronominalAdjectives, noun.datum1) ||
        (enclitic && noun_lists::listed(noun_lists::PronominalAdjectives, lower_case(entry.datum1)))) {
      put_pronominal_cases(noun);
    }
    if (enclitic) {
      append_enclitic(noun);
      noun.datum1 = lower_case(entry.datum1);
      noun.datum2 = lower_case(entry.datum2);
      noun.datum3 = lower_case(entry.datum3);
      noun.entry_text = typed;
    }
    result.outcome = NounOutcome::declined;
    return result;
  }
  if (!match_genitive_rule(noun, tables)) {
    result.outcome = NounOutcome::not_recognised;
    return result;
  }
  apply_genitive_rule(noun, tables);
  result.outcome = NounOutcome::needs_answer;
  bool told_by_nominative = correct_by_nominative(noun);
  if (noun.rule_index == genitive_rule::third_in_is) {
    // The grammar's list settles the genitive plural, and the gender where
    // the noun has one.
    if (const noun_lists::GenitivePluralRow* row = genitive_plural_row(noun.datum1); row != nullptr) {
      if (row->gender != NounGender::none &&
          (!told_by_nominative || noun.gender == NounGender::masculine_or_feminine)) {
        noun.gender = row->gender;
        told_by_nominative = true;
      }
      if (told_by_nominative) {
        put_genitive_plural(noun, GenitivePlural::unasked);
      }
    }
  }
  if (const IrregularNoun* irregular = irregular_noun(noun.datum1, tables);
      irregular != nullptr && irregular->gender != NounGender::none) {
    // The irregular noun's own gender: domus is feminine, vas neuter.
    noun.gender = irregular->gender;
  } else if (!told_by_nominative) {
    if (!answered(answers.genitive_plural, GenitivePluralChoices)) {
      result.question = NounQuestion::gender_and_genitive_plural;
      return result;
    }
    answer_genitive_plural(noun, *answers.genitive_plural);
  }
  if (noun.rule_index == genitive_rule::third_in_is) {
    put_genitive_plural(noun, answers.genitive_plural_ending);
  }
  if (noun.gender == NounGender::masculine_or_feminine) {
    if (!answered(answers.gender, GenderChoices)) {
      result.question = NounQuestion::gender;
      return result;
    }
    noun.gender = answers.gender->gender == ChoiceGender::masculine ? NounGender::masculine : NounGender::feminine;
  }
  build_forms(noun, 1, tables);
  result.outcome = NounOutcome::declined;
  return result;
}

bool match_genitive_rule(NounState& noun, const NominalTables& tables) {
  const std::string genitive = noun.datum2 + ' ';
  for (int row = 1; row <= genitive_rule::last_searched; ++row) {
    const GenitiveRule& rule = row_of(tables.genitive_rules, row);
    if (genitive.find(rule.ending + ' ') == std::string::npos) {
      continue;
    }
    // "-orum"/"-arum" only for a genitive at least two characters longer than
    // the nominative (not "forum fori"); "-ei" only for a nominative in "-es"
    // (not "deus dei", which falls to "-i").
    if ((row == genitive_rule::orum || row == genitive_rule::arum) && noun.datum2.size() <= noun.datum1.size() + 1) {
      continue;
    }
    if (row == genitive_rule::ei && !noun.datum1.ends_with("es")) {
      continue;
    }
    // A comparative whose neuter is not in -ius: minor minus, plus.
    if (row == genitive_rule::us && noun.datum1.ends_with("or") && noun.datum2 == drop_last(noun.datum1, 2) + "us") {
      noun.rule_index = genitive_rule::comparative;
      return true;
    }
    noun.rule_index = row;
    return true;
  }
  noun.rule_index = genitive_rule::last_searched + 1;
  return false;
}

void apply_genitive_rule(NounState& noun, const NominalTables& tables) {
  const GenitiveRule& rule = row_of(tables.genitive_rules, noun.rule_index);
  noun.entry_text = noun.datum1 + "  " + noun.datum2;
  form(slot_forms(noun, 1), case_slot::nom_sg) = Form{noun.datum1, ""};
  // Comparatives keep their whole nominative: melior melius.
  noun.stem = noun.rule_index == genitive_rule::comparative ? noun.datum1 : drop_last(noun.datum2, rule.cut);
  noun.stem_class = rule.stem_class;
  noun.variant = rule.variant;
  if (noun.gender == NounGender::none) {
    noun.gender = rule.gender;
  }
  if (noun.number == NounNumber::both) {
    noun.number = rule.number;
  }
  if (noun.number == NounNumber::gerund || noun.number == NounNumber::supine) {
    // Gerund and supine are headed by the form alone.
    noun.entry_text = noun.datum1;
  }
}

void build_forms(NounState& noun, int slot, const NominalTables& tables) {
  const StemClass& stem_class = stem_class_of(noun, tables);
  CaseForms& forms = slot_forms(noun, slot);
  const auto ending = [&stem_class](int index) -> const std::string& {
    return stem_class.endings[static_cast<std::size_t>(index)];
  };

  // Each form is written over the one in its slot: a verb declines six of
  // its forms for its paradigm, hundreds of strings.
  const auto put = [](Form& target, const std::string& stem, const std::string& ending) {
    target.stem = stem;
    target.ending = ending;
  };
  put(form(forms, case_slot::stem), noun.stem, ending(stem_ending::stem_vowel));
  for (int k = stem_ending::first_case_slot; k <= case_slot::abl_pl; ++k) {
    put(form(forms, k), noun.stem, ending(stem_ending::of_case(k)));
  }
  // The nominative stays as it is from here on.
  const Form& nominative = form(forms, case_slot::nom_sg);
  form(forms, case_slot::voc_sg) = nominative;
  if (noun.stem_class == stem_class::second) {
    // Second declension: vicus vice, but ager and vir keep the nominative
    // and filius makes fili.
    const std::string whole = nominative.whole();
    if (!whole.ends_with('r')) {
      form(forms, case_slot::voc_sg) = Form{noun.stem + "e", ""};
    }
    if (whole.ends_with("ius")) {
      form(forms, case_slot::voc_sg) = Form{noun.stem, ""};
    }
  }
  const Form neuter_plural{noun.stem, ending(stem_ending::neuter_plural)};
  // The i-stems' neuters and adjectives have -i (mari, dulci); a present
  // participle declined as a verbal form keeps the table's ending (amante).
  if (noun.stem_class == stem_class::i_stem &&
      (noun.gender == NounGender::neuter || noun.gender == NounGender::two_column_adjective) &&
      noun.rule_index != genitive_rule::present_participle) {
    form(forms, case_slot::abl_sg) = Form{noun.stem, tables.pure_i_stem_ablative};
  }

  if (noun.gender == NounGender::two_column_adjective) {
    // Slot 2 is the neuter: it shares the oblique cases with slot 1.
    CaseForms& common = slot_forms(noun, 1);
    CaseForms& neuter = slot_forms(noun, 2);
    const Form neuter_nominative{noun.variant != ClassVariant::none ? noun.datum2 : noun.datum1, ""};
    form(neuter, case_slot::stem) = form(common, case_slot::stem);
    for (int k = case_slot::nom_sg; k <= case_slot::acc_sg; ++k) {
      form(neuter, k) = neuter_nominative;
    }
    for (int k = case_slot::gen_sg; k <= case_slot::abl_sg; ++k) {
      form(neuter, k) = form(common, k);
    }
    for (int k = case_slot::nom_pl; k <= case_slot::acc_pl; ++k) {
      form(neuter, k) = neuter_plural;
    }
    for (int k = case_slot::gen_pl; k <= case_slot::abl_pl; ++k) {
      form(neuter, k) = form(common, k);
    }
  } else if (noun.gender == NounGender::neuter) {
    form(forms, case_slot::voc_sg) = nominative;
    form(forms, case_slot::acc_sg) = nominative;
    for (int k = case_slot::nom_pl; k <= case_slot::acc_pl; ++k) {
      form(forms, k) = neuter_plural;
    }
  } else {
    form(forms, case_slot::voc_pl) = form(forms, case_slot::nom_pl);
    form(forms, case_slot::abl_pl) = form(forms, case_slot::dat_pl);
  }
  if (noun.gender != NounGender::two_column_adjective && noun.gender != NounGender::three_column_adjective) {
    put_irregular_forms(noun, tables, forms);
  }
  if (noun.number == NounNumber::supine) {
    // The supine has no genitive.
    form(forms, case_slot::gen_sg) = Form{};
  }
}

void build_three_terminations(NounState& noun, const NominalTables& tables) {
  noun.entry_text = noun.datum1 + "  " + noun.datum2 + "  " + noun.datum3;
  if (noun.datum2.ends_with('a')) {
    noun.stem = drop_last(noun.datum2, 1);  // bonus bona bonum
    noun.number = NounNumber::both;
  } else {
    noun.stem = drop_last(noun.datum2, 2);  // boni bonae bona
    noun.number = NounNumber::plural_only;
  }
  // Masculine in slot 1, with a provisional neuter in slot 2.
  set_stem_class(noun, stem_class::second);
  build_masculine_and_neuter(noun, tables);
  // Feminine of the first declension in slot 3, then feminine and neuter
  // change places so that the columns read masculine, feminine, neuter.
  set_stem_class(noun, stem_class::first);
  noun.gender = NounGender::three_column_adjective;
  form(slot_forms(noun, 3), case_slot::nom_sg) = Form{noun.datum2, ""};
  build_forms(noun, 3, tables);
  std::swap(noun.forms[2], noun.forms[3]);
}

CaseAlternativeSources case_alternative_sources(const NounState& noun, const NominalTables& tables) {
  CaseAlternativeSources sources;
  sources.alius_genitive = noun.datum1 == "alius";
  sources.irregular = irregular_noun(noun.datum1, tables) != nullptr;
  if (!is_noun_gender(noun.gender)) {
    return sources;
  }
  sources.feminine_in_abus =
      noun.gender == NounGender::feminine && noun_lists::listed(noun_lists::FeminineInAbus, noun.datum1);
  if (const noun_lists::GenitivePluralRow* row = genitive_plural_row(noun.datum1);
      row != nullptr && row->both && noun.rule_index == genitive_rule::third_in_is) {
    sources.genitive_plural_first = row->first;
  }
  return sources;
}

std::vector<Form> case_alternatives(const NounState& noun, const CaseAlternativeSources& sources, int slot,
                                    int case_position) {
  std::vector<Form> forms;
  if (sources.alius_genitive && case_position == case_slot::gen_sg) {
    forms.push_back({std::string(noun_lists::AliusGenitive), ""});
  }
  if (slot == 1 && sources.feminine_in_abus &&
      (case_position == case_slot::dat_pl || case_position == case_slot::abl_pl)) {
    forms.push_back({noun.stem, std::string(noun_lists::AbusEnding)});  // deabus beside deis
  }
  if (slot == 1 && !sources.genitive_plural_first.empty() && case_position == case_slot::gen_pl) {
    const std::string_view other = sources.genitive_plural_first == "um" ? "ium" : "um";
    const Form first{noun.stem, std::string(sources.genitive_plural_first)};
    if (noun.forms[1][case_slot::gen_pl] == first) {
      forms.push_back({noun.stem, std::string(other)});  // sedum beside sedium
    }
  }
  if (slot != 1 || !sources.irregular) {
    return forms;
  }
  for (const NounAlternative& alternative : NounAlternatives) {
    if (alternative.datum1 == noun.datum1 && alternative.case_position == case_position) {
      forms.push_back({std::string(alternative.form), ""});
    }
  }
  return forms;
}

std::vector<Form> case_alternatives(const NounState& noun, int slot, int case_position, const NominalTables& tables) {
  return case_alternatives(noun, case_alternative_sources(noun, tables), slot, case_position);
}

Form irregular_locative(const NounState& noun, const NominalTables& tables) {
  const IrregularNoun* irregular = irregular_noun(noun.datum1, tables);
  if (irregular == nullptr || irregular->locative.empty() || irregular->locative == missing_form().stem) {
    return {};
  }
  return {irregular->locative, ""};
}

void build_third_declension_three_terminations(NounState& noun, const NominalTables& tables) {
  noun.entry_text = noun.datum1 + "  " + noun.datum2 + "  " + noun.datum3;
  noun.stem = drop_last(noun.datum2, 2);  // celer-is, acr-is
  noun.number = NounNumber::both;
  noun.rule_index = genitive_rule::third_in_is;
  set_stem_class(noun, stem_class::i_stem);
  // Masculine in slot 1 and neuter in slot 2, as an adjective of two
  // columns; then the feminine, which differs from the masculine only in
  // its nominative and vocative, goes between them.
  build_masculine_and_neuter(noun, tables);
  CaseForms& feminine = slot_forms(noun, 3);
  feminine = slot_forms(noun, 1);
  form(feminine, case_slot::nom_sg) = Form{noun.datum2, ""};
  form(feminine, case_slot::voc_sg) = Form{noun.datum2, ""};
  std::swap(noun.forms[2], noun.forms[3]);
  noun.gender = NounGender::three_column_adjective;
  if (const noun_lists::GenitivePluralRow* row = genitive_plural_row(noun.datum1);
      row != nullptr && row->first == "um") {
    for (int slot = 1; slot <= 3; ++slot) {
      form(slot_forms(noun, slot), case_slot::gen_pl) = Form{noun.stem, "um"};  // celerum
    }
  }
}

DeclensionShape declension_shape(const NounState& noun, const NominalTables& tables) {
  DeclensionShape shape;
  if (noun.number == NounNumber::plural_only) {
    shape.first_case = case_slot::nom_pl;
  } else if (noun.number == NounNumber::singular_only) {
    shape.last_case = case_slot::abl_sg;  // Iuppiter: no plural
  } else if (noun.number == NounNumber::gerund || noun.number == NounNumber::supine) {
    // Gerund and supine: accusative to ablative singular.
    shape.first_case = case_slot::acc_sg;
    shape.last_case = case_slot::abl_sg;
  }
  shape.columns = noun.gender == NounGender::two_column_adjective     ? 2
                  : noun.gender == NounGender::three_column_adjective ? 3
                                                                      : 1;
  shape.noun_type = noun_type_of(noun.gender);
  // Nouns of the first and second declensions have a locative with the
  // form of the genitive (rosae, templi); the gerund, adjectives and
  // plural-only nouns have none; domus has its own, domi.
  const bool noun_gender = is_noun_gender(noun.gender);
  const Form own = irregular_locative(noun, tables);
  const IrregularNoun* irregular = irregular_noun(noun.datum1, tables);
  if (irregular != nullptr && irregular->locative == missing_form().stem) {
    // deus: none, though the second declension has one.
  } else if (!own.whole().empty()) {
    shape.locative = own;
  } else if (noun.stem_class <= stem_class::second && noun.variant != ClassVariant::gerund && noun_gender &&
             noun.number != NounNumber::plural_only) {
    shape.locative = noun.forms[1][case_slot::gen_sg];
  }
  return shape;
}

}  // namespace vorsa
