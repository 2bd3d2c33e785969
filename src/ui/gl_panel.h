#pragma once
// The panel of the 3-D view: a fixed-size widget showing the picture its
// software Gl11 last swapped with a drawing over it (the axes' names), and
// passing pointer presses, moves and releases on to its owner. The wheel is
// left to the window.

#include <QWidget>
#include <functional>

#include "platform/canvas.h"
#include "view/software_gl11.h"

namespace nuv {

class GlPanel : public QWidget {
    Q_OBJECT
public:
    GlPanel(int width, int height, QWidget* parent = nullptr);

    SoftwareGl11& gl() { return gl_; }
    // Drawn over the 3-D picture from the next painting on.
    void set_overlay(std::function<void(Canvas&)> overlay) { overlay_ = std::move(overlay); }
    // The picture shown, overlay included, as a Qt image.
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
    std::function<void(Canvas&)> overlay_;
};

}  // namespace nuv
