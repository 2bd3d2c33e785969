#include "ui/window_context.h"

#include <exception>

namespace nuv {

bool run_window_command(UserDialogs& dialogs, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        dialogs.show_message(e.what());
        return false;
    }
}

}  // namespace nuv
