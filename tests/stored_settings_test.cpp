// Settings kept as a text by a store instead of a file, as the page keeps
// them in its storage: the choices survive a restart, the store is written
// at each change, and damaged or refused texts are reported in one line.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "app/configuration.hpp"
#include "app/settings_text.hpp"
#include "app/shell_screens.hpp"
#include "tests/harness.hpp"

namespace vorsa {
namespace {

using testing::run_on_program;

// A store in memory that counts its writes; `refusal` makes it refuse.
struct MemoryStore {
  std::string text;
  int writes = 0;
  std::optional<std::string> refusal;

  SettingsStore store() {
    return [this](const std::string& settings_text) -> std::optional<std::string> {
      ++writes;
      if (refusal) {
        return refusal;
      }
      text = settings_text;
      return std::nullopt;
    };
  }
};

// Runs the configuration screen on the keys with the store's text, and
// returns the choices in use at the end.
ConfigurationChoices run_configuration(const std::string& keys, MemoryStore& memory, std::ostream& errors) {
  ConfigurationChoices in_use;
  run_on_program(
      keys,
      [&](Program& program) {
        use_stored_settings(program, memory.text, memory.store(), errors);
        show_configuration(program);
      },
      [&](Program& program) { in_use = choices_in_use(program); });
  return in_use;
}

TEST(StoredSettings, ChoicesSurviveARestartAndAreStoredOnlyWhenChanged) {
  std::ostringstream errors;
  MemoryStore memory;
  // Nothing stored gives the defaults; leaving without a change stores nothing.
  EXPECT_EQ(run_configuration("<ENTER>", memory, errors), ConfigurationChoices{});
  EXPECT_EQ(memory.writes, 0);

  // The accusative singular of i-stems in -im, and the letter style after 2.
  ConfigurationChoices chosen;
  chosen.alternative[1] = true;
  chosen.letter_style = 0;
  EXPECT_EQ(run_configuration("18<ENTER>", memory, errors), chosen);
  EXPECT_EQ(memory.writes, 2);  // one a change, none when leaving
  EXPECT_EQ(memory.text, format_settings(chosen));

  // A restart takes them back; leaving again unchanged stores nothing.
  EXPECT_EQ(run_configuration("<ENTER>", memory, errors), chosen);
  EXPECT_EQ(memory.writes, 2);
  EXPECT_EQ(errors.str(), "");
}

TEST(StoredSettings, DamagedTextGivesTheDefaultsAndARefusingStoreIsToldEveryTime) {
  std::ostringstream errors;
  MemoryStore memory;
  memory.text = format_settings({});
  memory.text.replace(memory.text.find("estilo_letra = 2"), 16, "estilo_letra = 7");
  EXPECT_EQ(run_configuration("<ENTER>", memory, errors), ConfigurationChoices{});
  EXPECT_EQ(errors.str().rfind("vorsa: los ajustes guardados, línea 9: ", 0), 0U) << errors.str();
  EXPECT_EQ(errors.str().find('\n'), errors.str().size() - 1) << "one line: " << errors.str();

  // A refused change is offered again at the next change and each time the
  // screen is left, and told once a visit.
  std::ostringstream refused;
  memory.text.clear();
  memory.refusal = "the page's storage is full";
  run_on_program("18<ENTER><ENTER>", [&](Program& program) {
    use_stored_settings(program, memory.text, memory.store(), refused);
    show_configuration(program);
    show_configuration(program);
  });
  EXPECT_EQ(memory.writes, 4);
  EXPECT_EQ(refused.str(), "vorsa: the page's storage is full\nvorsa: the page's storage is full\n");
}

}  // namespace
}  // namespace vorsa
