#pragma once
// The composite builder's preview: the section its captured values make,
// drawn centred on a white picture at the scale that gives the concrete
// 70 % of the picture's width or height, whichever is smaller; the concrete
// outline in black, the bars as red dots and the steel in blue, y up.
// Values the builder refuses draw their message instead.

#include "builders/composite_section.h"
#include "platform/canvas.h"

namespace nuv {

void draw_composite_preview(Canvas& canvas, const CompositeSectionInput& captured);

}  // namespace nuv
