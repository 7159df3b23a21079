// A form's identity as a school analysis writes it, in Spanish (code page
// 437): "3ª pers. plural del pluscuamperfecto de subjuntivo, voz activa",
// "genitivo plural", "participio perfecto, acusativo plural masculino".
#pragma once

#include <string>

#include "inflection/paradigm.hpp"

namespace vorsa {

// `with_gender` names the gender of a declined form, where the word has
// more than one (an adjective, a pronoun of three columns).
std::string reading_text(const FormId& id, bool with_gender);

}  // namespace vorsa
