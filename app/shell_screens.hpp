// The main menu's own screens: the help text and the configuration.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

namespace vorsa {

struct Program;

// Where "ayuda.txt" is looked for, in this order: the working folder, the
// installed data folder (share/vorsa under the install prefix), the folder
// of the executable.
std::vector<std::filesystem::path> help_file_places();

// Shows the help file page by page, from the first of help_file_places()
// that is a readable regular file.
void show_instructions(Program& program);
// The same from the first of these places; when none holds a help file, a
// page lists the places and waits for a key.
void show_instructions(Program& program, std::span<const std::filesystem::path> places);

// The alternative endings and the letter style of the tables.
void show_configuration(Program& program);

// The noun entry screen, again while its entry matches no rule, then the
// declension of the word it gives.
void enter_and_show_noun(Program& program);

// A form met in a text read against the lexicon, and its word's table.
void show_form_analysis(Program& program);

}  // namespace vorsa
