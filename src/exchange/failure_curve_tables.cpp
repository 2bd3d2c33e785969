/*
 * Lays out a computed failure curve as two tables: one row for each point of the curve, and a list
 * of names, values and units with the settings, material laws and results. Both start from their
 * without_run function, which supplies the caption and headers and no rows, so a table has the
 * same columns with or without a run. Real numbers go through value_cell, which shows NaN as a
 * dash. That lets a row stay in place when its result does not exist.
 */
#include "exchange/failure_curve_tables.h"

#include <cmath>

#include "common/format.h"
#include "model/steel_hardening.h"

namespace nuv {

namespace {

// Curvatures in 1/m: eight decimals keep four figures down to 1e-4.
constexpr int kCurvatureDecimals = 8;
constexpr int kStrainDecimals = 6;

// The order must match the ten cells that failure_points_table pushes for each point; nothing ties
// a header to its value but the position.
const std::vector<std::string> kPointHeaders{"Step",     "Curvature", "Moment(M)", "Axial(P)", "eps_0",
                                             "eps_conc", "eps_core",  "eps_smin",  "eps_smax", "NA_depth"};
const std::vector<std::string> kValueHeaders{"Name", "Value", "Unit"};

// Adding 0.0 turns a negative zero into a positive one, so it is not shown with a minus sign.
// Other values are unchanged.
DataCell value_cell(double v, int decimals) { return std::isnan(v) ? text_cell("-") : fixed_cell(v + 0.0, decimals); }

// Appends rows in the order of the calls. It holds a reference, so the table must outlive it.
struct ValueRows {
    DataTable& table;
    void add(const std::string& name, const DataCell& value, const std::string& unit = "") {
        table.rows.push_back({text_cell(name), value, text_cell(unit)});
    }
    void real(const std::string& name, double v, int decimals, const std::string& unit = "") {
        add(name, value_cell(v, decimals), unit);
    }
    void strain(const std::string& name, double v) { real(name, v, kStrainDecimals); }
    void curvature(const std::string& name, double v) { real(name, v, kCurvatureDecimals, "1/m"); }
    void text(const std::string& name, const std::string& v) { add(name, text_cell(v)); }
};

void add_laws(ValueRows& r, const FailureCurve& c) {
    const ConfinedLawOptions& o = c.settings.laws;
    r.text("Law set", "confined");
    r.real("Axial force", c.settings.axial_force, 3, "kN");
    r.real("Axis angle", c.settings.direction.angle_deg, 3, "deg");
    r.text("Moment", c.settings.direction.negative ? "negative" : "positive");
    r.add("Steps", int_cell(c.settings.steps));
    r.real("f'c factor", o.concrete_factor, 3);
    r.real("fy factor", o.steel_factor, 3);
    r.strain("Spalling strain", o.spalling_strain);
    // Four rows for each grade and use. Both go into the row names, which tells apart the rows of
    // one grade used in two ways.
    for (const GradeSteelLaw& g : c.steel_laws) {
        const std::string steel = "Steel " + g.grade + " (" + steel_use_text(g.use) + ") ";
        r.real(steel + "fy", g.law.fy, 3, "MPa");
        r.strain(steel + "hardening strain esh", g.law.eps_sh);
        r.real(steel + "fsu", g.law.fsu, 3, "MPa");
        r.strain(steel + "ultimate strain esu", g.law.eps_su);
    }
    r.text("Transverse steel", describe_transverse(c.transverse));
    // Without confinement a single text row replaces the five confinement values, so the table is
    // four rows shorter and the rows after it move up. Code that looks for a value should go by
    // its name, not its row number.
    if (!c.confined) {
        r.text("Core concrete", "unconfined, as the cover");
        return;
    }
    r.real("Confinement effectiveness ke", c.confinement.ke, 4);
    r.real("Transverse steel ratio rho_s", c.confinement.rho_s, 5);
    r.real("Confined strength f'cc", c.confinement.fcc, 3, "MPa");
    r.strain("Confined peak strain eps_cc", c.confinement.eps_cc);
    r.strain("Core ultimate strain eps_cu", c.confinement.eps_cu);
}

void add_read_offs(ValueRows& r, const FailureCurve& c) {
    const FirstYield& y = c.first_yield;
    // `found` is tested first, so by_concrete decides the text only when a first yield exists.
    r.text("First yield", !y.found ? "not reached" : y.by_concrete ? "extreme concrete at 0.002" : "first steel at fy");
    // Values of a yield that was not found are replaced by kNoValue instead of being read from
    // y.state, and the row is written either way.
    r.curvature("First yield curvature phi_y'", y.found ? y.state.phi : kNoValue);
    r.real("First yield moment My'", y.found ? y.state.M : kNoValue, 3, "kNm");
    r.real("Peak moment", c.peak_moment, 3, "kNm");
    const BilinearIdealisation& b = c.ideal;
    // The values of the bilinear idealisation are shown only when it is valid. The peak and
    // ultimate values come from the curve itself and do not depend on that.
    r.real("Nominal moment Mn", b.valid ? b.Mn : kNoValue, 3, "kNm");
    r.curvature("Yield curvature phi_y", b.valid ? b.phi_y : kNoValue);
    r.curvature("Ultimate curvature phi_u", c.ultimate().phi);
    r.real("Curvature ductility mu_phi", b.valid ? b.ductility : kNoValue, 3);
    r.real("Ultimate moment Mu", c.ultimate().M, 3, "kNm");
    r.text("Limiting event", limit_event_text(c.event));
}

}  // namespace

DataTable failure_points_table_without_run(const std::string& caption) { return {caption, kPointHeaders, {}}; }
DataTable failure_values_table_without_run(const std::string& caption) { return {caption, kValueHeaders, {}}; }

DataTable failure_points_table(const FailureCurve& c, const std::string& caption) {
    DataTable t = failure_points_table_without_run(caption);
    for (size_t i = 0; i < c.points.size(); ++i) {
        const StrainState& p = c.points[i];
        // Steps are numbered from 0, the index in c.points. The axial force is the setting of the
        // whole run, so it repeats in each row.
        t.rows.push_back({int_cell(static_cast<long long>(i)), value_cell(p.phi, kCurvatureDecimals),
                          value_cell(p.M, 3), value_cell(c.settings.axial_force, 3),
                          value_cell(p.e0, kStrainDecimals), value_cell(p.eps_concrete, kStrainDecimals),
                          value_cell(p.eps_core, kStrainDecimals), value_cell(p.eps_steel_min, kStrainDecimals),
                          value_cell(p.eps_steel_max, kStrainDecimals), value_cell(p.depth, 1)});
    }
    return t;
}

DataTable failure_values_table(const FailureCurve& c, const std::string& caption) {
    DataTable t = failure_values_table_without_run(caption);
    ValueRows rows{t};
    // The laws and settings come before the results, and `rows` writes straight into t.
    add_laws(rows, c);
    add_read_offs(rows, c);
    return t;
}

}  // namespace nuv
