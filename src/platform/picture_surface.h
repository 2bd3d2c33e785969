#pragma once
// A picture in memory to draw on: a canvas of pixels whose result is taken
// once the drawing is done. Opened by whoever owns a raster device (Qt's
// images); a pixel canvas with real fonts needs one.

#include <functional>
#include <memory>

#include "common/rgb_image.h"
#include "platform/canvas.h"

namespace nuv {

class PictureSurface {
public:
    virtual ~PictureSurface() = default;
    // White before the first drawing.
    virtual Canvas& canvas() = 0;
    // Ends the drawing and gives its pixels; the canvas is not used after.
    virtual RgbImage finish() = 0;
};

// Opens a surface of width x height pixels; empty where the program has no
// raster device.
using PictureSurfaceOpener = std::function<std::unique_ptr<PictureSurface>(int width, int height)>;

}  // namespace nuv
