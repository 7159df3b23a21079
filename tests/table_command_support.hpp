// Running the table commands in the test process, and the forms of their
// JSON output by key.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/table_command.hpp"
#include "tests/json_reader.hpp"

namespace vorsa::testing {

struct CommandRun {
  int status = -1;
  std::string out;
  std::string errors;
};

inline CommandRun run_command(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream errors;
  const int status = run_table_command(arguments, out, errors);
  return {status, out.str(), errors.str()};
}

// The words of a command line, split at blanks.
inline std::vector<std::string> words(std::string_view line) {
  std::vector<std::string> result;
  std::istringstream in{std::string(line)};
  std::string word;
  while (in >> word) {
    result.push_back(word);
  }
  return result;
}

// Whole forms by key; "-" for a form Latin does not have (null). Fails the
// test for output that is not JSON, a key printed twice, or a form that is
// not its stem and ending.
inline std::map<std::string, std::string> printed_forms(const CommandRun& run) {
  std::map<std::string, std::string> forms;
  const std::optional<JsonValue> json = read_json(run.out);
  if (!json) {
    ADD_FAILURE() << "not JSON:\n" << run.out;
    return forms;
  }
  const JsonValue* members = json->member("forms");
  if (members == nullptr) {
    ADD_FAILURE() << "no \"forms\" in\n" << run.out;
    return forms;
  }
  for (const auto& [key, value] : members->members) {
    std::string whole = "-";
    if (value.kind != JsonValue::Kind::null) {
      const JsonValue* form = value.member("form");
      const JsonValue* stem = value.member("stem");
      const JsonValue* ending = value.member("ending");
      if (form == nullptr || stem == nullptr || ending == nullptr) {
        ADD_FAILURE() << key << " lacks form, stem or ending";
        continue;
      }
      EXPECT_EQ(form->text, stem->text + ending->text) << key;
      whole = form->text;
    }
    if (!forms.emplace(key, whole).second) {
      ADD_FAILURE() << "key printed twice: " << key;
    }
  }
  return forms;
}

}  // namespace vorsa::testing
