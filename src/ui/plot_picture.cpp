#include "ui/plot_picture.h"

#include <QPainter>

#include "ui/painter_canvas.h"

namespace nuv {

PlotPicture::PlotPicture(QWidget* parent) : QLabel(parent), image_(kWidth, kHeight, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    setFixedSize(kWidth, kHeight);
    setPixmap(QPixmap::fromImage(image_));
}

void PlotPicture::draw(std::function<void(Canvas&)> drawing) {
    drawing_ = std::move(drawing);
    {
        QPainter painter(&image_);
        PainterCanvas canvas(painter, kWidth, kHeight);
        drawing_(canvas);
    }
    setPixmap(QPixmap::fromImage(image_));
}

void PlotPicture::redraw_on(Canvas& canvas) const {
    if (drawing_) drawing_(canvas);
}

}  // namespace nuv
