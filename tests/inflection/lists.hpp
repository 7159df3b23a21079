// Forms written as one text in the tests' tables, read back as a list.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace vorsa::testing {

using Texts = std::vector<std::string>;

// "rosa rosae rosam" as {"rosa", "rosae", "rosam"}.
inline Texts split(const std::string& list) {
  Texts texts;
  std::stringstream stream(list);
  std::string item;
  while (stream >> item) {
    texts.push_back(item);
  }
  return texts;
}

// "a, b, c" as {"a", "b", "c"}; a form may hold a blank (non vis).
inline Texts split_at_commas(const std::string& list) {
  Texts texts;
  std::stringstream stream(list);
  std::string item;
  while (std::getline(stream, item, ',')) {
    texts.push_back(item.substr(item.find_first_not_of(' ')));
  }
  return texts;
}

}  // namespace vorsa::testing
