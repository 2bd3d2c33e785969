/*
 * Runs each registered window test class and exits with 1 if one or more tests fail. Registrations
 * fill a shared list before main starts, and main then builds, runs and destroys one test object
 * at a time. The pointer helpers hand mouse events straight to a widget, and each returns once the
 * widget has handled its event.
 */
#include <QApplication>
#include <QStandardPaths>
#include <QTest>
#include <memory>

#include "ui_test.h"

namespace nuv::test {

// The list is built on the first call, so a registration in another source file can add to it
// whatever order the files' statics are initialised in.
std::vector<TestFactory>& test_classes() {
    static std::vector<TestFactory> classes;
    return classes;
}

namespace {
void send(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint p,
          Qt::KeyboardModifiers mods) {
    QMouseEvent event(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, mods);
    QApplication::sendEvent(w, &event);
}
}  // namespace

void press(QWidget* w, Qt::MouseButton button, QPoint p, Qt::KeyboardModifiers mods) {
    send(w, QEvent::MouseButtonPress, button, button, p, mods);
}

void move(QWidget* w, QPoint p, Qt::MouseButtons held) { send(w, QEvent::MouseMove, Qt::NoButton, held, p, {}); }

void release(QWidget* w, Qt::MouseButton button, QPoint p, Qt::KeyboardModifiers mods) {
    send(w, QEvent::MouseButtonRelease, button, Qt::NoButton, p, mods);
}

void drag(QWidget* w, Qt::MouseButton button, QPoint from, QPoint to, Qt::KeyboardModifiers mods) {
    press(w, button, from, mods);
    move(w, (from + to) / 2, button);
    move(w, to, button);
    release(w, button, to, mods);
}

}  // namespace nuv::test

int main(int argc, char* argv[]) {
    // This must precede the QApplication, which picks its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // A window built with the standard places keeps off the user's own.
    QStandardPaths::setTestModeEnabled(true);
    int failures = 0;
    for (const auto& make : nuv::test::test_classes()) {
        std::unique_ptr<QObject> test(make());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
