// Which cells each alternative-ending option exchanges.
#include "tables/alternative_exchange.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <utility>

#include "tables/one_based.hpp"

namespace vorsa {

namespace {

// PerfectEndings entry of the third person plural of the perfect indicative.
constexpr int perfect_third_plural = perfect_ending_row(PerfectTense::perfect_indicative, 6);

// AlternativeEndings entries: 1 to 5 wait for the noun cell of the option of
// the same number, 6 for the perfect cell of option 7; 7 and 8 are the
// second-person passive pair.
constexpr int alternative_perfect = 6;
constexpr int passive_in_use = 7;
constexpr int passive_other = 8;

// VerbEndings rows of the second person singular passive in the present,
// imperfect and future indicative and the present and imperfect subjunctive.
// The imperatives keep "re" whatever the option says.
constexpr std::array<int, 5> second_singular_passive_rows = {
    verb_ending_row(Tense::present_indicative, Voice::passive, 2),
    verb_ending_row(Tense::imperfect_indicative, Voice::passive, 2),
    verb_ending_row(Tense::future_indicative, Voice::passive, 2),
    verb_ending_row(Tense::present_subjunctive, Voice::passive, 2),
    verb_ending_row(Tense::imperfect_subjunctive, Voice::passive, 2),
};
constexpr int conjugations = 5;

std::string& ending_cell(NominalTables& nominal, int stem_class_row, int ending) {
  return row_of(nominal.stem_classes, stem_class_row).endings[static_cast<std::size_t>(ending)];
}

// The second-person passive ending is the last two characters of each cell
// of its rows; the pair in AlternativeEndings keeps both two characters long.
void toggle_second_singular_passive(VerbalTables& verbal, AlternativeEndings& alternatives) {
  std::swap(alternatives[passive_in_use], alternatives[passive_other]);
  for (const int row : second_singular_passive_rows) {
    auto& cells = verbal.verb_endings[static_cast<std::size_t>(row)];
    for (int conjugation = 1; conjugation <= conjugations; ++conjugation) {
      std::string& cell = cells[static_cast<std::size_t>(conjugation)];
      cell = cell.substr(0, cell.size() < 2 ? 0 : cell.size() - 2) + alternatives[passive_in_use];
    }
  }
}

}  // namespace

bool is_second_singular_passive_row(int verb_ending_row) {
  return std::find(second_singular_passive_rows.begin(), second_singular_passive_rows.end(), verb_ending_row) !=
         second_singular_passive_rows.end();
}

std::string_view second_singular_passive_tail(const VerbalTables& verbal) {
  // Every conjugation's cell ends alike; the first conjugation's stands for all.
  const std::string& cell = row_of(row_of(verbal.verb_endings, second_singular_passive_rows.front()), 1);
  return std::string_view(cell).substr(cell.size() < 2 ? 0 : cell.size() - 2);
}

void exchange_alternative_ending(int option, NominalTables& nominal, VerbalTables& verbal,
                                 AlternativeEndings& alternatives) {
  assert(option >= FirstAlternativeOption && option <= LastAlternativeOption && "alternative options are 1 to 7");
  switch (option) {
    case 1: std::swap(ending_cell(nominal, stem_class::i_stem, stem_ending::acc_sg), alternatives[1]); break;
    case 2: std::swap(ending_cell(nominal, stem_class::i_stem, stem_ending::abl_sg), alternatives[2]); break;
    case 3: std::swap(ending_cell(nominal, stem_class::i_stem, stem_ending::acc_pl), alternatives[3]); break;
    case 4: std::swap(ending_cell(nominal, stem_class::u_stem, stem_ending::dat_sg), alternatives[4]); break;
    case 5:
      // The dative and ablative plural are one ending in every stem class.
      std::swap(ending_cell(nominal, stem_class::u_stem, stem_ending::dat_pl), alternatives[5]);
      ending_cell(nominal, stem_class::u_stem, stem_ending::abl_pl) =
          ending_cell(nominal, stem_class::u_stem, stem_ending::dat_pl);
      break;
    case 6: toggle_second_singular_passive(verbal, alternatives); break;
    default:
      std::swap(verbal.perfect_endings[static_cast<std::size_t>(perfect_third_plural)],
                alternatives[alternative_perfect]);
      break;
  }
}

}  // namespace vorsa
