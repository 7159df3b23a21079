// The worksheet commands: `vorsa practicar` prints a round of questions and
// their answers, `vorsa corregir` marks the answers read from standard
// input; UTF-8 text or JSON, with no display.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vorsa {

bool is_practice_command(std::string_view word);

// `arguments` start with the command word. Returns 0 when printed (however
// many answers are wrong), 2 for an option or datum that cannot be used,
// with one line on `errors`, 1 when the output could not be written.
int run_practice_command(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                         std::ostream& errors);

}  // namespace vorsa
