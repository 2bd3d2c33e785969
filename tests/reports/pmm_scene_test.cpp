/*
 * Checks how the six runs of a surface become a wire frame of nodes and lines, with load points
 * and a reference frame around it. One test uses a real analysis and follows single nodes back to
 * their run and point; the other plants extreme values by hand to check extents and margins. Nodes
 * are generated before lines, and numbering starts at 1 throughout.
 */
#include "reports/pmm_scene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "reports/curve_text.h"
#include "analysis/load_fraction.h"
#include "analysis/fibre_fixtures.h"

namespace nuv {
namespace {

TEST(PmmSceneTest, SixRunsGiveRingsOfTwelveNodesAndTheLines) {
    Model m = test::small_column();
    m.SEC_KIND = 0;
    m.NFORCE = 1;
    m.FORCE.assign(2, TFORCE{});
    m.FORCE[1] = TFORCE{-2000.0, 50.0, -20.0, "C1"};
    AnalysisWorkingSet ws;
    RecordingMessages msgs;
    std::vector<int> progress;
    Progress heard([&](int p) { progress.push_back(p); });
    const PmmSurface s = run_pmm_surface(m, ws, msgs, &heard);
    // Each of the six runs reports its share of 100, rounded: 1/6 gives 17 and 2/6 gives 33. The
    // final 0 clears the display.
    EXPECT_EQ(progress, (std::vector<int>{17, 33, 50, 67, 83, 100, 0}));
    // The run changes the model it is given: the kind set to 0 above comes back as 1.
    EXPECT_EQ(m.SEC_KIND, 1);
    EXPECT_TRUE(msgs.texts.empty());
    ASSERT_EQ(s.n, 30);
    EXPECT_EQ(s.PMM_P[6], std::vector<double>(63, 0.0));
    EXPECT_EQ(GEN_PM_CURVE_TEXT(s).size(), 374u);

    PmmScene sc;
    GEN_PMM_NODE(s, m, sc);
    GEN_PMM_LINE(s, sc);
    EXPECT_EQ(sc.NPMMNODE, 372);
    EXPECT_EQ(sc.NPMMLINE, 732);
    int rings = 0, closing = 0, meridians = 0;
    for (int i = 1; i <= sc.NPMMLINE; ++i) {
        const pmm::TFRAME& l = sc.PMM_LINE[i];
        // The closing segment joins the end of a ring to its start; it counts as a ring segment
        // and again on its own below.
        rings += l.CL == pmm::kRingSegment || l.CL == pmm::kClosingRingSegment;
        closing += l.CL == pmm::kClosingRingSegment;
        meridians += l.CL == pmm::kMeridianSegment;
        EXPECT_GE(l.I, 1);
        EXPECT_LE(std::max(l.I, l.J), sc.NPMMNODE);
    }
    // There are n + 1 = 31 levels of 12 segments, one closing segment per level, and 30 gaps
    // crossed by 12 lines.
    EXPECT_EQ(rings, 372);
    EXPECT_EQ(closing, 31);
    EXPECT_EQ(meridians, 360);

    // Level n: the pure-compression point twelve times; level 0: the tension
    // end of each curve twice.
    const double squash = s.PMM_P[0][31];
    for (int j = 1; j <= 12; ++j) {
        const pmm::TPMMNODE& p = sc.PMM_NODE[12 * 30 + j];
        EXPECT_NEAR(p.Z, squash, 1e-9 * squash) << j;
        EXPECT_NEAR(std::hypot(p.X, p.Y), 0.0, 1e-9) << j;
    }
    for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(sc.PMM_NODE[j].X, sc.PMM_NODE[j + 6].X);
        EXPECT_EQ(sc.PMM_NODE[j].Y, sc.PMM_NODE[j + 6].Y);
        EXPECT_EQ(sc.PMM_NODE[j].Z, sc.PMM_NODE[j + 6].Z);
    }
    // Row m of level k is point k + 1 of the run at 30·m degrees.
    EXPECT_EQ(sc.PMM_NODE[12 * 5 + 3].Z, s.PMM_P[2][6]);
    // The second half of a ring comes from the falling side of the same run, counted back from its
    // end: node 9 is opposite node 3, so level 5 reads point 62 - 5 = 57.
    EXPECT_EQ(sc.PMM_NODE[12 * 5 + 9].X, s.PMM_MX[2][62 - 5]);

    ASSERT_EQ(sc.NLOADNODE, 1);
    EXPECT_EQ(sc.LOAD_NODE[1].X, 50.0);
    EXPECT_EQ(sc.LOAD_NODE[1].Y, -20.0);
    EXPECT_EQ(sc.LOAD_NODE[1].Z, 2000.0);

    EXPECT_EQ(sc.PMM_ZMAX, squash);
    EXPECT_DOUBLE_EQ(sc.AUTO_SCALE_Z, 1.0);  // the axial range is the longest
    // The factor stretches the moment range to the length of the axial range, so both are drawn
    // equally long.
    EXPECT_DOUBLE_EQ(sc.AUTO_SCALE_X * (sc.PMM_XMAX - sc.PMM_XMIN), sc.PMM_ZMAX - sc.PMM_ZMIN);
}

TEST(PmmSceneTest, ReferenceFrameSpansTheExtentsWithTenPercentMargin) {
    PmmSurface s;
    s.n = 2;
    for (int r = 0; r <= 6; ++r) s.PMM_P[r] = s.PMM_MX[r] = s.PMM_MY[r] = std::vector<double>(7, 0.0);
    // The extremes are spread over different runs, so an extent search that skips a run would miss
    // one.
    s.PMM_MX[1][2] = -100.0;
    s.PMM_MX[4][5] = 300.0;
    s.PMM_MY[2][3] = -50.0;
    s.PMM_MY[3][6] = 40.0;
    s.PMM_P[0][1] = -1000.0;
    s.PMM_P[5][4] = 5000.0;
    PmmScene sc;
    GEN_PMM_NODE(s, Model{}, sc);
    // Three levels of 12 nodes.
    EXPECT_EQ(sc.NPMMNODE, 36);
    EXPECT_EQ(sc.NLOADNODE, 0);
    EXPECT_EQ(sc.PMM_XMIN, -100.0);
    EXPECT_EQ(sc.PMM_YMAX, 40.0);
    EXPECT_EQ(sc.PMM_ZMIN, -1000.0);
    for (int l = 1; l <= 15; ++l) {
        EXPECT_EQ(sc.FRAME_LINE[l].I, 2 * l - 1);
        EXPECT_EQ(sc.FRAME_LINE[l].J, 2 * l);
        EXPECT_EQ(sc.FRAME_LINE[l].CL, pmm::kReferenceFrame);
    }
    auto expect_node = [&](int i, double x, double y, double z) {
        EXPECT_NEAR(sc.FRAME_NODE[i].X, x, 1e-9) << i;
        EXPECT_NEAR(sc.FRAME_NODE[i].Y, y, 1e-9) << i;
        EXPECT_NEAR(sc.FRAME_NODE[i].Z, z, 1e-9) << i;
    };
    // The margin multiplies both ends by 1.1: -100 becomes -110 and 300 becomes 330.
    expect_node(1, -110.0, 0.0, 0.0);
    expect_node(2, 330.0, 0.0, 0.0);
    expect_node(7, 0.0, 44.0, -1100.0);
    expect_node(8, 0.0, -55.0, -1100.0);
    expect_node(17, 330.0, -55.0, 0.0);
    expect_node(18, -110.0, -55.0, 0.0);
    expect_node(29, 0.0, -55.0, 5500.0);
    expect_node(30, 0.0, -55.0, -1100.0);

    // A surface that was never run is refused with an exception rather than giving an empty scene.
    EXPECT_THROW(GEN_PMM_NODE(PmmSurface{}, Model{}, sc), AnalysisRefused);
}

}  // namespace
}  // namespace nuv
