/*
 * Builds a frameless window of fixed size around one picture, and shows it for a second while the
 * calling thread sleeps.
 */
#include "ui/splash_window.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

#include "ui/icons.h"
#include "ui/object_names.h"

namespace nuv {

namespace {
constexpr int kSplashWidth = 665;
constexpr int kSplashHeight = 274;
}  // namespace

SplashWindow::SplashWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(names::kSplashWindow);
    setFixedSize(kSplashWidth, kSplashHeight);
    auto* picture = new QLabel(this);
    picture->setPixmap(product_picture(kSplashWidth, kSplashHeight));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
}

void show_splash_for_one_second() {
    SplashWindow splash;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        splash.move(screen->availableGeometry().center() - splash.rect().center());
    splash.show();
    // No event loop runs during the sleep, so the picture has to be painted before it: repaint()
    // draws at once instead of queuing, and processEvents() handles what is pending but leaves
    // user input in the queue.
    splash.repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(1000);
    splash.close();
}

}  // namespace nuv
