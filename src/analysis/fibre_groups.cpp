#include "analysis/fibre_groups.h"

#include "analysis/lanes.h"

namespace nuv {

namespace {

struct LaneSums {
    Lanes n{}, mx{}, my{};                       // resultants
    Lanes k0{}, kx{}, ky{}, kxx{}, kxy{}, kyy{};  // tangent
};

[[gnu::always_inline]] inline double total(const Lanes& v) { return (v[0] + v[1]) + (v[2] + v[3]); }

// Concrete in closed form: the parabola 2r − r² with r = ε/E0 written as
// ε·(a − b·ε), a = 2·FC/E0, b = FC/E0²; zero in tension, FC on the plateau.
struct ConcreteLaw {
    Lanes fc, e0, a, b, twice_b;
    explicit ConcreteLaw(const FibreLawConstants& c)
        : fc(Lanes{} + c.strength),
          e0(Lanes{} + c.strain),
          a(Lanes{} + (2.0 * c.strength / c.strain)),
          b(Lanes{} + (c.strength / (c.strain * c.strain))),
          twice_b(Lanes{} + (2.0 * c.strength / (c.strain * c.strain))) {}
    [[gnu::always_inline]] void operator()(const Lanes& eps, Lanes& stress, Lanes& tangent) const {
        const Lanes zero{};
        const Lanes parabola = eps * (a - b * eps);
        const Lanes slope = a - twice_b * eps;
        stress = eps <= 0.0 ? zero : (eps <= e0 ? parabola : fc);
        tangent = ((eps > 0.0) & (eps <= e0)) ? slope : zero;
    }
};

// Steel: elastic within the yield strain, ±FY beyond it (0 for a strain
// that is not a number, as sign_of gives).
struct SteelLaw {
    Lanes fy, ey, modulus;
    explicit SteelLaw(const FibreLawConstants& c)
        : fy(Lanes{} + c.strength), ey(Lanes{} + c.strain), modulus(Lanes{} + kSteelLawModulus) {}
    [[gnu::always_inline]] void operator()(const Lanes& eps, Lanes& stress, Lanes& tangent) const {
        const Lanes zero{};
        const auto elastic = (-ey <= eps) & (eps <= ey);
        const Lanes yielded = eps > 0.0 ? fy : (eps < 0.0 ? -fy : zero);
        stress = elastic ? modulus * eps : yielded;
        tangent = elastic ? modulus : zero;
    }
};

// Inlined into each version of the pass, so that it is compiled for the
// registers that version uses. Without the tangent its sums are left alone;
// the resultants come out the same either way.
template <bool kTangent, typename Law>
[[gnu::always_inline]] inline void add_group(const FibreGroup& g, const Law& law, const Vector3& abc, LaneSums& s) {
    const Lanes e0 = Lanes{} + abc[1], kx = Lanes{} + abc[2], ky = Lanes{} + abc[3];
    const size_t count = g.x.size();
    for (size_t k = 0; k < count; k += kLanes) {
        Lanes x, y, area;
        __builtin_memcpy(&x, &g.x[k], sizeof x);
        __builtin_memcpy(&y, &g.y[k], sizeof y);
        __builtin_memcpy(&area, &g.area[k], sizeof area);
        const Lanes eps = kx * x + e0 + ky * y;
        Lanes stress, tangent;
        law(eps, stress, tangent);
        const Lanes f = stress * area;
        s.n += f;
        s.mx += f * x;
        s.my += f * y;
        if constexpr (kTangent) {
            const Lanes w = tangent * area, wx = w * x, wy = w * y;
            s.k0 += w;
            s.kx += wx;
            s.ky += wy;
            s.kxx += wx * x;
            s.kxy += wx * y;
            s.kyy += wy * y;
        }
    }
}

template <bool kTangent>
[[gnu::always_inline]] inline LaneSums group_sums(const FibreGroups& fibres, const Vector3& abc) {
    LaneSums s;
    for (const FibreGroup& g : fibres.groups) {
        if (g.constants.law == FibreLaw::kConcrete)
            add_group<kTangent>(g, ConcreteLaw(g.constants), abc, s);
        else
            add_group<kTangent>(g, SteelLaw(g.constants), abc, s);
    }
    return s;
}

Vector3 resultants(const FibreGroups& fibres, const LaneSums& s) {
    return {0.0, total(s.n) + fibres.kept[1], total(s.mx) + fibres.kept[2], total(s.my) + fibres.kept[3], 0.0};
}

}  // namespace

void FibreGroups::add(const FibreLawConstants& c, double x, double y, double area) {
    if (c.law == FibreLaw::kKeptStress) {
        const double f = c.strength * area;
        kept[1] += f;
        kept[2] += f * x;
        kept[3] += f * y;
        return;
    }
    FibreGroup* group = nullptr;
    for (FibreGroup& g : groups)
        if (g.constants.law == c.law && g.constants.strength == c.strength && g.constants.strain == c.strain)
            group = &g;
    if (!group) {
        groups.push_back(FibreGroup{c, {}, {}, {}});
        group = &groups.back();
    }
    group->x.push_back(x);
    group->y.push_back(y);
    group->area.push_back(area);
}

void FibreGroups::finish() {
    for (FibreGroup& g : groups) {
        const size_t whole = (g.x.size() + kLanes - 1) / kLanes * kLanes;
        g.x.resize(whole, 0.0);
        g.y.resize(whole, 0.0);
        g.area.resize(whole, 0.0);
    }
}

// Compiled for wide registers too; the processor picks its version when the
// program loads. Both round alike (no fused multiply-add).
__attribute__((target_clones("avx2", "default"))) void grouped_force_and_tangent(const FibreGroups& fibres, const Vector3& abc, Vector3& S, Matrix3& Kt) {
    const LaneSums s = group_sums<true>(fibres, abc);
    S = resultants(fibres, s);
    Kt = Matrix3{};
    Kt[1][1] = total(s.k0);
    Kt[1][2] = Kt[2][1] = total(s.kx);
    Kt[1][3] = Kt[3][1] = total(s.ky);
    Kt[2][2] = total(s.kxx);
    Kt[2][3] = Kt[3][2] = total(s.kxy);
    Kt[3][3] = total(s.kyy);
}

__attribute__((target_clones("avx2", "default"))) Vector3 grouped_force(const FibreGroups& fibres, const Vector3& abc) {
    return resultants(fibres, group_sums<false>(fibres, abc));
}

}  // namespace nuv
