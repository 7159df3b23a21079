// The frame of a marked form: a box round its letters inside its row's band,
// clear of the rows above and below and of the column before it.
#include "shell/form_marks.hpp"

#include <algorithm>

#include "screen/palette.hpp"
#include "screen/screen.hpp"

namespace vorsa {

namespace {

constexpr int FrameLeftGap = 3;  // between the frame and the first letter
constexpr int FrameBottom = 18;  // below the top of the band; the letters end above it

void draw_frame(Screen& screen, const FormPlace& place, int colour) {
  screen.draw_box(place.left_px - FrameLeftGap, place.top_px, place.right_px, place.top_px + FrameBottom, colour,
                  false);
}

}  // namespace

bool FormMarks::marks(const FormId& id) const { return std::find(ids_.begin(), ids_.end(), id) != ids_.end(); }

void FormMarks::note(const FormId& id, const FormPlace& place) {
  if (marks(id)) {
    noted_.push_back(place);
  }
}

void FormMarks::draw(Screen& screen) const {
  for (const FormPlace& place : noted_) {
    draw_frame(screen, place, colour::frame);
  }
}

void FormMarks::turn_page(Screen& screen, bool same_page) {
  for (const FormPlace& place : noted_) {
    draw_frame(screen, place, colour::background);
  }
  noted_.clear();
  if (!same_page) {
    ids_.clear();
  }
}

}  // namespace vorsa
