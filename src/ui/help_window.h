#pragma once
// Help: the short user's guide that the build puts beside the program.

#include <QString>
#include <QWidget>

#include "platform/user_dialogs.h"

namespace nuv {

inline constexpr char kUsersGuideFile[] = "nuv-section-guide.html";
inline constexpr char kHelpWindowName[] = "HelpWindow";

// The guide in `folder` (the program's own folder), in a window of `owner`
// made once and raised after; a message saying where it was looked for when
// it is not there.
void show_users_guide(QWidget* owner, const QString& folder, UserDialogs& dialogs);

}  // namespace nuv
