// The choice of a practice round over 200 kept words, each with boxes of
// its own, some due: building the round and asking its ten questions (goal:
// under 1 ms); and on the headless backend, from the key that leaves one
// question of "Escribir formas" to the next question waiting for its answer
// (goal: within a frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/startup.hpp"
#include "practice/practice_screens.hpp"
#include "practice/practice_session.hpp"
#include "practice/round.hpp"
#include "screen/keys.hpp"
#include "screen/platform.hpp"
#include "shell/program.hpp"
#include "tests/support.hpp"

namespace vorsa {
namespace {

constexpr std::size_t KeptWordCount = 200;
constexpr Day Today = 20000;

struct Kept {
  NominalTables nominal = make_nominal_tables();
  VerbalTables verbal = make_verbal_tables();
  std::vector<PracticeWord> words;
  Progress progress;

  Kept() {
    const std::vector<PracticeWord> examples = example_words({nominal, verbal});
    // 200 words of their own names, as many verbs as nouns as the examples
    // give, each asked ten times before, a third of it due today.
    for (std::size_t w = 0; w < KeptWordCount; ++w) {
      PracticeWord word = examples[w % examples.size()];
      word.name += " " + std::to_string(w);
      for (std::size_t c = 0; c < 10 && c < word.paradigm.cells.size(); ++c) {
        const std::size_t cell = (c * 7 + w) % word.paradigm.cells.size();
        progress.boxes[word.name][key_text(word.paradigm.cells[cell].id)] = {2, Today + static_cast<Day>(c % 3) - 1, 3,
                                                                             2};
      }
      words.push_back(std::move(word));
    }
  }
};

void RoundChoiceOverTwoHundredWords(benchmark::State& state) {
  static const Kept kept;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    Round round(kept.words, PracticeChoice{}, kept.progress, Today, seed++, 10);
    while (const auto question = round.next()) {
      round.answered(*question, question->cell % 2 == 0);
    }
    benchmark::DoNotOptimize(round.right());
  }
}
BENCHMARK(RoundChoiceOverTwoHundredWords)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorsa

namespace vorsa {
namespace {

// What a round begins with besides the choice: the 200 kept words made
// again from their records, each analysed and given its every form.
void MakingTwoHundredKeptWords(benchmark::State& state) {
  static const Kept kept;
  const PracticeTables tables{kept.nominal, kept.verbal};
  std::vector<WordRecord> records;
  for (const char* noun : {"rosa", "domina", "puella", "via", "silva"}) {
    records.push_back({WordKind::noun, {noun, std::string(noun) + "e", ""}, 2, 0});
  }
  for (const char* verb : {"amo", "laudo", "porto", "voco", "specto"}) {
    const std::string stem = std::string(verb).substr(0, std::string(verb).size() - 1);
    records.push_back({WordKind::verb, {verb, stem + "avi", stem + "atum"}, 1, 0});
  }
  for (auto _ : state) {
    std::size_t cells = 0;
    for (std::size_t w = 0; w < KeptWordCount; ++w) {
      cells += word_of_record(records[w % records.size()], tables)->paradigm.cells.size();
    }
    benchmark::DoNotOptimize(cells);
  }
}
BENCHMARK(MakingTwoHundredKeptWords)->Unit(benchmark::kMillisecond);

using Clock = std::chrono::steady_clock;

// Hands out the keys of a round and notes when each wait for a key began.
class TimedKeys : public Platform {
 public:
  explicit TimedKeys(std::vector<std::string> keys) : keys_(std::move(keys)) {}
  std::string wait_key(const Screen&) override {
    waits_.push_back(Clock::now());
    if (next_ >= keys_.size()) {
      throw ProgramExit{3};
    }
    return keys_[next_++];
  }
  const std::vector<Clock::time_point>& waits() const { return waits_; }

 private:
  std::vector<std::string> keys_;
  std::size_t next_ = 0;
  std::vector<Clock::time_point> waits_;
};

void QuestionToNextQuestion(benchmark::State& state) {
  // "2", then for each of twenty questions a wrong answer, ENTER and a key
  // to go on: the wait after that key is the next question's.
  std::vector<std::string> keys = {"2"};
  constexpr int Questions = 20;
  for (int q = 0; q < Questions; ++q) {
    keys.insert(keys.end(), {"x", key::ordinary(key::enter), "x"});
  }
  // The current verb alone: the round begins with no other word to make.
  PracticeChoice choice;
  choice.round_length = Questions;
  for (const ChoiceOption source :
       {ChoiceOption::current_noun, ChoiceOption::examples, ChoiceOption::irregular_words, ChoiceOption::typed_words}) {
    choice.set(source, false);
  }
  for (auto _ : state) {
    TimedKeys platform(keys);
    Program program(platform);
    start_program(program);
    testing::set_verb(program, testing::Amo);
    PracticeSession session;
    session.progress.choice_text = choice_text(choice);
    try {
      show_practice_menu(program, session);
    } catch (const ProgramExit&) {
    }
    // Waits: the menu, then per question its answer's two keys and the
    // key that leaves it; the question after question q waits at 3q + 4.
    const auto& waits = platform.waits();
    double slowest = 0;
    for (int q = 1; q + 1 < Questions; ++q) {
      const auto left = static_cast<std::size_t>(3 * q);
      slowest = std::max(slowest, std::chrono::duration<double>(waits.at(left + 1) - waits.at(left)).count());
    }
    state.SetIterationTime(slowest);
  }
}
BENCHMARK(QuestionToNextQuestion)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorsa

BENCHMARK_MAIN();
