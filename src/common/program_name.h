#pragma once
// The program as the files it writes name it.

#include <string>

namespace nuv {

// Program and version, as a PDF's creator names them.
std::string program_creator();

}  // namespace nuv
