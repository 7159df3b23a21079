// The two writes of a form: stem, then ending, each in its own colour.
#include "shell/form_text.hpp"

#include "screen/layout.hpp"
#include "screen/palette.hpp"
#include "screen/vector_text.hpp"

namespace vorsa {

void write_form(VectorWriter& writer, std::string_view layout, const Form& form) {
  // Made once: every form of every table screen writes them.
  static const Layout stem_colour = Layout().colour(colour::stem);
  static const Layout ending_colour = Layout().colour(colour::ending);
  // The writer reads a layout code by code, so placing the pen with an
  // empty write and then setting the colour is the layout followed by the
  // colour code, without gluing the two.
  writer.write_vector_text(layout, "");
  if (form.stem.empty()) {
    // A form cut into its ending, or no form at all: the layout still
    // places the pen for what follows.
    writer.write_vector_text(ending_colour, form.ending);
    return;
  }
  writer.write_vector_text(stem_colour, form.stem);
  if (!form.ending.empty()) {
    writer.write_vector_text(ending_colour, form.ending);
  }
}

}  // namespace vorsa
