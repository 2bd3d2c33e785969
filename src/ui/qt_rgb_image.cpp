/*
 * Copies pictures pixel by pixel between the two forms, one row pointer at a time.
 */
#include "ui/qt_rgb_image.h"

namespace nuv {

QImage to_qimage(const RgbImage& image) {
    QImage out(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        // Sets the top byte to opaque: 0x336699 becomes 0xFF336699.
        for (int x = 0; x < image.width; ++x) row[x] = 0xFF000000u | image.at(x, y);
    }
    return out;
}

RgbImage to_rgb_image(const QImage& image) {
    // Converting first gives 32-bit pixels whatever the source format, which the QRgb cast below
    // relies on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    RgbImage out(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) out.at(x, y) = row[x] & 0xFFFFFFu;
    }
    return out;
}

}  // namespace nuv
