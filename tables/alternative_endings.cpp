// The working copy of the alternative endings, made at start-up.
#include "tables/alternative_endings.hpp"

#include "tables/alternative_endings_data.hpp"

namespace vorsa {

static_assert(std::tuple_size_v<AlternativeEndings> == AlternativeEndingsData.size());

AlternativeEndings make_alternative_endings() {
  AlternativeEndings endings{};
  for (std::size_t entry = 1; entry < endings.size(); ++entry) {
    endings[entry] = std::string(AlternativeEndingsData[entry]);
  }
  return endings;
}

}  // namespace vorsa
