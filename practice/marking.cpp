// Folding letters, comparing answers with the paradigm's forms, and the
// alignment that finds the letters that differ.
#include "practice/marking.hpp"

#include <algorithm>
#include <array>

#include "screen/cp437.hpp"

namespace vorsa {

namespace {

// Judges an answer by reducing it and the grammar's forms to one plain spelling. mark_answer tries
// accepts on the asked cell first; failing that, it looks for another cell that takes the answer,
// then runs differing_letters against each accepted form to find the nearest. Texts are compared
// through folded, which works byte by byte, so they must already be CP437; typed_cp437 makes that
// from UTF-8. Nothing is kept between calls.
struct Folding {
  char32_t code_point;
  char plain;
};
// The accented letters of the code page, as their plain letter.
// clang-format off
constexpr std::array<Folding, 30> CodePageFoldings = {{
    {U'á', 'a'}, {U'à', 'a'}, {U'â', 'a'}, {U'ä', 'a'}, {U'å', 'a'}, {U'Ä', 'a'}, {U'Å', 'a'},
    {U'é', 'e'}, {U'è', 'e'}, {U'ê', 'e'}, {U'ë', 'e'}, {U'É', 'e'},
    {U'í', 'i'}, {U'ì', 'i'}, {U'î', 'i'}, {U'ï', 'i'},
    {U'ó', 'o'}, {U'ò', 'o'}, {U'ô', 'o'}, {U'ö', 'o'}, {U'Ö', 'o'},
    {U'ú', 'u'}, {U'ù', 'u'}, {U'û', 'u'}, {U'ü', 'u'}, {U'Ü', 'u'},
    {U'ÿ', 'y'}, {U'ñ', 'n'}, {U'Ñ', 'n'}, {U'ç', 'c'},
}};
// clang-format on

char folded_letter(unsigned char byte) {
  // The folding table is written in Unicode, so the byte is translated for the lookup only; a byte
  // with no entry keeps its own value.
  const char32_t code_point = Cp437ToUnicode[byte];
  char letter = static_cast<char>(byte);
  for (const Folding& folding : CodePageFoldings) {
    if (folding.code_point == code_point) {
      letter = folding.plain;
    }
  }
  // Lower case comes before the u and i rules, so that V and J reach them too: V becomes v, then
  // u.
  if (letter >= 'A' && letter <= 'Z') {
    letter = static_cast<char>(letter - 'A' + 'a');
  }
  if (letter == 'v') {
    return 'u';
  }
  return letter == 'j' ? 'i' : letter;
}

}  // namespace

std::string folded(std::string_view cp437_text) {
  std::string text;
  bool blank = false;
  for (const char character : cp437_text) {
    if (character == ' ' || character == '\t') {
      // A blank is only remembered here and written before the next letter, so leading blanks,
      // with text still empty, and trailing ones never get out.
      blank = !text.empty();
      continue;
    }
    if (blank) {
      text += ' ';
      blank = false;
    }
    text += folded_letter(static_cast<unsigned char>(character));
  }
  return text;
}

std::string typed_cp437(std::string_view utf8_text) {
  std::string text;
  std::size_t pos = 0;
  while (pos < utf8_text.size()) {
    // decode_utf8 moves pos past the character it reads, which is what brings the loop to its end.
    const auto byte = typed_key_byte(decode_utf8(utf8_text, pos));
    text += byte ? static_cast<char>(*byte) : '?';
  }
  return text;
}

std::vector<std::string> accepted_forms(const ParadigmCell& cell) {
  std::vector<std::string> forms{cell.form.whole()};
  for (const Form& alternative : cell.alternatives) {
    forms.push_back(alternative.whole());
  }
  return forms;
}

bool accepts(const ParadigmCell& cell, std::string_view cp437_answer) {
  const std::string answer = folded(cp437_answer);
  const std::vector<std::string> forms = accepted_forms(cell);
  // An empty or all-blank answer is refused outright, even if a form of the cell were itself
  // empty.
  return !answer.empty() &&
         std::any_of(forms.begin(), forms.end(), [&](const std::string& form) { return folded(form) == answer; });
}

std::vector<bool> differing_letters(std::string_view given, std::string_view expected) {
  const std::string a = folded(given);
  const std::string b = folded(expected);
  // Edit distance over the folded letters, then the path back through it.
  const std::size_t rows = a.size() + 1;
  const std::size_t columns = b.size() + 1;
  std::vector<std::size_t> cost(rows * columns, 0);
  // at(i, j) is the fewest edits between the first i letters of a and the first j of b; the first
  // row and column are the distances from an empty text.
  const auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return cost[i * columns + j]; };
  for (std::size_t i = 0; i < rows; ++i) {
    at(i, 0) = i;
  }
  for (std::size_t j = 0; j < columns; ++j) {
    at(0, j) = j;
  }
  for (std::size_t i = 1; i < rows; ++i) {
    for (std::size_t j = 1; j < columns; ++j) {
      const std::size_t change = at(i - 1, j - 1) + (a[i - 1] == b[j - 1] ? 0 : 1);
      at(i, j) = std::min({change, at(i - 1, j) + 1, at(i, j - 1) + 1});
    }
  }
  std::vector<bool> folded_differs(a.size(), false);
  std::size_t i = a.size();
  std::size_t j = b.size();
  // Each step undoes one edit that explains the cost. With j at 0 the first branch always fits,
  // since column 0 grows by one a row, so the last branch never takes j below zero.
  while (i > 0 || j > 0) {
    // A letter too many is taken as the later of two alike: "rosarumm".
    if (i > 0 && at(i, j) == at(i - 1, j) + 1) {
      folded_differs[--i] = true;
    } else if (i > 0 && j > 0 && at(i, j) == at(i - 1, j - 1) + (a[i - 1] == b[j - 1] ? 0 : 1)) {
      folded_differs[i - 1] = a[i - 1] != b[j - 1];
      --i;
      --j;
    } else {
      --j;  // a letter left out: its neighbour in the answer shows where
      if (!a.empty()) {
        // For "rosrum" against "rosarum" the a is missed at i = 3, which marks the second r. A
        // letter missing at the end, "rosaru", is held to the last index and marks the u.
        folded_differs[std::min(i, a.size() - 1)] = true;
      }
    }
  }
  // Back to the characters as typed: folding drops and joins blanks only.
  std::vector<bool> differs(given.size(), false);
  std::size_t next = 0;
  bool blank = false;
  bool started = false;
  // next walks the folded text while k walks the typed one. In "amatus   sum" the s at 9 reads
  // folded index 7; blanks themselves stay unmarked.
  for (std::size_t k = 0; k < given.size(); ++k) {
    if (given[k] == ' ' || given[k] == '\t') {
      blank = started;
      continue;
    }
    if (blank) {
      ++next;  // the one blank folding kept
      blank = false;
    }
    started = true;
    differs[k] = next < folded_differs.size() && folded_differs[next];
    ++next;
  }
  return differs;
}

Marking mark_answer(const Paradigm& paradigm, const ParadigmCell& asked, std::string_view cp437_answer) {
  Marking marking;
  // The asked cell goes first, so a form shared by several cases is right whichever of them was
  // asked.
  if (accepts(asked, cp437_answer)) {
    marking.right = true;
    marking.differs.assign(cp437_answer.size(), false);
    return marking;
  }
  for (const ParadigmCell& cell : paradigm.cells) {
    if (!(cell.id == asked.id) && accepts(cell, cp437_answer)) {
      marking.other_form = cell.id;
      break;
    }
  }
  // The differences from the accepted form nearest to the answer.
  std::size_t fewest = cp437_answer.size() + 1;
  for (const std::string& form : accepted_forms(asked)) {
    std::vector<bool> differs = differing_letters(cp437_answer, form);
    const auto count = static_cast<std::size_t>(std::count(differs.begin(), differs.end(), true));
    // The first form always enters, its count being at most the answer's length; after that only a
    // strictly smaller count replaces it, so a tie keeps the earlier form.
    if (count < fewest || marking.differs.empty()) {
      fewest = count;
      marking.differs = std::move(differs);
    }
  }
  return marking;
}

std::vector<FormId> readings(const Paradigm& paradigm, std::string_view cp437_form) {
  std::vector<FormId> found;
  for (const ParadigmCell& cell : paradigm.cells) {
    // Cells that share an identity are reported once, at the first one's place.
    if (accepts(cell, cp437_form) && std::find(found.begin(), found.end(), cell.id) == found.end()) {
      found.push_back(cell.id);
    }
  }
  return found;
}

}  // namespace vorsa
