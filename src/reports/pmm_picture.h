#pragma once
// The PMM scene as a picture without a window: set up and drawn once by the
// software renderer, the same drawing the window shows.

#include "common/rgb_image.h"
#include "reports/pmm_drawing.h"

namespace nuv {

// The views a picture can be taken from: the three view buttons, and an
// oblique view that shows all three axes.
enum class PmmPictureView { XY, XZ, YZ, Iso };

// The camera of a view with the overall factor that fits the whole scene.
PmmCamera pmm_picture_camera(PmmPictureView view, const PmmScene& scene, const PmmDrawSettings& settings);

RgbImage render_pmm_picture(const PmmScene& scene, PmmCamera camera, const PmmDrawSettings& settings, int width,
                            int height);

}  // namespace nuv
