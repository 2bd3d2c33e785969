#pragma once
// The working set of a section analysis: the stiffness matrix, the load and
// strain-plane vectors, the resultants, the axial bounds, and the fibre data
// packed for the inner loop. Owned by whoever runs the analysis; one per
// window (the analysis window and the M-Phi window each have their own).

#include <vector>

#include "analysis/fibre_groups.h"
#include "analysis/material_laws.h"
#include "analysis/plane_vectors.h"
#include "model/model.h"

namespace nuv {

// The fibres and control points as the inner loop reads them, in index order
// (element i - 1 is fibre i), packed once per command by pack_section.
struct PackedSection {
    std::vector<double> x, y, area;
    std::vector<double> strength;  // FC, FY1, or the kept STRESS
    std::vector<double> strain;    // EPS_0 of concrete, yield strain FY1 / 200000 of steel
    std::vector<FibreLaw> law;
    FibreGroups groups;          // the same fibres grouped by law for the fast solver's pass
    std::vector<double> cx, cy;  // control points
    Matrix3 stiffness{};         // the elastic section stiffness of the fibres
    bool packed = false;

    int fibre_count() const { return static_cast<int>(x.size()); }
    int control_count() const { return static_cast<int>(cx.size()); }
};

// Which solver finds the state on the limit surface: the fast one (Newton
// on the limit surface; where it stalls, a search of the surface's
// meridians, then the plain iteration) or the plain constant-stiffness
// iteration alone (at most 1000 passes, the last iterate).
enum class SolverKind { kFast, kPlain };

// Section passes a fast solve may take: Newton's share, that of the plain
// iteration it falls back on from Newton's best state, and that of the
// search over the surface's meridians it tries in between.
struct FastSolverPasses {
    int newton = 40;
    int fallback = 100000;
    int meridians = 10000;
};

struct AnalysisWorkingSet {
    SolverKind solver = SolverKind::kFast;
    FastSolverPasses fast_passes;
    // Whether a solve writes its state on the model's fibres and control
    // points; solves that run side by side on one model leave it alone.
    bool write_state = true;
    Matrix3 KK{};
    Vector3 L{};
    Vector3 ABC{};
    Vector3 ABC2{};
    Vector3 S{};
    double P_MAX = 0.0;  // kN
    double P_MIN = 0.0;  // kN
    PackedSection section;
};

// Packs the fibres and control points of the model into the working set.
// Every command that solves calls it once before its first solve, after the
// fibres and their materials are as the command wants them; the solves of
// the command then read only the packed copy and write the fibres' EPS and
// STRESS and the control points' EPS back at the end of each solve. Fibres
// cut from another section are refused (StaleMesh) before anything changes.
void pack_section(const Model& m, AnalysisWorkingSet& ws);

}  // namespace nuv
