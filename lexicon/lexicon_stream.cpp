// Unpacking the page's lexicon stream (lexicon_stream.hpp) into the tables
// lexicon.cpp reads: the rows from their columns, each headword from its
// entry, the headword index and the meaning index sorted as the build sorts
// them for the desktop program.
#include "lexicon/lexicon_stream.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorsa {

namespace {

using namespace lexicon_data;

// The stream read from its start; every read fails past its end.
class StreamReader {
 public:
  explicit StreamReader(std::string_view stream) : stream_(stream) {}

  std::optional<std::uint8_t> byte() {
    if (at_ >= stream_.size()) {
      return std::nullopt;
    }
    return static_cast<std::uint8_t>(stream_[at_++]);
  }
  std::optional<std::uint16_t> number() {
    const std::optional<std::uint8_t> low = byte();
    const std::optional<std::uint8_t> high = byte();
    if (!low || !high) {
      return std::nullopt;
    }
    return static_cast<std::uint16_t>(*low | *high << 8);
  }
  // A text up to its zero byte, which is passed over.
  std::optional<std::string_view> text() {
    const std::size_t end = stream_.find('\0', at_);
    if (end == std::string_view::npos) {
      return std::nullopt;
    }
    const std::string_view text = stream_.substr(at_, end - at_);
    at_ = end + 1;
    return text;
  }
  // The next count bytes: a column.
  std::optional<std::string_view> bytes(std::size_t count) {
    if (stream_.size() - at_ < count) {
      return std::nullopt;
    }
    const std::string_view bytes = stream_.substr(at_, count);
    at_ += count;
    return bytes;
  }
  bool at_end() const { return at_ == stream_.size(); }

 private:
  std::string_view stream_;
  std::size_t at_ = 0;
};

// The span of a text within the tables' text, where the text lies inside
// the text around it, or else added at the end.
std::optional<Span> place(std::string& text, std::string_view piece, Span around = {}) {
  std::size_t at = 0;
  if (!piece.empty()) {
    const std::size_t found = std::string_view(text).substr(around.at, around.size).find(piece);
    if (found != std::string_view::npos) {
      at = around.at + found;
    } else {
      at = text.size();
      text += piece;
    }
  }
  if (piece.size() > LongestText || at + piece.size() >= MostTextBytes) {
    return std::nullopt;
  }
  Span span;
  span.at = static_cast<std::uint32_t>(at) & 0xFFFFFFU;
  span.size = static_cast<std::uint32_t>(piece.size()) & 0xFFU;
  return span;
}

// A row's kinds of word from its three bytes; false for a value the kind
// does not have.
bool read_kinds(std::uint8_t words, std::uint8_t marks, std::uint8_t inflection, Row& row) {
  const unsigned part = words & 0xFU;
  const unsigned kind = words >> 4U;
  const unsigned gender = marks & 0x7U;
  const unsigned governs = (marks >> 3U) & 0x3U;
  const unsigned genitive_plural = marks >> 5U;
  const unsigned level = inflection >> 6U;
  if (part > u(PartOfSpeech::interjection) || kind > u(VerbKind::defective) || gender > u(LexiconGender::common) ||
      genitive_plural > u(StatedGenitivePlural::ium) || level < 1) {
    return false;
  }
  row.part = part;
  row.kind = kind;
  row.gender = gender;
  row.governs = governs;
  row.genitive_plural = genitive_plural;
  row.inflection_class = inflection & 0x7U;
  row.flags = (inflection >> 3U) & 0x7U;
  row.level = level;
  return true;
}

}  // namespace

LexiconTables UnpackedLexicon::tables() const { return {text, marks, rows, degrees, by_lemma}; }

MeaningIndex UnpackedMeaningIndex::index() const { return {text, words, rows}; }

std::string headword_of(std::string_view entry) {
  std::string word(entry.substr(0, entry.find(' ')));
  std::erase(word, ',');
  if (word.starts_with('-')) {
    word.erase(0, 1);
  }
  return fold_latin(word);
}

std::optional<UnpackedLexicon> unpack_lexicon(std::string_view stream) {
  StreamReader in(stream);
  const std::optional<std::uint16_t> row_count = in.number();
  const std::optional<std::uint8_t> mark_count = in.byte();
  const std::optional<std::uint8_t> degree_count = in.byte();
  if (!row_count || !mark_count || !degree_count) {
    return std::nullopt;
  }
  UnpackedLexicon lexicon;
  lexicon.text.reserve(stream.size() + stream.size() / 4);
  for (std::size_t i = 0; i < *mark_count; ++i) {
    const std::optional<std::string_view> mark = in.text();
    const std::optional<Span> placed = mark ? place(lexicon.text, *mark) : std::nullopt;
    if (!placed) {
      return std::nullopt;
    }
    lexicon.marks.push_back(*placed);
  }
  const std::optional<std::string_view> marks = in.bytes(*row_count);
  const std::optional<std::string_view> words = in.bytes(*row_count);
  const std::optional<std::string_view> gender_marks = in.bytes(*row_count);
  const std::optional<std::string_view> inflections = in.bytes(*row_count);
  if (!marks || !words || !gender_marks || !inflections) {
    return std::nullopt;
  }
  lexicon.rows.resize(*row_count);
  for (std::size_t i = 0; i < lexicon.rows.size(); ++i) {
    Row& row = lexicon.rows[i];
    const auto byte = [i](std::string_view column) { return static_cast<std::uint8_t>(column[i]); };
    if (byte(*marks) >= lexicon.marks.size() ||
        !read_kinds(byte(*words), byte(*gender_marks), byte(*inflections), row)) {
      return std::nullopt;
    }
    row.marks = byte(*marks);
  }
  for (std::size_t i = 0; i < *degree_count; ++i) {
    const std::optional<std::uint16_t> row = in.number();
    const std::optional<std::string_view> comparative = in.text();
    const std::optional<std::string_view> superlative = in.text();
    // In the order of their rows, which entries are looked up by.
    if (!row || *row >= lexicon.rows.size() || (!lexicon.degrees.empty() && *row <= lexicon.degrees.back().row) ||
        !comparative || !superlative) {
      return std::nullopt;
    }
    const std::optional<Span> comparative_span = place(lexicon.text, *comparative);
    const std::optional<Span> superlative_span = place(lexicon.text, *superlative);
    if (!comparative_span || !superlative_span) {
      return std::nullopt;
    }
    lexicon.degrees.push_back({*row, *comparative_span, *superlative_span});
  }
  for (Row& row : lexicon.rows) {
    const std::optional<std::string_view> entry = in.text();
    const std::optional<Span> entry_span = entry ? place(lexicon.text, *entry) : std::nullopt;
    const std::optional<Span> lemma_span =
        entry_span ? place(lexicon.text, headword_of(*entry), *entry_span) : std::nullopt;
    if (!lemma_span) {
      return std::nullopt;
    }
    row.entry = *entry_span;
    row.lemma = *lemma_span;
  }
  for (Row& row : lexicon.rows) {
    const std::optional<std::string_view> meaning = in.text();
    const std::optional<Span> meaning_span = meaning ? place(lexicon.text, *meaning) : std::nullopt;
    if (!meaning_span) {
      return std::nullopt;
    }
    row.meaning = *meaning_span;
  }
  if (!in.at_end()) {
    return std::nullopt;
  }

  const auto text_of = [&lexicon](Span span) { return std::string_view(lexicon.text).substr(span.at, span.size); };
  lexicon.by_lemma.resize(lexicon.rows.size());
  for (std::size_t i = 0; i < lexicon.by_lemma.size(); ++i) {
    lexicon.by_lemma[i] = static_cast<std::uint16_t>(i);
  }
  std::stable_sort(lexicon.by_lemma.begin(), lexicon.by_lemma.end(), [&](std::uint16_t a, std::uint16_t b) {
    return text_of(lexicon.rows[a].lemma) < text_of(lexicon.rows[b].lemma);
  });

  return lexicon;
}

UnpackedMeaningIndex index_meanings(const LexiconTables& tables) {
  // Every word of every meaning, folded, once for each row that has it. The
  // words are sorted by their first eight bytes as one number, then by the
  // rest: the same order as the texts', with few texts compared.
  struct Word {
    std::uint64_t first_bytes = 0;
    Span span;
    std::uint16_t row = 0;
  };
  UnpackedMeaningIndex index;
  std::vector<Word> words;
  for (std::size_t row = 0; row < tables.rows.size(); ++row) {
    const std::string_view meaning = tables.text_of(tables.rows[row].meaning);
    for (const WordPlace& place : meaning_word_places(meaning)) {
      const std::string folded = fold_spanish(meaning.substr(place.at, place.size));
      Word word;
      word.span.at = static_cast<std::uint32_t>(index.text.size()) & 0xFFFFFFU;
      word.span.size = static_cast<std::uint32_t>(std::min(folded.size(), LongestText)) & 0xFFU;
      word.row = static_cast<std::uint16_t>(row);
      for (std::size_t at = 0; at < 8; ++at) {
        const auto byte = at < folded.size() ? static_cast<unsigned char>(folded[at]) : 0U;
        word.first_bytes = word.first_bytes << 8U | byte;
      }
      index.text += folded;
      words.push_back(word);
    }
  }
  const MeaningIndex view = index.index();
  const auto before = [&view](const Word& a, const Word& b) {
    if (a.first_bytes != b.first_bytes) {
      return a.first_bytes < b.first_bytes;
    }
    // No text holds a zero byte: equal first bytes are the same first eight
    // letters, or the same shorter word.
    const std::string_view a_rest = view.text_of(a.span).substr(std::min<std::size_t>(a.span.size, 8));
    const std::string_view b_rest = view.text_of(b.span).substr(std::min<std::size_t>(b.span.size, 8));
    return a_rest < b_rest || (a_rest == b_rest && a.row < b.row);
  };
  std::sort(words.begin(), words.end(), before);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i == 0 || before(words[i - 1], words[i])) {
      index.words.push_back(words[i].span);
      index.rows.push_back(words[i].row);
    }
  }
  return index;
}

}  // namespace vorsa
