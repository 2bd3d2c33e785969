/*
 * Chooses the text by dynamic_cast, so classes derived from UserError keep their own message too.
 */
#include "ui/command_failure.h"

#include "common/user_error.h"

namespace nuv {

std::string failure_text(const std::exception& e) {
    if (dynamic_cast<const UserError*>(&e)) return e.what();
    return std::string("Internal error: ") + e.what();
}

}  // namespace nuv
