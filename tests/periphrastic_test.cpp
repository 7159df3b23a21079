// The periphrastic forms screen: its three blocks, where each stands for
// the parts the verb was given with, and the status line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/verb_screen_support.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {
namespace {

using testing::Amo;
using testing::run_verb_screen;
using testing::VectorScreen;
using Column = std::vector<std::string>;

// Runs show_periphrastic_forms on several verbs and compares headings, forms, tense labels and the
// status line with what is expected. A table of BlockCase rows names the verb, the keys and the
// place of a block, and ten_forms builds most of the expected columns from a participle and a list
// of auxiliaries. Those lists and the label lists are matched by position alone, so they have to
// keep one common order. The other tests check which places stay empty when a verb lacks some of
// its parts.
const Column PerfectLabels{"Perf. ind.", "Plusc. ind.", "Fut. perf.", "Perf. subj.", "Plusc. subj."};
// The order the auxiliary lists below must follow: the fourth label, "Pres. subj.", goes with sim
// in FirstSingular and sint in ThirdPlural.
const Column TenLabels{"Pres. ind.", "Impf. ind.",  "Fut. ind.",  "Pres. subj.", "Impf. subj.",
                       "Perf. ind.", "Plusc. ind.", "Fut. perf.", "Perf. subj.", "Plusc. subj."};

// The ten periphrastic forms on a participle: five with sum, five with fu.
Column ten_forms(const std::string& participle, const Column& auxiliaries) {
  // The participle is the same in the whole column, since gender, number and person hold for the
  // screen at once. The caller gives it already inflected: "amandus" with FirstSingular yields
  // "amandus sum" to "amandus fuissem", while the neuter plural needs "amanda" with ThirdPlural.
  Column forms;
  for (const std::string& auxiliary : auxiliaries) {
    forms.push_back(participle + " " + auxiliary);
  }
  return forms;
}
const Column FirstSingular{"sum", "eram", "ero", "sim", "essem", "fui", "fueram", "fuero", "fuerim", "fuissem"};
// fuerint stands twice on purpose: in the third person plural the future perfect and the perfect
// subjunctive have the same form.
const Column ThirdPlural{"sunt",    "erant",   "erunt",   "sint",    "essent",
                         "fuerunt", "fuerant", "fuerint", "fuerint", "fuissent"};

// One block on one shot. A verb with several blocks takes several rows with the same keys, so a
// failure names the block that is wrong.
struct BlockCase {
  std::string name;
  testing::VerbEntry verb;
  std::string keys;
  // Column and heading row are where the heading starts; the forms are looked for in the same
  // column.
  int column = 0;
  int heading_row = 0;
  std::string heading;
  Column forms;  // from two rows below the heading
};

TEST(Periphrastic, BlocksOfEachKindOfVerb) {
  // The screen starts on s i and the masculine. <UP> wraps to p iii and <LEFT> to the neuter,
  // which gives amata sunt; three <DOWN> reach p i and <RIGHT> the feminine, which gives amandae
  // sumus. A verb given with its present only has the passive block at column 30, row 4, where the
  // others have the perfect, while perfect and supine alone leave the active block in its usual
  // place.
  const std::vector<BlockCase> cases = {
      {"amo perfect",
       Amo,
       "",
       30,
       4,
       "Perfecto pasivo",
       {"amatus sum", "amatus eram", "amatus ero", "amatus sim", "amatus essem"}},
      {"amo active", Amo, "", 30, 12, "Perífrasis activas", ten_forms("amaturus", FirstSingular)},
      {"amo passive beside it", Amo, "", 60, 12, "Perífrasis pasivas", ten_forms("amandus", FirstSingular)},
      {"amo p iii neuter perfect",
       Amo,
       "<UP><LEFT>",
       30,
       4,
       "Perfecto pasivo",
       {"amata sunt", "amata erant", "amata erunt", "amata sint", "amata essent"}},
      {"amo p iii neuter active", Amo, "<UP><LEFT>", 30, 12, "Perífrasis activas", ten_forms("amatura", ThirdPlural)},
      {"amo p iii neuter passive", Amo, "<UP><LEFT>", 60, 12, "Perífrasis pasivas", ten_forms("amanda", ThirdPlural)},
      {"amo p i feminine passive",
       Amo,
       "<DOWN><DOWN><DOWN><RIGHT>",
       60,
       12,
       "Perífrasis pasivas",
       {"amandae sumus", "amandae eramus", "amandae erimus", "amandae simus", "amandae essemus", "amandae fuimus"}},
      {"loquor perfect",
       testing::Loquor,
       "",
       30,
       4,
       "Perfecto",
       {"locutus sum", "locutus eram", "locutus ero", "locutus sim", "locutus essem"}},
      {"loquor active", testing::Loquor, "", 30, 12, "Perífrasis activas", ten_forms("locuturus", FirstSingular)},
      {"loquor passive", testing::Loquor, "", 60, 12, "Perífrasis pasivas", ten_forms("loquendus", FirstSingular)},
      {"gaudeo perfect", testing::Gaudeo, "", 30, 4, "Perfecto", {"gavisus sum"}},
      {"capio passive", testing::Capio, "", 60, 12, "Perífrasis pasivas", ten_forms("capiendus", FirstSingular)},
      {"present only: the passive block alone, in the place of the others", testing::AmoPresentOnly, "", 30, 4,
       "Perífrasis pasivas", ten_forms("amandus", FirstSingular)},
      {"perfect and supine only: no passive block", testing::AmaviAmatum, "", 30, 12, "Perífrasis activas",
       ten_forms("amaturus", FirstSingular)},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The screen is run anew for each case, so its keys count from the first person singular and
    // the masculine.
    const auto run = run_verb_screen(c.verb, show_periphrastic_forms, c.keys + "<SHOT s><ENTER>");
    EXPECT_EQ(run.status, 0);
    const VectorScreen screen(run.shots.at("s"));
    EXPECT_EQ(screen.column(c.column, c.heading_row, 1)[0], c.heading);
    // A heading on row 4 has its forms from row 6, one on row 12 from row 14. Only as many rows
    // are read as the case lists: gaudeo checks one form, the sixth case six of its ten.
    EXPECT_EQ(screen.column(c.column, c.heading_row + 2, static_cast<int>(c.forms.size())), c.forms);
  }
}

TEST(Periphrastic, TenseLabelsStandBesideTheFirstBlockColumn) {
  {
    const auto run = run_verb_screen(Amo, show_periphrastic_forms, "<SHOT s><ENTER>");
    const VectorScreen screen(run.shots.at("s"));
    // Labels start on rows 6 and 14, level with the first forms of the blocks whose headings are
    // on rows 4 and 12.
    EXPECT_EQ(screen.column(7, 6, 5), PerfectLabels);
    EXPECT_EQ(screen.column(7, 14, 10), TenLabels);
    // row() gives the texts of a row from left to right, and the blanks that begin the second one
    // are part of it.
    EXPECT_EQ(screen.row(2), (Column{"amo   amavi   amatum", "     Formas perifrasticas"}));
  }
  {
    const auto run = run_verb_screen(testing::AmoPresentOnly, show_periphrastic_forms, "<SHOT s><ENTER>");
    const VectorScreen screen(run.shots.at("s"));
    // With the passive block moved up to row 4, its ten labels move too and run from row 6 to row
    // 15.
    EXPECT_EQ(screen.column(7, 6, 10), TenLabels);
    // The usual place of the passive block, heading and ten forms included, must be empty once the
    // block has moved.
    for (int row = 12; row <= 23; ++row) {
      EXPECT_EQ(screen.column(60, row, 1)[0], "") << "row " << row;
    }
    // The moved block ends on row 15, so the eight rows below it, 16 to 23, must hold nothing.
    EXPECT_EQ(screen.column(30, 16, 8), (Column(8, "")));
  }
  {
    const auto run = run_verb_screen(testing::AmaviAmatum, show_periphrastic_forms, "<SHOT s><ENTER>");
    const VectorScreen screen(run.shots.at("s"));
    // Without the present there is no passive block, and the second column stays empty rather than
    // being filled by another block.
    for (int row = 12; row <= 23; ++row) {
      EXPECT_EQ(screen.column(60, row, 1)[0], "") << "row " << row;
    }
  }
}

// Here the side arrows change the gender and the up and down arrows the person, the other way
// round from the perfect-system screen.
TEST(Periphrastic, StatusLineAlwaysNamesTheGender) {
  struct Case {
    testing::VerbEntry verb;
    std::string keys;
    std::string gender_part;  // text columns 8 to 39
    std::string person_part;  // text columns 40 to 87
  };
  // Six <DOWN> go through the six persons and end on s i again, so only the <RIGHT> shows, as
  // Femenino. Person labels are padded to five characters, which keeps the text after them in
  // place.
  const std::vector<Case> cases = {
      {Amo, "", "Género: Masculino ( ◄ ► )       ", "Número-persona: s i   ( ↑ ↓ )     Salir: <ENTER>"},
      {Amo, "<UP><LEFT>", "Género: Neutro    ( ◄ ► )       ", "Número-persona: p iii ( ↑ ↓ )     Salir: <ENTER>"},
      {testing::AmoPresentOnly, "<DOWN><DOWN><DOWN><DOWN><DOWN><DOWN><RIGHT>", "Género: Femenino  ( ◄ ► )       ",
       "Número-persona: s i   ( ↑ ↓ )     Salir: <ENTER>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb.supine + " after " + c.keys);
    const auto run = run_verb_screen(c.verb, show_periphrastic_forms, c.keys + "<SHOT s><ESC>");
    EXPECT_EQ(run.status, 0);
    const testing::Shot& shot = run.shots.at("s");
    EXPECT_EQ(shot.cells(36, 8, 32), c.gender_part);
    // These 48 cells run to column 87 and take in the "Salir" part as well.
    EXPECT_EQ(shot.cells(36, 40, 48), c.person_part);
  }
}

TEST(Periphrastic, OpensForEveryKindOfVerbItIsOfferedFor) {
  testing::expect_screen_opens_for_every_kind_of_verb(show_periphrastic_forms, '5');
}

}  // namespace
}  // namespace vorsa
