// Input that no student means to give: hostile help files and typed lines
// of ten thousand characters in every entry screen. Each must end without a
// crash or a hang, the program still answering keys.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness.hpp"

namespace vorsa {
namespace {

using testing::run_script;
using testing::WorkingFolder;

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
      {"verb, active", "43" + long_text + "o" + enter + "1" + long_text + enter + long_text + enter + "2<RIGHT><ESC>"},
      {"verb, deponent", "43" + long_text + "ior" + enter + "2" + long_text + enter + "3<DOWN><ESC>"},
      {"verb, edited in the middle", "43" + long_text + "<HOME>x<DEL><END><BKSP>o" + enter + "2" + enter + enter},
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
