#pragma once
// The picture of the section in the main window: banner, fibres, bars,
// outlines, selections and the section centre, repainted whole from the
// model onto a canvas whose size is the drawing surface.

#include "model/model.h"
#include "platform/canvas.h"

namespace nuv {

// Fibres cut from an earlier state of the section are drawn greyed, under
// kStaleMeshNote, so that nobody takes them for the section's.
void DRAW_STRU(const Model& m, Canvas& canvas);

inline constexpr const char* kStaleMeshNote = "Mesh out of date: mesh the section again";

namespace colors {
inline constexpr Color kCoreConcrete{245, 245, 245};
inline constexpr Color kCoverConcrete{200, 200, 200};
inline constexpr Color kMeshLine{220, 220, 220};
inline constexpr Color kStaleFibre{238, 238, 238};
inline constexpr Color kStaleMeshLine{230, 230, 230};
}  // namespace colors

}  // namespace nuv
