/*
 * Renders a run to failure as text in two parts: a report of the settings, material laws and
 * values read off the curve, and a table with one row per point. Both use the same small
 * formatters, so a value that is not a number shows as a dash in either. The parts can be used
 * alone or joined. The report's length varies, since the confinement, steel, first yield and
 * idealisation lines depend on the run.
 */
#include "reports/failure_curve_text.h"

#include <cmath>

#include "common/format.h"

namespace nuv {

namespace {

// NaN stands for a value that does not exist and prints as "-". Adding 0.0 removes the sign of a
// negative zero.
std::string fixed(double v, int decimals) { return std::isnan(v) ? "-" : format_fixed(v + 0.0, decimals); }
std::string sci(double v) { return std::isnan(v) ? "-" : format_sci(v, 5); }
std::string strain(double v) { return fixed(v, 6); }

// Of the steel strains only the minimum is given here; the table has the maximum as well.
std::string point_text(const StrainState& p) {
    return "phi " + sci(p.phi) + " 1/m, M " + fixed(p.M, 3) + " kNm, eps_0 " + strain(p.e0) + ", concrete " +
           strain(p.eps_concrete) + ", steel " + strain(p.eps_steel_min);
}

std::string axis_text(const BendingDirection& d) {
    std::string text = fixed(d.angle_deg, 3) + " deg";
    // The comparisons are exact: -89.9999 prints as "-90.000 deg" but gets no "(about Y)".
    if (d.angle_deg == 0.0) text += " (about X)";
    if (d.angle_deg == -90.0) text += " (about Y)";
    return text + (d.negative ? ", negative moment" : ", positive moment");
}

void add_laws(TextLines& lines, const FailureCurve& c) {
    const ConfinedLawOptions& o = c.settings.laws;
    lines.push_back("Expected strengths: f'c x " + fixed(o.concrete_factor, 3) + ", fy x " + fixed(o.steel_factor, 3));
    lines.push_back("Transverse steel: " + describe_transverse(c.transverse));
    // The confinement values and core sizes are read only for a confined run; otherwise one line
    // says that the core follows the cover's law.
    if (c.confined) {
        const Confinement& k = c.confinement;
        // Hoops are described by two core dimensions, any other kind by the single size ds.
        const std::string core = c.transverse.kind == TransverseKind::kHoops
                                     ? "bc " + fixed(c.core.bc, 1) + " x dc " + fixed(c.core.dc, 1) + " mm"
                                     : "ds " + fixed(c.core.ds, 1) + " mm";
        lines.push_back("Confined core: " + core + ", rho_cc " + fixed(c.core.rho_cc, 5) + ", ke " + fixed(k.ke, 4) +
                        ", rho_s " + fixed(k.rho_s, 5) + ", f'lx " + fixed(k.flx, 3) + " MPa, f'ly " +
                        fixed(k.fly, 3) + " MPa");
        // The formula is fixed text beside a value computed elsewhere, so the two must be changed
        // together. As an example, rho_s 0.01, fyh 300, eps_su 0.1 and f'cc 40 give 0.004 + 0.0105
        // = 0.0145.
        lines.push_back("Core concrete: f'co " + fixed(k.fco, 3) + " MPa, f'cc " + fixed(k.fcc, 3) + " MPa, eps_cc " +
                        strain(k.eps_cc) + ", eps_cu " + strain(k.eps_cu) +
                        " (0.004 + 1.4 rho_s fyh eps_su / f'cc)");
    } else {
        lines.push_back("Core concrete: unconfined, as the cover");
    }
    lines.push_back("Cover concrete: f'co " + fixed(c.cover.peak, 3) + " MPa at eps_co " + strain(c.cover.eps_peak) +
                    ", spalling from " + strain(c.cover.spall_start) + " to " + strain(c.cover.spall_end));
    // A section without steel gets a line saying so, as the loop below would add nothing.
    if (c.steel_laws.empty()) lines.push_back("Steel: none");
    for (const GradeSteelLaw& g : c.steel_laws) {
        const SteelLaw& s = g.law;
        lines.push_back("Steel " + g.grade + " (" + steel_use_text(g.use) + "): Es " + fixed(s.Es, 0) + " MPa, fy " +
                        fixed(s.fy, 3) + " MPa, eps_sh " + strain(s.eps_sh) + ", fsu " + fixed(s.fsu, 3) +
                        " MPa at eps_su " + strain(s.eps_su));
    }
}

}  // namespace

TextLines failure_curve_report(const FailureCurve& c) {
    // The title must stay the first line: failure_report_pages takes it from there for the heads
    // of further pages.
    TextLines lines{"M-Phi to failure, confined laws",
                    "Axial force: " + fixed(c.settings.axial_force, 3) + " kN",
                    "Axis: " + axis_text(c.settings.direction),
                    "Steps: " + format_int(c.settings.steps) + " equal curvature steps to phi_u"};
    add_laws(lines, c);
    // First yield may come from the concrete or from the steel, and by_concrete selects which
    // limit the line names. The state is read only when first yield was found.
    if (c.first_yield.found)
        lines.push_back(std::string("First yield (") +
                        (c.first_yield.by_concrete ? "extreme concrete at 0.002" : "first steel at fy") +
                        "): " + point_text(c.first_yield.state));
    else
        lines.push_back("First yield: not reached");
    lines.push_back("Peak moment: " + fixed(c.peak_moment, 3) + " kNm");
    lines.push_back("Ultimate (" + limit_event_text(c.event) + "): " + point_text(c.ultimate()));
    const BilinearIdealisation& b = c.ideal;
    // The idealised values are printed only when valid; without a first yield there is no elastic
    // line to build them on.
    if (b.valid) {
        lines.push_back("Idealised curve: elastic line through first yield to Mn, then Mn to phi_u, equal areas");
        lines.push_back("Nominal moment Mn: " + fixed(b.Mn, 3) + " kNm");
        lines.push_back("Yield curvature phi_y: " + sci(b.phi_y) + " 1/m");
        lines.push_back("Ultimate curvature phi_u: " + sci(b.phi_u) + " 1/m");
        lines.push_back("Curvature ductility phi_u/phi_y: " + fixed(b.ductility, 3));
    } else {
        lines.push_back("Idealised curve: none (no first yield before phi_u)");
    }
    return lines;
}

TextLines failure_curve_table(const FailureCurve& c) {
    // The widths include the comma: a strain such as "-0.003500," takes 10 of its 11 places. A new
    // column needs a width here as well as a head and a value, since a row with more than nine
    // cells would read past the array.
    const auto row = [](const std::vector<std::string>& cells) {
        const int widths[] = {6, 13, 12, 11, 11, 11, 11, 11, 10};
        std::string line;
        for (size_t k = 0; k < cells.size(); ++k) line += RIGHT_JUSTIFY(cells[k] + ",", widths[k]);
        return line;
    };
    // The heads must be the first line and a single one, because failure_report_pages repeats that
    // line and takes rows from index 1 on.
    TextLines lines{row({"Step", "Curvature", "Moment_M", "eps_0", "eps_conc", "eps_core", "eps_smin", "eps_smax",
                         "NA_depth"})};
    // Steps are numbered from 0 by position, so the first point of the curve is step 0.
    for (size_t i = 0; i < c.points.size(); ++i) {
        const StrainState& p = c.points[i];
        lines.push_back(row({format_int(static_cast<long long>(i)), sci(p.phi), fixed(p.M, 3), strain(p.e0),
                             strain(p.eps_concrete), strain(p.eps_core), strain(p.eps_steel_min),
                             strain(p.eps_steel_max), fixed(p.depth, 1)}));
    }
    return lines;
}

TextLines failure_curve_text(const FailureCurve& c) {
    TextLines lines = failure_curve_report(c);
    lines.push_back("");
    // The table is added whole, with its heads, after the blank line that separates it from the
    // report.
    const TextLines table = failure_curve_table(c);
    lines.insert(lines.end(), table.begin(), table.end());
    return lines;
}

}  // namespace nuv
