// The pronoun and numeral tables against the paradigms of a school grammar,
// written here case by case as the grammar prints them: every cell of every
// table must hold exactly the grammar's forms, and a cell the grammar leaves
// out must be empty.
#include "tables/pronoun_tables.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>

#include "tests/inflection/lists.hpp"

namespace vorsa {
namespace {

// "sg nom hic haec hoc; pl dat his": number, case, then one form for every
// gender or one a gender (masculine, feminine, neuter); "a/b" two forms of
// one cell, "-" a cell with none.
struct Paradigm {
  // The key of the paradigm: it is compared whole with a table's own heading, so commas, blanks
  // and order of words must be spelled exactly as in the table.
  std::string_view heading;
  // Segments parted by ";", words by blanks. Neighbouring string literals are joined without
  // anything between them, so a line that is continued must keep its closing "; ", or its last
  // form and the next "pl" become one word.
  std::string_view grammar;
};

// Tables are looked up by heading, so the order of the entries is free, but their number is not:
// the first test wants as many paradigms as there are tables. A new table needs its paradigm here.
const Paradigm Grammar[] = {
    {"ego, mei", "sg nom ego; sg ac me; sg gen mei; sg dat mihi/mi; sg abl me"},
    {"tu, tui", "sg nom tu; sg voc tu; sg ac te; sg gen tui; sg dat tibi; sg abl te"},
    {"nos, nostri", "pl nom nos; pl ac nos; pl gen nostri/nostrum; pl dat nobis; pl abl nobis"},
    {"vos, vestri", "pl nom vos; pl voc vos; pl ac vos; pl gen vestri/vestrum; pl dat vobis; pl abl vobis"},
    {"sui, sibi, se",
     "sg ac se/sese; sg gen sui; sg dat sibi; sg abl se/sese; pl ac se/sese; pl gen sui; pl dat sibi; pl abl se/sese"},
    {"is, ea, id",
     "sg nom is ea id; sg ac eum eam id; sg gen eius; sg dat ei; sg abl eo ea eo; "
     "pl nom ei/ii eae ea; pl ac eos eas ea; pl gen eorum earum eorum; pl dat eis/iis; pl abl eis/iis"},
    {"hic, haec, hoc",
     "sg nom hic haec hoc; sg ac hunc hanc hoc; sg gen huius; sg dat huic; sg abl hoc hac hoc; "
     "pl nom hi hae haec; pl ac hos has haec; pl gen horum harum horum; pl dat his; pl abl his"},
    {"ille, illa, illud",
     "sg nom ille illa illud; sg ac illum illam illud; sg gen illius; sg dat illi; sg abl illo illa illo; "
     "pl nom illi illae illa; pl ac illos illas illa; pl gen illorum illarum illorum; pl dat illis; pl abl illis"},
    {"iste, ista, istud",
     "sg nom iste ista istud; sg ac istum istam istud; sg gen istius; sg dat isti; sg abl isto ista isto; "
     "pl nom isti istae ista; pl ac istos istas ista; pl gen istorum istarum istorum; pl dat istis; pl abl istis"},
    {"ipse, ipsa, ipsum",
     "sg nom ipse ipsa ipsum; sg ac ipsum ipsam ipsum; sg gen ipsius; sg dat ipsi; sg abl ipso ipsa ipso; "
     "pl nom ipsi ipsae ipsa; pl ac ipsos ipsas ipsa; pl gen ipsorum ipsarum ipsorum; pl dat ipsis; pl abl ipsis"},
    {"idem, eadem, idem",
     "sg nom idem eadem idem; sg ac eundem eandem idem; sg gen eiusdem; sg dat eidem; sg abl eodem eadem eodem; "
     "pl nom eidem/iidem eaedem eadem; pl ac eosdem easdem eadem; pl gen eorundem earundem eorundem; "
     "pl dat eisdem/iisdem; pl abl eisdem/iisdem"},
    {"qui, quae, quod",
     "sg nom qui quae quod; sg ac quem quam quod; sg gen cuius; sg dat cui; sg abl quo qua quo; "
     "pl nom qui quae quae; pl ac quos quas quae; pl gen quorum quarum quorum; pl dat quibus; pl abl quibus"},
    {"quis, quid",
     "sg nom quis quis quid; sg ac quem quem quid; sg gen cuius; sg dat cui; sg abl quo; "
     "pl nom qui quae quae; pl ac quos quas quae; pl gen quorum quarum quorum; pl dat quibus; pl abl quibus"},
    {"quis, qua, quid",
     "sg nom quis qua/quae quid; sg ac quem quam quid; sg gen cuius; sg dat cui; sg abl quo qua quo; "
     "pl nom qui qua/quae qua/quae; pl ac quos quas qua/quae; pl gen quorum quarum quorum; pl dat quibus; "
     "pl abl quibus"},
    {"aliquis, aliqua, aliquid",
     "sg nom aliquis/aliqui aliqua aliquid/aliquod; sg ac aliquem aliquam aliquid/aliquod; sg gen alicuius; "
     "sg dat alicui; sg abl aliquo aliqua aliquo; pl nom aliqui aliquae aliqua; pl ac aliquos aliquas aliqua; "
     "pl gen aliquorum aliquarum aliquorum; pl dat aliquibus; pl abl aliquibus"},
    {"quidam, quaedam, quiddam",
     "sg nom quidam quaedam quiddam/quoddam; sg ac quendam quandam quiddam/quoddam; sg gen cuiusdam; "
     "sg dat cuidam; sg abl quodam quadam quodam; pl nom quidam quaedam quaedam; pl ac quosdam quasdam quaedam; "
     "pl gen quorundam quarundam quorundam; pl dat quibusdam; pl abl quibusdam"},
    {"quisque, quaeque, quidque",
     "sg nom quisque quaeque quidque/quodque; sg ac quemque quamque quidque/quodque; sg gen cuiusque; "
     "sg dat cuique; sg abl quoque quaque quoque; pl nom quique quaeque quaeque; pl ac quosque quasque quaeque; "
     "pl gen quorumque quarumque quorumque; pl dat quibusque; pl abl quibusque"},
    {"quicumque, quaecumque, quodcumque",
     "sg nom quicumque quaecumque quodcumque; sg ac quemcumque quamcumque quodcumque; sg gen cuiuscumque; "
     "sg dat cuicumque; sg abl quocumque quacumque quocumque; pl nom quicumque quaecumque quaecumque; "
     "pl ac quoscumque quascumque quaecumque; pl gen quorumcumque quarumcumque quorumcumque; "
     "pl dat quibuscumque; pl abl quibuscumque"},
    {"unus, una, unum",
     "sg nom unus una unum; sg ac unum unam unum; sg gen unius; sg dat uni; sg abl uno una uno; "
     "pl nom uni unae una; pl ac unos unas una; pl gen unorum unarum unorum; pl dat unis; pl abl unis"},
    {"duo, duae, duo",
     "pl nom duo duae duo; pl ac duos/duo duas duo; pl gen duorum duarum duorum; pl dat duobus duabus duobus; "
     "pl abl duobus duabus duobus"},
    {"mille; milia, -ium",
     "sg nom mille; sg ac mille; sg gen mille; sg dat mille; sg abl mille; "
     "pl nom - - milia; pl ac - - milia; pl gen - - milium; pl dat - - milibus; pl abl - - milibus"},
};

using Cell = std::tuple<std::size_t, std::size_t, std::size_t>;  // number, case, gender
using Forms = std::set<std::string>;

// Spreads each segment over the genders below columns. "sg nom hic haec hoc" with three columns
// fills three cells, "sg gen huius" fills the same three with one form, and with one column only
// gender 0 is filled. A number and case without a segment gets no entry, which the caller takes as
// an empty cell.
std::map<Cell, Forms> read_grammar(std::string_view grammar, std::size_t columns) {
  // The indices come from the tables' own constants, so the cells read here and the forms array
  // are addressed alike. Both maps are read with at(), which throws on an unknown abbreviation: a
  // misspelt "acc" ends the test instead of silently dropping a cell.
  const std::map<std::string, std::size_t> numbers = {{"sg", pronoun_number::singular}, {"pl", pronoun_number::plural}};
  const std::map<std::string, std::size_t> cases = {{"nom", pronoun_case::nominative}, {"voc", pronoun_case::vocative},
                                                    {"ac", pronoun_case::accusative},  {"gen", pronoun_case::genitive},
                                                    {"dat", pronoun_case::dative},     {"abl", pronoun_case::ablative}};
  std::map<Cell, Forms> cells;
  std::stringstream segments{std::string(grammar)};
  std::string segment;
  // A segment after the first begins with the blank that followed the ";". The number is words[0]
  // only as long as split yields no empty word for that blank.
  while (std::getline(segments, segment, ';')) {
    const testing::Texts words = testing::split(segment);
    // The function returns a value, so an ASSERT, which needs a void function, cannot stand here.
    // The failure is recorded, and the segment is then left out so that words[0] to words[2] are
    // not read where they do not exist.
    EXPECT_GE(words.size(), 3U) << segment;
    if (words.size() < 3) {
      continue;
    }
    const std::size_t number = numbers.at(words[0]);
    const std::size_t grammatical_case = cases.at(words[1]);
    // What is left after number and case: one word serves for the genders together, three go to
    // masculine, feminine and neuter in turn. Two words would leave it open which gender has none,
    // so that gap is written "-".
    const std::size_t given = words.size() - 2;
    EXPECT_TRUE(given == 1 || given == 3) << segment;
    for (std::size_t gender = 0; gender < columns; ++gender) {
      // For "sg dat ei" one word is given and words[2] is read for each gender; for "sg nom is ea
      // id" gender 2 reads words[4], "id".
      const std::string& cell = words[2 + (given == 1 ? 0 : gender)];
      Forms forms;
      // A "-" leaves the set empty, and the empty set is still stored. So the masculine plural of
      // mille is compared as a cell without forms, just like a case that has no segment at all.
      if (cell != "-") {
        std::stringstream alternatives(cell);
        std::string form;
        // "ei/ii" becomes the set of ei and ii. Being a set, it does not keep which of the two the
        // grammar prints first.
        while (std::getline(alternatives, form, '/')) {
          forms.insert(form);
        }
      }
      // Assignment, not insertion: if a paradigm gave the same number and case twice, the later
      // segment would replace the earlier one. Two forms of one cell therefore belong in one
      // segment with "/".
      cells[{number, grammatical_case, gender}] = forms;
    }
  }
  return cells;
}

TEST(PronounTables, EveryCellIsTheGrammars) {
  // The loop below starts from the tables and would never notice a paradigm without a table. With
  // headings that differ, equal sizes close that gap.
  ASSERT_EQ(std::size(Grammar), PronounTables.size());
  for (const PronounTable& table : PronounTables) {
    SCOPED_TRACE(std::string(table.heading));
    // Stays null when no heading matches. The assertion after the search must end the test then,
    // since the paradigm is read through this pointer next.
    const Paradigm* paradigm = nullptr;
    for (const Paradigm& candidate : Grammar) {
      if (candidate.heading == table.heading) {
        paradigm = &candidate;
      }
    }
    ASSERT_NE(paradigm, nullptr) << "no paradigm from the grammar for this table";
    const std::map<Cell, Forms> expected = read_grammar(paradigm->grammar, table.columns);
    // Runs over the full range of number, case and gender and not over the cells the grammar
    // names, so a surplus form is found too: a vocative in the table of hic, for which the
    // paradigm has no segment, would fail.
    for (std::size_t number = 0; number < pronoun_number::count; ++number) {
      for (std::size_t grammatical_case = 0; grammatical_case < pronoun_case::count; ++grammatical_case) {
        for (std::size_t gender = 0; gender < pronoun_gender::count; ++gender) {
          const PronounCell& cell = table.forms[number][grammatical_case][gender];
          // An empty string in the table means no form and must stay out of the set, or an empty
          // cell would hold one member and differ from the grammar's empty set.
          Forms held;
          if (!cell.form.empty()) {
            held.insert(std::string(cell.form));
          }
          if (!cell.alternative.empty()) {
            held.insert(std::string(cell.alternative));
          }
          const auto wanted = expected.find({number, grammatical_case, gender});
          // A named empty set, so that both branches of the choice below are existing objects and
          // the reference binds to one of them without a copy. Genders past the table's columns
          // are measured against it, so unused columns have to be empty.
          const Forms none;
          const Forms& grammar = wanted == expected.end() || gender >= table.columns ? none : wanted->second;
          EXPECT_EQ(held, grammar) << "number " << number << ", case " << grammatical_case << ", gender " << gender;
          // The sets do not show which field a form came from: a lone form in alternative would
          // compare equal. This check demands that form is filled first.
          EXPECT_FALSE(cell.form.empty() && !cell.alternative.empty()) << "a second form without a first";
        }
      }
    }
  }
}

// Rows are compared by position, so the order of Numerals is tested along with its words: ten,
// then a hundred, then a thousand.
TEST(PronounTables, NumeralsToTenWithAHundredAndAThousand) {
  const std::string grammar =
      "1 unus primus singuli, 2 duo secundus bini, 3 tres tertius terni, 4 quattuor quartus quaterni, "
      "5 quinque quintus quini, 6 sex sextus seni, 7 septem septimus septeni, 8 octo octavus octoni, "
      "9 novem nonus noveni, 10 decem decimus deni, 100 centum centesimus centeni, 1000 mille millesimus singula";
  const testing::Texts rows = testing::split_at_commas(grammar);
  // Must hold before the loop, which uses one index for both lists.
  ASSERT_EQ(rows.size(), Numerals.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const testing::Texts words = testing::split(rows[i]);
    const NumeralRow& row = Numerals[i];
    SCOPED_TRACE(rows[i]);
    EXPECT_EQ(std::to_string(row.value), words[0]);
    // find_first_of looks for either character, a comma or a blank, and cuts at whichever comes
    // first: "unus, una, unum" gives "unus". Without either it returns npos, and substr then keeps
    // the whole text. Only the head word of each numeral is checked here, not its further genders.
    const auto first_word = [](std::string_view text) { return std::string(text.substr(0, text.find_first_of(", "))); };
    EXPECT_EQ(first_word(row.cardinal), words[1]);
    EXPECT_EQ(first_word(row.ordinal), words[2]);
    EXPECT_EQ(first_word(row.distributive), words[3]);
  }
}

}  // namespace
}  // namespace vorsa
