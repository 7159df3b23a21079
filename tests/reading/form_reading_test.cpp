// Forms met in a text read against the lexicon: every reading a grammar
// gives them, the ambiguous ones with all of theirs, enclitics split off,
// and words that do not inflect read as themselves.
#include "reading/form_reading.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "inflection/noun_analysis.hpp"
#include "inflection/verb_analysis.hpp"
#include "reading/stem_groups_data.hpp"
#include "reading/stem_index.hpp"
#include "tables/alternative_exchange.hpp"
#include "tests/noun_answers.hpp"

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

// The indefinite quis has a table of its own beside the interrogative's:
// si qua (feminine), a form the interrogative lacks.
TEST(FormReading, TheIndefiniteQuisReadsFromItsOwnTable) {
  const std::set<std::string> readings = readings_of("qua");
  for (const std::string wanted : {"quis nom.sg.f", "quis abl.sg.f", "quis nom.pl.n", "qui abl.sg.f"}) {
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

// An intransitive verb's passive is impersonal (a grammar gives venitur,
// ventum est, never venior), reached from the lexicon or from typed parts
// the lexicon knows; a transitive verb keeps every person.
TEST(FormReading, TheLexiconsIntransitiveVerbsHaveOnlyTheImpersonalPassive) {
  EXPECT_EQ(readings_of("venitur"), (std::set<std::string>{"uenio pres.ind.pass.3sg"}));
  EXPECT_EQ(readings_of("curritur"), (std::set<std::string>{"curro pres.ind.pass.3sg"}));
  for (const std::string personal : {"venior", "venimini", "veniuntur", "curruntur", "stamur"}) {
    EXPECT_TRUE(readings_of(personal).empty()) << personal;
  }
  EXPECT_FALSE(readings_of("amantur").empty());

  const VerbalTables tables = make_verbal_tables();
  const std::optional<VerbState> venio = entry_verb(find_lemma("venio").front(), tables);
  ASSERT_TRUE(venio);
  EXPECT_EQ(venio->passive, PassivePersons::impersonal);
  EXPECT_EQ(venio->meaning, "venir");

  // Typed parts, complete or not; amo stays transitive; a verb the lexicon lacks keeps every person.
  const struct {
    PrincipalParts parts;
    int answer;
    PassivePersons passive;
    std::string meaning;
  } typed[] = {
      {{"venio", "veni", "ventum"}, 2, PassivePersons::impersonal, "venir"},
      {{"venio", "", ""}, 2, PassivePersons::impersonal, "venir"},
      {{"amo", "amavi", "amatum"}, 1, PassivePersons::all, "amar, querer"},
      {{"venio", "veni", "ventum"}, 1, PassivePersons::all, ""},  // venio, -are is no word of the lexicon
      {{"xyzo", "", ""}, 1, PassivePersons::all, ""},
  };
  for (const auto& c : typed) {
    SCOPED_TRACE(c.parts.present + " " + std::to_string(c.answer));
    VerbState verb = make_verb(c.parts, analyse_present(c.parts.present, c.answer), tables);
    learn_from_lexicon(verb, tables);
    EXPECT_EQ(verb.passive, c.passive);
    EXPECT_EQ(verb.meaning, c.meaning);
  }
}

// A typed noun has the meaning of the lemma it is: populus of its gender.
TEST(FormReading, TypedNounsLearnTheirMeaning) {
  const NominalTables tables = make_nominal_tables();
  const struct {
    std::string first, second;
    ChoiceGender gender;
    std::string meaning;
  } cases[] = {
      {"rosa", "rosae", ChoiceGender::feminine, "rosa"},
      {"populus", "populi", ChoiceGender::masculine, "pueblo"},
      {"populus", "populi", ChoiceGender::feminine, "\xA0lamo"},  // code page 437
      {"xystus", "xysti", ChoiceGender::masculine, ""},           // a word the lexicon lacks
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first + " " + c.second);
    NounAnalysis analysis = analyse_noun({c.first, c.second, ""}, testing::gender(c.gender), tables);
    ASSERT_EQ(analysis.outcome, NounOutcome::declined);
    learn_from_lexicon(analysis.noun, tables);
    EXPECT_EQ(analysis.noun.meaning, c.meaning);
  }
}

// Every form of a lemma, of every kind of word, reads back to that lemma:
// the index finds each one by its stems.
TEST(FormReading, EveryFormOfALemmaReadsBackToIt) {
  for (const char* lemma : {"amo", "moneo", "capio", "audio", "sequor", "efficio", "fero", "eo", "possum", "venio",
                            "rosa", "rex", "bonus", "acer", "hic"}) {
    const std::vector<LexiconEntry> entries = find_lemma(lemma);
    ASSERT_FALSE(entries.empty()) << lemma;
    const Paradigm* paradigm = reader().paradigm(entries.front().index);
    ASSERT_NE(paradigm, nullptr) << lemma;
    for (const ParadigmCell& cell : paradigm->cells) {
      const std::vector<FormReading> readings = reader().read(cell.form.whole());
      const bool found = std::any_of(readings.begin(), readings.end(), [&](const FormReading& reading) {
        return reading.entry == entries.front().index && reading.id == cell.id;
      });
      EXPECT_TRUE(found) << lemma << ": " << cell.form.whole() << " " << key_text(cell.id);
    }
  }
}

// The index the build wrote finds, under every stem the lexicon's entries
// have as the program reads them, each of those entries; and few others, as
// only a key two stems share adds one.
TEST(FormReading, TheWrittenIndexHoldsEveryStemOfTheLexicon) {
  const StemIndex index = make_stem_index();
  ASSERT_GT(index.size(), lexicon_size());
  std::size_t written = 0;
  std::size_t wanted = 0;
  for (const auto& [stem, entries] : index) {
    const std::span<const std::uint16_t> found = stem_entries(stem);
    written += found.size();
    wanted += entries.size();
    for (const std::size_t entry : entries) {
      EXPECT_NE(std::find(found.begin(), found.end(), entry), found.end()) << stem << " " << lexicon_entry(entry).entry;
    }
  }
  EXPECT_LE(written, wanted + wanted / 100);
  EXPECT_TRUE(stem_entries("xyzzy").empty());
}

// Every form of every lemma of the lexicon, each of its cells and their
// alternatives, with the initial endings and with every alternative ending
// a reader also reads, has a prefix under which the index names that
// lemma: the index leaves out no stem a form needs, though it keeps only
// enough stems of each lemma to find all of its forms.
TEST(FormReading, TheIndexFindsEveryFormOfEveryLemma) {
  const NominalTables nominal = make_nominal_tables();
  const VerbalTables verbal = make_verbal_tables();
  NominalTables alternative_nominal = make_nominal_tables();
  VerbalTables alternative_verbal = make_verbal_tables();
  AlternativeEndings waiting = make_alternative_endings();
  for (int option = FirstAlternativeOption; option <= LastAlternativeOption; ++option) {
    exchange_alternative_ending(option, alternative_nominal, alternative_verbal, waiting);
  }
  const auto found = [](std::size_t entry, const std::string& form) {
    for (std::size_t length = 0; length <= form.size(); ++length) {
      const std::span<const std::uint16_t> entries = stem_entries(std::string_view(form).substr(0, length));
      if (std::find(entries.begin(), entries.end(), entry) != entries.end()) {
        return true;
      }
    }
    return false;
  };
  std::vector<std::string> lost;
  for (std::size_t index = 0; index < lexicon_size(); ++index) {
    const LexiconEntry entry = lexicon_entry(index);
    if (!found(index, std::string(entry.lemma))) {
      lost.push_back(std::string(entry.lemma));
    }
    for (const std::optional<Paradigm>& paradigm :
         {entry_paradigm(entry, nominal, verbal), entry_paradigm(entry, alternative_nominal, alternative_verbal)}) {
      if (!paradigm) {
        continue;
      }
      for (const ParadigmCell& cell : paradigm->cells) {
        std::vector<Form> forms = cell.alternatives;
        forms.push_back(cell.form);
        for (const Form& form : forms) {
          if (!found(index, fold_latin(form.whole()))) {
            lost.push_back(std::string(entry.lemma) + ": " + form.whole());
          }
        }
      }
    }
  }
  EXPECT_EQ(lost, std::vector<std::string>{});
}

// The page makes the index a group of stems at a time, each from the
// entries whose headwords begin as its stems do and the few the build
// names: every group holds exactly the written index's rows for its stems.
TEST(FormReading, ThePagesGroupsOfStemsAreTheWrittenIndex) {
  const StemIndex index = make_stem_index();
  const NominalTables nominal = make_nominal_tables();
  const VerbalTables verbal = make_verbal_tables();
  ASSERT_FALSE(stem_index_data::Others.empty());
  std::map<std::uint16_t, StemIndex> groups;
  for (const auto& [stem, entries] : index) {
    groups[stem_group(stem)].emplace(stem, entries);
  }
  std::size_t rows = 0;
  for (const auto& [group, in_group] : groups) {
    SCOPED_TRACE(group);
    const StemTable wanted = stem_table(in_group);
    const StemTable made = group_table(group, stem_index_data::Others, nominal, verbal);
    EXPECT_EQ(made.keys, wanted.keys);
    EXPECT_EQ(made.entries, wanted.entries);
    rows += made.keys.size();
  }
  EXPECT_EQ(rows, stem_table(index).keys.size());
  EXPECT_TRUE(group_table(stem_group("xyzzy"), stem_index_data::Others, nominal, verbal).keys.empty());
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
