/*
 * Checks how pointer drags, wheel steps and view buttons change the camera of the 3D view. A drag
 * counts from the point of the button press, and the button pressed decides which values it
 * changes.
 */
#include "view/pmm_camera.h"

#include <gtest/gtest.h>

namespace nuv {
namespace {

TEST(PmmCameraTest, DragsRotateDeepenAndPanUntilTheButtonIsReleased) {
    PmmCamera c;
    pmm_button_down(c, PmmPointerButton::Left, 100, 100);
    EXPECT_TRUE(pmm_pointer_move(c, 110, 90));
    // Half a degree for each pixel: 10 to the right gives YRot 5, and 10 up gives XRot -5.
    EXPECT_FLOAT_EQ(c.XRot, -5.0f);
    EXPECT_FLOAT_EQ(c.YRot, 5.0f);
    pmm_button_up(c);
    EXPECT_FALSE(pmm_pointer_move(c, 300, 300));
    EXPECT_FLOAT_EQ(c.XRot, -5.0f);

    pmm_button_down(c, PmmPointerButton::Right, 0, 50);
    EXPECT_TRUE(pmm_pointer_move(c, 0, 62));
    // Twelve pixels down take 12 / 3 = 4 off the depth of -3.
    EXPECT_FLOAT_EQ(c.Depth, -3.0f - 4.0f);
    EXPECT_EQ(c.Zcoord, 62);
    pmm_button_up(c);

    pmm_button_down(c, PmmPointerButton::Middle, 10, 10);
    EXPECT_TRUE(pmm_pointer_move(c, 30, 0));
    // Pans by 0.005 a pixel: 20 gives 0.1 and -10 gives -0.05.
    EXPECT_FLOAT_EQ(c.XCenter, 0.1f);
    EXPECT_FLOAT_EQ(c.YCenter, -0.05f);
}

TEST(PmmCameraTest, ViewButtonsSetTheRotationsAndKeepTheScale) {
    PmmCamera c;
    for (int i = 0; i < 3; ++i) pmm_wheel(c, true);
    c.XCenter = 0.3f;
    pmm_view_button(c, PmmViewButton::FitCenter);
    EXPECT_DOUBLE_EQ(c.VIEW_SCALE3D, 0.0001 * 0.95 * 0.95 * 0.95);
    EXPECT_EQ(c.XCenter, 0.0f);
    EXPECT_EQ(c.Depth, 1.0f);
    pmm_wheel(c, false);
    EXPECT_DOUBLE_EQ(c.VIEW_SCALE3D, 0.0001 * 0.95 * 0.95);

    struct Case {
        PmmViewButton button;
        float x_rot, y_rot;
    };
    for (const Case& k : {Case{PmmViewButton::XZ, -90, 0}, Case{PmmViewButton::YZ, -90, 90},
                          Case{PmmViewButton::XY, 0, 0}}) {
        // Disturbed before each button, so each one has to do the reset itself.
        c.YCenter = 0.2f;
        c.Depth = 0.0f;
        pmm_view_button(c, k.button);
        EXPECT_EQ(c.XRot, k.x_rot);
        EXPECT_EQ(c.YRot, k.y_rot);
        EXPECT_EQ(c.YCenter, 0.0f);
        EXPECT_EQ(c.Depth, 1.0f);
    }
}

}  // namespace
}  // namespace nuv
