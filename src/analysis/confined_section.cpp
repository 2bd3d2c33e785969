/*
 * Sorts the model's fibres into groups that share one material law, then sums stresses over those
 * groups for a given strain plane. Packing looks up a fibre's grade, lets group_for build the law
 * and any concrete table when a grade first appears, and appends the fibre's position and area.
 * The core and the confined flag must be set before that loop, since group_for reads them. The
 * force pass only reads the packed section, so repeated solves reuse it.
 */
#include "analysis/confined_section.h"

#include <algorithm>
#include <cmath>

#include "analysis/load_fraction.h"
#include "model/materials.h"

namespace nuv {

namespace {

// Samples of a concrete table: fine enough that the interpolation stays
// within a millionth of the peak stress.
constexpr int kTableSteps = 4096;

ConcreteTable table_of(const ConcreteLaw& law, double end) {
    ConcreteTable t;
    t.end = end;
    // Needs end above 0. With end = 0.005 the samples lie about 1.22e-6 apart.
    t.per_step = kTableSteps / end;
    t.stress.resize(kTableSteps + 2);
    for (int k = 0; k <= kTableSteps; ++k) t.stress[k] = concrete_stress(law, k / t.per_step);
    // A guard entry: a strain just below end can round to x = 4096, and table_stress then reads
    // index 4097.
    t.stress[kTableSteps + 1] = t.stress[kTableSteps];
    return t;
}

const TMAT* material_of(const Model& m, const TFIB& f) {
    const auto entry = [&](const std::vector<TMAT>& table, int count) -> const TMAT* {
        // The material tables count from 1. A number outside them gives null, and packing skips
        // the fibre.
        return f.MAT >= 1 && f.MAT <= count ? &table[f.MAT] : nullptr;
    };
    switch (f.TY) {
        case kCoreConcrete: return entry(m.CONC_MAT, m.NCONCMAT);
        case kCoverConcrete: return entry(m.COVER_MAT, m.NCOVERMAT);
        case kStructuralSteel:
        case kRebar: return entry(m.STEEL_MAT, m.NSTEELMAT);
        default: return nullptr;
    }
}

SteelUse use_of(const TFIB& f) { return f.TY == kStructuralSteel ? SteelUse::kShapes : SteelUse::kBars; }

SteelLaw steel_of(const TMAT& mat, SteelUse use, const ConfinedLawOptions& o) {
    const SteelHardening h = run_hardening(grade_hardening(mat, use), o);
    const std::string grade = "Steel " + mat.NAME + " (" + steel_use_text(use) + ")";
    // Checked after the overrides are applied, since one overridden value can clash with a value
    // the grade keeps.
    if (const auto problem = hardening_problem(h, 0.0)) throw AnalysisRefused(grade + ": " + *problem + ".");
    const std::optional<SteelLaw> law = steel_law(mat.ES, mat.FY, o.steel_factor, h);
    if (!law)
        throw AnalysisRefused(grade + ": under the confined laws its yield strain fy/Es must lie below " +
                              "the hardening strain eps_sh and its strength and modulus must be positive.");
    return *law;
}

// εsu of the transverse steel, which is of the rebar grade.
double hoop_ultimate_strain(const Model& m, const ConfinedLawOptions& o) {
    // USE_REBAR counts from 0 and the table from 1. An index outside the table falls back on
    // kBarHardening.
    const int rebar = m.USE_REBAR + 1;
    const SteelHardening grade =
        rebar >= 1 && rebar <= m.NSTEELMAT ? grade_hardening(m.STEEL_MAT[rebar], SteelUse::kBars) : kBarHardening;
    return run_hardening(grade, o).eps_su;
}

double expected_fco(const TMAT& mat, const ConfinedLawOptions& o) {
    const double fco = specified_cylinder_strength(mat.FC) * o.concrete_factor;
    if (!(std::isfinite(fco) && fco > 0.0))
        throw AnalysisRefused("Concrete " + mat.NAME + ": the confined laws need a positive strength FC.");
    return fco;
}

// The group a fibre joins, made on first use.
LawGroup& group_for(ConfinedSection& s, const Model& m, const TFIB& f, const TMAT& mat, const ConfinedLawOptions& o) {
    // Keyed by fibre kind and grade together, so one steel grade used for both bars and shapes
    // gets two groups, each with the hardening for its use.
    for (LawGroup& g : s.groups)
        if (g.TY == f.TY && g.MAT == f.MAT) return g;
    LawGroup g;
    g.TY = f.TY;
    g.MAT = f.MAT;
    if (f.TY == kStructuralSteel || f.TY == kRebar) {
        g.role = LawRole::kSteel;
        g.steel = steel_of(mat, use_of(f), o);
        s.steel_laws.push_back({mat.NAME, use_of(f), g.steel});
    } else if (f.TY == kCoreConcrete && s.confined) {
        g.role = LawRole::kConfinedCore;
        const double fco = expected_fco(mat, o);
        const double fyh = m.TRANSVERSE.FYH * o.steel_factor;
        const Confinement c = mander_confinement(m.TRANSVERSE, s.core, fco, fyh, hoop_ultimate_strain(m, o));
        s.confinement = c;
        g.concrete = confined_concrete(fco, c.fcc, c.eps_cc);
        g.crushing_strain = c.eps_cu;
        // Reaches half as far again as the crushing strain, and at least 3 eps_cc: eps_cu = 0.02
        // with eps_cc = 0.006 ends the table at 0.03.
        g.table = table_of(g.concrete, 1.5 * std::max(c.eps_cu, 2.0 * c.eps_cc));
    } else {
        g.role = LawRole::kUnconfined;
        g.concrete = unconfined_concrete(expected_fco(mat, o), o.spalling_strain);
        g.crushing_strain = o.spalling_strain;
        // Ends at the spalling strain, beyond which the law gives zero stress.
        g.table = table_of(g.concrete, o.spalling_strain);
    }
    s.groups.push_back(std::move(g));
    // The reference holds until the next group is added, as push_back may move the vector's
    // elements; the packing loop asks again for each fibre.
    return s.groups.back();
}

// Needs eps from 0 to the table's end, so that the truncated index is the sample below. The
// tangent is the slope of the interpolated segment, which keeps it consistent with the stress
// returned to a Newton solve.
double table_stress(const ConcreteTable& t, double eps, double& tangent) {
    const double x = eps * t.per_step;
    const int k = static_cast<int>(x);
    const double a = t.stress[k], b = t.stress[k + 1];
    tangent = (b - a) * t.per_step;
    return a + (x - k) * (b - a);
}

}  // namespace

ConfinedSection pack_confined_section(const Model& m, const ConfinedLawOptions& options, BendingDirection direction) {
    require_fibres(m);
    ConfinedSection s;
    s.core = confined_core(m);
    s.confined = s.core.bc > 0.0 || s.core.ds > 0.0;
    const double a = direction.angle_deg * 0.017453292519943295;
    const double turn = direction.negative ? -1.0 : 1.0;
    // A negative direction flips both components, so compression still grows with u for positive
    // curvature; at angle 0 it gives u = -y.
    const double ux = -std::sin(a) * turn, uy = std::cos(a) * turn;
    for (int i = 1; i <= m.NFIB; ++i) {
        const TFIB& f = m.FIB[i];
        const TMAT* mat = material_of(m, f);
        if (mat == nullptr) continue;  // a kind no law covers carries nothing
        LawGroup& g = group_for(s, m, f, *mat, options);
        const double u = ux * f.X + uy * f.Y;
        double lo = u, hi = u;
        if (f.SHAPE == kShapeTriangle)
            for (int c = 1; c <= 3; ++c) {
                const double uc = ux * f.POS[c].X + uy * f.POS[c].Y;
                lo = std::min(lo, uc);
                hi = std::max(hi, uc);
            }
        // The emptiness test must come before u is appended: the first fibre sets the range, where
        // the default 0 could widen it wrongly. The curve tracer reads its limit strains at these
        // ends.
        g.u_min = g.u.empty() ? lo : std::min(g.u_min, lo);
        g.u_max = g.u.empty() ? hi : std::max(g.u_max, hi);
        g.u.push_back(u);
        g.area.push_back(f.AREA);
        g.fibre.push_back(i);
        // Steel counts at fsu, its largest stress. The tracer scales its force tolerance by this
        // sum, so it changes how closely equilibrium is met.
        s.axial_scale += f.AREA * (g.role == LawRole::kSteel ? g.steel.fsu : g.concrete.peak);
    }
    if (s.groups.empty()) throw AnalysisRefused("The section has no fibre of a known material.");
    const auto rebar = std::find_if(s.groups.begin(), s.groups.end(), [](const LawGroup& g) { return g.TY == kRebar; });
    // With several bar grades this is the law of the first one met in fibre order.
    if (rebar != s.groups.end()) s.rebar = rebar->steel;
    const int cover = m.USE_COVER + 1;
    // Taken from the selected cover grade rather than from fibres, so it is filled even when the
    // mesh has no cover.
    if (cover >= 1 && cover <= m.NCOVERMAT)
        s.cover = unconfined_concrete(specified_cylinder_strength(m.COVER_MAT[cover].FC) * options.concrete_factor,
                                      options.spalling_strain);
    return s;
}

double group_stress(const LawGroup& g, double eps) {
    if (g.role == LawRole::kSteel) return steel_law_stress(g.steel, eps);
    if (eps <= 0.0) return 0.0;
    // The same switch from table to law as in confined_forces, so a reported stress matches the
    // one summed there.
    if (eps >= g.table.end) return concrete_stress(g.concrete, eps);
    double tangent;
    return table_stress(g.table, eps, tangent);
}

SectionForces confined_forces(const ConfinedSection& s, double e0, double phi) {
    SectionForces f;
    for (const LawGroup& g : s.groups) {
        const int n = static_cast<int>(g.u.size());
        const double* u = g.u.data();
        const double* area = g.area.data();
        double N = 0.0, dN = 0.0, M = 0.0;
        if (g.role == LawRole::kSteel) {
            for (int i = 0; i < n; ++i) {
                const double eps = e0 + phi * u[i];
                const double force = steel_law_stress(g.steel, eps) * area[i];
                N += force;
                M += force * u[i];
                // A unit change of e0 changes the strain of all fibres by one, so dN/de0 is the
                // sum of tangent times area, without u.
                dN += steel_law_tangent(g.steel, eps) * area[i];
            }
        } else {
            for (int i = 0; i < n; ++i) {
                const double eps = e0 + phi * u[i];
                // Concrete in tension adds neither force nor stiffness; skipping it also keeps the
                // table index from going negative.
                if (eps <= 0.0) continue;
                double stress, tangent;
                if (eps < g.table.end) {
                    stress = table_stress(g.table, eps, tangent);
                } else {
                    stress = concrete_stress(g.concrete, eps);
                    tangent = concrete_tangent(g.concrete, eps);
                }
                N += stress * area[i];
                M += stress * area[i] * u[i];
                dN += tangent * area[i];
            }
        }
        f.N += N;
        f.dN += dN;
        f.M += M;
    }
    return f;
}

}  // namespace nuv
