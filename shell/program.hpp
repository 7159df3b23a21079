// The one state object of a run: the screen, the vector writer, the
// program-wide records and the working tables. Made afresh for every run and
// passed by reference, so nothing survives from one run to the next.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "inflection/records.hpp"
#include "reading/form_reading.hpp"
#include "screen/screen.hpp"
#include "screen/vector_text.hpp"
#include "shell/configuration_choices.hpp"
#include "tables/alternative_endings.hpp"
#include "tables/nominal_tables.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

class Platform;

struct Settings {
  // Layout code of the letter style of the table screens: "f00", "f01", "f02".
  std::string font_code = "f02";
};

// Keeps the text of the settings somewhere other than a file (the page's
// storage in the browser); returns a one-line complaint when it cannot.
using SettingsStore = std::function<std::optional<std::string>(const std::string& settings_text)>;

// Where the configuration screen's choices outlast the run: the file they
// were read from at start-up, or the store, written again at every change
// of a choice, so that closing the window on the screen loses nothing.
struct SettingsKeeping {
  std::filesystem::path file;  // empty, and no store: the choices last for this run only
  SettingsStore store;
  // What reading the file gave (the defaults for a missing file), or what
  // was last written to it: the file is written only when the choices differ.
  ConfigurationChoices choices_on_file;
  std::ostream* errors = nullptr;  // where a file that cannot be written is reported
  // The complaint last reported during this visit of the configuration
  // screen, so that a place that cannot keep the choices is reported once
  // a visit, not at every change; empty after a write.
  std::string last_complaint;
};

// Index 0 the heading, 1 to count the options of the next option menu.
using MenuItems = std::array<std::string, 25>;

struct Program {
  explicit Program(Platform& platform) : screen(platform), writer(screen) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Screen screen;
  VectorWriter writer;
  Settings settings;
  SettingsKeeping settings_keeping;
  MenuItems menu_items{};
  std::string menu_level = "0";  // "0" main, "n" nominal, "v" verbal
  NounState noun;
  VerbState verb;
  NominalTables nominal_tables;
  VerbalTables verbal_tables;
  AlternativeEndings alternative_endings{};
  // Reads forms against the lexicon: made, with its tables, when the first
  // form is read, so that the start of a run does not wait for it; its index
  // is made on the first form.
  FormReader& reader() { return made_reader ? *made_reader : made_reader.emplace(); }
  std::optional<FormReader> made_reader;
  // The forms of the reading chosen for a form met in a text: the next
  // table screen opens on the page that holds them and marks them there.
  std::vector<FormId> marked_forms;
};

}  // namespace vorsa
