// The two writes of a form, stem then ending each in its own colour, and
// the cut at the front of a form wider than its column.
#include "shell/form_text.hpp"

#include "inflection/paradigm.hpp"
#include "screen/layout.hpp"
#include "screen/palette.hpp"
#include "screen/vector_text.hpp"

namespace vorsa {

namespace {

// The last `kept` characters of a form (fewer than it has) after a "-".
Form cut_front(const Form& form, std::size_t kept) {
  if (kept > form.ending.size()) {
    const std::size_t stem_kept = kept - form.ending.size();
    return {"-" + form.stem.substr(form.stem.size() - stem_kept), form.ending};
  }
  return {"", "-" + form.ending.substr(form.ending.size() - kept)};
}

// What a cut form leaves blank before the next column: it fills its column,
// and its last letters would otherwise run into the next form.
constexpr int CutGap = 8;

// How many of the last characters of `text` fit `room_px` after a "-" and
// before a blank; at least one, so that a cut form still shows where it ends.
std::size_t kept_after_cut(VectorWriter& writer, std::string_view text, int room_px, int style) {
  int width = writer.text_width("-", style) + CutGap;
  std::size_t kept = 0;
  while (kept < text.size()) {
    width += writer.text_width(text.substr(text.size() - kept - 1, 1), style);
    if (width > room_px) {
      break;
    }
    ++kept;
  }
  return std::max<std::size_t>(kept, 1);
}

}  // namespace

FormPlace write_form(VectorWriter& writer, std::string_view layout, const Form& form) {
  // Made once: every form of every table screen writes them.
  static const Layout stem_colour = Layout().colour(colour::stem);
  static const Layout ending_colour = Layout().colour(colour::ending);
  // The writer reads a layout code by code, so placing the pen with an
  // empty write and then setting the colour is the layout followed by the
  // colour code, without gluing the two.
  writer.write_vector_text(layout, "");
  FormPlace place{writer.pen().x_px, writer.pen().x_px, writer.pen().y_px};
  if (form.stem.empty()) {
    // A form cut into its ending, or no form at all: the layout still
    // places the pen for what follows.
    writer.write_vector_text(ending_colour, form.ending);
  } else {
    writer.write_vector_text(stem_colour, form.stem);
    if (!form.ending.empty()) {
      writer.write_vector_text(ending_colour, form.ending);
    }
  }
  place.right_px = writer.pen().x_px;
  return place;
}

int letter_style(std::string_view style_code) {
  return style_code.size() == 3 ? (style_code[1] - '0') * 10 + (style_code[2] - '0') : 0;
}

Form fitted_form(VectorWriter& writer, const Form& form, int room_px, int style) {
  if (writer.text_width(form.stem, style) + writer.text_width(form.ending, style) <= room_px) {
    return form;
  }
  return cut_front(form, kept_after_cut(writer, form.whole(), room_px, style));
}

std::string fitted_text(VectorWriter& writer, std::string_view text, int room_px, int style) {
  if (writer.text_width(text, style) <= room_px) {
    return std::string(text);
  }
  return "-" + std::string(text.substr(text.size() - kept_after_cut(writer, text, room_px, style)));
}

Form cell_form(VectorWriter& writer, const ParadigmCell* cell, int room_px, int style) {
  if (cell == nullptr) {
    return missing_form();
  }
  if (!cell->alternatives.empty()) {
    Form joined = cell->form;
    for (const Form& alternative : cell->alternatives) {
      joined.ending += " / " + alternative.whole();
    }
    if (writer.text_width(joined.stem, style) + writer.text_width(joined.ending, style) <= room_px) {
      return joined;
    }
  }
  return fitted_form(writer, cell->form, room_px, style);
}

}  // namespace vorsa
