#include "exchange/dxf_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nuv {
namespace {

constexpr double kPi = 3.14159265358979323846;

double segment_area(double theta) { return (theta - std::sin(theta)) / 2; }  // unit radius

// The count is the smallest that keeps the area between the arc and its
// chords below 0.1 % of the area between the arc and its straight chord.
TEST(DxfGeometryTest, ArcChordCountKeepsTheAreaWithinATenthOfAPercent) {
    EXPECT_EQ(dxf_arc_chords(1e-6), 32);
    EXPECT_EQ(dxf_arc_chords(kPi / 2), 34);
    EXPECT_EQ(dxf_arc_chords(-kPi), 41);
    EXPECT_EQ(dxf_arc_chords(2 * kPi), 82);
    for (double theta : {0.01, 0.5, kPi / 2, 2.0, kPi, 4.0, 1.5 * kPi, 2 * kPi}) {
        SCOPED_TRACE(theta);
        const int n = dxf_arc_chords(theta);
        const double lost = n * segment_area(theta / n);
        EXPECT_LT(lost, 1e-3 * segment_area(theta));
        const double lost_with_one_less = (n - 1) * segment_area(theta / (n - 1));
        EXPECT_GE(lost_with_one_less, 1e-3 * segment_area(theta));
    }
}

TEST(DxfGeometryTest, BulgePointsLieOnTheArcBetweenTheEnds) {
    std::vector<DxfPoint> points;
    append_bulge_points(points, {-400, 0, 0}, {400, 0, 0}, 1);  // a half circle, anticlockwise: below
    ASSERT_EQ(points.size(), 40u);
    for (const DxfPoint& p : points) {
        EXPECT_NEAR(std::hypot(p.x, p.y), 400, 1e-9);
        EXPECT_LT(p.y, 0);
    }
    points.clear();
    append_bulge_points(points, {0, 0, 0}, {100, 0, 0}, -std::tan(kPi / 8));  // a quarter circle, clockwise: above
    ASSERT_EQ(points.size(), 33u);
    for (const DxfPoint& p : points) {
        EXPECT_NEAR(std::hypot(p.x - 50, p.y + 50), std::hypot(50, 50), 1e-9);
        EXPECT_GT(p.y, 0);
    }
    points.clear();
    append_bulge_points(points, {0, 0, 0}, {100, 0, 0}, 0);
    append_bulge_points(points, {5, 5, 0}, {5, 5, 0}, 1);  // no chord: no arc
    EXPECT_TRUE(points.empty());
}

TEST(DxfGeometryTest, ObjectCoordinateSystems) {
    DxfTransform ocs;
    ASSERT_TRUE(dxf_ocs({0, 0, 1}, ocs));
    DxfPoint p = ocs.apply({3, 4, 5});
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, 4);
    ASSERT_TRUE(dxf_ocs({0, 0, -1}, ocs));  // mirrored in CAD: x changes sign, y stays
    p = ocs.apply({3, 4, 5});
    EXPECT_EQ(p.x, -3);
    EXPECT_EQ(p.y, 4);
    EXPECT_EQ(p.z, -5);
    ASSERT_TRUE(dxf_ocs({1, 0, 0}, ocs));  // the arbitrary axis algorithm: x along world y
    p = ocs.apply({1, 0, 0});
    EXPECT_NEAR(p.x, 0, 1e-15);
    EXPECT_NEAR(p.y, 1, 1e-15);
    EXPECT_FALSE(dxf_ocs({0, 0, 0}, ocs));
}

TEST(DxfGeometryTest, InsertPlacesScalesAndTurnsExactlyAtRightAngles) {
    DxfTransform world;
    const DxfTransform t = dxf_insert_transform({10, 10, 0}, {2, 3, 1}, 90, {0, 0, 0}, {100, 200, 0}, world);
    const DxfPoint p = t.apply({11, 10, 0});  // 1 right of the base: 2 after scaling, turned to +y
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, 202);
    const DxfPoint q = t.apply({10, 11, 0});
    EXPECT_EQ(q.x, 97);
    EXPECT_EQ(q.y, 200);
    // A grid offset moves in the turned frame, unscaled.
    const DxfTransform g = dxf_insert_transform({0, 0, 0}, {2, 2, 1}, 90, {300, 0, 0}, {0, 0, 0}, world);
    EXPECT_EQ(g.apply({0, 0, 0}).y, 300);
    DxfTransform mirror;
    ASSERT_TRUE(dxf_ocs({0, 0, -1}, mirror));
    const DxfTransform m = dxf_insert_transform({0, 0, 0}, {1, 1, 1}, 0, {0, 0, 0}, {100, 0, 0}, mirror);
    EXPECT_EQ(m.apply({5, 0, 0}).x, -105);
}

}  // namespace
}  // namespace nuv
