// Where the form columns of a declension stand on the screen: one column a
// little to the right, two or three at a narrower step.
#pragma once

#include <cstddef>

#include "screen/layout.hpp"
#include "screen/screen.hpp"

namespace vorsa {

// The writer column of form column `column` (0 on) of a table of `columns`.
constexpr int declension_column(std::size_t column, std::size_t columns) {
  constexpr int OneColumnWidth = 28;
  constexpr int ColumnWidth = 24;  // two or three columns
  return (columns == 1 ? OneColumnWidth : ColumnWidth) * (static_cast<int>(column) + 1);
}

// The pixels a form column has: up to the next column, the last up to the
// screen's edge.
constexpr int declension_column_room(std::size_t column, std::size_t columns) {
  const int next = column + 1 < columns ? declension_column(column + 1, columns) * WriterColumnPixels : ScreenWidth;
  return next - declension_column(column, columns) * WriterColumnPixels;
}

}  // namespace vorsa
