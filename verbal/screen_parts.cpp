// The gender selection and layout helpers of the verb screens.
#include "verbal/screen_parts.hpp"

#include "screen/cp437.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

using namespace literals;

const std::string& participle_ending(const VerbalTables& tables, int gender, int person) {
  const int entry = person <= 3 ? gender : gender + 3;
  return tables.participle_endings[static_cast<std::size_t>(entry)];
}

std::string gender_status(const VerbalTables& tables, int gender, std::string_view arrows) {
  std::string text = "Género: "_cp.str();
  text += tables.gender_labels[static_cast<std::size_t>(gender)];
  text += " ( ";
  text += arrows;
  text += " )";
  return text;
}

std::string two_digit_row(int row) {
  std::string digits = std::to_string(row);
  return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace vorsa
