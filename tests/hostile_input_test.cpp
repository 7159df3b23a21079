// Input that no student means to give: hostile help files, scripts and
// output folders, and typed lines of ten thousand characters in every entry
// screen. Each must end without a crash or a hang, lose no file, and say
// what went wrong.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/shell_screens.hpp"
#include "app/startup.hpp"
#include "screen/headless_platform.hpp"
#include "screen/screen.hpp"
#include "screen/script.hpp"
#include "screen/snapshot.hpp"
#include "tests/harness.hpp"

namespace vorsa {
namespace {

namespace fs = std::filesystem;
using testing::run_on_program;
using testing::run_script;
using testing::WorkingFolder;

std::string repeated(std::string_view text, std::size_t times) {
  std::string out;
  out.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) {
    out += text;
  }
  return out;
}

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int line_count(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(HostileInput, HelpFilesOfEveryShape) {
  std::string binary;
  for (int i = 0; i < 64 * 256; ++i) {
    binary.push_back(static_cast<char>(i * 37 % 256));
  }
  const std::string megabyte_line = "#a\n" + std::string(1 << 20, 'x') + "\n#f\n";
  std::string only_marks;
  for (int i = 0; i < 200; ++i) {
    only_marks += i % 3 == 0 ? "#a\n" : i % 3 == 1 ? "#7\n" : "#\n";
  }
  only_marks += "#p\n#f";
  const std::string carriage_returns = "#a\rLinea uno\rLinea dos\r#p\rOtra\r#f\r";
  struct Case {
    std::string name;
    std::string bytes;
  };
  for (const Case& c : {Case{"binary bytes", binary}, Case{"a 1 MB line", megabyte_line},
                        Case{"no marks", std::string(5000, 'y') + "\nz\n"}, Case{"only marks", only_marks},
                        Case{"marks only, no line end", "#\n#a\n#p\n#f\n#"}, Case{"no end mark", "#a\nuno\n#p\ndos\n"},
                        Case{"CR line ends", carriage_returns}}) {
    SCOPED_TRACE(c.name);
    const WorkingFolder folder;
    folder.write_help(c.bytes);
    // Keys for every wait the file asks for, then the main menu's exit.
    const auto run = run_script("2" + std::string(40, 'x') + "<SHOT after>");
    EXPECT_TRUE(run.status == 0 || run.status == 3) << run.status;
    ASSERT_TRUE(run.shots.count("after") == 1);
  }
}

TEST(HostileInput, CarriageReturnsEndLinesInTheHelp) {
  const WorkingFolder folder;
  folder.write_help("#a\rLinea uno\rLinea dos\r#f\r");
  const auto run = run_script("2<SHOT page>x");
  const auto& page = run.shots.at("page");
  EXPECT_EQ(page.cells(5, 12, 9), "Linea uno");
  EXPECT_EQ(page.cells(6, 12, 9), "Linea dos");
}

TEST(HostileInput, TenThousandCharactersInEveryEntryScreen) {
  const std::string long_text(10000, 'a');
  const std::string enter = "<ENTER>";
  struct Case {
    std::string name;
    std::string script;
  };
  const Case cases[] = {
      {"noun, two data", "33" + long_text + enter + long_text + "e" + enter + "1x"},
      {"noun, unrecognised",
       "33" + long_text + enter + long_text + "q" + enter + "x" + "rosa" + enter + "rosae" + enter + "1x"},
      {"noun, genitive-plural question", "33" + long_text + "x" + enter + long_text + "is" + enter + "5x"},
      {"noun, three data", "33" + long_text + "us" + enter + long_text + "a" + enter + long_text + enter + "x"},
      {"verb, active", "43" + long_text + "o" + enter + long_text + enter + long_text + enter + "x2<RIGHT><ESC>"},
      {"verb, deponent", "43" + long_text + "ior" + enter + long_text + enter + "2" + "3<DOWN><ESC>"},
      {"verb, edited in the middle", "43" + long_text + "<HOME>x<DEL><END><BKSP>o" + enter + enter + enter + "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = run_script(c.script + "<SHOT after>");
    EXPECT_EQ(run.status, 3);
    ASSERT_EQ(run.shots.count("after"), 1U);
    EXPECT_NE(run.shots.at("after").text.find("Vorsa v.1.27"), std::string::npos);
  }
}

}  // namespace
}  // namespace vorsa

namespace vorsa {
namespace {

// Places that are no help file: the viewer opens none of them for reading
// (a pipe would block for good, a device pour out bytes without end) and
// shows the help of the next place.
TEST(HostileInput, HelpPlacesThatAreNoRegularFile) {
  struct Case {
    std::string name;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"a pipe", [](const fs::path& place) { ASSERT_EQ(::mkfifo(place.c_str(), 0600), 0); }},
      {"a link to a pipe",
       [](const fs::path& place) {
         ASSERT_EQ(::mkfifo((place.parent_path() / "tubo").c_str(), 0600), 0);
         fs::create_symlink("tubo", place);
       }},
      {"a link to /dev/zero", [](const fs::path& place) { fs::create_symlink("/dev/zero", place); }},
      {"a folder", [](const fs::path& place) { fs::create_directory(place); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WorkingFolder folder;
    const fs::path here = fs::current_path();
    fs::create_directories(here / "mala");
    fs::create_directories(here / "buena");
    c.make(here / "mala" / "ayuda.txt");
    std::ofstream(here / "buena" / "ayuda.txt") << "#a\nLa buena\n#f\n";
    const std::vector<fs::path> places = {here / "mala" / "ayuda.txt", here / "buena" / "ayuda.txt"};
    const auto run =
        run_on_program("<SHOT page>x", [&places](Program& program) { show_instructions(program, places); });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.shots.at("page").cells(5, 12, 8), "La buena");
  }
}

// Help files through the main menu: what the shot after the script's keys
// must show.
TEST(HostileInput, HelpFilesThatOutstayTheirWelcome) {
  struct Case {
    std::string name;
    std::string bytes;
    std::string script;
    std::string shown;
  };
  const Case cases[] = {
      {"20,000 page marks: ESC leaves at once", repeated("#p\n", 20000), "2<ESC><SHOT s>", "OPCIONES:"},
      {"20,000 end marks: ESC leaves at once", repeated("#f\n", 20000), "2<ESC><SHOT s>", "OPCIONES:"},
      {"a last page without an end mark waits", "#a\nPrimera\n#p\nSegunda\n", "2x<SHOT s>", "Segunda"},
      {"text without marks waits", "Sin marcas\n", "2<SHOT s>", "Sin marcas"},
      {"a 5 MB file is cut, and says so", "#a\n" + std::string(std::size_t{5} << 20, 'y'), "2<SHOT s>",
       "[El archivo de ayuda sigue: sólo se muestran sus primeros 4 MB.]"},
      {"a 1 MB line is cut, and says so", "#a\n" + std::string(std::size_t{1} << 20, 'y') + "\n#f\n", "2<SHOT s>",
       "[Línea demasiado larga: sólo se muestran sus primeros 4096 caracteres.]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WorkingFolder folder;
    folder.write_help(c.bytes);
    const auto run = run_script(c.script);
    EXPECT_EQ(run.status, 3);
    ASSERT_EQ(run.shots.count("s"), 1U);
    EXPECT_NE(run.shots.at("s").text.find(c.shown), std::string::npos) << run.shots.at("s").text;
  }
}

// A page of 100,000 lines: only what stays on the grid is drawn, and the
// grid ends as if every line had scrolled through it.
TEST(HostileInput, LinesThatScrollAwayAreNotDrawn) {
  constexpr int lines = 100000;
  std::string bytes = "#a\n";
  for (int i = 1; i <= lines; ++i) {
    bytes += std::to_string(i) + "\n";
  }
  const WorkingFolder folder;
  folder.write_help(bytes);
  std::uint64_t frames_before = 0;
  std::uint64_t frames_after = 0;
  const auto run = run_on_program(
      "<SHOT page>x",
      [&frames_before](Program& program) {
        frames_before = program.screen.frame_version();
        show_instructions(program);
      },
      [&frames_after](Program& program) { frames_after = program.screen.frame_version(); });
  EXPECT_EQ(run.status, 0);
  const auto& page = run.shots.at("page");
  for (int row = 1; row <= GridRows; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const std::string number = std::to_string(lines - GridRows + row);
    EXPECT_EQ(page.cells(row, 11, static_cast<int>(number.size()) + 2), " " + number + " ");
    EXPECT_EQ(page.colour(row, 12), "03");
  }
  // Every cell drawn and every scroll changes the frame: drawing all lines
  // would change it more than once a line.
  EXPECT_LT(frames_after - frames_before, static_cast<std::uint64_t>(lines));
}

// A backend whose window is asked to close while the viewer works through
// a big file, before any key is waited for.
class ClosedDuringWork : public HeadlessPlatform {
 public:
  ClosedDuringWork() : HeadlessPlatform(keys_of("xxxx")) {}
  void handle_pending_events(const Screen&) override { throw ProgramExit{0}; }
};

TEST(HostileInput, CloseRequestDuringABigHelpFile) {
  const WorkingFolder folder;
  folder.write_help(repeated("x\n", std::size_t{2} << 20));
  ClosedDuringWork platform;
  Program program(platform);
  start_program(program);
  int status = -1;
  try {
    show_instructions(program);
  } catch (const ProgramExit& exit) {
    status = exit.status;
  }
  EXPECT_EQ(status, 0);
  EXPECT_EQ(platform.keys_waited(), 0U);
}

// Standard input on a folder for as long as it lives.
class InputFromFolder {
 public:
  explicit InputFromFolder(const fs::path& folder) : saved_(::dup(STDIN_FILENO)) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ::dup2(fd, STDIN_FILENO);
    ::close(fd);
  }
  ~InputFromFolder() {
    ::dup2(saved_, STDIN_FILENO);
    ::close(saved_);
  }
  InputFromFolder(const InputFromFolder&) = delete;
  InputFromFolder& operator=(const InputFromFolder&) = delete;

 private:
  int saved_;
};

// Headless runs on hostile scripts and output folders end with status 2 and
// say why (a script it cannot use before any key runs): what the message
// must say, and how many lines it has.
TEST(HostileInput, ScriptsAndOutputFolders) {
  struct Case {
    std::string name;
    std::string script;  // written to "guion.txt", the script of the run
    std::function<void()> prepare = [] {};
    std::string script_path = "guion.txt";
    std::string message;
    int message_lines = 1;
  };
  const std::string long_name(252, 'n');
  const Case cases[] = {
      {"a script that is a folder", "", [] { fs::create_directory("carpeta"); }, "carpeta",
       "cannot read script carpeta: it is a folder"},
      {"a script over the size limit", std::string(MaxScriptBytes + 1, 'x'), [] {}, "guion.txt",
       "script guion.txt is larger than 16 MB"},
      {"a million characters without a key", repeated("€", 1000000), [] {}, "guion.txt",
       "guion.txt: 999980 more errors", 21},
      {"a shot name of 252 characters", "<SHOT antes>1<SHOT " + long_name + ">", [] {}, "guion.txt",
       "guion.txt:1:14: shot name of 252 characters: use at most 251"},
      {"a shot name used twice", "<SHOT a>3\n<SHOT a>", [] {}, "guion.txt",
       "guion.txt:2:1: shot name \"a\" is used before, at line 1 column 1"},
      {"a shot file on a full disk, .png", "321<SHOT s><ENTER>1<ESC>",
       [] { fs::create_symlink("/dev/full", "fotos/s.png"); }, "guion.txt",
       "cannot write snapshot fotos/s.png: No space left on device"},
      {"a shot file on a full disk, .txt", "321<SHOT s><ENTER>1<ESC>",
       [] { fs::create_symlink("/dev/full", "fotos/s.txt"); }, "guion.txt",
       "cannot write snapshot fotos/s.txt: No space left on device"},
      {"a shot file on a full disk, .col", "321<SHOT s><ENTER>1<ESC>",
       [] { fs::create_symlink("/dev/full", "fotos/s.col"); }, "guion.txt",
       "cannot write snapshot fotos/s.col: No space left on device"},
      {"a shot file on a full disk, .vec", "321<SHOT s><ENTER>1<ESC>",
       [] { fs::create_symlink("/dev/full", "fotos/s.vec"); }, "guion.txt",
       "cannot write snapshot fotos/s.vec: No space left on device"},
  };
  ASSERT_TRUE(fs::is_character_file("/dev/full")) << "the full-disk cases write to /dev/full";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WorkingFolder folder;
    fs::create_directory("fotos");
    std::ofstream("guion.txt", std::ios::binary) << c.script;
    c.prepare();
    std::ostringstream errors;
    EXPECT_EQ(run_headless(c.script_path, "fotos", errors), 2);
    EXPECT_EQ(line_count(errors.str()), c.message_lines) << errors.str();
    EXPECT_NE(errors.str().find(c.message), std::string::npos) << errors.str();
    EXPECT_FALSE(fs::exists("fotos/antes.png")) << "no key runs before the script is checked";
  }
  // A link named like the folder's write probe, and the file it points to,
  // are left as they were.
  const WorkingFolder folder;
  fs::create_directory("fotos");
  std::ofstream("mio.txt") << "mi trabajo";
  fs::create_symlink("../mio.txt", "fotos/.vorsa-write-test");
  std::ofstream("guion.txt") << "<SHOT s>1";
  std::ostringstream errors;
  EXPECT_EQ(run_headless("guion.txt", "fotos", errors), 0);
  EXPECT_TRUE(fs::is_symlink("fotos/.vorsa-write-test"));
  EXPECT_EQ(read_file("mio.txt"), "mi trabajo");
  EXPECT_TRUE(fs::exists("fotos/s.png"));
}

TEST(HostileInput, FolderOnStandardInput) {
  const WorkingFolder folder;
  fs::create_directory("carpeta");
  std::ostringstream errors;
  int status = -1;
  {
    const InputFromFolder input("carpeta");
    status = run_headless("-", ".", errors);
  }
  EXPECT_EQ(status, 2);
  EXPECT_EQ(errors.str(), "vorsa: cannot read standard input: it is a folder\n");
}

// A picture libpng cannot finish (the disk fills in the middle of it) fails
// cleanly: nothing leaks past the jump out of libpng, as the sanitizer
// build's leak check sees.
// Pictures taken again into a folder that holds longer files of the same
// names, even a link to a file elsewhere, replace them whole: nothing of the
// old files stays behind their new end.
TEST(HostileInput, SnapshotsTakenAgainReplaceLongerFiles) {
  const WorkingFolder folder;
  // The script ends before the program does: status 3.
  std::ofstream("guion.txt") << "<SHOT s>2<SHOT t>";
  fs::create_directory("nuevas");
  std::ostringstream errors;
  ASSERT_EQ(run_headless("guion.txt", "nuevas", errors), 3) << errors.str();
  fs::create_directory("fotos");
  const std::string old(200000, 'x');
  for (const char* suffix : {".png", ".txt", ".col"}) {
    std::ofstream("fotos/s" + std::string(suffix), std::ios::binary) << old;
    std::ofstream("fotos/t" + std::string(suffix), std::ios::binary) << old;
  }
  std::ofstream("lejos.vec", std::ios::binary) << old;
  fs::create_symlink("../lejos.vec", "fotos/s.vec");
  ASSERT_EQ(run_headless("guion.txt", "fotos", errors), 3) << errors.str();
  for (const char* name : {"s.png", "s.txt", "s.col", "t.png", "t.txt", "t.col", "t.vec"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(read_file(fs::path("fotos") / name), read_file(fs::path("nuevas") / name));
  }
  EXPECT_EQ(read_file("lejos.vec"), read_file("nuevas/s.vec"));
}

TEST(HostileInput, PictureCutShortByAFullDisk) {
  HeadlessPlatform platform{{}};
  Screen screen(platform);
  screen.set_display_mode();
  std::mt19937 random(7);
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      screen.plot(x, y, static_cast<int>(random() % 256));
    }
  }
  EXPECT_FALSE(write_png(screen, "/dev/full"));
}

}  // namespace
}  // namespace vorsa
