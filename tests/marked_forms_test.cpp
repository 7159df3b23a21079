// The form read on "Analizar una forma" framed in its table on the page
// that holds it, and gone once the page changes; the word's meaning on the
// row above every table's heading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/palette.hpp"
#include "shell/widgets.hpp"
#include "tests/harness.hpp"
#include "tests/support.hpp"
#include "tests/verb_screen_support.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {
namespace {

using testing::run_script;
using testing::Shot;

// The forms of a snapshot: its texts in the stem's or the ending's colour.
std::vector<testing::VectorText> forms_of(const Shot& shot) {
  std::vector<testing::VectorText> forms = testing::read_vectors(testing::forms_read_whole(shot.vectors));
  std::erase_if(forms, [](const testing::VectorText& text) {
    return text.colour != colour::stem && text.colour != colour::ending;
  });
  return forms;
}

bool is_frame(const Shot& shot, int x, int y) {
  return x >= 0 && y >= 0 && x < 800 && y < 600 && shot.pixel(x, y) == colour::frame;
}

// The forms with a frame round them: its left side three pixels before the
// first letter, from the top of the form's band down.
std::vector<std::string> framed_forms(const Shot& shot) {
  std::vector<std::string> framed;
  for (const testing::VectorText& form : forms_of(shot)) {
    if (is_frame(shot, form.x_px - 3, form.y_px) && is_frame(shot, form.x_px - 3, form.y_px + 9) &&
        is_frame(shot, form.x_px, form.y_px)) {
      framed.push_back(form.text);
    }
  }
  return framed;
}

int frame_pixels(const Shot& shot) {
  int count = 0;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      count += is_frame(shot, x, y) ? 1 : 0;
    }
  }
  return count;
}

TEST(MarkedForms, TheChosenReadingOpensItsPageWithItsFormsFramed) {
  struct Case {
    std::string keys;  // from the main menu to the table, the reading's option chosen
    std::vector<std::string> framed;
    std::string status;  // what the status line names of the page
  };
  const std::vector<Case> cases = {
      {"7hostium<ENTER>2", {"hostium"}, ""},
      // One line joins the masculine and the neuter: both cells are framed.
      {"7bonorum<ENTER>2", {"bonorum", "bonorum"}, ""},
      {"7amavissent<ENTER>2", {"amavissent"}, "Modo: Subjuntivo"},
      {"7gerebatur<ENTER>2", {"gerebatur"}, "Modo: Indicativo"},
      {"7amate<ENTER>2", {"amate"}, "Modo: Imperativo"},
      {"7ferebatur<ENTER>2", {"ferebatur"}, "Modo: Indicativo"},
      {"7domi<ENTER>2", {"domi"}, ""},  // the locative, below the cases
      // A participle's case: its head form in the list of nominal forms.
      {"7amantium<ENTER>3", {"amans -ntis"}, "ENTER: Ver formas declinadas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto run = run_script(c.keys + "<SHOT s>");
    const Shot& shot = run.shots.at("s");
    EXPECT_EQ(framed_forms(shot), c.framed);
    EXPECT_NE(shot.row(36).find(c.status), std::string::npos) << shot.row(36);
  }
}

TEST(MarkedForms, TheFrameGoesWithThePageAndDoesNotComeBack) {
  // Another mood and back, then the same screen opened from the verbal
  // menu; the form in the first column, where no form before it blanks
  // the frame's left side.
  const auto run =
      run_script("7amaverim<ENTER>2<SHOT first><LEFT><SHOT other><RIGHT><SHOT back><ENTER><ESC>43<SHOT again><ENTER>");
  EXPECT_EQ(framed_forms(run.shots.at("first")), std::vector<std::string>{"amaverim"});
  EXPECT_GT(frame_pixels(run.shots.at("first")), 0);
  for (const char* name : {"other", "back", "again"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(frame_pixels(run.shots.at(name)), 0);
    EXPECT_NE(run.shots.at(name).row(36).find("Modo: "), std::string::npos);
  }
  EXPECT_NE(run.shots.at("again").row(36).find("Modo: Indicativo"), std::string::npos);
}

// A periphrastic form (no single word of a text reads as one) opens its
// person and gender; each voice's block frames its own.
TEST(MarkedForms, APeriphrasticFormOpensItsPersonAndGender) {
  struct Case {
    std::string key;
    std::string framed;
    std::string status;
  };
  const std::vector<Case> cases = {
      {"periph.plupf.subj.act.2pl.f", "amaturae fuissetis", "Femenino"},
      {"periph.impf.ind.pass.2pl.n", "amanda eratis", "Neutro"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const auto run = testing::run_on_program("<SHOT s><DOWN><SHOT next><ENTER>", [&](Program& program) {
      testing::set_verb(program, testing::Amo);
      program.marked_forms = {*parse_key(c.key)};
      show_periphrastic_forms(program);
    });
    const Shot& shot = run.shots.at("s");
    EXPECT_EQ(framed_forms(shot), std::vector<std::string>{c.framed});
    EXPECT_NE(shot.row(36).find("Género: " + c.status), std::string::npos) << shot.row(36);
    EXPECT_NE(shot.row(36).find("Número-persona: p ii "), std::string::npos) << shot.row(36);
    EXPECT_EQ(frame_pixels(run.shots.at("next")), 0);
  }
}

TEST(TableMeaning, ShownAboveTheHeadingOnlyForAWordTheLexiconKnows) {
  const auto run = run_script(
      "33rosa<ENTER><ENTER><SHOT rosa><ENTER>3casula<ENTER>casulae<ENTER>2<SHOT casula><ENTER>1"
      "7gerebatur<ENTER>2<SHOT gero><ENTER>");
  EXPECT_EQ(run.shots.at("rosa").cells(2, 7, 20), "Significado: rosa   ");
  EXPECT_EQ(run.shots.at("casula").row(2), std::string(100, ' '));
  EXPECT_EQ(run.shots.at("gero").cells(2, 7, 54), "Significado: llevar, hacer; (bellum) hacer la guerra  ");
}

TEST(TableMeaning, CutWithAnEllipsisOnlyWhereItDoesNotFitTheRow) {
  struct Case {
    std::string meaning;
    std::string shown;  // from column 7 to the end of the row
  };
  const std::string fits(80, 'a');  // "Significado: " and these end at column 99
  const std::vector<Case> cases = {
      {"amar, querer", "Significado: amar, querer" + std::string(69, ' ')},
      {fits, "Significado: " + fits + " "},
      {fits + "b", "Significado: " + std::string(77, 'a') + "... "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meaning);
    const auto run = testing::run_on_program("<SHOT s>x", [&](Program& program) {
      write_meaning(program.screen, c.meaning);
      program.screen.wait_key();
    });
    EXPECT_EQ(run.shots.at("s").cells(2, 7, 94), c.shown);
  }
}

}  // namespace
}  // namespace vorsa
