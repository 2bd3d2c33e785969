/*
 * Each paint request builds a fresh composite: the picture of gl_ is converted to a QImage, the
 * overlay is painted onto it, and the result is drawn at the widget's origin.
 */
#include "ui/gl_panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/painter_canvas.h"
#include "ui/qt_rgb_image.h"

namespace nuv {

GlPanel::GlPanel(int width, int height, QWidget* parent) : QWidget(parent), gl_(width, height) {
    setFixedSize(width, height);
}

QImage GlPanel::picture() const {
    QImage out = to_qimage(gl_.image());
    // The overlay is optional, because calling an empty std::function would throw.
    if (overlay_) {
        QPainter painter(&out);
        PainterCanvas canvas(painter, out.width(), out.height());
        overlay_(canvas);
    }
    return out;
}

void GlPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture());
}

void GlPanel::mousePressEvent(QMouseEvent* event) { emit pressed(event->button(), event->position().toPoint()); }

void GlPanel::mouseMoveEvent(QMouseEvent* event) { emit moved(event->position().toPoint()); }

void GlPanel::mouseReleaseEvent(QMouseEvent*) { emit released(); }

}  // namespace nuv
