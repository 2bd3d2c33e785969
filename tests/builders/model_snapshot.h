/*
 * Writes a model as one string, so that a single comparison covers outlines, lists, bars,
 * selection count and view scale. Numbers are printed with 17 significant digits, enough to tell
 * any two different finite doubles apart.
 */
#pragma once
// A text picture of everything a builder may touch, to show that a refused
// build leaves the model exactly as it was.

#include <cstdio>
#include <string>

#include "model/model.h"

namespace nuv::testing {

inline std::string snapshot_polygon(const TPOLYSHAPE& p) {
    std::string s = "n=" + std::to_string(p.NPOINT);
    char buf[96];
    // Goes over the whole vector and not just NPOINT points, so spare slots behind the last vertex
    // are compared too.
    for (const TPOS& q : p.PT) {
        std::snprintf(buf, sizeof buf, " (%.17g,%.17g)", q.X, q.Y);
        s += buf;
    }
    std::snprintf(buf, sizeof buf, " c=(%.17g,%.17g) a=%.17g", p.CX, p.CY, p.GAREA);
    return s + buf + "\n";
}

inline std::string snapshot(const Model& m) {
    std::string s = "conc " + snapshot_polygon(m.CONC_POLY);
    // Prints the counter beside the vector's size: the lists are counted from 1 and hold one slot
    // more, and a change to either alone must show.
    auto list = [&](const char* what, const std::vector<TPOLYSHAPE>& v, int n) {
        s += std::string(what) + " " + std::to_string(n) + "/" + std::to_string(v.size()) + "\n";
        for (const TPOLYSHAPE& p : v) s += snapshot_polygon(p);
    };
    list("steel", m.STEEL_SEC, m.NSTEELSEC);
    list("open", m.OPEN_SEC, m.NOPENING);
    list("core", m.REBAR_POLY, m.NREBARPOLY);
    char buf[128];
    s += "bars " + std::to_string(m.NBAR) + "/" + std::to_string(m.BAR.size()) + "\n";
    for (const TBAR& b : m.BAR) {
        std::snprintf(buf, sizeof buf, "(%.17g,%.17g,%.17g)", b.X, b.Y, b.DB);
        s += buf;
    }
    std::snprintf(buf, sizeof buf, "\nfib %d cfib %d shell %d selbar %d sec=(%.17g,%.17g) scale=%.17g", m.NFIB,
                  m.NCFIB, m.NSHELL, m.SEL_BAR.count, m.SEC_CX, m.SEC_CY, m.VIEW_SCALE);
    return s + buf;
}

}  // namespace nuv::testing
