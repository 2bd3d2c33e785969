/*
 * Checks for the guide before it looks for a window, so a missing guide gives a message and
 * creates nothing. The window is kept only as a named child of the owner.
 */
#include "ui/help_window.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace nuv {

void show_users_guide(QWidget* owner, const QString& folder, UserDialogs& dialogs) {
    const QString path = folder + "/" + kUsersGuideFile;
    if (!QFileInfo::exists(path)) {
        dialogs.show_message("The user's guide " + std::string(kUsersGuideFile) + " is not in the program's folder (" +
                             folder.toStdString() + "); the program was not installed whole.");
        return;
    }
    // Closing the window merely hides it, so a later call finds the same one by name, and show()
    // brings it back with its text.
    auto* window = owner->findChild<QWidget*>(kHelpWindowName, Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new QWidget(owner, Qt::Window);
        window->setObjectName(kHelpWindowName);
        window->setWindowTitle("NUV Section Help");
        auto* text = new QTextBrowser(window);
        text->setObjectName("HelpText");
        text->setSource(QUrl::fromLocalFile(path));
        (new QVBoxLayout(window))->addWidget(text);
        window->resize(720, 640);
    }
    window->show();
    window->raise();
}

}  // namespace nuv
