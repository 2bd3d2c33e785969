/*
 * Builds stress-strain laws from grade strengths and options, and evaluates them. A builder fixes
 * the parameters once in a ConcreteLaw or SteelLaw; the stress and tangent functions then read
 * that struct and share no other state. Each tangent function splits the strain range at the same
 * points as its stress function, so a moved limit must be changed in both.
 */
#include "analysis/confined_laws.h"

#include <cmath>

namespace nuv {

namespace {

bool positive(double v) { return std::isfinite(v) && v > 0.0; }

double sign_of_strain(double eps) { return eps < 0.0 ? -1.0 : 1.0; }

// Needs eps above 0, which the callers ensure: std::pow of a negative base with a fractional r is
// NaN. At x = 1 the denominator is r and the stress equals the peak.
double popovics_stress(const ConcreteLaw& law, double eps) {
    const double x = eps / law.eps_peak;
    return law.peak * x * law.r / (law.r - 1.0 + std::pow(x, law.r));
}

// The derivative of popovics_stress for r above 1: it starts at Ec for x near 0, is zero at the
// peak and negative beyond it.
double popovics_tangent(const ConcreteLaw& law, double eps) {
    const double x = eps / law.eps_peak;
    const double xr = std::pow(x, law.r);
    const double d = law.r - 1.0 + xr;
    return law.peak / law.eps_peak * law.r * (law.r - 1.0) * (1.0 - xr) / (d * d);
}

ConcreteLaw popovics(double fco, double peak, double eps_peak) {
    ConcreteLaw law;
    law.peak = peak;
    law.eps_peak = eps_peak;
    law.Ec = mander_modulus(fco);
    // For fco = peak = 30 MPa at 0.002, Ec is about 27386, the secant 15000 and r about 2.21; the
    // curve needs Ec above that secant.
    law.r = law.Ec / (law.Ec - peak / eps_peak);
    return law;
}

}  // namespace

std::optional<std::string> confined_law_problem(const ConfinedLawOptions& o) {
    if (!positive(o.concrete_factor)) return "the f'c factor must be a positive number";
    if (!positive(o.steel_factor)) return "the fy factor must be a positive number";
    // Strictly above, because the spalling branch divides by spall_end - spall_start.
    if (!(std::isfinite(o.spalling_strain) && o.spalling_strain > 2.0 * kUnconfinedPeakStrain))
        return "the spalling strain must be above 2 eps_co = 0.004";
    if (o.hardening_strain && !positive(*o.hardening_strain))
        return "the hardening strain eps_sh must be a positive number";
    if (o.ultimate_strain && !positive(*o.ultimate_strain))
        return "the ultimate strain eps_su must be a positive number";
    if (o.hardening_strain && o.ultimate_strain && !(*o.ultimate_strain > *o.hardening_strain))
        return "the ultimate strain eps_su must be above the hardening strain eps_sh";
    if (o.ultimate_ratio && !(std::isfinite(*o.ultimate_ratio) && *o.ultimate_ratio >= 1.0))
        return "fsu/fy must be at least 1";
    return std::nullopt;
}

SteelHardening run_hardening(const SteelHardening& grade, const ConfinedLawOptions& o) {
    return {o.hardening_strain.value_or(grade.eps_sh), o.ultimate_strain.value_or(grade.eps_su),
            o.ultimate_ratio.value_or(grade.fsu_ratio)};
}

double specified_cylinder_strength(double FC) { return 0.8 * FC * 1.5 / 0.67; }

double mander_modulus(double fco) { return 5000.0 * std::sqrt(fco); }

ConcreteLaw unconfined_concrete(double fco, double spalling_strain) {
    ConcreteLaw law = popovics(fco, fco, kUnconfinedPeakStrain);
    law.spalls = true;
    law.spall_start = 2.0 * kUnconfinedPeakStrain;
    law.spall_end = spalling_strain;
    return law;
}

// The modulus comes from fco, not fcc, so confinement moves the peak but not the initial slope.
ConcreteLaw confined_concrete(double fco, double fcc, double eps_cc) { return popovics(fco, fcc, eps_cc); }

double concrete_stress(const ConcreteLaw& law, double eps) {
    if (eps <= 0.0) return 0.0;
    if (!law.spalls || eps <= law.spall_start) return popovics_stress(law, eps);
    if (eps >= law.spall_end) return 0.0;
    return popovics_stress(law, law.spall_start) * (law.spall_end - eps) / (law.spall_end - law.spall_start);
}

double concrete_tangent(const ConcreteLaw& law, double eps) {
    if (eps <= 0.0) return 0.0;
    if (!law.spalls || eps <= law.spall_start) return popovics_tangent(law, eps);
    if (eps >= law.spall_end) return 0.0;
    return -popovics_stress(law, law.spall_start) / (law.spall_end - law.spall_start);
}

std::optional<SteelLaw> steel_law(double ES, double FY, double steel_factor, const SteelHardening& h) {
    // The factor scales fy and fsu alike but not Es, so the yield strain grows with it: 400 MPa
    // times 1.25 over 200000 MPa gives 0.0025.
    SteelLaw law{ES, FY * steel_factor, h.eps_sh, FY * steel_factor * h.fsu_ratio, h.eps_su};
    if (!(positive(law.Es) && positive(law.fy) && law.eps_y() < law.eps_sh)) return std::nullopt;
    return law;
}

double steel_law_stress(const SteelLaw& law, double eps) {
    const double e = std::fabs(eps);
    double s;
    if (e <= law.eps_y()) s = law.Es * e;
    else if (e <= law.eps_sh) s = law.fy;
    else if (e <= law.eps_su) {
        // t falls from 1 at eps_sh to 0 at eps_su, so the stress runs from fy to fsu and arrives
        // there with zero slope.
        const double t = (law.eps_su - e) / (law.eps_su - law.eps_sh);
        s = law.fsu - (law.fsu - law.fy) * t * t;
    } else s = eps < 0.0 ? 0.0 : law.fsu;
    return sign_of_strain(eps) * s;
}

double steel_law_tangent(const SteelLaw& law, double eps) {
    const double e = std::fabs(eps);
    if (e <= law.eps_y()) return law.Es;
    if (e <= law.eps_sh || e > law.eps_su) return 0.0;
    return 2.0 * (law.fsu - law.fy) * (law.eps_su - e) / ((law.eps_su - law.eps_sh) * (law.eps_su - law.eps_sh));
}

}  // namespace nuv
