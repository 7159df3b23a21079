// Forms met in a text read against the lexicon: every reading a grammar
// gives them, the ambiguous ones with all of theirs, enclitics split off,
// and words that do not inflect read as themselves.
#include "reading/form_reading.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace vorsa {
namespace {

FormReader& reader() {
  static FormReader shared;
  return shared;
}

// The readings of a form as "lemma key" texts ("rosa gen.sg"), a reading of
// a word that does not inflect as its lemma alone, an enclitic after "+".
std::set<std::string> readings_of(const std::string& form) {
  std::set<std::string> texts;
  for (const FormReading& reading : reader().read(form)) {
    std::string text(lexicon_entry(reading.entry).lemma);
    if (reading.id) {
      text += " " + key_text(*reading.id);
    }
    if (!reading.enclitic.empty()) {
      text += " +" + reading.enclitic;
    }
    texts.insert(text);
  }
  return texts;
}

TEST(FormReading, EveryReadingTheGrammarGives) {
  const struct {
    std::string form;
    std::set<std::string> readings;
  } cases[] = {
      {"rosae", {"rosa gen.sg", "rosa dat.sg", "rosa nom.pl", "rosa voc.pl", "rosa loc.sg"}},
      {"amaveris", {"amo futpf.ind.act.2sg", "amo perf.subj.act.2sg"}},
      {"amavissent", {"amo plupf.subj.act.3pl"}},
      {"regi", {"rex dat.sg", "rego inf.pres.pass"}},
      {"legi", {"lex dat.sg", "lego perf.ind.act.1sg", "lego inf.pres.pass"}},
      {"eius", {"is gen.sg.m", "is gen.sg.f", "is gen.sg.n"}},
      {"hostium", {"hostis gen.pl"}},
      {"ferebatur", {"fero impf.ind.pass.3sg"}},
      {"AMAVERE", {"amo perf.ind.act.3pl"}},  // the alternative ending, capitals folded
      {"bellum", {"bellum nom.sg", "bellum voc.sg", "bellum acc.sg"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readings_of(c.form), c.readings) << c.form;
  }
}

TEST(FormReading, TheRelativeQuaeHasEveryReading) {
  const std::set<std::string> readings = readings_of("quae");
  for (const std::string wanted : {"qui nom.sg.f", "qui nom.pl.f", "qui nom.pl.n", "qui acc.pl.n"}) {
    EXPECT_TRUE(readings.contains(wanted)) << wanted;
  }
}

TEST(FormReading, EncliticsAreSplitOffAndWordsThatDoNotInflectReadAsThemselves) {
  EXPECT_EQ(readings_of("virumque"), (std::set<std::string>{"uir acc.sg +que"}));  // headwords fold v to u
  const std::set<std::string> domi = readings_of("domi");
  EXPECT_TRUE(domi.contains("domus loc.sg"));
  EXPECT_TRUE(domi.contains("domi"));  // the adverb
  EXPECT_TRUE(readings_of("xyzzy").empty());
  EXPECT_TRUE(readings_of("").empty());
}

// Every lemma's paradigm holds its own headword: the lexicon's lines and the
// entry analysis agree on every inflecting word.
TEST(FormReading, EveryInflectingLemmaReadsItsHeadword) {
  const NominalTables nominal = make_nominal_tables();
  const VerbalTables verbal = make_verbal_tables();
  std::vector<std::string> unread;
  for (std::size_t index = 0; index < lexicon_size(); ++index) {
    const LexiconEntry entry = lexicon_entry(index);
    const std::optional<Paradigm> paradigm = entry_paradigm(entry, nominal, verbal);
    if (!paradigm) {
      continue;
    }
    bool found = false;
    for (const ParadigmCell& cell : paradigm->cells) {
      found = found || fold_latin(cell.form.whole()) == entry.lemma;
    }
    if (!found) {
      unread.push_back(std::string(entry.entry));
    }
  }
  std::string listed;
  for (const std::string& entry : unread) {
    listed += "\n  " + entry;
  }
  EXPECT_TRUE(unread.empty()) << listed;
}

}  // namespace
}  // namespace vorsa
