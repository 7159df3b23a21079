// The practice: marking as a teacher marks, every reading of an ambiguous
// form, the boxes and the round's choice on a fixed seed and day, the
// progress file's damaged lines, its atomic replacement, and the worksheet
// commands.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "app/command_line.hpp"
#include "harness.hpp"
#include "practice/marking.hpp"
#include "practice/practice_command.hpp"
#include "practice/practice_screens.hpp"
#include "practice/practice_session.hpp"
#include "practice/progress.hpp"
#include "practice/round.hpp"
#include "screen/cp437.hpp"
#include "shell/paradigm_text.hpp"
#include "support.hpp"

namespace vorsa {
namespace {

namespace fs = std::filesystem;

// Tests the practice from the marking of one answer up to whole rounds, the progress kept between
// them and the worksheet commands. An entry such as "rosa, -ae f." becomes a PracticeWord, whose
// paradigm cells are named by text keys such as gen.pl; the same keys name the boxes in the
// progress and the questions of a round. Seeds and days are mostly given outright, so that rounds
// and due days can be foretold. Tests that touch files first make a WorkingFolder and use paths
// inside it.
struct Words {
  NominalTables nominal = make_nominal_tables();
  VerbalTables verbal = make_verbal_tables();
  // Must stay below nominal and verbal: members are initialised in the order they are declared,
  // and this one is built from both.
  PracticeTables tables{nominal, verbal};

  // An entry that cannot be read is reported with its complaint, and an empty word is returned so
  // that the test can run on with the failure noted.
  PracticeWord word(std::string_view utf8_entry) const {
    WordReading reading = word_of_entry(utf8_to_cp437(utf8_entry), tables);
    EXPECT_TRUE(reading.word) << utf8_entry << ": " << cp437_to_utf8(reading.complaint);
    return reading.word ? *reading.word : PracticeWord{};
  }
};

const Words& words() {
  // Built on the first call and then shared by the tests, so the tables are made once; they are
  // const, so no test can change them for another.
  static const Words made;
  return made;
}

// The cell is found in the paradigm of the word passed in, so callers keep that word in a variable
// for as long as they use the reference.
const ParadigmCell& cell_of(const PracticeWord& word, std::string_view key) {
  const auto id = parse_key(key);
  EXPECT_TRUE(id) << key;
  const ParadigmCell* cell = word.paradigm.find(*id);
  EXPECT_NE(cell, nullptr) << word.name << " has no " << key;
  return *cell;
}

TEST(Marking, AsATeacherMarks) {
  struct Case {
    std::string_view word;
    std::string_view key;
    std::string_view answer;  // UTF-8, as typed on the command line
    bool right;
    std::string_view other_form;  // the key the answer is instead, or empty
  };
  // Spelling is folded before comparing: macrons, accents, capitals, extra blanks, u for v and j
  // for i do not count. A wrong answer that is another form of the same word is named by its key.
  // In Latin rosis is both dative and ablative plural, and the dative is the one expected here;
  // rosorum and an empty answer have no key to name.
  const Case cases[] = {
      {"rosa, -ae f.", "gen.pl", "rosarum", true, ""},
      {"rosa, -ae f.", "gen.pl", "rosārum", true, ""},                             // a macron
      {"rosa, -ae f.", "gen.pl", "  ROSARUM ", true, ""},                          // capitals, blanks
      {"rosa, -ae f.", "gen.pl", "rosárum", true, ""},                             // an accent
      {"vir, viri m.", "acc.sg", "uirum", true, ""},                               // u for v
      {"iubeo, -es, -ere, iussi, iussum", "pres.ind.act.1sg", "jubeo", true, ""},  // j for i
      {"domus, -us f.", "dat.sg", "domui", true, ""},                              // each of a cell's forms
      {"domus, -us f.", "dat.sg", "domo", true, ""},
      {"domus, -us f.", "gen.pl", "domorum", true, ""},
      {"rosa, -ae f.", "gen.sg", "rosis", false, "dat.pl"},  // another form of the word
      {"rosa, -ae f.", "gen.pl", "rosam", false, "acc.sg"},
      {"amo, -as, -are, -avi, -atum", "pres.ind.act.1sg", "amabam", false, "impf.ind.act.1sg"},
      {"amo, -as, -are, -avi, -atum", "plupf.subj.pass.3pl.m", "amati   essent", true, ""},
      {"rosa, -ae f.", "gen.pl", "rosorum", false, ""},  // no form of the word
      {"rosa, -ae f.", "gen.pl", "", false, ""},
  };
  for (const Case& c : cases) {
    const PracticeWord word = words().word(c.word);
    const ParadigmCell& cell = cell_of(word, c.key);
    // typed_cp437 turns the UTF-8 of the table into the code the paradigm uses, so the marking
    // compares like with like.
    const Marking marking = mark_answer(word.paradigm, cell, typed_cp437(c.answer));
    const std::string shown = std::string(c.word) + " " + std::string(c.key) + " '" + std::string(c.answer) + "'";
    EXPECT_EQ(marking.right, c.right) << shown;
    // A missing other form counts as the empty text, so right answers are also checked to name
    // none.
    EXPECT_EQ(marking.other_form ? key_text(*marking.other_form) : "", c.other_form) << shown;
  }
}

TEST(Marking, TheLettersThatDifferAreMarked) {
  struct Case {
    std::string_view given;
    std::string_view expected;
    std::string_view marks;  // x under each character that differs
  };
  // The marks go by the characters of the answer given, not of the form expected. In "rosrum" the
  // missing a has no place of its own, so the r after the gap, the fourth character, is marked. In
  // "amati  esent" the double blank is no difference, and the single s, the ninth character, is
  // marked for the one left out.
  const Case cases[] = {
      {"rosarum", "rosarum", "......."},
      {"rosorum", "rosarum", "...x..."},    // one letter changed
      {"rosarumm", "rosarum", ".......x"},  // one too many
      {"rosrum", "rosarum", "...x.."},      // one left out: its neighbour
      {"Rosārum", "rosarum", "......."},    // folding is no difference
      {"amati  esent", "amati essent", "........x..."},
  };
  for (const Case& c : cases) {
    // After conversion the ā of Rosārum is one character, so the result has seven marks although
    // the UTF-8 text has eight bytes.
    const std::string given = typed_cp437(c.given);
    const std::vector<bool> differs = differing_letters(given, c.expected);
    std::string marks;
    for (const bool differ : differs) {
      marks += differ ? 'x' : '.';
    }
    EXPECT_EQ(marks, c.marks) << c.given << " against " << c.expected;
  }
}

TEST(Marking, EveryReadingOfAnAmbiguousForm) {
  // As the grammars list them (the tables' locative left aside).
  struct Case {
    std::string_view word;
    std::string_view form;
    std::set<std::string> keys;
  };
  // The pairs guard against finding too much as well as too little: regis is only a present and
  // reges only a future, while amaveris belongs to two tenses and res to five cells.
  const Case cases[] = {
      {"rosa, -ae f.", "rosae", {"gen.sg", "dat.sg", "nom.pl", "voc.pl", "loc.sg"}},
      {"amo, -as, -are, -avi, -atum", "amaveris", {"perf.subj.act.2sg", "futpf.ind.act.2sg"}},
      {"dominus, -i m.", "domino", {"dat.sg", "abl.sg"}},
      {"templum, -i n.", "templa", {"nom.pl", "voc.pl", "acc.pl"}},
      {"res, rei f.", "res", {"nom.sg", "voc.sg", "nom.pl", "voc.pl", "acc.pl"}},
      {"rego, -is, -ere, rexi, rectum", "regis", {"pres.ind.act.2sg"}},
      {"rego, -is, -ere, rexi, rectum", "reges", {"fut.ind.act.2sg"}},
  };
  for (const Case& c : cases) {
    // A set, because the order in which the readings are found is of no concern here.
    std::set<std::string> found;
    for (const FormId& id : readings(words().word(c.word).paradigm, c.form)) {
      found.insert(key_text(id));
    }
    EXPECT_EQ(found, c.keys) << c.word << ": " << c.form;
  }
}

TEST(Practice, AFormLatinLacksIsNeverAsked) {
  // Every askable cell of every example has a form; a plural-only noun has
  // no singular to ask, sum no passive.
  for (const PracticeWord& word : example_words(words().tables)) {
    // askable_cells gives indexes into the word's own cells, not cells. A default PracticeChoice
    // sets no limit, so this goes through whatever could be asked.
    for (const std::size_t index : askable_cells(word, PracticeChoice{})) {
      // A lacking form may be stored either as an empty text or as a dash, so both are refused.
      const std::string form = word.paradigm.cells[index].form.whole();
      EXPECT_FALSE(form.empty() || form == "-") << word.name << " " << key_text(word.paradigm.cells[index].id);
    }
  }
  // The entry starts from a plural, so a singular cell here would ask for a form the noun does not
  // have.
  const PracticeWord arma = words().word("arma, armorum n.");
  for (const std::size_t index : askable_cells(arma, PracticeChoice{})) {
    EXPECT_EQ(arma.paradigm.cells[index].id.number, Number::plural) << key_text(arma.paradigm.cells[index].id);
  }
  // The entry with fui and futurus has active forms only, and no passive cell may be offered.
  const PracticeWord sum = words().word("sum, es, esse, fui, futurus");
  for (const std::size_t index : askable_cells(sum, PracticeChoice{})) {
    EXPECT_NE(sum.paradigm.cells[index].id.voice, FormVoice::passive) << key_text(sum.paradigm.cells[index].id);
  }
}

TEST(Practice, SlotsAreNamedAsAGrammarAsksForThem) {
  struct Case {
    std::string_view key;
    std::string_view name;  // UTF-8
  };
  // The name does not follow the order of the key. From plupf.subj.pass.3pl.m the person comes
  // first, then tense and mood, then the voice and last the gender; the infinitive and the
  // participle begin with their own kind, and the periphrastic with its label.
  const Case cases[] = {
      {"gen.pl", "genitivo plural"},
      {"nom.sg.n", "nominativo singular, neutro"},
      {"plupf.subj.pass.3pl.m", "3ª persona del plural, pluscuamperfecto de subjuntivo, voz pasiva, masculino"},
      {"pres.imp.act.2sg", "2ª persona del singular, presente de imperativo, voz activa"},
      {"periph.fut.ind.act.1sg.f", "perifrástica activa, 1ª persona del singular, futuro de indicativo, femenino"},
      {"inf.perf.pass", "infinitivo perfecto pasivo"},
      {"ptc.perf.pass.acc.pl.m", "participio perfecto pasivo, acusativo plural, masculino"},
      {"gerund.gen", "gerundio, genitivo"},
      {"supine.um", "supino en -um"},
  };
  for (const Case& c : cases) {
    // slot_name gives its text in code page 437, so it is turned into UTF-8 before it is compared
    // with the table.
    EXPECT_EQ(cp437_to_utf8(slot_name(*parse_key(c.key))), c.name) << c.key;
  }
}

// ---- Boxes and rounds -----------------------------------------------------------

TEST(Boxes, RightMovesUpAndFurtherOffWrongBackToTheFirst) {
  // Starts empty, so the first step also shows what becomes of a form that has no box yet: one
  // right answer puts it in box 1.
  Progress progress;
  const Day today = *parse_day("2026-03-01");
  struct Step {
    bool right;
    int box;
    int days;
  };
  // The wait doubles with the box: 1, 2, 4, 8 and 16 days. Box 5 is the last, so a further right
  // answer stays there with 16 days again. The wrong answer goes straight back to box 1, due the
  // next day, and the right one after it climbs to box 2.
  const Step steps[] = {{true, 1, 1},  {true, 2, 2},  {true, 3, 4},  {true, 4, 8},
                        {true, 5, 16}, {true, 5, 16}, {false, 1, 1}, {true, 2, 2}};
  // These totals are not reset by a wrong answer: after the eight steps the box has 8 asked and 7
  // right.
  int asked = 0;
  int right = 0;
  for (const Step& step : steps) {
    record_answer(progress, "rosa, rosae (f.)", "gen.pl", step.right, today);
    const FormBox& box = progress.boxes.at("rosa, rosae (f.)").at("gen.pl");
    ++asked;
    right += step.right ? 1 : 0;
    // The due day counts from the day of the answer, not from the earlier due day. The fields are
    // box, due day, times asked and times right.
    EXPECT_EQ(box, (FormBox{step.box, today + step.days, asked, right})) << "step " << asked;
  }
}

// Plays a round to its end and returns the keys in the order asked. A key in missed_keys is
// answered wrongly the first time it comes up and rightly after that, so that a missed form can be
// seen coming back without being missed for good.
std::vector<std::string> keys_of_round(const std::vector<PracticeWord>& round_words, Round& round,
                                       const std::set<std::string>& missed_keys = {}) {
  std::vector<std::string> keys;
  // Each question is answered before the next is drawn, because the answer decides whether the
  // form returns later in the round.
  while (const auto question = round.next()) {
    // The key does not include the word, so two words with the same cells could not be told apart
    // in the list. rosa and amo share none.
    const std::string key = key_text(round_words[question->word].paradigm.cells[question->cell].id);
    keys.push_back(key);
    // The key is already in the list at this point, so a count of 1 is its first showing and a
    // count above 1 a return.
    round.answered(*question, !missed_keys.contains(key) || std::count(keys.begin(), keys.end(), key) > 1);
  }
  return keys;
}

TEST(Rounds, DueFormsFirstThenNewOnesNeverTwice) {
  const std::vector<PracticeWord> round_words = {words().word("rosa, -ae f.")};
  // Boxes are filed under the word's full name, not under the entry typed above, so the name is
  // taken from the word itself.
  const std::string& name = round_words[0].name;
  const Day today = *parse_day("2026-03-10");
  Progress progress;
  // A box is given as number, due day, times asked and times right; this one has been due for
  // three days.
  progress.boxes[name]["dat.pl"] = {2, today - 3, 2, 1};
  // Due today counts as due.
  progress.boxes[name]["gen.sg"] = {1, today, 1, 0};
  progress.boxes[name]["acc.sg"] = {3, today + 1, 3, 3};  // not yet due
  // Seed 7, and a length of 0 for no limit, so the round goes on until the word has nothing left
  // to ask.
  Round round(round_words, PracticeChoice{}, progress, today, 7, 0);
  const std::vector<std::string> keys = keys_of_round(round_words, round);
  // Six cases in two numbers make 12 forms, and the locative singular makes 13. The ASSERT also
  // guards the indexing below.
  ASSERT_EQ(keys.size(), 13U);   // every form of rosa, the locative too, and no more
  EXPECT_EQ(keys[0], "dat.pl");  // the longest due
  EXPECT_EQ(keys[1], "gen.sg");
  EXPECT_EQ(keys.back(), "acc.sg");  // known and not due: only when nothing else is left
  // A set drops duplicates, so equal sizes mean that no form came up twice.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
}

TEST(Rounds, TheSameSeedTheSameRoundAndAMissedFormBackAfterThreeOthers) {
  const std::vector<PracticeWord> round_words = {words().word("rosa, -ae f."),
                                                 words().word("amo, -as, -are, -avi, -atum")};
  const Day today = *parse_day("2026-03-10");
  const Progress none;
  // The same words, choice, progress and day with seeds 42, 42 and 43, so a difference can only
  // come from the seed.
  Round first(round_words, PracticeChoice{}, none, today, 42, 10);
  Round again(round_words, PracticeChoice{}, none, today, 42, 10);
  Round other(round_words, PracticeChoice{}, none, today, 43, 10);
  const std::vector<std::string> keys = keys_of_round(round_words, first);
  EXPECT_EQ(keys.size(), 10U);
  EXPECT_EQ(keys, keys_of_round(round_words, again));
  EXPECT_NE(keys, keys_of_round(round_words, other));

  Round with_a_miss(round_words, PracticeChoice{}, none, today, 42, 10);
  // The seed of the first round again, so keys[1] is sure to come up in the same place and can be
  // missed there.
  const std::vector<std::string> missing = keys_of_round(round_words, with_a_miss, {keys[1]});
  // The return takes up one of the ten questions instead of making the round longer, so only nine
  // different forms are asked.
  ASSERT_EQ(missing.size(), 10U);
  EXPECT_EQ(missing[1], keys[1]);
  // Missed at index 1, followed by the questions at 2, 3 and 4, and back at index 5.
  EXPECT_EQ(missing[5], keys[1]);  // after three other questions
  EXPECT_EQ(std::count(missing.begin(), missing.end(), keys[1]), 2);
  // Ten answers less the one miss. The later right answer to the same form counts, but does not
  // take it off the missed list.
  EXPECT_EQ(with_a_miss.right(), 9);
  EXPECT_EQ(with_a_miss.missed().size(), 1U);
}

TEST(Rounds, OnlyWhatIsChosen) {
  const std::vector<PracticeWord> round_words = {words().word("rosa, -ae f."),
                                                 words().word("amo, -as, -are, -avi, -atum")};
  // The two class options let both words in. The number option bears on the declined forms and
  // tense, mood and voice on the verb, so one choice can limit a mixed round.
  PracticeChoice choice = parse_choice(
      "preguntas=20 declinacion-1 conjugacion-1 plural pluscuamperfecto "
      "subjuntivo pasiva");
  EXPECT_EQ(choice.round_length, 20);
  // The choice must survive being written as text and read again, since the progress file keeps it
  // in that form.
  EXPECT_EQ(parse_choice(choice_text(choice)).options, choice.options);
  Round round(round_words, choice, Progress{}, 0, 1, 20);
  for (const std::string& key : keys_of_round(round_words, round)) {
    const FormId id = *parse_key(key);
    // Declined forms have only the number to meet. A verb form must meet tense, mood and voice
    // together; matching one of them is not enough.
    if (id.kind == FormKind::declined) {
      EXPECT_EQ(id.number, Number::plural) << key;
    } else {
      EXPECT_TRUE(id.tense == FormTense::pluperfect && id.mood == Mood::subjunctive && id.voice == FormVoice::passive)
          << key;
    }
  }
}

// ---- The progress file -----------------------------------------------------------

TEST(ProgressFile, DamagedLinesAreLeftOutAndTheRestKept) {
  // A caja line holds box, due day, times asked, times right, key and word. The word comes last
  // because it contains blanks itself. The last line ends with a carriage return, which must not
  // become part of the name amavi, amatum is filed under.
  const std::string text =
      "# a comment\n"
      "practicar preguntas=5 ejemplos plural\n"
      "caja 2 2026-03-12 3 2 gen.pl rosa, rosae (f.)\n"
      "caja 9 2026-03-12 3 2 gen.pl rosa, rosae (f.)\n"      // 4: no such box
      "caja 1 2026-02-30 1 0 dat.pl rosa, rosae (f.)\n"      // 5: no such day
      "caja 1 2026-03-01 1 2 dat.pl rosa, rosae (f.)\n"      // 6: more right than asked
      "caja 1 2026-03-01 1 0 dat.plural rosa, rosae (f.)\n"  // 7: no such form
      "caja 1 2026-03-01 1 0 dat.pl\n"                       // 8: no word
      "palabra n 0 0 rosa|rosae|\n"
      "palabra n 0 0 rosa|rosae\n"  // 10: a datum short
      "\x01\x02garbage\n"           // 11
      "caja 1 2026-03-01 1 1 pres.ind.act.1sg amo, amas, amare, amavi, amatum\r\n";
  const ProgressReading reading = parse_progress(text);
  // Line numbers start at 1 and count the comment too, so they match what an editor shows.
  EXPECT_EQ(reading.damaged_lines, (std::vector<int>{4, 5, 6, 7, 8, 10, 11}));
  EXPECT_EQ(reading.progress.choice_text, "preguntas=5 ejemplos plural");
  EXPECT_EQ(reading.progress.boxes.at("rosa, rosae (f.)").size(), 1U);
  EXPECT_EQ(reading.progress.boxes.at("rosa, rosae (f.)").at("gen.pl"), (FormBox{2, *parse_day("2026-03-12"), 3, 2}));
  EXPECT_EQ(reading.progress.boxes.at("amo, amas, amare, amavi, amatum").size(), 1U);
  // ASSERT stops here if the good palabra line was lost or the short one was let in.
  ASSERT_EQ(reading.progress.typed_words.size(), 1U);
  // What is read is written back the same, and reads back the same.
  const ProgressReading again = parse_progress(format_progress(reading.progress));
  // Writing must not produce a line that reading would refuse, and the comparison after this shows
  // that nothing was lost on the way.
  EXPECT_TRUE(again.damaged_lines.empty());
  EXPECT_EQ(again.progress, reading.progress);
}

TEST(ProgressFile, AccentedNamesAndTheLastTwoHundredWords) {
  Progress progress;
  // The name is held in code page 437, and its accent has to come through writing and reading
  // unchanged. The day is a plain day number here.
  record_answer(progress, utf8_to_cp437("mulier, mulieris (f.)"), "nom.sg", true, 100);
  // Five more words than are kept, so rosa0 to rosa4 drop out and rosa5 becomes the oldest.
  for (int i = 0; i < 205; ++i) {
    keep_typed_word(progress, WordRecord{WordKind::noun, {"rosa" + std::to_string(i), "rosae", ""}, 0, 0});
  }
  // A word already in the list moves to the end instead of being added twice, so the size stays
  // the same and nothing else is pushed out.
  keep_typed_word(progress, WordRecord{WordKind::noun, {"rosa10", "rosae", ""}, 0, 0});  // again: the newest
  EXPECT_EQ(progress.typed_words.size(), KeptWords);
  EXPECT_EQ(progress.typed_words.front().data[0], "rosa5");
  EXPECT_EQ(progress.typed_words.back().data[0], "rosa10");
  EXPECT_EQ(parse_progress(format_progress(progress)).progress, progress);
}

TEST(ProgressFile, ReadComplainsOncePerDamagedLineNamingFileAndLine) {
  // Kept in a variable to the end of the test, as the relative file names below are meant to lie
  // in this folder.
  const testing::WorkingFolder working;
  { std::ofstream("progreso.txt") << "caja 1 2026-03-01 1 0 gen.pl rosa, rosae (f.)\nnonsense\n"; }
  // The stream above is a temporary in its own block, so the file has been closed and its text
  // written out before it is read here.
  const ProgressFileReading reading = read_progress_file("progreso.txt");
  // Only the second line is damaged, and the good line before it is still read, as the one box
  // shows.
  EXPECT_EQ(reading.complaints, (std::vector<std::string>{"progreso.txt:2: una línea dañada, que se deja fuera"}));
  EXPECT_EQ(reading.progress.boxes.size(), 1U);
  // A missing file is the normal state before the first practice, so it brings no complaint. A
  // folder under that name, below, is something that exists and cannot be read, and it brings one.
  EXPECT_TRUE(read_progress_file("missing.txt").complaints.empty());
  fs::create_directory("folder");
  EXPECT_EQ(read_progress_file("folder").complaints.size(), 1U);
}

TEST(ProgressFile, WrittenWholeOrNotAtAll) {
  const testing::WorkingFolder working;
  // Neither datos nor vorsa exists yet, so the writer has to make the folders on the way.
  const fs::path file = fs::current_path() / "datos" / "vorsa" / "progreso.txt";
  // The writer returns a complaint when it fails, so a false result means success.
  EXPECT_FALSE(write_progress_file(file, "caja 1 2026-03-01 1 0 gen.pl rosa\n"));
  // Exactly one entry: no file used on the way to the final one may be left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
  // A folder that cannot hold a new file leaves the old one as it was.
  fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
  // Asked of the system rather than taken for granted, because for root the permissions do not
  // prevent writing and the refusal could not be tested.
  const bool can_refuse = ::access(file.parent_path().c_str(), W_OK) != 0;  // root writes anyway
  const auto complaint = write_progress_file(file, "other\n");
  // Given back before any check, since a failing ASSERT leaves the test at once and the folder
  // would stay locked when it is to be cleared away.
  fs::permissions(file.parent_path(), fs::perms::owner_all);
  if (can_refuse) {
    ASSERT_TRUE(complaint);
    // The complaint has to name the file, so that the user can tell which one was not written.
    EXPECT_NE(complaint->find(file.string()), std::string::npos);
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "caja 1 2026-03-01 1 0 gen.pl rosa\n");
  }
}

TEST(ProgressFile, AKilledWriterLeavesAWholeFile) {
  const testing::WorkingFolder working;
  const fs::path file = fs::current_path() / "progreso.txt";
  // Versions of growing length, each whole: a kill at any moment must
  // leave one of them, never a part.
  const auto version = [](int n) {
    Progress progress;
    for (int i = 0; i <= n; ++i) {
      record_answer(progress, "rosa, rosae (f.)", i % 2 == 0 ? "gen.pl" : "dat.pl", true, 100 + i);
      keep_typed_word(progress, WordRecord{WordKind::noun, {"rosa" + std::to_string(i), "rosae", ""}, 0, 0});
    }
    return format_progress(progress);
  };
  // Written before the fork, so that there is a whole file even if the child is killed before its
  // first write.
  ASSERT_FALSE(write_progress_file(file, version(0)));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Counts from 1 to 150 and starts again, as 150 % 150 + 1 is 1. The loop has no end on
    // purpose: the child must not return into the test runner, and only the signal stops it.
    for (int n = 1;; n = n % 150 + 1) {
      write_progress_file(file, version(n));
    }
  }
  // Gives the child time to be in the midst of its writes, so the kill falls at no particular
  // point of one.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  ::kill(child, SIGKILL);
  // Filled by the wait below, which returns once the child has ended; after it no writer is left
  // while the file is read.
  int status = 0;
  ::waitpid(child, &status, 0);
  std::ifstream in(file);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  const ProgressReading reading = parse_progress(text);
  // Not enough by itself: a text cut off at the end of a line would also read without damage. That
  // is why it is compared with each version below.
  EXPECT_TRUE(reading.damaged_lines.empty());
  bool whole = false;
  // The upper bound is the one in the child's loop, and 0 is the version written before the fork.
  // Change both loops together, or a whole file may be taken for a broken one.
  for (int n = 0; n <= 150 && !whole; ++n) {
    whole = text == version(n);
  }
  EXPECT_TRUE(whole) << text;
}

TEST(ProgressFile, ARoundLeftInTheMiddleKeepsEveryAnswerGiven) {
  const testing::WorkingFolder working;
  const fs::path file = fs::current_path() / "progreso.txt";
  // Three answers, then the keys run out in the middle of the round, as
  // when the window is closed.
  { std::ofstream("round.keys") << "52rosa<ENTER>xamo<ENTER>xamavi<ENTER>x"; }
  // Collects what the run complains of. It must stay empty: keys that run out are no error of the
  // practice.
  std::ostringstream errors;
  PracticeOptions options;
  options.progress_file = file;
  // A fixed day, so that the due day checked below is known beforehand.
  options.today = *parse_day("2026-03-10");
  // Status 3 is what a run gives when its keys end before the program does, so here it is the
  // expected outcome and not a failure.
  EXPECT_EQ(run_headless("round.keys", ".", errors, {}, write_snapshot, options), 3);
  EXPECT_EQ(errors.str(), "");
  const ProgressFileReading reading = read_progress_file(file);
  EXPECT_TRUE(reading.complaints.empty());
  int asked = 0;
  for (const auto& [word, forms] : reading.progress.boxes) {
    for (const auto& [key, box] : forms) {
      asked += box.asked;
      // The file did not exist, so each answer is the first for its form. Right or wrong, a first
      // answer leads to box 1 and the next day, so the check need not know which answers were
      // right.
      EXPECT_EQ(box.due, *parse_day("2026-03-11")) << word << " " << key;
    }
  }
  // The sum over the boxes, so it holds whichever forms the round happened to ask.
  EXPECT_EQ(asked, 3);
}

TEST(ProgressFile, TheUsualPlace) {
  // The first argument is the data folder and wins when it is an absolute path. A null or relative
  // one falls back to .local/share under the home folder, and with neither the path is empty,
  // meaning that no progress is kept.
  EXPECT_EQ(default_progress_file("/datos", "/home/ana"), fs::path("/datos/vorsa/progreso.txt"));
  EXPECT_EQ(default_progress_file(nullptr, "/home/ana"), fs::path("/home/ana/.local/share/vorsa/progreso.txt"));
  EXPECT_EQ(default_progress_file("relativo", "/home/ana"), fs::path("/home/ana/.local/share/vorsa/progreso.txt"));
  EXPECT_EQ(default_progress_file(nullptr, nullptr), fs::path());
  const CommandLine headless = parse_command_line({"--headless", "x", "--fecha", "2026-03-10", "--semilla", "5"});
  // ASSERT, because the options below are made from this command line and mean nothing if it was
  // refused.
  ASSERT_FALSE(headless.error);
  const PracticeOptions options = practice_options_for(headless, "/datos", "/home/ana");
  EXPECT_EQ(options.progress_file, fs::path());  // a headless run keeps none unless told
  EXPECT_EQ(options.seed, 5U);
  EXPECT_EQ(options.today, parse_day("2026-03-10"));
  // Without --headless the usual place applies, from the same two folders.
  EXPECT_EQ(practice_options_for(parse_command_line({}), "/datos", "/home/ana").progress_file,
            fs::path("/datos/vorsa/progreso.txt"));
  // The day is refused without --headless, though the same day was accepted with it above. The
  // others are a thirteenth month, a negative seed, a seed that is no number and an option without
  // its value.
  for (const auto& arguments : std::vector<std::vector<std::string>>{{"--fecha", "2026-03-10"},
                                                                     {"--headless", "x", "--fecha", "2026-13-01"},
                                                                     {"--semilla", "-1"},
                                                                     {"--semilla", "x"},
                                                                     {"--progreso"}}) {
    EXPECT_TRUE(parse_command_line(arguments).error) << arguments.front();
  }
}

TEST(ProgressStore, EveryAnswerIsKeptAtOnceWithTheCurrentWords) {
  // The page's storage: a text kept by a store, as the browser keeps it.
  std::vector<std::string> stored;
  std::ostringstream errors;
  PracticeSession session = open_stored_practice(
      "practicar preguntas=5 verbo-actual conjugacion-1 presente indicativo activa\n",
      [&stored](const std::string& text) {
        // Each text is added rather than replacing the last, so the number of savings can be
        // counted afterwards. The empty optional returned next tells the session that there was no
        // complaint.
        stored.push_back(text);
        return std::optional<std::string>();
      },
      errors);
  // Two answers to "Escribir formas", then the keys run out in the round.
  testing::run_on_program("2amo<ENTER>xamas<ENTER>x", [&](Program& program) {
    // The verb has to be set before the menu opens, as the choice above includes verbo-actual and
    // the round is drawn from it.
    testing::set_verb(program, testing::Amo);
    show_practice_menu(program, session);
  });
  EXPECT_EQ(errors.str(), "");
  // The current verb joins the typed words, then one text an answer.
  ASSERT_EQ(stored.size(), 3U);
  // The last text alone is enough, since each saving holds the whole progress and not only what
  // changed.
  const ProgressReading reading = parse_progress(stored.back());
  EXPECT_TRUE(reading.damaged_lines.empty());
  ASSERT_EQ(reading.progress.typed_words.size(), 1U);
  EXPECT_EQ(reading.progress.typed_words.front().data[0], "amo");
  const auto& forms = reading.progress.boxes.at("amo, amas, amare, amavi, amatum");
  int asked = 0;
  for (const auto& [key, box] : forms) {
    EXPECT_NE(key.find("pres.ind.act."), std::string::npos) << key;  // only what was chosen
    // Added up over the forms, as the two answers may lie in different boxes.
    asked += box.asked;
  }
  EXPECT_EQ(asked, 2);
}

// ---- The worksheet commands -----------------------------------------------------

struct CommandRun {
  int status = 0;
  std::string out;
  std::string errors;
};

// Calls the command inside the test with string streams in place of the console, so input, output,
// errors and status can be checked without starting a program.
CommandRun run_command(const std::vector<std::string>& arguments, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream errors;
  CommandRun run;
  run.status = run_practice_command(arguments, in, out, errors);
  run.out = out.str();
  run.errors = errors.str();
  return run;
}

TEST(PracticeCommand, AWorksheetAndItsMarkingFromOneSeed) {
  // The same list serves for the marking further down, where only the command word is changed. The
  // format comes last because it is cut off the end later.
  const std::vector<std::string> sheet = {
      "practicar", "--palabra", "rosa, -ae f.", "--palabra", "amo, -as, -are, -avi, -atum", "--preguntas", "6",
      "--semilla", "9",         "--formato",    "json"};
  const CommandRun questions = run_command(sheet);
  ASSERT_EQ(questions.status, 0) << questions.errors;
  // A second run with the same seed must give the same text to the letter; the marking relies on
  // it to find the questions again.
  EXPECT_EQ(questions.out, run_command(sheet).out);
  EXPECT_TRUE(questions.out.starts_with("{\"schema\": 1, \"semilla\": 9, \"preguntas\": [{\"palabra\": \""))
      << questions.out;
  // The answers of the worksheet, the second one wrong.
  std::vector<std::string> answers;
  std::size_t at = 0;
  // Walks from one answer to the next: each search starts where the last answer began, and the
  // loop ends when the field is not found again.
  while ((at = questions.out.find("\"respuesta\": \"", at)) != std::string::npos) {
    // Length of the text searched for, its opening quote included, so that at stands on the first
    // letter of the answer.
    at += 14;
    // Reads up to the next quote, which will do because a Latin form holds none.
    answers.push_back(questions.out.substr(at, questions.out.find('"', at) - at));
  }
  ASSERT_EQ(answers.size(), 6U);
  answers[1] = "xyz";
  std::string typed;
  for (const std::string& answer : answers) {
    typed += answer + "\n";
  }
  std::vector<std::string> marking = sheet;
  // Same words, number and seed, so corregir asks what practicar asked and the answers line up
  // with it, one a line.
  marking[0] = "corregir";
  const CommandRun marked = run_command(marking, typed);
  ASSERT_EQ(marked.status, 0) << marked.errors;
  EXPECT_TRUE(marked.out.starts_with("{\"schema\": 1, \"aciertos\": 5, \"total\": 6, \"respuestas\": [{\"clave\": "))
      << marked.out;
  // xyz is no form of either word, so the field for another form must be null.
  EXPECT_NE(marked.out.find("\"dada\": \"xyz\", \"bien\": false, \"otra_forma\": null}"), std::string::npos);
  // Drops --formato and json, which leaves the plain text that is given when no format is asked
  // for.
  marking.resize(marking.size() - 2);
  const CommandRun text = run_command(marking, typed);
  EXPECT_NE(text.out.find("\n5 de 6\n"), std::string::npos) << text.out;
}

TEST(PracticeCommand, NamesTheOtherFormAnswered) {
  // With 13 questions each form of rosa is asked once. The input is 13 line ends with rosis put in
  // front, so the first answer is rosis and the other twelve are empty. The checks below need the
  // first question to ask for a form other than rosis itself.
  const CommandRun run = run_command({"corregir", "--palabra", "rosa, -ae f.", "--preguntas", "13"},
                                     std::string(13, '\n').replace(0, 0, "rosis"));
  ASSERT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("rosis: mal; es "), std::string::npos) << run.out;
  // As in the marking table, rosis is named as the dative plural, here in the words of a grammar
  // instead of by its key.
  EXPECT_NE(run.out.find("Eso es el dativo plural"), std::string::npos) << run.out;
}

TEST(PracticeCommand, AnswersInAnotherCodeStillGiveJson) {
  // "rosárum" written in Latin-1: the byte of á is no UTF-8.
  const CommandRun run =
      run_command({"corregir", "--palabra", "rosa, -ae f.", "--preguntas", "1", "--formato", "json"}, "ros\xe1rum\n");
  ASSERT_EQ(run.status, 0);
  // The byte that is no UTF-8 is replaced by the escape for U+FFFD. Copied as it stands it would
  // make the whole output invalid JSON, although only one answer is affected.
  EXPECT_NE(run.out.find("\"dada\": \"ros\\ufffdrum\""), std::string::npos) << run.out;
}

TEST(PracticeCommand, BadOptionsAndDataExitTwo) {
  // Numbers out of range or not numbers, an unknown format, a day that does not exist, a missing
  // value, an entry that is no word and an unknown option. Each list has at least two items, as
  // the message below prints the second.
  for (const auto& arguments : std::vector<std::vector<std::string>>{{"practicar", "--preguntas", "0"},
                                                                     {"practicar", "--preguntas", "diez"},
                                                                     {"practicar", "--semilla", "-3"},
                                                                     {"practicar", "--formato", "csv"},
                                                                     {"corregir", "--fecha", "2026-02-30"},
                                                                     {"practicar", "--palabra"},
                                                                     {"practicar", "--palabra", "xq"},
                                                                     {"practicar", "--desconocida", "1"}}) {
    const CommandRun run = run_command(arguments);
    EXPECT_EQ(run.status, 2) << arguments[1];
    // One line of complaint for each mistake.
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    // Nothing may reach the output when the command fails, so a worksheet sent to a file is not
    // left half made.
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace vorsa
