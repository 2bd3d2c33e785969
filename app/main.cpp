// The desktop program: splash, main window with every secondary window,
// then the window loop until the main window closes. A section file named
// on the command line is opened at start.

#include <QApplication>
#include <QStringList>

#include "ui/main_window.h"
#include "ui/splash_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    nuv::show_splash_for_one_second();
    QApplication::setApplicationName("NUV Section v1.0");
    nuv::MainWindow window;
    window.show();
    const QStringList arguments = QApplication::arguments();
    window.start(arguments.size() > 1 ? arguments[1] : QString());
    return QApplication::exec();
}
