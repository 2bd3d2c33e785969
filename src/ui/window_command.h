#pragma once
// Runs a command of an analysis window: a failure stops it and is shown as
// a message (run_window_command), and the messages the computation raised
// on the way ("Singular matrix.") are shown once each at the end.

#include <functional>

#include "platform/user_dialogs.h"
#include "ui/deferred_messages.h"

namespace nuv {

// True when the command ran to its end.
bool run_guarded_command(UserDialogs& dialogs, DeferredMessages& messages, const std::function<void()>& command);

}  // namespace nuv
