#include "analysis/failure_curve.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "analysis/load_fraction.h"
#include "common/format.h"

namespace nuv {

namespace {

constexpr double kPerMetre = 1000.0;      // 1/mm to 1/m
constexpr double kKiloNewton = 1000.0;    // N to kN
constexpr double kKiloNewtonMetre = 1e6;  // N·mm to kN·m
// Coarse steps of the scouting pass up to the curvature bound, and how far
// past the bound it goes on before it gives up.
constexpr int kScoutSteps = 50;
constexpr int kScoutReach = 4;
// A strain plane beyond this in e0 carries nothing any section can.
constexpr double kLargestStrain = 1.0;

// One solved state in the units of the solve: φ in 1/mm, M in N·mm.
struct Solved {
    double phi = 0.0;
    double e0 = 0.0;
    double M = 0.0;
};

// The fibres' reach along u by what their limits read.
struct Extremes {
    double top = -HUGE_VAL;       // most compressed point of the section
    double concrete = -HUGE_VAL;  // most compressed concrete point
    double core = -HUGE_VAL;      // most compressed core point
    double core_limit = 0.0;      // its crushing strain
    bool has_core = false, has_concrete = false, has_steel = false;
    struct Steel {
        double u_min, u_max, eps_y, eps_su;
    };
    std::vector<Steel> steel;

    explicit Extremes(const ConfinedSection& s) {
        for (const LawGroup& g : s.groups) {
            top = std::max(top, g.u_max);
            if (g.role == LawRole::kSteel) {
                has_steel = true;
                steel.push_back({g.u_min, g.u_max, g.steel.eps_y(), g.steel.eps_su});
                continue;
            }
            has_concrete = true;
            concrete = std::max(concrete, g.u_max);
            if (g.TY == kCoreConcrete && (!has_core || g.u_max > core)) {
                has_core = true;
                core = g.u_max;
                core_limit = g.crushing_strain;
            }
        }
    }
};

double strain_at(const Solved& s, double u) { return s.e0 + s.phi * u; }

double yield_margin_of_steel(const Extremes& x, const Solved& s) {
    double margin = -HUGE_VAL;
    for (const Extremes::Steel& g : x.steel) margin = std::max(margin, -strain_at(s, g.u_min) / g.eps_y - 1.0);
    return margin;
}

double yield_margin_of_concrete(const Extremes& x, const Solved& s) {
    return x.has_concrete ? strain_at(s, x.concrete) / kConcreteYieldStrain - 1.0 : -HUGE_VAL;
}

double yield_margin(const Extremes& x, const Solved& s) {
    return std::max(yield_margin_of_steel(x, s), yield_margin_of_concrete(x, s));
}

double crushing_margin(const Extremes& x, const Solved& s) {
    return x.has_core ? strain_at(s, x.core) / x.core_limit - 1.0 : -HUGE_VAL;
}

double fracture_margin(const Extremes& x, const Solved& s) {
    double margin = -HUGE_VAL;
    for (const Extremes::Steel& g : x.steel) margin = std::max(margin, -strain_at(s, g.u_min) / g.eps_su - 1.0);
    return margin;
}

class CurveTracer {
public:
    CurveTracer(const ConfinedSection& s, double P, FailureCurve& out)
        : section_(s), extremes_(s), P_(P), tolerance_(1e-9 * (s.axial_scale + std::fabs(P)) + 1e-6), out_(out) {}

    // The state at curvature phi with e0 starting from `guess`; nothing when
    // no strain plane at that curvature carries the axial force.
    std::optional<Solved> solve(double phi, double guess) {
        ++out_.solves;
        double e = guess, lo = kNoValue, hi = kNoValue, step = 1e-4;
        SectionForces f = forces(e, phi);
        for (int k = 0; k < 300; ++k) {
            const double r = f.N - P_;
            if (std::fabs(r) <= tolerance_) return Solved{phi, e, f.M};
            (r < 0.0 ? lo : hi) = e;
            const bool bracketed = !std::isnan(lo) && !std::isnan(hi);
            double next = f.dN > 0.0 ? e - r / f.dN : kNoValue;
            if (bracketed) {
                const double a = std::min(lo, hi), b = std::max(lo, hi);
                if (b - a <= 1e-15 * std::max(1.0, std::fabs(e))) return std::nullopt;  // a jump, no root
                if (!(next > a && next < b)) next = (a + b) / 2.0;
            } else if (std::isnan(next) || std::fabs(next - e) > 64.0 * step) {
                // No bracket yet: the force grows with e0 until concrete
                // softens, so walk towards the root in growing steps.
                next = e + (r < 0.0 ? step : -step);
                step *= 2.0;
            }
            if (std::fabs(next) > kLargestStrain) return std::nullopt;
            e = next;
            f = forces(e, phi);
        }
        return std::nullopt;
    }

    StrainState state_of(const Solved& s) const {
        StrainState st;
        st.phi = s.phi * kPerMetre;
        st.M = s.M / kKiloNewtonMetre;
        st.e0 = s.e0;
        if (extremes_.has_concrete) st.eps_concrete = strain_at(s, extremes_.concrete);
        if (extremes_.has_core) st.eps_core = strain_at(s, extremes_.core);
        if (extremes_.has_steel) {
            st.eps_steel_min = HUGE_VAL;
            st.eps_steel_max = -HUGE_VAL;
            for (const Extremes::Steel& g : extremes_.steel) {
                st.eps_steel_min = std::min(st.eps_steel_min, strain_at(s, g.u_min));
                st.eps_steel_max = std::max(st.eps_steel_max, strain_at(s, g.u_max));
            }
        }
        if (s.phi > 0.0) st.depth = extremes_.top + s.e0 / s.phi;
        return st;
    }

    const Extremes& extremes() const { return extremes_; }

    // Where `margin` reaches 0 between a (below 0) and b (at or above it):
    // regula falsi (Illinois) on the curvature; a curvature without
    // equilibrium counts as past the limit. The state returned is the last
    // one before the limit, on the branch the curve came along (past a
    // fracture that branch ends).
    Solved locate(Solved a, Solved b, const std::function<double(const Solved&)>& margin) {
        double ga = margin(a), gb = std::max(margin(b), 0.0);
        for (int k = 0; k < 60 && b.phi - a.phi > 1e-10 * b.phi; ++k) {
            const double t = std::clamp(gb > ga ? -ga / (gb - ga) : 0.5, 0.01, 0.99);
            const double phi = a.phi + t * (b.phi - a.phi);
            // From the side before the limit: past a fracture the force
            // jumps and a second strain plane may carry it too.
            const std::optional<Solved> s = solve(phi, a.e0);
            const double g = s ? margin(*s) : HUGE_VAL;
            if (g < 0.0) {
                a = *s;
                ga = g;
                gb /= 2.0;
            } else {
                b.phi = phi;
                if (s) gb = g;
                ga /= 2.0;
            }
            if (s && std::fabs(g) <= 1e-10) return *s;
        }
        return a;
    }

    // The largest moment between a and b, their samples rising to `top`
    // and falling after it: a golden-section search on the curvature, so
    // that the peak does not hang on where the steps fall.
    double peak_between(const Solved& a, const Solved& b, const Solved& top) {
        const double golden = (std::sqrt(5.0) - 1.0) / 2.0;
        double best = top.M;
        const auto moment = [&](double phi) {
            const std::optional<Solved> s = solve(phi, top.e0);
            if (!s) return -HUGE_VAL;
            best = std::max(best, s->M);
            return s->M;
        };
        double lo = a.phi, hi = b.phi;
        double x1 = hi - golden * (hi - lo), x2 = lo + golden * (hi - lo);
        double m1 = moment(x1), m2 = moment(x2);
        for (int k = 0; k < 60 && hi - lo > 1e-7 * hi; ++k) {
            if (m1 < m2) {
                lo = x1;
                x1 = x2;
                m1 = m2;
                x2 = lo + golden * (hi - lo);
                m2 = moment(x2);
            } else {
                hi = x2;
                x2 = x1;
                m2 = m1;
                x1 = hi - golden * (hi - lo);
                m1 = moment(x1);
            }
        }
        return best;
    }

    // The largest curvature in (a, b) that still has equilibrium, b having none.
    Solved last_equilibrium(Solved a, double b_phi) {
        for (int k = 0; k < 40 && b_phi - a.phi > 1e-9 * b_phi; ++k) {
            const double phi = (a.phi + b_phi) / 2.0;
            if (const std::optional<Solved> s = solve(phi, a.e0)) a = *s;
            else b_phi = phi;
        }
        return a;
    }

    // A bound on the ultimate curvature: the core (else the concrete) at
    // its crushing strain and the farthest steel at εsu across the depth
    // between them.
    double curvature_bound() const {
        const Extremes& x = extremes_;
        const double compressed = x.has_core ? x.core : x.concrete;
        const double limit = x.has_core ? x.core_limit : section_.groups.front().crushing_strain;
        double bottom = HUGE_VAL, eps_su = 0.0;
        for (const Extremes::Steel& g : x.steel) {
            bottom = std::min(bottom, g.u_min);
            eps_su = std::max(eps_su, g.eps_su);
        }
        double low = HUGE_VAL;
        for (const LawGroup& g : section_.groups) low = std::min(low, g.u_min);
        const double depth = std::max((x.has_concrete ? compressed : x.top) - (x.has_steel ? bottom : low),
                                      (x.top - low) / 4.0);
        return ((x.has_concrete ? limit : eps_su) + eps_su) / depth;
    }

private:
    SectionForces forces(double e0, double phi) {
        ++out_.passes;
        return confined_forces(section_, e0, phi);
    }

    const ConfinedSection& section_;
    Extremes extremes_;
    double P_;
    double tolerance_;
    FailureCurve& out_;
};

// The end of a trace: the limit reached and the state on it.
struct Ending {
    LimitEvent event = LimitEvent::kNone;
    Solved state;
};

struct Trace {
    std::vector<Solved> points;
    double peak = 0.0;  // the largest moment, between the steps too
    Ending ending;
    std::optional<Solved> first_yield;
};

// Steps of dphi from `start` up to `steps` of them. With `known` the last
// step lands on its curvature and ends there with its event, unless a
// limit comes first. First yield is located when asked.
Trace trace(CurveTracer& tracer, const Solved& start, double dphi, int steps, const std::optional<Ending>& known,
            bool find_yield, Progress* progress) {
    const Extremes& x = tracer.extremes();
    Trace t;
    t.points.push_back(start);
    double peak = start.M;
    for (int i = 1; i <= steps; ++i) {
        report(progress, static_cast<int>(100LL * (i - 1) / steps));
        const Solved& prev = t.points.back();
        const Solved& before = t.points.size() > 1 ? t.points[t.points.size() - 2] : prev;
        const double phi = known && i == steps ? known->state.phi : i * dphi;
        const double guess = prev.e0 + (prev.phi > before.phi
                                            ? (prev.e0 - before.e0) * (phi - prev.phi) / (prev.phi - before.phi)
                                            : 0.0);
        std::optional<Solved> cur = tracer.solve(phi, guess);
        LimitEvent lost = LimitEvent::kNone;
        if (!cur) {
            cur = tracer.last_equilibrium(prev, phi);
            lost = LimitEvent::kAxialCapacity;
        }
        if (find_yield && !t.first_yield && yield_margin(x, *cur) >= 0.0)
            t.first_yield = tracer.locate(prev, *cur, [&](const Solved& s) { return yield_margin(x, s); });

        if (cur->M < prev.M && prev.M >= before.M) peak = std::max(peak, tracer.peak_between(before, *cur, prev));

        // The first limit between prev and cur, if any.
        const double drop_at = kMomentDropRatio * peak;
        const struct {
            LimitEvent event;
            std::function<double(const Solved&)> margin;
        } limits[] = {
            {LimitEvent::kCoreCrushing, [&](const Solved& s) { return crushing_margin(x, s); }},
            {LimitEvent::kBarFracture, [&](const Solved& s) { return fracture_margin(x, s); }},
            {LimitEvent::kMomentDrop, [&](const Solved& s) { return peak > 0.0 ? (drop_at - s.M) / peak : -HUGE_VAL; }},
        };
        std::optional<Ending> first;
        const bool last_known = known && i == steps;
        for (const auto& limit : limits) {
            // On the known end its own limit is reached within the solve's
            // accuracy; another one must be clearly past.
            if (limit.margin(*cur) < (last_known ? 1e-6 : 0.0)) continue;
            const Solved at = tracer.locate(prev, *cur, limit.margin);
            // Limits reached together (a fracture drops the moment) are
            // named in the order above.
            if (!first || at.phi < first->state.phi * (1.0 - 1e-9)) first = Ending{limit.event, at};
        }
        if (!first && lost != LimitEvent::kNone) first = Ending{lost, *cur};
        if (!first && last_known) first = Ending{known->event, *cur};
        if (first) {
            t.points.push_back(first->state);
            t.ending = *first;
            t.peak = std::max(peak, first->state.M);
            return t;
        }
        t.points.push_back(*cur);
        peak = std::max(peak, cur->M);
    }
    t.ending = Ending{LimitEvent::kNone, t.points.back()};
    t.peak = peak;
    return t;
}

void check_settings(const FailureCurveSettings& s) {
    if (s.steps < 1 || s.steps > kMaxFailureSteps)
        throw AnalysisRefused("The M-Phi run to failure takes 1 to " + std::to_string(kMaxFailureSteps) + " steps.");
    if (!std::isfinite(s.axial_force)) throw AnalysisRefused("The axial force must be a finite number.");
    if (!std::isfinite(s.direction.angle_deg)) throw AnalysisRefused("The axis angle must be a finite number.");
    if (const auto problem = confined_law_problem(s.laws)) throw AnalysisRefused("Confined laws: " + *problem + ".");
}

}  // namespace

std::string limit_event_text(LimitEvent event) {
    switch (event) {
        case LimitEvent::kCoreCrushing: return "core concrete at eps_cu";
        case LimitEvent::kBarFracture: return "steel at eps_su in tension";
        case LimitEvent::kMomentDrop: return "moment down to 80 % of its peak";
        case LimitEvent::kAxialCapacity: return "the axial force can no longer be carried";
        case LimitEvent::kNone: break;
    }
    return "no limit reached within the curvatures tried";
}

std::string limit_event_key(LimitEvent event) {
    switch (event) {
        case LimitEvent::kCoreCrushing: return "core-crushing";
        case LimitEvent::kBarFracture: return "bar-fracture";
        case LimitEvent::kMomentDrop: return "moment-drop";
        case LimitEvent::kAxialCapacity: return "axial-capacity";
        case LimitEvent::kNone: break;
    }
    return "none";
}

bool FailureCurve::finite() const {
    for (const StrainState& p : points)
        if (!std::isfinite(p.phi) || !std::isfinite(p.M)) return false;
    return !points.empty();
}

FailureCurve run_failure_curve(const Model& m, const FailureCurveSettings& settings, Progress* progress) {
    check_settings(settings);
    const ConfinedSection section = pack_confined_section(m, settings.laws, settings.direction);
    FailureCurve c;
    c.settings = settings;
    c.transverse = m.TRANSVERSE;
    c.confined = section.confined;
    c.core = section.core;
    c.confinement = section.confinement;
    c.cover = section.cover;
    c.rebar = section.rebar;
    c.steel_laws = section.steel_laws;

    CurveTracer tracer(section, settings.axial_force * kKiloNewton, c);
    const std::optional<Solved> straight = tracer.solve(0.0, 0.0);
    if (!straight)
        throw AnalysisRefused("Under the confined laws the section cannot carry an axial force of " +
                              format_exact(settings.axial_force, "axial force") + " kN even without curvature.");

    // Scout where the curve ends, then trace it in the chosen steps.
    const double bound = tracer.curvature_bound();
    const Trace scout =
        trace(tracer, *straight, bound / kScoutSteps, kScoutSteps * kScoutReach, std::nullopt, false, nullptr);
    const Ending end = scout.ending;
    if (!(end.state.phi > 0.0))
        throw AnalysisRefused("Under the confined laws the section cannot carry an axial force of " +
                              format_exact(settings.axial_force, "axial force") + " kN with any curvature.");
    const Trace fine =
        trace(tracer, *straight, end.state.phi / settings.steps, settings.steps, end, true, progress);

    for (const Solved& s : fine.points) c.points.push_back(tracer.state_of(s));
    c.event = fine.ending.event;
    c.peak_moment = fine.peak / kKiloNewtonMetre;
    if (fine.first_yield && fine.first_yield->phi <= fine.ending.state.phi) {
        c.first_yield.found = true;
        c.first_yield.by_concrete = yield_margin_of_concrete(tracer.extremes(), *fine.first_yield) >=
                                    yield_margin_of_steel(tracer.extremes(), *fine.first_yield);
        c.first_yield.state = tracer.state_of(*fine.first_yield);
    }
    std::vector<double> phi, M;
    for (const StrainState& p : c.points) {
        phi.push_back(p.phi);
        M.push_back(p.M);
    }
    if (c.first_yield.found)
        c.ideal = equal_area_idealisation(phi, M, c.first_yield.state.phi, c.first_yield.state.M);
    return c;
}

}  // namespace nuv
