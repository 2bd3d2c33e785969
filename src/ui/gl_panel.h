#pragma once
// The panel of the 3-D view: a fixed-size widget showing the picture its
// software Gl11 last swapped, and passing pointer presses, moves and
// releases on to its owner. The wheel is left to the window.

#include <QWidget>
#include <functional>

#include "view/software_gl11.h"

namespace nuv {

class GlPanel : public QWidget {
    Q_OBJECT
public:
    GlPanel(int width, int height, QWidget* parent = nullptr);

    SoftwareGl11& gl() { return gl_; }
    // The picture shown, as a Qt image.
    QImage picture() const;

signals:
    void pressed(Qt::MouseButton button, QPoint at);
    void moved(QPoint at);
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    SoftwareGl11 gl_;
};

}  // namespace nuv
