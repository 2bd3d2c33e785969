#include "reports/stress_strain_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/materials.h"
#include "platform/recording_canvas.h"

namespace nuv {
namespace {

std::vector<Point> curve(const RecordingCanvas& c) {
    std::vector<Point> pts;
    for (const CanvasCall& call : c.calls)
        if ((call.kind == CanvasCall::Kind::MoveTo || call.kind == CanvasCall::Kind::LineTo) && call.pen.width == 2)
            pts.push_back(call.points[0]);
    return pts;
}

bool has_text(const RecordingCanvas& c, const std::string& text) {
    const auto texts = c.texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(StressStrainDiagramTest, ConcreteRisesToItsPeakAtEps0AndStaysThereToEpsCu) {
    Model m;
    GEN_MAT(m);
    RecordingCanvas c(320, 220);
    draw_concrete_diagram(c, m.CONC_MAT[1]);
    for (const char* t : {"C20", "fc = 8.93", "eps_0 = 0.00113", "eps_cu = 0.00350"}) EXPECT_TRUE(has_text(c, t)) << t;

    // Plot 284 x 152 pixels from (20, 176); strains to 1.15 eps_cu, stresses to 1.25 fc.
    const std::vector<Point> pts = curve(c);
    ASSERT_GT(pts.size(), 10u);
    const int peak_x = static_cast<int>(std::lround(20 + m.CONC_MAT[1].EPS_0 / (1.15 * 0.0035) * 284));
    EXPECT_EQ(pts.front(), (Point{20, 176}));
    EXPECT_NE(std::find(pts.begin(), pts.end(), Point{peak_x, 54}), pts.end());
    EXPECT_EQ(pts.back(), (Point{267, 54}));  // the plateau's end at eps_cu
    for (size_t i = 1; i < pts.size(); ++i) EXPECT_LE(pts[i].y, pts[i - 1].y);  // never falls
}

TEST(StressStrainDiagramTest, SteelMarksFyItsYieldStrainAndTheDesignLevel) {
    TMAT steel;
    steel.NAME = "STEEL2";
    steel.ES = 200000;
    steel.FY = 460;
    steel.RF = 0.9;
    RecordingCanvas c(320, 220);
    draw_steel_diagram(c, steel);
    for (const char* t : {"fy = 460.00", "eps_0 = 0.00230", "fy1 = 414.00"}) EXPECT_TRUE(has_text(c, t)) << t;
    const std::vector<Point> pts = curve(c);
    ASSERT_EQ(pts.size(), 3u);  // origin, yield point, end of the plateau
    EXPECT_EQ(pts[1].y, pts[2].y);
    EXPECT_LT(pts[1].y, pts[0].y);
}

TEST(StressStrainDiagramTest, NumbersThatMakeNoLawDrawNoCurve) {
    TMAT bad;
    bad.FC = 0;
    bad.EPS_0 = 0.002;
    bad.EPS_CU = 0.0035;
    RecordingCanvas c(320, 220);
    draw_concrete_diagram(c, bad);
    EXPECT_TRUE(curve(c).empty());
    bad.ES = -1;
    bad.FY = 500;
    RecordingCanvas s(320, 220);
    draw_steel_diagram(s, bad);
    EXPECT_TRUE(curve(s).empty());
}

}  // namespace
}  // namespace nuv
