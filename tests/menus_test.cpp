// Start-up, the three menus and whole headless runs from the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "tests/harness.hpp"

namespace vorsa {
namespace {

using testing::run_script;

// Reads the file in binary, so that the comparison with a snapshot is byte for byte, line endings
// included. A file that cannot be opened gives an empty string, and the comparison then fails
// instead of the read.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(VORSA_FIXTURES_DIR) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(MainMenu, FirstScreenMatchesItsSnapshotExactly) {
  const auto run = run_script("<SHOT a>");
  EXPECT_EQ(run.status, 3);  // asked for a key after the script ran out
  const auto& shot = run.shots.at("a");
  EXPECT_EQ(shot.text, fixture("main_menu.txt"));
  EXPECT_EQ(shot.colours, fixture("main_menu.col"));
  EXPECT_EQ(shot.cells(13, 44, 9), "OPCIONES:");
  EXPECT_EQ(shot.cells(18, 33, 1), "►");
  EXPECT_EQ(shot.colour(18, 33), "0f");
  // The "V" fills the 8 by 16 pixel cell of column 3 on the first row: x from 16 to 23, y from 0
  // to 15. The count only has to show that something is drawn there in colour 2, so the letter's
  // exact shape may change.
  int title_pixels = 0;  // the "V" of the title, in colour 2
  for (int y = 0; y < 16; ++y) {
    for (int x = 16; x < 24; ++x) {
      title_pixels += shot.pixel(x, y) == 2 ? 1 : 0;
    }
  }
  EXPECT_GT(title_pixels, 4);
  EXPECT_TRUE(shot.vectors.empty());
}

// Leaves the nominal menu with ESC and the verbal menu with its option 1. Both ways must redraw
// the main menu exactly as at start-up, and only ESC on the main menu itself ends the run with 0.
TEST(MainMenu, WalkThroughTheMenusAndLeave) {
  const auto run = run_script("3<SHOT nominal><ESC><SHOT main>4<SHOT verbal>1<SHOT back><ESC>");
  EXPECT_EQ(run.status, 0);
  const auto& nominal = run.shots.at("nominal");
  EXPECT_EQ(nominal.cells(14, 41, 16), "Flexión  nominal");
  EXPECT_EQ(nominal.cells(16, 37, 15), "Menú  principal");
  EXPECT_EQ(nominal.cells(18, 37, 24), "Introducir  una  palabra");
  // Before a word no option to see it: the pronouns come next, and last.
  EXPECT_EQ(nominal.cells(19, 37, 24), "Pronombres  y  numerales");
  // Ten blanks where a fourth option would begin: with no word entered yet, the list stops at row
  // 19.
  EXPECT_EQ(nominal.cells(20, 37, 10), "          ");
  EXPECT_EQ(nominal.colour(17, 37), "0f");
  EXPECT_EQ(run.shots.at("main").text, fixture("main_menu.txt"));
  const auto& verbal = run.shots.at("verbal");
  EXPECT_EQ(verbal.cells(16, 38, 15), "Menú  principal");
  EXPECT_EQ(verbal.cells(17, 38, 8), "Ejemplos");
  EXPECT_EQ(verbal.cells(19, 38, 24), "Paradigmas  de  presente");
  EXPECT_EQ(run.shots.at("back").text, fixture("main_menu.txt"));
}

// ESC inside the nominal menu only goes back to the main menu, so that script runs out of keys and
// gives 3. A close request ends the run with 0 from the same place.
TEST(MainMenu, ExitOptionAndCloseRequestEndWithZero) {
  EXPECT_EQ(run_script("1").status, 0);
  EXPECT_EQ(run_script("<UP><UP><UP><ENTER>").status, 0);
  EXPECT_EQ(run_script("3<CLOSE>").status, 0);
  EXPECT_EQ(run_script("3<ESC>").status, 3);
}

TEST(HeadlessCommand, WritesTheSnapshotFilesAndRefusesBadScripts) {
  // The process number in the name keeps test processes that run at the same time out of each
  // other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("vorsa-headless-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  // The script lies beside the folder and not in it, because the first run must leave the folder
  // uncreated. Each stream that writes it is a temporary, closed at the end of its statement, so
  // the text is on disk before run_headless opens it.
  const auto script = folder.string() + ".script";
  // A run that takes no snapshot makes no folder; the first snapshot makes
  // it, and the run says so once.
  { std::ofstream(script) << "3<ESC>\n<ESC>"; }
  std::ostringstream no_shot_errors;
  EXPECT_EQ(run_headless(script, folder.string(), no_shot_errors), 0);
  EXPECT_EQ(no_shot_errors.str(), "");
  EXPECT_FALSE(std::filesystem::exists(folder));
  { std::ofstream(script) << "<SHOT a>\n3<SHOT b><ESC>\n<ESC>"; }
  std::ostringstream errors;
  EXPECT_EQ(run_headless(script, folder.string(), errors), 0);
  EXPECT_EQ(errors.str(), "vorsa: se ha creado la carpeta " + folder.string() + " para las imágenes\n");
  for (const char* file : {"a.png", "a.txt", "a.col", "a.vec", "b.png", "b.txt"}) {
    EXPECT_TRUE(std::filesystem::exists(folder / file)) << file;
  }
  // Binary again: the signature holds a carriage return and line feeds that a text read could
  // alter.
  std::ifstream png(folder / "a.png", std::ios::binary);
  std::string magic(8, '\0');
  png.read(magic.data(), 8);
  EXPECT_EQ(magic, "\x89PNG\r\n\x1a\n");
  std::ifstream text_file(folder / "a.txt", std::ios::binary);
  std::stringstream text;
  text << text_file.rdbuf();
  EXPECT_EQ(text.str(), fixture("main_menu.txt"));

  // The bad script has a valid snapshot before its unknown key. That no folder appears shows that
  // nothing of a refused script is carried out, not even the part before the mistake.
  const auto bad_folder = folder / "bad";
  { std::ofstream(script) << "3\n<SHOT a>x<NOPE>"; }
  std::ostringstream bad_errors;
  EXPECT_EQ(run_headless(script, bad_folder.string(), bad_errors), 2);
  EXPECT_NE(bad_errors.str().find(":2:10:"), std::string::npos) << bad_errors.str();
  EXPECT_FALSE(std::filesystem::exists(bad_folder));
  std::filesystem::remove_all(folder);
  std::filesystem::remove(script);
}

TEST(CommandLine, Options) {
  EXPECT_TRUE(parse_command_line({"--window"}).window);
  EXPECT_TRUE(parse_command_line({"--help"}).show_help);
  EXPECT_TRUE(parse_command_line({"--version"}).show_version);
  // A lone "-" counts as the value of --headless, although it begins like an option.
  const CommandLine headless = parse_command_line({"--headless", "-", "--out", "pics"});
  EXPECT_EQ(headless.headless_script, "-");
  EXPECT_EQ(headless.out_folder, "pics");
  EXPECT_TRUE(parse_command_line({"--frobnicate"}).error);
  EXPECT_TRUE(parse_command_line({"--headless"}).error);
}

// What the command line refuses, in one Spanish line each: an option given
// twice among them, which would otherwise take its last value silently.
TEST(CommandLine, RefusedOptionsAreSaidInSpanish) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // The short and long spellings count as one option, so "-h" with "--help" is a repetition,
  // reported under the long name. An unknown option is quoted with its control bytes written as
  // \x1b and \x07, and 200 letters are cut to 40 and "...", which keeps the message to one
  // printable line.
  const Case cases[] = {
      {{"--frobnicate"}, "opción desconocida '--frobnicate'; prueba 'vorsa --help'"},
      {{"--headless"}, "la opción --headless necesita un valor"},
      {{"--window", "--headless", "-"}, "--window y --headless no van juntas"},
      {{"--out", "a", "--out", "b"}, "la opción --out se ha dado más de una vez"},
      {{"--headless", "-", "--headless", "guion"}, "la opción --headless se ha dado más de una vez"},
      {{"--ajustes", "a", "--window", "--ajustes", "a"}, "la opción --ajustes se ha dado más de una vez"},
      {{"--window", "--window"}, "la opción --window se ha dado más de una vez"},
      {{"-h", "--help"}, "la opción --help se ha dado más de una vez"},
      {{"--\x1b]0;t\x07"}, "opción desconocida '--\\x1b]0;t\\x07'; prueba 'vorsa --help'"},
      {{std::string(200, 'x')}, "opción desconocida '" + std::string(40, 'x') + "...'; prueba 'vorsa --help'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    const CommandLine line = parse_command_line(c.arguments);
    // ASSERT and not EXPECT, since the next line dereferences the optional.
    ASSERT_TRUE(line.error);
    EXPECT_EQ(*line.error, c.error);
  }
}

}  // namespace
}  // namespace vorsa
