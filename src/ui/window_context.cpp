#include "ui/window_context.h"

#include <exception>

#include "ui/command_failure.h"

namespace nuv {

bool run_window_command(UserDialogs& dialogs, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        dialogs.show_message(failure_text(e));
        return false;
    }
}

}  // namespace nuv
