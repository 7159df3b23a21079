// The practice screens, drawn from the words' paradigms: a question names a
// form by its identity, the answer is marked against the paradigm's cells,
// and every answer goes into the student's boxes at once.
#include "practice/practice_screens.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "inflection/entry_text.hpp"
#include "practice/marking.hpp"
#include "practice/practice_session.hpp"
#include "practice/round.hpp"
#include "screen/cp437.hpp"
#include "screen/keys.hpp"
#include "screen/layout.hpp"
#include "shell/form_text.hpp"
#include "shell/paradigm_text.hpp"
#include "shell/program.hpp"
#include "shell/widgets.hpp"

namespace vorsa {

using namespace literals;

namespace {

// Runs the practice menu and its screens: three kinds of round, the choice of what to practise,
// and the table of progress. A round gathers its words, lets a Round draw questions from them,
// shows and marks each one, and ends with the forms missed. Questions are indices into the round's
// word list, so that list stays fixed until the end screen is done. The session carries the
// progress and the kept choice and is saved after each answer or change of choice. Menus share
// program.menu_items, which is filled afresh before each one.
constexpr int TextColumn = 8;
constexpr int StatusRow = 37;
constexpr int FormWriterRow = 11;    // the right form, in large letters
constexpr int AnswerWriterRow = 15;  // the student's answer under it
constexpr int MessageRow = 24;
constexpr int DifferingColour = 12;  // the letters of an answer that differ
constexpr int BarColour = 10;
constexpr int BarWidth = 160;

// Puts the text colour back to the ordinary one afterwards, so a caller need not restore it and
// later writing does not inherit this colour.
void write_at(Screen& screen, int row, int column, int text_colour, std::string_view text) {
  screen.set_text_colour(text_colour);
  screen.locate(row, column);
  screen.write(text);
  screen.set_text_colour(colour::text);
}

// Writes a text from `row` on, broken at blanks into lines that end before
// the last column; returns the row after it.
int write_wrapped(Screen& screen, int row, int column, int text_colour, std::string_view text) {
  const auto width = static_cast<std::size_t>(GridColumns - column - 1);
  while (text.size() > width) {
    // The search starts at `width` itself and not one before it, so that a line of exactly `width`
    // characters followed by a blank stays whole.
    std::size_t cut = text.rfind(' ', width);
    if (cut == std::string_view::npos || cut == 0) {
      cut = width;
    }
    write_at(screen, row++, column, text_colour, text.substr(0, cut));
    text.remove_prefix(std::min(text.size(), cut + 1));
  }
  // The last piece is written even when empty, so the row moves on by at least one.
  write_at(screen, row++, column, text_colour, text);
  return row;
}

// "el dativo plural", "la 3ª persona del singular ...": the name of a form
// with its article, as a sentence says it.
std::string with_article(const FormId& id) {
  // The name's beginning decides the article: a person's digit 1 to 3 or "perif" takes "la", any
  // other name "el".
  const std::string name = slot_name(id);
  const bool feminine = !name.empty() && ((name[0] >= '1' && name[0] <= '3') || name.starts_with("perif"));
  return (feminine ? "la " : "el ") + name;
}

void draw_heading(Program& program, std::string_view heading) {
  draw_title_bar(program);
  write_at(program.screen, 3, TextColumn, colour::heading, heading);
}

// The words of a round, each once, from the sources the choice names.
std::vector<PracticeWord> round_words(Program& program, const PracticeSession& session, const PracticeChoice& choice) {
  // The sources are tried in a fixed order and the first word of a name wins, so a later source
  // cannot replace it. Which kinds of word and form are asked is left to the Round, which is given
  // the same choice.
  const PracticeTables tables{program.nominal_tables, program.verbal_tables};
  std::vector<PracticeWord> words;
  const auto add = [&](std::optional<PracticeWord> word) {
    // Reads through `word` without a test, so it may run only after the check for an empty
    // optional; the order of the conditions below sees to that.
    const auto same_name = [&word](const PracticeWord& other) { return other.name == word->name; };
    if (word && !word->paradigm.cells.empty() && std::none_of(words.begin(), words.end(), same_name)) {
      words.push_back(std::move(*word));
    }
  };
  if (choice.has(ChoiceOption::current_noun)) {
    add(word_of_noun(program.noun, tables));
  }
  if (choice.has(ChoiceOption::current_verb)) {
    add(word_of_verb(program.verb, tables));
  }
  if (choice.has(ChoiceOption::typed_words)) {
    // Goes from the end of the list to its start, so of two records giving the same name the later
    // one is used.
    for (auto record = session.progress.typed_words.rbegin(); record != session.progress.typed_words.rend(); ++record) {
      add(word_of_record(*record, tables));
    }
  }
  if (choice.has(ChoiceOption::examples)) {
    for (PracticeWord& word : example_words(tables)) {
      add(std::move(word));
    }
  }
  if (choice.has(ChoiceOption::irregular_words)) {
    for (PracticeWord& word : irregular_words(tables)) {
      add(std::move(word));
    }
  }
  return words;
}

// Adds the count of rounds to the session's seed and then raises the count, so each round starts
// from another number: seed 100 with 3 rounds behind it starts the shuffler at 103, and the next
// round at 104.
std::uint64_t next_round_seed(PracticeSession& session) {
  Shuffler shuffler(session.seed + static_cast<std::uint64_t>(session.rounds));
  ++session.rounds;
  return shuffler.next();
}

// The question's number is passed in because the status is drawn again after the answer, when
// asked() has already gone up but the same question is still on the screen.
void draw_status(Screen& screen, const Round& round, int number) {
  std::string text = " Pregunta " + std::to_string(number);
  if (round.length() != 0) {
    text += " de " + std::to_string(round.length());
  }
  text += "    Aciertos: " + std::to_string(round.right()) + " de " + std::to_string(round.asked()) +
          "    ESC: terminar la ronda";
  // Padding to the full width makes one unbroken bar and covers whatever a longer status left
  // behind.
  text.resize(GridColumns - 1, ' ');
  write_at(screen, StatusRow, 1, colour::title_bar, text);
}

// The answer in large letters, the letters that differ in their own colour.
void write_marked_answer(Program& program, const std::string& answer, const std::vector<bool>& differs) {
  VectorWriter& writer = program.writer;
  // The empty text sets the place and the font; the runs after it give a colour alone and so
  // follow on from one another.
  writer.write_vector_text(Layout().row(AnswerWriterRow).column(TextColumn).style(program.settings.font_code), "");
  std::size_t start = 0;
  while (start < answer.size()) {
    std::size_t end = start;
    while (end < answer.size() && differs[end] == differs[start]) {
      ++end;
    }
    writer.write_vector_text(Layout().colour(differs[start] ? DifferingColour : colour::text),
                             answer.substr(start, end - start));
    start = end;
  }
}

// Tells the round first, then the student's progress, and saves at once, so that an answer
// survives even if the round is left straight after it.
void note_answer(PracticeSession& session, Round& round, const PracticeWord& word, const Question& question,
                 bool right) {
  round.answered(question, right);
  record_answer(session.progress, word.name, key_text(word.paradigm.cells[question.cell].id), right, session.today);
  session.keep();
}

// One question of "Escribir formas"; false when the student leaves the round.
bool ask_to_write(Program& program, PracticeSession& session, Round& round, const PracticeWord& word,
                  const Question& question) {
  Screen& screen = program.screen;
  const ParadigmCell& cell = word.paradigm.cells[question.cell];
  // Taken before the answer is noted, because noting it raises asked(); the first question has 0
  // asked and so number 1.
  const int number = round.asked() + 1;
  draw_heading(program, "Escribir formas");
  write_at(screen, 5, TextColumn, colour::heading, word.name + ":");
  write_wrapped(screen, 6, TextColumn, colour::text, slot_name(cell.id));
  draw_status(screen, round, number);
  write_at(screen, 9, TextColumn, colour::text, "Escribe la forma:  ");
  screen.set_text_colour(colour::emphasis);
  const TypedLine typed = screen.read_line(entry_character);
  screen.set_text_colour(colour::text);
  // Leaving at the prompt comes before the marking, so the open question is neither counted nor
  // recorded.
  if (typed.left) {
    return false;
  }
  const Marking marking = mark_answer(word.paradigm, cell, typed.text);
  note_answer(session, round, word, question, marking.right);
  // The right form appears whether the answer was right or not; the student's own is written under
  // it just when it was wrong, for comparison.
  write_form(program.writer, Layout().row(FormWriterRow).column(TextColumn).style(program.settings.font_code),
             cell.form);
  if (marking.right) {
    write_at(screen, MessageRow, TextColumn, colour::emphasis, "¡Bien!"_cp);
  } else {
    // An empty answer is shown as a dash with a single flag made for it, since write_marked_answer
    // reads one flag for each letter.
    write_marked_answer(program, typed.text.empty() ? std::string("-") : typed.text,
                        typed.text.empty() ? std::vector<bool>{true} : marking.differs);
    std::string message = "No es eso.";
    if (marking.other_form) {
      message += " Eso es " + with_article(*marking.other_form) + ".";
    }
    write_wrapped(screen, MessageRow, TextColumn, colour::emphasis, message);
  }
  // Shown after a right answer too, so the student learns the other accepted forms either way.
  if (!cell.alternatives.empty()) {
    std::string also = "También vale:"_cp.str();
    for (const Form& alternative : cell.alternatives) {
      also += " " + alternative.whole();
    }
    write_at(screen, MessageRow + 2, TextColumn, colour::text, also);
  }
  draw_status(screen, round, number);
  write_at(screen, MessageRow + 4, TextColumn, colour::text, "Pulsa una tecla para seguir; ESC termina la ronda.");
  // By now the answer is already counted and saved; ESC here ends the round without undoing it.
  return key::last_byte(screen.read_key()) != key::escape;
}

void show_round_end(Program& program, const Round& round, const std::vector<PracticeWord>& words) {
  Screen& screen = program.screen;
  draw_heading(program, "Fin de la ronda");
  write_at(screen, 5, TextColumn, colour::emphasis,
           std::to_string(round.right()) + " de " + std::to_string(round.asked()));
  if (!round.missed().empty()) {
    write_at(screen, 7, TextColumn, colour::text, "Formas falladas:");
    int row = 9;
    for (const Question& missed : round.missed()) {
      // The last row used is 34, which keeps the list clear of the prompt on row 36. Starting from
      // row 9 that makes room for 26 forms; further ones are left off.
      if (row > StatusRow - 3) {
        break;
      }
      const PracticeWord& word = words[missed.word];
      const ParadigmCell& cell = word.paradigm.cells[missed.cell];
      // The right form first, then what it is, cut to the line.
      const std::string form = cell.form.whole();
      write_at(screen, row, TextColumn, colour::heading, form);
      // Two blank columns follow the form: one of 6 letters starts at column 8 and its description
      // at 16. The size counts letters because CP437 uses one byte for each.
      const int column = TextColumn + static_cast<int>(form.size()) + 2;
      const std::string what = "(" + word.name + ": " + slot_name(cell.id) + ")";
      write_at(screen, row, column, colour::text, what.substr(0, static_cast<std::size_t>(GridColumns - column - 1)));
      ++row;
    }
  }
  write_at(screen, StatusRow - 1, TextColumn, colour::text, "Pulsa una tecla para volver.");
  screen.read_key();
}

void say_nothing_to_practise(Program& program) {
  draw_heading(program, "Practicar");
  say_and_wait(program.screen, 6, "No hay formas que practicar con lo elegido en \"Qué practicar\"."_cp);
}

// The whole course of a writing round. The choice is copied at the start, and the words are
// declared before the Round and stay unchanged, because both the questions and the list of missed
// forms point into them by index.
void write_forms(Program& program, PracticeSession& session) {
  const PracticeChoice choice = session.choice();
  const std::vector<PracticeWord> words = round_words(program, session, choice);
  Round round(words, choice, session.progress, session.today, next_round_seed(session), choice.round_length);
  // The first question is taken outside the loop to tell a choice that leaves nothing to ask from
  // a round that has come to its end.
  std::optional<Question> question = round.next();
  if (!question) {
    say_nothing_to_practise(program);
    return;
  }
  // Stops when the round has no more questions or the student leaves; the end screen follows in
  // both cases.
  while (question && ask_to_write(program, session, round, words[question->word], *question)) {
    question = round.next();
  }
  show_round_end(program, round, words);
}

// ---- Reconocer formas -----------------------------------------------------------

// The forms whose every reading a student names through the menus: case
// forms of nouns and adjectives and the finite forms of one word.
// The locative is left out: the tables give it to every noun of the first
// two declensions, grammars only to towns and a few words.
bool recognisable(const FormId& id) {
  // A finite form that carries a gender is left out, because the menus for a verb ask for person
  // and number, tense, mood and voice and could never name it.
  return (id.kind == FormKind::declined && id.grammatical_case != Case::locative) ||
         (id.kind == FormKind::finite && id.gender == Gender::none);
}

// The menus of a reading, one part of the identity each: a verb's person
// and number, tense, mood and voice; a noun's case, number and gender.
enum class ReadingPart { person_number, tense, mood, voice, grammatical_case, number, gender };
constexpr std::array<ReadingPart, 4> VerbReadingParts = {ReadingPart::person_number, ReadingPart::tense,
                                                         ReadingPart::mood, ReadingPart::voice};
constexpr std::array<ReadingPart, 3> NounReadingParts = {ReadingPart::grammatical_case, ReadingPart::number,
                                                         ReadingPart::gender};

// `from`'s value of the part written into `into`.
void copy_part(ReadingPart part, const FormId& from, FormId& into) {
  switch (part) {
    case ReadingPart::person_number:
      into.person = from.person;
      into.number = from.number;
      break;
    case ReadingPart::tense: into.tense = from.tense; break;
    case ReadingPart::mood: into.mood = from.mood; break;
    case ReadingPart::voice: into.voice = from.voice; break;
    case ReadingPart::grammatical_case: into.grammatical_case = from.grammatical_case; break;
    case ReadingPart::number: into.number = from.number; break;
    case ReadingPart::gender: into.gender = from.gender; break;
  }
}

// `value` holds a kind and this one part, the rest being at their defaults, so the naming
// functions are given nothing else to put into the label.
std::string part_label(ReadingPart part, const FormId& value) {
  switch (part) {
    case ReadingPart::person_number: {
      const std::string name = slot_name(value);  // "1ª persona del singular, ..."
      // Keeps what stands before the first comma; with no comma the whole name is kept.
      return name.substr(0, name.find(','));
    }
    case ReadingPart::voice:
      return value.voice == FormVoice::active    ? "voz activa"
             : value.voice == FormVoice::passive ? "voz pasiva"
                                                 : "voz deponente";
    case ReadingPart::number: return value.number == Number::plural ? "plural" : "singular";
    case ReadingPart::gender: return slot_name(value);
    case ReadingPart::grammatical_case: return case_name(value);
    // The value has either a tense or a mood set and not both, so one call serves the two menus.
    case ReadingPart::tense:
    case ReadingPart::mood: return tense_name(value);
  }
  return "";
}

std::string_view part_heading(ReadingPart part) {
  switch (part) {
    // The accented letters are CP437 bytes: A3 is ú and 82 is é. A hex escape takes in every hex
    // digit after it, so the letter that follows must not be one of a to f, or the string has to
    // be split.
    case ReadingPart::person_number: return "Persona y n\xa3mero";
    case ReadingPart::tense: return "Tiempo";
    case ReadingPart::mood: return "Modo";
    case ReadingPart::voice: return "Voz";
    case ReadingPart::grammatical_case: return "Caso";
    case ReadingPart::number: return "N\xa3mero";
    case ReadingPart::gender: return "G\x82nero";
  }
  return "";
}

// A reading chosen part by part from the values the paradigm has; a part
// with one value is not asked. nullopt when the student goes back.
std::optional<FormId> choose_reading(Program& program, const Paradigm& paradigm) {
  FormId id;
  const bool verb = paradigm.word.kind == WordKind::verb;
  id.kind = verb ? FormKind::finite : FormKind::declined;
  const std::span<const ReadingPart> parts =
      verb ? std::span<const ReadingPart>(VerbReadingParts) : std::span<const ReadingPart>(NounReadingParts);
  for (const ReadingPart part : parts) {
    std::vector<FormId> values;
    for (const ParadigmCell& cell : paradigm.cells) {
      // Blank but for the kind and the part in question, so that many cells fall together into one
      // value: the cells of a noun in all its cases give just two for the number menu, singular
      // and plural.
      FormId value;
      value.kind = id.kind;
      copy_part(part, cell.id, value);
      if (recognisable(cell.id) && std::find(values.begin(), values.end(), value) == values.end()) {
        values.push_back(value);
      }
    }
    // Singular before plural, as the tables go.
    std::sort(values.begin(), values.end(), [](const FormId& a, const FormId& b) {
      // Values differ in one part alone, so the order of the fields matters for person and number:
      // with number first, the three persons of the singular come before those of the plural.
      return std::tie(a.number, a.person, a.tense, a.mood, a.voice, a.grammatical_case, a.gender) <
             std::tie(b.number, b.person, b.tense, b.mood, b.voice, b.grammatical_case, b.gender);
    });
    // Filled in silently, so a noun of a single gender brings up no gender menu.
    if (values.size() == 1) {
      copy_part(part, values.front(), id);
      continue;
    }
    MenuItems& items = program.menu_items;
    items[0] = std::string(part_heading(part));
    items[1] = "Volver";
    // Two places go to the heading and \"Volver\", and the values shown are limited to the places
    // left, so the loop cannot write past the end of the items.
    const std::size_t count = std::min(values.size(), items.size() - 2);
    for (std::size_t i = 0; i < count; ++i) {
      items[i + 2] = part_label(part, values[i]);
    }
    int selection = 2;
    draw_title_bar(program);
    // The heading is not counted, hence one more than the values. The menu answers 1 for
    // \"Volver\" and 2 for the first value, which is why values sit at i + 2 and are fetched at
    // chosen - 2.
    const int chosen = option_menu(program, static_cast<int>(count) + 1, selection, 40);
    if (chosen == 1) {
      // Going back at any of the menus drops the whole reading, with the parts already chosen.
      return std::nullopt;
    }
    copy_part(part, values[static_cast<std::size_t>(chosen - 2)], id);
  }
  return id;
}

// Moves the caller's `row` past what it writes, so that lists follow one another; an empty list
// writes no title and takes no row.
void write_reading_list(Screen& screen, int& row, std::string_view title, const std::vector<FormId>& ids,
                        int text_colour) {
  if (ids.empty()) {
    return;
  }
  write_at(screen, row++, TextColumn, colour::text, title);
  for (const FormId& id : ids) {
    write_at(screen, row++, TextColumn + 2, text_colour, slot_name(id));
  }
}

// One question of "Reconocer formas"; false when the student leaves.
bool ask_to_recognise(Program& program, PracticeSession& session, Round& round, const PracticeWord& word,
                      const Question& question) {
  Screen& screen = program.screen;
  const ParadigmCell& cell = word.paradigm.cells[question.cell];
  // Every reading that this spelling has in the paradigm, not just the cell the question came
  // from. Those the menus cannot express are left out, as the student could never give them.
  std::vector<FormId> truth;
  for (const FormId& id : readings(word.paradigm, cell.form.whole())) {
    if (recognisable(id)) {
      truth.push_back(id);
    }
  }
  std::vector<FormId> given;
  const int number = round.asked() + 1;
  // Each turn draws the screen again from `given`, so adding or removing a reading needs no
  // drawing of its own.
  for (;;) {
    draw_heading(program, "Reconocer formas");
    write_at(screen, 5, TextColumn, colour::heading, word.name);
    write_form(program.writer, Layout().row(6).column(TextColumn).style(program.settings.font_code), cell.form);
    std::string list = "Tus lecturas:";
    for (const FormId& id : given) {
      // The colon still at the end marks the first reading, which gets a blank before it; later
      // ones are set off with a semicolon.
      list += (list.back() == ':' ? " " : "; ") + slot_name(id);
    }
    write_at(screen, 10, TextColumn, colour::text, list.substr(0, GridColumns - TextColumn - 1));
    draw_status(screen, round, number);
    MenuItems& items = program.menu_items;
    items[0] = "Todas las lecturas de la forma";
    items[1] = "Terminar la ronda";
    items[2] = "Ya están todas"_cp.str();
    items[3] = "Añadir una lectura"_cp.str();
    items[4] = "Quitar la última"_cp.str();
    // With nothing given yet the menu starts on adding a reading and hides the item that removes
    // one; afterwards it starts on being finished.
    int selection = given.empty() ? 3 : 2;
    const int chosen = option_menu(program, given.empty() ? 3 : 4, selection, 34);
    if (chosen == 1) {
      // Leaving from this menu records nothing, even if readings were already given.
      return false;
    }
    if (chosen == 2) {
      break;
    }
    if (chosen == 4) {
      // The list cannot be empty here, because the fourth item is offered only when a reading has
      // been given.
      given.pop_back();
      continue;
    }
    if (const auto reading = choose_reading(program, word.paradigm)) {
      // A reading given twice is taken once, so it neither fills the list nor appears twice among
      // the results.
      if (std::find(given.begin(), given.end(), *reading) == given.end()) {
        given.push_back(*reading);
      }
    }
  }
  // Sorts the readings into three lists: if the form is A and B and the student gave B and C, then
  // B is found, A missed and C wrong. The answer is right only when nothing is missed and nothing
  // wrong.
  std::vector<FormId> found;
  std::vector<FormId> missed;
  std::vector<FormId> wrong;
  for (const FormId& id : truth) {
    (std::find(given.begin(), given.end(), id) != given.end() ? found : missed).push_back(id);
  }
  for (const FormId& id : given) {
    if (std::find(truth.begin(), truth.end(), id) == truth.end()) {
      wrong.push_back(id);
    }
  }
  const bool right = missed.empty() && wrong.empty();
  // The one result goes to the cell the question came from; the other readings of the same
  // spelling get no record of their own.
  note_answer(session, round, word, question, right);
  draw_heading(program, "Reconocer formas");
  write_at(screen, 5, TextColumn, colour::heading, word.name);
  write_form(program.writer, Layout().row(6).column(TextColumn).style(program.settings.font_code), cell.form);
  int row = 10;
  if (right) {
    write_at(screen, row++, TextColumn, colour::emphasis, "¡Bien! Están todas."_cp);
  }
  write_reading_list(screen, row, "Encontradas:", found, colour::heading);
  write_reading_list(screen, row, "Te faltan:", missed, colour::emphasis);
  write_reading_list(screen, row, "No lo es:", wrong, DifferingColour);
  draw_status(screen, round, number);
  write_at(screen, StatusRow - 2, TextColumn, colour::text, "Pulsa una tecla para seguir; ESC termina la ronda.");
  return key::last_byte(screen.read_key()) != key::escape;
}

// Follows the same course as write_forms, but hands the Round the test `recognisable`, so that no
// question is drawn whose own cell the reading menus cannot name.
void recognise_forms(Program& program, PracticeSession& session) {
  const PracticeChoice choice = session.choice();
  const std::vector<PracticeWord> words = round_words(program, session, choice);
  Round round(words, choice, session.progress, session.today, next_round_seed(session), choice.round_length,
              recognisable);
  std::optional<Question> question = round.next();
  if (!question) {
    say_nothing_to_practise(program);
    return;
  }
  while (question && ask_to_recognise(program, session, round, words[question->word], *question)) {
    question = round.next();
  }
  show_round_end(program, round, words);
}

// ---- Completar una tabla --------------------------------------------------------

bool completable(const FormId& id) {
  return (id.kind == FormKind::declined && id.grammatical_case != Case::locative) ||
         (id.kind == FormKind::finite && id.gender == Gender::none);
}

// One column of a table to be filled in. `rows` and `cells` run in step, rows[i] giving the label
// and cells[i] the index of the form. The pointers lead into the paradigm's blocks, so a Column
// must not outlive it; `block` stays null when nothing was found.
struct Column {
  const ParadigmBlock* block = nullptr;
  std::size_t column = 0;
  std::vector<const ParadigmRow*> rows;
  std::vector<std::size_t> cells;
};

// The column of a table that holds a cell: for a declension the cases of its
// number, for a conjugation every person of its tense.
Column column_of(const Paradigm& paradigm, std::size_t cell_index) {
  const FormId& asked = paradigm.cells[cell_index].id;
  for (const ParadigmBlock& block : paradigm.blocks) {
    for (const ParadigmRow& row : block.rows) {
      for (std::size_t c = 0; c < row.cells.size(); ++c) {
        // A row may have no form in a column; an empty place compares unequal to every index and
        // is passed over.
        if (row.cells[c] != cell_index) {
          continue;
        }
        Column column{&block, c, {}, {}};
        for (const ParadigmRow& other : block.rows) {
          // Leaves out blank rows, rows too short to reach this column and places without a form,
          // so every field shown has an answer.
          if (other.blank || c >= other.cells.size() || !other.cells[c]) {
            continue;
          }
          const FormId& id = paradigm.cells[*other.cells[c]].id;
          // Where singular and plural share a column, a declined form takes the rows of its own
          // number alone: a question on a dative plural brings up the plural cases. A conjugation
          // keeps both numbers.
          if (completable(id) && (asked.kind != FormKind::declined || id.number == asked.number)) {
            column.rows.push_back(&other);
            column.cells.push_back(*other.cells[c]);
          }
        }
        return column;
      }
    }
  }
  return {};
}

constexpr int FieldColumn = 30;
// Fields stand on every second row, so field r is on row 8 + 2r: the first on 8, the sixth on 18.
constexpr int FirstFieldRow = 8;
constexpr int FieldWidth = 24;

// Draws a field over its whole width of 24, so letters removed from the answer disappear. The
// current one is filled with underscores and has the CP437 arrow two columns to its left; for the
// others a blank wipes that arrow out.
void draw_field(Screen& screen, int row, const std::string& text, bool current) {
  write_at(screen, row, FieldColumn - 2, colour::highlight, current ? "\x10" : " ");
  std::string shown = text;
  shown.resize(FieldWidth, current ? '_' : ' ');
  write_at(screen, row, FieldColumn, current ? colour::highlight : colour::emphasis, shown);
}

// One column to fill; false when the student leaves.
bool complete_column(Program& program, PracticeSession& session, Round& round, const PracticeWord& word,
                     const Question& question) {
  Screen& screen = program.screen;
  const Paradigm& paradigm = word.paradigm;
  const Column column = column_of(paradigm, question.cell);
  if (column.cells.empty()) {
    return true;
  }
  const int number = round.asked() + 1;
  draw_heading(program, "Completar una tabla");
  write_at(screen, 5, TextColumn, colour::heading, word.name);
  // The caption joins the block's heading, the column's label and, for a declined form, the
  // number, with two blanks between those that are not empty.
  std::string caption = block_heading(*column.block, paradigm, program.verbal_tables);
  const std::vector<std::string> labels = column_labels(*column.block, program.verbal_tables);
  if (column.column < labels.size() && !labels[column.column].empty()) {
    caption += (caption.empty() ? "" : "  ") + labels[column.column];
  }
  const FormId& asked = paradigm.cells[question.cell].id;
  if (asked.kind == FormKind::declined) {
    caption += (caption.empty() ? "" : "  ") + std::string(asked.number == Number::plural ? "plural" : "singular");
  }
  write_at(screen, 6, TextColumn, colour::text, caption);
  // One answer for each cell of the column, under the same index, so rows, cells and answers are
  // read together from here on.
  std::vector<std::string> answers(column.cells.size());
  for (std::size_t r = 0; r < column.rows.size(); ++r) {
    write_at(screen, FirstFieldRow + 2 * static_cast<int>(r), TextColumn, colour::text,
             row_label(*column.block, *column.rows[r], paradigm, program.nominal_tables, program.verbal_tables));
    draw_field(screen, FirstFieldRow + 2 * static_cast<int>(r), "", r == 0);
  }
  draw_status(screen, round, number);
  write_at(screen, StatusRow - 2, TextColumn, colour::text,
           "Escribe cada forma; las flechas cambian de casilla; ENTER en la \xa3ltima corrige.");
  std::size_t current = 0;
  for (;;) {
    // This name hides the function key_text inside the loop; the call after the loop reaches the
    // function again.
    const std::string key_text = screen.read_key();
    const unsigned char last = key::last_byte(key_text);
    std::size_t moved_to = current;
    // Extended keys are taken first and never fall through to the tests below, where their last
    // byte could pass for an ordinary key.
    if (key::is_extended(key_text)) {
      if (last == key::up) {
        // The arrows go round: up from field 0 leads to the last one. The separate case avoids
        // taking 1 from an unsigned 0.
        moved_to = current == 0 ? answers.size() - 1 : current - 1;
      } else if (last == key::down) {
        moved_to = (current + 1) % answers.size();
      }
    } else if (last == key::escape) {
      // Leaves with no cell recorded and the round not told, however many fields were filled.
      return false;
    } else if (last == key::enter || last == key::tab) {
      // ENTER on the last field ends the typing, while TAB there goes back to the first: with 6
      // fields, from 5 it gives (5 + 1) % 6 = 0.
      if (last == key::enter && current + 1 == answers.size()) {
        break;
      }
      moved_to = (current + 1) % answers.size();
    } else if (last == key::backspace) {
      if (!answers[current].empty()) {
        answers[current].pop_back();
      }
    } else if (key_text.size() == 1) {
      const char kept = entry_character(key_text[0]);
      // At most 23 letters fit, one less than the field, so that an underscore remains to show
      // where typing goes on. A character that entry_character turns into 0 is ignored.
      if (kept != 0 && answers[current].size() < FieldWidth - 1) {
        answers[current] += kept;
      }
    }
    const int row = FirstFieldRow + 2 * static_cast<int>(current);
    if (moved_to != current) {
      // The field being left must be drawn without its mark before `current` changes, or two
      // fields would look current.
      draw_field(screen, row, answers[current], false);
      current = moved_to;
    }
    draw_field(screen, FirstFieldRow + 2 * static_cast<int>(current), answers[current], true);
  }
  int right = 0;
  // Each form of the column goes into the progress with its own result, so a single slip does not
  // spoil the record of the others.
  for (std::size_t r = 0; r < column.cells.size(); ++r) {
    const ParadigmCell& cell = paradigm.cells[column.cells[r]];
    const bool good = accepts(cell, answers[r]);
    right += good ? 1 : 0;
    record_answer(session.progress, word.name, key_text(cell.id), good, session.today);
    const int row = FirstFieldRow + 2 * static_cast<int>(r);
    draw_field(screen, row, answers[r], false);
    write_at(screen, row, FieldColumn + FieldWidth + 2, good ? colour::heading : DifferingColour,
             good ? std::string("bien") : cell.form.whole());
  }
  const bool all_right = right == static_cast<int>(column.cells.size());
  // For the round the whole column is one question, right only if every field is. note_answer is
  // not used here because it would record the asked cell a second time.
  round.answered(question, all_right);
  session.keep();
  draw_status(screen, round, number);
  std::string result = std::to_string(right) + " de " + std::to_string(column.cells.size()) +
                       " formas.  Pulsa una tecla para seguir; ESC termina la ronda.";
  result.resize(GridColumns - TextColumn - 1, ' ');  // over the hint it replaces
  write_at(screen, StatusRow - 2, TextColumn, colour::emphasis, result);
  return key::last_byte(screen.read_key()) != key::escape;
}

void complete_tables(Program& program, PracticeSession& session) {
  const PracticeChoice choice = session.choice();
  const std::vector<PracticeWord> words = round_words(program, session, choice);
  Round round(words, choice, session.progress, session.today, next_round_seed(session), choice.round_length,
              completable);
  std::optional<Question> question = round.next();
  if (!question) {
    say_nothing_to_practise(program);
    return;
  }
  while (question && complete_column(program, session, round, words[question->word], *question)) {
    question = round.next();
  }
  show_round_end(program, round, words);
}

// ---- Qué practicar --------------------------------------------------------------

struct ChoiceGroup {
  std::string_view name;  // UTF-8
  ChoiceOption first;
  ChoiceOption last;
};
// Together the three runs cover all 31 options, numbers 0 to 4, 5 to 16 and 17 to 30. An option
// added after the last of them would appear in no menu until a run is extended.
constexpr std::array<ChoiceGroup, 3> ChoiceGroups = {{
    {"Palabras", ChoiceOption::current_noun, ChoiceOption::typed_words},
    {"Clases de palabras", ChoiceOption::first_declension, ChoiceOption::irregular_verbs},
    {"Formas", ChoiceOption::singular, ChoiceOption::non_finite},
}};

// Shows one group as a list of ticks and flips the one picked, until the student goes back. The
// choice is read from the session at each turn, so the ticks show what is stored.
void choose_group(Program& program, PracticeSession& session, const ChoiceGroup& group) {
  int selection = 2;
  for (;;) {
    PracticeChoice choice = session.choice();
    MenuItems& items = program.menu_items;
    items[0] = utf8_to_cp437(group.name);
    items[1] = "Volver";
    const auto first = static_cast<std::size_t>(group.first);
    const auto last = static_cast<std::size_t>(group.last);
    for (std::size_t option = first; option <= last; ++option) {
      const ChoiceOptionName& name = ChoiceOptionNames[option];
      // Options are placed from the third item on: plural, number 18 in a group that starts at 17,
      // becomes item 3, and a pick of 3 leads back to 17 + 3 - 2 = 18.
      items[option - first + 2] = std::string(choice.has(name.option) ? "[x] " : "[ ] ") + utf8_to_cp437(name.label);
    }
    draw_title_bar(program);
    // The count takes in \"Volver\": for the forms, 30 - 17 + 2 = 15, that is 14 options and the
    // way back.
    const int chosen = option_menu(program, static_cast<int>(last - first + 2), selection, 36);
    if (chosen == 1) {
      return;
    }
    const ChoiceOption option = ChoiceOptionNames[first + static_cast<std::size_t>(chosen - 2)].option;
    choice.set(option, !choice.has(option));
    // The choice is stored as its text inside the progress, so saving the session saves both
    // together.
    session.progress.choice_text = choice_text(choice);
    session.keep();
  }
}

std::string length_label(int length) {
  return length == 0 ? std::string("Preguntas por ronda: sin fin") : "Preguntas por ronda: " + std::to_string(length);
}

void choose_what_to_practise(Program& program, PracticeSession& session) {
  int selection = 2;
  for (;;) {
    PracticeChoice choice = session.choice();
    MenuItems& items = program.menu_items;
    items[0] = "Qué practicar"_cp.str();
    items[1] = "Volver";
    for (std::size_t g = 0; g < ChoiceGroups.size(); ++g) {
      items[g + 2] = utf8_to_cp437(ChoiceGroups[g].name);
    }
    items[ChoiceGroups.size() + 2] = length_label(choice.round_length);
    draw_title_bar(program);
    const int chosen = option_menu(program, static_cast<int>(ChoiceGroups.size()) + 2, selection, 34);
    if (chosen == 1) {
      return;
    }
    // The length comes after the groups: with three of them it is item 5, and items 2 to 4 open a
    // group.
    if (chosen == static_cast<int>(ChoiceGroups.size()) + 2) {
      const auto* at = std::find(RoundLengths.begin(), RoundLengths.end(), choice.round_length);
      // Picking the length moves to the next one listed and from the last to the first: 10 at
      // index 1 leads to 20, and 0 at index 3 to (3 + 1) % 4 = 0, which is 5. A length not in the
      // list starts again at 5.
      const std::size_t next = at == RoundLengths.end() ? 0 : (at - RoundLengths.begin() + 1) % RoundLengths.size();
      choice.round_length = RoundLengths[next];
      session.progress.choice_text = choice_text(choice);
      session.keep();
      continue;
    }
    choose_group(program, session, ChoiceGroups[static_cast<std::size_t>(chosen - 2)]);
  }
}

// ---- Mi progreso ----------------------------------------------------------------

// The group of forms a key belongs to: a noun's number, a verb's tense, the
// non-finite forms.
std::string group_of(const FormId& id) {
  switch (id.kind) {
    case FormKind::declined: return id.number == Number::plural ? "plural" : "singular";
    case FormKind::finite:
    case FormKind::periphrastic: {
      // A fresh identity with nothing but the tense makes the name leave out mood and voice, so
      // that all forms of one tense gather in one group.
      FormId tense;
      tense.tense = id.tense;
      return tense_name(tense);
    }
    default: return "formas nominales";
  }
}

// The totals of one group of forms of one word; `next` is the earliest day on which any of its
// forms is due.
struct GroupProgress {
  std::string name;
  int asked = 0;
  int right = 0;
  Day next = 0;
};

std::vector<GroupProgress> group_progress(const Progress& progress) {
  std::vector<GroupProgress> groups;
  for (const auto& [word, forms] : progress.boxes) {
    // The search for a group starts at this word's own first one. Two words that look alike once
    // cut at the comma therefore keep separate groups.
    const std::size_t first = groups.size();
    for (const auto& [key, box] : forms) {
      const auto id = parse_key(key);
      if (!id) {
        // A key that cannot be read as a form is left out of the totals, and the rest of the word
        // still counts.
        continue;
      }
      // The word is cut at its first comma: \"rosa, -ae f.\" and a plural form give \"rosa:
      // plural\".
      const std::string name = word.substr(0, word.find(',')) + ": " + group_of(*id);
      auto group = std::find_if(groups.begin() + static_cast<long>(first), groups.end(),
                                [&](const GroupProgress& g) { return g.name == name; });
      if (group == groups.end()) {
        // Starts with this form's own day; a start of 0 would win every comparison with a later
        // day below.
        groups.push_back({name, 0, 0, box.due});
        group = groups.end() - 1;
      }
      group->asked += box.asked;
      group->right += box.right;
      group->next = std::min(group->next, box.due);
    }
  }
  return groups;
}

// When a group comes back, from today: the same words whatever the day.
std::string comes_back(Day days) {
  if (days <= 0) {
    return "hoy";
  }
  return days == 1 ? "mañana"_cp.str() : "en " + std::to_string(days) + " días"_cp.str();
}

void show_progress(Program& program, const PracticeSession& session) {
  Screen& screen = program.screen;
  const std::vector<GroupProgress> groups = group_progress(session.progress);
  constexpr int FirstRow = 6;
  // Rows 6 to 33 hold the groups, clear of the prompt on row 36.
  constexpr int RowsAPage = 28;
  std::size_t first = 0;
  for (;;) {
    draw_heading(program, "Mi progreso");
    if (groups.empty()) {
      write_at(screen, FirstRow, TextColumn, colour::text, "Aún no has practicado."_cp);
    } else {
      write_at(screen, FirstRow - 1, TextColumn, colour::text,
               "Grupo                                 preguntas aciertos  vuelve");
    }
    for (std::size_t g = first; g < groups.size() && g < first + RowsAPage; ++g) {
      const GroupProgress& group = groups[g];
      const int row = FirstRow + static_cast<int>(g - first);
      // Cut to 36 letters and then filled to 38, so a long name still leaves two blanks before the
      // figures.
      std::string line = group.name.substr(0, 36);
      line.resize(38, ' ');
      std::string asked = std::to_string(group.asked);
      std::string right = std::to_string(group.right);
      // Right-aligns the figure in 8 places; the min keeps the unsigned subtraction from wrapping
      // when the number is longer than that.
      line += std::string(8 - std::min<std::size_t>(8, asked.size()), ' ') + asked;
      line += std::string(9 - std::min<std::size_t>(9, right.size()), ' ') + right + "  ";
      line += comes_back(group.next - session.today);
      write_at(screen, row, TextColumn, colour::text, line);
      // The bar: the share of right answers inside a frame of the whole.
      const int x_px = (TextColumn + static_cast<int>(line.size()) + 1) * CellWidth;
      const int y_px = (row - 1) * CellHeight + 3;
      // Multiplied before dividing, since the share alone would round down to 0: 3 right of 4
      // gives 160 * 3 / 4 = 120 pixels. A group with nothing asked gets 0 and no division.
      const int filled_px = group.asked == 0 ? 0 : BarWidth * group.right / group.asked;
      screen.draw_box(x_px, y_px, x_px + BarWidth, y_px + CellHeight - 6, colour::frame, false);
      if (filled_px > 0) {
        screen.draw_box(x_px, y_px, x_px + filled_px, y_px + CellHeight - 6, BarColour, true);
      }
    }
    const bool more = first + RowsAPage < groups.size();
    write_at(screen, StatusRow - 1, TextColumn, colour::text,
             more ? "\x19 o AvP\xa0g: m\xa0s grupos;  otra tecla: volver." : "Pulsa una tecla para volver.");
    const std::string key_text = screen.read_key();
    const unsigned char last = key::last_byte(key_text);
    // Down and page down turn the page while more groups follow; any other key, and on the last
    // page every key, goes back to the menu.
    if (!(more && key::is_extended(key_text) && (last == key::down || last == key::page_down))) {
      return;
    }
    first += RowsAPage;
  }
}

}  // namespace

// The entry to all the practice screens. It first adds the current noun and verb to the typed
// words, so that a round started from here can already draw on them, and then shows the menu until
// the student goes back.
void show_practice_menu(Program& program, PracticeSession& session) {
  // The current words join the words typed before.
  const PracticeTables tables{program.nominal_tables, program.verbal_tables};
  bool changed = false;
  for (const auto& word : {word_of_noun(program.noun, tables), word_of_verb(program.verb, tables)}) {
    // A current word may be missing or may carry no record to keep; either is passed over.
    if (word && word->record) {
      // The call stands before the `||` on purpose: the other way round, a first word that changed
      // the list would keep the second from being added.
      changed = keep_typed_word(session.progress, *word->record) || changed;
    }
  }
  if (changed) {
    session.keep();
  }
  int selection = 2;
  for (;;) {
    draw_title_bar(program);
    // Filled again at every turn, because the screens opened from here put their own texts into
    // the same items.
    program.menu_items[0] = "Practicar";
    MenuItems& items = program.menu_items;
    items[1] = "Menú  principal"_cp.str();
    items[2] = "Escribir  formas";
    items[3] = "Reconocer  formas";
    items[4] = "Completar  una  tabla";
    items[5] = "Qué  practicar"_cp.str();
    items[6] = "Mi  progreso";
    // Six items are counted without the heading; 1 goes back, and the default takes the sixth, the
    // progress.
    switch (option_menu(program, 6, selection, 30)) {
      case 1: return;
      case 2: write_forms(program, session); break;
      case 3: recognise_forms(program, session); break;
      case 4: complete_tables(program, session); break;
      case 5: choose_what_to_practise(program, session); break;
      default: show_progress(program, session); break;
    }
  }
}

}  // namespace vorsa
