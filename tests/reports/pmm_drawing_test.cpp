/*
 * Runs a small column through the surface analysis once, builds the scene from it and then draws
 * that scene through different back ends. The recording back end exposes vertices, colours and
 * camera calls, the software one gives pixels, and the canvas one gives shapes that can be
 * compared with those pixels. The tests share the scene and must leave it unchanged, while each
 * sets up its own camera and settings. Nodes have to be generated before drawing, and the axis
 * labels are placed with the same camera and settings as the picture.
 */
#include "reports/pmm_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/fibre_fixtures.h"
#include "platform/recording_canvas.h"
#include "platform/recording_gl11.h"
#include "reports/pmm_axis_labels.h"
#include "reports/pmm_picture.h"
#include "view/canvas_gl11.h"
#include "view/software_gl11.h"

namespace nuv {
namespace {

class PmmDrawingTest : public ::testing::Test {
protected:
    // The surface takes several analysis runs, so it is computed once for the suite. Two
    // combinations of opposite axial sign give load points on both sides of the zero plane.
    static void SetUpTestSuite() {
        Model m = test::small_column();
        m.NFORCE = 2;
        m.FORCE.assign(3, TFORCE{});
        m.FORCE[1] = TFORCE{-2000.0, 50.0, -20.0, "C1"};
        m.FORCE[2] = TFORCE{300.0, -10.0, 5.0, "C2"};
        AnalysisWorkingSet ws;
        RecordingMessages msgs;
        const PmmSurface s = run_pmm_surface(m, ws, msgs);
        scene_ = new PmmScene;
        GEN_PMM_NODE(s, m, *scene_);
        GEN_PMM_LINE(s, *scene_);
    }
    static void TearDownTestSuite() { delete scene_; }

    // The camera is taken by value because a drawing changes it; the caller's depth stays as it
    // was.
    static RecordingGl11 draw(PmmCamera camera, const PmmDrawSettings& settings = {}) {
        RecordingGl11 gl;
        DRAW_PMM_SCENE(gl, *scene_, camera, settings);
        return gl;
    }

    static PmmScene* scene_;
};

PmmScene* PmmDrawingTest::scene_ = nullptr;

void expect_vertex(const GlVertex& v, double x, double y, double z, std::array<double, 3> colour) {
    // The tolerance grows with the largest coordinate but never falls below 1e-6, so a vertex at
    // 2000 may be off by 0.002 and one near zero still has some room.
    const double tol = 1e-6 * std::max({1.0, std::fabs(x), std::fabs(y), std::fabs(z)});
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(v.color[i], colour[i], 1e-6);
}

TEST_F(PmmDrawingTest, DrawsTheSurfaceFrameSquareAndLoadPoints) {
    PmmCamera camera;
    RecordingGl11 gl;
    DRAW_PMM_SCENE(gl, *scene_, camera, PmmDrawSettings{});
    const PmmScene& sc = *scene_;
    const double k = camera.VIEW_SCALE3D;
    EXPECT_EQ(camera.Depth, 0.0f);  // the depth step acts on one drawing

    const auto& lines = gl.vertices(Gl11::Primitive::Lines);
    // A line gives two vertices: 732 surface lines first, then the 15 frame lines. The index
    // arithmetic below depends on that order.
    ASSERT_EQ(lines.size(), 2u * (732 + 15));
    int blue = 0, grey = 0;
    // Colours are counted per vertex, so the totals are twice the number of lines: 31 levels of 12
    // segments in blue, and 12 lines across each of the 30 gaps between levels in grey.
    for (std::size_t i = 0; i < 2 * 732; ++i) {
        blue += lines[i].color == std::array<double, 3>{0, 0, 1};
        grey += std::fabs(lines[i].color[0] - 0.756) < 1e-6;
    }
    EXPECT_EQ(blue, 2 * 372);
    EXPECT_EQ(grey, 2 * 360);
    // Line 733 on: the fifteen frame lines in red, node by node.
    for (int f = 1; f <= 30; ++f) {
        const pmm::TPMMNODE& p = sc.FRAME_NODE[f];
        // Frame nodes are stored as consecutive pairs, so node f is vertex 1464 + f - 1: the first
        // frame line uses vertices 1464 and 1465.
        expect_vertex(lines[2 * 732 + f - 1], k * sc.AUTO_SCALE_X * p.X, k * sc.AUTO_SCALE_Y * p.Y,
                      k * sc.AUTO_SCALE_Z * p.Z, {1, 0, 0});
    }
    // The load combination P = −2000, MX = 50, MY = −20 is the point (50, −20, 2000).
    const auto& points = gl.vertices(Gl11::Primitive::Points);
    ASSERT_EQ(points.size(), 2u);
    expect_vertex(points[0], k * sc.AUTO_SCALE_X * 50, k * sc.AUTO_SCALE_Y * -20, k * sc.AUTO_SCALE_Z * 2000,
                  {1, 0, 1});
    // The axial sign is turned here as well: the tension load of 300 lies at -300, below the
    // square.
    expect_vertex(points[1], k * sc.AUTO_SCALE_X * -10, k * sc.AUTO_SCALE_Y * 5, k * sc.AUTO_SCALE_Z * -300,
                  {1, 0, 1});
    const auto& square = gl.vertices(Gl11::Primitive::Quads);
    ASSERT_EQ(square.size(), 4u);
    // The square lies in the plane of zero axial force. Its size follows the view scale only, not
    // the axis factors.
    expect_vertex(square[0], -0.5 * k, -0.5 * k, 0, {0, 1, 0});
    expect_vertex(square[2], 0.5 * k, 0.5 * k, 0, {0, 1, 0});

    ASSERT_EQ(gl.of_kind(GlCall::Kind::LineWidth).size(), 1u);
    EXPECT_EQ(gl.of_kind(GlCall::Kind::LineWidth)[0]->v[0], 1.0);
    ASSERT_EQ(gl.of_kind(GlCall::Kind::PointSize).size(), 1u);
    EXPECT_EQ(gl.of_kind(GlCall::Kind::PointSize)[0]->v[0], 3.0);
    // Clearing must come first and the buffer swap last, or the finished picture would be wiped or
    // shown incomplete.
    EXPECT_EQ(gl.calls.front().kind, GlCall::Kind::Clear);
    EXPECT_EQ(gl.calls.back().kind, GlCall::Kind::SwapBuffers);
}

TEST_F(PmmDrawingTest, ViewButtonsGiveTheirRotationsAndTheDepthRangeHoldsTheScene) {
    struct Case {
        PmmViewButton button;
        double about_x, about_z;
    };
    // X-Y rotates nothing; Y-Z is −90° about X and −90° (the negated YRot) about Z.
    for (const Case& c : {Case{PmmViewButton::XY, 0, 0}, Case{PmmViewButton::XZ, -90, 0},
                          Case{PmmViewButton::YZ, -90, -90}}) {
        PmmCamera camera;
        // A turned and shifted camera shows that the button replaces the old view; without the
        // reset, 33 and 0.4 would appear in the calls below.
        camera.XRot = 33.0f;
        camera.XCenter = 0.4f;
        pmm_view_button(camera, c.button);
        const RecordingGl11 gl = draw(camera);
        const auto translate = gl.of_kind(GlCall::Kind::Translate);
        const auto rotate = gl.of_kind(GlCall::Kind::Rotate);
        ASSERT_EQ(translate.size(), 1u);
        ASSERT_EQ(rotate.size(), 2u);
        EXPECT_EQ(translate[0]->v, (std::array<double, 6>{0, 0, 1, 0, 0, 0}));
        EXPECT_EQ(rotate[0]->v, (std::array<double, 6>{c.about_x, 1, 0, 0, 0, 0}));
        EXPECT_EQ(rotate[1]->v, (std::array<double, 6>{c.about_z, 0, 0, 1, 0, 0}));
    }

    // However far a drag moved the camera, every drawn point stays within
    // the depth range of the projection.
    PmmCamera camera;
    camera.Depth = -250.0f;
    // This scale is 500 times the 1e-4 of a new camera, so the vertices lie far from the origin.
    camera.VIEW_SCALE3D = 0.05;
    const RecordingGl11 gl = draw(camera);
    const auto ortho = gl.of_kind(GlCall::Kind::Ortho);
    ASSERT_EQ(ortho.size(), 1u);
    EXPECT_EQ(ortho[0]->v[0], -1.0);
    EXPECT_EQ(ortho[0]->v[3], 1.0);
    double reach = 0.0;
    // Rotation keeps a point's distance from the origin, so the largest distance bounds its depth
    // in any view. Adding the shift of 250 gives the least range needed on both sides.
    for (const auto& v : gl.vertices(Gl11::Primitive::Lines)) reach = std::max(reach, std::hypot(v.x, v.y, v.z));
    EXPECT_GE(-ortho[0]->v[4], reach + 250.0);
    EXPECT_GE(ortho[0]->v[5], reach + 250.0);
}

TEST_F(PmmDrawingTest, BoxesChooseTheFactorsAndTheLoadPoints) {
    PmmDrawSettings settings;
    settings.auto_scale = false;
    settings.USER_SCALE_X = 2.0;
    settings.USER_SCALE_Y = 3.0;
    settings.USER_SCALE_Z = 4.0;
    const RecordingGl11 with_loads = draw(PmmCamera{}, settings);
    ASSERT_EQ(with_loads.vertices(Gl11::Primitive::Points).size(), 2u);
    // With the automatic factors off, the typed ones apply before the view scale: 50 * 2 = 100,
    // -20 * 3 = -60 and 2000 * 4 = 8000.
    expect_vertex(with_loads.vertices(Gl11::Primitive::Points)[0], 1e-4 * 100, 1e-4 * -60, 1e-4 * 8000, {1, 0, 1});

    settings.show_loads = false;
    const RecordingGl11 without = draw(PmmCamera{}, settings);
    EXPECT_TRUE(without.vertices(Gl11::Primitive::Points).empty());
    EXPECT_TRUE(without.of_kind(GlCall::Kind::PointSize).empty());
    // Hiding the loads must take away the points and nothing else.
    EXPECT_EQ(without.vertices(Gl11::Primitive::Lines).size(), 2u * (732 + 15));
}

TEST_F(PmmDrawingTest, DepthStepsMoveTheCameraWithoutClippingTheSurface) {
    PmmDrawSettings settings;
    PmmCamera camera;
    camera.VIEW_SCALE3D = fitting_view_scale(*scene_, settings);
    camera.XRot = -60.0f;
    camera.YRot = 30.0f;
    RgbImage pictures[2];
    for (int i = 0; i < 2; ++i) {
        SoftwareGl11 gl(200, 160);
        INIT_PMM_SCENE(gl);
        camera.Depth = i == 0 ? -3.0f : 0.0f;  // the first drawing after creation, and a later one
        DRAW_PMM_SCENE(gl, *scene_, camera, settings);
        pictures[i] = gl.image();
    }
    // In a parallel projection a shift along the viewing direction does not move points on the
    // screen, so the pictures can differ only if the shift cuts something off.
    EXPECT_EQ(pictures[0].pixels, pictures[1].pixels);
    int blue = 0;
    for (const std::uint32_t p : pictures[0].pixels) blue += p == 0x0000FF;
    // Two empty pictures would also be equal, so a fair number of blue pixels is required.
    EXPECT_GT(blue, 200);
}

// As shapes, the scene lies where its pixels are: every end of a surface
// line drawn on a canvas is a drawn pixel of the software picture.
TEST_F(PmmDrawingTest, ShapesLieOnThePixels) {
    const PmmDrawSettings settings;
    const PmmCamera camera = pmm_picture_camera(PmmPictureView::Iso, *scene_, settings);
    constexpr int kW = 300, kH = 240;
    const RgbImage pixels = render_pmm_picture(*scene_, camera, settings, kW, kH);
    RecordingCanvas shapes(kW, kH);
    CanvasGl11 gl(shapes);
    // Drawing resets the depth of the camera it is given, so a copy is used and the original stays
    // const.
    PmmCamera drawn = camera;
    INIT_PMM_SCENE(gl);
    DRAW_PMM_SCENE(gl, *scene_, drawn, settings);

    // A neighbouring pixel counts as a hit, because the two back ends may place a line end one
    // pixel apart. The search is clamped to the picture so that ends on its border do not read
    // outside.
    const auto drawn_near = [&](Point p) {
        for (int y = std::max(p.y - 1, 0); y <= std::min(p.y + 1, kH - 1); ++y)
            for (int x = std::max(p.x - 1, 0); x <= std::min(p.x + 1, kW - 1); ++x)
                if (pixels.at(x, y) != 0xFFFFFF) return true;
        return false;
    };
    int ends = 0;
    for (const CanvasCall& call : shapes.calls) {
        // Only the end of each segment is tested, not its start, which gives one hit per blue line
        // and the 372 counted below.
        if (call.kind != CanvasCall::Kind::LineTo || call.pen.color != colors::kBlue) continue;
        EXPECT_TRUE(drawn_near(call.points[0])) << call.points[0].x << "," << call.points[0].y;
        ++ends;
    }
    EXPECT_EQ(ends, 372);
    EXPECT_EQ(shapes.calls.front().kind, CanvasCall::Kind::Rectangle);  // the white background
    EXPECT_EQ(shapes.calls.front().brush.color, colors::kWhite);
}

// Each axis is named with its unit beyond its end, inside the picture; an
// axis seen end on, or too small to tell, is not.
TEST_F(PmmDrawingTest, AxesAreNamedBeyondTheirEnds) {
    const std::string mx = "Mx (kN\u00B7m)", my = "My (kN\u00B7m)", p = "P (kN)";
    const PmmDrawSettings settings;
    struct Case {
        PmmPictureView view;
        double zoom;
        std::vector<std::string> named;
    };
    // Looking along an axis hides its name: P in the X-Y view and My in the X-Z view. At a
    // thousandth of the fitting scale the axes are too short for names.
    const Case cases[] = {{PmmPictureView::Iso, 1.0, {mx, my, p}},
                          {PmmPictureView::XY, 1.0, {mx, my}},
                          {PmmPictureView::XZ, 1.0, {mx, p}},
                          {PmmPictureView::Iso, 1e-3, {}}};
    for (const Case& c : cases) {
        PmmCamera camera = pmm_picture_camera(c.view, *scene_, settings);
        camera.VIEW_SCALE3D *= c.zoom;
        RecordingCanvas canvas(400, 300);
        draw_pmm_axis_labels(canvas, *scene_, camera, settings);
        // The texts are compared in drawing order, Mx before My before P.
        EXPECT_EQ(canvas.texts(), c.named) << static_cast<int>(c.view);
        for (const CanvasCall* t : canvas.of_kind(CanvasCall::Kind::Text)) {
            const TextExtent e = canvas.text_extent(t->text);
            EXPECT_TRUE(t->points[0].x >= 0 && t->points[0].x + e.width <= 400 && t->points[0].y >= 0 &&
                        t->points[0].y + e.height <= 300)
                << t->text;
            // X points right; Y and Z point up in their views.
            if (t->text == mx) {
                EXPECT_GT(t->points[0].x, 200);
            } else if (c.view != PmmPictureView::Iso) {
                // Canvas y grows downwards, so a label above the middle has y below 150.
                EXPECT_LT(t->points[0].y, 150);
            }
        }
    }
    // A scene without nodes has no axes to name and must draw nothing.
    RecordingCanvas never_run(400, 300);
    draw_pmm_axis_labels(never_run, PmmScene{}, PmmCamera{}, settings);
    EXPECT_TRUE(never_run.calls.empty());
}

TEST(PmmFlatAxisTest, AnAxisWithoutExtentIsDrawnFlat) {
    // With n = 2 a run has 2 * (n + 1) = 6 points, stored from entry 1, hence arrays of 7.
    PmmSurface s;
    s.n = 2;
    for (int r = 0; r <= 6; ++r) s.PMM_P[r] = s.PMM_MX[r] = s.PMM_MY[r] = std::vector<double>(7, 0.0);
    for (int r = 0; r <= 5; ++r)
        for (int i = 1; i <= 6; ++i) {
            s.PMM_MX[r][i] = 10.0 * r;
            s.PMM_P[r][i] = 100.0 * i;  // MY stays 0
        }
    PmmScene sc;
    GEN_PMM_NODE(s, Model{}, sc);
    GEN_PMM_LINE(s, sc);
    // Scaling an extent of zero to the longest one would divide by zero, so the factor stays 1.
    EXPECT_EQ(sc.AUTO_SCALE_Y, 1.0);
    // P runs from 100 to 600 and MX from 0 to 50. The range is 500 and not 600 because the zeros
    // in entry 0 and in the seventh array are not part of the surface.
    EXPECT_DOUBLE_EQ(sc.AUTO_SCALE_X, 500.0 / 50.0);
    PmmCamera camera;
    RecordingGl11 gl;
    DRAW_PMM_SCENE(gl, sc, camera, PmmDrawSettings{});
    for (const auto& v : gl.vertices(Gl11::Primitive::Lines)) {
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.z));
        // Zero times the factor of 1 stays exactly zero, so no tolerance is needed, for surface
        // and frame lines alike.
        EXPECT_EQ(v.y, 0.0);
    }
}

}  // namespace
}  // namespace nuv
