#pragma once
// The secondary windows of the program, created hidden at start in their
// fixed order and shown without blocking the main window.

#include <QString>
#include <QWidget>
#include <map>

#include "ui/window_context.h"

namespace nuv {

class SecondaryWindows {
public:
    // Creates every window, owned by `owner` (each a top-level window),
    // working on the context's model.
    SecondaryWindows(QWidget* owner, const WindowContext& context);

    // The window with that object name ("Form2" ... "Form23"); null when
    // there is none.
    QWidget* find(const QString& name) const;
    // Shows the window modeless and brings it to the front; throws
    // std::logic_error for a name that is no window.
    void show(const QString& name) const;

private:
    std::map<QString, QWidget*> windows_;
};

// Captions of the windows in creation order, by object name.
struct WindowCaption {
    const char* name;
    const char* caption;
};
extern const WindowCaption kSecondaryWindowCaptions[];
extern const int kSecondaryWindowCount;

}  // namespace nuv
