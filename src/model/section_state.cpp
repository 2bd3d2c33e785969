/*
 * Copies the section part of a model and its bar picks into a value, puts them back, compares a
 * model with such a copy and estimates the copy's size. The comparison works down from lists to
 * elements through the overloads of same, and the estimate likewise through list_bytes. Counts
 * decide which list elements are compared, so leftovers past a count make no difference, while the
 * estimate takes whole vectors.
 */
#include "model/section_state.h"

#include <cmath>
#include <utility>

namespace nuv {

namespace {

// Exact, but a NaN equals a NaN: a value that did not change is the same.
bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool same(const TPOS& a, const TPOS& b) { return same(a.X, b.X) && same(a.Y, b.Y); }

bool same(const TBAR& a, const TBAR& b) { return same(a.X, b.X) && same(a.Y, b.Y) && same(a.DB, b.DB); }

// FCU and FY1 count here although the section file has no field for them, so a change in either
// makes the sections differ.
bool same(const TMAT& a, const TMAT& b) {
    return same(a.FCU, b.FCU) && same(a.EC, b.EC) && same(a.EPS_0, b.EPS_0) && same(a.FC, b.FC) && a.NAME == b.NAME &&
           same(a.EPS_CU, b.EPS_CU) && same(a.FY1, b.FY1) && same(a.FY, b.FY) && same(a.ES, b.ES) &&
           same(a.RF, b.RF) && a.RV == b.RV && a.GV == b.GV && a.BV == b.BV && a.HARDENING == b.HARDENING;
}

bool same(const TFORCE& a, const TFORCE& b) {
    return same(a.P, b.P) && same(a.MX, b.MX) && same(a.MY, b.MY) && a.COMB_NAME == b.COMB_NAME;
}

// Declared ahead of same_range because the two need each other: a template call finds overloads in
// an unnamed namespace only if they are declared before the template.
bool same(const TPOLYSHAPE& a, const TPOLYSHAPE& b);

// Elements first..last; one that neither list holds is the same.
template <class T>
bool same_range(const std::vector<T>& a, const std::vector<T>& b, int first, int last) {
    for (int i = first; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // An element held by one list only is a difference. With last = 3 and sizes 4 and 3, index
        // 3 exists in a alone and the result is false.
        if ((k < a.size()) != (k < b.size())) return false;
        if (k < a.size() && !same(a[k], b[k])) return false;
    }
    return true;
}

// The vertices 0..NPOINT: the file writes the spare element too.
bool same(const TPOLYSHAPE& a, const TPOLYSHAPE& b) {
    // NPOINT is known to be equal before the range is walked, so one last index serves both
    // polygons. With NPOINT 0, element 0 is still compared.
    return a.NPOINT == b.NPOINT && same_range(a.PT, b.PT, 0, a.NPOINT) && same(a.CX, b.CX) && same(a.CY, b.CY) &&
           same(a.GAREA, b.GAREA);
}

// A 1-based list and its count.
template <class T>
bool same_list(const std::vector<T>& a, int na, const std::vector<T>& b, int nb) {
    // Element 0 is not compared. Two counts of 0 give the empty range 1..0, so the lists match
    // whatever they hold.
    return na == nb && same_range(a, b, 1, na);
}

// Enough for elements that own no heap memory; the overloads below add what their elements own. It
// counts size, not capacity.
template <class T>
std::size_t list_bytes(const std::vector<T>& v) {
    return v.size() * sizeof(T);
}

std::size_t list_bytes(const std::vector<TPOLYSHAPE>& v) {
    std::size_t n = v.size() * sizeof(TPOLYSHAPE);
    for (const TPOLYSHAPE& p : v) n += list_bytes(p.PT);
    return n;
}

// A short name may be stored inside the string object and so be counted twice, which an estimate
// can bear.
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

SectionState capture_section(const Model& m) { return {static_cast<const SectionData&>(m), m.SEL_BAR}; }

// Assigning through the base reference replaces the SectionData members only; what Model adds
// keeps its values, except SEL_BAR, which is set separately.
void restore_section(Model& m, const SectionState& state) {
    static_cast<SectionData&>(m) = state.section;
    m.SEL_BAR = state.SEL_BAR;
}

// The bar picks are not compared, so a model that differs from the state in its selection alone
// still counts as the same section.
bool same_section(const Model& m, const SectionState& state) {
    const SectionData& s = state.section;
    return m.USE_CONC == s.USE_CONC && m.USE_REBAR == s.USE_REBAR && m.USE_STEEL == s.USE_STEEL &&
           m.USE_COVER == s.USE_COVER && m.MESH_SIZE_TEXT == s.MESH_SIZE_TEXT && m.MESHER == s.MESHER &&
           same(m.CONC_POLY, s.CONC_POLY) && same_list(m.STEEL_SEC, m.NSTEELSEC, s.STEEL_SEC, s.NSTEELSEC) &&
           same_list(m.OPEN_SEC, m.NOPENING, s.OPEN_SEC, s.NOPENING) &&
           same_list(m.REBAR_POLY, m.NREBARPOLY, s.REBAR_POLY, s.NREBARPOLY) &&
           same_list(m.BAR, m.NBAR, s.BAR, s.NBAR) && m.TRANSVERSE == s.TRANSVERSE && same_list(m.CONC_MAT, m.NCONCMAT, s.CONC_MAT, s.NCONCMAT) &&
           same_list(m.COVER_MAT, m.NCOVERMAT, s.COVER_MAT, s.NCOVERMAT) &&
           same_list(m.STEEL_MAT, m.NSTEELMAT, s.STEEL_MAT, s.NSTEELMAT) &&
           same_list(m.FORCE, m.NFORCE, s.FORCE, s.NFORCE);
}

std::size_t section_state_bytes(const SectionState& state) {
    const SectionData& s = state.section;
    // The sizeof already covers the fixed members, CONC_POLY included, so only that polygon's
    // points are added.
    return sizeof(SectionState) + list_bytes(s.CONC_POLY.PT) + list_bytes(s.STEEL_SEC) + list_bytes(s.OPEN_SEC) +
           list_bytes(s.REBAR_POLY) + list_bytes(s.BAR) + list_bytes(s.CONC_MAT) + list_bytes(s.COVER_MAT) +
           list_bytes(s.STEEL_MAT) + list_bytes(s.FORCE) + s.MESH_SIZE_TEXT.size() + list_bytes(state.SEL_BAR.items);
}

}  // namespace nuv
