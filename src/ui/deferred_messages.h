#pragma once
// Non-fatal messages raised while a command runs, shown once each when the
// command ends instead of one box per occurrence.

#include "platform/messages.h"
#include "platform/user_dialogs.h"

namespace nuv {

class DeferredMessages : public Messages {
public:
    void message(const std::string& text) override { pending_.message(text); }
    // Shows every distinct pending text once, in first-raised order.
    void show_pending(UserDialogs& dialogs);

private:
    RecordingMessages pending_;
};

}  // namespace nuv
