// The present-system paradigm screen and the five-conjugation comparison:
// what each state shows, how the arrows move between states, and that a
// state never keeps anything of the one before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/verb_screen_support.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {
namespace {

using testing::ColumnCase;
using testing::expect_columns;
using testing::run_verb_screen;
using testing::VectorScreen;
using Texts = std::vector<std::string>;

// Scripted keys drive the present-system and comparison screens, and each SHOT token keeps a named
// picture in run.shots for the checks that follow. The first test types its verb from the main
// menu; the others hand a verb and a screen function to run_verb_screen. Shots are read as
// positioned texts through VectorScreen, as character cells for the status line, or as raw pixels
// when two routes to one state are compared. Lists of forms run down six rows, singular before
// plural, the active from row 7 and the passive from row 14.
TEST(PresentSystem, AmoInTheThreeMoods) {
  // Typed in the entry screen, then "Tema  de  presente", option 2 of the verbal menu.
  const auto run = testing::run_script(
      "43amo<ENTER>1amavi<ENTER>amatum<ENTER>2<SHOT ind><RIGHT><SHOT subj><RIGHT><SHOT imp><ENTER><SHOT menu>");
  // The subjunctive has no future, so the six rows of the third column must hold no text at all,
  // not the dash that marks a person lacking in the imperative.
  const Texts blank(6, "");
  // A case gives column before row and lists its texts downwards: column 7 from row 5 has the
  // heading, an empty row 6, then the first person on row 7. VectorScreen::at takes row before
  // column.
  expect_columns(run, {
                          {"ind", 7, 5, {"Pres. ind.", ""}},
                          {"ind", 35, 5, {"Impf. ind.", ""}},
                          {"ind", 63, 5, {"Fut. ind.", ""}},
                          {"ind", 7, 7, {"amo", "amas", "amat", "amamus", "amatis", "amant"}},
                          {"ind", 7, 14, {"amor", "amaris", "amatur", "amamur", "amamini", "amantur"}},
                          {"ind", 63, 7, {"amabo", "amabis", "amabit", "amabimus", "amabitis", "amabunt"}},
                          {"ind", 63, 14, {"amabor", "amaberis", "amabitur", "amabimur", "amabimini", "amabuntur"}},
                          {"ind", 1, 7, {"s i  ", "s ii ", "s iii", "p i  ", "p ii ", "p iii"}},
                          {"ind", 1, 14, {"s i  ", "s ii ", "s iii", "p i  ", "p ii ", "p iii"}},
                          {"subj", 7, 5, {"Pres. subj.", "", "amem", "ames", "amet", "amemus", "ametis", "ament"}},
                          {"subj", 35, 14, {"amarer", "amareris", "amaretur", "amaremur", "amaremini", "amarentur"}},
                          {"subj", 63, 7, blank},
                          {"imp", 7, 5, {"Pres. imp.", "", "-", "ama", "-", "-", "amate", "-"}},
                          {"imp", 7, 14, {"-", "amare", "-", "-", "amamini", "-"}},
                          {"imp", 35, 5, {"Fut. imp.", "", "-", "amato", "amato", "-", "amatote", "amanto"}},
                          {"imp", 35, 14, {"-", "amator", "amator", "-", "-", "amantor"}},
                      });

  const auto& indicative = run.shots.at("ind");
  const auto header = VectorScreen(indicative).at(2, 6);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->text, "amo   amavi   amatum");
  EXPECT_EQ(header->colour, 3);
  EXPECT_EQ(header->style, 2);
  const auto summary = VectorScreen(indicative).at(3, 6);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->text, "Tema de presente. Conj. primera  formas activas y pasivas");
  EXPECT_EQ(summary->style, 0);
  // Row 8, column 35 is the second person singular of the active imperfect: one row below the
  // first person, in the middle column.
  const auto form = VectorScreen(indicative).at(8, 35);
  ASSERT_TRUE(form);
  EXPECT_EQ(form->colour, 3);
  EXPECT_EQ(form->style, 2);

  // The 40 counts cells, not bytes: each arrow fills one cell though it takes three bytes in
  // UTF-8.
  EXPECT_EQ(indicative.cells(36, 28, 40), "Modo: Indicativo ( ◄ ► )  Salir: <ENTER>");
  EXPECT_EQ(indicative.colour(36, 28), "01");
  EXPECT_EQ(run.shots.at("imp").cells(36, 28, 40), "Modo: Imperativo ( ◄ ► )  Salir: <ENTER>");
  EXPECT_NE(run.shots.at("menu").text.find("Flexión  verbal"), std::string::npos);
}

TEST(PresentSystem, DeponentShowsOnlyThePassive) {
  const testing::VerbEntry hortor{"hortor", "", "hortatus", PresentVoice::deponent, 1, "hort"};
  // LEFT from the indicative wraps straight to the imperative, so the subjunctive is not drawn in
  // this run.
  const auto run = run_verb_screen(hortor, show_present_system, "<SHOT ind><LEFT><SHOT imp><ESC>");
  EXPECT_EQ(run.status, 0);
  // A deponent's passive forms start at row 7, where amo has its active ones.
  expect_columns(
      run, {
               {"ind", 7, 5, {"Pres. ind.", ""}},
               {"ind", 7, 7, {"hortor", "hortaris", "hortatur", "hortamur", "hortamini", "hortantur"}},
               {"ind", 35, 7, {"hortabar", "hortabaris", "hortabatur", "hortabamur", "hortabamini", "hortabantur"}},
               {"ind", 1, 7, {"s i  ", "s ii ", "s iii", "p i  ", "p ii ", "p iii"}},
               {"imp", 7, 7, {"-", "hortare", "-", "-", "hortamini", "-"}},
           });
  const VectorScreen screen(run.shots.at("ind"));
  EXPECT_EQ(screen.at(3, 6)->text, "Tema de presente. Conj. primera  formas pasivas");
  // Rows 14 to 19 hold amo's passive block. Here even the person labels of column 1 must be gone,
  // so the whole row is compared with an empty list.
  for (int row = 13; row <= 19; ++row) {
    EXPECT_EQ(screen.row(row), Texts{}) << "writer row " << row;
  }
}

// The mood the status line names after the keys, from Indicativo.
TEST(PresentSystem, KeysStepThroughTheMoods) {
  // M, P, K and H are the second bytes that the right, down, left and up arrows send on a DOS
  // keyboard, and typed alone they move the same way. Other keys leave the mood as it was, as the
  // 7 and the zero byte after RIGHT show.
  const struct {
    std::string keys;
    std::string mood;
  } cases[] = {
      {"<RIGHT>", "Subjuntivo"},
      {"<DOWN>", "Subjuntivo"},
      {"<LEFT>", "Imperativo"},
      {"<UP>", "Imperativo"},
      {"M", "Subjuntivo"},
      {"P", "Subjuntivo"},
      {"K", "Imperativo"},
      {"H", "Imperativo"},
      {"<LEFT><RIGHT>", "Indicativo"},
      {"<RIGHT><RIGHT><RIGHT>", "Indicativo"},
      {"x", "Indicativo"},
      {"<F1>", "Indicativo"},
      {"<HOME>", "Indicativo"},
      {"<RIGHT>7<BYTE 0>", "Subjuntivo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto run = run_verb_screen(testing::Amo, show_present_system, c.keys + "<SHOT s>");
    // Status 3 means the script ran out while the screen still wanted a key; leaving by ENTER or
    // ESC gives 0.
    EXPECT_EQ(run.status, 3) << "the screen must still be waiting";
    // Sixteen cells are enough for any mood: "Modo: " takes six and each of the three names has
    // ten letters.
    EXPECT_EQ(run.shots.at("s").cells(36, 28, 16), "Modo: " + c.mood);
  }
  EXPECT_EQ(run_verb_screen(testing::Amo, show_present_system, "<RIGHT><ENTER>").status, 0);
  EXPECT_EQ(run_verb_screen(testing::Amo, show_present_system, "<ESC>").status, 0);
}

// Every pixel of a state is the same whatever state was drawn before it.
TEST(PresentSystem, MovesBetweenMoodsLeaveNoTrace) {
  const auto long_way = run_verb_screen(testing::Capio, show_present_system, "<RIGHT><SHOT subj><RIGHT><SHOT imp>");
  // The imperative is reached here from the indicative and above from the subjunctive; the
  // subjunctive here from the imperative and above from the indicative.
  const auto short_way =
      run_verb_screen(testing::Capio, show_present_system, "<SHOT ind><LEFT><SHOT imp><LEFT><SHOT subj>");
  EXPECT_TRUE(long_way.shots.at("imp").pixels == short_way.shots.at("imp").pixels);
  EXPECT_TRUE(long_way.shots.at("subj").pixels == short_way.shots.at("subj").pixels);

  // The indicative's third column stands right of writer column 63; in the
  // subjunctive nothing does.
  const auto& indicative = short_way.shots.at("ind");
  // This shot is the one drawn directly after the indicative, so a third column left behind would
  // show in it.
  const auto& subjunctive = long_way.shots.at("subj");
  int indicative_ink = 0;
  int subjunctive_ink = 0;
  // A writer column is 8 pixels wide, so the scan starts at x = 504.
  for (int y = 100; y < 400; ++y) {
    for (int x = 8 * 63; x < 800; ++x) {
      indicative_ink += indicative.pixel(x, y) != 0 ? 1 : 0;
      subjunctive_ink += subjunctive.pixel(x, y) != 0 ? 1 : 0;
    }
  }
  // Without ink in the indicative, the zero expected of the subjunctive would prove nothing about
  // erasing.
  EXPECT_GT(indicative_ink, 0);
  EXPECT_EQ(subjunctive_ink, 0);
}

TEST(Comparison, PresentIndicativeOfTheFiveModels) {
  // An empty verb will do, since the table shows five fixed models.
  const auto run = run_verb_screen(testing::VerbEntry{}, show_conjugation_comparison, "<SHOT t1>");
  const VectorScreen screen(run.shots.at("t1"));
  const auto heading = screen.at(3, 6);
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->text, "Presente indicativo de las cinco conjugaciones");
  EXPECT_EQ(heading->colour, 2);
  EXPECT_EQ(heading->style, 0);
  EXPECT_EQ(screen.row(5), (Texts{"primera", "segunda", "tercera", "mixta", "cuarta"}));
  // A row reads across as the person label and then five forms, in the order of the headings on
  // row 5.
  EXPECT_EQ(screen.row(7), (Texts{"s i  ", "amo", "moneo", "dico", "capio", "audio"}));
  EXPECT_EQ(screen.row(12), (Texts{"p iii", "amant", "monent", "dicunt", "capiunt", "audiunt"}));
  EXPECT_EQ(screen.row(14), (Texts{"s i  ", "amor", "moneor", "dicor", "capior", "audior"}));
  // Column 79 is the last model, the fourth conjugation, read down its six passive persons.
  EXPECT_EQ(screen.column(79, 14, 6), (Texts{"audior", "audiris", "auditur", "audimur", "audimini", "audiuntur"}));
  EXPECT_EQ(run.shots.at("t1").cells(36, 28, 42), "Otras formas: flechas ◄  ►  Salir: <ENTER>");
}

// Only the second persons have a present imperative, so the remaining rows keep their label and
// show five dashes.
TEST(Comparison, PresentImperativeRows) {
  // Back from the present indicative: 1, 7, 6.
  const auto run = run_verb_screen(testing::Amo, show_conjugation_comparison, "<LEFT><SHOT t7><UP><SHOT t6><ESC>");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(VectorScreen(run.shots.at("t7")).at(3, 6)->text, "Futuro imperativo de las cinco conjugaciones");
  const VectorScreen screen(run.shots.at("t6"));
  EXPECT_EQ(screen.at(3, 6)->text, "Presente imperativo de las cinco conjugaciones");
  EXPECT_EQ(screen.row(8), (Texts{"s ii ", "ama", "mone", "dic", "cape", "audi"}));
  EXPECT_EQ(screen.row(11), (Texts{"p ii ", "amate", "monete", "dicite", "capite", "audite"}));
  for (const int row : {7, 9, 10, 12}) {
    SCOPED_TRACE("writer row " + std::to_string(row));
    const Texts texts = screen.row(row);
    // Stops here on a short row, because begin() + 1 below needs at least the label to be there.
    ASSERT_EQ(texts.size(), 6U);
    EXPECT_EQ(Texts(texts.begin() + 1, texts.end()), Texts(5, "-"));
  }
  EXPECT_EQ(screen.row(15), (Texts{"s ii ", "amare", "monere", "dicere", "capere", "audire"}));
}

TEST(Comparison, TensesWrapAndLeaveNoTrace) {
  // The future indicative after the longer imperfect heading, and after the
  // present subjunctive.
  const auto forward = run_verb_screen(testing::VerbEntry{}, show_conjugation_comparison, "<RIGHT><DOWN><SHOT t3>");
  // This run overshoots to the fourth tense and steps back, so the third is drawn over a different
  // predecessor than in the forward run.
  const auto back = run_verb_screen(testing::VerbEntry{}, show_conjugation_comparison,
                                    "<RIGHT><RIGHT><RIGHT><SHOT t4><LEFT><SHOT t3>");
  EXPECT_EQ(VectorScreen(forward.shots.at("t3")).at(3, 6)->text, "Futuro indicativo de las cinco conjugaciones");
  EXPECT_TRUE(forward.shots.at("t3").pixels == back.shots.at("t3").pixels);

  // UP wraps from the first tense to the seventh and RIGHT wraps back; the x then must change no
  // pixel.
  const auto wrap =
      run_verb_screen(testing::VerbEntry{}, show_conjugation_comparison, "<UP><RIGHT><SHOT t1>x<SHOT same>");
  EXPECT_EQ(VectorScreen(wrap.shots.at("t1")).at(3, 6)->text, "Presente indicativo de las cinco conjugaciones");
  EXPECT_TRUE(wrap.shots.at("t1").pixels == wrap.shots.at("same").pixels);
}

}  // namespace
}  // namespace vorsa
