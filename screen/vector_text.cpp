// Placeholder writer: records the texts for snapshots until the glyphs draw.
#include "screen/vector_text.hpp"

#include "screen/screen.hpp"

namespace vorsa {

void VectorWriter::write_vector_text(std::string_view layout, std::string_view text) {
  (void)layout;
  if (!text.empty()) {
    screen_.record_vector_text({pen_.x_px, pen_.y_px, 0, pen_.style, std::string(text)});
  }
}

}  // namespace vorsa
