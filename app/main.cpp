// The desktop program: splash, main window with every secondary window,
// then the window loop until the main window closes.

#include <QApplication>

#include "ui/main_window.h"
#include "ui/splash_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    nuv::show_splash_for_one_second();
    QApplication::setApplicationName("NUV Section v1.0");
    nuv::MainWindow window;
    window.show();
    return QApplication::exec();
}
