/*
 * Offers a white in-memory image to draw on and hands its pixels back as an RgbImage. Drawing
 * comes first and finish() last, since finish() ends the painter.
 */
#include "ui/qt_picture_surface.h"

#include <QImage>
#include <QPainter>

#include "ui/offscreen_application.h"
#include "ui/painter_canvas.h"
#include "ui/qt_rgb_image.h"

namespace nuv {

namespace {

class QtPictureSurface : public PictureSurface {
public:
    QtPictureSurface(int width, int height) : image_(width, height, QImage::Format_RGB32) {
        image_.fill(Qt::white);
        painter_.begin(&image_);
        canvas_ = std::make_unique<PainterCanvas>(painter_, width, height);
    }

    Canvas& canvas() override { return *canvas_; }
    RgbImage finish() override {
        painter_.end();
        return to_rgb_image(image_);
    }

private:
    // Declared in this order so that destruction runs canvas, painter, image; the painter must not
    // outlive the image it paints on.
    QImage image_;
    QPainter painter_;
    std::unique_ptr<PainterCanvas> canvas_;
};

}  // namespace

std::unique_ptr<PictureSurface> open_picture_surface(int width, int height) {
    ensure_gui_application();
    return std::make_unique<QtPictureSurface>(width, height);
}

}  // namespace nuv
