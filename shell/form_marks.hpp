// The forms a table screen marks: those of the reading a student chose for
// a form met in a text, framed on the page that opens with them, gone once
// the student turns the page or leaves.
#pragma once

#include <vector>

#include "inflection/paradigm.hpp"
#include "shell/form_text.hpp"

namespace vorsa {

class Screen;

class FormMarks {
 public:
  FormMarks() = default;
  explicit FormMarks(std::vector<FormId> ids) : ids_(std::move(ids)) {}

  // The identities still marked: a screen opens on the page that holds them.
  const std::vector<FormId>& ids() const { return ids_; }
  // Whether the form of this identity is framed on the page being drawn.
  bool marks(const FormId& id) const;

  // Keeps the place of a form just written, when its identity is marked.
  void note(const FormId& id, const FormPlace& place);
  // Keeps the place of a form the screen found marked itself: the head
  // form of a list that stands for all the forms of its declension.
  void note(const FormPlace& place) { noted_.push_back(place); }
  // Frames the forms noted, once the whole page is written: a later write
  // on a form's band would blank part of its frame.
  void draw(Screen& screen) const;
  // Before a page is drawn again: takes the frames away, and with them the
  // marks unless the page is still the one they were made for.
  void turn_page(Screen& screen, bool same_page);

 private:
  std::vector<FormId> ids_;
  std::vector<FormPlace> noted_;
};

}  // namespace vorsa
