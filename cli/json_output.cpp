/*
 * Converts models, curves and check results into JSON and sends the finished document on its way.
 * A command starts from json_document, adds the part for its analysis and ends with emit_json,
 * which appends the convergence flag and the warnings. The converters copy numbers without
 * rounding. They differ in where their arrays start, so the index base has to be checked before
 * any loop is changed.
 */
#include "json_output.h"

#include "mesh/kind_areas.h"
#include "mesh/mesh_area_check.h"
#include "model/grade_names.h"
#include "reports/convergence_notes.h"

namespace nuv::cli {

namespace {

const char* grade_key(GradeKind kind) {
    switch (kind) {
        case GradeKind::Concrete: return "concrete";
        case GradeKind::Cover: return "cover";
        case GradeKind::Rebar: return "rebar";
        case GradeKind::Steel: break;
    }
    return "steel";
}

// Entry i of a per-point count, 0 where the run kept none.
int entry(const std::vector<int>& counts, size_t i) { return i < counts.size() ? counts[i] : 0; }

// Whether entry i (1-based, as the curves number their points) is listed.
bool listed(const std::vector<int>& points, int i) {
    // A linear search, run once or twice for each point written.
    for (int p : points)
        if (p == i) return true;
    return false;
}

// Each fibre kind's area against its polygons' (bars as full circles).
Json area_check_json(const Model& m) {
    const KindAreas fibres = fibre_kind_areas(m);
    const KindAreas polygons = polygon_kind_areas(m);
    Json kinds = Json::array();
    for (int kind = kCoreConcrete; kind <= kCoverConcrete; ++kind)
        kinds.push_back({{"kind", fibre_kind_name(kind)},
                         {"fibre_area_mm2", fibres[kind]},
                         {"polygon_area_mm2", polygons[kind]}});
    // The flag is true when no kind is reported as a mismatch; the tolerance is given beside it so
    // that a reader can judge the areas.
    return {{"kinds", kinds}, {"within_tolerance", fibre_area_mismatches(m).empty()}, {"tolerance", kFibreAreaTolerance}};
}

}  // namespace

Json json_document(const CommandContext& ctx, const std::string& section, const Model& m) {
    Json grades = Json::object();
    // The stored choice is a position in the kind's name list, and at() throws if it lies past the
    // end instead of reading beyond the list.
    for (const GradeKind kind : kGradeKinds)
        grades[grade_key(kind)] = grade_names(kind).at(static_cast<size_t>(grade_choice(m, kind)));
    Json doc;
    doc["command"] = ctx.name;
    doc["section"] = section;
    doc["settings"] = {{"mesh_size_mm", m.MESH_SIZE}, {"mesher", mesher_key(m.MESHER)}, {"grades", grades}};
    return doc;
}

Json json_document(const CommandContext& ctx, const std::string& section, const Model& m,
                   const AnalysisOptions& options) {
    // Extends the shorter head, so both forms agree on the common settings.
    Json doc = json_document(ctx, section, m);
    doc["settings"]["pm_steps"] = m.PM_STEPS;
    doc["settings"]["mm_steps"] = m.MM_STEPS;
    doc["settings"]["solver"] = options.solver == SolverKind::kPlain ? "plain" : "fast";
    return doc;
}

Json mesh_json(const Model& m) {
    return {{"section_area_mm2", m.SEC_AREA},
            {"rebar_area_mm2", m.REBAR_AREA},
            {"steel_area_mm2", m.STEEL_AREA},
            {"rebar_ratio_pct", m.REBAR_RATIO},
            {"steel_ratio_pct", m.STEEL_RATIO},
            {"fibres", m.NFIB},
            {"control_points", m.NCFIB},
            {"area_check", area_check_json(m)}};
}

Json pm_json(const PmCurve& curve) {
    Json points = Json::array();
    // Slot 0 of the arrays is skipped and the last index is included: with 3 points, slots 1, 2
    // and 3 are read, so each array needs one entry more than the point count.
    for (int i = 1; i <= curve.point_count(); ++i)
        points.push_back({{"P_kN", curve.PM_P[i]},
                          {"Mx_kNm", curve.PM_MX[i]},
                          {"My_kNm", curve.PM_MY[i]},
                          {"M_kNm", curve.PM_M[i]},
                          {"converged", !listed(curve.unconverged, i)},
                          {"passes", entry(curve.passes, i)}});
    return {{"angle_deg", curve.ANG}, {"P_max_kN", curve.P_MAX}, {"P_min_kN", curve.P_MIN}, {"points", points}};
}

Json mm_json(const MmCurve& curve) {
    Json points = Json::array();
    // Unlike the P-M loop this one starts at slot 0, and the same index looks up the convergence
    // and the passes. A point without its own axial force in MM_P gets the force of the whole
    // curve.
    for (size_t i = 0; i < curve.MM_MX.size(); ++i)
        points.push_back({{"P_kN", i < curve.MM_P.size() ? curve.MM_P[i] : curve.AXIAL_FORCE},
                          {"Myy_kNm", curve.MM_MX[i]},
                          {"Mzz_kNm", curve.MM_MY[i]},
                          {"converged", !listed(curve.unconverged, static_cast<int>(i))},
                          {"passes", entry(curve.passes, i)}});
    return {{"axial_force_kN", curve.AXIAL_FORCE}, {"points", points}};
}

Json m_phi_json(const MPhiCurve& curve) {
    Json points = Json::array();
    // The moments set the count, so MPHI_PHI must be at least as long; its index is not checked.
    for (size_t i = 0; i < curve.MPHI_M.size(); ++i)
        points.push_back({{"M_kNm", curve.MPHI_M[i]},
                          {"phi_per_m", curve.MPHI_PHI[i]},
                          {"converged", !listed(curve.unconverged, static_cast<int>(i))},
                          {"passes", entry(curve.passes, i)}});
    return {{"direction_angle_deg", curve.direction_angle}, {"points", points}};
}

Json pmm_json(const PmmSurface& surface) {
    Json curves = Json::array();
    // The list of unconverged points has one entry per curve and so gives the number of rows. Rows
    // count from 0, but the points within a row count from 1.
    for (size_t row = 0; row < surface.unconverged.size(); ++row) {
        Json points = Json::array();
        for (int i = 1; i <= surface.point_count(); ++i)
            points.push_back({{"P_kN", surface.PMM_P[row][i]},
                              {"Mx_kNm", surface.PMM_MX[row][i]},
                              {"My_kNm", surface.PMM_MY[row][i]},
                              {"converged", !listed(surface.unconverged[row], i)}});
        // The angle is not stored but follows from the row, at 30 degrees a step: row 3 is the
        // curve at 90.
        curves.push_back({{"angle_deg", 30 * static_cast<int>(row)}, {"points", points}});
    }
    return {{"curves", curves}};
}

Json check_json(const Model& m, const MemberCheckOutcome& outcome) {
    Json combinations = Json::array();
    // Combinations count from 1 in the model, the fractions and both point lists, but the passes
    // count from 0, hence i - 1. A combination in the failed list is neither solved nor converged;
    // one only in the unconverged list is solved but not converged.
    for (int i = 1; i <= m.NFORCE; ++i) {
        const TFORCE& f = m.FORCE[i];
        combinations.push_back({{"no", i},
                                {"name", f.COMB_NAME},
                                {"P_kN", f.P},
                                {"Mx_kNm", f.MX},
                                {"My_kNm", f.MY},
                                {"load_fraction", outcome.fraction(i)},
                                {"solved", !listed(outcome.failed, i)},
                                {"converged", !listed(outcome.unconverged, i) && !listed(outcome.failed, i)},
                                {"passes", entry(outcome.passes, static_cast<size_t>(i - 1))}});
    }
    const CheckMinima& minima = outcome.minima;
    Json doc = {{"minima", {{"P_kN", minima.K_P}, {"Mx_kNm", minima.K_MX}, {"My_kNm", minima.K_MY}}},
                {"combinations", combinations}};
    // CRIT_COMB counts from 1 and the JSON array from 0, so combination 3 is element 2. The test
    // comes first because there may be no critical combination, and then the key is left out. The
    // entry is a copy of the one in the list.
    if (outcome.names_critical(m.NFORCE)) doc["critical"] = combinations[outcome.CRIT_COMB - 1];
    return doc;
}

void emit_json(CommandContext& ctx, const OutputOptions& options, Json document, const RecordingMessages& messages,
               const std::vector<std::string>& unconverged) {
    Json warnings = Json::array();
    for (const std::string& text : messages.distinct()) warnings.push_back(text);
    for (const std::string& text : unconverged) warnings.push_back(text);
    // Only convergence lines turn this false; other messages appear as warnings and leave it true.
    document["converged"] = unconverged.empty();
    document["warnings"] = warnings;
    // A caller that set ctx.document receives the document itself and nothing is printed here. It
    // is moved, so it must not be used after this point.
    if (ctx.document)
        *ctx.document = std::move(document);
    else
        emit_output(ctx, options, document.dump(2) + "\n");
    // Reported in both cases, in addition to the copy inside the document.
    report_warnings(ctx, messages, unconverged);
}

}  // namespace nuv::cli
