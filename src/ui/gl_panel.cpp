#include "ui/gl_panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace nuv {

GlPanel::GlPanel(int width, int height, QWidget* parent) : QWidget(parent), gl_(width, height) {
    setFixedSize(width, height);
}

QImage GlPanel::picture() const {
    const RgbImage& image = gl_.image();
    QImage out(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.width; ++x) row[x] = 0xFF000000u | image.at(x, y);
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
