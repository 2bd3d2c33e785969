#include "analysis/meridian_search.h"

#include <array>
#include <cmath>
#include <optional>

namespace nuv {

namespace {

// Steepness e^u: at u = −8 every fibre is within two millionths of the
// limit (the squash load), at u = 16 the neutral axis is within a
// ten-thousandth of a millimetre per metre of width of the compressed
// extreme (the tension capacity).
constexpr double kFlattest = -8.0;
constexpr double kSteepest = 16.0;
// Both searches stop at this angle left (rad); Newton finishes, and its
// residual decides whether the state found balances the load.
constexpr double kAngleTolerance = 1e-8;

struct Sample {
    double x = 0.0;  // u along a meridian, φ over the meridians
    double f = 0.0;  // the angle the search brings to zero
    SurfacePoint point;
    double u = 0.0;  // over the meridians: the root along the meridian of φ
};

// Illinois' regula falsi between samples whose f differ in sign: the first
// sample within the tolerance, or the better end once the bracket closes;
// none when eval runs out of passes.
template <class Eval>
std::optional<Sample> illinois(Sample a, Sample b, Eval eval) {
    double wa = a.f, wb = b.f;  // weights, halved at an end that stays put
    int kept = 0;              // +1: a stayed put last time, −1: b did
    while (std::fabs(a.f) > kAngleTolerance && std::fabs(b.f) > kAngleTolerance) {
        const double x = (a.x * wb - b.x * wa) / (wb - wa);
        if (!(std::fabs(b.x - a.x) > 1e-14 * (1.0 + std::fabs(x)))) break;
        std::optional<Sample> c = eval(x);
        if (!c) return std::nullopt;
        if ((c->f > 0.0) == (b.f > 0.0)) {
            b = *c;
            wb = b.f;
            if (kept == 1) wa *= 0.5;
            kept = 1;
        } else {
            a = *c;
            wa = a.f;
            if (kept == -1) wb *= 0.5;
            kept = -1;
        }
    }
    return std::fabs(a.f) < std::fabs(b.f) ? a : b;
}

class MeridianSearch {
public:
    MeridianSearch(const PackedSection& sec, const StrainLimit& limit, const Vector3& L, const Matrix3& inverse,
                   int max_passes)
        : sec_(sec), limit_(limit), max_passes_(max_passes) {
        const double m = std::hypot(L[2], L[3]);
        along_ = {L[2] / m, L[3] / m};
        across_ = {-along_[1], along_[0]};
        // Force and moments weighed by the strains they cause, as the
        // Newton search weighs them.
        const auto weight = [&](const std::array<double, 2>& d) {
            const double w = inverse[2][2] * d[0] * d[0] + 2.0 * inverse[2][3] * d[0] * d[1] + inverse[3][3] * d[1] * d[1];
            return std::sqrt(std::fabs(w));
        };
        w_n_ = std::sqrt(std::fabs(inverse[1][1]));
        w_along_ = weight(along_);
        w_across_ = weight(across_);
        load_n_ = L[1] * w_n_;
        load_m_ = m * w_along_;
        const double dx = inverse[2][2] * L[2] + inverse[2][3] * L[3];
        const double dy = inverse[3][2] * L[2] + inverse[3][3] * L[3];
        first_tilt_ = std::atan2(dy, dx);
    }

    std::optional<SurfacePoint> run() {
        if (!std::isfinite(first_tilt_) || !(load_m_ > 0.0) || !std::isfinite(load_n_)) return std::nullopt;
        std::optional<Sample> start = over_meridians(first_tilt_, std::nullopt);
        if (!start) return std::nullopt;
        // Meridians ever further from the first on either side, first on
        // the side its turn points to, until two neighbours turn opposite
        // ways; then the meridian between them.
        const double toward = start->f > 0.0 ? -1.0 : 1.0;
        Sample farthest[2] = {*start, *start};
        for (const double d : {0.05, 0.2, 0.6, 1.4, 2.3, 3.1416}) {
            for (int k = 0; k < 2; ++k) {
                const double phi = start->x + (k == 0 ? toward : -toward) * d;
                std::optional<Sample> b = over_meridians(phi, farthest[k].u);
                if (!b) return std::nullopt;
                if (std::fabs(b->f) <= kAngleTolerance) return with_tangent(*b);
                if ((b->f > 0.0) != (farthest[k].f > 0.0)) {
                    const Sample a = farthest[k];
                    std::optional<Sample> root = illinois(a, *b, [&](double x) {
                        return over_meridians(x, std::fabs(x - a.x) < std::fabs(x - b->x) ? a.u : b->u);
                    });
                    if (!root) return std::nullopt;
                    return with_tangent(*root);
                }
                farthest[k] = *b;
            }
        }
        return std::nullopt;
    }

    int passes() const { return passes_; }

private:
    std::optional<SurfacePoint> evaluate(double phi, double u, WithTangent tangent) {
        if (passes_ >= max_passes_) return std::nullopt;
        ++passes_;
        const Vector3 plane =
            tilted_limit_plane(sec_, limit_.limit, std::cos(phi), std::sin(phi), std::exp(u), +1);
        return surface_point(sec_, limit_, plane, tangent);
    }

    std::optional<SurfacePoint> with_tangent(const Sample& s) {
        return evaluate(s.x, s.u, WithTangent::kYes);
    }

    // The resultants weighed as the load is: N, the moment along the load's
    // moment and the moment across it.
    std::array<double, 3> weighed(const SurfacePoint& p) const {
        return {p.S[1] * w_n_, (p.S[2] * along_[0] + p.S[3] * along_[1]) * w_along_,
                (p.S[2] * across_[0] + p.S[3] * across_[1]) * w_across_};
    }

    // The angle from the load to the resultants, seen in the plane of N and
    // the load's moment (positive: the resultants are more compressive than
    // the load). A meridian on the far side runs through ±π, where the
    // angle jumps instead of passing zero.
    double elevation(const SurfacePoint& p) const {
        const auto [n, m, c] = weighed(p);
        return std::atan2(load_m_ * n - load_n_ * m, load_m_ * m + load_n_ * n);
    }

    // The angle (its sine: it is small) by which the resultants' moment
    // turns from the load's plane.
    double turn(const SurfacePoint& p) const {
        const auto [n, m, c] = weighed(p);
        return c / std::sqrt(n * n + m * m + c * c);
    }

    std::optional<Sample> at_steepness(double phi, double u) {
        std::optional<SurfacePoint> p = evaluate(phi, u, WithTangent::kNo);
        if (!p) return std::nullopt;
        Sample s;
        s.x = s.u = u;
        s.f = elevation(*p);
        s.point = *p;
        if (!std::isfinite(s.f)) return std::nullopt;
        return s;
    }

    // The meridian of φ at the load's elevation, and its turn. The search
    // along it starts next to `near` (a neighbour's root) when given.
    std::optional<Sample> over_meridians(double phi, std::optional<double> near) {
        std::optional<Sample> a, b;
        if (near) {
            for (double width = 0.1; !b && width < 2.0 * (kSteepest - kFlattest); width *= 4.0) {
                a = at_steepness(phi, std::max(kFlattest, *near - width));
                b = a ? at_steepness(phi, std::min(kSteepest, *near + width)) : std::nullopt;
                if (!b) return std::nullopt;
                if ((a->f > 0.0) == (b->f > 0.0)) b.reset();
            }
        } else {
            a = at_steepness(phi, kFlattest);
            b = a ? at_steepness(phi, kSteepest) : std::nullopt;
            if (b && (a->f > 0.0) == (b->f > 0.0)) b.reset();
        }
        if (!a || !b) return std::nullopt;
        std::optional<Sample> root = illinois(*a, *b, [&](double u) { return at_steepness(phi, u); });
        if (!root) return std::nullopt;
        Sample s;
        s.x = phi;
        s.u = root->u;
        s.point = root->point;
        s.f = turn(root->point);
        return s;
    }

    const PackedSection& sec_;
    const StrainLimit& limit_;
    int max_passes_;
    int passes_ = 0;
    std::array<double, 2> along_{}, across_{};
    double w_n_ = 0.0, w_along_ = 0.0, w_across_ = 0.0;
    double load_n_ = 0.0, load_m_ = 0.0;
    double first_tilt_ = 0.0;
};

}  // namespace

MeridianResult search_meridians(const PackedSection& sec, const StrainLimit& limit, const Vector3& L,
                                const Matrix3& inverse, int max_passes) {
    MeridianSearch search(sec, limit, L, inverse, max_passes);
    MeridianResult r;
    r.point = search.run();
    r.passes = search.passes();
    return r;
}

}  // namespace nuv
