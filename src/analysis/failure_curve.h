#pragma once
// Moment-curvature to failure under the confined law set: the curvature
// rises in equal steps from zero to the ultimate curvature, the given axial
// force kept by equilibrium at every step, until the first of three limits:
// the core concrete at its ultimate strain εcu, a bar (or steel shape) at
// εsu in tension, or the moment down to 80 % of its peak. Read off the
// curve: first yield, the equal-area idealisation with the nominal moment,
// φy, φu and the curvature ductility.
//
// The run first scouts the curve in coarse steps to find where it ends,
// then traces it again in the chosen number of equal steps to exactly
// there; each limit and first yield is located between two steps by
// solving again at the curvature where it is reached.

#include <limits>
#include <string>
#include <vector>

#include "analysis/confined_section.h"
#include "analysis/curve_idealisation.h"
#include "common/progress.h"
#include "model/model.h"

namespace nuv {

enum class LimitEvent {
    kCoreCrushing,   // core concrete at εcu (a core without transverse steel: at the spalling strain)
    kBarFracture,    // steel at εsu in tension
    kMomentDrop,     // the moment down to 80 % of its peak
    kAxialCapacity,  // no state carries the axial force at a larger curvature
    kNone,           // none within the curvatures tried
};

// "core concrete at eps_cu", "a bar at eps_su", ...
std::string limit_event_text(LimitEvent event);
// "core-crushing", "bar-fracture", "moment-drop", "axial-capacity", "none".
std::string limit_event_key(LimitEvent event);

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// One state of the curve.
struct StrainState {
    double phi = 0.0;  // curvature, 1/m
    double M = 0.0;    // moment about the bending axis, kN·m
    double e0 = 0.0;   // strain at the section centre
    double eps_concrete = kNoValue;  // extreme concrete strain (compression positive)
    double eps_core = kNoValue;      // extreme core concrete strain
    double eps_steel_min = kNoValue;  // most stretched steel (negative in tension)
    double eps_steel_max = kNoValue;  // most compressed steel
    double depth = kNoValue;          // neutral axis below the most compressed point, mm (none at φ = 0)
};

struct FailureCurveSettings {
    BendingDirection direction;
    double axial_force = 1000.0;  // kN, compression positive
    int steps = 20;
    ConfinedLawOptions laws;
};

struct FirstYield {
    bool found = false;
    bool by_concrete = false;  // the extreme concrete at 0.002, else a bar at fy
    StrainState state;
};

struct FailureCurve {
    FailureCurveSettings settings;
    TransverseSteel transverse;  // the section's, as run
    bool confined = false;      // it confines a core
    ConfinedCore core;
    Confinement confinement;  // when confined
    ConcreteLaw cover;
    SteelLaw rebar;
    std::vector<GradeSteelLaw> steel_laws;  // each steel grade as it ran

    std::vector<StrainState> points;  // step 0 (φ = 0) to the last, at φu
    FirstYield first_yield;
    LimitEvent event = LimitEvent::kNone;
    double peak_moment = 0.0;  // kN·m
    BilinearIdealisation ideal;
    int solves = 0;  // equilibrium solves
    int passes = 0;  // section passes

    const StrainState& ultimate() const { return points.back(); }
    bool finite() const;
};

constexpr int kMaxFailureSteps = 100000;
// First yield of the concrete: its extreme strain.
constexpr double kConcreteYieldStrain = 0.002;
// The moment limit, a share of the peak.
constexpr double kMomentDropRatio = 0.8;

// Refuses (AnalysisRefused) a section without fibres, a step count outside
// 1..kMaxFailureSteps, options the law set cannot take, and an axial force
// the section cannot carry even without curvature.
FailureCurve run_failure_curve(const Model& m, const FailureCurveSettings& settings, Progress* progress = nullptr);

}  // namespace nuv
