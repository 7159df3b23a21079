// The working tables count their rows from 1, as the grammar tables they
// copy do; this accessor keeps row 0 and rows past the end out of reach.
#pragma once

#include <cassert>
#include <cstddef>

namespace vorsa {

// Row `row` (1 to size - 1) of a table counted from 1.
template <typename Table>
constexpr const auto& row_of(const Table& table, int row) {
  assert(row >= 1 && static_cast<std::size_t>(row) < table.size() && "tables are counted from 1: check the row");
  return table[static_cast<std::size_t>(row)];
}

template <typename Table>
constexpr auto& row_of(Table& table, int row) {
  assert(row >= 1 && static_cast<std::size_t>(row) < table.size() && "tables are counted from 1: check the row");
  return table[static_cast<std::size_t>(row)];
}

}  // namespace vorsa
