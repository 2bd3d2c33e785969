#pragma once
// The texts a window shows for a command that did not run.

#include <exception>
#include <string>

namespace nuv {

// A UserError's own text; for any other exception, a bug, "Internal error: "
// and its what(), so it is not mistaken for a refusal of the input.
std::string failure_text(const std::exception& e);

}  // namespace nuv
