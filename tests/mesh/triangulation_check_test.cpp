#include "mesh/triangulation_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace nuv {
namespace {

// A 10 x 10 square, its centre, and a point at or just below the middle of
// the bottom side: points 1..4 the corners from the origin clockwise, 5 the
// centre, 6 the point at the bottom.
std::vector<dVertex> square_points(double below) { return {{}, {0, 0}, {0, 10}, {10, 10}, {10, 0}, {5, 5}, {5, -below}}; }

std::string fault(const std::vector<dVertex>& v, int nvert, std::vector<dTriangle> t) {
    t.insert(t.begin(), dTriangle{});
    return triangulation_fault(v, nvert, t, static_cast<int>(t.size()) - 1);
}

TEST(TriangulationCheckTest, FindsGapsOverlapsAndTurnedTriangles) {
    const std::vector<dVertex> v = square_points(0);
    const std::vector<dTriangle> fan{{1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}};
    EXPECT_EQ(fault(v, 5, fan), "");

    struct Case {
        const char* what;
        std::vector<dTriangle> t;
    };
    const Case faults[] = {
        {"a gap", {{1, 2, 5}, {2, 3, 5}, {3, 4, 5}}},
        {"a triangle turned the other way", {{1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 5, 1}}},
        {"two triangles on one side of an edge", {{1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}, {1, 2, 3}}},
        {"the square covered twice", {{1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}, {1, 2, 3}, {1, 3, 4}}},
        {"a triangle on a point that is not triangulated", {{1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 7}}},
    };
    std::vector<dVertex> with_nan = v;  // point 6 lies on the bottom side
    with_nan.push_back({NAN, 0});
    for (const Case& c : faults) EXPECT_NE(fault(with_nan, 7, c.t), "") << c.what;
}

// A point that rounding leaves a hair outside a straight side may stay out
// of the triangles; one that clearly sticks out may not, nor may a pocket of
// almost no area that reaches a millimetre in.
TEST(TriangulationCheckTest, ToleratesOnlySliversAlongTheHull) {
    const std::vector<dTriangle> two{{1, 2, 3}, {1, 3, 4}};
    EXPECT_EQ(fault(square_points(1e-12), 6, two), "");
    EXPECT_NE(fault(square_points(1e-3), 6, two), "");

    std::vector<dVertex> v = square_points(0);  // 5 and 6 along the bottom, 7 above them
    v[5] = {5, 0};
    v[6] = {5.00001, 0};
    v.push_back({5.000005, 0.001});
    const std::vector<dTriangle> around{{1, 2, 7}, {2, 3, 7}, {3, 4, 7}, {4, 6, 7}, {5, 1, 7}};
    EXPECT_NE(fault(v, 7, around), "");
    std::vector<dTriangle> closed = around;
    closed.push_back({5, 7, 6});
    EXPECT_EQ(fault(v, 7, closed), "");
}

}  // namespace
}  // namespace nuv
