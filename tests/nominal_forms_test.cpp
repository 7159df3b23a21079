// The nominal forms screen: the three groups of forms with their voice
// words, and the declension of each declinable form in turn.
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

// A label at writer column 6 and, when given, its form at column 44 or 70.
struct Line {
  int row = 0;
  // Empty for a group's heading, whose one text is checked through form_column 4 instead.
  std::string label;
  int form_column = 0;
  std::string form;
};

struct ScreenCase {
  testing::VerbEntry verb;
  // Only the rows worth checking; a row in neither list may hold anything.
  std::vector<Line> lines;
  // Rows on which no vector text at all may start, such as the gaps round a heading.
  std::vector<int> empty_rows;
};

// A group the verb lacks takes no room, and the ones after it move up. Amo has its supine heading
// on row 16, below the perfect group; loquor, without that group, has the same heading on row 12.
// A form missing inside a group keeps its row and shows "-", as the present passive infinitive of
// loquor does on row 7.
TEST(NominalForms, GroupsAndVoiceWords) {
  const std::vector<ScreenCase> cases = {
      {Amo,
       {{4, "", 4, "Sobre el tema de presente:"},
        {6, "Infinitivo presente activo", 44, "amare"},
        {7, "Infinitivo presente pasivo", 44, "amari"},
        {8, "Gerundio", 44, "amandum..."},
        {9, "Participio presente activo", 70, "amans -ntis"},
        {10, "Adjetivo verbal", 70, "amandus -a -um"},
        {12, "", 4, "Sobre el tema de perfecto:"},
        {14, "Infinitivo perfecto", 44, "amavisse"},
        {16, "", 4, "Sobre el tema de supino:"},
        {18, "Supino", 44, "amatum..."},
        {19, "Participio perfecto pasivo", 70, "amatus -a -um"},
        {20, "Participio futuro activo", 70, "amaturus -a -um"},
        {22, "Infinitivo perfecto pasivo", 44, "amatum esse"},
        {23, "Infinitivo futuro activo", 44, "amaturum esse"},
        {24, "Infinitivo fut. perf. activo", 44, "amaturum fuisse"},
        {25, "Infinitivo futuro pasivo", 44, "amatum iri"}},
       {5, 11, 13, 15, 17, 21, 26}},
      {testing::Loquor,
       // A deponent's one present infinitive in the infinitive's place, and no
       // future passive infinitive.
       {{6, "Infinitivo presente activo", 44, "loqui"},
        {7, "Infinitivo presente pasivo", 44, "-"},
        {8, "Gerundio", 44, "loquendum..."},
        {9, "Participio presente activo", 70, "loquens -ntis"},
        {10, "Adjetivo verbal", 70, "loquendus -a -um"},
        {12, "", 4, "Sobre el tema de supino:"},
        {14, "Supino", 44, "locutum..."},
        {15, "Participio perfecto activo", 70, "locutus -a -um"},
        {18, "Infinitivo perfecto activo", 44, "locutum esse"},
        {21, "Infinitivo futuro pasivo", 44, "-"}},
       {11, 13, 17, 22}},
      {testing::Gaudeo,
       {{6, "Infinitivo presente activo", 44, "gaudere"},
        {7, "Infinitivo presente pasivo", 44, "-"},
        {15, "Participio perfecto activo", 70, "gavisus -a -um"},
        {16, "Participio futuro activo", 70, "gavisurus -a -um"},
        {18, "Infinitivo perfecto activo", 44, "gavisum esse"}},
       {}},
      {testing::MeminiPerfectOnly,
       {{5, "", 4, "Sobre el tema de perfecto:"}, {7, "Infinitivo perfecto", 44, "meminisse"}},
       {8, 9, 10}},
  };
  for (const ScreenCase& c : cases) {
    // Present and perfect are joined so that a verb entered with only one of them still has a name
    // in the trace.
    SCOPED_TRACE(c.verb.present + c.verb.perfect);
    // The "x" after the snapshot is the "other key" that leaves the screen; without it the script
    // would run out and the status would not be 0.
    const auto run = run_verb_screen(c.verb, show_nominal_forms, "<SHOT s>x");
    EXPECT_EQ(run.status, 0);
    const testing::Shot& shot = run.shots.at("s");
    const VectorScreen screen(shot);
    // One text heads both columns of forms: nouns are written from column 44, adjectives and
    // participles from column 70.
    EXPECT_EQ(screen.column(44, 3, 1)[0], "Sustantivos       Adjetivos");
    for (const Line& line : c.lines) {
      SCOPED_TRACE("row " + std::to_string(line.row));
      if (!line.label.empty()) {
        EXPECT_EQ(screen.column(6, line.row, 1)[0], line.label);
      }
      EXPECT_EQ(screen.column(line.form_column, line.row, 1)[0], line.form);
    }
    for (const int row : c.empty_rows) {
      EXPECT_EQ(screen.row(row), std::vector<std::string>{}) << "row " << row;
    }
    // The status line is read from the character cells, not from the vector texts that hold the
    // forms.
    EXPECT_EQ(shot.cells(36, 6, 48), "ENTER: Ver formas declinadas   OTRA TECLA: Salir");
  }
}

// The current noun after the screen handed over a declinable form.
struct Declined {
  std::string datum1;
  std::string datum2;
  std::string datum3;
  int rule_index = 0;
};

// ENTER goes through the declinable forms in screen order and passes over the infinitives: for amo
// the gerund, present participle, verbal adjective, supine, perfect participle and future
// participle. After the last it starts again, so the seventh ENTER gives amandum once more. With
// only the present system there are three forms, and the fourth ENTER is already the gerund; with
// only the perfect and supine, the fourth is the supine.
TEST(NominalForms, EnterDeclinesEachFormInTurn) {
  struct Case {
    testing::VerbEntry verb;
    int enters = 0;
    Declined noun;
  };
  // Rule row 0: not checked (an adjective in -us -a -um keeps whatever row it had).
  const std::vector<Case> cases = {
      {Amo, 1, {"amandum", "amandum", "", 16}},
      {Amo, 2, {"amans", "amantis", "", 15}},
      {Amo, 3, {"amandus", "amanda", "amandum", 0}},
      {Amo, 4, {"amatum", "amatum", "", 17}},
      {Amo, 5, {"amatus", "amata", "amatum", 0}},
      {Amo, 6, {"amaturus", "amatura", "amaturum", 0}},
      {Amo, 7, {"amandum", "amandum", "", 16}},
      {testing::Capio, 2, {"capiens", "capientis", "", 15}},
      {testing::Capio, 3, {"capiendus", "capienda", "capiendum", 0}},
      {testing::AmoPresentOnly, 4, {"amandum", "amandum", "", 16}},
      {testing::AmaviAmatum, 1, {"amatum", "amatum", "", 17}},
      {testing::AmaviAmatum, 4, {"amatum", "amatum", "", 17}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb.present + " " + c.verb.supine + ", " + std::to_string(c.enters) + " ENTERs");
    // Each ENTER declines one form; the key after it leaves the declension.
    std::string script;
    // For three forms this makes five ENTERs: the first, third and fifth decline, the second and
    // fourth leave a declension. The script stops after the last declining key, so the noun read
    // below is the one just handed over.
    for (int i = 1; i < c.enters; ++i) {
      script += "<ENTER><ENTER>";
    }
    script += "<ENTER>";
    Declined noun;
    int stem_class = 0;
    // The status is not checked, because the script deliberately ends while a declension is still
    // open.
    run_verb_screen(c.verb, show_nominal_forms, script, [&](Program& program) {
      noun = {program.noun.datum1, program.noun.datum2, program.noun.datum3, program.noun.rule_index};
      stem_class = program.noun.stem_class;
    });
    EXPECT_EQ(noun.datum1, c.noun.datum1);
    EXPECT_EQ(noun.datum2, c.noun.datum2);
    EXPECT_EQ(noun.datum3, c.noun.datum3);
    if (c.noun.rule_index != 0) {
      EXPECT_EQ(noun.rule_index, c.noun.rule_index);
    }
    // Any class but 0 will do: it shows that the form was analysed as a noun, without fixing which
    // class it got.
    EXPECT_NE(stem_class, 0);
  }
}

TEST(NominalForms, PerfectOnlyOffersNothingToDecline) {
  // Starts at 1 so that the 0 expected below can only come from the program, not from a callback
  // that never ran.
  int stem_class = 1;
  const auto run = run_verb_screen(testing::MeminiPerfectOnly, show_nominal_forms, "<ENTER>",
                                   [&stem_class](Program& program) { stem_class = program.noun.stem_class; });
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(stem_class, 0);
}

// The adjacent strings form one script. "421" goes from the main menu to the verbal menu, its
// examples and the first example; "4" opens the nominal forms. The first ENTER declines the
// gerund, the second leaves the table, and "x" leaves the screen. "1" returns to the main menu,
// "3" opens the nominal menu, and "4" there shows the declension again.
TEST(NominalForms, DeclinedFormStaysTheCurrentNoun) {
  // Verbal menu, first example (amo), nominal forms; decline the gerund,
  // leave; then the nominal menu offers the declined form again.
  const auto run = testing::run_script(
      "421"
      "4<ENTER><ENTER>x"
      "1"
      "3<SHOT menu>4<SHOT declension>");
  const testing::Shot& menu = run.shots.at("menu");
  bool offered = false;
  // Every full row of the 600-pixel screen is searched, so the option may move within the menu
  // without breaking the test.
  for (int row = 1; row <= 37; ++row) {
    offered = offered || menu.row(row).find("Ver la  palabra  declinada") != std::string::npos;
  }
  EXPECT_TRUE(offered);
  // A plain search of the vector output: any text with the word in it will do, the table's heading
  // included.
  EXPECT_NE(run.shots.at("declension").vectors.find("amandum"), std::string::npos);
}

TEST(NominalForms, OpensForEveryKindOfVerbItIsOfferedFor) {
  testing::expect_screen_opens_for_every_kind_of_verb(show_nominal_forms, '3');
}

}  // namespace
}  // namespace vorsa
