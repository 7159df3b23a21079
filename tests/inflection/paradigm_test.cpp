// The paradigm value: cells found by identity against the grammar's
// paradigms, forms Latin lacks absent, and every key read back to the
// identity it was made from.
#include "inflection/paradigm.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "inflection/noun_analysis.hpp"
#include "inflection/verb_analysis.hpp"
#include "tests/noun_answers.hpp"

namespace vorsa {
namespace {

// Made at the first call and kept to the end of the program, so the paradigms built below share
// one set of tables and the reference stays valid.
const NominalTables& nominal() {
  static const NominalTables tables = make_nominal_tables();
  return tables;
}
const VerbalTables& verbal() {
  static const VerbalTables tables = make_verbal_tables();
  return tables;
}

// The check is an EXPECT because ASSERT can only be used in a function returning void. An entry
// that still needs an answer is reported by its first datum, and the caller gets a paradigm all
// the same.
Paradigm noun(const NounEntry& entry, const NounAnswers& answers = {}) {
  const NounAnalysis analysis = analyse_noun(entry, answers, nominal());
  EXPECT_EQ(analysis.outcome, NounOutcome::declined) << entry.datum1;
  return noun_paradigm(analysis.noun, nominal());
}

// add_degrees extends the finished paradigm in place and tells by its result whether it could. It
// needs the analysed noun again, so the analysis is kept in a variable.
Paradigm with_degrees(const NounEntry& entry) {
  const NounAnalysis analysis = analyse_noun(entry, {}, nominal());
  Paradigm paradigm = noun_paradigm(analysis.noun, nominal());
  EXPECT_TRUE(add_degrees(paradigm, analysis.noun, nominal())) << entry.datum1;
  return paradigm;
}

// The answer goes to analyse_present; sum, eo, fero and gaudeo pass the default 0, while amo takes
// 1 and sequor and edo take 2. The nominal tables are needed as well, since a verb's paradigm
// holds participles and the gerundive in their cases, such as amatos.
Paradigm verb(const PrincipalParts& parts, int answer = 0) {
  return verb_paradigm(make_verb(parts, analyse_present(parts.present, answer), verbal()), verbal(), nominal());
}

// The identity of a noun or adjective form; kind keeps its default. Gender stays none for nouns,
// whose cells are found without it, while an adjective's cell must be asked for with the gender of
// its column.
FormId declined(Case grammatical_case, Number number, Gender gender = Gender::none) {
  FormId id;
  id.grammatical_case = grammatical_case;
  id.number = number;
  id.gender = gender;
  return id;
}

// Gender is given only for compound forms, whose participle agrees with the subject: amarentur is
// found with none, amatae essent with feminine.
FormId finite(FormTense tense, Mood mood, FormVoice voice, Person person, Number number, Gender gender = Gender::none) {
  FormId id;
  id.kind = FormKind::finite;
  id.tense = tense;
  id.mood = mood;
  id.voice = voice;
  id.person = person;
  id.number = number;
  id.gender = gender;
  return id;
}

// Each kind fills only its own fields: the infinitive tense and voice, the gerund and supine a
// case, the participle tense, case, number and gender but no voice. A field filled beyond these
// would make another identity and miss the cell.
FormId non_finite(FormKind kind, FormTense tense, FormVoice voice, Case grammatical_case = Case::none,
                  Number number = Number::none, Gender gender = Gender::none) {
  FormId id;
  id.kind = kind;
  id.tense = tense;
  id.voice = voice;
  id.grammatical_case = grammatical_case;
  id.number = number;
  id.gender = gender;
  return id;
}

struct CellCase {
  const char* word;
  // Points at a paradigm local to the test, which must be declared before the table and live as
  // long as it does.
  const Paradigm* paradigm;
  FormId id;
  const char* form;  // nullptr: Latin lacks it
  // Left out, it means that the cell must have no alternative, because the lists are compared
  // whole and in order.
  std::vector<std::string> alternatives{};
};

std::string shown(const Form& form) { return form.whole(); }

TEST(Paradigm, CellsByIdentityAreTheGrammars) {
  using C = Case;
  using N = Number;
  using T = FormTense;
  using M = Mood;
  using V = FormVoice;
  using P = Person;
  using G = Gender;
  const Paradigm rosa = noun({"rosa", "rosae"}, testing::gender(ChoiceGender::feminine));
  const Paradigm rex = noun({"rex", "regis"}, testing::um(ChoiceGender::masculine));
  const Paradigm domus = noun({"domus", "domus"}, testing::gender(ChoiceGender::feminine));
  const Paradigm bonus = noun({"bonus", "bona", "bonum"});
  const Paradigm fortis = noun({"fortis", "forte"});
  const Paradigm acer = noun({"acer", "acris", "acre"});
  const Paradigm amo = verb({"amo", "amavi", "amatum"}, 1);
  const Paradigm sequor = verb({"sequor", "", "secutus"}, 2);
  const Paradigm sum = verb({"sum", "fui", "futurus"});
  const Paradigm edo = verb({"edo", "edi", "esum"}, 2);
  // The rows with nullptr pin what must be absent: rex has no locative though rosa has one, the
  // imperative has no first person, sum no passive, and sequor nothing under active, since its
  // forms stand under deponent. fortis is asked for with masculine_feminine, the two genders
  // sharing a column, but acer with each gender apart.
  const CellCase cases[] = {
      {"rosa", &rosa, declined(C::genitive, N::plural), "rosarum"},
      {"rosa", &rosa, declined(C::locative, N::singular), "rosae"},
      {"rex", &rex, declined(C::accusative, N::singular), "regem"},
      {"rex", &rex, declined(C::locative, N::singular), nullptr},
      {"domus", &domus, declined(C::dative, N::singular), "domui", {"domo"}},
      {"domus", &domus, declined(C::locative, N::singular), "domi"},
      {"bonus", &bonus, declined(C::genitive, N::singular, G::feminine), "bonae"},
      {"bonus", &bonus, declined(C::vocative, N::singular, G::masculine), "bone"},
      {"fortis", &fortis, declined(C::nominative, N::plural, G::neuter), "fortia"},
      {"fortis", &fortis, declined(C::ablative, N::singular, G::masculine_feminine), "forti"},
      {"acer", &acer, declined(C::nominative, N::singular, G::feminine), "acris"},
      {"acer", &acer, declined(C::genitive, N::plural, G::masculine), "acrium"},
      {"amo", &amo, finite(T::present, M::indicative, V::active, P::first, N::singular), "amo"},
      {"amo", &amo, finite(T::imperfect, M::subjunctive, V::passive, P::third, N::plural), "amarentur"},
      {"amo", &amo, finite(T::future, M::imperative, V::active, P::second, N::singular), "amato"},
      {"amo", &amo, finite(T::present, M::imperative, V::active, P::first, N::singular), nullptr},
      {"amo", &amo, finite(T::pluperfect, M::subjunctive, V::passive, P::third, N::plural, G::feminine),
       "amatae essent"},
      {"amo", &amo, finite(T::future_perfect, M::indicative, V::active, P::first, N::plural), "amaverimus"},
      {"amo", &amo, non_finite(FormKind::infinitive, T::perfect, V::active), "amavisse"},
      {"amo", &amo, non_finite(FormKind::infinitive, T::future, V::passive), "amatum iri"},
      {"amo", &amo, non_finite(FormKind::gerund, T::none, V::none, C::genitive), "amandi"},
      {"amo", &amo, non_finite(FormKind::supine, T::none, V::none, C::ablative), "amatu"},
      {"amo", &amo, non_finite(FormKind::participle, T::present, V::none, C::genitive, N::singular, G::neuter),
       "amantis"},
      {"amo", &amo, non_finite(FormKind::participle, T::perfect, V::none, C::accusative, N::plural, G::masculine),
       "amatos"},
      {"amo", &amo, non_finite(FormKind::gerundive, T::none, V::none, C::nominative, N::singular, G::neuter),
       "amandum"},
      {"sequor", &sequor, finite(T::present, M::indicative, V::deponent, P::second, N::singular), "sequeris"},
      {"sequor", &sequor, finite(T::perfect, M::indicative, V::deponent, P::first, N::singular, G::masculine),
       "secutus sum"},
      {"sequor", &sequor, finite(T::present, M::indicative, V::active, P::first, N::singular), nullptr},
      {"sum", &sum, finite(T::imperfect, M::subjunctive, V::active, P::third, N::singular), "esset", {"foret"}},
      {"sum", &sum, finite(T::present, M::indicative, V::passive, P::third, N::singular), nullptr},
      {"edo", &edo, finite(T::present, M::indicative, V::active, P::second, N::singular), "edis", {"es"}},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " " + key_text(c.id));
    const ParadigmCell* cell = c.paradigm->find(c.id);
    if (c.form == nullptr) {
      // The message is evaluated only when the check fails, that is when a cell was found, so cell
      // is not null where it is read.
      EXPECT_EQ(cell, nullptr) << shown(cell->form);
      continue;
    }
    // The lines below read through the pointer, so a missing cell must end the test here.
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(shown(cell->form), c.form);
    std::vector<std::string> alternatives;
    for (const Form& alternative : cell->alternatives) {
      alternatives.push_back(shown(alternative));
    }
    EXPECT_EQ(alternatives, c.alternatives);
  }
}

// No form carries what only a list writes beside it, and no cell is a lone "-".
TEST(Paradigm, FormsAreWordsOnly) {
  for (const Paradigm& paradigm :
       {verb({"amo", "amavi", "amatum"}, 1), verb({"eo", "ii", "itum"}), verb({"gaudeo", "", "gavisus"}),
        noun({"iter", "itineris"}, testing::um(ChoiceGender::masculine))}) {
    for (const ParadigmCell& cell : paradigm.cells) {
      const std::string form = cell.form.whole();
      SCOPED_TRACE(key_text(cell.id) + " " + form);
      EXPECT_EQ(form.find("..."), std::string::npos);
      EXPECT_EQ(form.find(" -"), std::string::npos);
      EXPECT_NE(form, "-");
      EXPECT_FALSE(form.empty());
      EXPECT_NE(form.back(), ' ');
    }
  }
}

// Every cell's key reads back to the cell's identity, and no two cells of a
// paradigm share an identity.
TEST(Paradigm, KeysReadBackToTheirIdentities) {
  for (const Paradigm& paradigm :
       {verb({"amo", "amavi", "amatum"}, 1), verb({"sequor", "", "secutus"}, 2), verb({"fero", "tuli", "latum"}),
        noun({"bonus", "bona", "bonum"}), noun({"dulcis", "dulce"}),
        noun({"rosa", "rosae"}, testing::gender(ChoiceGender::feminine)), with_degrees({"altus", "alta", "altum"}),
        with_degrees({"multus", "multa", "multum"})}) {
    // A new set for each paradigm: the same identity may recur between words, as gen.sg.f does in
    // bonus and altus, but not within one.
    std::set<FormId> seen;
    for (const ParadigmCell& cell : paradigm.cells) {
      const std::string key = key_text(cell.id);
      SCOPED_TRACE(key);
      const auto read = parse_key(key);
      ASSERT_TRUE(read.has_value());
      EXPECT_EQ(*read, cell.id);
      EXPECT_TRUE(seen.insert(cell.id).second);
    }
  }
  // The refused texts show how strict parse_key is: a part too many (gen.sg.f.x), a part missing
  // (inf.pres without a voice), an empty part (pres..act.1sg, nom.sg.), a person that does not
  // exist (4sg), a part the kind does not take (supine.gen). A degree alone is not enough either:
  // adv and comp are refused, adv.pos and comp.gen.sg.mf are read.
  const std::pair<const char*, bool> texts[] = {
      {"pres.ind.act.1sg", true},
      {"gen.sg.f", true},
      {"ptc.perf.acc.pl.m", true},
      {"supine.um", true},
      {"gerund.gen", true},
      {"periph.plupf.subj.pass.3pl.n", true},
      {"inf.fut.pass", true},
      {"comp.gen.sg.mf", true},
      {"sup.nom.pl.f", true},
      {"adv.pos", true},
      {"adv.sup", true},
      {"adv", false},
      {"adv.gen", false},
      {"comp", false},
      {"comp.adv.pos", false},
      {"sup.sg", false},
      {"", false},
      {"gen", false},
      {"pres.ind.act.4sg", false},
      {"gen.sg.f.x", false},
      {"supine.gen", false},
      {"inf.pres", false},
      {"pres..act.1sg", false},
      {"nom.sg.", false},
  };
  for (const auto& [text, valid] : texts) {
    EXPECT_EQ(parse_key(text).has_value(), valid) << text;
  }
}

TEST(Paradigm, NarrowingKeepsOnlyWhatWasAskedFor) {
  const Paradigm amo = verb({"amo", "amavi", "amatum"}, 1);
  FormFilter wanted;
  wanted.mood = Mood::subjunctive;
  wanted.tense = FormTense::imperfect;
  wanted.voice = FormVoice::active;
  // The filter names no kind, person, number or gender, so finite and periphrastic cells both
  // pass: 3 persons x 2 numbers give 6, and the same 6 in 3 genders give 18, which makes the 24
  // expected at the end.
  const Paradigm narrow = narrowed(amo, wanted);
  // An empty result would pass the loop below without a single check.
  ASSERT_FALSE(narrow.cells.empty());
  for (const ParadigmCell& cell : narrow.cells) {
    EXPECT_EQ(cell.id.mood, Mood::subjunctive) << key_text(cell.id);
    EXPECT_EQ(cell.id.tense, FormTense::imperfect) << key_text(cell.id);
    EXPECT_EQ(cell.id.voice, FormVoice::active) << key_text(cell.id);
  }
  // The imperfect subjunctive active in each person, and its active periphrastic in three genders.
  EXPECT_EQ(narrow.cells.size(), 6U + 18U);
}

}  // namespace
}  // namespace vorsa
