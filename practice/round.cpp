// The round's choice: the due forms in order of their day, new forms drawn
// at random from the words' askable cells, missed ones brought back.
#include "practice/round.hpp"

#include <algorithm>

namespace vorsa {

namespace {

// Chooses the questions of a round one at a time. The constructor gathers and orders the due
// forms, and next() then tries in turn a missed form whose wait is over, a due form, a new form,
// the known form due soonest, and last a missed form ahead of its time. The caller reports each
// result through answered(), whose count drives both the round's length and the return of missed
// forms. One Shuffler makes every random choice, so adding, dropping or reordering a draw changes
// the round a seed gives.
constexpr int NewFormTries = 64;

// Gives nullopt when the paradigm has no such form, as can happen with a key kept in the progress.
std::optional<std::size_t> cell_index(const Paradigm& paradigm, const FormId& id) {
  for (std::size_t i = 0; i < paradigm.cells.size(); ++i) {
    if (paradigm.cells[i].id == id) {
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace

// The state advances by a fixed step and the result is a scrambled copy of it; unsigned overflow
// wraps and is part of the method.
std::uint64_t Shuffler::next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

namespace {

// The non-finite forms asked: the infinitives, a participle or the
// gerundive by its head form (amatus; their declensions are an adjective's),
// the gerund and the supine by their cases (amandi, amatum), never by the
// head of their list, which could be any of them.
bool asked_as_non_finite(const FormId& id) {
  switch (id.kind) {
    case FormKind::participle:
    case FormKind::gerundive: return id.grammatical_case == Case::none;
    case FormKind::gerund:
    case FormKind::supine: return id.grammatical_case != Case::none;
    default: return true;
  }
}

// The one test for both due and new forms, so that they follow the same choice. A null `exercise`
// narrows nothing.
bool askable_form(const PracticeChoice& choice, const WordDescription& word, const FormId& id, ExerciseForms exercise) {
  return asked_as_non_finite(id) && chosen(choice, word, id) && (exercise == nullptr || exercise(id));
}

}  // namespace

std::vector<std::size_t> askable_cells(const PracticeWord& word, const PracticeChoice& choice, ExerciseForms exercise) {
  const Paradigm& paradigm = word.paradigm;
  std::vector<std::size_t> cells;
  for (std::size_t i = 0; i < paradigm.cells.size(); ++i) {
    if (askable_form(choice, paradigm.word, paradigm.cells[i].id, exercise)) {
      cells.push_back(i);
    }
  }
  return cells;
}

Round::Round(std::span<const PracticeWord> words, const PracticeChoice& choice, const Progress& progress, Day today,
             std::uint64_t seed, int length, ExerciseForms exercise)
    : words_(words), choice_(choice), exercise_(exercise), askable_(words.size()), shuffler_(seed), length_(length) {
  for (std::size_t w = 0; w < words.size(); ++w) {
    const auto found = progress.boxes.find(words[w].name);
    // Points into the caller's progress. Map nodes do not move, so boxes added there during the
    // round leave these pointers, and the keys in due_, valid.
    boxes_.push_back(found == progress.boxes.end() ? nullptr : &found->second);
    if (boxes_.back() == nullptr) {
      continue;
    }
    for (const auto& [key, box] : *boxes_.back()) {
      if (box.due <= today) {
        due_.push_back({box.due, w, &key});
      }
    }
  }
  // The same day in a random order.
  for (std::size_t i = due_.size(); i > 1; --i) {
    // Swaps each place, from the last down, with a random one at or before it.
    std::swap(due_[i - 1], due_[shuffler_.below(i)]);
  }
  // The sort must be stable to keep the shuffled order within a day: of days 5, 3, 5 the 3 comes
  // first, and the two 5s stay as shuffled.
  std::stable_sort(due_.begin(), due_.end(), [](const Due& a, const Due& b) { return a.day < b.day; });
}

const std::vector<std::size_t>& Round::askable(std::size_t word) {
  // An unset entry means not worked out yet; an empty list is a result and is kept too. askable_
  // is never resized, so the returned reference stays valid.
  if (!askable_[word]) {
    askable_[word] = askable_cells(words_[word], choice_, exercise_);
  }
  return *askable_[word];
}

bool Round::askable_id(std::size_t word, const FormId& id) const {
  return askable_form(choice_, words_[word].paradigm.word, id, exercise_);
}

bool Round::in_progress(const Question& question) const {
  const auto* boxes = boxes_[question.word];
  return boxes != nullptr && boxes->count(key_text(words_[question.word].paradigm.cells[question.cell].id)) != 0;
}

std::optional<Question> Round::due_form() {
  while (next_due_ < due_.size()) {
    // The position moves on before the tests, so an entry skipped or returned is not looked at
    // again in this round.
    const Due& due = due_[next_due_++];
    const auto id = parse_key(*due.key);
    if (!id || !askable_id(due.word, *id)) {
      continue;
    }
    if (const auto cell = cell_index(words_[due.word].paradigm, *id)) {
      const Question question{due.word, *cell};
      if (!used(question)) {
        return question;
      }
    }
  }
  return std::nullopt;
}

std::optional<Question> Round::new_form() {
  // below() needs a count above 0.
  if (words_.empty()) {
    return std::nullopt;
  }
  for (int attempt = 0; attempt < NewFormTries; ++attempt) {
    // The word is drawn first, then its cell, so a word with few askable forms comes up as often
    // as one with many.
    const std::size_t word = shuffler_.below(words_.size());
    const std::vector<std::size_t>& cells = askable(word);
    if (cells.empty()) {
      continue;
    }
    const Question question{word, cells[shuffler_.below(cells.size())]};
    if (!used(question) && !in_progress(question)) {
      return question;
    }
  }
  // Few new forms are left: look at them all, from a random word on.
  const std::size_t start = shuffler_.below(words_.size());
  for (std::size_t k = 0; k < words_.size(); ++k) {
    // Wraps around so that each word is visited once: with 5 words and start 3 the order is 3, 4,
    // 0, 1, 2. A nullopt after this loop therefore means that no new form is left.
    const std::size_t word = (start + k) % words_.size();
    for (const std::size_t cell : askable(word)) {
      const Question question{word, cell};
      if (!used(question) && !in_progress(question)) {
        return question;
      }
    }
  }
  return std::nullopt;
}

std::optional<Question> Round::soonest_known() {
  std::optional<Question> best;
  Day best_day = 0;
  for (std::size_t word = 0; word < words_.size(); ++word) {
    const auto* boxes = boxes_[word];
    if (boxes == nullptr) {
      continue;
    }
    for (const std::size_t cell : askable(word)) {
      const Question question{word, cell};
      if (used(question)) {
        continue;
      }
      const auto box = boxes->find(key_text(words_[word].paradigm.cells[cell].id));
      // With equal days the first one found stays.
      if (box != boxes->end() && (!best || box->second.due < best_day)) {
        best = question;
        best_day = box->second.due;
      }
    }
  }
  return best;
}

std::optional<Question> Round::next() {
  // Counts answers, not questions handed out, so answered() must be called before the next
  // question is asked for.
  if (length_ != 0 && asked_ >= length_) {
    return std::nullopt;
  }
  for (auto missed = coming_back_.begin(); missed != coming_back_.end(); ++missed) {
    // A form missed as the 5th answer has asked_at 5 and returns once asked_ is 8, after answers
    // 6, 7 and 8.
    if (asked_ - missed->asked_at >= MissedComesBackAfter) {
      // Copied before erase destroys the entry. It is already in used_, so it is not added again.
      const Question question = missed->question;
      coming_back_.erase(missed);
      return question;
    }
  }
  std::optional<Question> question = due_form();
  if (!question) {
    question = new_form();
  }
  if (!question) {
    question = soonest_known();
  }
  if (!question && !coming_back_.empty()) {
    // Nothing else is left: the missed one comes back sooner.
    question = coming_back_.front().question;
    coming_back_.erase(coming_back_.begin());
  }
  if (question) {
    // Marked when handed out, whatever the answer will be; from here on the form can return only
    // through coming_back_.
    used_.push_back(*question);
  }
  return question;
}

void Round::answered(const Question& question, bool right) {
  ++asked_;
  if (right) {
    ++right_;
    return;
  }
  // asked_ already includes this answer, so the wait counts other questions only. A form missed
  // again is queued again, while missed_ lists it once.
  coming_back_.push_back({question, asked_});
  if (std::find(missed_.begin(), missed_.end(), question) == missed_.end()) {
    missed_.push_back(question);
  }
}

}  // namespace vorsa
