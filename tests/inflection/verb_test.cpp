// The principal parts analysed without keys, and every form of a verb of
// each conjugation, against the paradigms of the grammar.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "inflection/entry_text.hpp"
#include "inflection/examples.hpp"
#include "inflection/verb_analysis.hpp"
#include "inflection/verb_forms.hpp"
#include "inflection/verbal_nouns.hpp"

namespace vorsa {
namespace {

// Short names for the case table of the first test. This none is a voice, the one an empty present
// gives.
constexpr PresentVoice none = PresentVoice::none;
constexpr PresentVoice act = PresentVoice::active;
constexpr PresentVoice dep = PresentVoice::deponent;

// With answer 0 the conjugation stays open where two are offered, so amo or rego must come with 1
// or 2. Moneo needs no answer, and neither does a verb without a present.
VerbState typed_verb(const PrincipalParts& parts, int answer, const VerbalTables& tables) {
  return make_verb(parts, analyse_present(parts.present, answer), tables);
}

// The six persons of a present-system tense, blank-separated.
std::string persons(const VerbState& verb, const VerbalTables& tables, Tense tense, Voice voice) {
  // Persons 1 to 3 are the singular, 4 to 6 the plural. A person without a form contributes "-",
  // so the string keeps six places: the present imperative of amo reads "- ama - - amate -".
  std::string joined;
  for (int person = 1; person <= PersonCount; ++person) {
    joined += (person == 1 ? "" : " ") + present_system_form(verb, tables, tense, voice, person).whole();
  }
  return joined;
}

TEST(PresentAnalysis, TheStemDecidesOrTwoConjugationsAreOffered) {
  struct Case {
    std::string_view present;
    int answer;
    PresentVoice voice;
    // 0 is undecided, 1 to 3 the usual numbers; 4 is the third in -io, as capio, and 5 the fourth,
    // as audio.
    int conjugation;
    std::string_view stem;
    int first_choice;  // the conjugation offered first; 0 when nothing is asked
  };
  // An answer outside the two offered, as 3 for amo, leaves the conjugation at 0 like no answer.
  // The empty present asks nothing, though its conjugation is 0 as well.
  const Case cases[] = {
      {"amo", 0, act, 0, "am", 1},     {"amo", 1, act, 1, "am", 1},      {"rego", 2, act, 3, "reg", 1},
      {"moneo", 0, act, 2, "mone", 0}, {"vereor", 0, dep, 2, "vere", 0}, {"capio", 1, act, 4, "cap", 4},
      {"audio", 2, act, 5, "audi", 4}, {"sequor", 2, dep, 3, "sequ", 1}, {"patior", 1, dep, 4, "pat", 4},
      {"amo", 3, act, 0, "am", 1},     {"", 0, none, 0, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.present) + " " + std::to_string(c.answer));
    const PresentAnalysis analysis = analyse_present(c.present, c.answer);
    EXPECT_EQ(analysis.voice, c.voice);
    EXPECT_EQ(analysis.conjugation, c.conjugation);
    EXPECT_EQ(analysis.present_stem, c.stem);
    // An open conjugation is a question only where there is a verb: the empty present has
    // conjugation 0 and must not ask.
    EXPECT_EQ(analysis.needs_conjugation(), c.voice != none && c.conjugation == 0);
    // The choices are checked even after an answer was given: they remain in the analysis, and
    // "rego" with 2 still lists the first conjugation in front.
    if (c.first_choice != 0) {
      EXPECT_EQ(analysis.choices[0].conjugation, c.first_choice);
      // The offers come in fixed pairs, first with third and third in -io with fourth. That is why
      // answer 2 means 3 for rego but 5 for audio.
      EXPECT_EQ(analysis.choices[1].conjugation, c.first_choice == 1 ? 3 : 5);
      EXPECT_EQ(analysis.choices[0].deponent, c.voice == dep);
    }
  }
}

// Which parts tell the conjugation when the present leaves it open: the
// second person or the infinitive always; a perfect in -avi or a supine
// (participle) in -atum (-atus) on the present's stem the first; the perfect
// of an irregular verb that verb. Other perfects belong to several
// conjugations (duxi, iuvi, cepi) and leave the question to ask.
TEST(PresentAnalysis, ThePartsDecideTheConjugationOrLeaveItOpen) {
  struct Case {
    std::string_view entry;  // as a dictionary prints it
    int conjugation;         // 0 when still open
  };
  const Case cases[] = {
      {"amo, amavi, amatum", 1},     {"amo, amavi", 1},           {"do, dedi, datum", 1},
      {"sto, steti, statum", 1},     {"hortor, hortatus sum", 1}, {"volo, volavi, volatum", 1},
      {"duco, duxi, ductum", 0},     {"iuvo, iuvi, iutum", 0},    {"capio, cepi, captum", 0},
      {"audio, audivi, auditum", 0}, {"sequor, secutus sum", 0},  {"amo", 0},
      {"duco, -is, duxi", 3},        {"audio, -ire, audivi", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // The reading carries the parts and the answer drawn from them. Passing both to
    // analyse_present takes the same way as an answer given by hand, so a conjugation of 0 here
    // means the entry itself could not decide.
    const VerbReading reading = read_verb_entry(c.entry);
    // Stops the test at an entry that was not understood, since the parts taken from it would say
    // nothing about the conjugation.
    ASSERT_FALSE(reading.problem);
    const PresentAnalysis present = analyse_present(reading.parts.present, reading.conjugation_answer);
    // An open case ends here; the assertions after it demand the opposite, a question that is
    // settled.
    if (c.conjugation == 0) {
      EXPECT_TRUE(present.needs_conjugation());
      continue;
    }
    ASSERT_FALSE(present.needs_conjugation());
    EXPECT_EQ(present.conjugation, c.conjugation);
  }
  // A supine alone tells too: amo - amatum.
  VerbReading supine_only;
  // The parts are set by hand, without an entry text, because the point is the decision from a
  // supine with no perfect beside it. The result is again an answer for analyse_present.
  supine_only.parts = {"amo", "", "amatum"};
  EXPECT_EQ(analyse_present("amo", decided_conjugation(supine_only)).conjugation, 1);
  // volo volui is the irregular volo, volo volavi the regular volo volas.
  EXPECT_NE(analyse_present("volo", read_verb_entry("volo, volui").conjugation_answer).irregular, 0);
  EXPECT_EQ(analyse_present("volo", read_verb_entry("volo, volavi").conjugation_answer).irregular, 0);
}

TEST(PresentAnalysis, DictionaryLineAndPartsLine) {
  const VerbalTables tables = make_verbal_tables();
  EXPECT_EQ(dictionary_line(typed_verb({"amo", "", ""}, 1, tables), tables), "amo amas amare");
  // Capio and audio share the ending -io and differ in the infinitive, capere against audire, so
  // these lines show that the answer reached the forms.
  EXPECT_EQ(dictionary_line(typed_verb({"capio", "", ""}, 1, tables), tables), "capio capis capere");
  EXPECT_EQ(dictionary_line(typed_verb({"sequor", "", ""}, 2, tables), tables), "sequor sequeris sequi");
  EXPECT_EQ(dictionary_line(typed_verb({"audio", "", ""}, 2, tables), tables), "audio audis audire");
  // The parts line joins the typed parts with three blanks. The stems are what remains without -o,
  // -i and -um: cognosc, cognov, cognit.
  const VerbState cognosco = typed_verb({"cognosco", "cognovi", "cognitum"}, 2, tables);
  EXPECT_EQ(cognosco.parts_line, "cognosco   cognovi   cognitum") << "the verb keeps its parts whole";
  EXPECT_EQ(cognosco.present_stem, "cognosc");
  EXPECT_EQ(cognosco.perfect_stem, "cognov");
  EXPECT_EQ(cognosco.supine_stem, "cognit");
  // A perfect is typed on purpose: for a deponent it must be dropped, while the stem secut is
  // still taken from the participle secutus.
  const VerbState sequor = typed_verb({"sequor", "secuti", "secutus"}, 2, tables);
  EXPECT_EQ(sequor.perfect_form, "") << "a deponent has its participle, not a perfect";
  EXPECT_EQ(sequor.supine_stem, "secut");
}

TEST(VerbForms, PresentSystemOfEveryConjugation) {
  const VerbalTables tables = make_verbal_tables();
  struct Case {
    // Only the present is filled in the rows below, the other parts staying empty: these tenses
    // are built from the present stem and the conjugation.
    PrincipalParts parts;
    int answer;
    Tense tense;
    Voice voice;
    std::string_view forms;
  };
  // Sequor is asked for in the passive, where a deponent's forms are kept. Capio shows both stems
  // of its kind, with the i in capiebam and without it in caperem.
  const Case cases[] = {
      {{"amo"}, 1, Tense::present_indicative, Voice::active, "amo amas amat amamus amatis amant"},
      {{"amo"}, 1, Tense::present_indicative, Voice::passive, "amor amaris amatur amamur amamini amantur"},
      {{"amo"}, 1, Tense::imperfect_indicative, Voice::active, "amabam amabas amabat amabamus amabatis amabant"},
      {{"amo"}, 1, Tense::future_indicative, Voice::active, "amabo amabis amabit amabimus amabitis amabunt"},
      {{"amo"}, 1, Tense::future_indicative, Voice::passive, "amabor amaberis amabitur amabimur amabimini amabuntur"},
      {{"amo"}, 1, Tense::present_subjunctive, Voice::active, "amem ames amet amemus ametis ament"},
      {{"amo"},
       1,
       Tense::imperfect_subjunctive,
       Voice::passive,
       "amarer amareris amaretur amaremur amaremini amarentur"},
      {{"amo"}, 1, Tense::present_imperative, Voice::active, "- ama - - amate -"},
      {{"amo"}, 1, Tense::future_imperative, Voice::active, "- amato amato - amatote amanto"},
      {{"moneo"}, 0, Tense::present_indicative, Voice::active, "moneo mones monet monemus monetis monent"},
      {{"moneo"}, 0, Tense::present_subjunctive, Voice::active, "moneam moneas moneat moneamus moneatis moneant"},
      {{"rego"}, 2, Tense::present_indicative, Voice::active, "rego regis regit regimus regitis regunt"},
      {{"rego"}, 2, Tense::future_indicative, Voice::passive, "regar regeris regetur regemur regemini regentur"},
      {{"capio"}, 1, Tense::present_indicative, Voice::active, "capio capis capit capimus capitis capiunt"},
      {{"capio"},
       1,
       Tense::imperfect_indicative,
       Voice::active,
       "capiebam capiebas capiebat capiebamus capiebatis capiebant"},
      {{"capio"},
       1,
       Tense::imperfect_subjunctive,
       Voice::active,
       "caperem caperes caperet caperemus caperetis caperent"},
      {{"audio"}, 2, Tense::present_indicative, Voice::active, "audio audis audit audimus auditis audiunt"},
      {{"audio"}, 2, Tense::future_indicative, Voice::active, "audiam audies audiet audiemus audietis audient"},
      {{"sequor"},
       2,
       Tense::present_indicative,
       Voice::passive,
       "sequor sequeris sequitur sequimur sequimini sequuntur"},
  };
  for (const Case& c : cases) {
    // The tense appears in the trace as the number of its enumerator, because an enum class does
    // not turn into text by itself.
    SCOPED_TRACE(c.parts.present + " tense " + std::to_string(static_cast<int>(c.tense)));
    const VerbState verb = typed_verb(c.parts, c.answer, tables);
    EXPECT_EQ(persons(verb, tables, c.tense, c.voice), c.forms);
  }
  // Stem and ending apart; a missing form is the lone "-".
  const VerbState amo = typed_verb({"amo"}, 1, tables);
  // The comparison of whole words above would accept "ama" and "s" as well; here the parting must
  // be "am" and "as". The extra parentheses are needed because the preprocessor takes a comma
  // inside braces for the end of a macro argument.
  EXPECT_EQ(present_system_form(amo, tables, Tense::present_indicative, Voice::active, 2), (Form{"am", "as"}));
  EXPECT_EQ(present_system_form(amo, tables, Tense::present_imperative, Voice::active, 1), missing_form());
}

TEST(VerbForms, PerfectSystemCompoundsAndPeriphrastics) {
  const VerbalTables tables = make_verbal_tables();
  const VerbState amo = typed_verb({"amo", "amavi", "amatum"}, 1, tables);
  struct Case {
    Form form;
    Form expected;
  };
  // In the compound forms the number before the person is the gender, 1 masculine, 2 feminine, 3
  // neuter. The person also decides the number of the participle: gender 2 with person 5 gives "ae
  // eratis", the plural. The auxiliary stands in the ending, so the stem field holds only "amat",
  // "amatur" or, for the passive periphrastic built on the present, "am".
  const Case cases[] = {
      {perfect_active_form(amo, tables, PerfectTense::perfect_indicative, 2), {"amav", "isti"}},
      {perfect_active_form(amo, tables, PerfectTense::perfect_indicative, 6), {"amav", "erunt"}},
      {perfect_active_form(amo, tables, PerfectTense::pluperfect_indicative, 1), {"amav", "eram"}},
      {perfect_active_form(amo, tables, PerfectTense::future_perfect_indicative, 6), {"amav", "erint"}},
      {perfect_active_form(amo, tables, PerfectTense::perfect_subjunctive, 1), {"amav", "erim"}},
      {perfect_active_form(amo, tables, PerfectTense::pluperfect_subjunctive, 3), {"amav", "isset"}},
      {perfect_passive_form(amo, tables, PerfectTense::perfect_indicative, 1, 1), {"amat", "us sum"}},
      {perfect_passive_form(amo, tables, PerfectTense::pluperfect_indicative, 2, 5), {"amat", "ae eratis"}},
      {perfect_passive_form(amo, tables, PerfectTense::future_perfect_indicative, 3, 6), {"amat", "a erunt"}},
      {perfect_passive_form(amo, tables, PerfectTense::pluperfect_subjunctive, 1, 4), {"amat", "i essemus"}},
      {periphrastic_form(amo, tables, Periphrastic::active, Tense::present_indicative, 1, 1), {"amatur", "us sum"}},
      {periphrastic_form(amo, tables, Periphrastic::active, Tense::imperfect_subjunctive, 2, 6),
       {"amatur", "ae essent"}},
      {periphrastic_perfect_form(amo, tables, Periphrastic::active, PerfectTense::perfect_indicative, 1, 1),
       {"amatur", "us fui"}},
      {periphrastic_form(amo, tables, Periphrastic::passive, Tense::present_indicative, 1, 1), {"am", "andus sum"}},
      {periphrastic_form(amo, tables, Periphrastic::passive, Tense::future_indicative, 3, 3), {"am", "andum erit"}},
      {periphrastic_perfect_form(amo, tables, Periphrastic::passive, PerfectTense::pluperfect_subjunctive, 1, 6),
       {"am", "andi fuissent"}},
  };
  for (const Case& c : cases) {
    // The cells of a Form are compared separately, stem with stem and ending with ending; the
    // whole word is added only to the message.
    EXPECT_EQ(c.form, c.expected) << c.expected.whole();
  }
  const VerbState capio = typed_verb({"capio", "cepi", "captum"}, 1, tables);
  // For capio the passive periphrastic has to keep the i of the present, capiendus, though the
  // stem itself is cap.
  EXPECT_EQ(periphrastic_form(capio, tables, Periphrastic::passive, Tense::present_indicative, 1, 1).whole(),
            "capiendus sum");
}

TEST(VerbForms, NominalFormsAndTheirDeclensions) {
  const VerbalTables verbal = make_verbal_tables();
  const NominalTables nominal = make_nominal_tables();
  const VerbState amo = typed_verb({"amo", "amavi", "amatum"}, 1, verbal);
  const NominalForms forms = nominal_forms(amo, verbal);
  // The places are fixed: active infinitive, passive infinitive, gerund, present participle,
  // gerundive. Code that reads this array by index depends on that order.
  const std::vector<std::string> present = {forms.present[0].whole(), forms.present[1].whole(),
                                            forms.present[2].whole(), forms.present[3].whole(),
                                            forms.present[4].whole()};
  EXPECT_EQ(present, (std::vector<std::string>{"amare", "amari", "amandum...", "amans -ntis", "amandus -a -um"}));
  EXPECT_EQ(forms.present[3], (Form{"am", "ans -ntis"}));
  // This infinitive stands undivided in the first field with an empty ending, unlike the
  // participles, so comparing only the whole word would miss a change.
  EXPECT_EQ(forms.perfect_infinitive, (Form{"amavisse", ""}));
  EXPECT_EQ(forms.supine[0].whole(), "amatum...");
  // In the supine array place 2 is the future participle, 4 the future active infinitive and 6 the
  // future passive one, which is the supine itself with iri.
  EXPECT_EQ(forms.supine[2], (Form{"amat", "urus -a -um"}));
  EXPECT_EQ(forms.supine[4].whole(), "amaturum esse");
  EXPECT_EQ(forms.supine[6].whole(), "amatum iri");

  // With its three parts amo has gerund, present participle, gerundive, supine, perfect participle
  // and future participle. Without a present, two lines below, the first three fall away and 3
  // remain; memini, with neither present nor supine, has none.
  EXPECT_EQ(declinable_verbal_nouns(amo).size(), 6U);
  // coepi has its participles, coeptus and coepturus, but no supine.
  EXPECT_EQ(declinable_verbal_nouns(typed_verb({"", "coepi", "coeptum"}, 0, verbal)).size(), 2U);
  EXPECT_EQ(declinable_verbal_nouns(typed_verb({"", "amavi", "amatum"}, 0, verbal)).size(), 3U);
  EXPECT_TRUE(declinable_verbal_nouns(typed_verb({"", "memini", ""}, 0, verbal)).empty());

  struct Case {
    VerbalNoun item;
    // Counted from 1: the column of the declension. For the gerundive and the perfect participle 2
    // is the feminine and 3 the neuter, but the present participle has one column for masculine
    // and feminine, so its neuter amantia is in 2.
    int slot;
    int case_position;
    std::string_view form;
  };
  const Case cases[] = {
      {VerbalNoun::gerund, 1, case_slot::gen_sg, "amandi"},
      {VerbalNoun::gerund, 1, case_slot::abl_sg, "amando"},
      {VerbalNoun::present_participle, 1, case_slot::gen_sg, "amantis"},
      {VerbalNoun::present_participle, 2, case_slot::nom_pl, "amantia"},
      {VerbalNoun::gerundive, 2, case_slot::acc_sg, "amandam"},
      {VerbalNoun::supine, 1, case_slot::abl_sg, "amatu"},
      {VerbalNoun::perfect_participle, 3, case_slot::nom_pl, "amata"},
      {VerbalNoun::future_participle, 1, case_slot::gen_pl, "amaturorum"},
  };
  for (const Case& c : cases) {
    // Declined anew for each row from the verb and both sets of tables: the verbal ones give the
    // form to start from, the nominal ones its endings.
    const NounState noun = decline_verbal_noun(amo, c.item, verbal, nominal);
    EXPECT_EQ(noun.forms[static_cast<std::size_t>(c.slot)][static_cast<std::size_t>(c.case_position)].whole(), c.form);
  }
  const NounState supine = decline_verbal_noun(amo, VerbalNoun::supine, verbal, nominal);
  // The list of nominal forms writes "amatum..." for the same noun; the heading of its declension
  // has to come without the dots.
  EXPECT_EQ(supine.entry_text, "amatum") << "headed by the form alone";
  // A case that does not exist is an empty form in a declension, whereas a missing person of a
  // verb is "-".
  EXPECT_EQ(supine.forms[1][case_slot::gen_sg].whole(), "") << "the supine has no genitive";
}

TEST(VerbExamples, EveryExampleIsCompleted) {
  const VerbalTables tables = make_verbal_tables();
  struct Case {
    // The example's number, counted from 1. No answer is given with it, so the example must settle
    // the conjugation itself: duco has to come out third, with duces and not ducabis.
    int chosen;
    // Deponents and the semi-deponent gaudeo have two parts here, the present and the participle,
    // with no gap left for the perfect.
    std::string_view parts_line;
    Tense tense;
    Voice voice;
    int person;
    std::string_view form;
  };
  const Case cases[] = {
      {1, "amo   amavi   amatum", Tense::present_indicative, Voice::active, 3, "amat"},
      {2, "moneo   monui   monitum", Tense::imperfect_indicative, Voice::active, 1, "monebam"},
      {3, "duco   duxi   ductum", Tense::future_indicative, Voice::active, 2, "duces"},
      {4, "capio   cepi   captum", Tense::present_subjunctive, Voice::active, 1, "capiam"},
      {5, "audio   audivi   auditum", Tense::imperfect_indicative, Voice::passive, 6, "audiebantur"},
      {6, "sto   steti   statum", Tense::present_indicative, Voice::active, 2, "stas"},
      {7, "rideo   risi   risum", Tense::present_indicative, Voice::active, 6, "rident"},
      {8, "cano   cecini   cantum", Tense::present_indicative, Voice::active, 4, "canimus"},
      {9, "tango   tetigi   tactum", Tense::present_subjunctive, Voice::active, 3, "tangat"},
      {10, "for   fatus", Tense::present_indicative, Voice::passive, 3, "fatur"},
      {11, "loquor   locutus", Tense::present_indicative, Voice::passive, 6, "loquuntur"},
      {12, "gaudeo   gavisus", Tense::present_indicative, Voice::active, 1, "gaudeo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    const VerbState verb = verb_from_example(c.chosen, tables);
    EXPECT_EQ(verb.parts_line, c.parts_line);
    // One form for each example is enough to show a finished verb: a wrong conjugation would
    // already spoil capiam or audiebantur. The deponents are asked for in the passive, gaudeo in
    // the active, since its present is active.
    EXPECT_EQ(present_system_form(verb, tables, c.tense, c.voice, c.person).whole(), c.form);
  }
}

}  // namespace
}  // namespace vorsa
