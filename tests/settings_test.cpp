// The settings file: its text read and written, the choices surviving a
// restart, damaged files giving the defaults and one line on the error
// stream, the file replaced whole, and which runs use which file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.hpp"
#include "app/configuration.hpp"
#include "app/settings_file.hpp"
#include "app/settings_text.hpp"
#include "app/shell_screens.hpp"
#include "tests/harness.hpp"

namespace vorsa {
namespace {

namespace fs = std::filesystem;
using testing::run_on_program;
using testing::WorkingFolder;

// Option numbers index alternative directly, so with_alternatives({2, 5, 7}) sets elements 2, 5
// and 7 and leaves the others at their defaults. The letter style falls back to 2, the same value
// the default settings carry, so with_alternatives({}) equals ConfigurationChoices{}.
ConfigurationChoices with_alternatives(std::initializer_list<int> options, int letter_style = 2) {
  ConfigurationChoices choices;
  choices.letter_style = letter_style;
  for (const int option : options) {
    choices.alternative[static_cast<std::size_t>(option)] = true;
  }
  return choices;
}

// Binary mode keeps line ends and NUL bytes as they are. A file that cannot be opened comes back
// as an empty string, so a test that must tell missing from empty also asks fs::exists.
std::string read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The temporary stream is flushed and closed at the end of the statement, so the bytes are in the
// file before the caller's next line reads it. Earlier contents are cut off, not appended to.
void write_bytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Directory iteration has no fixed order, so the names are sorted before they are compared. Tests
// use the list to show that a write leaves no second file beside the settings.
std::vector<std::string> folder_entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

const std::string default_text =
    "# Vorsa: ajustes de la pantalla de configuración: la terminación en uso de cada opción y el tipo de letra "
    "(0, 1 o 2).\n"
    "acusativo_singular_temas_i = em\n"
    "ablativo_singular_temas_i = e\n"
    "acusativo_plural_temas_i = es\n"
    "dativo_singular_temas_u = ui\n"
    "dativo_ablativo_plural_temas_u = ibus\n"
    "segunda_singular_pasiva = ris\n"
    "tercera_plural_perfecto = erunt\n"
    "estilo_letra = 2\n";

TEST(SettingsText, TheDefaultsAreOneReadableLineAnOption) { EXPECT_EQ(format_settings({}), default_text); }

TEST(SettingsText, WrittenChoicesReadBackUnchanged) {
  // Besides the defaults, everything switched at once and the third letter style, each option is
  // set alone, so two options that shared a key or a slot would be caught.
  std::vector<ConfigurationChoices> cases = {{}, with_alternatives({1, 2, 3, 4, 5, 6, 7}, 0), with_alternatives({}, 1)};
  for (int option = 1; option <= 7; ++option) {
    cases.push_back(with_alternatives({option}));
  }
  for (const ConfigurationChoices& choices : cases) {
    const std::string text = format_settings(choices);
    SCOPED_TRACE(text);
    const SettingsReading reading = parse_settings(text);
    EXPECT_EQ(reading.choices, choices);
    EXPECT_TRUE(reading.problems.empty());
  }
  // Each alternative is written as the ending itself.
  const std::string all = format_settings(with_alternatives({1, 2, 3, 4, 5, 6, 7}, 0));
  // A round trip would also pass if writer and reader agreed on a wrong word, so the written
  // endings are fixed here. The line end in each string matters: without it,
  // "dativo_singular_temas_u = u" would also be found in the default line ending in "ui".
  for (const std::string line :
       {"acusativo_singular_temas_i = im\n", "ablativo_singular_temas_i = i\n", "acusativo_plural_temas_i = is\n",
        "dativo_singular_temas_u = u\n", "dativo_ablativo_plural_temas_u = ubus\n", "segunda_singular_pasiva = re\n",
        "tercera_plural_perfecto = ere\n", "estilo_letra = 0\n"}) {
    EXPECT_NE(all.find(line), std::string::npos) << line;
  }
}

TEST(SettingsText, ReadsAFileEditedByHand) {
  // Everything here differs from what format_settings writes: indented comment, blank line, CRLF
  // line ends, tabs, missing or doubled spaces around the equals sign, and the keys in reverse
  // order.
  const std::string text =
      "  # mis ajustes\r\n"
      "\r\n"
      "estilo_letra=1\r\n"
      "\ttercera_plural_perfecto\t=  ere \r\n"
      "segunda_singular_pasiva = ris\r\n"
      "dativo_ablativo_plural_temas_u = ubus\r\n"
      "dativo_singular_temas_u = ui\r\n"
      "acusativo_plural_temas_i = es\r\n"
      "ablativo_singular_temas_i = i\r\n"
      "acusativo_singular_temas_i = em";  // no line end after the last line
  const SettingsReading reading = parse_settings(text);
  // Only i (option 2), ubus (option 5) and ere (option 7) are alternatives in the text above; the
  // other four lines name the default ending. The style comes from "estilo_letra=1".
  EXPECT_EQ(reading.choices, with_alternatives({2, 5, 7}, 1));
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(reading.problems.empty()) << reading.problems.front().message;
}

// The default text with some of its lines replaced: {line, replacement}.
std::string default_text_with(const std::vector<std::pair<std::string, std::string>>& replacements) {
  // Replacements are applied in turn to a copy, each to the first match. A line that is not in the
  // text makes find return npos and replace throw std::out_of_range, so a misspelt case stops the
  // test instead of silently testing the defaults.
  std::string text = default_text;
  for (const auto& [line, replacement] : replacements) {
    text.replace(text.find(line), line.size(), replacement);
  }
  return text;
}

TEST(SettingsText, DamagedTextGivesTheDefaultsOfWhatCannotBeRead) {
  struct Case {
    std::string name;
    std::string text;
    ConfigurationChoices expected;
    // Counted from 1. A key that never appears is reported at the last line of the text: "#
    // nada\n\n" has two lines and gives 2, and the text cut before dativo_singular keeps four and
    // gives 4.
    int first_problem_line;
    std::string message_part;
  };
  const std::pair<std::string, std::string> im = {"acusativo_singular_temas_i = em\n",
                                                  "acusativo_singular_temas_i = im\n"};
  const std::string style = "estilo_letra = 2\n";
  const std::vector<Case> cases = {
      {"empty", "", {}, 1, "el archivo está vacío"},
      {"binary",
       std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe", 12),
       {},
       1,
       "no es una línea \"clave = valor\": \"\\x89PNG\""},
      {"only comments", "# nada\n\n", {}, 2, "falta la línea de \"acusativo_singular_temas_i\""},
      {"unknown key", default_text_with({{style, "estilo_letra = 0\ncolor = rojo\n"}}), with_alternatives({}, 0), 10,
       "ajuste desconocido \"color\""},
      {"letter style out of range", default_text_with({im, {style, "estilo_letra = 3\n"}}), with_alternatives({1}), 9,
       "\"estilo_letra\" es 0, 1 o 2, no \"3\""},
      {"ending with its hyphen",
       default_text_with({im, {"segunda_singular_pasiva = ris\n", "segunda_singular_pasiva = -re\n"}}),
       with_alternatives({1}), 7, "\"segunda_singular_pasiva\" es ris o re, no \"-re\""},
      {"set twice, the first counts", default_text_with({{style, "estilo_letra = 1\nestilo_letra = 0\n"}}),
       with_alternatives({}, 1), 10, "\"estilo_letra\" aparece por segunda vez"},
      {"cut short", default_text_with({im}).substr(0, default_text.find("dativo_singular")), with_alternatives({1}), 4,
       "falta la línea de \"dativo_singular_temas_u\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SettingsReading reading = parse_settings(c.text);
    EXPECT_EQ(reading.choices, c.expected);
    // This has to be an ASSERT, since the checks after it call front() on the list.
    ASSERT_FALSE(reading.problems.empty());
    EXPECT_EQ(reading.problems.front().line, c.first_problem_line);
    EXPECT_NE(reading.problems.front().message.find(c.message_part), std::string::npos)
        << reading.problems.front().message;
  }
}

// The settings file in place of the one a fresh start-up would read, and
// what start-up made of it.
struct StartUp {
  ConfigurationChoices choices;
  std::string errors;
  int status = -1;
};

// Starts a program on `file`, then runs the configuration screen with `keys`.
StartUp start_on(const fs::path& file, const std::string& keys) {
  // Complaints can come both from reading the file and from a change made later on the screen.
  // Both go to this one stream, so its text is taken only after run_on_program has returned.
  StartUp start;
  std::ostringstream errors;
  const auto run = run_on_program(
      keys,
      [&](Program& program) {
        // The settings are attached before the screen opens, so the keys act on the choices read
        // from the file and each change has a file to go to.
        use_settings_file(program, file, errors);
        show_configuration(program);
      },
      [&](Program& program) { start.choices = choices_in_use(program); });
  start.status = run.status;
  start.errors = errors.str();
  return start;
}

// Sets an environment variable for the life of the object.
class EnvironmentVariable {
 public:
  // The old value is copied into a string because setenv may invalidate the pointer getenv
  // returned. The name is kept only as a pointer, so it must outlive the object, as a string
  // literal does.
  EnvironmentVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    ::setenv(name, value.c_str(), 1);
  }
  // A variable that was unset is removed again rather than set to an empty string; the optional
  // keeps those two states apart.
  ~EnvironmentVariable() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would put the old value back a second time, possibly while the first object's value is
  // still needed.
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The mask keeps the nine read, write and execute bits and drops set-id and sticky bits, so a
// set-group-id bit inherited from the parent folder does not upset the comparison. Links are
// followed.
fs::perms permissions(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }

TEST(SettingsFile, ChoicesSurviveARestartExactlyAsChosenOnTheScreen) {
  const WorkingFolder working;
  const fs::path config = fs::current_path() / "config";
  const EnvironmentVariable xdg("XDG_CONFIG_HOME", config.string());
  const fs::path file =
      settings_file_for(parse_command_line({"--window"}), std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  ASSERT_EQ(file, config / "vorsa" / "ajustes.conf");

  // Everything the configuration screen changes.
  struct Tables {
    std::array<StemClass, 7> stem_classes;
    VerbalTables verbal;
    AlternativeEndings alternatives;
    std::string font_code;
  };
  // The tables are copied out of the program, so they can still be compared after the run that
  // filled them has ended.
  const auto tables_of = [](const Program& program) {
    return Tables{program.nominal_tables.stem_classes, program.verbal_tables, program.alternative_endings,
                  program.settings.font_code};
  };
  // Keys 1 to 7 each switch one option, and 8 moves the letter style from 2 to 0, then 1, then 2
  // again. So "66" and the 888 at the end of "1234567888" come back to where they began, and the
  // file must say so too.
  for (const std::string keys : {"1", "2", "3", "4", "5", "6", "7", "8", "88", "12345678", "66", "1234567888"}) {
    SCOPED_TRACE("keys " + keys);
    // Choices saved by the previous key string would be the starting point of this one, so the
    // folder is emptied. Only config itself is made again; the vorsa folder inside it is left for
    // the write to create.
    fs::remove_all(config);
    fs::create_directory(config);
    std::ostringstream errors;
    Tables chosen;
    run_on_program(
        keys + "<ENTER>",
        [&](Program& program) {
          use_settings_file(program, file, errors);
          show_configuration(program);
        },
        [&](Program& program) { chosen = tables_of(program); });
    Tables restarted;
    // This run gets no keys and never opens the screen, so whatever differs from the defaults in
    // its tables came from the file.
    run_on_program(
        "", [&](Program& program) { use_settings_file(program, file, errors); },
        [&](Program& program) { restarted = tables_of(program); });
    EXPECT_EQ(errors.str(), "");
    for (std::size_t row = 1; row < chosen.stem_classes.size(); ++row) {
      EXPECT_EQ(restarted.stem_classes[row].endings, chosen.stem_classes[row].endings) << "stem class " << row;
    }
    EXPECT_EQ(restarted.verbal.verb_endings, chosen.verbal.verb_endings);
    EXPECT_EQ(restarted.verbal.perfect_endings, chosen.verbal.perfect_endings);
    EXPECT_EQ(restarted.alternatives, chosen.alternatives);
    EXPECT_EQ(restarted.font_code, chosen.font_code);
  }
  // The vorsa folder was created by the write in the last pass, and only its owner may read, write
  // or enter it.
  EXPECT_EQ(permissions(config / "vorsa"), fs::perms::owner_all);
}

TEST(SettingsFile, DamagedFilesGiveTheDefaultsAndOneLineUntilAChoiceChanges) {
  struct Case {
    std::string name;
    // Puts the damaged file, link, folder or fifo at the given path, inside a working folder that
    // is new for each case.
    std::function<void(const fs::path&)> make;
    int line;  // of the first problem; 0 when the whole file cannot be read
    ConfigurationChoices expected;
  };
  const std::vector<Case> cases = {
      {"empty", [](const fs::path& file) { write_bytes(file, ""); }, 1, {}},
      {"binary",
       [](const fs::path& file) {
         // The literal is split after \x7f because E is a hexadecimal digit and would be read as
         // part of the escape. The length is given because of the NUL bytes.
         write_bytes(file, std::string("\x7f"
                                       "ELF\x02\x01\x01\0\0\0\0\n",
                                       12));
       },
       1,
       {}},
      {"unknown key",
       [](const fs::path& file) {
         write_bytes(file, default_text_with({{"estilo_letra = 2\n", "estilo_letra = 0\nletra = 1\n"}}));
       },
       10, with_alternatives({}, 0)},
      {"bad value",
       [](const fs::path& file) {
         write_bytes(file,
                     default_text_with({{"acusativo_singular_temas_i = em\n", "acusativo_singular_temas_i = im\n"},
                                        {"tercera_plural_perfecto = erunt\n", "tercera_plural_perfecto = erunto\n"}}));
       },
       8, with_alternatives({1})},
      {"unreadable: a link to itself", [](const fs::path& file) { fs::create_symlink(file.filename(), file); }, 0, {}},
      {"a folder in its place", [](const fs::path& file) { fs::create_directory(file); }, 0, {}},
      {"a fifo in its place", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WorkingFolder working;
    const fs::path file = fs::current_path() / "ajustes.conf";
    c.make(file);
    // symlink_status looks at the link itself; following a link to itself would fail. The bytes
    // are then read for a regular file only, because opening a fifo for reading waits for a
    // writer.
    const fs::file_type type = fs::symlink_status(file).type();
    const std::string bytes = type == fs::file_type::regular ? read_bytes(file) : "";

    // Leaving the screen without a change keeps the file as it was.
    const StartUp unchanged = start_on(file, "<ENTER>");
    EXPECT_EQ(unchanged.status, 0);
    EXPECT_EQ(unchanged.choices, c.expected);
    const std::string named = "vorsa: " + file.string() + (c.line > 0 ? ":" + std::to_string(c.line) + ": " : ": ");
    EXPECT_EQ(unchanged.errors.rfind(named, 0), 0U) << unchanged.errors;
    EXPECT_EQ(std::count(unchanged.errors.begin(), unchanged.errors.end(), '\n'), 1) << unchanged.errors;
    EXPECT_EQ(unchanged.errors.back(), '\n');
    EXPECT_EQ(fs::symlink_status(file).type(), type);
    if (type == fs::file_type::regular) {
      EXPECT_EQ(read_bytes(file), bytes);
    }

    // A change rewrites a file the reader could read, whole; what it could
    // not read stays, and one more line says why.
    ConfigurationChoices changed = c.expected;
    // Key 1 switches option 1 whichever way it stands. In the "bad value" case it was read as im,
    // so the key turns it back to em; in the other cases the key sets it.
    changed.alternative[1] = !changed.alternative[1];
    const StartUp rewritten = start_on(file, "1<ENTER>");
    EXPECT_EQ(rewritten.status, 0);
    if (type != fs::file_type::regular) {
      // The second start meets the same obstacle and repeats the first line unchanged; the refused
      // write adds the second.
      EXPECT_EQ(rewritten.errors.find(unchanged.errors), 0U) << rewritten.errors;
      EXPECT_NE(rewritten.errors.find("vorsa: " + file.string() + ": no se guardan los ajustes: "), std::string::npos)
          << rewritten.errors;
      EXPECT_EQ(std::count(rewritten.errors.begin(), rewritten.errors.end(), '\n'), 2) << rewritten.errors;
      EXPECT_EQ(fs::symlink_status(file).type(), type);
    } else {
      const SettingsFileReading reading = read_settings_file(file);
      // An empty complaint means the rewritten file has no problem left: the damaged line went
      // with the old contents.
      EXPECT_EQ(reading.complaint, "");
      EXPECT_EQ(reading.choices, changed);
    }
    // Nothing else may remain in the folder, whether the write succeeded or was refused.
    EXPECT_EQ(folder_entries(fs::current_path()), std::vector<std::string>{"ajustes.conf"});
  }
}

TEST(SettingsFile, AMissingFileGivesTheDefaultsSilentlyAndIsMadeAtTheFirstChange) {
  const WorkingFolder working;
  const fs::path file = fs::current_path() / "ajustes.conf";
  const StartUp start = start_on(file, "<ENTER>");
  EXPECT_EQ(start.choices, ConfigurationChoices{});
  EXPECT_EQ(start.errors, "");
  // Leaving the screen without a change must not create the file; the single 8 below does, moving
  // the style from 2 to 0.
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(start_on(file, "8<ENTER>").errors, "");
  EXPECT_EQ(read_bytes(file), format_settings(with_alternatives({}, 0)));
}

TEST(SettingsFile, WritingReplacesTheFileWholeAndKeepsALink) {
  const WorkingFolder working;
  const fs::path here = fs::current_path();
  const fs::path folder = here / "b";
  const fs::path file = folder / "ajustes.conf";
  // Folder b does not exist yet, so this write also has to create it, with access for its owner
  // only. A result of nullopt means the file was written.
  ASSERT_EQ(write_settings_file(file, with_alternatives({3})), std::nullopt);
  EXPECT_EQ(read_bytes(file), format_settings(with_alternatives({3})));
  EXPECT_EQ(permissions(folder), fs::perms::owner_all);

  // A link in the file's place stays, and the file it leads to is replaced
  // whole, in its own folder.
  fs::create_directory("dotfiles");
  write_bytes(here / "dotfiles" / "ajustes.conf", "estilo_letra = 1\n");
  fs::remove(file);
  fs::create_symlink(here / "dotfiles" / "ajustes.conf", file);
  ASSERT_EQ(write_settings_file(file, {}), std::nullopt);
  // Replacing the path itself would have put a plain file where the link was and left the one in
  // dotfiles with its old text.
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(read_bytes(here / "dotfiles" / "ajustes.conf"), default_text);
  EXPECT_EQ(folder_entries(folder), std::vector<std::string>{"ajustes.conf"});
  EXPECT_EQ(folder_entries(here / "dotfiles"), std::vector<std::string>{"ajustes.conf"});

  // Where it cannot write, it says so in one line naming the file, and
  // leaves nothing behind: not in a file, not in a folder, not in a folder
  // of a folder that is not there.
  write_bytes(here / "elsewhere", "keep me");
  // The first path has a plain file where a folder is needed, the second is itself a folder, and
  // the third lacks two levels of folders, where b above lacked only one.
  for (const fs::path& unwritable : {here / "elsewhere" / "ajustes.conf", folder, here / "no" / "vorsa" / "a.conf"}) {
    SCOPED_TRACE(unwritable.string());
    const auto complaint = write_settings_file(unwritable, {});
    ASSERT_TRUE(complaint);
    // The returned text does not start with "vorsa: "; that prefix appears only in the lines on
    // the error stream.
    EXPECT_EQ(complaint->rfind(unwritable.string() + ": no se guardan los ajustes: ", 0), 0U) << *complaint;
    EXPECT_EQ(complaint->find('\n'), std::string::npos);
  }
  EXPECT_EQ(read_bytes(here / "elsewhere"), "keep me");
  EXPECT_EQ(folder_entries(folder), std::vector<std::string>{"ajustes.conf"});
  EXPECT_FALSE(fs::exists(here / "no"));
}

TEST(CommandLine, SettingsFileOfARun) {
  struct Case {
    std::vector<std::string> arguments;
    const char* xdg_config_home;
    const char* home;
    std::string expected;
  };
  // --ajustes wins over everything, also in a headless run, which otherwise has no settings file.
  // Next comes XDG_CONFIG_HOME, but only as an absolute path: unset, empty or "relativa", it gives
  // way to .config under HOME. An empty HOME counts as unset.
  const std::vector<Case> cases = {
      {{}, "/xdg", "/home/ana", "/xdg/vorsa/ajustes.conf"},
      {{"--window"}, "/xdg", "/home/ana", "/xdg/vorsa/ajustes.conf"},
      {{}, nullptr, "/home/ana", "/home/ana/.config/vorsa/ajustes.conf"},
      {{}, "", "/home/ana", "/home/ana/.config/vorsa/ajustes.conf"},
      {{}, "relativa", "/home/ana", "/home/ana/.config/vorsa/ajustes.conf"},
      {{}, nullptr, nullptr, ""},
      {{}, nullptr, "", ""},
      {{"--window", "--ajustes", "mis.conf"}, "/xdg", "/home/ana", "mis.conf"},
      {{"--headless", "-"}, "/xdg", "/home/ana", ""},
      {{"--headless", "-", "--ajustes", "mis.conf"}, "/xdg", "/home/ana", "mis.conf"},
  };
  for (const Case& c : cases) {
    std::string arguments;
    for (const std::string& argument : c.arguments) {
      arguments += argument + " ";
    }
    SCOPED_TRACE(arguments + "XDG_CONFIG_HOME=" + (c.xdg_config_home ? c.xdg_config_home : "(unset)") +
                 " HOME=" + (c.home ? c.home : "(unset)"));
    const CommandLine line = parse_command_line(c.arguments);
    ASSERT_FALSE(line.error);
    std::ostringstream errors;
    EXPECT_EQ(settings_file_for(line, c.xdg_config_home, c.home, &errors), fs::path(c.expected));
    // Without a place for them, the run says once that the choices are not kept.
    const bool nowhere = c.expected.empty() && c.arguments.empty();
    // An empty path alone does not call for the warning: a headless run without --ajustes has no
    // file either, and must stay silent.
    EXPECT_EQ(errors.str(), nowhere ? "vorsa: ni XDG_CONFIG_HOME ni HOME están definidas: lo elegido en la "
                                      "configuración no se guarda\n"
                                    : "");
  }
  EXPECT_TRUE(parse_command_line({"--ajustes"}).error);
}

TEST(HeadlessCommand, KeepsTheSettingsInTheFileItIsGiven) {
  const WorkingFolder working;
  const fs::path file = fs::current_path() / "ajustes.conf";
  // The 6 opens the configuration from the menu, 1 switches option 1 and 8 moves the style from 2
  // to 0. The second script changes nothing and only takes a picture, so what it shows was read
  // from the file.
  write_bytes("first", "618<ENTER><ESC>");
  write_bytes("second", "6<SHOT configuration><ESC><ESC>");
  std::ostringstream errors;
  EXPECT_EQ(run_headless("first", ".", errors, file), 0);
  EXPECT_EQ(run_headless("second", ".", errors, file), 0);
  EXPECT_EQ(errors.str(), "");
  const std::string screen = read_bytes("configuration.txt");
  std::vector<std::string> rows;
  std::istringstream lines(screen);
  for (std::string row; std::getline(lines, row);) {
    rows.push_back(row);
  }
  // Rows 13 and 23 are indexed below, counting from 0, so the picture must have at least 24 lines.
  // substr counts bytes, so an accented letter earlier in a row would move the positions.
  ASSERT_GE(rows.size(), 24U);
  EXPECT_EQ(rows[13].substr(56, 4), "-im ");
  EXPECT_EQ(rows[23].substr(55, 2), " 0");
}

// Every change is written as it is made: closing the window on the
// configuration screen loses none of them.
TEST(HeadlessCommand, AChoiceIsKeptWhenTheWindowIsClosedOnTheScreen) {
  struct Case {
    std::string keys;
    std::optional<ConfigurationChoices> kept;  // none: no file is made
  };
  // The first 6 opens the screen and later digits act on it: "6788" switches option 7 and moves
  // the style from 2 through 0 to 1. "611" ends at the defaults but still makes a file, because
  // two changes were written. After 9, <DOWN><ENTER> brings the defaults back, while <ESC> leaves
  // options 1 and 2 as they were.
  const std::vector<Case> cases = {
      {"6<CLOSE>", std::nullopt},
      {"61<CLOSE>", with_alternatives({1})},
      {"6788<CLOSE>", with_alternatives({7}, 1)},
      {"611<CLOSE>", ConfigurationChoices{}},
      {"66<ENTER>62<CLOSE>", with_alternatives({2, 6})},
      {"6129<DOWN><ENTER><CLOSE>", ConfigurationChoices{}},
      {"6129<ESC><CLOSE>", with_alternatives({1, 2})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const WorkingFolder working;
    const fs::path file = fs::current_path() / "ajustes.conf";
    write_bytes("script", c.keys);
    std::ostringstream errors;
    EXPECT_EQ(run_headless("script", ".", errors, file), 0);
    EXPECT_EQ(errors.str(), "");
    if (!c.kept) {
      EXPECT_FALSE(fs::exists(file));
      continue;
    }
    ASSERT_TRUE(fs::exists(file));
    const SettingsFileReading reading = read_settings_file(file);
    EXPECT_EQ(reading.complaint, "");
    EXPECT_EQ(reading.choices, *c.kept);
  }
}

TEST(SettingsFile, APlaceThatCannotKeepTheChoicesIsReportedOnce) {
  const WorkingFolder working;
  const fs::path file = fs::current_path() / "ajustes.conf";
  fs::create_directory(file);
  // Each of the eight keys changes a choice and so calls for a write, and every one of those
  // writes fails on the folder.
  const StartUp start = start_on(file, "12345678<ENTER>");
  EXPECT_EQ(start.status, 0);
  // One line for the folder read at start-up, one for all eight writes.
  EXPECT_EQ(std::count(start.errors.begin(), start.errors.end(), '\n'), 2) << start.errors;
  EXPECT_TRUE(fs::is_directory(file));
}

}  // namespace
}  // namespace vorsa
