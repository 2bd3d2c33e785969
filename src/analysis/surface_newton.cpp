#include "analysis/surface_newton.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
constexpr int kSearchSteps = 12;
constexpr double kShortStep = 1.0 / 16.0;

struct State {
    SurfacePoint point;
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

    State evaluate(const Vector3& unscaled, WithTangent tangent = WithTangent::kYes) {
        ++passes_;
        return measure(surface_point(ws_.section, limit_, unscaled, tangent));
    }

    // How far the state of a surface point is from balancing the target.
    State measure(const SurfacePoint& point) const {
        State s;
        s.point = point;
        const Vector3& S = point.S;
        Vector3 d{}, r{};
        for (int p = 1; p <= 3; ++p) d[p] = S[p] - target_.base[p];
        s.t = CALC_SKL(3, ws_.KK, d, target_.direction) / vkv_;
        // Only t ≥ 0 scales the target the way it points: the state on the
        // far side of the surface, which balances the reversed target,
        // counts as not balancing it at all.
        const double t = std::max(s.t, 0.0);
        double unbalance = 0.0, resultant = 0.0;
        for (int p = 1; p <= 3; ++p) {
            r[p] = d[p] - t * target_.direction[p];
            unbalance += r[p] * r[p];
            resultant += S[p] * S[p];
        }
        s.residual = std::sqrt(unbalance) / std::sqrt(resultant);
        s.merit = CALC_SKL(3, ws_.KK, r, r) / CALC_SKL(3, ws_.KK, S, S);
        if (!std::isfinite(s.merit) || !std::isfinite(s.residual)) s.merit = s.residual = HUGE_VAL;
        return s;
    }

    // The Newton step in the plane from s with the tangent damped by
    // damping·K; the governing control point keeps its strain.
    bool step(const State& s, double damping, Vector3& dp) const {
        const int g = s.point.scaling.governing;
        if (g < 0 || s.point.scaling.end != 0) return false;
        const double xa = ws_.section.cx[g], ya = ws_.section.cy[g];
        const Matrix3& K = ws_.section.stiffness;
        const Vector3 t1{0.0, -xa, 1.0, 0.0, 0.0}, t2{0.0, -ya, 0.0, 1.0, 0.0};
        double A[3][3], b[3], x[3];
        for (int p = 1; p <= 3; ++p) {
            double c1 = 0.0, c2 = 0.0;
            for (int q = 1; q <= 3; ++q) {
                const double a = s.point.Kt[p][q] + damping * K[p][q];
                c1 += a * t1[q];
                c2 += a * t2[q];
            }
            A[p - 1][0] = c1;
            A[p - 1][1] = c2;
            A[p - 1][2] = -target_.direction[p];
            b[p - 1] = target_.base[p] - s.point.S[p];
        }
        if (!solve3(A, b, x)) return false;
        for (int p = 1; p <= 3; ++p) dp[p] = x[0] * t1[p] + x[1] * t2[p];
        return true;
    }

    // The steepness (as tilted_limit_plane takes it) just past the
    // flattest and just short of the steepest tilted plane at which some
    // fibre still has a tangent: a concrete fibre compressed below its
    // plateau, a steel fibre within its yield strain.
    std::vector<double> active_tilts(double dx, double dy, int side) const {
        const PackedSection& sec = ws_.section;
        const double norm = std::hypot(dx, dy);
        double hi = -HUGE_VAL, lo = HUGE_VAL;
        for (int j = 0; j < sec.control_count(); ++j) {
            const double h = (dx * sec.cx[j] + dy * sec.cy[j]) / norm;
            hi = std::max(hi, h);
            lo = std::min(lo, h);
        }
        const double width = hi - lo, limit = limit_.limit;
        double first = HUGE_VAL, last = 0.0;  // in strain per unit of distance from the governing extreme
        for (int k = 0; k < sec.fibre_count(); ++k) {
            const double h = (dx * sec.x[k] + dy * sec.y[k]) / norm;
            const double u = side > 0 ? hi - h : h - lo;
            if (!(u > 0.0)) continue;
            const double e = sec.strain[k];
            if (sec.law[k] == FibreLaw::kConcrete && side > 0) {
                first = std::min(first, (limit - e) / u);
                last = std::max(last, limit / u);
            } else if (sec.law[k] == FibreLaw::kSteel) {
                first = std::min(first, (limit - e) / u);
                last = std::max(last, (limit + e) / u);
            }
        }
        std::vector<double> tilts;
        if (!(width > 0.0)) return tilts;
        for (const double g : {first * 1.0001, first * 1.01, last * 0.99, last * 0.9999})
            if (g > 0.0 && std::isfinite(g)) tilts.push_back(g * width / limit);
        return tilts;
    }

    // Where every fibre is yielded, cracked or on its plateau the surface
    // has a corner (the tension capacity, the squash load) or is flat, and
    // no tangent leads on. The best of a few planes tilted the way the
    // elastic correction of the unbalance points, with the governing
    // extreme at the limit, each tilted twice as much as the last.
    State leave_corner(const State& s, int max_passes) {
        const int end = s.point.scaling.end;
        const double t = std::max(s.t, 0.0);
        Vector3 unbalance{}, correction{};
        for (int p = 1; p <= 3; ++p) unbalance[p] = target_.base[p] + t * target_.direction[p] - s.point.S[p];
        for (int j = 1; j <= 3; ++j)
            for (int p = 1; p <= 3; ++p) correction[j] += ws_.KK[j][p] * unbalance[p];
        double dx = correction[2], dy = correction[3];
        if (dx == 0.0 && dy == 0.0) {
            dx = s.point.at.unscaled[2];
            dy = s.point.at.unscaled[3];
        }
        if (dx == 0.0 && dy == 0.0) dx = 1.0;
        // Next to the tension capacity the compressed extreme governs, next
        // to the squash load of steel the stretched one; a flat state keeps
        // its own. Steel alone takes planes with both extremes beyond the limit.
        int side = -end;
        if (end == 0) {
            const Vector3& plane = s.point.at.plane;
            const int g = s.point.scaling.governing;
            side = g >= 0 && plane[1] + plane[2] * ws_.section.cx[g] + plane[3] * ws_.section.cy[g] < 0.0 ? -1 : 1;
        }
        const auto at = [&](double steepness) {
            return evaluate(tilted_limit_plane(ws_.section, limit_.limit, dx, dy, steepness, side));
        };
        // First the planes just inside the tilts between which some fibre
        // has a tangent: Newton goes on from the best that improves on s.
        // Failing that, a coarse scan and a golden-section search between
        // the neighbours of the best plane; on a flat stretch the best is
        // the first plane that leaves it.
        std::vector<double> steepness = active_tilts(dx, dy, side);
        std::vector<State> tried;
        for (size_t k = 0; k < steepness.size() && passes_ < max_passes; ++k) tried.push_back(at(steepness[k]));
        State nearest = s;
        for (const State& t : tried)
            if (t.merit < nearest.merit) nearest = t;
        if (nearest.merit < s.merit) return nearest;
        for (double k = 0.25; k <= 64.0; k *= 4.0) steepness.push_back(k);
        for (size_t k = tried.size(); k < steepness.size() && passes_ < max_passes; ++k) tried.push_back(at(steepness[k]));
        if (tried.empty()) return s;
        steepness.resize(tried.size());
        std::vector<size_t> order(tried.size());
        for (size_t k = 0; k < order.size(); ++k) order[k] = k;
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return steepness[a] < steepness[b]; });
        std::vector<double> sorted_steepness;
        std::vector<State> sorted;
        for (const size_t k : order) {
            sorted_steepness.push_back(steepness[k]);
            sorted.push_back(tried[k]);
        }
        steepness.swap(sorted_steepness);
        tried.swap(sorted);
        size_t best = 0;
        for (size_t k = 0; k < tried.size(); ++k) {
            const bool flat = tried[k].merit == s.merit;
            if (tried[k].merit < tried[best].merit || (tried[best].merit == s.merit && !flat)) best = k;
        }
        double lo = best > 0 ? steepness[best - 1] : 0.5 * steepness[0];
        double hi = best + 1 < steepness.size() ? steepness[best + 1] : 2.0 * steepness[best];
        State found = tried[best];
        constexpr double kGolden = 0.6180339887498949;
        double a = hi - kGolden * (hi - lo), b = lo + kGolden * (hi - lo);
        State fa = at(a), fb = at(b);
        for (int k = 0; k < 4 && passes_ < max_passes; ++k) {
            if (fa.merit < fb.merit) {
                hi = b;
                b = a;
                fb = fa;
                a = hi - kGolden * (hi - lo);
                fa = at(a);
            } else {
                lo = a;
                a = b;
                fa = fb;
                b = lo + kGolden * (hi - lo);
                fb = at(b);
            }
        }
        for (const State* c : {&fa, &fb})
            if (c->merit < found.merit) found = *c;
        return found;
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

// Whether the full Newton step from `current`, which a full step from
// `previous` reached, is expected to end tight: near the answer the error
// squares at every step, so the merit (a squared error) goes as the cube
// of the last over the square of the one before. With a tenfold margin.
bool tight_after_next_step(double previous, double current) {
    if (!std::isfinite(previous)) return false;
    const double expected = current * (current / previous) * (current / previous);
    return expected < 0.01 * kTightResidual * kTightResidual;
}

}  // namespace

NewtonResult newton_on_limit_surface(const AnalysisWorkingSet& ws, const StrainLimit& limit,
                                     const SurfaceTarget& target, int max_passes, const SurfacePoint* start) {
    Newton newton(ws, limit, target);
    State current = start ? newton.measure(*start) : newton.evaluate(ws.ABC);
    double damping = 0.0;
    double previous_merit = HUGE_VAL;  // of the state a full undamped step left, else infinite
    while (!tight(current) && newton.passes() < max_passes && damping <= kMaxDamping) {
        Vector3 dp{};
        const bool stepped = newton.step(current, damping, dp);
        if (!stepped && current.point.scaling.end != 0) {
            State next = newton.leave_corner(current, max_passes);
            if (!(next.merit < current.merit)) break;
            current = next;
            damping = 0.0;
            continue;
        }
        if (!stepped) {
            damping = std::max(10.0 * damping, kInitialDamping);
            continue;
        }
        // Line search along the step: shrink it after an overshoot; where
        // the residual does not move at all the plane is still on a plateau
        // of every fibre, and the step grows (or the bracket narrows) until
        // it leaves it.
        // An answer needs no tangent: the step expected to end tight skips it
        // and works it out only if it did not.
        const bool last_step_expected = damping == 0.0 && tight_after_next_step(previous_merit, current.merit);
        const double merit_before = current.merit;
        double accepted = 0.0;  // the step taken, as a fraction of dp
        double alpha = 1.0, flat = 0.0, over = HUGE_VAL;
        for (int k = 0; k < kSearchSteps && newton.passes() < max_passes; ++k) {
            Vector3 trial = current.point.at.plane;
            for (int p = 1; p <= 3; ++p) trial[p] += alpha * dp[p];
            State next = newton.evaluate(trial, last_step_expected && k == 0 ? WithTangent::kNo : WithTangent::kYes);
            if (next.merit < (1.0 - 1e-4 * std::min(alpha, 1.0)) * current.merit) {
                if (!next.point.has_tangent && !tight(next)) {
                    if (newton.passes() >= max_passes) break;
                    next = newton.evaluate(trial);
                }
                current = next;
                accepted = alpha;
                break;
            }
            if (next.merit == current.merit)
                flat = alpha;
            else
                over = alpha;
            alpha = over < HUGE_VAL ? (flat > 0.0 ? std::sqrt(flat * over) : 0.25 * alpha) : 8.0 * alpha;
        }
        // The tangent earns trust by full steps and loses it by steps the
        // line search had to cut to a fraction.
        previous_merit = accepted >= 1.0 && damping == 0.0 ? merit_before : HUGE_VAL;
        if (accepted >= 1.0)
            damping = damping < 10.0 * kInitialDamping ? 0.0 : 0.1 * damping;
        else if (accepted < kShortStep)
            damping = std::max(10.0 * damping, kInitialDamping);
    }
    NewtonResult r;
    r.t = current.t;
    r.residual = current.residual;
    r.S = current.point.S;
    r.scaling = current.point.scaling;
    r.at = current.point.at;
    r.passes = newton.passes();
    r.converged = current.residual < kResidualTolerance;
    return r;
}

SurfacePoint surface_point(const PackedSection& sec, const StrainLimit& limit, const Vector3& unscaled,
                           WithTangent tangent) {
    SurfacePoint s;
    s.at.unscaled = unscaled;
    s.scaling = scale_to_limit(limit, sec, unscaled);
    s.at.plane = limit_plane(limit, s.scaling, unscaled);
    s.has_tangent = tangent == WithTangent::kYes;
    if (s.has_tangent)
        section_force_and_tangent(sec, s.at.plane, s.S, s.Kt);
    else
        s.S = section_force(sec, s.at.plane);
    return s;
}

Vector3 tilted_limit_plane(const PackedSection& sec, double limit, double dx, double dy, double steepness, int side) {
    const double norm = std::hypot(dx, dy);
    dx /= norm;
    dy /= norm;
    double hi = -HUGE_VAL, lo = HUGE_VAL;
    for (int j = 0; j < sec.control_count(); ++j) {
        const double h = dx * sec.cx[j] + dy * sec.cy[j];
        hi = std::max(hi, h);
        lo = std::min(lo, h);
    }
    const double width = hi - lo;
    if (!(width > 0.0)) return {0.0, side * limit, 0.0, 0.0, 0.0};
    const double g = steepness * limit / width;
    const double e0 = side > 0 ? limit - g * hi : -limit - g * lo;
    return {0.0, e0, g * dx, g * dy, 0.0};
}

}  // namespace nuv
