/*
 * Checks the software drawing of a small set of OpenGL 1.1 calls by comparing exact sets of
 * coloured pixels. Each picture is drawn with begin, vertices and end, then shown with
 * swap_buffers, and only after that does image() hold it. Expected pixels count columns from the
 * left and rows from the top, while window y grows upwards. One test also runs wrong call
 * sequences on the recording implementation, which must refuse them in the same way.
 */
#include "view/software_gl11.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/recording_gl11.h"

namespace nuv {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF;

// A white picture with the depth test on, the identity projection, as the
// view starts.
SoftwareGl11 fresh(int w, int h) {
    // The clear colour has to be set before the clear that uses it. Nothing is swapped yet, so a
    // test must call swap_buffers before it reads the image.
    SoftwareGl11 gl(w, h);
    gl.clear_color(1, 1, 1, 1);
    gl.depth_test_less();
    gl.clear(true, true);
    return gl;
}

// Matches the colour exactly, so a blended or slightly different pixel is missing from the set and
// fails the comparison.
std::set<std::pair<int, int>> pixels_of(const RgbImage& image, std::uint32_t colour) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y) == colour) out.insert({x, y});
    return out;
}

// Both ends are included: block(1, 8, 4, 4) is eight pixels of row 4.
std::set<std::pair<int, int>> block(int x0, int x1, int y0, int y1) {
    std::set<std::pair<int, int>> out;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out.insert({x, y});
    return out;
}

void quad(Gl11& gl, float x0, float y0, float x1, float y1, float z) {
    gl.begin(Gl11::Primitive::Quads);
    gl.vertex3f(x0, y0, z);
    gl.vertex3f(x1, y0, z);
    gl.vertex3f(x1, y1, z);
    gl.vertex3f(x0, y1, z);
    gl.end();
}

TEST(SoftwareGl11Test, LinesLandOnThePixelsTheyCrossWithTheirWidth) {
    // 10 x 10 pixels: x = -0.8..0.8 crosses the centres of columns 1..8; y = 0.1
    // lies in row 4 counted from the top.
    struct Case {
        float width;
        bool vertical;
        std::set<std::pair<int, int>> expected;
    };
    // For the upright lines, x = 0.1 is window (0.1 + 1) / 2 * 10 = 5.5, in column 5. Width 3 adds
    // a row on either side, while width 2 adds only the column to the right.
    const Case cases[] = {
        {1.0f, false, block(1, 8, 4, 4)},
        {3.0f, false, block(1, 8, 3, 5)},
        {1.0f, true, block(5, 5, 1, 8)},
        {2.0f, true, block(5, 6, 1, 8)},
    };
    for (const Case& c : cases) {
        SoftwareGl11 gl = fresh(10, 10);
        gl.line_width(c.width);
        gl.color3f(1, 0, 0);
        gl.begin(Gl11::Primitive::Lines);
        if (c.vertical) {
            gl.vertex3f(0.1f, 0.8f, 0);
            gl.vertex3f(0.1f, -0.8f, 0);
        } else {
            gl.vertex3f(-0.8f, 0.1f, 0);
            gl.vertex3f(0.8f, 0.1f, 0);
        }
        gl.end();
        gl.swap_buffers();
        EXPECT_EQ(pixels_of(gl.image(), kRed), c.expected) << c.width << " " << c.vertical;
        // Together with the check above, this shows that no pixel has a third colour.
        EXPECT_EQ(pixels_of(gl.image(), kWhite).size(), 100u - c.expected.size());
    }
}

TEST(SoftwareGl11Test, QuadsAndPointsFillTheirSquares) {
    SoftwareGl11 gl = fresh(8, 8);
    gl.color3f(1, 0, 0);
    quad(gl, -0.5f, -0.5f, 0.5f, 0.5f, 0);  // window 2..6: centres of pixels 2..5
    gl.point_size(3);
    gl.color3f(0, 0, 1);
    gl.begin(Gl11::Primitive::Points);
    gl.vertex3f(-0.6f, 0.6f, -0.5f);  // window (1.6, 6.4): columns 0..2, rows 0..2 from the top
    gl.end();
    gl.swap_buffers();
    EXPECT_EQ(pixels_of(gl.image(), kBlue), block(0, 2, 0, 2));
    std::set<std::pair<int, int>> red = block(2, 5, 2, 5);
    red.erase({2, 2});  // under the nearer point
    EXPECT_EQ(pixels_of(gl.image(), kRed), red);

    // Sizes are limited as the library limits them, not drawn for ever.
    SoftwareGl11 big = fresh(100, 100);
    big.point_size(1e9f);
    big.color3f(0, 0, 1);
    big.begin(Gl11::Primitive::Points);
    big.vertex3f(0, 0, 0);
    big.end();
    big.swap_buffers();
    // 18 to 81 is 64 pixels about the centre at 50, so the huge size is drawn as 64.
    EXPECT_EQ(pixels_of(big.image(), kBlue), block(18, 81, 18, 81));
}

TEST(SoftwareGl11Test, DepthTestHidesTheFarQuadInEitherOrder) {
    for (bool near_first : {true, false}) {
        SoftwareGl11 gl = fresh(8, 8);
        auto near_quad = [&] {
            gl.color3f(0, 0, 1);
            quad(gl, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f);  // the identity projection: lower z is nearer
        };
        auto far_quad = [&] {
            gl.color3f(1, 0, 0);
            quad(gl, -1.0f, -1.0f, 0.0f, 0.0f, 0.5f);
        };
        if (near_first) {
            near_quad();
            far_quad();
        } else {
            far_quad();
            near_quad();
        }
        gl.swap_buffers();
        EXPECT_EQ(pixels_of(gl.image(), kBlue), block(2, 5, 2, 5)) << near_first;
        // The far quad covers window 0 to 4 both ways, which is the bottom left 16 pixels. The
        // near quad hides the four in columns 2 and 3, rows 4 and 5, in whichever order they are
        // drawn.
        std::set<std::pair<int, int>> red = block(0, 3, 4, 7);
        for (const auto& p : block(2, 3, 4, 5)) red.erase(p);
        EXPECT_EQ(pixels_of(gl.image(), kRed), red) << near_first;
    }
}

TEST(SoftwareGl11Test, ClipsToTheViewVolume) {
    SoftwareGl11 gl = fresh(10, 10);
    gl.color3f(1, 0, 0);
    gl.begin(Gl11::Primitive::Lines);
    gl.vertex3f(-1.2f, 0.1f, -3.0f);  // only its middle third is within −1..1 in z
    gl.vertex3f(1.2f, 0.1f, 3.0f);
    gl.end();
    gl.color3f(0, 0, 1);
    gl.begin(Gl11::Primitive::Points);
    gl.vertex3f(0.5f, 0.5f, 1.5f);  // behind the far plane
    gl.end();
    quad(gl, -0.9f, -0.9f, 0.9f, -0.5f, 2.0f);
    gl.swap_buffers();
    // z runs from -3 to 3 along the line, so the part within -1 to 1 has x from -0.4 to 0.4. That
    // is window 3 to 7, or columns 3 to 6.
    EXPECT_EQ(pixels_of(gl.image(), kRed), block(3, 6, 4, 4));
    // The point and the quad at z = 2 both lie wholly behind the far plane.
    EXPECT_TRUE(pixels_of(gl.image(), kBlue).empty());

    // A quad larger than the view is cut to it, and its unplaceable vertex
    // drops the next one.
    gl.clear(true, true);
    // The current colour is still the blue set for the point, since clearing does not change it.
    quad(gl, -5.0f, -5.0f, 5.0f, 5.0f, 0.0f);
    gl.color3f(1, 0, 0);
    quad(gl, -0.5f, -0.5f, std::numeric_limits<float>::quiet_NaN(), 0.5f, 0.0f);
    gl.swap_buffers();
    EXPECT_EQ(pixels_of(gl.image(), kBlue).size(), 100u);
}

TEST(SoftwareGl11Test, MatricesMoveRotateAndProjectAsTheLibraryDoes) {
    SoftwareGl11 gl = fresh(10, 10);
    gl.matrix_mode(Gl11::MatrixMode::Projection);
    // This projection turns z over: 5 becomes -0.5 and -5 becomes 0.5, so under the less-than
    // depth test the line wins.
    gl.ortho(-10, 10, -10, 10, -10, 10);  // the viewer sits on +z: higher z is nearer
    gl.matrix_mode(Gl11::MatrixMode::ModelView);
    // The call made last acts on a vertex first. (8, 0) is turned to (0, 8) and then moved to
    // (2.5, 8); the other order would put the line elsewhere.
    gl.translate(2.5f, 0, 0);
    gl.rotate(90, 0, 0, 1);  // x becomes y, then moved right by 2.5
    gl.color3f(1, 0, 0);
    gl.begin(Gl11::Primitive::Lines);
    gl.vertex3f(-8, 0, 5);
    gl.vertex3f(8, 0, 5);
    gl.end();
    gl.color3f(0, 0, 1);
    quad(gl, -20, -20, 20, 20, -5);  // farther: stays behind the line
    gl.swap_buffers();
    // x = 2.5 is window (2.5 + 10) / 20 * 10 = 6.25, in column 6, and y from -8 to 8 covers rows 1
    // to 8.
    EXPECT_EQ(pixels_of(gl.image(), kRed), block(6, 6, 1, 8));
    // The quad is larger than the view even after the move, so it fills all 100 pixels but the
    // line's 8.
    EXPECT_EQ(pixels_of(gl.image(), kBlue).size(), 92u);
}

TEST(SoftwareGl11Test, BothImplementationsRefuseWhatTheLibraryRefuses) {
    // These cover calls outside begin and end, calls not allowed between them, and values out of
    // range. Each must throw std::logic_error rather than be ignored.
    const std::function<void(Gl11&)> misuses[] = {
        [](Gl11& gl) { gl.vertex3f(0, 0, 0); },
        [](Gl11& gl) { gl.end(); },
        [](Gl11& gl) {
            gl.begin(Gl11::Primitive::Lines);
            gl.begin(Gl11::Primitive::Points);
        },
        [](Gl11& gl) {
            gl.begin(Gl11::Primitive::Lines);
            gl.translate(1, 0, 0);
        },
        [](Gl11& gl) {
            gl.begin(Gl11::Primitive::Quads);
            gl.swap_buffers();
        },
        [](Gl11& gl) { gl.line_width(0); },
        [](Gl11& gl) { gl.point_size(-1); },
        [](Gl11& gl) { gl.ortho(-1, 1, -1, 1, 2, 2); },
    };
    for (std::size_t i = 0; i < std::size(misuses); ++i) {
        // New objects for each misuse, because some leave a begin open that would make the next
        // one throw for the wrong reason.
        SoftwareGl11 software(4, 4);
        RecordingGl11 recording;
        EXPECT_THROW(misuses[i](software), std::logic_error) << i;
        EXPECT_THROW(misuses[i](recording), std::logic_error) << i;
    }
}

TEST(SoftwareGl11Test, ShowsThePictureOfTheLastSwap) {
    SoftwareGl11 gl(3, 2);
    // The picture is white before anything has been swapped: 3 x 2 = 6 pixels.
    EXPECT_EQ(pixels_of(gl.image(), kWhite).size(), 6u);
    gl.clear_color(1, 0, 0, 1);
    gl.clear(true, false);
    // The red clear has only reached the hidden picture, so the shown one is still white until the
    // swap.
    EXPECT_EQ(pixels_of(gl.image(), kWhite).size(), 6u);
    gl.swap_buffers();
    EXPECT_EQ(pixels_of(gl.image(), kRed).size(), 6u);
}

}  // namespace
}  // namespace nuv
