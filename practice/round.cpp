// The round's choice: the due forms in order of their day, new forms drawn
// at random from the words' askable cells, missed ones brought back.
#include "practice/round.hpp"

#include <algorithm>

namespace vorsa {

namespace {

constexpr int NewFormTries = 64;

std::optional<std::size_t> cell_index(const Paradigm& paradigm, const FormId& id) {
  for (std::size_t i = 0; i < paradigm.cells.size(); ++i) {
    if (paradigm.cells[i].id == id) {
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace

std::uint64_t Shuffler::next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::vector<std::size_t> askable_cells(const PracticeWord& word, const PracticeChoice& choice, ExerciseForms exercise) {
  const Paradigm& paradigm = word.paradigm;
  std::vector<bool> seen(paradigm.cells.size(), false);
  std::vector<std::size_t> cells;
  for (const ParadigmBlock& block : paradigm.blocks) {
    if (block.kind == BlockKind::verbal_noun_declension) {
      continue;
    }
    for (const ParadigmRow& row : block.rows) {
      for (const auto& index : row.cells) {
        if (index && !seen[*index] && chosen(choice, paradigm.word, paradigm.cells[*index].id) &&
            (exercise == nullptr || exercise(paradigm.cells[*index].id))) {
          seen[*index] = true;
          cells.push_back(*index);
        }
      }
    }
  }
  return cells;
}

Round::Round(std::span<const PracticeWord> words, const PracticeChoice& choice, const Progress& progress, Day today,
             std::uint64_t seed, int length, ExerciseForms exercise)
    : words_(words), progress_(progress), shuffler_(seed), length_(length) {
  struct Due {
    Day day;
    Question question;
  };
  std::vector<Due> due;
  for (std::size_t w = 0; w < words.size(); ++w) {
    askable_.push_back(askable_cells(words[w], choice, exercise));
    if (!askable_.back().empty()) {
      words_with_forms_.push_back(w);
    }
    const auto found = progress.boxes.find(words[w].name);
    boxes_.push_back(found == progress.boxes.end() ? nullptr : &found->second);
    if (boxes_.back() == nullptr || askable_.back().empty()) {
      continue;
    }
    std::vector<bool> askable(words[w].paradigm.cells.size(), false);
    for (const std::size_t cell : askable_.back()) {
      askable[cell] = true;
    }
    for (const auto& [key, box] : *boxes_.back()) {
      if (box.due > today) {
        continue;
      }
      const auto id = parse_key(key);
      const auto cell = id ? cell_index(words[w].paradigm, *id) : std::nullopt;
      if (cell && askable[*cell]) {
        due.push_back({box.due, {w, *cell}});
      }
    }
  }
  // The same day in a random order.
  for (std::size_t i = due.size(); i > 1; --i) {
    std::swap(due[i - 1], due[shuffler_.below(i)]);
  }
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.day < b.day; });
  for (const Due& item : due) {
    due_.push_back(item.question);
  }
}

bool Round::in_progress(const Question& question) const {
  const auto* boxes = boxes_[question.word];
  return boxes != nullptr && boxes->count(key_text(words_[question.word].paradigm.cells[question.cell].id)) != 0;
}

std::optional<Question> Round::new_form() {
  if (words_with_forms_.empty()) {
    return std::nullopt;
  }
  for (int attempt = 0; attempt < NewFormTries; ++attempt) {
    const std::size_t word = words_with_forms_[shuffler_.below(words_with_forms_.size())];
    const std::vector<std::size_t>& cells = askable_[word];
    const Question question{word, cells[shuffler_.below(cells.size())]};
    if (!used(question) && !in_progress(question)) {
      return question;
    }
  }
  // Few new forms are left: look at them all, from a random word on.
  const std::size_t start = shuffler_.below(words_with_forms_.size());
  for (std::size_t k = 0; k < words_with_forms_.size(); ++k) {
    const std::size_t word = words_with_forms_[(start + k) % words_with_forms_.size()];
    for (const std::size_t cell : askable_[word]) {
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
  for (const std::size_t word : words_with_forms_) {
    const auto* boxes = boxes_[word];
    if (boxes == nullptr) {
      continue;
    }
    for (const std::size_t cell : askable_[word]) {
      const Question question{word, cell};
      if (used(question)) {
        continue;
      }
      const auto box = boxes->find(key_text(words_[word].paradigm.cells[cell].id));
      if (box != boxes->end() && (!best || box->second.due < best_day)) {
        best = question;
        best_day = box->second.due;
      }
    }
  }
  return best;
}

std::optional<Question> Round::next() {
  if (length_ != 0 && asked_ >= length_) {
    return std::nullopt;
  }
  for (auto missed = coming_back_.begin(); missed != coming_back_.end(); ++missed) {
    if (asked_ - missed->asked_at >= MissedComesBackAfter) {
      const Question question = missed->question;
      coming_back_.erase(missed);
      return question;
    }
  }
  std::optional<Question> question;
  while (!question && next_due_ < due_.size()) {
    if (!used(due_[next_due_])) {
      question = due_[next_due_];
    }
    ++next_due_;
  }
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
    used_.insert(code(*question));
  }
  return question;
}

void Round::answered(const Question& question, bool right) {
  ++asked_;
  if (right) {
    ++right_;
    return;
  }
  coming_back_.push_back({question, asked_});
  if (std::find(missed_.begin(), missed_.end(), question) == missed_.end()) {
    missed_.push_back(question);
  }
}

}  // namespace vorsa
