/*
 * Runs a window's command inside a catch for standard exceptions, and for section edits puts calls
 * to the undo history before and after it.
 */
#include "ui/window_context.h"

#include <exception>

#include "ui/command_failure.h"

namespace nuv {

bool run_window_command(UserDialogs& dialogs, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        // The exception goes no further; callers see only false.
        dialogs.show_message(failure_text(e));
        return false;
    }
}

bool run_section_command(const WindowContext& context, const std::string& label,
                         const std::function<void()>& command) {
    context.record(std::string());  // takes the picks the command starts from
    const bool completed = run_window_command(context.dialogs, command);
    context.record(label);
    return completed;
}

}  // namespace nuv
