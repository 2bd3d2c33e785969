/*
 * Keeps a drawing function and runs it over a white fill at each paint, so what the function
 * captures must live as long as the picture.
 */
#include "ui/canvas_picture.h"

#include <QPainter>

#include "ui/painter_canvas.h"

namespace nuv {

CanvasPicture::CanvasPicture(int width, int height, QWidget* parent) : QWidget(parent) {
    setFixedSize(width, height);
}

void CanvasPicture::set_drawing(std::function<void(Canvas&)> draw) {
    draw_ = std::move(draw);
    update();
}

void CanvasPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!draw_) return;
    PainterCanvas canvas(painter, width(), height());
    draw_(canvas);
}

}  // namespace nuv
