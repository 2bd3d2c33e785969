/*
 * Builds the JSON document of a finished curve to failure from the laws, the summary values and
 * the points. failure_curve_json assembles it, with laws_json for the materials and state_json for
 * each strain state, so first yield, the ultimate state and the points share the same keys. Parts
 * the run did not produce stay in the document as null, and a reader finds the same top-level keys
 * every time.
 */
#include "failure_curve_json.h"

#include <cmath>

namespace nuv::cli {

namespace {

// JSON has no NaN or infinity, so such a value becomes null.
Json number(double v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }

Json state_json(const StrainState& p) {
    return {{"phi_per_m", number(p.phi)},         {"M_kNm", number(p.M)},
            {"eps_0", number(p.e0)},              {"eps_concrete", number(p.eps_concrete)},
            {"eps_core", number(p.eps_core)},     {"eps_steel_min", number(p.eps_steel_min)},
            {"eps_steel_max", number(p.eps_steel_max)}, {"neutral_axis_depth_mm", number(p.depth)}};
}

Json steel_law_json(const SteelLaw& s) {
    return {{"Es_MPa", s.Es}, {"fy_MPa", s.fy}, {"eps_sh", s.eps_sh}, {"fsu_MPa", s.fsu}, {"eps_su", s.eps_su}};
}

Json laws_json(const FailureCurve& c) {
    const ConfinedLawOptions& o = c.settings.laws;
    Json laws = {{"name", "confined"},
                 {"concrete_factor", o.concrete_factor},
                 {"steel_factor", o.steel_factor},
                 {"transverse", describe_transverse(c.transverse)},
                 {"cover", {{"fco_MPa", c.cover.peak}, {"eps_co", c.cover.eps_peak}, {"eps_spall", c.cover.spall_end}}},
                 {"rebar", nullptr}};
    // A modulus of zero marks a missing rebar law. The null set above then stays and also keeps
    // the key's place, because the JSON type preserves insertion order.
    if (c.rebar.Es > 0.0) laws["rebar"] = steel_law_json(c.rebar);
    Json steel = Json::array();
    for (const GradeSteelLaw& g : c.steel_laws) {
        Json entry = steel_law_json(g.law);
        entry.update({{"grade", g.grade}, {"use", steel_use_text(g.use)}});
        steel.push_back(entry);
    }
    laws["steel"] = steel;
    if (c.confined) {
        // The eps_cu_rule text only documents eps_cu, which arrives already computed. By that
        // text, rho_s 0.01, fyh 400, eps_su 0.10 and f'cc 50 give 0.004 + 0.0112 = 0.0152.
        const Confinement& k = c.confinement;
        laws["core"] = {{"bc_mm", c.core.bc},       {"dc_mm", c.core.dc},     {"ds_mm", c.core.ds},
                        {"rho_cc", c.core.rho_cc},  {"ke", k.ke},             {"rho_s", k.rho_s},
                        {"flx_MPa", k.flx},         {"fly_MPa", k.fly},       {"fco_MPa", k.fco},
                        {"fcc_MPa", k.fcc},         {"eps_cc", k.eps_cc},     {"eps_cu", k.eps_cu},
                        {"eps_cu_rule", "0.004 + 1.4 rho_s fyh eps_su / f'cc"}};
    } else {
        laws["core"] = nullptr;
    }
    return laws;
}

}  // namespace

Json failure_curve_json(const FailureCurve& c) {
    Json points = Json::array();
    for (const StrainState& p : c.points) points.push_back(state_json(p));
    Json first_yield = nullptr;
    if (c.first_yield.found) {
        // Same keys as a point, with the cause added as the last one.
        first_yield = state_json(c.first_yield.state);
        first_yield["by"] = c.first_yield.by_concrete ? "concrete at 0.002" : "steel at fy";
    }
    Json ideal = nullptr;
    // By the definition text the elastic line ends at Mn, so Mn 300 kNm with a stiffness of 30000
    // kNm2 puts phi_y at 0.01 per m.
    if (c.ideal.valid)
        ideal = {{"definition", "elastic line through first yield to Mn, plateau to phi_u, equal areas"},
                 {"stiffness_kNm2", c.ideal.stiffness},
                 {"Mn_kNm", c.ideal.Mn},
                 {"phi_y_per_m", c.ideal.phi_y},
                 {"phi_u_per_m", c.ideal.phi_u},
                 {"ductility", c.ideal.ductility}};
    return {{"laws", laws_json(c)},
            {"direction_angle_deg", c.settings.direction.angle_deg},
            {"negative", c.settings.direction.negative},
            {"axial_force_kN", c.settings.axial_force},
            {"steps", c.settings.steps},
            {"limit", limit_event_key(c.event)},
            {"limit_text", limit_event_text(c.event)},
            {"first_yield", first_yield},
            {"peak_M_kNm", c.peak_moment},
            {"ultimate", state_json(c.ultimate())},
            {"idealisation", ideal},
            {"solves", c.solves},
            {"passes", c.passes},
            {"points", points}};
}

}  // namespace nuv::cli
