#pragma once
// The picture of the section in the main window: banner, fibres, bars,
// outlines, selections and the section centre, repainted whole from the
// model onto a canvas whose size is the drawing surface.

#include "model/model.h"
#include "platform/canvas.h"

namespace nuv {

void DRAW_STRU(const Model& m, Canvas& canvas);

namespace colors {
inline constexpr Color kCoreConcrete{245, 245, 245};
inline constexpr Color kCoverConcrete{200, 200, 200};
inline constexpr Color kMeshLine{220, 220, 220};
}  // namespace colors

}  // namespace nuv
