// Building a word's whole paradigm, beside a floor that copies the same
// strings (each cell's stem and ending) into a fresh vector: what any
// paradigm value must at least do; reading forms against the lexicon, and
// the first reading of a process.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "inflection/noun_analysis.hpp"
#include "inflection/paradigm.hpp"
#include "inflection/verb_analysis.hpp"
#include "reading/form_reading.hpp"
#include "reading/stem_index.hpp"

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

// Reading forms of a sentence of Caesar and of a school text, one after the
// other, against the whole lexicon (its index built before the watch starts),
// beside a floor of one hash lookup of the same form.
const std::vector<std::string> TextForms = {
    "gallia", "est",       "omnis",  "diuisa",     "in",          "partes",     "tres",    "quarum",
    "unam",   "incolunt",  "belgae", "aliam",      "aquitani",    "tertiam",    "qui",     "ipsorum",
    "lingua", "celtae",    "nostra", "galli",      "appellantur", "amavissent", "hostium", "eius",
    "quibus", "ferebatur", "domi",   "populusque", "rosae",       "legi",
};

void ReadForm(benchmark::State& state) {
  FormReader reader;
  reader.read("rosa");  // builds the index of stems
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(reader.read(TextForms[next]).size());
    next = (next + 1) % TextForms.size();
  }
}

// The same with no paradigm kept from the form before: each reading builds
// the paradigms of its lemmas, as the first form of a text does.
void ReadFormFirstTime(benchmark::State& state) {
  FormReader reader;
  reader.read("rosa");
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    reader.forget_paradigms();
    state.ResumeTiming();
    benchmark::DoNotOptimize(reader.read(TextForms[next]).size());
    next = (next + 1) % TextForms.size();
  }
}

void ReadFormFloor(benchmark::State& state) {
  std::unordered_map<std::string, std::size_t> index;
  for (std::size_t i = 0; i < TextForms.size(); ++i) {
    index.emplace(TextForms[i], i);
  }
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(index.find(fold_latin(TextForms[next])));
    next = (next + 1) % TextForms.size();
  }
}

// The first form a process reads: its reader made (the working tables) and
// the form read through the index of stems the build wrote; beside a floor
// of filling a hash map with as many keys as that index has, which any
// index made at start-up would at least do. And making that index as the
// build does, once a build now.
const StemIndex& stem_index() {
  static const StemIndex index = make_stem_index();
  return index;
}

void FirstReading(benchmark::State& state) {
  for (auto _ : state) {
    FormReader reader;
    benchmark::DoNotOptimize(reader.read("rosa").size());
  }
}

void FirstReadingFloor(benchmark::State& state) {
  std::vector<std::string> stems;
  for (const auto& [stem, entries] : stem_index()) {
    stems.push_back(stem);
  }
  for (auto _ : state) {
    std::unordered_map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < stems.size(); ++i) {
      index.emplace(stems[i], i);
    }
    benchmark::DoNotOptimize(index.size());
  }
  state.counters["keys"] = static_cast<double>(stems.size());
}

void MakeStemIndex(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(make_stem_index().size());
  }
}

// Goals: a verb's whole paradigm within 50 us, an adjective's within 10 us;
// a form read against the whole lexicon within 200 us.
BENCHMARK(ReadForm)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ReadFormFirstTime)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ReadFormFloor)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
// The first reading within 5 ms.
BENCHMARK(FirstReading)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(FirstReadingFloor)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(MakeStemIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(VerbParadigm)->Unit(benchmark::kMicrosecond);
BENCHMARK(VerbParadigmFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(NounParadigm)->Unit(benchmark::kMicrosecond);
BENCHMARK(NounParadigmFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorsa

BENCHMARK_MAIN();
