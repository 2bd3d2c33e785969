#pragma once
// The confined law set of the moment-curvature run to failure: expected
// material behaviour rather than design strengths. Concrete follows the
// Popovics curve of Mander, Priestley & Park (1988): the confined core with
// its own peak (f'cc, εcc), the unconfined cover up to 2εco and then
// spalling linearly to zero stress at the spalling strain; neither carries
// tension. Steel is elastic, yields on a plateau and hardens to fsu at εsu,
// alike in tension and compression; past εsu it fractures in tension
// (nothing carried) and stays at fsu in compression.
// Strains and stresses are positive in compression.

#include <optional>
#include <string>

#include "model/steel_hardening.h"

namespace nuv {

// Strain at the peak of unconfined concrete.
constexpr double kUnconfinedPeakStrain = 0.002;

// The choices of the law set, with their defaults. The steel hardening
// comes from each steel grade (model/steel_hardening.h); a value given here
// overrides it for every grade.
struct ConfinedLawOptions {
    double concrete_factor = 1.0;    // expected over specified f'c
    double steel_factor = 1.0;       // expected over specified fy (bars, steel shapes, transverse steel)
    double spalling_strain = 0.005;  // cover stress reaches zero
    std::optional<double> hardening_strain;  // εsh: end of the yield plateau
    std::optional<double> ultimate_strain;   // εsu: strain at fsu, fracture beyond
    std::optional<double> ultimate_ratio;    // fsu / fy
};

// What makes the options impossible, or nothing: a factor that is not a
// positive number, a spalling strain not above 2εco, an overriding
// hardening or ultimate strain not above 0, or the ultimate not above the
// hardening one, fsu / fy below 1. A grade's values under the overrides
// are checked when the section is packed.
std::optional<std::string> confined_law_problem(const ConfinedLawOptions& o);

// A grade's hardening under the options' overrides.
SteelHardening run_hardening(const SteelHardening& grade, const ConfinedLawOptions& o);

// The specified cylinder strength f'c of a concrete grade entry, MPa:
// 0.8 fcu, fcu read back from the entry's design peak stress
// FC = 0.67 fcu / 1.5.
double specified_cylinder_strength(double FC);

// Mander's modulus of concrete, 5000·√f'co (MPa).
double mander_modulus(double fco);

// A concrete law: the Popovics curve through (eps_peak, peak) with the
// modulus Ec, r = Ec / (Ec − peak / eps_peak); with spalling (the cover),
// the stress falls linearly from its value at spall_start to zero at
// spall_end and stays zero.
struct ConcreteLaw {
    double peak = 0.0;      // f'cc or f'co, MPa
    double eps_peak = 0.0;  // εcc or εco
    double Ec = 0.0;
    double r = 0.0;
    bool spalls = false;
    double spall_start = 0.0;  // 2εco
    double spall_end = 0.0;    // the spalling strain
};

// The core without confinement and the cover: f'co, εco, spalling.
ConcreteLaw unconfined_concrete(double fco, double spalling_strain);
// A confined core: peak f'cc at εcc on the curve of modulus Ec(f'co).
ConcreteLaw confined_concrete(double fco, double fcc, double eps_cc);

// Stress and tangent modulus dσ/dε at strain eps (0 for eps ≤ 0).
double concrete_stress(const ConcreteLaw& law, double eps);
double concrete_tangent(const ConcreteLaw& law, double eps);

// A steel law: Es, fy, the plateau to eps_sh, the hardening
// fsu − (fsu − fy)·((εsu − ε) / (εsu − εsh))² to eps_su; beyond, zero in
// tension and fsu in compression.
struct SteelLaw {
    double Es = 0.0;
    double fy = 0.0;
    double eps_sh = 0.0;
    double fsu = 0.0;
    double eps_su = 0.0;

    double eps_y() const { return fy / Es; }
};

// The law of a grade with modulus ES, specified strength FY and hardening
// h, its strength times steel_factor. Refuses (nothing) a grade whose
// expected yield strain is not below the hardening strain.
std::optional<SteelLaw> steel_law(double ES, double FY, double steel_factor, const SteelHardening& h);

double steel_law_stress(const SteelLaw& law, double eps);
double steel_law_tangent(const SteelLaw& law, double eps);

}  // namespace nuv
