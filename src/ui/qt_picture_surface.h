#pragma once
// Picture surfaces on Qt images: the screen's fonts at 96 pixels per inch,
// so a saved picture looks as the window shows it. Outside the desktop
// program a display-free Qt application is made first.

#include <memory>

#include "platform/picture_surface.h"

namespace nuv {

std::unique_ptr<PictureSurface> open_picture_surface(int width, int height);

}  // namespace nuv
