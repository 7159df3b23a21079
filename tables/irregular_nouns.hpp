// The forms a grammar gives beside an irregular noun's first form: domus
// has domo beside domui, deus has di and dii beside dei. The first forms
// are in IrregularForms; these are shown where there is room for them.
#pragma once

#include <array>
#include <string_view>

#include "tables/nominal_tables.hpp"

namespace vorsa {

struct NounAlternative {
  std::string_view datum1;
  int case_position = 0;  // case_slot of the form it stands beside
  std::string_view form;
};

// clang-format off
inline constexpr std::array<NounAlternative, 14> NounAlternatives = {{
    {"domus", case_slot::dat_sg, "domo"},
    {"domus", case_slot::gen_pl, "domorum"},
    {"domus", case_slot::acc_pl, "domus"},
    {"deus",  case_slot::nom_pl, "di"},
    {"deus",  case_slot::nom_pl, "dii"},
    {"deus",  case_slot::voc_pl, "di"},
    {"deus",  case_slot::voc_pl, "dii"},
    {"deus",  case_slot::gen_pl, "deum"},
    {"deus",  case_slot::dat_pl, "dis"},
    {"deus",  case_slot::dat_pl, "diis"},
    {"deus",  case_slot::abl_pl, "dis"},
    {"deus",  case_slot::abl_pl, "diis"},
    {"bos",   case_slot::dat_pl, "bobus"},
    {"bos",   case_slot::abl_pl, "bobus"},
}};
// clang-format on

constexpr bool every_noun_alternative_is_complete() {
  for (const NounAlternative& alternative : NounAlternatives) {
    if (alternative.datum1.empty() || alternative.form.empty() || alternative.case_position < case_slot::nom_sg ||
        alternative.case_position > case_slot::abl_pl) {
      return false;
    }
  }
  return true;
}
static_assert(every_noun_alternative_is_complete(), "each alternative names its noun, its case and its form");

}  // namespace vorsa
