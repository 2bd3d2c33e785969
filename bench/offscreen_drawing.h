#pragma once
// What the benchmarks of the main window's drawing share: the size of its
// drawing area and a Qt application on the offscreen platform, so that
// fonts and images work without a display.

#include <QGuiApplication>

namespace nuv::bench {

constexpr int kWidth = 905;
constexpr int kHeight = 720;

inline QGuiApplication& offscreen_application() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

}  // namespace nuv::bench
