#pragma once
// Pictures written as files: Windows bitmaps (24 bits, bottom-up) and PNG
// (8-bit RGB, compressed by libpng).

#include <string>

#include "common/rgb_image.h"

namespace nuv {

std::string encode_bmp(const RgbImage& image);
std::string encode_png(const RgbImage& image);

// True when the name ends with ".svg" (any case): a picture of shapes
// rather than pixels.
bool names_svg(const std::string& path);

// PNG when the name ends with ".png" (any case), a bitmap otherwise; the
// name is used as given. Written atomically; FileError on failure.
void save_image_file(const std::string& path, const RgbImage& image);

}  // namespace nuv
