#pragma once
// The two uniaxial stress-strain laws. Strains and stresses are positive in
// compression.

namespace nuv {

// Steel modulus of the stress law for every steel fibre, MPa (the stiffness
// matrix uses the fibres' own E instead).
constexpr double kSteelLawModulus = 200000.0;

// Concrete: parabola up to the peak (E0, FC), then a plateau; no tension.
inline void CONCRETE01(double FC, double E0, double EE, double& SS) {
    if (EE <= 0.0) {
        SS = 0.0;
    } else if (EE <= E0) {
        const double r = EE / E0;
        SS = (2.0 * r - r * r) * FC;
    } else {
        SS = FC;
    }
}

// Sign as -1, 0 or +1 (0 for NaN).
inline double sign_of(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }

// STEEL01 with the yield strain ey = FY / ES worked out by the caller.
inline double steel_stress(double ES, double FY, double ey, double EE) {
    if (-ey <= EE && EE <= ey) return ES * EE;
    return FY * sign_of(EE);
}

// Steel: elastic up to the yield strain FY / ES, perfectly plastic beyond,
// alike in tension and compression.
inline void STEEL01(double ES, double FY, double EE, double& SS) { SS = steel_stress(ES, FY, FY / ES, EE); }

}  // namespace nuv
