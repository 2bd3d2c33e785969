#pragma once
// The tool-button icons and the splash and about pictures, drawn by the
// program itself.

#include <QIcon>
#include <QPixmap>

namespace nuv {

// Icon of a tool button, by the button's object name.
QIcon tool_icon(const QString& button);

// The product picture of the splash window and the About box.
QPixmap product_picture(int width, int height);

}  // namespace nuv
