// The list of the vector texts on the screen, kept apart from the rest of
// the screen model: the snapshot module reads the list, and carries this
// file, but no drawing.
#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "screen/screen.hpp"

namespace vorsa {

void Screen::drop_blanked_texts() const {
  if (vector_texts_.size() == texts_without_blanked_) {
    return;
  }
  // A text blanks its band from where it starts to the right edge, so the
  // texts written before it from there on along the same band are gone from
  // the screen; keeping them would let a table flipped from tense to tense
  // gather every table it ever showed. From the last text back: the
  // leftmost start of the later texts on each band.
  std::vector<std::pair<int, int>> leftmost_later;  // band top, x; by band top
  std::vector<bool> blanked(vector_texts_.size(), false);
  for (std::size_t i = vector_texts_.size(); i-- > 0;) {
    const VectorTextRecord& text = vector_texts_[i];
    const auto band = std::lower_bound(leftmost_later.begin(), leftmost_later.end(), std::pair{text.y_px, INT_MIN});
    if (band != leftmost_later.end() && band->first == text.y_px) {
      blanked[i] = band->second <= text.x_px;
      band->second = std::min(band->second, text.x_px);
    } else {
      leftmost_later.insert(band, {text.y_px, text.x_px});
    }
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < vector_texts_.size(); ++i) {
    if (!blanked[i]) {
      if (kept != i) {
        vector_texts_[kept] = std::move(vector_texts_[i]);
      }
      ++kept;
    }
  }
  vector_texts_.resize(kept);
  texts_without_blanked_ = kept;
}

}  // namespace vorsa
