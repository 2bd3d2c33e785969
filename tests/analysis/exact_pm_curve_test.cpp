// The P-M curves of the default Rectangle Column meshed at 25 against the
// exact strain-compatibility curve of the same laws, strain limit and
// control points, integrated independently here over fine strips.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/interaction_curves.h"
#include "analysis/load_fraction.h"
#include "builders/typical_section.h"
#include "commands/mesh_size_input.h"
#include "mesh/mesh_section.h"

namespace nuv {
namespace {

struct Bar {
    double depth_coord;  // coordinate along the bending direction, mm
    double area, fy;
};

// A rectangle of concrete (width × depth, centred) with bars, bent so that
// its extreme fibre at +depth/2 is at strain 0.005 and the strain falls by
// kappa per mm towards the other face.
class ExactSection {
public:
    ExactSection(double width, double depth, double fc, double eps0, std::vector<Bar> bars)
        : width_(width), depth_(depth), fc_(fc), eps0_(eps0), bars_(std::move(bars)) {}

    // Axial force (kN) and moment (kN·m, compression at +depth/2 positive).
    std::pair<double, double> resultants(double kappa) const {
        constexpr int kStrips = 20000;
        const double h = depth_ / kStrips;
        double n = 0.0, m = 0.0;
        for (int k = 0; k < kStrips; ++k) {
            const double y = -depth_ / 2 + h * (k + 0.5);
            const double force = concrete(strain(kappa, y)) * width_ * h;
            n += force;
            m += force * y;
        }
        for (const Bar& b : bars_) {
            const double e = strain(kappa, b.depth_coord);
            const double stress = std::fabs(e) * 200000.0 <= b.fy ? 200000.0 * e : std::copysign(b.fy, e);
            n += stress * b.area;
            m += stress * b.area * b.depth_coord;
        }
        return {n / 1000.0, m / 1e6};
    }

    // The curve from pure compression (kappa 0) to the tension end, densely
    // sampled with curvatures spaced evenly on a log scale.
    std::vector<std::pair<double, double>> curve() const {
        std::vector<std::pair<double, double>> points{resultants(0.0)};
        for (int k = 0; k <= 4000; ++k) points.push_back(resultants(std::pow(10.0, -9.0 + 9.0 * k / 4000)));
        return points;
    }

private:
    double strain(double kappa, double y) const { return 0.005 - kappa * (depth_ / 2 - y); }
    double concrete(double e) const {
        if (e <= 0.0) return 0.0;
        if (e >= eps0_) return fc_;
        const double r = e / eps0_;
        return (2 * r - r * r) * fc_;
    }
    double width_, depth_, fc_, eps0_;
    std::vector<Bar> bars_;
};

class ExactPmCurveTest : public ::testing::Test {
protected:
    void SetUp() override {
        build_default_rectangle_column(model_);
        NullMessages quiet;
        mesh_section(model_, read_mesh_size("25"), quiet);
        set_sec_kind(model_);
    }
    ExactSection exact(bool about_x) const {
        std::vector<Bar> bars;
        double fc = 0.0, eps0 = 0.0, concrete_area = 0.0;
        for (int i = 1; i <= model_.NFIB; ++i) {
            const TFIB& f = model_.FIB[i];
            if (f.TY == kRebar) bars.push_back({about_x ? f.Y : f.X, f.AREA, f.FY1});
            if (f.TY == kCoreConcrete || f.TY == kCoverConcrete) {
                fc = f.FC;
                eps0 = f.EPS_0;
                concrete_area += f.AREA;
            }
        }
        EXPECT_NEAR(concrete_area, 800.0 * 1000.0, 1e-6 * concrete_area);
        return about_x ? ExactSection(800, 1000, fc, eps0, bars) : ExactSection(1000, 800, fc, eps0, bars);
    }
    Model model_;
};

TEST_F(ExactPmCurveTest, EveryPointLiesOnTheStripIntegratedCurve) {
    // Core and cover are both C20 in the default column: one concrete law.
    for (int i = 1; i <= model_.NFIB; ++i)
        if (model_.FIB[i].TY != kRebar) {
            ASSERT_EQ(model_.FIB[i].FC, model_.FIB[1].FC);
        }

    for (PmDirection direction : {PmDirection::kMxx, PmDirection::kMyy}) {
        const bool about_x = direction == PmDirection::kMxx;  // moment MY: strain varies in Y
        AnalysisWorkingSet ws;
        RecordingMessages msgs;
        const PmCurve c = RUN_PM_CURVE_ANALYSIS(model_, ws, pm_run_angle(direction, 0), msgs);
        EXPECT_TRUE(msgs.texts.empty());
        const ExactSection section = exact(about_x);

        double squash = 0.0;
        for (int i = 1; i <= model_.NFIB; ++i) {
            const TFIB& f = model_.FIB[i];
            squash += (f.TY == kRebar ? f.FY1 : f.FC) * f.AREA / 1000.0;
        }
        EXPECT_NEAR(c.PM_P[31], squash, 1e-9 * squash);
        EXPECT_NEAR(section.resultants(0.0).first, squash, 1e-6 * squash);

        // Distance of each point to the exact curve, with P measured against
        // the axial range and M against the exact curve's peak moment.
        const auto exact_curve = section.curve();
        double m_peak = 0.0;
        for (const auto& [p, m] : exact_curve) m_peak = std::max(m_peak, m);
        const double p_range = exact_curve.front().first - exact_curve.back().first;
        double peak = 0.0;
        for (int i = 1; i <= c.point_count(); ++i) peak = std::max(peak, std::fabs(c.PM_M[i]));
        EXPECT_NEAR(peak, m_peak, 0.01 * m_peak);
        EXPECT_NEAR(exact_curve.back().first, c.P_MIN, 1e-6 * std::fabs(c.P_MIN));
        for (int i = 1; i <= c.point_count(); ++i) {
            const double px = c.PM_P[i] / p_range, py = std::fabs(c.PM_M[i]) / m_peak;
            double nearest = 1e300;
            for (size_t k = 1; k < exact_curve.size(); ++k) {
                const double ax = exact_curve[k - 1].first / p_range, ay = exact_curve[k - 1].second / m_peak;
                const double bx = exact_curve[k].first / p_range, by = exact_curve[k].second / m_peak;
                const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
                const double t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0.0;
                nearest = std::min(nearest, std::hypot(px - ax - t * dx, py - ay - t * dy));
            }
            EXPECT_LE(nearest, 0.01) << (about_x ? "Mxx" : "Myy") << " point " << i << " P " << c.PM_P[i]
                                     << " M " << c.PM_M[i];
        }
    }
}

}  // namespace
}  // namespace nuv
