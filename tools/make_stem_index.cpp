// Writes the index of stems (reading/stem_index.hpp) as constant arrays:
// each stem's key with one entry that has it, sorted by key, so that the
// program finds the lemmas of a form without reading the lexicon through.
// Usage: make_stem_index OUTPUT
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "reading/stem_index.hpp"

namespace {

// Sixteen numbers a line.
template <typename Number>
void write_numbers(std::ostringstream& out, const std::vector<Number>& numbers) {
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    out << (i % 16 == 0 ? "    " : " ") << numbers[i] << "," << (i % 16 == 15 || i + 1 == numbers.size() ? "\n" : "");
  }
}

std::string generated(const vorsa::StemIndex& index) {
  const vorsa::StemTable table = vorsa::stem_table(index);
  std::ostringstream out;
  out << "// Made by make_stem_index from the lexicon and the tables: not to be edited.\n"
         "#pragma once\n\n"
         "#include <array>\n"
         "#include <cstdint>\n\n"
         "namespace vorsa::stem_index_data {\n\n"
         "// clang-format off\n"
         "// The key of each stem (stem_key), once for each entry that has it, in order.\n"
      << "inline constexpr std::array<std::uint32_t, " << table.keys.size() << "> Keys = {\n";
  write_numbers(out, table.keys);
  out << "};\n\n"
         "// The entry beside each key.\n"
      << "inline constexpr std::array<std::uint16_t, " << table.entries.size() << "> Entries = {\n";
  write_numbers(out, table.entries);
  out << "};\n"
         "// clang-format on\n\n"
         "}  // namespace vorsa::stem_index_data\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_stem_index OUTPUT\n");
    return 2;
  }
  const std::string temporary = std::string(argv[1]) + ".tmp";
  {
    std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
    output << generated(vorsa::make_stem_index());
    if (!output.flush()) {
      std::fprintf(stderr, "make_stem_index: cannot write %s\n", temporary.c_str());
      return 1;
    }
  }
  if (std::rename(temporary.c_str(), argv[1]) != 0) {
    std::fprintf(stderr, "make_stem_index: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
