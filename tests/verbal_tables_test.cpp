// The working verb tables as start-up leaves them.
#include "tables/verbal_tables.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vorsa {
namespace {

// Each test gets its own fixture object, so the tables are built anew by make_verbal_tables for
// it; being const, they cannot be changed by one check before the next reads them.
class VerbTables : public ::testing::Test {
 protected:
  const VerbalTables tables = make_verbal_tables();
};

TEST_F(VerbTables, EndingCellsByRowAndConjugation) {
  struct Case {
    int row;
    int conjugation;
    std::string expected;
  };
  // Conjugations run from 1 to 5. An expected "-" and an expected empty cell are different
  // results: row 61 holds "-" in conjugation 3, while row 62 is empty in conjugations 2 and 5.
  const Case cases[] = {
      {1, 1, "o"},      {1, 4, "io"},     {6, 4, "iunt"}, {8, 1, "aris"},    {13, 4, "iebam"},  {23, 4, "iebamini"},
      {25, 3, "am"},    {32, 2, "beris"}, {37, 1, "em"},  {49, 4, "erem"},   {60, 5, "rentur"}, {61, 3, "-"},
      {62, 1, "a"},     {62, 2, ""},      {62, 5, ""},    {71, 1, "amini"},  {78, 4, "iunto"},  {83, 5, "-"},
      {84, 1, "antor"}, {85, 3, "ere"},   {86, 3, "i"},   {87, 4, "iendum"}, {89, 5, "endus"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + ", conjugation " + std::to_string(c.conjugation));
    EXPECT_EQ(tables.verb_endings[c.row][c.conjugation], c.expected);
  }
}

TEST_F(VerbTables, FutureOfSumEndsInErunt) {
  // Rows 13 to 18 are six persons of one tense, so 18 is the third plural. The same row gives
  // "erunt" here and "erint" among the perfect endings, which shows up a mix of the two lists.
  EXPECT_EQ(tables.sum_forms[13], "ero");
  EXPECT_EQ(tables.sum_forms[18], "erunt");
  EXPECT_EQ(tables.perfect_endings[18], "erint");
  EXPECT_EQ(tables.sum_forms[30], "essent");
}

TEST_F(VerbTables, ListsStartAtOneAndEndWhereTheirLastEntryIs) {
  EXPECT_EQ(tables.perfect_endings[0], "");
  EXPECT_EQ(tables.perfect_endings[1], "i");
  EXPECT_EQ(tables.perfect_endings[6], "erunt");
  EXPECT_EQ(tables.perfect_endings[30], "issent");
  // The trailing blank belongs to the expected text.
  EXPECT_EQ(tables.participle_endings[1], "us ");
  EXPECT_EQ(tables.participle_endings[5], "ae ");
  EXPECT_EQ(tables.person_labels[1], "s i  ");
  EXPECT_EQ(tables.person_labels[6], "p iii");
  EXPECT_EQ(tables.conjugation_names[4], "mixta");
  EXPECT_EQ(tables.tense_labels[5], "Impf. subj.");
  EXPECT_EQ(tables.tense_labels[12], "Plusc. subj.");
  EXPECT_EQ(tables.tense_labels[19], "Futuro imperativo");
  EXPECT_EQ(tables.present_nominal_forms[4].suffix, " -ntis");
  EXPECT_EQ(tables.perfect_nominal_forms[1].suffix, "um...");
  EXPECT_EQ(tables.perfect_nominal_forms[7].label, "Infinitivo futuro pasivo");
}

// Shorter names are padded with blanks: "Femenino" has eight letters and gets one, "Imperativo"
// fills its ten.
TEST_F(VerbTables, StatusLineNamesHaveOneWidth) {
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(tables.gender_labels[i].size(), 9U) << tables.gender_labels[i];
    EXPECT_EQ(tables.mood_labels[i].size(), 10U) << tables.mood_labels[i];
  }
  EXPECT_EQ(tables.gender_labels[2], "Femenino ");
  EXPECT_EQ(tables.mood_labels[3], "Imperativo");
}

}  // namespace
}  // namespace vorsa
