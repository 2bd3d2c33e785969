#pragma once
// Shared pieces of the window tests: registration of the test classes and
// pointer input sent straight to a widget.

#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <vector>

namespace nuv::test {

using TestFactory = std::function<QObject*()>;
std::vector<TestFactory>& test_classes();

struct Registration {
    explicit Registration(TestFactory f) { test_classes().push_back(std::move(f)); }
};

#define NUV_UI_TEST(Class) static const nuv::test::Registration Class##_registration([] { return new Class; });

// Press, move (with the button held) and release, as the window system sends them.
void press(QWidget* w, Qt::MouseButton button, QPoint p, Qt::KeyboardModifiers mods = {});
void move(QWidget* w, QPoint p, Qt::MouseButtons held = {});
void release(QWidget* w, Qt::MouseButton button, QPoint p, Qt::KeyboardModifiers mods = {});
void drag(QWidget* w, Qt::MouseButton button, QPoint from, QPoint to, Qt::KeyboardModifiers mods = {});

}  // namespace nuv::test
