#include "analysis/surface_atlas.h"

#include <cmath>

#include "analysis/load_fraction.h"

namespace nuv {

namespace {

constexpr int kTilts = 48;  // 7.5° apart
// Spread of the control points' strains in units of the limit. Up to 1 the
// whole section is compressed; from 2 on a steel section has both extremes
// beyond the limit; the steepest are next to the tension capacity.
constexpr double kSteepness[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5,  2.75, 3.0, 3.5,
                                 4.0,  4.5, 5.0,  6.0, 7.0,  8.0, 10.0, 12.0, 16.0, 24.0, 32.0, 64.0, 128.0};

}  // namespace

SurfaceAtlas::SurfaceAtlas(const PackedSection& sec, const StrainLimit& limit, const Matrix3& inverse) {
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
    for (const Vector3& plane : planes) {
        SurfacePoint p = surface_point(sec, limit, plane);
        const double norm = std::sqrt(CALC_SKL(3, inverse, p.S, p.S));
        if (!(norm > 0.0) || !std::isfinite(norm)) continue;
        Vector3 u{};
        for (int j = 1; j <= 3; ++j)
            for (int q = 1; q <= 3; ++q) u[j] += inverse[j][q] * p.S[q] / norm;
        points_.push_back(p);
        unit_.push_back(u);
    }
}

const SurfacePoint* SurfaceAtlas::nearest(const Vector3& L) const {
    if (points_.empty()) return nullptr;
    size_t best = 0;
    double best_cos = -HUGE_VAL;
    for (size_t k = 0; k < unit_.size(); ++k) {
        const double c = unit_[k][1] * L[1] + unit_[k][2] * L[2] + unit_[k][3] * L[3];
        if (c > best_cos) {
            best_cos = c;
            best = k;
        }
    }
    return &points_[best];
}

}  // namespace nuv
