// Reading forms against the whole lexicon: a form's prefixes name, through
// the index of stems, the lemmas that may hold it, and only their paradigms
// are looked through.
#include <algorithm>
#include <set>

#include "reading/form_reading.hpp"
#include "reading/stem_index.hpp"
#include "tables/alternative_exchange.hpp"

namespace vorsa {

namespace {

// The paradigms kept for the next readings: enough for the lemmas of a
// sentence or two.
constexpr std::size_t KeptParadigms = 64;

void fold_into(std::vector<std::string>& folded, std::vector<std::size_t>& cell_of, std::size_t cell,
               const Form& form) {
  folded.push_back(fold_latin(form.whole()));
  cell_of.push_back(cell);
}

}  // namespace

FormReader::FormReader()
    : nominal_tables_(make_nominal_tables()),
      verbal_tables_(make_verbal_tables()),
      alternative_nominal_tables_(make_nominal_tables()),
      alternative_verbal_tables_(make_verbal_tables()) {
  AlternativeEndings waiting = make_alternative_endings();
  for (int option = FirstAlternativeOption; option <= LastAlternativeOption; ++option) {
    exchange_alternative_ending(option, alternative_nominal_tables_, alternative_verbal_tables_, waiting);
  }
}

const FormReader::Kept& FormReader::kept(std::size_t entry) {
  if (const auto found = kept_.find(entry); found != kept_.end()) {
    recent_.remove(entry);
    recent_.push_front(entry);
    return found->second;
  }
  if (kept_.size() >= KeptParadigms) {
    kept_.erase(recent_.back());
    recent_.pop_back();
  }
  Kept made;
  made.paradigm = entry_paradigm(lexicon_entry(entry), nominal_tables_, verbal_tables_);
  if (made.paradigm) {
    std::vector<std::size_t> first_fold(made.paradigm->cells.size());  // where each cell's form is folded
    for (std::size_t cell = 0; cell < made.paradigm->cells.size(); ++cell) {
      const ParadigmCell& paradigm_cell = made.paradigm->cells[cell];
      first_fold[cell] = made.folded.size();
      fold_into(made.folded, made.cell_of, cell, paradigm_cell.form);
      for (const Form& alternative : paradigm_cell.alternatives) {
        fold_into(made.folded, made.cell_of, cell, alternative);
      }
    }
    // The forms with the alternative endings, under the identities of the
    // forms they stand for: the paradigm is the same table cell for cell.
    const std::optional<Paradigm> alternative =
        entry_paradigm(lexicon_entry(entry), alternative_nominal_tables_, alternative_verbal_tables_);
    if (alternative && alternative->cells.size() == made.paradigm->cells.size()) {
      for (std::size_t cell = 0; cell < alternative->cells.size(); ++cell) {
        const std::string folded = fold_latin(alternative->cells[cell].form.whole());
        const bool same_cell = alternative->cells[cell].id == made.paradigm->cells[cell].id;
        if (same_cell && folded != made.folded[first_fold[cell]]) {
          made.folded.push_back(folded);
          made.cell_of.push_back(cell);
        }
      }
    }
  }
  recent_.push_front(entry);
  return kept_.emplace(entry, std::move(made)).first->second;
}

void FormReader::forget_paradigms() {
  kept_.clear();
  recent_.clear();
}

const Paradigm* FormReader::paradigm(std::size_t entry) {
  const Kept& found = kept(entry);
  return found.paradigm ? &*found.paradigm : nullptr;
}

void FormReader::read_whole(const std::string& folded, std::string_view enclitic, std::vector<FormReading>& readings) {
  std::set<std::size_t> candidates;
  for (std::size_t length = 0; length <= folded.size(); ++length) {
    const std::span<const std::uint16_t> found =
        stems_.entries(std::string_view(folded).substr(0, length), nominal_tables_, verbal_tables_);
    candidates.insert(found.begin(), found.end());
  }
  for (const std::size_t entry : candidates) {
    const Kept& found = kept(entry);
    // In the paradigm's order, whichever of a cell's forms matched.
    std::set<std::size_t> cells;
    for (std::size_t i = 0; i < found.folded.size(); ++i) {
      if (found.folded[i] == folded) {
        cells.insert(found.cell_of[i]);
      }
    }
    for (const std::size_t cell : cells) {
      FormReading reading{entry, found.paradigm->cells[cell].id, std::string(enclitic)};
      if (std::find(readings.begin(), readings.end(), reading) == readings.end()) {
        readings.push_back(std::move(reading));
      }
    }
    if (cells.empty() && !found.paradigm && lexicon_entry(entry).lemma == folded) {
      readings.push_back({entry, std::nullopt, std::string(enclitic)});
    }
  }
}

std::vector<FormReading> FormReader::read(std::string_view typed) {
  std::string folded = fold_latin(typed);
  folded.erase(0, folded.find_first_not_of(' '));
  folded.erase(folded.find_last_not_of(' ') + 1);
  std::vector<FormReading> readings;
  if (folded.empty()) {
    return readings;
  }
  read_whole(folded, "", readings);
  for (const std::string_view enclitic : {std::string_view("que"), std::string_view("ne"), std::string_view("ue")}) {
    if (folded.size() > enclitic.size() + 1 && folded.ends_with(enclitic)) {
      // The enclitic -ve folds as "ue", as every v does.
      read_whole(folded.substr(0, folded.size() - enclitic.size()), enclitic == "ue" ? "ve" : enclitic, readings);
    }
  }
  return readings;
}

}  // namespace vorsa
