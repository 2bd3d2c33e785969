/*
 * Runs whole moment-curvature analyses on the two confined columns and checks the results by
 * properties they must have, not by stored curves. The tests cover which limit ends a curve, axial
 * equilibrium at every step, where first yield falls, the equal area of the bilinear idealisation,
 * symmetry under a change of bending direction, and the inputs that are refused. Equilibrium is
 * checked by summing the fibres again from their own laws, independently of the tables the run
 * uses.
 */
#include "analysis/failure_curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/load_fraction.h"
#include "confined_columns.h"

namespace nuv {
namespace {

// The axial force of a state with every fibre on its own law, not on the
// tables the run reads: what the run keeps in equilibrium, within the
// tables' accuracy.
double exact_axial_force(const ConfinedSection& s, const StrainState& p) {
    // Strain is positive in compression. The curvature is divided by 1000 to match u in mm: phi
    // 0.02 at u = 100 adds a strain of 0.002. The sum is in newtons and is returned in kN.
    double N = 0.0;
    for (const LawGroup& g : s.groups)
        for (size_t i = 0; i < g.u.size(); ++i) {
            const double eps = p.e0 + p.phi / 1000.0 * g.u[i];
            N += g.area[i] * (g.role == LawRole::kSteel ? steel_law_stress(g.steel, eps) : concrete_stress(g.concrete, eps));
        }
    return N / 1000.0;
}

// One run and the limit expected to end it. The model is held by value, so a case can change its
// column without touching another's.
struct EndingCase {
    const char* name;
    Model m;
    FailureCurveSettings settings;
    LimitEvent event;
};

// Leaves the material laws at their defaults; a test that needs other laws changes them on the
// returned settings.
FailureCurveSettings settings_of(double axial, int steps, BendingDirection d = {}) {
    FailureCurveSettings s;
    s.axial_force = axial;
    s.steps = steps;
    s.direction = d;
    return s;
}

TEST(FailureCurveTest, EachLimitEndsTheCurveWhereItIsReached) {
    FailureCurveSettings brittle_bars = settings_of(0.0, 40);
    brittle_bars.laws.ultimate_strain = 0.02;
    // Hardening still begins before fracture, at 0.01 against 0.02.
    brittle_bars.laws.hardening_strain = 0.01;
    Model unconfined = test::hooped_column("50");
    unconfined.TRANSVERSE = {};
    const EndingCase cases[] = {
        {"spirals, 4000 kN", test::spiral_column("50"), settings_of(4000.0, 40), LimitEvent::kCoreCrushing},
        {"hoops, no axial force, brittle bars", test::hooped_column("50"), brittle_bars, LimitEvent::kBarFracture},
        {"no transverse steel, 5000 kN", unconfined, settings_of(5000.0, 40), LimitEvent::kMomentDrop},
    };
    for (const EndingCase& c : cases) {
        const FailureCurve curve = run_failure_curve(c.m, c.settings);
        const ConfinedSection packed = pack_confined_section(c.m, c.settings.laws, c.settings.direction);
        EXPECT_EQ(curve.event, c.event) << c.name << ": " << limit_event_text(curve.event);
        // The unloaded-curvature point comes first, so 40 steps give 41 points.
        ASSERT_EQ(curve.points.size(), static_cast<size_t>(c.settings.steps) + 1) << c.name;
        const StrainState& u = curve.ultimate();
        // The last point must sit on the limit itself, not merely at the first step past it, hence
        // the tight tolerances. Bar fracture is a tension strain and so negative; a moment drop
        // ends the curve at 80 % of the peak, for example 800 after a peak of 1000.
        switch (c.event) {
            case LimitEvent::kCoreCrushing:
                EXPECT_NEAR(u.eps_core, curve.confinement.eps_cu, 1e-7) << c.name;
                break;
            case LimitEvent::kBarFracture: EXPECT_NEAR(u.eps_steel_min, -0.02, 1e-7) << c.name; break;
            default: EXPECT_NEAR(u.M, 0.8 * curve.peak_moment, 1e-6 * curve.peak_moment) << c.name;
        }
        // Equal steps from zero to φu, the axial force kept at every one.
        for (size_t i = 0; i < curve.points.size(); ++i) {
            const StrainState& p = curve.points[i];
            // With 40 steps, point 10 lies at a quarter of the final curvature.
            EXPECT_NEAR(p.phi, u.phi * i / c.settings.steps, 1e-9 * u.phi) << c.name << " step " << i;
            // The fixed 0.01 kN keeps the tolerance above zero when there is no axial force; at
            // 4000 kN it comes to 0.09 kN.
            EXPECT_NEAR(exact_axial_force(packed, p), c.settings.axial_force, 2e-5 * c.settings.axial_force + 0.01)
                << c.name << " step " << i;
        }
        // The yield state is read only once it is known to have been found.
        ASSERT_TRUE(curve.first_yield.found) << c.name;
        EXPECT_LT(curve.first_yield.state.phi, u.phi) << c.name;
    }
}

TEST(FailureCurveTest, FirstYieldIsWhereTheFirstBarReachesFyOrTheConcrete0002) {
    const Model m = test::hooped_column("50");
    for (const double axial : {0.0, 6000.0}) {
        const FailureCurve c = run_failure_curve(m, settings_of(axial, 20));
        ASSERT_TRUE(c.first_yield.found);
        const StrainState& y = c.first_yield.state;
        // Light axial force: the tension bars yield first; heavy: the concrete.
        EXPECT_EQ(c.first_yield.by_concrete, axial > 0.0) << axial;
        // Concrete reaches its limit in compression, at +0.002, while the bars reach theirs in
        // tension, so their yield strain is compared with a minus sign.
        if (c.first_yield.by_concrete) EXPECT_NEAR(y.eps_concrete, 0.002, 1e-9) << axial;
        else EXPECT_NEAR(y.eps_steel_min, -c.rebar.eps_y(), 1e-9) << axial;
    }
}

TEST(FailureCurveTest, TheIdealisedCurveHoldsTheSameAreaThroughFirstYield) {
    const FailureCurve c = run_failure_curve(test::spiral_column("50"), settings_of(2000.0, 60));
    const BilinearIdealisation& b = c.ideal;
    ASSERT_TRUE(b.valid);
    std::vector<double> phi, M;
    for (const StrainState& p : c.points) {
        phi.push_back(p.phi);
        M.push_back(p.M);
    }
    const double curve_area = area_under(phi, M);
    // Three points describe the idealised curve: a straight rise to Mn at phi_y, then level to
    // phi_u. Its area is Mn (phi_u - phi_y / 2), so with the slope fixed by first yield, equal
    // area settles Mn.
    const double idealised = area_under({0.0, b.phi_y, b.phi_u}, {0.0, b.Mn, b.Mn});
    EXPECT_NEAR(idealised, curve_area, 1e-9 * curve_area);
    // The elastic branch runs through first yield, and the plateau lies
    // between first yield and the peak.
    EXPECT_NEAR(b.Mn / b.phi_y, c.first_yield.state.M / c.first_yield.state.phi, 1e-9 * b.stiffness);
    EXPECT_GT(b.Mn, c.first_yield.state.M);
    EXPECT_LT(b.Mn, c.peak_moment);
    // Ductility divides the final curvature by the idealised yield curvature, not by that of first
    // yield.
    EXPECT_DOUBLE_EQ(b.ductility, c.ultimate().phi / b.phi_y);
}

TEST(FailureCurveTest, TheCurveFollowsTheSectionRoundAndOver) {
    // A square with the same bars each way bends alike about X and Y and
    // either way round; a circle alike at any angle (within its mesh).
    const Model square = test::hooped_column("50");
    const FailureCurve about_x = run_failure_curve(square, settings_of(3000.0, 20));
    for (const BendingDirection d : {BendingDirection{-90.0, false}, BendingDirection{0.0, true}}) {
        // The square's mesh maps onto itself in these directions, so the results may differ by
        // only 0.1 %.
        const FailureCurve turned = run_failure_curve(square, settings_of(3000.0, 20, d));
        EXPECT_EQ(turned.event, about_x.event);
        EXPECT_NEAR(turned.ultimate().phi, about_x.ultimate().phi, 1e-3 * about_x.ultimate().phi) << d.angle_deg;
        EXPECT_NEAR(turned.peak_moment, about_x.peak_moment, 1e-3 * about_x.peak_moment) << d.angle_deg;
    }
    const Model circle = test::spiral_column("25");
    const FailureCurve at0 = run_failure_curve(circle, settings_of(3000.0, 20));
    const FailureCurve at30 = run_failure_curve(circle, settings_of(3000.0, 20, {30.0, false}));
    // Turning by 30 degrees moves the fibres relative to the bending axis, so even with the finer
    // 25 mesh the circle needs looser limits: 1 % on moment and 2 % on curvature.
    EXPECT_NEAR(at30.peak_moment, at0.peak_moment, 0.01 * at0.peak_moment);
    EXPECT_NEAR(at30.ultimate().phi, at0.ultimate().phi, 0.02 * at0.ultimate().phi);
}

TEST(FailureCurveTest, RefusesWhatCannotRun) {
    const Model m = test::hooped_column("100");
    // Zero steps, with an otherwise ordinary axial force, so the step count alone is at fault.
    FailureCurveSettings bad = settings_of(1000.0, 0);
    EXPECT_THROW(run_failure_curve(m, bad), AnalysisRefused);
    bad = settings_of(1.0e6, 10);  // far above the squash load
    EXPECT_THROW(run_failure_curve(m, bad), AnalysisRefused);
    // Starts again from valid settings so that the earlier overload cannot cause this refusal.
    bad = settings_of(1000.0, 10);
    bad.laws.spalling_strain = 0.003;
    EXPECT_THROW(run_failure_curve(m, bad), AnalysisRefused);
    // A default model has no section to analyse.
    EXPECT_THROW(run_failure_curve(Model{}, settings_of(1000.0, 10)), AnalysisRefused);
}

}  // namespace
}  // namespace nuv
