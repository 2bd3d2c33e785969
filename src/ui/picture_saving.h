#pragma once
// Saving a picture a window shows: its pixels as PNG or a bitmap, or the
// drawing behind them as SVG.

#include <QImage>
#include <functional>
#include <string>

#include "platform/canvas.h"

namespace nuv {

inline constexpr const char* kPictureFilter = "Bitmap Picture|*.bmp|PNG Picture|*.png|SVG Picture|*.svg";

// Writes the picture as its name asks: for ".svg" (any case) an SVG
// document of `draw` at the size shown, else the pixels shown, PNG for
// ".png" and a bitmap otherwise. Atomically; FileError on failure.
void save_shown_picture(const std::string& path, const QImage& shown, const std::function<void(Canvas&)>& draw);

}  // namespace nuv
