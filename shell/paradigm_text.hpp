// The Spanish words of a paradigm, for the table screens and the command
// line alike: the word's heading lines, each block's heading, its columns'
// and rows' labels. Code page 437, from the working tables' labels.
#pragma once

#include <string>
#include <vector>

#include "inflection/paradigm.hpp"
#include "tables/nominal_tables.hpp"
#include "tables/pronoun_tables.hpp"
#include "tables/verbal_tables.hpp"

namespace vorsa {

// The declension line of a noun or adjective: "primera declinación",
// "Declinaciones segunda y primera" for an adjective in -us -a -um.
std::string declension_line(const WordDescription& word, const NominalTables& tables);
// "Tema  rosa-", "Temas  bon-  bona-".
std::string stem_label(const WordDescription& word);
std::string stems_text(const WordDescription& word);  // "rosa-", "bon-  bona-"
// "Sustantivo femenino", "Adjetivo masc. fem. neut."; empty for no kind.
std::string noun_kind_label(const WordDescription& word, const NominalTables& tables);

// The name of a verb's conjugation as a heading gives it: its own, or
// "verbo irregular".
std::string conjugation_heading(const WordDescription& word, const VerbalTables& tables);
// "Tema de presente. Conj. primera  formas activas y pasivas".
std::string verb_summary_line(const WordDescription& word, const VerbalTables& tables);
// "Pronombre demostrativo", "Numeral cardinal": the kind a table heads.
std::string pronoun_kind_label(PronounKind kind);
// "activa y pasiva", "deponente", "semideponente", "activa", "activa y pasiva
// impersonal", "impersonal".
std::string voices_label(const WordDescription& word);

// The lines above the blocks of a whole table.
std::vector<std::string> heading_lines(const Paradigm& paradigm, const NominalTables& nominal_tables,
                                       const VerbalTables& verbal_tables);

// A block's name as a screen heads it, without its mood: "Tema de perfecto
// activo", "Perfecto pasivo", "Perifrasis activas".
std::string block_title(const ParadigmBlock& block);
// The whole heading the command line prints: "Tema de presente: Indicativo, voz activa".
std::string block_heading(const ParadigmBlock& block, const Paradigm& paradigm, const VerbalTables& tables);
std::vector<std::string> column_labels(const ParadigmBlock& block, const VerbalTables& tables);
std::string row_label(const ParadigmBlock& block, const ParadigmRow& row, const Paradigm& paradigm,
                      const NominalTables& nominal_tables, const VerbalTables& verbal_tables);

// The label of a tense and mood ("Pres. ind.", "Plusc. subj.") and of a
// person and number ("s i", "p iii"), as the table columns give them.
std::string tense_label_of(const FormId& id, const VerbalTables& tables);
std::string person_label_of(const FormId& id, const VerbalTables& tables);
std::string gender_label_of(Gender gender, const VerbalTables& tables);
// A voice as a heading names it: "activa", "pasiva", "deponente".
std::string_view voice_name(FormVoice voice);
// "Positivo", "Comparativo", "Superlativo".
std::string degree_name(Degree degree);

// A form's identity named in words, as a school grammar asks for it:
// "genitivo plural", "3ª persona del plural, pluscuamperfecto de
// subjuntivo, voz pasiva, masculino", "infinitivo perfecto activo".
std::string slot_name(const FormId& id);
// The Spanish names of an identity's parts: "genitivo", "pluscuamperfecto",
// "subjuntivo", "masculino y femenino"; empty for none.
std::string_view case_word(Case grammatical_case);
std::string_view tense_word(FormTense tense);
std::string_view mood_word(Mood mood);
std::string_view gender_word(Gender gender);
// The tense and mood alone, "pluscuamperfecto de subjuntivo"; the case and
// number alone, "genitivo plural".
std::string tense_name(const FormId& id);
std::string case_name(const FormId& id);

}  // namespace vorsa
