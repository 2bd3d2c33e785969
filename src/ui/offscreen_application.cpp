#include "ui/offscreen_application.h"

#include <cstdio>

#include <QGuiApplication>

namespace nuv {

namespace {

// Qt's notes about the environment (no runtime folder and the like) are not
// the command line's business; real failures still reach the error stream.
void quiet_handler(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace

void ensure_gui_application() {
    if (QCoreApplication::instance() != nullptr) return;
    qInstallMessageHandler(quiet_handler);
    static int argc = 3;
    static char program[] = "nuvsec", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {program, option, platform, nullptr};
    static QGuiApplication app(argc, argv);
}

}  // namespace nuv
