// The compiled lexicon: what a line becomes, the lookup by headword (one
// lemma, several, none; folded as typed) and the search by a Spanish word of
// the meaning.
#include "lexicon/lexicon.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "screen/cp437.hpp"

namespace vorsa {
namespace {

// Exercises the compiled lexicon through its public lookups, with typed words going in as CP437
// bytes and printed lines converted to UTF-8 before they are compared. The headword tests pin the
// data of chosen entries, the order of homographs and the folding of what is typed; the meaning
// tests do the same for Spanish words. A last pass walks the whole table by index and checks what
// must hold for each row. The tests share no state, so they can run in any order; this helper
// keeps order and duplicates, so comparing its result checks both.
std::vector<std::string> lines_of(const std::vector<LexiconEntry>& entries) {
  std::vector<std::string> lines;
  for (const LexiconEntry& entry : entries) {
    lines.push_back(cp437_to_utf8(entry.dictionary_line()));
  }
  return lines;
}

TEST(Lexicon, ALineKeepsItsDataKindGenderAndLevel) {
  struct Case {
    std::string_view typed;
    std::string_view line;  // UTF-8
    PartOfSpeech part;
    VerbKind kind;
    LexiconGender gender;
    // Verbs count five classes here: capio, of the mixed conjugation, is 4, which moves audio, of
    // the traditional fourth, to 5. A word without inflection, such as ob, has 0.
    int inflection_class;
    int level;
  };
  const Case cases[] = {
      {"rosa", "rosa, -ae f.: rosa", PartOfSpeech::noun, VerbKind::none, LexiconGender::feminine, 1, 1},
      {"sequor", "sequor, -eris, -i, secutus sum dep.: seguir", PartOfSpeech::verb, VerbKind::deponent,
       LexiconGender::none, 3, 1},
      {"capio", "capio, -is, -ere, cepi, captum tr.: tomar, coger, capturar", PartOfSpeech::verb, VerbKind::transitive,
       LexiconGender::none, 4, 1},
      {"audio", "audio, -is, -ire, -ivi, -itum tr.: oír, escuchar", PartOfSpeech::verb, VerbKind::transitive,
       LexiconGender::none, 5, 1},
      {"bonus", "bonus, -a, -um (comp. melior, sup. optimus): bueno", PartOfSpeech::adjective, VerbKind::none,
       LexiconGender::none, 1, 1},
      {"res", "res, rei f.: cosa, asunto, hecho", PartOfSpeech::noun, VerbKind::none, LexiconGender::feminine, 5, 1},
      {"arma", "arma, -orum n. pl.: armas", PartOfSpeech::noun, VerbKind::none, LexiconGender::neuter, 2, 1},
      {"ob", "ob prep. ac.: por, a causa de; delante de", PartOfSpeech::preposition, VerbKind::none,
       LexiconGender::none, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed));
    const std::vector<LexiconEntry> found = find_lemma(c.typed);
    // Must stop the test on failure: front() on an empty vector is undefined.
    ASSERT_EQ(found.size(), 1U);
    const LexiconEntry& entry = found.front();
    EXPECT_EQ(cp437_to_utf8(entry.dictionary_line()), c.line);
    EXPECT_EQ(entry.part, c.part);
    EXPECT_EQ(entry.kind, c.kind);
    EXPECT_EQ(entry.gender, c.gender);
    EXPECT_EQ(entry.inflection_class, c.inflection_class);
    EXPECT_EQ(entry.level, c.level);
  }
  // Held as a copy, so the entry does not depend on the vector it was found in.
  const LexiconEntry in = find_lemma("in").front();
  EXPECT_EQ(in.governs, GovernedCase::accusative_or_ablative);
  const LexiconEntry mons = find_lemma("mons").front();
  EXPECT_EQ(mons.genitive_plural, StatedGenitivePlural::ium);
  EXPECT_EQ(cp437_to_utf8(mons.dictionary_line()), "mons, montis m. (gen. pl. -ium): monte");
  EXPECT_EQ(cp437_to_utf8(find_lemma("difficilis").front().dictionary_line()),
            "difficilis, -e (comp. difficilior, sup. difficillimus): difícil");
  EXPECT_TRUE(find_lemma("arma").front().plural_only);
  EXPECT_TRUE(find_lemma("sum").front().irregular);
  EXPECT_EQ(find_lemma("bonus").front().comparative, "melior");
}

TEST(Lexicon, AHeadwordSharedByLemmasGivesEachInTheFilesOrder) {
  // Vectors compare element by element, so the masculine must come before the feminine.
  EXPECT_EQ(lines_of(find_lemma("populus")),
            (std::vector<std::string>{"populus, -i m.: pueblo", "populus, -i f.: álamo"}));
  const std::vector<std::string> liber = lines_of(find_lemma("liber"));
  EXPECT_EQ(liber.size(), 2U);
  EXPECT_EQ(lines_of(find_lemma("cum")).size(), 2U);
}

TEST(Lexicon, TheHeadwordFoldsCapitalsAccentsIAndJUAndV) {
  // R\x99SA: a capital with a diaeresis folds as the entry screens fold it.
  for (const std::string_view typed : {"ROSA", "R\xA2sa", "R\x99SA", "iubeo", "jubeo", "IVBEO", "uideo", "video"}) {
    SCOPED_TRACE(cp437_to_utf8(typed));
    EXPECT_EQ(find_lemma(typed).size(), 1U);
  }
  // The match is on the whole headword: a beginning (ros), an inflected form (rosae) and a
  // trailing blank all miss, and empty input finds nothing rather than everything.
  for (const std::string_view typed : {"", "ros", "rosae", "rosa ", "zzz"}) {
    SCOPED_TRACE(std::string(typed));
    EXPECT_TRUE(find_lemma(typed).empty());
  }
}

TEST(Lexicon, TheMeaningSearchFindsWholeWordsWithoutAccents) {
  // Gathers lemmas into a set, so the order of the results and homographs with the same spelling
  // do not affect the comparisons.
  const auto lemmas_of = [](std::string_view typed) {
    std::set<std::string> lemmas;
    for (const LexiconEntry& entry : find_by_meaning(typed)) {
      lemmas.insert(std::string(entry.lemma));
    }
    return lemmas;
  };
  EXPECT_TRUE(lemmas_of("amar").contains("amo"));
  EXPECT_TRUE(lemmas_of("guerra").contains("bellum"));
  EXPECT_EQ(lemmas_of("\xA0lamo"), lemmas_of("alamo"));  // álamo
  // Pins the content, since the equality above would also hold for two empty sets. Only the
  // populus that means álamo has the word; the other means pueblo.
  EXPECT_EQ(lemmas_of("ALAMO"), (std::set<std::string>{"populus"}));
  EXPECT_TRUE(lemmas_of("o\xA1r").contains("audio"));  // oír
  EXPECT_TRUE(lemmas_of("ni\xA4o").contains("puer"));  // niño
  EXPECT_FALSE(lemmas_of("nino").contains("puer"));    // ñ is a letter of its own
  // A beginning of guerra is not a whole word, so it finds nothing.
  EXPECT_TRUE(lemmas_of("guerr").empty());
  EXPECT_TRUE(lemmas_of("").empty());
  // A headword once for each line whose meaning has the word.
  const std::vector<LexiconEntry> seguir = find_by_meaning("seguir");
  std::set<std::size_t> indexes;
  for (const LexiconEntry& entry : seguir) {
    // insert gives false in second when the index was already there, so a line returned twice
    // fails and its lemma is named.
    EXPECT_TRUE(indexes.insert(entry.index).second) << entry.lemma;
  }
}

TEST(Lexicon, TheLexiconIsLargeAndEachLevelHasItsWords) {
  // Indexed directly by level, 1 to 3; slot 0 stays unused. The two assertions on the level must
  // come before the increment, or a bad level would write outside the array.
  std::size_t by_level[4] = {};
  std::set<PartOfSpeech> parts;
  for (std::size_t i = 0; i < lexicon_size(); ++i) {
    const LexiconEntry entry = lexicon_entry(i);
    EXPECT_EQ(entry.index, i);
    ASSERT_GE(entry.level, 1);
    ASSERT_LE(entry.level, 3);
    ++by_level[entry.level];
    parts.insert(entry.part);
    EXPECT_FALSE(entry.meaning.empty()) << entry.entry;
    // Each stored lemma must be found again when it is typed as it stands.
    EXPECT_FALSE(find_lemma(entry.lemma).empty()) << entry.entry;
  }
  // A lower bound, so adding entries does not break the test.
  EXPECT_GE(lexicon_size(), 2000U);
  EXPECT_GT(by_level[1], 0U);
  EXPECT_GT(by_level[2], 0U);
  EXPECT_GT(by_level[3], 0U);
  EXPECT_EQ(parts.size(), 9U) << "every kind of word";
}

}  // namespace
}  // namespace vorsa
