#include "model/section_state.h"

#include <cmath>
#include <utility>

namespace nuv {

namespace {

// What is not the section: it stays as the user has it when a state is put
// back.
void keep_view_and_settings(Model& to, const Model& from) {
    to.PM_STEPS = from.PM_STEPS;
    to.MM_STEPS = from.MM_STEPS;
    to.DESIGN_CODE = from.DESIGN_CODE;
    to.DISP_FLAG = from.DISP_FLAG;
    to.MESH_COLOR_MODE = from.MESH_COLOR_MODE;
    to.VIEW_X0 = from.VIEW_X0;
    to.VIEW_Y0 = from.VIEW_Y0;
    to.VIEW_SCALE = from.VIEW_SCALE;
    to.OPERATION = from.OPERATION;
    to.DRAG_X0 = from.DRAG_X0;
    to.DRAG_Y0 = from.DRAG_Y0;
    to.DRAG_X1 = from.DRAG_X1;
    to.DRAG_Y1 = from.DRAG_Y1;
    to.MOUSE_X = from.MOUSE_X;
    to.MOUSE_Y = from.MOUSE_Y;
}

// Exact, but a NaN equals a NaN: a value that did not change is the same.
bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool same(const TPOS& a, const TPOS& b) { return same(a.X, b.X) && same(a.Y, b.Y); }

bool same(const TBAR& a, const TBAR& b) { return same(a.X, b.X) && same(a.Y, b.Y) && same(a.DB, b.DB); }

bool same(const TNODE& a, const TNODE& b) { return same(a.PX, b.PX) && same(a.PY, b.PY) && a.USED == b.USED; }

bool same(const TSHELL& a, const TSHELL& b) {
    return same(a.AX, b.AX) && same(a.AY, b.AY) && same(a.BX, b.BX) && same(a.BY, b.BY) && same(a.CX, b.CX) &&
           same(a.CY, b.CY) && a.P1 == b.P1 && a.P2 == b.P2 && a.P3 == b.P3 && same(a.OX, b.OX) && same(a.OY, b.OY) &&
           a.USED == b.USED && same(a.AREA, b.AREA) && a.MAT == b.MAT && a.MATTY == b.MATTY;
}

// Without STRESS and EPS, which every solve writes back.
bool same(const TFIB& a, const TFIB& b) {
    for (int k = 1; k <= 4; ++k)
        if (!same(a.POS[k], b.POS[k])) return false;
    return same(a.X, b.X) && same(a.Y, b.Y) && same(a.X1, b.X1) && same(a.Y1, b.Y1) && same(a.AREA, b.AREA) &&
           same(a.DB, b.DB) && a.TY == b.TY && a.MAT == b.MAT && a.SHAPE == b.SHAPE && same(a.E, b.E) &&
           same(a.FC, b.FC) && same(a.EPS_0, b.EPS_0) && same(a.FY1, b.FY1);
}

bool same(const TCFIB& a, const TCFIB& b) { return same(a.X, b.X) && same(a.Y, b.Y); }

bool same(const TMAT& a, const TMAT& b) {
    return same(a.FCU, b.FCU) && same(a.EC, b.EC) && same(a.EPS_0, b.EPS_0) && same(a.FC, b.FC) && a.NAME == b.NAME &&
           same(a.EPS_CU, b.EPS_CU) && same(a.FY1, b.FY1) && same(a.FY, b.FY) && same(a.ES, b.ES) &&
           same(a.RF, b.RF) && a.RV == b.RV && a.GV == b.GV && a.BV == b.BV;
}

// Without LOAD_FRACTION, which a check writes back.
bool same(const TFORCE& a, const TFORCE& b) {
    return same(a.P, b.P) && same(a.MX, b.MX) && same(a.MY, b.MY) && a.COMB_NAME == b.COMB_NAME;
}

bool same(const TPOLYSHAPE& a, const TPOLYSHAPE& b);

// Elements first..last; one that neither list holds is the same.
template <class T>
bool same_range(const std::vector<T>& a, const std::vector<T>& b, int first, int last) {
    for (int i = first; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if ((k < a.size()) != (k < b.size())) return false;
        if (k < a.size() && !same(a[k], b[k])) return false;
    }
    return true;
}

// The vertices 0..NPOINT: the file writes the spare element too.
bool same(const TPOLYSHAPE& a, const TPOLYSHAPE& b) {
    return a.NPOINT == b.NPOINT && same_range(a.PT, b.PT, 0, a.NPOINT) && same(a.CX, b.CX) && same(a.CY, b.CY) &&
           same(a.GAREA, b.GAREA);
}

// A 1-based list and its count.
template <class T>
bool same_list(const std::vector<T>& a, int na, const std::vector<T>& b, int nb) {
    return na == nb && same_range(a, b, 1, na);
}

template <class T>
std::size_t list_bytes(const std::vector<T>& v) {
    return v.size() * sizeof(T);
}

std::size_t list_bytes(const std::vector<TPOLYSHAPE>& v) {
    std::size_t n = v.size() * sizeof(TPOLYSHAPE);
    for (const TPOLYSHAPE& p : v) n += list_bytes(p.PT);
    return n;
}

std::size_t list_bytes(const std::vector<TMAT>& v) {
    std::size_t n = v.size() * sizeof(TMAT);
    for (const TMAT& mat : v) n += mat.NAME.size();
    return n;
}

std::size_t list_bytes(const std::vector<TFORCE>& v) {
    std::size_t n = v.size() * sizeof(TFORCE);
    for (const TFORCE& f : v) n += f.COMB_NAME.size();
    return n;
}

}  // namespace

SectionState capture_section(const Model& m) { return {m}; }

void restore_section(Model& m, const SectionState& state) {
    Model restored = state.model;
    keep_view_and_settings(restored, m);
    m = std::move(restored);
}

bool same_section(const Model& m, const SectionState& state) {
    const Model& s = state.model;
    return m.USE_CONC == s.USE_CONC && m.USE_REBAR == s.USE_REBAR && m.USE_STEEL == s.USE_STEEL &&
           m.USE_COVER == s.USE_COVER && m.MESH_SIZE_TEXT == s.MESH_SIZE_TEXT && m.MESHER == s.MESHER &&
           same(m.MESH_SIZE, s.MESH_SIZE) && same(m.MESH_SIZE_INPUT, s.MESH_SIZE_INPUT) && same(m.CONC_POLY, s.CONC_POLY) &&
           same_list(m.STEEL_SEC, m.NSTEELSEC, s.STEEL_SEC, s.NSTEELSEC) &&
           same_list(m.OPEN_SEC, m.NOPENING, s.OPEN_SEC, s.NOPENING) &&
           same_list(m.REBAR_POLY, m.NREBARPOLY, s.REBAR_POLY, s.NREBARPOLY) &&
           same_list(m.BAR, m.NBAR, s.BAR, s.NBAR) && same_list(m.CONC_MAT, m.NCONCMAT, s.CONC_MAT, s.NCONCMAT) &&
           same_list(m.COVER_MAT, m.NCOVERMAT, s.COVER_MAT, s.NCOVERMAT) &&
           same_list(m.STEEL_MAT, m.NSTEELMAT, s.STEEL_MAT, s.NSTEELMAT) &&
           same_list(m.FORCE, m.NFORCE, s.FORCE, s.NFORCE) &&
           same_list(m.GRID_NODE, m.NGRIDNODE, s.GRID_NODE, s.NGRIDNODE) &&
           same_list(m.CONC_NODE, m.NCONCNODE, s.CONC_NODE, s.NCONCNODE) &&
           same_list(m.STEEL_NODE, m.NSTEELNODE, s.STEEL_NODE, s.NSTEELNODE) &&
           same_list(m.KEY_NODE, m.NKEYNODE, s.KEY_NODE, s.NKEYNODE) &&
           same_list(m.MESH_NODE, m.NMESHNODE, s.MESH_NODE, s.NMESHNODE) &&
           same_list(m.SHELL, m.NSHELL, s.SHELL, s.NSHELL) && same_list(m.FIB, m.NFIB, s.FIB, s.NFIB) &&
           same_list(m.CFIB, m.NCFIB, s.CFIB, s.NCFIB);
}

std::size_t section_state_bytes(const SectionState& state) {
    const Model& s = state.model;
    return sizeof(SectionState) + list_bytes(s.CONC_POLY.PT) + list_bytes(s.STEEL_SEC) + list_bytes(s.OPEN_SEC) +
           list_bytes(s.REBAR_POLY) + list_bytes(s.BAR) + list_bytes(s.GRID_NODE) + list_bytes(s.CONC_NODE) +
           list_bytes(s.STEEL_NODE) + list_bytes(s.KEY_NODE) + list_bytes(s.MESH_NODE) + list_bytes(s.SHELL) +
           list_bytes(s.FIB) + list_bytes(s.CFIB) + list_bytes(s.CONC_MAT) + list_bytes(s.COVER_MAT) +
           list_bytes(s.STEEL_MAT) + list_bytes(s.FORCE) + s.MESH_SIZE_TEXT.size() + list_bytes(s.SEL_BAR.items) +
           list_bytes(s.SEL_MESH.items);
}

}  // namespace nuv
