#pragma once
// The base of the refusals the user should see.

#include <stdexcept>

namespace nuv {

// A refusal whose what() is the text to show the user as it is: a value that
// does not convert, a box, file line or command line the program cannot
// take, an analysis that cannot run. Any other exception that stops a
// command is a bug and is reported as an internal error.
class UserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace nuv
