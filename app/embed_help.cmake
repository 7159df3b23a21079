# Writes the help text, bytes of code page 437, as a C++ source: the page's
# program has no files, and carries its help within itself. Run with
# -DHELP= -DOUTPUT=.
file(READ ${HELP} help_hex HEX)
string(LENGTH "${help_hex}" hex_digits)
math(EXPR help_bytes "${hex_digits} / 2")
# Sixteen bytes a line.
set(help_bytes_text "")
foreach(start RANGE 0 ${hex_digits} 32)
  string(SUBSTRING "${help_hex}" ${start} 32 line_hex)
  if(line_hex)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," line_text "${line_hex}")
    string(APPEND help_bytes_text "    ${line_text}\n")
  endif()
endforeach()
file(WRITE ${OUTPUT}.tmp
     "// Written by the build from ayuda.txt: the help text built into the page's program.\n"
     "#include \"app/built_in_help.hpp\"\n\n"
     "#include <array>\n\n"
     "namespace vorsa {\n\n"
     "namespace {\n\n"
     "constexpr std::array<unsigned char, ${help_bytes}> help_text{\n${help_bytes_text}};\n\n"
     "}  // namespace\n\n"
     "std::string_view built_in_help() { return {reinterpret_cast<const char*>(help_text.data()), help_text.size()}; }\n\n"
     "}  // namespace vorsa\n")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
