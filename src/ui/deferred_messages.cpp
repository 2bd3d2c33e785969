/*
 * Empties the queue before showing its distinct texts, so a message raised meanwhile waits for the
 * next call.
 */
#include "ui/deferred_messages.h"

namespace nuv {

void DeferredMessages::show_pending(UserDialogs& dialogs) {
    const std::vector<std::string> texts = pending_.distinct();
    pending_.texts.clear();
    for (const std::string& text : texts) dialogs.show_message(text);
}

}  // namespace nuv
