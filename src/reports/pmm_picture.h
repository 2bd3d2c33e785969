#pragma once
// The PMM scene as a picture without a window: set up and drawn once by the
// software renderer, the same drawing the window shows.

#include "common/rgb_image.h"
#include "platform/canvas.h"
#include "reports/pmm_drawing.h"

namespace nuv {

// The views a picture can be taken from: the three view buttons, and an
// oblique view that shows all three axes.
enum class PmmPictureView { XY, XZ, YZ, Iso };

// The camera of a view with the overall factor that fits the whole scene.
PmmCamera pmm_picture_camera(PmmPictureView view, const PmmScene& scene, const PmmDrawSettings& settings);

RgbImage render_pmm_picture(const PmmScene& scene, PmmCamera camera, const PmmDrawSettings& settings, int width,
                            int height);

// The picture on a whole canvas with its axes named: as lines and points on
// a canvas that keeps shapes, else as the pixels of render_pmm_picture.
void draw_pmm_picture(Canvas& canvas, const PmmScene& scene, const PmmCamera& camera,
                      const PmmDrawSettings& settings);

}  // namespace nuv
