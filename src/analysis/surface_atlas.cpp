#include "analysis/surface_atlas.h"

#include <cmath>
#include <limits>

#include "analysis/lanes.h"
#include "analysis/load_fraction.h"
#include "common/ordered_jobs.h"

namespace nuv {

namespace {

constexpr int kTilts = 48;  // 7.5° apart
// Spread of the control points' strains in units of the limit. Up to 1 the
// whole section is compressed; from 2 on a steel section has both extremes
// beyond the limit; the steepest are next to the tension capacity.
constexpr double kSteepness[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5,  2.75, 3.0, 3.5,
                                 4.0,  4.5, 5.0,  6.0, 7.0,  8.0, 10.0, 12.0, 16.0, 24.0, 32.0, 64.0, 128.0};

// The index of the largest u·L over the padded components, the first among
// equals: each lane keeps its own first largest, and the lanes are merged
// by value, then by index. A padding entry (not a number) never wins.
__attribute__((target_clones("avx2", "default"))) size_t largest_dot(const std::vector<double> (&u)[3],
                                                                      const Vector3& L) {
    const Lanes l1 = Lanes{} + L[1], l2 = Lanes{} + L[2], l3 = Lanes{} + L[3];
    Lanes best = Lanes{} - HUGE_VAL, best_at{}, at{};
    for (int lane = 0; lane < kLanes; ++lane) at[lane] = lane;
    for (size_t k = 0; k < u[0].size(); k += kLanes) {
        Lanes x, y, z;
        __builtin_memcpy(&x, &u[0][k], sizeof x);
        __builtin_memcpy(&y, &u[1][k], sizeof y);
        __builtin_memcpy(&z, &u[2][k], sizeof z);
        const Lanes c = x * l1 + y * l2 + z * l3;
        const auto larger = c > best;
        best = larger ? c : best;
        best_at = larger ? at : best_at;
        at += kLanes;
    }
    int winner = 0;
    for (int lane = 1; lane < kLanes; ++lane)
        if (best[lane] > best[winner] || (best[lane] == best[winner] && best_at[lane] < best_at[winner]))
            winner = lane;
    return static_cast<size_t>(best_at[winner]);
}

}  // namespace

SurfaceAtlas::SurfaceAtlas(const PackedSection& sec, const StrainLimit& limit, const Matrix3& inverse, int jobs) {
    std::vector<Vector3> planes;
    planes.push_back({0.0, limit.limit, 0.0, 0.0, 0.0});
    if (limit.smaller_extreme_governs) planes.push_back({0.0, -limit.limit, 0.0, 0.0, 0.0});
    for (int i = 0; i < kTilts; ++i) {
        const double angle = 2.0 * M_PI * i / kTilts;
        for (const double steepness : kSteepness) {
            // A steel section's surface holds only planes with both
            // extremes at or beyond the limit.
            if (limit.smaller_extreme_governs && steepness < 2.0) continue;
            planes.push_back(tilted_limit_plane(sec, limit.limit, std::cos(angle), std::sin(angle), steepness, 1));
            if (limit.smaller_extreme_governs)
                planes.push_back(
                    tilted_limit_plane(sec, limit.limit, std::cos(angle), std::sin(angle), steepness, -1));
        }
    }
    const std::vector<SurfacePoint> charted = run_ordered_jobs<SurfacePoint>(
        static_cast<int>(planes.size()), jobs, [&](int k) { return surface_point(sec, limit, planes[k]); });
    for (const SurfacePoint& p : charted) {
        const double norm = std::sqrt(CALC_SKL(3, inverse, p.S, p.S));
        if (!(norm > 0.0) || !std::isfinite(norm)) continue;
        for (int j = 1; j <= 3; ++j) {
            double u = 0.0;
            for (int q = 1; q <= 3; ++q) u += inverse[j][q] * p.S[q] / norm;
            unit_[j - 1].push_back(u);
        }
        points_.push_back(p);
    }
    const size_t whole = (points_.size() + kLanes - 1) / kLanes * kLanes;
    for (std::vector<double>& u : unit_) u.resize(whole, std::numeric_limits<double>::quiet_NaN());
}

const SurfacePoint* SurfaceAtlas::nearest(const Vector3& L) const {
    if (points_.empty()) return nullptr;
    return &points_[largest_dot(unit_, L)];
}

}  // namespace nuv
