// A form's identity as a school analysis writes it, in Spanish (code page
// 437): "3ª pers. plural del pluscuamperfecto de subjuntivo, voz activa",
// "genitivo plural", "participio perfecto, acusativo plural masculino".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "inflection/paradigm.hpp"
#include "reading/form_reading.hpp"

namespace vorsa {

// `with_gender` names the gender of a declined form, where the word has
// more than one (an adjective, a pronoun of three columns).
std::string reading_text(const FormId& id, bool with_gender);

// The readings of a form as the lines a student reads, in their order: the
// readings of one lemma that differ only in gender on one line, the genders
// joined ("genitivo singular masculino, femenino y neutro"); a word that does
// not inflect as "forma invariable".
struct ReadingLine {
  std::size_t entry = 0;  // the lexicon entry
  std::string enclitic;   // "que", "ne", "ve"; empty for none
  std::string text;
  std::optional<FormId> first;  // the first of the identities the line joins
  std::vector<FormId> ids;      // every identity it joins, in the readings' order
};
std::vector<ReadingLine> reading_lines(const std::vector<FormReading>& readings, FormReader& reader);

}  // namespace vorsa
