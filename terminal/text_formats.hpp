// The quoting of the formats the terminal commands print: a JSON string and
// a CSV field, from code page 437 text to UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace vorsa {

std::string json_string(std::string_view cp437_text);
std::string csv_field(std::string_view cp437_text);

}  // namespace vorsa
