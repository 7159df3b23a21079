// How the build's generators write what they make: whole or not at all, so
// that a generator stopped half-way leaves no file the build would take
// for made.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>

namespace vorsa::tools {

// Writes a file whole, through a temporary one beside it.
inline bool write_file(const std::string& name, const std::string& contents) {
  const std::string temporary = name + ".tmp";
  {
    std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
    output << contents;
    if (!output.flush()) {
      return false;
    }
  }
  return std::rename(temporary.c_str(), name.c_str()) == 0;
}

}  // namespace vorsa::tools
