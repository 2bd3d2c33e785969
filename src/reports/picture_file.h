#pragma once
// A drawing saved as a picture file in the format its name asks for.

#include <functional>
#include <string>

#include "platform/canvas.h"
#include "platform/picture_surface.h"

namespace nuv {

// Draws a picture of width x height pixels and writes it atomically: an SVG
// document of shapes and texts for a name ending with ".svg" (any case),
// otherwise the pixels of a surface from `open_surface`, PNG for ".png" and
// a bitmap for any other name. Throws UserError when pixels are asked for
// and there is no surface to draw them on, FileError when the file cannot
// be written.
void save_picture_file(const std::string& path, int width, int height, const std::function<void(Canvas&)>& draw,
                       const PictureSurfaceOpener& open_surface);

}  // namespace nuv
