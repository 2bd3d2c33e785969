#include "mesh/geometer.h"

#include <gtest/gtest.h>

#include <vector>

namespace nuv {
namespace {

struct PolygonCase {
    const char* what;
    TPOS q;
    int expected;
};

TEST(PointInPolygonTest, SquareAnswersInsideBoundaryOutside) {
    const std::vector<TPOS> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const PolygonCase cases[] = {
        {"centre", {50, 50}, kInsidePolygon},
        {"vertex", {100, 100}, kOnPolygonBoundary},
        {"first vertex", {0, 0}, kOnPolygonBoundary},
        {"bottom edge", {30, 0}, kOnPolygonBoundary},
        {"closing edge", {0, 70}, kOnPolygonBoundary},
        {"far outside", {1e6, -1e6}, kOutsidePolygon},
        {"left, level with the bottom edge", {-50, 0}, kOutsidePolygon},
        {"left, level with the top corner", {-50, 100}, kOutsidePolygon},
        {"right of the square", {150, 50}, kOutsidePolygon},
    };
    for (const auto& c : cases) EXPECT_EQ(PointInPolygon(square.data(), 4, c.q), c.expected) << c.what;
}

TEST(PointInPolygonTest, RayThroughVerticesCountsOnlyEdgesGoingBelow) {
    // Rectangle with mid-side vertices: the ray from a point on the mid line
    // runs through the right mid-side vertex, whose edges go up and down.
    const std::vector<TPOS> outline{{-300, -400}, {-300, 0}, {-300, 400}, {0, 400},
                                    {300, 400},   {300, 0},  {300, -400}, {0, -400}};
    EXPECT_EQ(PointInPolygon(outline.data(), 8, {0, 0}), kInsidePolygon);
    EXPECT_EQ(PointInPolygon(outline.data(), 8, {-299.5, 0}), kInsidePolygon);
    EXPECT_EQ(PointInPolygon(outline.data(), 8, {-500, 0}), kOutsidePolygon);

    // A diamond whose left and right corners sit on the ray: a corner whose
    // edges both run below or both above the ray is grazed, not crossed.
    const std::vector<TPOS> below{{0, 0}, {10, -10}, {20, 0}, {10, -20}};  // arrow pointing up
    EXPECT_EQ(PointInPolygon(below.data(), 4, {-5, 0}), kOutsidePolygon);
    EXPECT_EQ(PointInPolygon(below.data(), 4, {10, -12}), kInsidePolygon);
    const std::vector<TPOS> above{{0, 0}, {10, 20}, {20, 0}, {10, 10}};  // arrow pointing down
    EXPECT_EQ(PointInPolygon(above.data(), 4, {-5, 0}), kOutsidePolygon);
    EXPECT_EQ(PointInPolygon(above.data(), 4, {10, 12}), kInsidePolygon);
    // The triangle's apex on the ray of an inside point lies to its right.
    const std::vector<TPOS> tri{{0, -10}, {30, 0}, {0, 10}};
    EXPECT_EQ(PointInPolygon(tri.data(), 3, {5, 0}), kInsidePolygon);
    EXPECT_EQ(PointInPolygon(tri.data(), 3, {-5, 0}), kOutsidePolygon);
}

TEST(PointInPolygonTest, EmptyPolygonHasNothingInside) {
    EXPECT_EQ(PointInPolygon(nullptr, 0, {0, 0}), kOutsidePolygon);
}

TEST(SegmentTest, TouchingIsNotCrossing) {
    const TSEGMENT a{{0, 0}, {10, 10}};
    const TSEGMENT b{{0, 10}, {10, 0}};
    const TSEGMENT c{{10, 10}, {20, 0}};   // shares an end point with a
    const TSEGMENT d{{20, 20}, {30, 30}};  // on a's line, beyond it
    EXPECT_TRUE(SegmentsCross(a, b));
    EXPECT_TRUE(SegmentsTouch(a, c));
    EXPECT_FALSE(SegmentsCross(a, c));
    EXPECT_FALSE(SegmentsTouch(a, d));
    EXPECT_TRUE(PointOnSegment(a, {5, 5}));
    EXPECT_TRUE(PointOnSegment(a, {10, 10}));
    EXPECT_FALSE(PointOnSegment(a, {11, 11}));
    EXPECT_DOUBLE_EQ(CrossProduct({1, 0}, {0, 1}, {0, 0}), 1.0);
}

}  // namespace
}  // namespace nuv
