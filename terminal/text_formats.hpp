// The quoting of the formats the terminal commands print: a JSON string and
// a CSV field, from code page 437 text to UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace vorsa {

std::string json_string(std::string_view cp437_text);
std::string csv_field(std::string_view cp437_text);

// The same, each put at the end of `out`, for a printer that builds its
// lines in one buffer. The text of a JSON string without its quotes, so
// that the parts of one string (a stem, its ending) go in one after the other.
void append_json_text(std::string& out, std::string_view cp437_text);
void append_csv_field(std::string& out, std::string_view cp437_text);
// One field of two texts one after the other: a form's stem and ending.
void append_csv_field(std::string& out, std::string_view cp437_first, std::string_view cp437_second);
// Plain UTF-8.
void append_utf8(std::string& out, std::string_view cp437_text);

}  // namespace vorsa
