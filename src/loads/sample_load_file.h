#pragma once
// The sample load file the program writes for the user: fourteen
// combinations of a column, three lines each, in N and N·mm.

#include <string>
#include <string_view>

namespace nuv {

// The stored text "COLFORCE", byte for byte (CR LF after every line).
std::string_view COLFORCE();

// Writes the sample text unchanged to `path`; FileError on failure.
void LOAD_SAMPLE_FILE(const std::string& path);

}  // namespace nuv
