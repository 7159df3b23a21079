// A form in the table screens: its stem part and its ending part drawn one
// after the other by the vector writer, so the student sees the ending apart,
// whole wherever its column has room for its letters.
#pragma once

#include <string>
#include <string_view>

#include "inflection/records.hpp"

namespace vorsa {

class VectorWriter;
struct ParadigmCell;

// Where a form was written: the pen before its first letter and after its
// last, and the top of its row's band.
struct FormPlace {
  int left_px = 0;
  int right_px = 0;
  int top_px = 0;
};

// Applies `layout` (place and letter style), then writes the stem part in
// colour::stem and, where that write ended, the ending part in
// colour::ending. An empty part makes no write.
FormPlace write_form(VectorWriter& writer, std::string_view layout, const Form& form);

// The letter style of a style code as the settings keep it: "f02" is 2.
int letter_style(std::string_view style_code);

// A form as a column `room_px` pixels wide shows it in letter style `style`:
// whole where its letters fit, else its last letters after a "-", as many as
// fit with it and a blank before the next column. Each kept letter stays in its part; the "-" goes with the
// part it precedes, so a cut into the ending leaves only an ending: "-um".
Form fitted_form(VectorWriter& writer, const Form& form, int room_px, int style);
// A heading or a line of principal parts, the same way.
std::string fitted_text(VectorWriter& writer, std::string_view text, int room_px, int style);

// The form of a table cell in a column `room_px` wide: with the forms a
// grammar gives beside it ("edis / es") where they fit, else the form alone,
// cut only where even that does not fit; "-" where Latin has no form (no cell).
Form cell_form(VectorWriter& writer, const ParadigmCell* cell, int room_px, int style);

}  // namespace vorsa
