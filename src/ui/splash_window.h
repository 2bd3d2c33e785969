#pragma once
// The borderless start-up picture (Form15).

#include <QWidget>

namespace nuv {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);
};

// Shows the splash, paints it at once and holds it for one second without
// handling other window messages, then closes it.
void show_splash_for_one_second();

}  // namespace nuv
