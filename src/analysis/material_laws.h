#pragma once
// The uniaxial stress-strain laws and the one table that says which law a
// fibre kind follows and with which constants. Strains and stresses are
// positive in compression. A new law means a new FibreLaw, its entries in the
// functions below, and their tests; nothing else chooses a law.

#include "model/records.h"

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

// The law a fibre follows.
enum class FibreLaw : unsigned char {
    kKeptStress,  // unknown kind: the stress it had is summed as it is
    kConcrete,    // core and cover concrete: CONCRETE01
    kSteel,       // structural steel and bars: STEEL01 at kSteelLawModulus
};

// A fibre's law with the two constants its stress needs: the strength (FC,
// FY1, or the kept stress) and the characteristic strain (EPS_0 of
// concrete, the yield strain FY1 / kSteelLawModulus of steel).
struct FibreLawConstants {
    FibreLaw law = FibreLaw::kKeptStress;
    double strength = 0.0;
    double strain = 0.0;
};

inline FibreLaw law_of_kind(int TY) {
    switch (TY) {
        case kCoreConcrete:
        case kCoverConcrete: return FibreLaw::kConcrete;
        case kStructuralSteel:
        case kRebar: return FibreLaw::kSteel;
        default: return FibreLaw::kKeptStress;
    }
}

inline FibreLawConstants law_constants(const TFIB& f) {
    switch (law_of_kind(f.TY)) {
        case FibreLaw::kConcrete: return {FibreLaw::kConcrete, f.FC, f.EPS_0};
        case FibreLaw::kSteel: return {FibreLaw::kSteel, f.FY1, f.FY1 / kSteelLawModulus};
        case FibreLaw::kKeptStress: break;
    }
    return {FibreLaw::kKeptStress, f.STRESS, 0.0};
}

// Stress at strain eps. This is the solvers' inner loop: keep it branch-light.
inline double law_stress(FibreLaw law, double strength, double strain, double eps) {
    switch (law) {
        case FibreLaw::kConcrete: {
            double ss;
            CONCRETE01(strength, strain, eps, ss);
            return ss;
        }
        case FibreLaw::kSteel: return steel_stress(kSteelLawModulus, strength, strain, eps);
        case FibreLaw::kKeptStress: break;
    }
    return strength;
}

// Tangent modulus dσ/dε at strain eps (MPa), the derivative of law_stress
// where it has one; at a kink (zero strain of concrete, the peak, the yield
// strain) the branch that law_stress takes at that strain. The fast solver's
// Newton steps are built from it.
inline double law_tangent(FibreLaw law, double strength, double strain, double eps) {
    switch (law) {
        case FibreLaw::kConcrete:
            if (eps <= 0.0 || eps > strain) return 0.0;
            return 2.0 * strength / strain * (1.0 - eps / strain);
        case FibreLaw::kSteel: return (-strain <= eps && eps <= strain) ? kSteelLawModulus : 0.0;
        case FibreLaw::kKeptStress: break;
    }
    return 0.0;
}

// The largest compressive and tensile stress the law carries (MPa): the
// ends of the axial range. A kept stress is not a capacity.
inline double compressive_capacity(const FibreLawConstants& c) {
    return c.law == FibreLaw::kKeptStress ? 0.0 : c.strength;
}
inline double tensile_capacity(const FibreLawConstants& c) { return c.law == FibreLaw::kSteel ? c.strength : 0.0; }

// The modulus the elastic section stiffness weights a fibre with: its own E,
// set from its material entry when the fibres get their materials.
inline double stiffness_modulus(const TFIB& f) { return f.E; }

}  // namespace nuv
