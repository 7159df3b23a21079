// The instructions viewer on small help files in a scratch working
// directory, and the help text the build ships: its pages fit the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/settings_file.hpp"
#include "app/shell_screens.hpp"
#include "screen/cp437.hpp"
#include "tables/alternative_options.hpp"
#include "tests/harness.hpp"

namespace vorsa {
namespace {

using namespace literals;
using testing::run_on_program;
using testing::run_script;
using testing::Shot;
using testing::WorkingFolder;

bool row_is_empty(const Shot& shot, int row) { return shot.row(row).find_first_not_of(' ') == std::string::npos; }

void run_viewer(Program& program) { show_instructions(program); }

TEST(Instructions, PagesFromTheMainMenu) {
  const WorkingFolder folder;
  folder.write_help("#a y lo que siga\nHola\n#p\n" + "Adiós"_cp.str() + "\n#f\n");
  const auto run = run_script("2<SHOT one>x<SHOT two>x<SHOT menu>");
  const Shot& one = run.shots.at("one");
  EXPECT_EQ(one.cells(1, 1, 14), "  Vorsa v.1.27");
  EXPECT_TRUE(row_is_empty(one, 4));
  EXPECT_EQ(one.cells(5, 12, 5), "Hola ");
  EXPECT_EQ(one.colour(5, 12), "03");
  EXPECT_TRUE(row_is_empty(one, 6));
  const Shot& two = run.shots.at("two");
  EXPECT_EQ(two.cells(5, 12, 6), "Adiós ");
  EXPECT_EQ(two.text.find("Hola"), std::string::npos);
  // After the end mark's key the main menu is back.
  EXPECT_EQ(run.shots.at("menu").cells(13, 44, 9), "OPCIONES:");
}

TEST(Instructions, LineEndsAndColourMarks) {
  const WorkingFolder folder;
  // CR LF, CR and LF line ends; no line end after the last line. A colour
  // mark right after the page mark ends the heading row only: its empty line
  // is a bare line break, not a line written from column 12.
  folder.write_help("#a\r\n#3\r\nuno\rdos\n#4\r\ntres\n#\ncuatro\n#x\ncinco\n#A\nseis\n#9\nsiete\n#f");
  const auto run = run_on_program("<SHOT page>x", run_viewer);
  EXPECT_EQ(run.status, 0);
  struct Line {
    int row;
    std::string text;
    std::string colour;
  };
  const std::vector<Line> lines = {
      {5, "uno", "03"}, {6, "dos", "03"},    {7, "", ""},  {8, "tres", "04"},  {9, "", ""},  {10, "cuatro", "00"},
      {11, "", ""},     {12, "cinco", "00"}, {13, "", ""}, {14, "seis", "00"}, {15, "", ""}, {16, "siete", "09"},
  };
  const Shot& page = run.shots.at("page");
  // "#A" is a colour mark, not a page: the page is still the first one.
  EXPECT_EQ(page.cells(1, 1, 14), "  Vorsa v.1.27");
  for (const Line& line : lines) {
    SCOPED_TRACE("row " + std::to_string(line.row));
    if (line.text.empty()) {
      EXPECT_TRUE(row_is_empty(page, line.row));
      continue;
    }
    EXPECT_EQ(page.cells(line.row, 11, static_cast<int>(line.text.size()) + 2), " " + line.text + " ");
    EXPECT_EQ(page.colour(line.row, 12), line.colour);
  }
}

TEST(Instructions, FileWithoutPageMarkWritesWhereTheCursorStands) {
  const WorkingFolder folder;
  folder.write_help("uno\ndos\n");
  const auto run = run_on_program("<SHOT after>x", [](Program& program) {
    program.screen.locate(20, 30);
    program.screen.write("X");
    show_instructions(program);
  });
  EXPECT_EQ(run.status, 0);  // the text waits for its key like any page
  const Shot& after = run.shots.at("after");
  EXPECT_EQ(after.cells(20, 30, 1), "X");
  EXPECT_EQ(after.cells(21, 12, 3), "uno");
  EXPECT_EQ(after.cells(22, 12, 3), "dos");
}

// An empty file shows nothing: one empty line, and back without a key.
TEST(Instructions, EmptyFileWritesOneEmptyLine) {
  const WorkingFolder folder;
  folder.write_help("");
  int row_after = 0;
  const auto run = run_on_program("<SHOT after>", [&row_after](Program& program) {
    program.screen.locate(20, 1);
    show_instructions(program);
    row_after = program.screen.current_row();
  });
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.shots.at("after").text.find_first_not_of(" \n"), std::string::npos);
  EXPECT_EQ(row_after, 21);
}

TEST(Instructions, FirstPlaceHoldingAHelpFileWins) {
  const WorkingFolder folder;
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::create_directories(here / "carpeta" / "ayuda.txt");
  std::filesystem::create_directories(here / "dos");
  std::filesystem::create_directories(here / "tres");
  std::ofstream(here / "dos" / "ayuda.txt") << "#a\nSegunda\n#f\n";
  std::ofstream(here / "tres" / "ayuda.txt") << "#a\nTercera\n#f\n";
  const std::vector<std::filesystem::path> places = {here / "falta" / "ayuda.txt", here / "carpeta" / "ayuda.txt",
                                                     here / "dos" / "ayuda.txt", here / "tres" / "ayuda.txt"};
  const auto run = run_on_program("<SHOT page>x", [&places](Program& program) { show_instructions(program, places); });
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.shots.at("page").cells(5, 12, 8), "Segunda ");
}

// Missing everywhere: a page in Spanish names every place looked in, and a
// key goes back. The places are the test's own, so a help file installed on
// the machine or lying beside the test cannot be found instead.
TEST(Instructions, MissingEverywhereShowsWhereItWasLookedFor) {
  const WorkingFolder folder;
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::create_directories(here / "dos" / "ayuda.txt");  // a folder is no help file
  const std::vector<std::filesystem::path> places = {here / "uno" / "ayuda.txt", here / "dos" / "ayuda.txt"};
  const auto run = run_on_program("<SHOT page>x", [&places](Program& program) { show_instructions(program, places); });
  EXPECT_EQ(run.status, 0);
  const Shot& page = run.shots.at("page");
  EXPECT_EQ(page.cells(1, 1, 14), "  Vorsa v.1.27");
  EXPECT_EQ(page.cells(4, 20, 52), "No se ha encontrado el archivo de ayuda «ayuda.txt».");
  EXPECT_EQ(page.colour(4, 20), "03");
  EXPECT_NE(page.text.find("Se ha buscado, por este orden, en:"), std::string::npos);
  const std::size_t first = page.text.find((here / "uno" / "ayuda.txt").string());
  const std::size_t second = page.text.find((here / "dos" / "ayuda.txt").string());
  EXPECT_NE(first, std::string::npos);
  EXPECT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
  EXPECT_NE(page.text.find("Pulsa una tecla para volver al menú."), std::string::npos);
}

TEST(Instructions, LooksInTheWorkingFolderThenTheDataFolderThenBesideTheProgram) {
  const WorkingFolder folder;
  const std::vector<std::filesystem::path> places = help_file_places();
  ASSERT_EQ(places.size(), 3U);
  EXPECT_EQ(places[0], std::filesystem::current_path() / "ayuda.txt");
  EXPECT_TRUE(places[1].is_absolute());
  EXPECT_EQ(places[1].parent_path().filename(), "vorsa");
  EXPECT_EQ(places[1].parent_path().parent_path().filename(), "share");
  EXPECT_EQ(places[2], std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ayuda.txt");
}

// The help text the build converts to code page 437.
std::string built_help() {
  std::ifstream in(VORSA_HELP_FILE, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

bool is_page_mark(const std::string& line) { return line.rfind("#a", 0) == 0 || line.rfind("#p", 0) == 0; }

TEST(Instructions, HelpFileLinesAndPagesFitTheScreen) {
  const std::string help = built_help();
  ASSERT_FALSE(help.empty()) << "the build writes " << VORSA_HELP_FILE;
  const std::vector<std::string> lines = lines_of(help);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "#a");
  EXPECT_EQ(lines.back(), "#f");
  int page_lines = 0;
  int page = 1;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + cp437_to_utf8(line));
    // Written from column 12, a line of 89 characters ends at column 100.
    EXPECT_LE(line.size(), 89U);
    for (const char byte : line) {
      EXPECT_GE(static_cast<unsigned char>(byte), 32) << "a control byte";
    }
    if (is_page_mark(line)) {
      ++page;
      page_lines = 0;
      continue;
    }
    EXPECT_NE(line.rfind("#f", 0), 0U) << "an end mark before the last line";
    // Rows 5 to 36: the first text line goes below the page heading's row 4.
    EXPECT_LE(++page_lines, 32) << "page " << page;
  }
}

// The guide names the menus and screens exactly as the program shows them,
// in code page 437 (a UTF-8 file would not contain these bytes).
TEST(Instructions, HelpFileNamesTheOptionsAsTheMenusShowThem) {
  const std::string help = built_help();
  const std::vector<std::string> names = {
      "Salir  del  programa"_cp.str(),
      "Instrucciones"_cp.str(),
      "Flexión  nominal"_cp.str(),
      "Flexión  verbal"_cp.str(),
      "Configuración"_cp.str(),
      "Menú  principal"_cp.str(),
      "Elegir  un  ejemplo"_cp.str(),
      "Introducir  una  palabra"_cp.str(),
      "Ver la  palabra  declinada"_cp.str(),
      "Tema  de  presente"_cp.str(),
      "Perfecto"_cp.str(),
      "Formas  nominales"_cp.str(),
      "Una sola persona / número"_cp.str(),
      "Perífrasis"_cp.str(),
      "Ejemplos"_cp.str(),
      "Escribir  un  verbo"_cp.str(),
      "Paradigmas  de  presente"_cp.str(),
      "Primer dato"_cp.str(),
      "Tercer dato"_cp.str(),
      "Participio perfecto"_cp.str(),
      "No me suena. Pulsa una tecla."_cp.str(),
      "¿Qué género tiene este nombre?"_cp.str(),
      "Tipo de letra"_cp.str(),
      "Ahora es"_cp.str(),
      "Volver a los valores iniciales"_cp.str(),
  };
  for (const std::string& name : names) {
    EXPECT_NE(help.find(name), std::string::npos) << cp437_to_utf8(name);
  }
}

// Shown by the viewer, every page keeps its title bar: nothing scrolls.
TEST(Instructions, HelpFilePagesShowWithoutScrolling) {
  const std::string help = built_help();
  int pages = 0;
  for (const std::string& line : lines_of(help)) {
    pages += is_page_mark(line) ? 1 : 0;
  }
  ASSERT_GT(pages, 1);
  const WorkingFolder folder;
  folder.write_help(help);
  std::string script;
  for (int page = 1; page <= pages; ++page) {
    script += "<SHOT page" + std::to_string(page) + ">x";
  }
  const auto run = run_on_program(script, run_viewer);
  EXPECT_EQ(run.status, 0);
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const Shot& shot = run.shots.at("page" + std::to_string(page));
    EXPECT_EQ(shot.cells(1, 1, 14), "  Vorsa v.1.27");
    EXPECT_FALSE(row_is_empty(shot, 5));
    EXPECT_TRUE(row_is_empty(shot, 37));
  }
}

// The first page tells a newcomer the keys of the window and where the
// configuration is kept, by the same rule the program finds the file with;
// no page says that nothing is kept.
TEST(Instructions, FirstPageNamesTheWindowKeysAndWhereTheSettingsAreKept) {
  const std::string help = built_help();
  const WorkingFolder folder;
  folder.write_help(help);
  const auto run = run_on_program("<SHOT first>x", run_viewer);
  const std::string& first = run.shots.at("first").text;
  const std::string xdg_file =
      "$XDG_CONFIG_HOME" + default_settings_file("/xdg", nullptr).string().substr(std::string("/xdg").size());
  const std::string home_file = default_settings_file(nullptr, "~").string();
  for (const std::string& named : {std::string("F11"), std::string("Alt+Enter"), xdg_file, home_file}) {
    EXPECT_NE(first.find(named), std::string::npos) << named;
  }
  for (const std::string untrue : {"no se guarda nada", "todo vuelve a ser como al principio"}) {
    EXPECT_EQ(help.find(untrue), std::string::npos) << untrue;
  }
}

// The help's list of the configuration's ending options, one line each:
// "  N  what it is ... -ALTERNATIVE  FORM  en vez de  FORM", the first form
// with the alternative ending and the second with the usual one on the same
// stem. It is written by hand, so it must follow the options' table.
TEST(Instructions, HelpListsTheSevenEndingOptionsAsTheConfigurationHasThem) {
  std::ifstream file(VORSA_HELP_FILE, std::ios::binary);
  ASSERT_TRUE(file) << VORSA_HELP_FILE;
  std::vector<std::string> listed;
  for (std::string line; std::getline(file, line);) {
    if (line.find(" en vez de ") != std::string::npos) {
      listed.push_back(cp437_to_utf8(line));
    }
  }
  ASSERT_EQ(listed.size(), AlternativeOptions.size());
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const AlternativeOption& option = AlternativeOptions[i];
    SCOPED_TRACE(listed[i]);
    std::istringstream words(listed[i].substr(0, listed[i].find(" en vez de ")));
    std::vector<std::string> before;
    for (std::string word; words >> word;) {
      before.push_back(word);
    }
    ASSERT_GE(before.size(), 3U);
    EXPECT_EQ(before.front(), std::to_string(i + 1));
    EXPECT_EQ(before[before.size() - 2], "-" + std::string(option.alternative));
    const std::string with_alternative = before.back();
    std::istringstream after(listed[i].substr(listed[i].find(" en vez de ") + 11));
    std::string with_usual;
    after >> with_usual;
    ASSERT_TRUE(with_alternative.ends_with(option.alternative));
    ASSERT_TRUE(with_usual.ends_with(option.usual));
    EXPECT_EQ(with_alternative.substr(0, with_alternative.size() - option.alternative.size()),
              with_usual.substr(0, with_usual.size() - option.usual.size()))
        << "one stem with each ending";
  }
}

}  // namespace
}  // namespace vorsa
