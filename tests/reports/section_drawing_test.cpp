#include "reports/section_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/properties.h"
#include "model/rebar_tools.h"
#include "view/view_fit.h"
#include "view/view_transform.h"
#include "platform/recording_canvas.h"
#include "model/mesh_revision.h"

namespace nuv {
namespace {

using Kind = CanvasCall::Kind;

// A 600 x 800 outline centred on (1000, 2000) with one 16 mm bar at its
// centre, one core and one cover triangle, one bar fibre, fitted into
// 1200 x 900.
Model sample_model() {
    Model m;
    resize_polygon(m.CONC_POLY, 4);
    m.CONC_POLY.PT[0] = {700, 1600};
    m.CONC_POLY.PT[1] = {1300, 1600};
    m.CONC_POLY.PT[2] = {1300, 2400};
    m.CONC_POLY.PT[3] = {700, 2400};
    CALC_POLY_CENTER_POINT(m);
    CALC_POLY_ZONE(m, 1200, 900);
    ADD_SINGLE_REBAR(m, 1000, 2000, 16);
    m.FIB.resize(4);
    m.NFIB = 3;
    for (int i : {1, 2}) {
        TFIB& f = m.FIB[i];
        f.SHAPE = kShapeTriangle;
        f.TY = i == 1 ? kCoreConcrete : kCoverConcrete;
        f.MAT = 1;
        f.POS[1] = {0, 0};
        f.POS[2] = {100, 0};
        f.POS[3] = {0, 100};
        f.X = f.Y = 33.3;
    }
    TFIB& bar = m.FIB[3];
    bar.DB = 16;
    bar.TY = kRebar;
    bar.MAT = 1;
    bar.SHAPE = kShapeBar;
    stamp_mesh(m, m);
    return m;
}

std::vector<const CanvasCall*> filled_with(const RecordingCanvas& c, Kind kind, Color colour) {
    std::vector<const CanvasCall*> out;
    for (const CanvasCall* call : c.of_kind(kind))
        if (call->brush.color == colour && call->brush.style == BrushStyle::Solid) out.push_back(call);
    return out;
}

TEST(SectionDrawingTest, FitPutsTheOutlineMiddleAtTheCentre) {
    const Model m = sample_model();
    EXPECT_DOUBLE_EQ(m.VIEW_SCALE, 0.675);
    const Point p = model_to_screen(m, {1200, 900}, 1000, 2000, m.SEC_CX, m.SEC_CY);
    EXPECT_EQ(p, (Point{600, 450}));
}

TEST(SectionDrawingTest, LayersInOrderWithTheirColours) {
    const Model m = sample_model();
    RecordingCanvas c(1200, 900);
    DRAW_STRU(m, c);
    ASSERT_FALSE(c.calls.empty());
    const CanvasCall& blank = c.calls.front();
    EXPECT_EQ(blank.points, (std::vector<Point>{{0, 0}, {1200, 900}}));
    EXPECT_EQ(blank.brush.color, colors::kWhite);
    EXPECT_EQ(c.texts(), (std::vector<std::string>{"NUV-Section", "HK-COP-2013", "16"}));
    const auto texts = c.of_kind(Kind::Text);
    EXPECT_EQ(texts[0]->font.name, "Comic Sans MS");
    EXPECT_TRUE(texts[0]->font.bold);
    EXPECT_EQ(texts[0]->points[0], (Point{10, 35}));
    EXPECT_EQ(texts[1]->points[0], (Point{10, 80}));

    // Core then cover triangle, mesh-line grey outline.
    const auto polys = c.of_kind(Kind::Polygon);
    ASSERT_GE(polys.size(), 3u);
    EXPECT_EQ(polys[0]->brush.color, colors::kCoreConcrete);
    EXPECT_EQ(polys[1]->brush.color, colors::kCoverConcrete);
    EXPECT_EQ(polys[0]->pen.color, colors::kMeshLine);
    EXPECT_EQ(polys[0]->points, (std::vector<Point>{{600, 450}, {668, 450}, {600, 382}}));
    // The outline: black, width 2, clear brush.
    EXPECT_EQ(polys[2]->pen.color, colors::kBlack);
    EXPECT_EQ(polys[2]->pen.width, 2);
    EXPECT_EQ(polys[2]->brush.style, BrushStyle::Clear);
    EXPECT_EQ(polys[2]->points[0], (Point{398, 720}));

    // Bar: fuchsia circle of radius Round(8 x 0.675) = 5, label at its corner on yellow.
    const auto bars = filled_with(c, Kind::Ellipse, colors::kFuchsia);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->points, (std::vector<Point>{{595, 445}, {605, 455}}));
    EXPECT_EQ(texts[2]->points[0], (Point{605, 455}));
    EXPECT_EQ(texts[2]->brush.color, colors::kYellow);
    EXPECT_EQ(filled_with(c, Kind::Ellipse, colors::kRed).size(), 1u);     // bar fibre
    EXPECT_EQ(filled_with(c, Kind::Ellipse, colors::kYellow).size(), 2u);  // triangle centres

    // Centre cross last, red.
    const auto lines = c.of_kind(Kind::LineTo);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->pen.color, colors::kRed);
    EXPECT_EQ(c.calls.back().points[0], (Point{600, 460}));
}

TEST(SectionDrawingTest, MaterialNameColouringUsesTheEntryColour) {
    Model m = sample_model();
    m.MESH_COLOR_MODE = 1;
    m.CONC_MAT[1].RV = 255;
    m.CONC_MAT[1].GV = 0;
    m.CONC_MAT[1].BV = 0;
    RecordingCanvas c(1200, 900);
    DRAW_STRU(m, c);
    EXPECT_EQ(c.of_kind(Kind::Polygon)[0]->brush.color, colors::kRed);
}

TEST(SectionDrawingTest, AllFlagsOffDrawsBannerAndSelectionsOnly) {
    Model m = sample_model();
    for (int i = 1; i <= 6; ++i) m.DISP_FLAG[i] = false;
    m.SEL_BAR.add(1);
    m.SEL_MESH.add(2);
    m.SEL_MESH.add(3);  // a bar fibre is not hatched
    RecordingCanvas c(1200, 900);
    DRAW_STRU(m, c);
    EXPECT_EQ(c.texts(), (std::vector<std::string>{"NUV-Section", "HK-COP-2013"}));
    ASSERT_EQ(c.calls.size(), 5u);  // blank, two texts, selected bar, hatched triangle
    EXPECT_EQ(c.calls[3].kind, Kind::Ellipse);
    EXPECT_EQ(c.calls[3].points, (std::vector<Point>{{596, 446}, {604, 454}}));
    EXPECT_EQ(c.calls[3].brush.color, colors::kBlue);
    EXPECT_EQ(c.calls[4].kind, Kind::Polygon);
    EXPECT_EQ(c.calls[4].brush.style, BrushStyle::DiagonalCross);
    EXPECT_EQ(c.calls[4].brush.color, colors::kRed);
}

// Fibres cut from an earlier state of the section: greyed, no centres, and
// the banner says the mesh is out of date.
TEST(SectionDrawingTest, AStaleMeshIsDrawnGreyedUnderANote) {
    Model m = sample_model();
    ADD_SINGLE_REBAR(m, 900, 1900, 16);
    RecordingCanvas c(1200, 900);
    DRAW_STRU(m, c);
    EXPECT_EQ(c.texts(), (std::vector<std::string>{"NUV-Section", "HK-COP-2013", kStaleMeshNote, "16", "16"}));
    const auto polys = c.of_kind(Kind::Polygon);
    EXPECT_EQ(polys[0]->brush.color, colors::kStaleFibre);
    EXPECT_EQ(polys[1]->brush.color, colors::kStaleFibre);
    EXPECT_EQ(filled_with(c, Kind::Ellipse, colors::kYellow).size(), 0u);
    EXPECT_EQ(filled_with(c, Kind::Ellipse, colors::kRed).size(), 0u);
}

// Triangles smaller than a few pixels are drawn as the pixels they cover:
// runs along the rows, no pixel of the covered area left out, nothing
// outside it.
TEST(SectionDrawingTest, TinyTrianglesAreDrawnAsThePixelsTheyCover) {
    Model m = sample_model();
    // A 100 x 100 mm square at the fibre origin in 0.5 mm right triangles:
    // 67 x 67 pixels at this scale.
    m.FIB.resize(1);
    m.NFIB = 0;
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 200; ++j)
            for (int half = 0; half < 2; ++half) {
                TFIB f;
                f.SHAPE = kShapeTriangle;
                f.TY = (i < 100) ? kCoreConcrete : kCoverConcrete;
                f.MAT = 1;
                const double x = 0.5 * i, y = 0.5 * j;
                f.POS[1] = {x, y};
                f.POS[2] = half == 0 ? TPOS{x + 0.5, y} : TPOS{x + 0.5, y + 0.5};
                f.POS[3] = half == 0 ? TPOS{x + 0.5, y + 0.5} : TPOS{x, y + 0.5};
                m.FIB.push_back(f);
                ++m.NFIB;
            }
    stamp_mesh(m, m);
    m.DISP_FLAG[4] = false;  // no centres
    RecordingCanvas c(1200, 900);
    DRAW_STRU(m, c);
    EXPECT_TRUE(c.of_kind(Kind::Polygon).size() < 10u) << "one polygon per fibre";
    long core = 0, cover = 0;
    for (const CanvasCall* r : c.of_kind(Kind::Rectangle)) {
        const long width = r->points[1].x - r->points[0].x;
        if (r->brush.color == colors::kCoreConcrete) core += width;
        if (r->brush.color == colors::kCoverConcrete) cover += width;
        if (r->brush.color == colors::kCoreConcrete || r->brush.color == colors::kCoverConcrete) {
            EXPECT_EQ(r->points[1].y - r->points[0].y, 1);
            EXPECT_GE(r->points[0].x, 600);
            EXPECT_LE(r->points[1].x, 668 + 1);
        }
    }
    // 67.5 pixels each way, split in two halves: every pixel once.
    EXPECT_NEAR(core + cover, 67.5 * 67.5, 2 * 68.0);
    EXPECT_NEAR(core, cover, 2 * 68.0);
}

TEST(SectionDrawingTest, SteelOnlySectionIsDrawnAboutTheSteelCentroid) {
    Model m;
    m.STEEL_SEC.resize(3);
    m.NSTEELSEC = 2;
    for (int k : {1, 2}) {
        TPOLYSHAPE& s = m.STEEL_SEC[k];
        resize_polygon(s, 4);
        const double x0 = k == 1 ? 0 : 300;
        s.PT[0] = {x0, 0};
        s.PT[1] = {x0 + 100, 0};
        s.PT[2] = {x0 + 100, k * 100.0};
        s.PT[3] = {x0, k * 100.0};
    }
    CALC_STEEL_SECTION_AREA(m);
    CALC_POLY_ZONE(m, 1200, 900);
    EXPECT_DOUBLE_EQ(m.STEEL_CX, (50 * 10000 + 350 * 20000) / 30000.0);
    RecordingCanvas c(1200, 900);
    DRAW_STRU(m, c);
    const auto polys = c.of_kind(Kind::Polygon);
    ASSERT_EQ(polys.size(), 2u);
    EXPECT_EQ(polys[0]->pen.color, colors::kBlue);
    // The box middle (200, 100) lands on the centre.
    EXPECT_EQ(model_to_screen(m, {1200, 900}, 200, 100, m.STEEL_CX, m.STEEL_CY), (Point{600, 450}));
}

TEST(SectionDrawingTest, ZoomKeepsTheCentrePoint) {
    Model m = sample_model();
    const double scale = m.VIEW_SCALE;
    for (int i = 0; i < 3; ++i) zoom_in(m);
    EXPECT_NEAR(m.VIEW_SCALE, scale * 1.331, 1e-12);
    EXPECT_EQ(model_to_screen(m, {1200, 900}, 1000, 2000, m.SEC_CX, m.SEC_CY), (Point{600, 450}));
    for (int i = 0; i < 3; ++i) zoom_out(m);
    EXPECT_NEAR(m.VIEW_SCALE, scale, 1e-12);
}

}  // namespace
}  // namespace nuv
