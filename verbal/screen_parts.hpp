// Pieces shared by the perfect-system, single-person and periphrastic
// screens: the gender selection of the participle and small layout helpers.
#pragma once

#include <string>
#include <string_view>

namespace vorsa {

struct VerbalTables;

// The ParticipleEndings cell that agrees with gender g (1 to 3) in person
// 1 to 6: entry g for the singular persons, entry g + 3 for the plural.
const std::string& participle_ending(const VerbalTables& tables, int gender, int person);

// The gender part of a status line: "Género: ", the gender's name and the
// two arrow characters that change it, e.g. " ( ↑ ↓ )".
std::string gender_status(const VerbalTables& tables, int gender, std::string_view arrows);

// A writer row as the two digits of a base row ("07", "14").
std::string two_digit_row(int row);

}  // namespace vorsa
