// The help text built into the page's program, which has no files: the
// bytes of ayuda.txt, in code page 437.
#pragma once

#include <string_view>

namespace vorsa {

std::string_view built_in_help();

}  // namespace vorsa
