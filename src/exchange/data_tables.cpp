/*
 * Turns the model, the load check and computed curves into tables of formatted text. The fixed
 * node list gives each index its caption and sheet name, and model_table passes the index on to
 * the builder of that table. A builder starts with caption and headers, then appends one row per
 * item with its cells in header order. Most of the model's lists and the P-M curve are read from
 * element 1, whereas polygon points and the Mx-My curve start at 0. No curve is computed here; the
 * caller brings it.
 */
#include "exchange/data_tables.h"

#include <cmath>

#include "common/format.h"
#include "model/mesh_revision.h"

namespace nuv {

// An entry's position must equal its index, because has_table and table look nodes up by position
// while table_index_of_sheet returns the stored index. The sheet names are compared as they stand,
// so changing the spelling of one changes which text finds the table.
const TableNode kTableNodes[kTableNodeCount] = {
    {0, "Section Model", 0, nullptr},
    {1, "Concrete Section Information", 1, "Concrete_Section"},
    {2, "Cover Line", 1, "Cover Line"},
    {3, "Steel Section Information", 1, "Steel_Section"},
    {4, "Rebars Properties", 1, "Rebars_Information"},
    {5, "Opening Properties", 1, "Opening_Information"},
    {6, "Mesh Information", 1, "Mehs_Information"},
    {7, "Material", 0, nullptr},
    {8, "Concrete", 1, "Concrete_Material"},
    {9, "Steel", 1, "Steel_Material"},
    {10, "ConcCover", 1, "Cover_Material"},
    {11, "Loading", 0, "Loading"},
    {12, "Analysis Result", 0, nullptr},
    {13, "P-Mx Curve", 1, "P_Mx_Curve"},
    {14, "P-My Curve", 1, "P_My_Curve"},
    {15, "P-M(ang)Curve", 1, "P_Ma_Curve"},
    {16, "Mx-My Curve", 1, "Mx_My_Curve"},
    {17, "M-Phi to Failure", 1, "M_Phi_Failure"},
    {18, "M-Phi Failure Values", 1, "M_Phi_Failure_Values"},
};

DataTable cleared_table() { return DataTable{"", {" ", " ", " "}, {}}; }

// Tests the sheet name and not the level: node 11 is at the top level and still has a table, while
// nodes 0, 7 and 12 are mere groups. The range is checked first, so any int may be passed.
bool has_table(int index) { return index >= 0 && index < kTableNodeCount && kTableNodes[index].sheet != nullptr; }

std::optional<int> table_index_of_sheet(const std::string& sheet) {
    // Groups have a null sheet, which must be ruled out before the string comparison.
    for (const TableNode& node : kTableNodes)
        if (node.sheet != nullptr && sheet == node.sheet) return node.index;
    return std::nullopt;
}

DataCell int_cell(long long value) { return {format_int(value), true}; }
// The flag follows the value, not the text, so an infinity or NaN is still shown but not treated
// as a number.
DataCell fixed_cell(double value, int decimals) { return {format_fixed(value, decimals), std::isfinite(value)}; }
DataCell text_cell(const std::string& text) { return {text, false}; }

namespace {

// Uses the index unchecked, so it has to be a valid node position.
DataTable table(int index, std::vector<std::string> headers) {
    return DataTable{kTableNodes[index].caption, std::move(headers), {}};
}

// Points numbered from 0 within each polygon; `numbered` adds the polygon
// number (from 1) in front.
void add_polygon_rows(DataTable& t, const std::vector<TPOLYSHAPE>& polys, int count, bool numbered) {
    // Polygons run from 1 to `count`, their points from 0. A closed square stored with 5 points
    // gives rows 0 to 4, the last repeating the first.
    for (int s = 1; s <= count; ++s)
        for (int i = 0; i < polys[s].NPOINT; ++i) {
            std::vector<DataCell> row;
            if (numbered) row.push_back(int_cell(s));
            row.insert(row.end(), {int_cell(i), fixed_cell(polys[s].PT[i].X, 3), fixed_cell(polys[s].PT[i].Y, 3)});
            t.rows.push_back(std::move(row));
        }
}

DataTable concrete_section(const Model& m) {
    DataTable t = table(1, {"NUM", "X", "Y"});
    for (int i = 0; i < m.CONC_POLY.NPOINT; ++i)
        t.rows.push_back({int_cell(i), fixed_cell(m.CONC_POLY.PT[i].X, 3), fixed_cell(m.CONC_POLY.PT[i].Y, 3)});
    return t;
}

DataTable polygons(const Model& m, int index) {
    // The cover line table has no polygon number, so with several polygons the NUM column simply
    // starts again at 0 for each.
    if (index == 2) {
        DataTable t = table(index, {"NUM", "X", "Y"});
        add_polygon_rows(t, m.REBAR_POLY, m.NREBARPOLY, false);
        return t;
    }
    DataTable t = table(index, {"SEC", "NUM", "X", "Y"});
    if (index == 3) add_polygon_rows(t, m.STEEL_SEC, m.NSTEELSEC, true);
    else add_polygon_rows(t, m.OPEN_SEC, m.NOPENING, true);
    return t;
}

DataTable rebars(const Model& m) {
    DataTable t = table(4, {"NUM", "X", "Y", "Dia"});
    for (int k = 1; k <= m.NBAR; ++k) {
        const TBAR& b = m.BAR[k];
        t.rows.push_back({int_cell(k), fixed_cell(b.X, 3), fixed_cell(b.Y, 3), fixed_cell(b.DB, 2)});
    }
    return t;
}

DataTable fibres(const Model& m) {
    // Comes before any row is built, so that fibres are listed only once the mesh check has let
    // them through.
    require_current_mesh(m, m);
    DataTable t = table(6, {"NUM", "X", "Y", "Area", "Type", "Mat"});
    for (int k = 1; k <= m.NFIB; ++k) {
        const TFIB& f = m.FIB[k];
        t.rows.push_back({int_cell(k), fixed_cell(f.X, 3), fixed_cell(f.Y, 3), fixed_cell(f.AREA, 2), int_cell(f.TY),
                          int_cell(f.MAT)});
    }
    return t;
}

// Serves concrete and cover materials alike; the index selects the caption, and the caller must
// pass the list and count that belong to it.
DataTable concrete_materials(int index, const std::vector<TMAT>& mats, int count) {
    DataTable t = table(index, {"NUM", "Name", "Ec", "fc", "eps_0", "eps_cu"});
    for (int k = 1; k <= count; ++k) {
        const TMAT& c = mats[k];
        t.rows.push_back({int_cell(k), text_cell(c.NAME), fixed_cell(c.EC, 0), fixed_cell(c.FC, 2),
                          fixed_cell(c.EPS_0, 5), fixed_cell(c.EPS_CU, 5)});
    }
    return t;
}

DataTable steel_materials(const Model& m) {
    DataTable t = table(9, {"NUM", "Name", "Es", "fy"});
    for (int k = 1; k <= m.NSTEELMAT; ++k) {
        const TMAT& s = m.STEEL_MAT[k];
        t.rows.push_back({int_cell(k), text_cell(s.NAME), fixed_cell(s.ES, 0), fixed_cell(s.FY, 1)});
    }
    return t;
}

// Until a check of this list has run the load fractions are left blank:
// zeros there would read as results.
DataTable loading(const Model& m, const std::optional<MemberCheckOutcome>& check) {
    DataTable t = table(11, {"NUM", "LoadComb", "P", "Mx", "My", "LoadFraction"});
    // An outcome is used only if it accepts the present number of loads; otherwise the whole
    // column stays blank, not just some rows.
    const bool checked = check && check->names_critical(m.NFORCE);
    for (int k = 1; k <= m.NFORCE; ++k) {
        const TFORCE& f = m.FORCE[k];
        t.rows.push_back({int_cell(k), text_cell(f.COMB_NAME), fixed_cell(f.P, 3), fixed_cell(f.MX, 3),
                          fixed_cell(f.MY, 3), checked ? fixed_cell(check->fraction(k), 3) : text_cell("")});
    }
    return t;
}

}  // namespace

// Indices with no case here, such as the groups and the curve tables from 13 on, end in the
// cleared table, so an unsuitable index needs no check by the caller.
DataTable model_table(const Model& m, const std::optional<MemberCheckOutcome>& check, int index) {
    switch (index) {
    case 1: return concrete_section(m);
    case 2:
    case 3:
    case 5: return polygons(m, index);
    case 4: return rebars(m);
    case 6: return fibres(m);
    case 8: return concrete_materials(8, m.CONC_MAT, m.NCONCMAT);
    case 9: return steel_materials(m);
    case 10: return concrete_materials(10, m.COVER_MAT, m.NCOVERMAT);
    case 11: return loading(m, check);
    default: return cleared_table();
    }
}

// The caption is a parameter because several nodes share this layout.
DataTable pm_curve_table(const PmCurve& curve, const std::string& caption) {
    DataTable t{caption, {"NUM", "Axial(P)", "Moment(M)"}, {}};
    for (int k = 1; k <= curve.point_count(); ++k)
        t.rows.push_back({int_cell(k), fixed_cell(curve.PM_P[k], 3), fixed_cell(curve.PM_M[k], 3)});
    return t;
}

DataTable mm_curve_table(const MmCurve& curve) {
    DataTable t = table(kMxMyCurveTable, {"NUM", "Moment(Mx)", "Moment(My)"});
    // Unlike the P-M curve, these arrays are used from element 0 and the numbering starts there
    // too. MM_MY must be at least as long as MM_MX, whose size sets the row count.
    for (std::size_t i = 0; i < curve.MM_MX.size(); ++i)
        t.rows.push_back({int_cell(static_cast<long long>(i)), fixed_cell(curve.MM_MX[i], 3),
                          fixed_cell(curve.MM_MY[i], 3)});
    return t;
}

}  // namespace nuv
