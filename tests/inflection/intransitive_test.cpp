// An intransitive verb's passive, which a grammar gives only impersonally
// (curritur, ventum est, pugnandum est): the third singular of each tense,
// the neuter on the participle, and no personal passive beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inflection/paradigm.hpp"
#include "inflection/verb_analysis.hpp"
#include "inflection/verb_forms.hpp"
#include "inflection/verbal_nouns.hpp"

namespace vorsa {
namespace {

// Built on the first call and then shared by every test of the file; being const, it can't be
// changed by one test for the next.
const VerbalTables& tables() {
  static const VerbalTables made = make_verbal_tables();
  return made;
}

// The mark is set by hand after make_verb, which is given only the principal parts and the
// present's analysis. It must be in place before any form is asked for, since the form functions
// read it from the verb.
VerbState intransitive(const PrincipalParts& parts, int answer) {
  VerbState verb = make_verb(parts, analyse_present(parts.present, answer), tables());
  verb.passive = PassivePersons::impersonal;
  return verb;
}

// Persons run from 1 to 6, the singular first, so 3 is the third singular and 6 the third plural.
// A form that doesn't exist comes back as the text "-".
std::string passive(const VerbState& verb, Tense tense, int person) {
  return present_system_form(verb, tables(), tense, Voice::passive, person).whole();
}

TEST(IntransitiveVerbs, ThePassiveIsOnlyTheImpersonalThirdSingular) {
  struct Case {
    PrincipalParts parts;
    // Not the number of the conjugation: venio and curro both answer 2, yet one is declined as a
    // fourth and the other as a third conjugation verb.
    int answer;  // the conjugation question's
    std::string present, imperfect, future, present_subjunctive, imperfect_subjunctive;
    std::string perfect, pluperfect_subjunctive, periphrastic;
  };
  // The vowels tell the conjugations apart: the first has -bitur in the future and -etur in the
  // subjunctive (pugnabitur, pugnetur), the others -etur in the future and -atur in the
  // subjunctive (curretur, curratur). sto adds a stem of one syllable.
  const Case cases[] = {
      {{"venio", "veni", "ventum"},
       2,
       "venitur",
       "veniebatur",
       "venietur",
       "veniatur",
       "veniretur",
       "ventum est",
       "ventum esset",
       "veniendum est"},
      {{"curro", "cucurri", "cursum"},
       2,
       "curritur",
       "currebatur",
       "curretur",
       "curratur",
       "curreretur",
       "cursum est",
       "cursum esset",
       "currendum est"},
      {{"pugno", "pugnavi", "pugnatum"},
       1,
       "pugnatur",
       "pugnabatur",
       "pugnabitur",
       "pugnetur",
       "pugnaretur",
       "pugnatum est",
       "pugnatum esset",
       "pugnandum est"},
      {{"sto", "steti", "statum"},
       1,
       "statur",
       "stabatur",
       "stabitur",
       "stetur",
       "staretur",
       "statum est",
       "statum esset",
       "standum est"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parts.present);
    const VerbState verb = intransitive(c.parts, c.answer);
    EXPECT_EQ(passive(verb, Tense::present_indicative, 3), c.present);
    EXPECT_EQ(passive(verb, Tense::imperfect_indicative, 3), c.imperfect);
    EXPECT_EQ(passive(verb, Tense::future_indicative, 3), c.future);
    EXPECT_EQ(passive(verb, Tense::present_subjunctive, 3), c.present_subjunctive);
    EXPECT_EQ(passive(verb, Tense::imperfect_subjunctive, 3), c.imperfect_subjunctive);
    // The two 3s stand for the neuter and the third singular. Further down, 1, 3 and 3, 6 each
    // change one of them, and either change alone must leave no form.
    EXPECT_EQ(perfect_passive_form(verb, tables(), PerfectTense::perfect_indicative, 3, 3).whole(), c.perfect);
    EXPECT_EQ(perfect_passive_form(verb, tables(), PerfectTense::pluperfect_subjunctive, 3, 3).whole(),
              c.pluperfect_subjunctive);
    EXPECT_EQ(periphrastic_form(verb, tables(), Periphrastic::passive, Tense::present_indicative, 3, 3).whole(),
              c.periphrastic);
    // No person but the third singular, no passive imperative, no gender
    // but the neuter, no plural.
    for (const int person : {1, 2, 4, 5, 6}) {
      // The person is added to the message because the trace names only the verb.
      EXPECT_EQ(passive(verb, Tense::present_indicative, person), "-") << person;
      EXPECT_EQ(passive(verb, Tense::imperfect_subjunctive, person), "-") << person;
    }
    EXPECT_EQ(passive(verb, Tense::present_imperative, 2), "-");
    // Even the third singular, kept in the other tenses, is missing in the imperative.
    EXPECT_EQ(passive(verb, Tense::future_imperative, 3), "-");
    EXPECT_EQ(perfect_passive_form(verb, tables(), PerfectTense::perfect_indicative, 1, 3), missing_form());
    EXPECT_EQ(perfect_passive_form(verb, tables(), PerfectTense::perfect_indicative, 3, 6), missing_form());
    EXPECT_EQ(periphrastic_form(verb, tables(), Periphrastic::passive, Tense::present_indicative, 1, 3),
              missing_form());
    // The active is whole.
    EXPECT_NE(present_system_form(verb, tables(), Tense::present_indicative, Voice::active, 1), missing_form());
  }
}

// Forms without a person are sorted by use: the infinitives and the neuter gerundive serve the
// impersonal passive and stay, while the perfect participle standing alone goes.
TEST(IntransitiveVerbs, NominalFormsKeepOnlyTheImpersonalNeuter) {
  const VerbState venio = intransitive({"venio", "veni", "ventum"}, 2);
  const NominalForms forms = nominal_forms(venio, tables());
  EXPECT_EQ(forms.present[1].whole(), "veniri");
  EXPECT_EQ(forms.present[4].whole(), "veniendum");  // the gerundive only in veniendum est
  // The supine_row values count from 1 and the array from 0, hence the - 1. The participle is
  // missing by itself, though its neuter still appears in ventum esse on the next row.
  EXPECT_EQ(forms.supine[supine_row::perfect_participle - 1], missing_form());
  EXPECT_EQ(forms.supine[supine_row::perfect_infinitive - 1].whole(), "ventum esse");
  EXPECT_EQ(forms.supine[supine_row::future_participle - 1].whole(), "venturus -a -um");
  const std::vector<VerbalNoun> declined = declinable_verbal_nouns(venio);
  // Compared in order as well as content. Neither a gerundive nor a perfect participle may be
  // declined, but the future participle, being active, may.
  EXPECT_EQ(declined, (std::vector<VerbalNoun>{VerbalNoun::gerund, VerbalNoun::present_participle, VerbalNoun::supine,
                                               VerbalNoun::future_participle}));
}

TEST(IntransitiveVerbs, TheParadigmHasNoPersonalPassive) {
  const NominalTables nominal = make_nominal_tables();
  // Not const, because the mark is changed further down and the paradigm built a second time from
  // the same verb.
  VerbState venio = intransitive({"venio", "veni", "ventum"}, 2);
  const Paradigm impersonal = verb_paradigm(venio, tables(), nominal);
  EXPECT_EQ(impersonal.word.voices, VerbVoices::impersonal_passive);
  // The key of the first singular present indicative passive. venitur is later copied from it with
  // only the person changed, so the two lookups differ in nothing else.
  FormId venior;
  venior.kind = FormKind::finite;
  venior.tense = FormTense::present;
  venior.mood = Mood::indicative;
  venior.voice = FormVoice::passive;
  venior.person = Person::first;
  venior.number = Number::singular;
  EXPECT_EQ(impersonal.find(venior), nullptr);
  FormId venitur = venior;
  venitur.person = Person::third;
  // ASSERT, since find gives a null pointer for an absent form and the next line dereferences the
  // result.
  ASSERT_NE(impersonal.find(venitur), nullptr);
  EXPECT_EQ(impersonal.find(venitur)->form.whole(), "venitur");
  // Unmarked, the endings alone give every person.
  venio.passive = PassivePersons::all;
  const Paradigm personal = verb_paradigm(venio, tables(), nominal);
  EXPECT_EQ(personal.word.voices, VerbVoices::active_and_passive);
  // The same key that found nothing before now finds a form, which shows that the mark, and not a
  // badly filled key, removed venior above.
  ASSERT_NE(personal.find(venior), nullptr);
}

}  // namespace
}  // namespace vorsa
