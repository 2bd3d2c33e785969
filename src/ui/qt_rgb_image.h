#pragma once
// Pictures between the core's 0xRRGGBB pixels and Qt's images.

#include <QImage>

#include "common/rgb_image.h"

namespace nuv {

QImage to_qimage(const RgbImage& image);
// Opaque colours; any alpha is dropped.
RgbImage to_rgb_image(const QImage& image);

}  // namespace nuv
