// Which cells each alternative-ending option exchanges.
#include "tables/alternative_exchange.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <utility>

#include "tables/alternative_endings_data.hpp"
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

// The AlternativeEndings entry that changes with an option: it differs
// from its start-up text exactly while the option's alternative is in use.
constexpr std::size_t waiting_entry(ExchangedCells cells) {
  switch (cells) {
    case ExchangedCells::i_stem_accusative_singular: return 1;
    case ExchangedCells::i_stem_ablative_singular: return 2;
    case ExchangedCells::i_stem_accusative_plural: return 3;
    case ExchangedCells::u_stem_dative_singular: return 4;
    case ExchangedCells::u_stem_dative_ablative_plural: return 5;
    case ExchangedCells::second_singular_passive: return passive_in_use;
    case ExchangedCells::perfect_third_plural: return alternative_perfect;
  }
  return 0;
}

// The endings waiting at start-up are the options' alternatives; the
// second-person passive pair holds the endings after their "r", padded.
constexpr bool waiting_endings_agree() {
  for (const AlternativeOption& option : AlternativeOptions) {
    if (option.cells == ExchangedCells::second_singular_passive) {
      const std::string_view usual_tail = AlternativeEndingsData[passive_in_use];
      const std::string_view other_tail = AlternativeEndingsData[passive_other];
      if (!option.usual.starts_with('r') || option.usual.substr(1) != usual_tail ||
          !option.alternative.starts_with('r') ||
          option.alternative.substr(1) != other_tail.substr(0, other_tail.find(' '))) {
        return false;
      }
    } else if (AlternativeEndingsData[waiting_entry(option.cells)] != option.alternative) {
      return false;
    }
  }
  return true;
}
static_assert(waiting_endings_agree(), "AlternativeEndingsData must hold the alternatives of AlternativeOptions");

std::string& ending_cell(NominalTables& nominal, int stem_class_row, int ending) {
  return row_of(nominal.stem_classes, stem_class_row).endings[static_cast<std::size_t>(ending)];
}

const std::string& ending_cell(const NominalTables& nominal, int stem_class_row, int ending) {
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

bool alternative_in_use(int option, const AlternativeEndings& alternatives) {
  const std::size_t entry = waiting_entry(alternative_option(option).cells);
  return alternatives[entry] != AlternativeEndingsData[entry];
}

std::string ending_in_use(int option, const NominalTables& nominal, const VerbalTables& verbal,
                          const AlternativeEndings& alternatives) {
  switch (alternative_option(option).cells) {
    case ExchangedCells::i_stem_accusative_singular:
      return ending_cell(nominal, stem_class::i_stem, stem_ending::acc_sg);
    case ExchangedCells::i_stem_ablative_singular: return ending_cell(nominal, stem_class::i_stem, stem_ending::abl_sg);
    case ExchangedCells::i_stem_accusative_plural: return ending_cell(nominal, stem_class::i_stem, stem_ending::acc_pl);
    case ExchangedCells::u_stem_dative_singular: return ending_cell(nominal, stem_class::u_stem, stem_ending::dat_sg);
    case ExchangedCells::u_stem_dative_ablative_plural:
      return ending_cell(nominal, stem_class::u_stem, stem_ending::dat_pl);
    case ExchangedCells::second_singular_passive: return "r" + alternatives[passive_in_use];
    case ExchangedCells::perfect_third_plural:
      return verbal.perfect_endings[static_cast<std::size_t>(perfect_third_plural)];
  }
  return {};
}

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
  const ExchangedCells cells = alternative_option(option).cells;
  std::string& waiting = alternatives[waiting_entry(cells)];
  switch (cells) {
    case ExchangedCells::i_stem_accusative_singular:
      std::swap(ending_cell(nominal, stem_class::i_stem, stem_ending::acc_sg), waiting);
      break;
    case ExchangedCells::i_stem_ablative_singular:
      std::swap(ending_cell(nominal, stem_class::i_stem, stem_ending::abl_sg), waiting);
      break;
    case ExchangedCells::i_stem_accusative_plural:
      std::swap(ending_cell(nominal, stem_class::i_stem, stem_ending::acc_pl), waiting);
      break;
    case ExchangedCells::u_stem_dative_singular:
      std::swap(ending_cell(nominal, stem_class::u_stem, stem_ending::dat_sg), waiting);
      break;
    case ExchangedCells::u_stem_dative_ablative_plural:
      // The dative and ablative plural are one ending in every stem class.
      std::swap(ending_cell(nominal, stem_class::u_stem, stem_ending::dat_pl), waiting);
      ending_cell(nominal, stem_class::u_stem, stem_ending::abl_pl) =
          ending_cell(nominal, stem_class::u_stem, stem_ending::dat_pl);
      break;
    case ExchangedCells::second_singular_passive: toggle_second_singular_passive(verbal, alternatives); break;
    case ExchangedCells::perfect_third_plural:
      std::swap(verbal.perfect_endings[static_cast<std::size_t>(perfect_third_plural)], waiting);
      break;
  }
}

}  // namespace vorsa
