// The table commands print exactly the forms the table screens draw for the
// same word: each word is entered on its entry screen (or chosen among the
// examples), every screen that shows its forms is run headless, and the
// forms drawn in its table cells are read back by key and compared with the
// JSON of `vorsa declinar` / `vorsa conjugar`. Every form of these words
// fits its column whole (cognosco, hortor among them), so each form drawn is
// the printed one, letter for letter.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "inflection/verbal_nouns.hpp"
#include "nominal/declension_table.hpp"
#include "nominal/examples.hpp"
#include "nominal/noun_entry.hpp"
#include "nominal/pronoun_table.hpp"
#include "tables/pronoun_tables.hpp"
#include "tests/table_command_support.hpp"
#include "tests/verb_screen_support.hpp"
#include "verbal/principal_parts.hpp"
#include "verbal/verb_screens.hpp"

namespace vorsa {
namespace {

using testing::CommandRun;
using testing::printed_forms;
using testing::run_command;
using testing::VectorScreen;
using testing::words;
using FormMap = std::map<std::string, std::string>;

// ---- Reading the screens ------------------------------------------------------

void put(FormMap& forms, const std::string& key, const std::string& form) {
  const auto [entry, inserted] = forms.emplace(key, form);
  if (!inserted && entry->second != form) {
    ADD_FAILURE() << key << " is drawn as " << entry->second << " and as " << form;
  }
}

std::string key_of(std::initializer_list<std::string> parts) {
  std::string key;
  for (const std::string& part : parts) {
    if (!part.empty()) {
      key += (key.empty() ? "" : ".") + part;
    }
  }
  return key;
}

const std::map<std::string, std::string> TenseCodes = {
    {"Pres. ind.", "pres.ind"},   {"Impf. ind.", "impf.ind"},   {"Fut. ind.", "fut.ind"},
    {"Pres. subj.", "pres.subj"}, {"Impf. subj.", "impf.subj"}, {"Pres. imp.", "pres.imp"},
    {"Fut. imp.", "fut.imp"},     {"Perf. ind.", "perf.ind"},   {"Plusc. ind.", "plupf.ind"},
    {"Fut. perf.", "futpf.ind"},  {"Perf. subj.", "perf.subj"}, {"Plusc. subj.", "plupf.subj"},
};
const std::vector<std::string> Persons = {"1sg", "2sg", "3sg", "1pl", "2pl", "3pl"};
const std::vector<std::string> Genders = {"m", "f", "n"};

std::string tense_code(const std::string& label) {
  const auto code = TenseCodes.find(label);
  if (code == TenseCodes.end()) {
    ADD_FAILURE() << "no tense label: " << label;
    return "?";
  }
  return code->second;
}

// The declension table: case labels in writer column 5, the forms in column
// 28, or in columns 24, 48 and 72 for the genders of an adjective. The
// gerund is named by case alone, the supine by its endings.
void read_declension(const testing::Shot& shot, const std::string& prefix, FormMap& forms) {
  const VectorScreen screen(shot);
  constexpr int FirstCaseRow = 6;
  constexpr int LastRow = 29;
  int columns = 1;
  for (int row = FirstCaseRow; row <= LastRow; ++row) {
    columns = std::max(columns, screen.at(row, 72) ? 3 : screen.at(row, 48) ? 2 : 1);
  }
  const std::vector<int> form_columns = columns == 1 ? std::vector<int>{28} : std::vector<int>{24, 48, 72};
  const std::vector<std::string> genders = columns == 1   ? std::vector<std::string>{""}
                                           : columns == 2 ? std::vector<std::string>{"mf", "n"}
                                                          : std::vector<std::string>{"m", "f", "n"};
  const std::map<std::string, std::string> cases = {{"nom.", "nom"}, {"voc.", "voc"}, {"ac.", "acc"},
                                                    {"gen.", "gen"}, {"dat.", "dat"}, {"abl.", "abl"}};
  const std::map<std::string, std::string> supine = {{"acc", "um"}, {"dat", "ui"}, {"abl", "u"}};
  std::string number = "sg";
  for (int row = FirstCaseRow; row <= LastRow; ++row) {
    const auto label = screen.at(row, 5);
    if (!label) {
      continue;
    }
    if (label->text == "locativo sing.") {
      put(forms, key_of({prefix, "loc.sg"}), screen.at(row, 28)->text);
      continue;
    }
    if (label->text.starts_with("sing.")) {
      number = "sg";
    } else if (label->text.starts_with("pl.")) {
      number = "pl";
    }
    const std::string case_name = cases.at(label->text.substr(label->text.find_last_of(' ') + 1));
    for (int column = 0; column < columns; ++column) {
      const auto form = screen.at(row, form_columns[static_cast<std::size_t>(column)]);
      if (!form) {
        continue;
      }
      std::string key;
      if (prefix == "gerund") {
        key = key_of({prefix, case_name});
      } else if (prefix == "supine") {
        key = key_of({prefix, supine.at(case_name)});
      } else {
        key = key_of({prefix, case_name, number, genders[static_cast<std::size_t>(column)]});
      }
      put(forms, key, form->text);
    }
  }
}

// What a kind of verb calls its voices: a deponent's present system and the
// perfect on the participle of a deponent or semi-deponent are deponent.
struct VerbKind {
  bool present = false;
  bool perfect = false;
  bool supine = false;
  std::string first_voice;       // "act" or "dep"
  std::string participle_voice;  // "pass" or "dep"
};

// The present system: tense headings on writer row 5 of columns 7, 35 and
// 63, the first voice on rows 7 to 12, the passive of an active verb on rows
// 14 to 19.
void read_present_system(const testing::Shot& shot, const VerbKind& kind, FormMap& forms) {
  const VectorScreen screen(shot);
  for (const int column : {7, 35, 63}) {
    const auto heading = screen.at(5, column);
    if (!heading) {
      continue;
    }
    const std::string tense = tense_code(heading->text);
    for (std::size_t p = 0; p < Persons.size(); ++p) {
      const int row = 7 + static_cast<int>(p);
      put(forms, key_of({tense, kind.first_voice, Persons[p]}), screen.at(row, column)->text);
      if (kind.first_voice == "act") {
        put(forms, key_of({tense, "pass", Persons[p]}), screen.at(row + 7, column)->text);
      }
    }
  }
}

// The perfect system in one gender: the block on the perfect stem (headings
// row 5, forms rows 7 to 12) and the block on the participle (headings row
// 15, forms rows 16 to 21; in the first block's place when there is none).
void read_perfect_system(const testing::Shot& shot, const VerbKind& kind, const std::string& gender, FormMap& forms) {
  const VectorScreen screen(shot);
  for (const int column : {7, 35, 63}) {
    if (kind.perfect) {
      if (const auto heading = screen.at(5, column)) {
        for (std::size_t p = 0; p < Persons.size(); ++p) {
          put(forms, key_of({tense_code(heading->text), "act", Persons[p]}),
              screen.at(7 + static_cast<int>(p), column)->text);
        }
      }
    }
    if (kind.supine) {
      const int heading_row = kind.perfect ? 15 : 5;
      const int first_row = kind.perfect ? 16 : 7;
      if (const auto heading = screen.at(heading_row, column)) {
        for (std::size_t p = 0; p < Persons.size(); ++p) {
          put(forms, key_of({tense_code(heading->text), kind.participle_voice, Persons[p], gender}),
              screen.at(first_row + static_cast<int>(p), column)->text);
        }
      }
    }
  }
}

// The periphrastics of one gender and person: tense labels in column 7; the
// perfect on the participle in column 30 on rows 6 to 10, the active and
// passive periphrastics in columns 30 and 60 on rows 14 to 23, or the
// passive alone in column 30 from row 6 when the verb has no supine.
void read_periphrastics(const testing::Shot& shot, const VerbKind& kind, const std::string& gender,
                        const std::string& person, FormMap& forms) {
  const VectorScreen screen(shot);
  const auto read_rows = [&](int first_row, int count, int column, const std::string& prefix,
                             const std::string& voice) {
    for (int row = first_row; row < first_row + count; ++row) {
      put(forms, key_of({prefix, tense_code(screen.at(row, 7)->text), voice, person, gender}),
          screen.at(row, column)->text);
    }
  };
  if (kind.supine) {
    read_rows(6, 5, 30, "", kind.participle_voice);
    read_rows(14, 10, 30, "periph", "act");
    if (kind.present) {
      read_rows(14, 10, 60, "periph", "pass");
    }
  } else {
    read_rows(6, 10, 30, "periph", "pass");
  }
}

// One person and gender through every tense: the tense lines on writer rows
// 8, 11, ... 23 in the mood columns 20, 46 and 72; the present's second
// voice (a deponent's only one) and the perfect on the participle one row
// under the line.
void read_single_person(const testing::Shot& shot, const VerbKind& kind, const std::string& gender,
                        const std::string& person, FormMap& forms) {
  const VectorScreen screen(shot);
  const std::vector<std::pair<int, std::string>> lines = {{8, "pres"},  {11, "impf"},  {14, "fut"},
                                                          {17, "perf"}, {20, "plupf"}, {23, "futpf"}};
  const std::vector<std::pair<int, std::string>> moods = {{20, "ind"}, {46, "subj"}, {72, "imp"}};
  for (const auto& [row, tense] : lines) {
    const bool perfect_system = row >= 17;
    for (const auto& [column, mood] : moods) {
      if (const auto first = screen.at(row, column)) {
        put(forms, key_of({tense, mood, "act", person}), first->text);
      }
      if (const auto second = screen.at(row + 1, column)) {
        if (perfect_system) {
          put(forms, key_of({tense, mood, kind.participle_voice, person, gender}), second->text);
        } else {
          put(forms, key_of({tense, mood, kind.first_voice == "dep" ? "dep" : "pass", person}), second->text);
        }
      }
    }
  }
}

// The nominal forms: labels in writer column 6, forms in colour 3 in
// column 44 or 70 of the same row. The head forms of the declinable ones
// ("amans -ntis") stand for their declensions, read on their own screens.
void read_nominal_forms(const testing::Shot& shot, FormMap& forms) {
  const std::map<std::string, std::string> keys = {
      {"Infinitivo presente activo", "inf.pres.act"},
      {"Infinitivo presente pasivo", "inf.pres.pass"},
      {"Gerundio", ""},
      {"Participio presente activo", ""},
      {"Adjetivo verbal", ""},
      {"Infinitivo perfecto", "inf.perf.act"},
      {"Supino", ""},
      {"Participio perfecto pasivo", ""},
      {"Participio perfecto activo", ""},
      {"Participio futuro activo", ""},
      {"Infinitivo perfecto pasivo", "inf.perf.pass"},
      {"Infinitivo perfecto activo", "inf.perf.act"},
      {"Infinitivo futuro activo", "inf.fut.act"},
      {"Infinitivo fut. perf. activo", "inf.futpf.act"},
      {"Infinitivo futuro pasivo", "inf.fut.pass"},
  };
  const VectorScreen screen(shot);
  for (int row = 0; row < 30; ++row) {
    const auto label = screen.at(row, 6);
    if (!label || label->colour != 1) {
      continue;
    }
    auto form = screen.at(row, 44);
    if (!form || form->colour != 3) {
      form = screen.at(row, 70);
    }
    ASSERT_TRUE(form && form->colour == 3) << label->text;
    if (!keys.at(label->text).empty()) {
      put(forms, keys.at(label->text), form->text);
    }
  }
}

// ---- Comparing ---------------------------------------------------------------------

void expect_same_forms(const FormMap& printed, const FormMap& drawn) {
  EXPECT_FALSE(drawn.empty());
  for (const auto& [key, form] : drawn) {
    const auto found = printed.find(key);
    if (form == "-") {
      EXPECT_EQ(found, printed.end()) << key << " is drawn as - but printed";
      continue;
    }
    if (found == printed.end()) {
      ADD_FAILURE() << key << " is drawn as " << form << " but not printed";
      continue;
    }
    EXPECT_EQ(found->second, form) << key;
  }
  for (const auto& [key, form] : printed) {
    EXPECT_TRUE(drawn.contains(key)) << key << " is printed as " << form << " but drawn on no screen";
  }
}

CommandRun run_json(const std::string& command, const std::string& data, const std::string& options) {
  std::vector<std::string> arguments = {command};
  for (const std::string& datum : words(data)) {
    arguments.push_back(datum);
  }
  for (const std::string& option : words(options)) {
    arguments.push_back(option);
  }
  arguments.insert(arguments.end(), {"--formato", "json"});
  CommandRun run = run_command(arguments);
  EXPECT_EQ(run.status, 0) << run.errors;
  return run;
}

// Keys that move the examples chooser's selection from its start (the middle
// of the list) to example `chosen`, and choose it.
std::string keys_to_example(int chosen, int count) {
  const int start = (count + 1) / 2;
  std::string keys;
  for (int step = start; step < chosen; ++step) {
    keys += "<DOWN>";
  }
  for (int step = start; step > chosen; --step) {
    keys += "<UP>";
  }
  return keys + "<ENTER>";
}

// ---- Nouns ---------------------------------------------------------------------------

struct NounCase {
  std::string data;         // as typed, blank between the data
  std::string options;      // the answers, for the command
  std::string screen_keys;  // the same answers, for the question screens
};

FormMap drawn_declension(const std::function<void(Program&)>& choose, const std::string& keys) {
  const testing::Run run = testing::run_on_program(keys + "<SHOT table><ENTER>", [&](Program& program) {
    choose(program);
    show_declension(program);
  });
  EXPECT_EQ(run.status, 0);
  FormMap forms;
  if (run.shots.contains("table")) {
    read_declension(run.shots.at("table"), "", forms);
  }
  return forms;
}

std::string typed_keys(const std::string& data) {
  std::string keys;
  for (const std::string& datum : words(data)) {
    keys += datum + "<ENTER>";
  }
  return keys;
}

TEST(TableCommandAgainstScreens, TypedNounsAndAdjectives) {
  const std::vector<NounCase> cases = {
      {"rosa rosae", "--genero f", "2"},
      {"nauta nautae", "--genero m", "1"},
      {"kalendae kalendarum", "--genero f", "2"},
      {"dominus domini", "--genero m", "1"},
      {"puer pueri", "--genero m", "1"},
      {"filius filii", "--genero m", "1"},
      {"templum templi", "", ""},
      {"fasti fastorum", "", ""},
      {"rex regis", "--genero m --genitivo-plural um", "1"},
      {"nomen nominis", "--genero n --genitivo-plural um", "3"},
      {"urbs urbis", "--genero f --genitivo-plural ium", "6"},
      {"caput capitis", "", ""},
      {"homo hominis", "--genero m", "1"},
      {"civis civis", "--genero m", "1"},
      {"mare maris", "", ""},
      {"senatus senatus", "--genero m", "1"},
      {"manus manus", "--genero f", "2"},
      {"cornu cornus", "", ""},
      {"res rei", "--genero f", "2"},
      {"dies diei", "--genero m", "1"},
      {"vis vis", "--genero f", "2"},
      {"domus domus", "", ""},
      {"iuppiter iovis", "", ""},
      {"bos bovis", "--genero m --genitivo-plural um", "1"},
      {"bonus bona bonum", "", ""},
      {"pulcher pulchra pulchrum", "", ""},
      {"boni bonae bona", "", ""},
      {"dulcis dulce", "", ""},
      {"felix felicis", "--genero adj --genitivo-plural ium", "8"},
      {"melior melius", "", ""},
      {"tres tria", "", ""},
      {"ROSA Rosae", "--genero f", "2"},
  };
  for (const NounCase& c : cases) {
    SCOPED_TRACE(c.data + " " + c.options);
    const FormMap drawn =
        drawn_declension([](Program& program) { enter_noun(program); }, typed_keys(c.data) + c.screen_keys);
    expect_same_forms(printed_forms(run_json("declinar", c.data, c.options)), drawn);
  }
}

// Every pronoun's and numeral's table, drawn and printed from its own entry.
TEST(TableCommandAgainstScreens, EveryPronounTable) {
  for (const PronounTable& table : PronounTables) {
    SCOPED_TRACE(table.heading);
    const testing::Run run = testing::run_on_program(
        "<SHOT table><ENTER>", [&table](Program& program) { show_pronoun_table(program, table, ""); });
    ASSERT_EQ(run.status, 0);
    FormMap drawn;
    read_declension(run.shots.at("table"), "", drawn);
    // The forms a grammar gives beside a case's first follow it: "mihi / mi".
    if (table.lemma == "ego") {
      EXPECT_EQ(drawn["dat.sg"], "mihi / mi");
    }
    for (auto& [key, form] : drawn) {
      form = form.substr(0, form.find(" / "));
    }
    expect_same_forms(printed_forms(run_json("declinar", std::string(table.heading), "")), drawn);
  }
}

TEST(TableCommandAgainstScreens, EveryNounExample) {
  // The examples in the chooser's order, with the answers the entry screen
  // would need for the same word.
  const std::vector<NounCase> examples = {
      {"rosa rosae", "--genero f", ""},
      {"kalendae kalendarum", "--genero f", ""},
      {"vicus vici", "--genero m", ""},
      {"ager agri", "--genero m", ""},
      {"vir viri", "--genero m", ""},
      {"templum templi", "", ""},
      {"fasti fastorum", "", ""},
      {"arma armorum", "", ""},
      {"mulier mulieris", "--genero f --genitivo-plural um", ""},
      {"pes pedis", "--genero m --genitivo-plural um", ""},
      {"tempus temporis", "--genero n --genitivo-plural um", ""},
      {"aedes aedium", "", ""},
      {"civis civis", "--genero m", ""},
      {"ovis ovis", "--genero f", ""},
      {"mare maris", "", ""},
      {"senatus senatus", "--genero m", ""},
      {"genu genus", "", ""},
      {"idus iduum", "", ""},
      {"res rei", "--genero f", ""},
      {"bonus bona bonum", "", ""},
      {"ducenti ducentae ducenta", "", ""},
      {"melior melius", "", ""},
      {"dulcis dulce", "", ""},
      {"tres tria", "", ""},
  };
  for (std::size_t i = 0; i < examples.size(); ++i) {
    const NounCase& example = examples[i];
    SCOPED_TRACE("example " + std::to_string(i + 1) + ": " + example.data);
    const FormMap drawn = drawn_declension([](Program& program) { choose_example(program, "n"); },
                                           keys_to_example(static_cast<int>(i) + 1, static_cast<int>(examples.size())));
    expect_same_forms(printed_forms(run_json("declinar", example.data, example.options)), drawn);
  }
}

// ---- Verbs ------------------------------------------------------------------------------

enum class Voices { active, deponent, semi_deponent };

struct VerbCase {
  std::string present;  // "" for a part left out
  std::string perfect;
  std::string supine;  // a deponent's perfect participle
  Voices voices = Voices::active;
  std::string options;
  std::string question_key;  // the conjugation question's answer, if asked
};

VerbKind kind_of(const VerbCase& c) {
  VerbKind kind;
  kind.present = !c.present.empty();
  kind.perfect = !c.perfect.empty();
  kind.supine = !c.supine.empty();
  kind.first_voice = c.voices == Voices::deponent ? "dep" : "act";
  kind.participle_voice = c.voices == Voices::active ? "pass" : "dep";
  return kind;
}

std::string command_data(const VerbCase& c) {
  const auto part = [](const std::string& text) { return text.empty() ? std::string("-") : text; };
  if (c.voices == Voices::deponent) {
    return c.present + " " + part(c.supine);
  }
  return part(c.present) + " " + part(c.perfect) + " " + part(c.supine);
}

// The conjugation question comes once every part is typed.
std::string entry_keys(const VerbCase& c) {
  const std::string keys = c.present + "<ENTER>";
  if (c.voices == Voices::deponent) {
    return keys + c.supine + "<ENTER>" + c.question_key;
  }
  // An empty perfect would take the lexicon's verb offered for the present: ESC puts it away.
  const std::string put_away = !c.present.empty() && c.perfect.empty() ? "<ESC>" : "";
  return keys + put_away + c.perfect + "<ENTER>" + c.supine + "<ENTER>" + c.question_key;
}

// The keys of the verbal forms the nominal-forms screen offers to decline,
// in its order: those the verb has.
std::vector<std::string> verbal_noun_prefixes(const VerbState& verb) {
  std::vector<std::string> prefixes;
  for (const VerbalNoun item : declinable_verbal_nouns(verb)) {
    switch (item) {
      case VerbalNoun::gerund: prefixes.emplace_back("gerund"); break;
      case VerbalNoun::present_participle: prefixes.emplace_back("ptc.pres"); break;
      case VerbalNoun::gerundive: prefixes.emplace_back("gerundive"); break;
      case VerbalNoun::supine: prefixes.emplace_back("supine"); break;
      case VerbalNoun::perfect_participle: prefixes.emplace_back("ptc.perf"); break;
      case VerbalNoun::future_participle: prefixes.emplace_back("ptc.fut"); break;
    }
  }
  return prefixes;
}

// The verb that `choose` makes current with these keys.
VerbState chosen_verb(const std::function<void(Program&)>& choose, const std::string& choose_keys) {
  VerbState verb;
  testing::run_on_program(choose_keys, choose, [&verb](Program& program) { verb = program.verb; });
  return verb;
}

std::string shot(const std::string& name) { return "<SHOT " + name + ">"; }

// Every screen the verbal menu offers for the verb, with a shot of each
// mood, gender and person, read back by key.
FormMap drawn_conjugation(const std::function<void(Program&)>& choose, const std::string& choose_keys,
                          const VerbKind& kind) {
  std::string keys = choose_keys;
  if (kind.present) {
    keys += shot("present1") + "<RIGHT>" + shot("present2") + "<RIGHT>" + shot("present3") + "<ENTER>";
  }
  const bool perfect_screen = kind.perfect || kind.supine;
  if (perfect_screen) {
    keys += shot("perfect1m") + "<DOWN>" + shot("perfect1f") + "<DOWN>" + shot("perfect1n") + "<RIGHT>" +
            shot("perfect2n") + "<UP>" + shot("perfect2f") + "<UP>" + shot("perfect2m") + "<ENTER>";
  }
  const bool periphrastic_screen = kind.present || kind.supine;
  if (periphrastic_screen) {
    for (const std::string& gender : Genders) {
      for (const std::string& person : Persons) {
        keys += shot("periphrastic" + gender + person) + "<DOWN>";
      }
      keys += "<RIGHT>";
    }
    keys += "<ENTER>";
  }
  const bool single_person_screen = kind.present || kind.perfect || kind.supine;
  if (single_person_screen) {
    for (const std::string& gender : Genders) {
      for (const std::string& person : Persons) {
        keys += shot("single" + gender + person) + "<DOWN>";
      }
      keys += "<RIGHT>";
    }
    keys += "<ENTER>";
  }
  const std::vector<std::string> prefixes = verbal_noun_prefixes(chosen_verb(choose, choose_keys));
  keys += shot("nominal");
  for (std::size_t i = 0; i < prefixes.size(); ++i) {
    keys += "<ENTER>" + shot("declined" + std::to_string(i)) + "<ENTER>";
  }
  keys += "<ESC>";

  const testing::Run run = testing::run_on_program(keys, [&](Program& program) {
    choose(program);
    if (kind.present) {
      show_present_system(program);
    }
    if (perfect_screen) {
      show_perfect_system(program);
    }
    if (periphrastic_screen) {
      show_periphrastic_forms(program);
    }
    if (single_person_screen) {
      show_single_person(program);
    }
    show_nominal_forms(program);
  });
  EXPECT_EQ(run.status, 0);

  FormMap forms;
  for (const auto& [name, taken] : run.shots) {
    if (name.starts_with("present")) {
      read_present_system(taken, kind, forms);
    } else if (name.starts_with("perfect")) {
      read_perfect_system(taken, kind,
                          name == "perfect1m" || name == "perfect2m"   ? "m"
                          : name == "perfect1f" || name == "perfect2f" ? "f"
                                                                       : "n",
                          forms);
    } else if (name.starts_with("periphrastic")) {
      const std::string rest = name.substr(std::string("periphrastic").size());
      read_periphrastics(taken, kind, rest.substr(0, 1), rest.substr(1), forms);
    } else if (name.starts_with("single")) {
      const std::string rest = name.substr(std::string("single").size());
      read_single_person(taken, kind, rest.substr(0, 1), rest.substr(1), forms);
    } else if (name == "nominal") {
      read_nominal_forms(taken, forms);
    } else {
      read_declension(taken, prefixes.at(std::stoul(name.substr(std::string("declined").size()))), forms);
    }
  }
  EXPECT_EQ(run.shots.size(), (kind.present ? 3 : 0) + (perfect_screen ? 6 : 0) + (periphrastic_screen ? 18 : 0) +
                                  (single_person_screen ? 18 : 0) + 1 + prefixes.size());
  return forms;
}

TEST(TableCommandAgainstScreens, TypedVerbsOfEveryKind) {
  const std::vector<VerbCase> cases = {
      {"amo", "amavi", "amatum", Voices::active, "", ""},
      {"moneo", "monui", "monitum", Voices::active, "", ""},
      {"duco", "duxi", "ductum", Voices::active, "--conjugacion 3", "2"},
      {"capio", "cepi", "captum", Voices::active, "--conjugacion 3m", "1"},
      {"audio", "audivi", "auditum", Voices::active, "--conjugacion 4", "2"},
      {"cognosco", "cognovi", "cognitum", Voices::active, "--conjugacion 3", "2"},
      {"hortor", "", "hortatus", Voices::deponent, "", ""},
      {"vereor", "", "veritus", Voices::deponent, "", ""},
      {"sequor", "", "secutus", Voices::deponent, "--conjugacion 3", "2"},
      {"patior", "", "passus", Voices::deponent, "--conjugacion 3m", "1"},
      {"largior", "", "largitus", Voices::deponent, "--conjugacion 4", "2"},
      {"gaudeo", "", "gavisus", Voices::semi_deponent, "", ""},
      {"", "coepi", "coeptum", Voices::active, "", ""},
      {"", "memini", "", Voices::active, "", ""},
      {"amo", "", "", Voices::active, "--conjugacion 1", "1"},
      {"amo", "amavi", "", Voices::active, "", ""},
  };
  for (const VerbCase& c : cases) {
    SCOPED_TRACE(command_data(c) + " " + c.options);
    const FormMap drawn =
        drawn_conjugation([](Program& program) { enter_principal_parts(program); }, entry_keys(c), kind_of(c));
    auto printed = printed_forms(run_json("conjugar", command_data(c), c.options));
    expect_same_forms(printed, drawn);
  }
}

TEST(TableCommandAgainstScreens, EveryVerbExample) {
  const std::vector<VerbCase> examples = {
      {"amo", "amavi", "amatum", Voices::active, "--conjugacion 1", ""},
      {"moneo", "monui", "monitum", Voices::active, "", ""},
      {"duco", "duxi", "ductum", Voices::active, "--conjugacion 3", ""},
      {"capio", "cepi", "captum", Voices::active, "--conjugacion 3m", ""},
      {"audio", "audivi", "auditum", Voices::active, "--conjugacion 4", ""},
      {"sto", "steti", "statum", Voices::active, "--conjugacion 1", ""},
      {"rideo", "risi", "risum", Voices::active, "", ""},
      {"cano", "cecini", "cantum", Voices::active, "--conjugacion 3", ""},
      {"tango", "tetigi", "tactum", Voices::active, "--conjugacion 3", ""},
      {"for", "", "fatus", Voices::deponent, "--conjugacion 1", ""},
      {"loquor", "", "locutus", Voices::deponent, "--conjugacion 3", ""},
      {"gaudeo", "", "gavisus", Voices::semi_deponent, "", ""},
  };
  for (std::size_t i = 0; i < examples.size(); ++i) {
    const VerbCase& example = examples[i];
    SCOPED_TRACE("example " + std::to_string(i + 1) + ": " + command_data(example));
    const FormMap drawn = drawn_conjugation([](Program& program) { choose_example(program, "v"); },
                                            keys_to_example(static_cast<int>(i) + 1, static_cast<int>(examples.size())),
                                            kind_of(example));
    expect_same_forms(printed_forms(run_json("conjugar", command_data(example), example.options)), drawn);
  }
}

}  // namespace
}  // namespace vorsa
