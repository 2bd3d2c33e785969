/*
 * Runs a command, shows any failure, then shows the pending messages whether or not it completed.
 */
#include "ui/window_command.h"

#include "ui/window_context.h"

namespace nuv {

bool run_guarded_command(UserDialogs& dialogs, DeferredMessages& messages, const std::function<void()>& command) {
    const bool completed = run_window_command(dialogs, command);
    messages.show_pending(dialogs);
    return completed;
}

}  // namespace nuv
