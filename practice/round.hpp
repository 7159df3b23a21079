// The choice of a round's questions: first the forms that are due, then
// forms never asked, never one twice, and a missed one again after three
// other questions; every choice from one seed, so a round can be replayed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "practice/practice_choice.hpp"
#include "practice/practice_word.hpp"
#include "practice/progress.hpp"

namespace vorsa {

// A small generator whose numbers are the same on every machine.
class Shuffler {
 public:
  explicit Shuffler(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  // 0 to count - 1; count > 0.
  std::size_t below(std::size_t count) { return static_cast<std::size_t>(next() % count); }

 private:
  std::uint64_t state_;
};

struct Question {
  std::size_t word = 0;  // into the round's words
  std::size_t cell = 0;  // into that word's paradigm cells
  bool operator==(const Question&) const = default;
};

// The cells of a word a question may ask for: every form of its tables but
// the declensions of its participles and gerundive, which the adjectives
// practise; only those `choice` names.
// `exercise`, when given, narrows them to the forms an exercise can ask.
using ExerciseForms = bool (*)(const FormId& id);
std::vector<std::size_t> askable_cells(const PracticeWord& word, const PracticeChoice& choice,
                                       ExerciseForms exercise = nullptr);

// A missed form is asked again once this many other questions were.
inline constexpr int MissedComesBackAfter = 3;

class Round {
 public:
  // `words` and `progress` outlive the round; length 0 is a round without end.
  Round(std::span<const PracticeWord> words, const PracticeChoice& choice, const Progress& progress, Day today,
        std::uint64_t seed, int length, ExerciseForms exercise = nullptr);

  // The next question; nullopt when the round is over or nothing is left to ask.
  std::optional<Question> next();
  void answered(const Question& question, bool right);

  int asked() const { return asked_; }
  int right() const { return right_; }
  int length() const { return length_; }
  const std::vector<Question>& missed() const { return missed_; }

 private:
  // A word's askable cells are worked out when it is first drawn: a round
  // looks at a few of its words only.
  const std::vector<std::size_t>& askable(std::size_t word);
  bool askable_id(std::size_t word, const FormId& id) const;
  std::optional<Question> due_form();
  std::optional<Question> new_form();
  std::optional<Question> soonest_known();
  bool used(const Question& question) const { return std::find(used_.begin(), used_.end(), question) != used_.end(); }
  bool in_progress(const Question& question) const;

  std::span<const PracticeWord> words_;
  PracticeChoice choice_;
  ExerciseForms exercise_;
  std::vector<const std::map<std::string, FormBox>*> boxes_;  // by word; null for none
  std::vector<std::optional<std::vector<std::size_t>>> askable_;
  struct Due {
    Day day = 0;
    std::size_t word = 0;
    const std::string* key = nullptr;
  };
  std::vector<Due> due_;  // soonest first
  std::size_t next_due_ = 0;
  std::vector<Question> used_;  // a round asks few questions
  struct Missed {
    Question question;
    int asked_at = 0;
  };
  std::vector<Missed> coming_back_;
  std::vector<Question> missed_;
  Shuffler shuffler_;
  int length_ = 0;
  int asked_ = 0;
  int right_ = 0;
};

}  // namespace vorsa
