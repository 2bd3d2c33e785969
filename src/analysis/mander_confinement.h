#pragma once
// Confinement of the core concrete by its transverse steel after Mander,
// Priestley & Park (1988): the effective lateral pressures from the steel
// ratios and the confinement effectiveness of the shape, the confined
// strength from the five-parameter multiaxial failure surface the paper
// uses, the strain at the peak, and the ultimate strain by the usual
// energy-balance approximation εcu = 0.004 + 1.4 ρs fyh εsu / f'cc.

#include "model/model.h"
#include "model/transverse_steel.h"

namespace nuv {

// The core as the confinement sees it, to the centre line of the
// transverse steel, mm.
struct ConfinedCore {
    double bc = 0.0;  // hoops: side along X
    double dc = 0.0;  // hoops: side along Y
    double ds = 0.0;  // spirals and circular hoops: diameter
    double rho_cc = 0.0;  // longitudinal bars over the core area
    double bar_diameter = 0.0;  // the longitudinal bars' mean diameter
};

// The core of the section: the largest core polyline widened by the
// longitudinal bars' mean diameter and one transverse bar diameter (the
// polyline runs through the bar centres). Hoops take the rectangle of the
// polyline's area and perimeter, its longer side along the polyline's
// larger extent; spirals and circular hoops the circle through the
// polyline's vertices at their mean distance from its centroid. Nothing
// (a zero core) without a core polyline or transverse steel.
ConfinedCore confined_core(const SectionData& s);

struct Confinement {
    double ke = 0.0;             // confinement effectiveness
    double rho_x = 0.0, rho_y = 0.0;  // transverse steel ratios each way (spirals: half of ρs each)
    double rho_s = 0.0;          // volumetric ratio, ρx + ρy
    double flx = 0.0, fly = 0.0;  // effective lateral pressures, MPa
    double fco = 0.0;            // unconfined strength, MPa
    double fcc = 0.0;            // confined strength, MPa
    double eps_cc = 0.0;         // strain at f'cc
    double eps_cu = 0.0;         // ultimate strain
};

// The confinement of `core` by `t` with the (expected) strengths fco and
// fyh and the steel's strain at fsu.
Confinement mander_confinement(const TransverseSteel& t, const ConfinedCore& core, double fco, double fyh,
                               double eps_su);

// f'cc / f'co for the lateral pressures ratios flx / f'co and fly / f'co:
// the major principal stress on the failure surface with the two pressures
// as the minor ones.
double confined_strength_ratio(double flx_ratio, double fly_ratio);

}  // namespace nuv
