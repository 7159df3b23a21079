// The choice of a practice round over 200 kept words, each with boxes of
// its own, some due: building the round and asking its ten questions.
// Goal: under 1 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "practice/round.hpp"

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

}  // namespace
}  // namespace vorsa

BENCHMARK_MAIN();
