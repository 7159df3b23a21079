// Verb forms as a school grammar gives them where the endings alone would
// build others: the deponent's infinitive, the semi-deponents, the future
// participles not built on the supine, the participles of sum's compounds,
// and the few forms of eo, inquam, aio, fio and memini. Each cell by its key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inflection/paradigm.hpp"
#include "inflection/verb_analysis.hpp"

namespace vorsa {
namespace {

struct Typed {
  // A part left as "" counts as not typed. For a deponent the perfect stays empty and the
  // participle goes into supine, as with sequor and secutus.
  std::string present;
  std::string perfect;
  std::string supine;
  int answer = 0;  // to the conjugation question, when the present leaves it open
};

Paradigm paradigm_of(const Typed& typed) {
  // Static, so the tables are built at the first call and shared by the later ones; this function
  // runs anew for each expected form.
  static const VerbalTables verbal = make_verbal_tables();
  static const NominalTables nominal = make_nominal_tables();
  // The analysis comes first because make_verb takes its result beside the typed parts. The answer
  // enters here and nowhere else.
  const PresentAnalysis present = analyse_present(typed.present, typed.answer);
  return verb_paradigm(make_verb({typed.present, typed.perfect, typed.supine}, present, verbal), verbal, nominal);
}

// The form of a key, "-" when the paradigm has none.
std::string form_at(const Paradigm& paradigm, const std::string& key) {
  // A key that cannot be parsed also comes back as "-". The expectation is what keeps a misspelt
  // key from passing in a row that expects no form.
  const auto id = parse_key(key);
  EXPECT_TRUE(id) << key;
  const ParadigmCell* cell = id ? paradigm.find(*id) : nullptr;
  return cell == nullptr ? "-" : cell->form.whole();
}

struct Expected {
  Typed verb;
  std::string key;
  std::string form;  // "-": Latin has none
};

void expect_forms(const std::vector<Expected>& cases) {
  for (const Expected& c : cases) {
    // The trace names verb and key, since the comparison alone would print two forms without
    // saying which row they belong to.
    SCOPED_TRACE(c.verb.present + " " + c.verb.perfect + " " + c.verb.supine + ": " + c.key);
    EXPECT_EQ(form_at(paradigm_of(c.verb), c.key), c.form);
  }
}

// The last number is the place of the answer among the two conjugations offered, not the
// conjugation: 2 makes sequor third, 1 makes hortor first.
const Typed Sequor{"sequor", "", "secutus", 2};
const Typed Hortor{"hortor", "", "hortatus", 1};

TEST(VerbCorrections, ADeponentHasItsOwnPresentInfinitiveAndNoFuturePassiveOne) {
  expect_forms({
      {Sequor, "inf.pres.act", "sequi"},
      {Sequor, "inf.pres.pass", "-"},
      {Sequor, "inf.fut.pass", "-"},
      {Sequor, "inf.fut.act", "secuturum esse"},
      {Hortor, "inf.pres.act", "hortari"},
      {Hortor, "inf.pres.pass", "-"},
      {Hortor, "inf.fut.pass", "-"},
      {Hortor, "inf.perf.act", "hortatum esse"},
  });
  // No infinitive anywhere holds the active ending: sequere, hortare.
  for (const Typed& verb : {Sequor, Hortor}) {
    // The loop's reference to the member cells keeps the temporary paradigm alive until the loop
    // ends. Going through the cells, and not through chosen keys, also catches an active form
    // filed under an unexpected infinitive; "hortatum esse" passes, as it ends in "se".
    for (const ParadigmCell& cell : paradigm_of(verb).cells) {
      if (cell.id.kind == FormKind::infinitive) {
        EXPECT_FALSE(cell.form.whole().ends_with("re")) << cell.form.whole();
      }
    }
  }
}

TEST(VerbCorrections, SemiDeponentsHaveNoPassivePresentSystem) {
  // Presents in -eo leave no conjugation open, so the answer stays 0; fido and its compounds need
  // 2 for the third. The present is asked for under "act", the perfect under "dep", which is where
  // the two halves of such a verb are kept.
  const Typed gaudeo{"gaudeo", "", "gavisus"};
  expect_forms({
      {gaudeo, "pres.ind.act.1sg", "gaudeo"},
      {gaudeo, "pres.ind.pass.1sg", "-"},
      {gaudeo, "impf.subj.pass.3sg", "-"},
      {gaudeo, "inf.pres.pass", "-"},
      {gaudeo, "perf.ind.dep.1sg.m", "gavisus sum"},
      {{"audeo", "", "ausus"}, "pres.ind.pass.1sg", "-"},
      {{"audeo", "", "ausus"}, "perf.ind.dep.3sg.f", "ausa est"},
      {{"soleo", "", "solitus"}, "pres.ind.act.3sg", "solet"},
      {{"soleo", "", "solitus"}, "pres.ind.pass.3sg", "-"},
      {{"fido", "", "fisus", 2}, "pres.ind.act.2sg", "fidis"},
      {{"fido", "", "fisus", 2}, "pres.ind.pass.1sg", "-"},
      {{"confido", "", "confisus", 2}, "fut.ind.pass.1sg", "-"},
      {{"diffido", "", "diffisus", 2}, "perf.ind.dep.1sg.m", "diffisus sum"},
      // Typed without its participle, the list gives it.
      {{"gaudeo", "", ""}, "perf.ind.dep.1sg.m", "gavisus sum"},
  });
  // The second gaudeo has no participle typed, so its voices must come out the same from the
  // present alone.
  for (const Typed& verb : {gaudeo, Typed{"gaudeo", "", ""}, Typed{"audeo", "", "ausus"}}) {
    EXPECT_EQ(paradigm_of(verb).word.voices, VerbVoices::semi_deponent) << verb.present;
  }
  // A verb typed without its perfect is not made semi-deponent by that.
  EXPECT_EQ(form_at(paradigm_of({"amo", "", "amatum", 1}), "pres.ind.pass.1sg"), "amor");
}

TEST(VerbCorrections, FutureParticiplesNotBuiltOnTheSupine) {
  // Among presents in -io and -ior answer 1 is the kind of capio, 2 that of audio. The rows follow
  // moriturus from the participle into its cases, the infinitives and the periphrastic tense,
  // while the perfect participle must remain mortuus.
  const Typed morior{"morior", "", "mortuus", 1};
  expect_forms({
      {morior, "ptc.fut.act", "moriturus"},
      {morior, "ptc.fut.gen.sg.f", "moriturae"},
      {morior, "inf.fut.act", "moriturum esse"},
      {morior, "inf.futpf.act", "moriturum fuisse"},
      {morior, "periph.pres.ind.act.1sg.m", "moriturus sum"},
      {morior, "ptc.perf.act", "mortuus"},
      {{"orior", "", "ortus", 2}, "ptc.fut.act", "oriturus"},
      {{"nascor", "", "natus", 2}, "ptc.fut.act", "nasciturus"},
      {{"pario", "peperi", "partum", 1}, "ptc.fut.act", "pariturus"},
      {{"pario", "peperi", "partum", 1}, "ptc.perf.pass", "partus"},
      {{"fruor", "", "fructus", 2}, "inf.fut.act", "fruiturum esse"},
      {{"ruo", "rui", "rutum", 2}, "periph.impf.ind.act.3pl.m", "ruituri erant"},
  });
}

TEST(VerbCorrections, PresentParticiplesOfSumsCompounds) {
  // Only the present is typed. The "mf" keys hold one form for masculine and feminine, the neuter
  // having its own, as in absentia.
  const Typed absum{"absum", "", ""};
  expect_forms({
      {absum, "ptc.pres.act", "absens"},
      {absum, "ptc.pres.gen.sg.mf", "absentis"},
      {absum, "ptc.pres.acc.pl.n", "absentia"},
      {{"praesum", "", ""}, "ptc.pres.act", "praesens"},
      {{"praesum", "", ""}, "ptc.pres.dat.sg.mf", "praesenti"},
      {{"possum", "", ""}, "ptc.pres.act", "potens"},
      {{"possum", "", ""}, "ptc.pres.gen.pl.mf", "potentium"},
      {{"sum", "", ""}, "ptc.pres.act", "-"},
  });
}

TEST(VerbCorrections, TheFewFormsOfEoInquamAioFioAndMemini) {
  // The passive of eo is impersonal, hence third singular, with a neuter participle in the
  // compound tenses. Memini goes into the perfect with an empty present, because it has no present
  // system to analyse.
  const Typed eo{"eo", "", ""};
  expect_forms({
      {eo, "pres.ind.pass.3sg", "itur"},
      {eo, "perf.ind.pass.3sg.n", "itum est"},
      {eo, "plupf.ind.pass.3sg.n", "itum erat"},
      {eo, "futpf.ind.pass.3sg.n", "itum erit"},
      {eo, "perf.subj.pass.3sg.n", "itum sit"},
      {eo, "plupf.subj.pass.3sg.n", "itum esset"},
      {eo, "inf.perf.pass", "itum esse"},
      {{"redeo", "", ""}, "perf.ind.pass.3sg.n", "reditum est"},
      {{"inquam", "", ""}, "pres.ind.act.2pl", "inquitis"},
      {{"inquam", "", ""}, "fut.imp.act.2sg", "inquito"},
      {{"aio", "", ""}, "pres.subj.act.2sg", "aias"},
      {{"aio", "", ""}, "pres.subj.act.3sg", "aiat"},
      {{"aio", "", ""}, "pres.subj.act.3pl", "aiant"},
      {{"aio", "", ""}, "ptc.pres.act", "aiens"},
      {{"fio", "", ""}, "gerundive.nom.sg.m", "faciendus"},
      {{"", "memini", ""}, "fut.imp.act.2sg", "memento"},
      {{"", "memini", ""}, "fut.imp.act.2pl", "mementote"},
  });
}

}  // namespace
}  // namespace vorsa
