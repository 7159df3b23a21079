// Building a word's whole paradigm, beside a floor that copies the same
// strings (each cell's stem and ending) into a fresh vector: what any
// paradigm value must at least do.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "inflection/noun_analysis.hpp"
#include "inflection/paradigm.hpp"
#include "inflection/verb_analysis.hpp"

namespace vorsa {
namespace {

const NominalTables& nominal() {
  static const NominalTables tables = make_nominal_tables();
  return tables;
}
const VerbalTables& verbal() {
  static const VerbalTables tables = make_verbal_tables();
  return tables;
}

VerbState amo() {
  const PrincipalParts parts{"amo", "amavi", "amatum"};
  return make_verb(parts, analyse_present(parts.present, 1), verbal());
}

NounState bonus() { return analyse_noun({"bonus", "bona", "bonum"}, {}, nominal()).noun; }

// Copies every form's stem and ending, with its alternatives.
void copy_strings(benchmark::State& state, const Paradigm& paradigm) {
  for (auto _ : state) {
    std::vector<Form> copies;
    copies.reserve(paradigm.cells.size());
    for (const ParadigmCell& cell : paradigm.cells) {
      copies.push_back(cell.form);
      for (const Form& alternative : cell.alternatives) {
        copies.push_back(alternative);
      }
    }
    benchmark::DoNotOptimize(copies.data());
  }
  state.counters["forms"] = static_cast<double>(paradigm.cells.size());
}

void VerbParadigm(benchmark::State& state) {
  const VerbState verb = amo();
  for (auto _ : state) {
    benchmark::DoNotOptimize(verb_paradigm(verb, verbal(), nominal()).cells.data());
  }
}
void VerbParadigmFloor(benchmark::State& state) { copy_strings(state, verb_paradigm(amo(), verbal(), nominal())); }

void NounParadigm(benchmark::State& state) {
  const NounState noun = bonus();
  for (auto _ : state) {
    benchmark::DoNotOptimize(noun_paradigm(noun, nominal()).cells.data());
  }
}
void NounParadigmFloor(benchmark::State& state) { copy_strings(state, noun_paradigm(bonus(), nominal())); }

// Goals: a verb's whole paradigm within 50 us, an adjective's within 10 us.
BENCHMARK(VerbParadigm)->Unit(benchmark::kMicrosecond);
BENCHMARK(VerbParadigmFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(NounParadigm)->Unit(benchmark::kMicrosecond);
BENCHMARK(NounParadigmFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorsa

BENCHMARK_MAIN();
