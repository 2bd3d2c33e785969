#include "analysis/surface_newton.h"

#include <algorithm>
#include <cmath>

#include "analysis/load_fraction.h"
#include "analysis/section_response.h"

namespace nuv {

namespace {

// Newton stops when the residual, measured in the metric of the inverse
// elastic stiffness (so that force and moments weigh alike), falls below
// this; R itself mixes N and N·mm and would let the force drift.
constexpr double kTightResidual = 1e-10;
constexpr double kInitialDamping = 1e-3;
constexpr double kMaxDamping = 1e8;
// Damping at which a solve pressed against zero gives up its side, and the
// reach below which it is pressed.
constexpr double kCrossingDamping = 1.0;
constexpr double kBlockedReach = 1e-6;
constexpr int kSearchSteps = 12;
constexpr double kShortStep = 1.0 / 16.0;

struct State {
    PlaneEvaluation at;
    LimitScaling scaling;
    Vector3 S{};
    Matrix3 Kt{};
    double t = 0.0;
    double merit = std::numeric_limits<double>::infinity();  // squared K⁻¹-relative residual
    double residual = std::numeric_limits<double>::infinity();
};

// Solves the 3 × 3 system A·x = b after scaling rows and columns to unit
// size; false when it is (numerically) singular.
bool solve3(double A[3][3], double b[3], double x[3]) {
    double col[3];
    for (int i = 0; i < 3; ++i) {
        double row = 0.0;
        for (int j = 0; j < 3; ++j) row = std::max(row, std::fabs(A[i][j]));
        if (!(row > 0.0) || !std::isfinite(row)) return false;
        for (int j = 0; j < 3; ++j) A[i][j] /= row;
        b[i] /= row;
    }
    for (int j = 0; j < 3; ++j) {
        col[j] = 0.0;
        for (int i = 0; i < 3; ++i) col[j] = std::max(col[j], std::fabs(A[i][j]));
        if (!(col[j] > 0.0)) return false;
        for (int i = 0; i < 3; ++i) A[i][j] /= col[j];
    }
    const auto det = [](double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double d = det(A);
    if (!(std::fabs(d) > 1e-12)) return false;
    for (int j = 0; j < 3; ++j) {
        double a[3][3];
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k) a[i][k] = k == j ? b[i] : A[i][k];
        x[j] = det(a) / d / col[j];
    }
    return std::isfinite(x[0]) && std::isfinite(x[1]) && std::isfinite(x[2]);
}

class Newton {
public:
    Newton(const AnalysisWorkingSet& ws, const StrainLimit& limit, const SurfaceTarget& target)
        : ws_(ws), limit_(limit), target_(target), vkv_(CALC_SKL(3, ws.KK, target.direction, target.direction)) {}

    State evaluate(const Vector3& unscaled) {
        ++passes_;
        State s;
        s.at.unscaled = unscaled;
        s.scaling = scale_to_limit(limit_, ws_.section, unscaled);
        for (int p = 1; p <= 3; ++p) s.at.plane[p] = s.scaling.factor * unscaled[p];
        section_force_and_tangent(ws_.section, s.at.plane, s.S, s.Kt);
        Vector3 d{}, r{};
        for (int p = 1; p <= 3; ++p) d[p] = s.S[p] - target_.base[p];
        s.t = CALC_SKL(3, ws_.KK, d, target_.direction) / vkv_;
        // Only t ≥ 0 scales the target the way it points: the state on the
        // far side of the surface, which balances the reversed target,
        // counts as not balancing it at all.
        const double t = std::max(s.t, 0.0);
        double unbalance = 0.0, resultant = 0.0;
        for (int p = 1; p <= 3; ++p) {
            r[p] = d[p] - t * target_.direction[p];
            unbalance += r[p] * r[p];
            resultant += s.S[p] * s.S[p];
        }
        s.residual = std::sqrt(unbalance) / std::sqrt(resultant);
        s.merit = CALC_SKL(3, ws_.KK, r, r) / CALC_SKL(3, ws_.KK, s.S, s.S);
        if (!std::isfinite(s.merit) || !std::isfinite(s.residual)) s.merit = s.residual = HUGE_VAL;
        return s;
    }

    // The Newton step in the plane from s with the tangent damped by
    // damping·K; the governing control point keeps its strain.
    bool step(const State& s, double damping, Vector3& dp) const {
        const int g = s.scaling.governing;
        if (g < 0) return false;
        const double xa = ws_.section.cx[g], ya = ws_.section.cy[g];
        const Matrix3& K = ws_.section.stiffness;
        const Vector3 t1{0.0, -xa, 1.0, 0.0, 0.0}, t2{0.0, -ya, 0.0, 1.0, 0.0};
        double A[3][3], b[3], x[3];
        for (int p = 1; p <= 3; ++p) {
            double c1 = 0.0, c2 = 0.0;
            for (int q = 1; q <= 3; ++q) {
                const double a = s.Kt[p][q] + damping * K[p][q];
                c1 += a * t1[q];
                c2 += a * t2[q];
            }
            A[p - 1][0] = c1;
            A[p - 1][1] = c2;
            A[p - 1][2] = -target_.direction[p];
            b[p - 1] = target_.base[p] - s.S[p];
        }
        if (!solve3(A, b, x)) return false;
        for (int p = 1; p <= 3; ++p) dp[p] = x[0] * t1[p] + x[1] * t2[p];
        return true;
    }

    // The largest fraction (up to 1) of the step dp from a one-sided plane
    // s whose plane stays one-sided.
    double one_sided_reach(const State& s, const Vector3& dp) const {
        if (!s.scaling.one_sided) return 1.0;
        const auto stays = [&](double alpha) {
            Vector3 plane = s.at.plane;
            for (int p = 1; p <= 3; ++p) plane[p] += alpha * dp[p];
            return scale_to_limit(limit_, ws_.section, plane).one_sided;
        };
        if (stays(1.0)) return 1.0;
        double keep = 0.0, lose = 1.0;
        for (int k = 0; k < 40 && lose - keep > 1e-6 * lose; ++k) {
            const double mid = 0.5 * (keep + lose);
            (stays(mid) ? keep : lose) = mid;
        }
        return keep;
    }

    // The best of a few planes across zero from the one-sided plane s: the
    // control point nearest zero goes to the limit on the other side and
    // the plane keeps its tilt, stretched c times.
    State cross_over(const State& s, int max_passes) {
        const PackedSection& sec = ws_.section;
        const Vector3& b = s.at.plane;
        int nearest = 0;
        double nearest_strain = HUGE_VAL;
        for (int j = 0; j < sec.control_count(); ++j) {
            const double e = b[2] * sec.cx[j] + b[1] + b[3] * sec.cy[j];
            if (std::fabs(e) < nearest_strain) {
                nearest_strain = std::fabs(e);
                nearest = j;
            }
        }
        const double b_a = b[2] * sec.cx[nearest] + b[1] + b[3] * sec.cy[nearest];
        const double across = -s.scaling.side * limit_.limit;
        State best;
        for (double c = 2.0; c <= 32.0 && passes_ < max_passes; c *= 2.0) {
            const Vector3 plane{0.0, across + c * (b[1] - b_a), c * b[2], c * b[3], 0.0};
            State next = evaluate(plane);
            if (next.merit < best.merit) best = next;
        }
        return best.merit < HUGE_VAL ? best : s;
    }

    int passes() const { return passes_; }

private:
    const AnalysisWorkingSet& ws_;
    const StrainLimit& limit_;
    const SurfaceTarget& target_;
    double vkv_;
    int passes_ = 0;
};

bool tight(const State& s) { return s.merit < kTightResidual * kTightResidual && s.residual < kResidualTolerance; }

}  // namespace

NewtonResult newton_on_limit_surface(const AnalysisWorkingSet& ws, const StrainLimit& limit,
                                     const SurfaceTarget& target, int max_passes) {
    Newton newton(ws, limit, target);
    State current = newton.evaluate(ws.ABC);
    double damping = 0.0;
    while (!tight(current) && newton.passes() < max_passes && damping <= kMaxDamping) {
        Vector3 dp{};
        if (!newton.step(current, damping, dp)) {
            damping = std::max(10.0 * damping, kInitialDamping);
            continue;
        }
        // A one-sided plane first looks for the solution on its side, as the
        // plain iteration's small steps do: the step stops where a
        // control point would cross zero. Pressed against zero even with a
        // damped step, the solution lies across.
        const double reach = newton.one_sided_reach(current, dp);
        if (reach < kBlockedReach) {
            if (damping < kCrossingDamping) {
                damping = std::max(10.0 * damping, kInitialDamping);
            } else {
                current = newton.cross_over(current, max_passes);
                damping = 0.0;
            }
            continue;
        }
        // Line search along the step: shrink it after an overshoot; where
        // the residual does not move at all the plane is still on a plateau
        // of every fibre, and the step grows (or the bracket narrows) until
        // it leaves it.
        double accepted = 0.0;  // the step taken, as a fraction of dp
        double alpha = reach, flat = 0.0, over = HUGE_VAL;
        for (int k = 0; k < kSearchSteps && newton.passes() < max_passes; ++k) {
            Vector3 trial = current.at.plane;
            for (int p = 1; p <= 3; ++p) trial[p] += alpha * dp[p];
            State next = newton.evaluate(trial);
            if (next.merit < (1.0 - 1e-4 * std::min(alpha, 1.0)) * current.merit) {
                current = next;
                accepted = alpha;
                break;
            }
            if (next.merit == current.merit)
                flat = alpha;
            else
                over = alpha;
            if (over < HUGE_VAL)
                alpha = flat > 0.0 ? std::sqrt(flat * over) : 0.25 * alpha;
            else if (reach == 1.0)
                alpha *= 8.0;
            else if (alpha < reach)
                alpha = std::min(8.0 * alpha, reach);
            else
                break;
        }
        // The tangent earns trust by full steps and loses it by steps the
        // line search had to cut to a fraction.
        if (accepted >= std::min(1.0, reach))
            damping = damping < 10.0 * kInitialDamping ? 0.0 : 0.1 * damping;
        else if (accepted < kShortStep)
            damping = std::max(10.0 * damping, kInitialDamping);
    }
    NewtonResult r;
    r.t = current.t;
    r.residual = current.residual;
    r.S = current.S;
    r.scaling = current.scaling;
    r.at = current.at;
    r.passes = newton.passes();
    r.converged = current.residual < kResidualTolerance;
    return r;
}

}  // namespace nuv
