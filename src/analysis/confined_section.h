#pragma once
// The section under the confined law set, packed for the curvature run:
// the fibres grouped by the law they follow, each fibre by its area and its
// distance u along the strain gradient, so that the strain of a fibre is
// e0 + φ·u. One pass gives the axial force, its derivative in e0 and the
// moment about the bending axis.

#include <string>
#include <vector>

#include "analysis/confined_laws.h"
#include "analysis/mander_confinement.h"
#include "model/model.h"

namespace nuv {

enum class LawRole {
    kConfinedCore,  // core concrete confined by the transverse steel
    kUnconfined,    // cover, and a core without transverse steel: spalls
    kSteel,         // bars and structural steel
};

// Concrete stress sampled at equal strain steps up to `end`, read by linear
// interpolation: the Popovics power is too dear for the inner loop. Beyond
// `end` the law itself answers.
struct ConcreteTable {
    double end = 0.0;
    double per_step = 0.0;  // samples per unit strain
    std::vector<double> stress;
};

struct LawGroup {
    LawRole role = LawRole::kUnconfined;
    int TY = 0, MAT = 0;
    ConcreteLaw concrete;
    ConcreteTable table;
    SteelLaw steel;
    double crushing_strain = 0.0;  // confined core: εcu
    std::vector<double> u, area;
    std::vector<int> fibre;  // the model's fibre index of each
    double u_min = 0.0, u_max = 0.0;  // over the triangles' corners and the bars' centres
};

// The bending direction: the strain grows along u = −x·sin α + y·cos α
// (α = 0: bending about X, compression at +y; α = −90: about Y,
// compression at +x); a negative moment turns u round.
struct BendingDirection {
    double angle_deg = 0.0;
    bool negative = false;
};

// The law a steel grade ran with, for the report.
struct GradeSteelLaw {
    std::string grade;  // the entry's NAME
    SteelUse use = SteelUse::kBars;
    SteelLaw law;
};

struct ConfinedSection {
    std::vector<LawGroup> groups;
    bool confined = false;  // the core has transverse steel
    ConfinedCore core;
    Confinement confinement;  // when confined
    ConcreteLaw cover;        // of the cover grade, for the report
    SteelLaw rebar;           // of the bars
    std::vector<GradeSteelLaw> steel_laws;  // each steel grade and use, in fibre order
    double axial_scale = 0.0;  // Σ area·strength, N: the size of the forces
};

// Packs the meshed model under the options (already checked): each steel
// fibre on the hardening of its grade for its use (bars or steel shapes)
// under the options' overrides, the transverse steel on the rebar grade's
// εsu. Refuses (AnalysisRefused) a section without fibres, a steel grade
// whose hardening under the overrides is impossible or whose expected
// yield strain is not below εsh, and a concrete grade with no strength.
ConfinedSection pack_confined_section(const Model& m, const ConfinedLawOptions& options, BendingDirection direction);

struct SectionForces {
    double N = 0.0;     // N, compression positive
    double dN = 0.0;    // dN/de0, N
    double M = 0.0;     // Σ σ·A·u, N·mm
};

// The forces under the strain e0 + φ·u (φ in 1/mm).
SectionForces confined_forces(const ConfinedSection& s, double e0, double phi);

// Stress of a group's law at strain eps, the table for the concrete.
double group_stress(const LawGroup& g, double eps);

}  // namespace nuv
