// The table screens draw every form, principal part and heading whole
// wherever its letters fit the room of its column in the letter style in
// use, and cut it at the front, after a "-", to as many of its last letters
// as fit only where they do not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inflection/paradigm.hpp"
#include "shell/form_text.hpp"
#include "tests/harness.hpp"
#include "tests/support.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {
namespace {

using testing::VectorScreen;
using testing::VerbEntry;

const VerbEntry Cognosco{"cognosco", "cognovi", "cognitum", PresentVoice::active, 3, "cognosc"};
const VerbEntry Hortor{"hortor", "", "hortatus", PresentVoice::deponent, 1, "hort"};

// The screens of a verb with the keys that show each and leave it.
struct VerbScreen {
  std::string name;
  void (*show)(Program&);
  std::string keys;
};
const std::vector<VerbScreen> Screens = {
    {"present system", show_present_system, "<SHOT a><RIGHT><SHOT b><RIGHT><SHOT c><ENTER>"},
    {"perfect system", show_perfect_system, "<SHOT a><RIGHT><SHOT b><ENTER>"},
    {"single person", show_single_person, "<SHOT a><UP><SHOT b><ENTER>"},
    {"periphrastics", show_periphrastic_forms, "<SHOT a><UP><SHOT b><ENTER>"},
    {"nominal forms", show_nominal_forms, "<SHOT a><ENTER><SHOT b><ENTER><ENTER><SHOT c><ENTER><ESC>"},
};

testing::Run run_screen(const VerbEntry& verb, const VerbScreen& screen, const std::string& font_code) {
  return testing::run_on_program(screen.keys, [&](Program& program) {
    program.settings.font_code = font_code;
    testing::set_verb(program, verb);
    screen.show(program);
  });
}

TEST(WholeForms, LongVerbsAreWholeOnEveryScreenInEveryLetterStyle) {
  for (const std::string font_code : {"f00", "f01", "f02"}) {
    for (const VerbEntry& verb : {Cognosco, Hortor}) {
      for (const VerbScreen& screen : Screens) {
        SCOPED_TRACE(verb.present + " " + screen.name + " " + font_code);
        const testing::Run run = run_screen(verb, screen, font_code);
        ASSERT_EQ(run.status, 0);
        for (const auto& [name, shot] : run.shots) {
          const VectorScreen drawn(shot);
          for (int row = 2; row < 30; ++row) {
            for (const std::string& text : drawn.row(row)) {
              EXPECT_TRUE(text == "-" || !text.starts_with('-')) << "shot " << name << ": " << text << " is cut";
            }
          }
          // The principal parts, or the entry of a declined form, whole.
          const std::vector<std::string> heading = drawn.row(2);
          ASSERT_FALSE(heading.empty());
          EXPECT_TRUE(heading.front().starts_with(verb.present_stem)) << heading.front();
        }
      }
    }
  }
}

// A verb far too long for any column: each form of the present system is
// cut to its column, the principal parts to the row.
TEST(WholeForms, AFormIsCutToAsManyLettersAsFitItsColumn) {
  std::string stem;
  for (int i = 0; i < 20; ++i) {
    stem += "ab";
  }
  const VerbEntry huge{stem + "o", stem + "avi", stem + "atum", PresentVoice::active, 1, stem};
  for (const std::string font_code : {"f00", "f02"}) {
    SCOPED_TRACE(font_code);
    const int style = letter_style(font_code);
    Paradigm paradigm;
    const auto width = [&](const std::string& text) {
      int pixels = 0;
      testing::run_on_program("", [&](Program& program) { pixels = program.writer.text_width(text, style); });
      return pixels;
    };
    const testing::Run run = testing::run_on_program("<SHOT s><ENTER>", [&](Program& program) {
      program.settings.font_code = font_code;
      testing::set_verb(program, huge);
      paradigm = verb_paradigm(program.verb, program.verbal_tables, program.nominal_tables);
      show_present_system(program);
    });
    const VectorScreen drawn(run.shots.at("s"));
    // A cut text keeps the end of the whole one, fits its room with a blank
    // of one writer column after it, and would not with one letter more.
    const auto expect_cut = [&](const std::string& shown, const std::string& whole, int room) {
      SCOPED_TRACE(shown);
      ASSERT_TRUE(shown.starts_with('-'));
      const std::string kept = shown.substr(1);
      ASSERT_TRUE(whole.ends_with(kept)) << whole;
      EXPECT_GT(width(whole), room);
      EXPECT_LE(width(shown) + 8, room);
      EXPECT_GT(width("-" + whole.substr(whole.size() - kept.size() - 1)) + 8, room);
    };
    expect_cut(drawn.at(2, 6)->text, stem + "o   " + stem + "avi   " + stem + "atum", 800 - 6 * 8);
    // The first indicative tenses up to the next column, the future up to
    // the screen's edge.
    const std::vector<std::pair<int, FormTense>> columns = {
        {7, FormTense::present}, {35, FormTense::imperfect}, {63, FormTense::future}};
    for (const auto& [column, tense] : columns) {
      FormId id;
      id.kind = FormKind::finite;
      id.tense = tense;
      id.mood = Mood::indicative;
      id.voice = FormVoice::active;
      id.person = Person::first;
      id.number = Number::plural;
      const ParadigmCell* cell = paradigm.find(id);
      ASSERT_NE(cell, nullptr);
      expect_cut(drawn.at(10, column)->text, cell->form.whole(), column == 63 ? 800 - 63 * 8 : 28 * 8);
    }
  }
}

// A form with the forms a grammar gives beside it shows them where the
// column has room, else the form alone, cut only where even that does not fit.
TEST(WholeForms, AlternativesOnlyWhereTheyFit) {
  testing::run_on_program("", [](Program& program) {
    VectorWriter& writer = program.writer;
    const ParadigmCell cell{{}, {"ed", "is"}, {{"es", ""}}};
    const int joined = writer.text_width("edis / es", 2);
    EXPECT_EQ(cell_form(writer, &cell, joined, 2), (Form{"ed", "is / es"}));
    EXPECT_EQ(cell_form(writer, &cell, joined - 1, 2), (Form{"ed", "is"}));
    const int alone = writer.text_width("edis", 2);
    EXPECT_EQ(cell_form(writer, &cell, alone, 2), (Form{"ed", "is"}));
    EXPECT_TRUE(cell_form(writer, &cell, alone - 1, 2).whole().starts_with('-'));
    EXPECT_EQ(cell_form(writer, nullptr, joined, 2), missing_form()) << "a form Latin lacks";
  });
}

}  // namespace
}  // namespace vorsa
