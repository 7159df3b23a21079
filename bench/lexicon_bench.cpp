// The lexicon's lookups beside a floor of one hash lookup of the same word:
// a headword, a headword that several lemmas share, and a Spanish word.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>

#include "lexicon/lexicon.hpp"

namespace {

void hash_lookup_floor(benchmark::State& state) {
  std::unordered_map<std::string, int> words;
  for (std::size_t i = 0; i < vorsa::lexicon_size(); ++i) {
    words.emplace(std::string(vorsa::lexicon_entry(i).lemma), static_cast<int>(i));
  }
  const std::string typed = "populus";
  for (auto _ : state) {
    benchmark::DoNotOptimize(words.find(typed));
  }
}
BENCHMARK(hash_lookup_floor);

void headword(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(vorsa::find_lemma("Amo"));
  }
}
BENCHMARK(headword);

void shared_headword(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(vorsa::find_lemma("populus"));
  }
}
BENCHMARK(shared_headword);

void meaning_word(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(vorsa::find_by_meaning("guerra"));
  }
}
BENCHMARK(meaning_word);

}  // namespace

BENCHMARK_MAIN();
