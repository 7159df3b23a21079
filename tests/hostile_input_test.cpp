// Input that no student means to give: hostile help files, scripts and
// output folders, and typed lines of ten thousand characters in every entry
// screen. Each must end without a crash or a hang, lose no file, and say
// what went wrong.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/settings_file.hpp"
#include "app/settings_text.hpp"
#include "app/shell_screens.hpp"
#include "app/startup.hpp"
#include "screen/cp437.hpp"
#include "screen/headless_platform.hpp"
#include "screen/screen.hpp"
#include "screen/script.hpp"
#include "screen/snapshot.hpp"
#include "terminal/output_stream.hpp"
#include "terminal/table_command.hpp"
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
    std::string out_folder = "fotos";
  };
  const std::string long_name(252, 'n');
  const Case cases[] = {
      {"a script that is a folder", "", [] { fs::create_directory("carpeta"); }, "carpeta",
       "no se puede leer el guion carpeta: es una carpeta"},
      {"a script over the size limit", std::string(MaxScriptBytes + 1, 'x'), [] {}, "guion.txt",
       "el guion guion.txt pasa de 16 MB"},
      {"a million characters without a key", repeated("€", 1000000), [] {}, "guion.txt",
       "guion.txt: 999980 errores más", 21},
      {"a shot name of 252 characters", "<SHOT antes>1<SHOT " + long_name + ">", [] {}, "guion.txt",
       "guion.txt:1:14: nombre de imagen de 252 caracteres: usa 251 como mucho"},
      {"a shot name used twice", "<SHOT a>3\n<SHOT a>", [] {}, "guion.txt",
       "guion.txt:2:1: el nombre de imagen \"a\" ya se usó en la línea 1, columna 1"},
      {"an output folder that is a file", "1", [] { std::ofstream("fotos/f") << "x"; }, "guion.txt",
       "no se puede escribir en la carpeta fotos/f: no es una carpeta", 1, "fotos/f"},
      {"an output folder under a file, with the system's reason", "1", [] { std::ofstream("fotos/f") << "x"; },
       "guion.txt", "no se puede escribir en la carpeta fotos/f/g: Not a directory", 1, "fotos/f/g"},
      {"a script that sets the terminal's title", "<\x1b]0;pwned\x07>", [] {}, "guion.txt",
       "guion.txt:1:1: marca desconocida <\\x1b]0;pwned\\x07>"},
      {"a token of 120 KB", "<" + std::string(120000, 'z') + ">", [] {}, "guion.txt",
       "guion.txt:1:1: marca desconocida <" + std::string(40, 'z') + "...>"},
      {"an overlong \"<\" is no token, and no key",
       "3\xC0\xBC"
       "ENTER>",
       [] {}, "guion.txt", "guion.txt:1:2: carácter sin tecla en el código 437", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WorkingFolder folder;
    fs::create_directory("fotos");
    std::ofstream("guion.txt", std::ios::binary) << c.script;
    c.prepare();
    std::ostringstream errors;
    EXPECT_EQ(run_headless(c.script_path, c.out_folder, errors), 2);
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
  EXPECT_EQ(errors.str(), "vorsa: no se puede leer la entrada estándar: es una carpeta\n");
}

// A picture libpng cannot finish (the disk fills in the middle of it) fails
// cleanly: nothing leaks past the jump out of libpng, as the sanitizer
// build's leak check sees.
// Pictures taken again into a folder that holds longer files of the same
// names replace them whole: nothing of the old files stays behind their new
// end.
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
  ASSERT_EQ(run_headless("guion.txt", "fotos", errors), 3) << errors.str();
  for (const char* name : {"s.png", "s.txt", "s.col", "s.vec", "t.png", "t.txt", "t.col", "t.vec"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(read_file(fs::path("fotos") / name), read_file(fs::path("nuevas") / name));
  }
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

namespace vorsa {
namespace {

namespace fs = std::filesystem;
using testing::WorkingFolder;

std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Something planted under a snapshot's name is never opened, followed or
// replaced: the run ends with a line naming it, the shots taken before stay
// whole, and the failed shot leaves none of its files (a fifo would have
// blocked the run for good).
TEST(HostileInput, SnapshotNamesHeldByWhatIsNoFile) {
  struct Case {
    std::string planted;
    std::function<void(const fs::path&)> make;
    std::string reason;
  };
  const Case cases[] = {
      {"b.txt", [](const fs::path& at) { fs::create_symlink(fs::absolute("mio.txt"), at); }, "es un enlace simbólico"},
      {"b.png", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, "es una tubería (fifo)"},
      {"b.col", [](const fs::path& at) { fs::create_directory(at); }, "es una carpeta"},
      {"b.vec", [](const fs::path& at) { fs::create_symlink("/dev/full", at); }, "es un enlace simbólico"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.planted);
    const WorkingFolder folder;
    std::ofstream("mio.txt") << "mi trabajo";
    std::ofstream("guion.txt") << "<SHOT a>3<SHOT b>x";
    std::ostringstream errors;
    ASSERT_EQ(run_headless("guion.txt", "antes", errors), 3);
    fs::create_directory("fotos");
    c.make(fs::path("fotos") / c.planted);
    errors.str("");
    EXPECT_EQ(run_headless("guion.txt", "fotos", errors), 2);
    EXPECT_EQ(errors.str(), "vorsa: no se pudo escribir la imagen fotos/" + c.planted + ": " + c.reason + "\n");
    EXPECT_EQ(read_file("mio.txt"), "mi trabajo");
    for (const char* name : {"a.png", "a.txt", "a.col", "a.vec"}) {
      EXPECT_EQ(read_file(fs::path("fotos") / name), read_file(fs::path("antes") / name)) << name;
    }
    EXPECT_EQ(entries("fotos"), (std::vector<std::string>{"a.col", "a.png", "a.txt", "a.vec", c.planted}));
  }
}

// A stream that takes `room` bytes, then fails.
class FailingOutput : public std::streambuf {
 public:
  explicit FailingOutput(std::size_t room) : room_(room) {}

 protected:
  int_type overflow(int_type character) override {
    if (room_ == 0) {
      return traits_type::eof();
    }
    --room_;
    return traits_type::not_eof(character);
  }

 private:
  std::size_t room_;
};

// Output that cannot be written is said, with the system's reason where the
// system gave one, and ends with the one status for it: 2.
TEST(HostileInput, OutputThatCannotBeWrittenIsSaidWithItsReason) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"declinar", "rosa", "rosae", "--genero", "f"},
                                             {"conjugar", "amo", "amavi", "amatum", "--conjugacion", "1"},
                                             {"declinar", "--ayuda"}}) {
    SCOPED_TRACE(arguments[1]);
    for (const std::size_t room : {std::size_t{0}, std::size_t{100}}) {
      FailingOutput failing(room);
      std::ostream out(&failing);
      std::ostringstream errors;
      EXPECT_EQ(run_table_command(arguments, out, errors), NotWrittenStatus);
      EXPECT_EQ(errors.str(), "vorsa: no se pudo escribir la salida: error de escritura\n");
    }
  }
  // Through the system's own calls, the reason is the system's.
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  {
    DescriptorOutput output(full);
    std::ostream out(&output);
    print_help(out);
    EXPECT_EQ(output_failure(out), "No space left on device");
    std::ostringstream errors;
    EXPECT_EQ(run_table_command({"declinar", "rosa", "rosae", "--genero", "f"}, out, errors), NotWrittenStatus);
    EXPECT_EQ(errors.str(), "vorsa: no se pudo escribir la salida: No space left on device\n");
  }
  ::close(full);
}

// Standard error as a file for as long as it lives, to see what a library
// writes there behind the program's back.
class ErrorsToFile {
 public:
  explicit ErrorsToFile(const fs::path& file) : saved_(::dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
  }
  ~ErrorsToFile() {
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  ErrorsToFile(const ErrorsToFile&) = delete;
  ErrorsToFile& operator=(const ErrorsToFile&) = delete;

 private:
  int saved_;
};

// A picture that cannot be finished says so only through the program's own
// line: libpng prints nothing of its own.
TEST(HostileInput, LibpngSaysNothingOfItsOwn) {
  const WorkingFolder folder;
  HeadlessPlatform platform{{}};
  Screen screen(platform);
  screen.set_display_mode();
  {
    const ErrorsToFile errors("errores.txt");
    EXPECT_FALSE(write_png(screen, "/dev/full"));
  }
  EXPECT_EQ(read_file("errores.txt"), "");
}

// Input quoted in a message cannot drive the terminal, and a long piece of
// it is cut to 40 characters.
TEST(HostileInput, QuotedInputIsEscapedAndCut) {
  struct Case {
    std::string input;
    std::string quoted;
  };
  const Case cases[] = {
      {"rosa", "rosa"},
      {"declinación", "declinación"},
      {"\x1b]0;pwned\x07", "\\x1b]0;pwned\\x07"},
      {"a\x7f\\b", "a\\x7f\\x5cb"},
      {"\xc2\x9b"
       "31m",
       "\\xc2\\x9b31m"},  // the one-character CSI of some terminals
      {"\xff\xc3", "\\xff\\xc3"},
      {std::string(41, 'x'), std::string(40, 'x') + "..."},
      {std::string(39, 'x') + "ññ", std::string(39, 'x') + "ñ..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(quoted_input(c.input), c.quoted);
  }
  // What the table commands quote of their arguments.
  struct Command {
    std::vector<std::string> arguments;
    std::string error;
  };
  const Command commands[] = {
      {{"declinar", "rosa", "rosae", "--genero", "\x1b[2J"}, "vorsa declinar: --genero: '[2J' no es m, f, n ni adj\n"},
      {{"declinar", "rosa", "rosae", "--\x1b[2J"},
       "vorsa declinar: opción desconocida '--[2J'; prueba 'vorsa declinar --ayuda'\n"},
      {{"declinar", "rosa", "rosae", "--genero", std::string(120000, 'q')},
       "vorsa declinar: --genero: '" + std::string(40, 'q') + "...' no es m, f, n ni adj\n"},
  };
  for (const Command& c : commands) {
    SCOPED_TRACE(c.error);
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(run_table_command(c.arguments, out, errors), 2);
    EXPECT_EQ(errors.str(), c.error);
  }
}

// Bytes that spell no character, or spell one in a longer way than UTF-8
// allows, are refused one byte at a time, like any other bad byte.
TEST(HostileInput, Utf8DecoderRefusesWhatSpellsNoCharacter) {
  struct Case {
    std::string bytes;
    char32_t code;
    std::size_t length;
  };
  const Case cases[] = {
      {"<", U'<', 1},
      {"\xc3\xa9", U'é', 2},
      {"\xef\xbf\xbd", 0xFFFD, 3},
      {"\xf4\x8f\xbf\xbf", 0x10FFFF, 4},
      {"\xc0\xbc", 0xFFFD, 1},          // "<" in two bytes
      {"\xc1\xa1", 0xFFFD, 1},          // "a" in two bytes
      {"\xe0\x80\xbc", 0xFFFD, 1},      // "<" in three
      {"\xf0\x80\x80\xbc", 0xFFFD, 1},  // "<" in four
      {"\xe0\x9f\xbf", 0xFFFD, 1},      // U+07FF in three
      {"\xed\xa0\x80", 0xFFFD, 1},      // a surrogate
      {"\xed\xbf\xbf", 0xFFFD, 1},      // the last surrogate
      {"\xf4\x90\x80\x80", 0xFFFD, 1},  // past U+10FFFF
      {"\xf7\xbf\xbf\xbf", 0xFFFD, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(quoted_input(c.bytes));
    std::size_t pos = 0;
    EXPECT_EQ(decode_utf8(c.bytes, pos), c.code);
    EXPECT_EQ(pos, c.length);
  }
  // The command line reads no "rosa rosae" from them: the datum is refused
  // as one with any other character no Latin entry holds.
  const EntryReading reading = read_entry_data(TableCommand::declinar, {"\xc1\xb2"
                                                                        "osa",
                                                                        "ros\xc1\xa1"
                                                                        "e"});
  EXPECT_NE(reading.complaint.find("no es un dato latino"), std::string::npos) << reading.complaint;
}

// A backend that counts its beeps.
class CountingBeeps : public HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  void beep() override { ++beeps; }
  int beeps = 0;
};

// A datum ends with its field, at the row's end: the keys past it are
// refused with a beep, and the screen stays as it is drawn. On the command
// line a datum longer than the field is refused with its own message.
TEST(HostileInput, ADatumStopsAtItsFieldsEnd) {
  struct Case {
    std::string name;
    std::string keys;
    int row;
    int column;         // where the field starts
    std::string typed;  // what the field shows, to the row's end
    int beeps;
  };
  const Case cases[] = {
      {"a noun's first datum", "33" + std::string(60, 'a'), 17, 57, std::string(44, 'a'), 16},
      {"a noun's first datum, tabs", "33" + repeated("<TAB>", 8) + "b", 17, 57, std::string(40, ' ') + "b   ", 3},
      {"a verb's present", "43" + std::string(60, 'a'), 11, 50, std::string(51, 'a'), 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountingBeeps platform(parse_script(c.keys + "<SHOT s>").items);
    std::vector<std::string> rows;
    platform.on_shot([&rows](const Screen& screen, const std::string&) {
      std::istringstream lines(snapshot_text(screen));
      for (std::string line; std::getline(lines, line);) {
        rows.push_back(utf8_to_cp437(line));
      }
    });
    EXPECT_EQ(run_program(platform), ScriptRanOutStatus);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(GridRows));
    EXPECT_EQ(rows[static_cast<std::size_t>(c.row - 1)].substr(static_cast<std::size_t>(c.column - 1)), c.typed);
    EXPECT_EQ(rows[static_cast<std::size_t>(c.row)], std::string(100, ' ')) << "nothing runs on to the next row";
    EXPECT_EQ(platform.beeps, c.beeps);
  }
  std::ostringstream out;
  std::ostringstream errors;
  EXPECT_EQ(run_table_command({"declinar", std::string(45, 'a') + "us", "a", "um"}, out, errors), 2);
  EXPECT_EQ(errors.str(), "vorsa declinar: un dato de 47 caracteres es más largo que cualquier palabra latina: '" +
                              std::string(40, 'a') + "...'\n");
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(read_entry_data(TableCommand::conjugar, {std::string(43, 'a') + "o"}).complaint, "");
}

// An option given twice on a table command is refused: the last one would
// otherwise win silently.
TEST(HostileInput, TableCommandOptionsGivenTwice) {
  const std::vector<std::string> commands[] = {
      {"declinar", "rosa", "rosae", "--genero", "f", "--genero", "m"},
      {"declinar", "rosa", "rosae", "--formato=json", "--formato", "csv"},
      {"conjugar", "amo", "amavi", "amatum", "--modo", "indicativo", "--modo=subjuntivo"},
      {"conjugar", "amo", "--alternativas", "6", "--alternativas", "7"},
  };
  for (const std::vector<std::string>& arguments : commands) {
    SCOPED_TRACE(arguments[4]);
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(run_table_command(arguments, out, errors), 2);
    EXPECT_NE(errors.str().find("se ha dado más de una vez"), std::string::npos) << errors.str();
    EXPECT_EQ(out.str(), "");
  }
}

// The settings writer replaces only a missing file or a regular file the
// reader took, keeping its permissions; anything else at the path stays as
// it is, and one line says why.
TEST(HostileInput, SettingsWriterReplacesOnlyWhatTheReaderTook) {
  struct Case {
    std::string name;
    std::function<void(const fs::path&)> make;
    std::string why;  // empty: written
  };
  const Case cases[] = {
      {"a fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, "no es un archivo normal"},
      {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
       "no es un archivo normal"},
      {"a link to /dev/null", [](const fs::path& at) { fs::create_symlink("/dev/null", at); },
       "no es un archivo normal"},
      {"a link to nothing", [](const fs::path& at) { fs::create_symlink("nada", at); },
       "es un enlace simbólico que no lleva a ningún archivo"},
      {"a folder", [](const fs::path& at) { fs::create_directory(at); }, "es una carpeta, no un archivo"},
      {"a 50 MB file",
       [](const fs::path& at) {
         std::ofstream(at) << "x";
         fs::resize_file(at, 50 << 20);
       },
       "pasa de 65536 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WorkingFolder folder;
    const fs::path file = fs::current_path() / "ajustes.conf";
    c.make(file);
    const fs::file_type type = fs::symlink_status(file).type();
    const auto complaint = write_settings_file(file, ConfigurationChoices{});
    ASSERT_TRUE(complaint);
    EXPECT_EQ(*complaint, file.string() + ": no se guardan los ajustes: " + c.why + ", y no se reemplaza");
    EXPECT_EQ(read_settings_file(file).complaint, file.string() + ": " + c.why + "; se usan los ajustes iniciales")
        << "what is not written over is not read either";
    EXPECT_EQ(fs::symlink_status(file).type(), type);
    EXPECT_EQ(entries("."), std::vector<std::string>{"ajustes.conf"});
  }
  ASSERT_TRUE(fs::is_character_file("/dev/null"));

  // A regular file keeps its permissions; one kept in a folder of the user's
  // own, behind a link, stays there and the link stays a link.
  for (const fs::perms mode : {fs::perms(0644), fs::perms(0444), fs::perms(0600)}) {
    const WorkingFolder folder;
    fs::create_directory("dotfiles");
    std::ofstream("dotfiles/ajustes.conf") << "estilo_letra = 1\n";
    fs::permissions("dotfiles/ajustes.conf", mode);
    fs::create_symlink("dotfiles/ajustes.conf", "ajustes.conf");
    EXPECT_EQ(write_settings_file("ajustes.conf", ConfigurationChoices{}), std::nullopt);
    EXPECT_TRUE(fs::is_symlink("ajustes.conf"));
    EXPECT_EQ(fs::status("dotfiles/ajustes.conf").permissions() & fs::perms::all, mode);
    EXPECT_EQ(read_file("dotfiles/ajustes.conf"), format_settings(ConfigurationChoices{}));
    EXPECT_EQ(entries("dotfiles"), std::vector<std::string>{"ajustes.conf"});
  }
}

// The configuration folder is the user's: only "vorsa/" is made inside it,
// never a path up to a home that is not there.
TEST(HostileInput, SettingsFolderMadeOnlyInsideAConfigurationFolder) {
  const WorkingFolder folder;
  const fs::path here = fs::current_path();
  const fs::path missing_home = default_settings_file(nullptr, (here / "no" / "home").c_str());
  const auto complaint = write_settings_file(missing_home, ConfigurationChoices{});
  ASSERT_TRUE(complaint);
  EXPECT_EQ(*complaint, missing_home.string() + ": no se guardan los ajustes: no existe la carpeta de configuración " +
                            (here / "no" / "home" / ".config").string());
  EXPECT_EQ(entries("."), std::vector<std::string>{});

  fs::create_directory("config");
  const fs::path file = default_settings_file((here / "config").c_str(), nullptr);
  EXPECT_EQ(write_settings_file(file, ConfigurationChoices{}), std::nullopt);
  EXPECT_EQ(entries("config"), std::vector<std::string>{"vorsa"});
  EXPECT_EQ(fs::status("config/vorsa").permissions() & fs::perms::all, fs::perms::owner_all);
}

}  // namespace
}  // namespace vorsa
