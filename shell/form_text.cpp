// The two writes of a form: stem, then ending, each in its own colour.
#include "shell/form_text.hpp"

#include <string>

#include "screen/layout.hpp"
#include "screen/palette.hpp"
#include "screen/vector_text.hpp"

namespace vorsa {

void write_form(VectorWriter& writer, std::string_view layout, const Form& form) {
  std::string first_layout(layout);
  if (form.stem.empty()) {
    // A form cut into its ending, or no form at all: the layout still
    // places the pen for what follows.
    first_layout += Layout().colour(colour::ending).str();
    writer.write_vector_text(first_layout, form.ending);
    return;
  }
  first_layout += Layout().colour(colour::stem).str();
  writer.write_vector_text(first_layout, form.stem);
  if (!form.ending.empty()) {
    writer.write_vector_text(Layout().colour(colour::ending), form.ending);
  }
}

}  // namespace vorsa
