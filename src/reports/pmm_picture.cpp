/*
 * Makes a picture of the PMM scene for a chosen view, without a window. A camera is set from the
 * view and fitted to the scene, then the window's own set-up and drawing calls run on a
 * canvas-backed or a software interface. The axis names go on last, so the picture cannot cover
 * them.
 */
#include "reports/pmm_picture.h"

#include "reports/pmm_axis_labels.h"
#include "view/canvas_gl11.h"
#include "view/software_gl11.h"

namespace nuv {

PmmCamera pmm_picture_camera(PmmPictureView view, const PmmScene& scene, const PmmDrawSettings& settings) {
    PmmCamera camera;
    switch (view) {
        case PmmPictureView::XY:
            pmm_view_button(camera, PmmViewButton::XY);
            break;
        case PmmPictureView::XZ:
            pmm_view_button(camera, PmmViewButton::XZ);
            break;
        case PmmPictureView::YZ:
            pmm_view_button(camera, PmmViewButton::YZ);
            break;
        case PmmPictureView::Iso:
            pmm_view_button(camera, PmmViewButton::XZ);
            // These must follow the button call, which would otherwise overwrite both rotations.
            camera.XRot = -60.0f;  // tilted 30° from the X-Z view
            camera.YRot = 30.0f;
            break;
    }
    camera.VIEW_SCALE3D = fitting_view_scale(scene, settings);
    return camera;
}

// The camera comes by value because drawing clears its Depth; the caller's camera stays as it was.
RgbImage render_pmm_picture(const PmmScene& scene, PmmCamera camera, const PmmDrawSettings& settings, int width,
                            int height) {
    SoftwareGl11 gl(width, height);
    INIT_PMM_SCENE(gl);
    DRAW_PMM_SCENE(gl, scene, camera, settings);
    return gl.image();
}

void draw_pmm_picture(Canvas& canvas, const PmmScene& scene, const PmmCamera& camera,
                      const PmmDrawSettings& settings) {
    if (canvas.keeps_shapes()) {
        CanvasGl11 gl(canvas);
        // Drawing changes the camera, so it gets a copy and the labels below still see the one
        // passed in.
        PmmCamera drawn = camera;
        INIT_PMM_SCENE(gl);
        DRAW_PMM_SCENE(gl, scene, drawn, settings);
    } else {
        constexpr std::uint32_t kNoPixelIsTransparent = 0xFF000000;
        canvas.draw_pixels(0, 0, render_pmm_picture(scene, camera, settings, canvas.width(), canvas.height()),
                           kNoPixelIsTransparent);
    }
    draw_pmm_axis_labels(canvas, scene, camera, settings);
}

}  // namespace nuv
