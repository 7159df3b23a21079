// Writes the index of stems (reading/stem_index.hpp) as constant arrays:
// each stem's key with one entry that has it, sorted by key, so that the
// desktop program finds the lemmas of a form without reading the lexicon
// through; and the entries whose stems leave their headword's group (their
// first two letters), from which the page makes the index a group at a
// time.
// Usage: make_stem_index INDEX_OUTPUT GROUPS_OUTPUT
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "reading/stem_index.hpp"
#include "tools/whole_file.hpp"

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

std::string generated_groups(const vorsa::StemIndex& index) {
  const std::vector<vorsa::OtherGroup> others = vorsa::other_groups(index);
  std::ostringstream out;
  out << "// Made by make_stem_index from the lexicon and the tables: not to be edited.\n"
         "#pragma once\n\n"
         "namespace vorsa::stem_index_data {\n\n"
         "// clang-format off\n"
         "// The entries with stems outside their headword's group, in order, each\n"
         "// with every other group its stems are in (stem_group).\n"
      << "inline constexpr std::array<OtherGroup, " << others.size() << "> Others = {{\n";
  for (const vorsa::OtherGroup& other : others) {
    out << "    {" << other.entry << ", 0x" << std::hex << other.group << std::dec << "},\n";
  }
  out << "}};\n"
         "// clang-format on\n\n"
         "}  // namespace vorsa::stem_index_data\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_stem_index INDEX_OUTPUT GROUPS_OUTPUT\n");
    return 2;
  }
  const vorsa::StemIndex index = vorsa::make_stem_index();
  for (const auto& [name, contents] :
       {std::pair{argv[1], generated(index)}, std::pair{argv[2], generated_groups(index)}}) {
    if (!vorsa::tools::write_file(name, contents)) {
      std::fprintf(stderr, "make_stem_index: cannot write %s\n", name);
      return 1;
    }
  }
  return 0;
}
