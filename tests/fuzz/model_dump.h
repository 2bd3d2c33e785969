/*
 * Turns a model into one string, either raw bytes for comparing or named values for reading, and
 * stops the run when a refused input has changed the model. The harness copies the model and takes
 * its raw dump before it calls a reader, builder or mesher, then hands the copy and the dump to
 * check_unchanged if the input is refused. dump_model walks the model in one fixed order and feeds
 * a ModelDump, whose calls return the object so that fields chain. The raw form carries no names,
 * so two dumps compare only if both were made in the same form.
 */
#pragma once
// Every field of a model as bytes, so that two dumps are equal exactly when
// the models are: a refused input must leave all of it, derived values and
// the unused elements included, as it was. The raw dump is quick to compare;
// the readable one (reals in hexadecimal) shows what differs.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/model.h"

namespace nuv::fuzz {

// Appends to one growing string, with the form chosen once at construction. The overloads pick the
// encoding from the field's type, so a field that changes type also changes its raw bytes.
class ModelDump {
public:
    explicit ModelDump(bool readable) : readable_(readable) {}
    std::string text;

    // Raw bytes tell 0.0 from -0.0 and let a NaN equal itself, which == on doubles would not. %a
    // loses no digits of a finite value, so a difference in the last bit still shows in the
    // readable form.
    ModelDump& operator()(const char* name, double v) {
        if (!readable_) return raw(v);
        char buf[64];
        std::snprintf(buf, sizeof buf, " %s=%a", name, v);
        text += buf;
        return *this;
    }
    ModelDump& operator()(const char* name, int v) {
        if (!readable_) return raw(v);
        text += std::string(" ") + name + "=" + std::to_string(v);
        return *this;
    }
    // Widened to int, so a flag takes sizeof(int) raw bytes. A char pointer passed as the value
    // would land here rather than in the string overload, because pointer to bool is a standard
    // conversion.
    ModelDump& operator()(const char* name, bool v) { return (*this)(name, v ? 1 : 0); }
    ModelDump& operator()(const char* name, const std::string& v) {
        // The length goes first so that neighbouring strings cannot trade characters unseen: "ab"
        // then "c" and "a" then "bc" would otherwise give the same bytes.
        if (!readable_) return raw(v.size()).append(v);
        text += std::string(" ") + name + "=[" + v + "]";
        return *this;
    }
    // Adds nothing to the raw form; the labels only break the readable dump into lines.
    ModelDump& line(const char* what) {
        if (readable_) text += std::string("\n") + what;
        return *this;
    }

    // Writes the vector's real size, not the model's own count, and then each element from index
    // 0. Elements past the count in use are therefore compared too, and one that moves from the
    // end of a list to the start of the next still changes the dump.
    template <typename T, typename F>
    void list(const char* what, const std::vector<T>& items, F&& each) {
        line(what)("size", static_cast<int>(items.size()));
        for (const T& item : items) each(line("-"), item);
    }

private:
    // Copies the object's bytes as they lie in memory, which suits the plain numbers passed here.
    // A struct with padding would bring in bytes of no fixed value, and equal models could then
    // differ.
    template <typename T>
    ModelDump& raw(const T& v) {
        char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        text.append(bytes, sizeof v);
        return *this;
    }
    ModelDump& append(const std::string& v) {
        text += v;
        return *this;
    }

    bool readable_;
};

// Goes through all of PT rather than stopping at NPOINT, so leftover points count as part of the
// state.
inline void dump_polygon(ModelDump& d, const TPOLYSHAPE& p) {
    d("NPOINT", p.NPOINT)("CX", p.CX)("CY", p.CY)("GAREA", p.GAREA);
    for (const TPOS& q : p.PT) d("X", q.X)("Y", q.Y);
}

inline void dump_node(ModelDump& d, const TNODE& n) { d("PX", n.PX)("PY", n.PY)("USED", n.USED); }

inline void dump_material(ModelDump& d, const TMAT& t) {
    d("FCU", t.FCU)("EC", t.EC)("EPS_0", t.EPS_0)("FC", t.FC)("NAME", t.NAME)("EPS_CU", t.EPS_CU)("FY1", t.FY1)(
        "FY", t.FY)("ES", t.ES)("RF", t.RF)("RV", t.RV)("GV", t.GV)("BV", t.BV);
    // The test guards the dereference; a material without HARDENING adds nothing here.
    if (t.HARDENING) d("EPS_SH", t.HARDENING->eps_sh)("EPS_SU", t.HARDENING->eps_su)("FSU_FY", t.HARDENING->fsu_ratio);
}

inline void dump_selection(ModelDump& d, const char* what, const Selection& s) {
    d.line(what)("count", s.count);
    for (int i : s.items) d("i", i);
}

// A field added to the model needs an entry here, or a refused input could change it without
// notice. The order is free as long as both dumps come from this same function.
inline std::string dump_model(const Model& m, bool readable = false) {
    ModelDump d(readable);
    dump_polygon(d.line("CONC_POLY"), m.CONC_POLY);
    d.list("STEEL_SEC", m.STEEL_SEC, dump_polygon);
    d.list("OPEN_SEC", m.OPEN_SEC, dump_polygon);
    d.list("REBAR_POLY", m.REBAR_POLY, dump_polygon);
    d.list("BAR", m.BAR, [](ModelDump& e, const TBAR& b) { e("X", b.X)("Y", b.Y)("DB", b.DB)("RS", b.RS)("RE", b.RE); });
    // These counts are stored apart from the vectors, so a reader could alter one and leave the
    // other; the list sizes above would not show that.
    d.line("counts")("NSTEELSEC", m.NSTEELSEC)("NOPENING", m.NOPENING)("NREBARPOLY", m.NREBARPOLY)("NBAR", m.NBAR);

    d.line("mesh")("MESH_SIZE", m.MESH_SIZE)("MESH_SIZE_INPUT", m.MESH_SIZE_INPUT)("XMIN", m.XMIN)("XMAX", m.XMAX)(
        "YMIN", m.YMIN)("YMAX", m.YMAX)("NGRIDNODE", m.NGRIDNODE)("NCONCNODE", m.NCONCNODE)("NSTEELNODE",
                                                                                            m.NSTEELNODE)(
        "NKEYNODE", m.NKEYNODE)("NMESHNODE", m.NMESHNODE)("NSHELL", m.NSHELL)("NFIB", m.NFIB)("NCFIB", m.NCFIB);
    d.list("GRID_NODE", m.GRID_NODE, dump_node);
    d.list("CONC_NODE", m.CONC_NODE, dump_node);
    d.list("STEEL_NODE", m.STEEL_NODE, dump_node);
    d.list("KEY_NODE", m.KEY_NODE, dump_node);
    d.list("MESH_NODE", m.MESH_NODE, dump_node);
    d.list("SHELL", m.SHELL, [](ModelDump& e, const TSHELL& s) {
        e("AX", s.AX)("AY", s.AY)("BX", s.BX)("BY", s.BY)("CX", s.CX)("CY", s.CY)("P1", s.P1)("P2", s.P2)("P3", s.P3)(
            "OX", s.OX)("OY", s.OY)("USED", s.USED)("AREA", s.AREA)("MAT", s.MAT)("MATTY", s.MATTY);
    });
    d.list("FIB", m.FIB, [](ModelDump& e, const TFIB& f) {
        e("X", f.X)("Y", f.Y)("X1", f.X1)("Y1", f.Y1)("STRESS", f.STRESS)("EPS", f.EPS)("AREA", f.AREA)("DB", f.DB)(
            "TY", f.TY)("MAT", f.MAT)("SHAPE", f.SHAPE)("E", f.E)("FC", f.FC)("EPS_0", f.EPS_0)("FY1", f.FY1);
        // The corner points follow the fibre's own values on the same readable line.
        for (const TPOS& p : f.POS) e("PX", p.X)("PY", p.Y);
    });
    d.list("CFIB", m.CFIB, [](ModelDump& e, const TCFIB& c) { e("X", c.X)("Y", c.Y)("EPS", c.EPS); });

    d.list("CONC_MAT", m.CONC_MAT, dump_material);
    d.list("COVER_MAT", m.COVER_MAT, dump_material);
    d.list("STEEL_MAT", m.STEEL_MAT, dump_material);
    d.line("choices")("NCONCMAT", m.NCONCMAT)("NCOVERMAT", m.NCOVERMAT)("NSTEELMAT", m.NSTEELMAT)("USE_CONC",
                                                                                                   m.USE_CONC)(
        "USE_REBAR", m.USE_REBAR)("USE_STEEL", m.USE_STEEL)("USE_COVER", m.USE_COVER)("MESH_SIZE_TEXT",
                                                                                        m.MESH_SIZE_TEXT);

    d.list("FORCE", m.FORCE, [](ModelDump& e, const TFORCE& f) {
        e("P", f.P)("MX", f.MX)("MY", f.MY)("COMB_NAME", f.COMB_NAME);
    });
    d.line("loads")("NFORCE", m.NFORCE);

    // Results computed from the section are compared as stored, not worked out again, so a refused
    // input that merely refreshed them would also be reported.
    d.line("derived")("SEC_AREA", m.SEC_AREA)("STEEL_AREA", m.STEEL_AREA)("REBAR_AREA", m.REBAR_AREA)(
        "STEEL_RATIO", m.STEEL_RATIO)("REBAR_RATIO", m.REBAR_RATIO)("STEEL_CX", m.STEEL_CX)("STEEL_CY", m.STEEL_CY)(
        "SEC_CX", m.SEC_CX)("SEC_CY", m.SEC_CY)("SEC_KIND", m.SEC_KIND);
    d.line("settings")("PM_STEPS", m.PM_STEPS)("MM_STEPS", m.MM_STEPS)("DESIGN_CODE", m.DESIGN_CODE)(
        "MESH_COLOR_MODE", m.MESH_COLOR_MODE);
    for (bool flag : m.DISP_FLAG) d("DISP_FLAG", flag);
    // View, drag and mouse state belong to the model as well, so a refused file may not move the
    // view.
    d.line("view")("VIEW_X0", m.VIEW_X0)("VIEW_Y0", m.VIEW_Y0)("VIEW_SCALE", m.VIEW_SCALE)("OPERATION", m.OPERATION)(
        "DRAG_X0", m.DRAG_X0)("DRAG_Y0", m.DRAG_Y0)("DRAG_X1", m.DRAG_X1)("DRAG_Y1", m.DRAG_Y1)("MOUSE_X", m.MOUSE_X)(
        "MOUSE_Y", m.MOUSE_Y);
    dump_selection(d, "SEL_BAR", m.SEL_BAR);
    dump_selection(d, "SEL_MESH", m.SEL_MESH);
    return d.text;
}

// A refused input must leave `m` as `before` was (`before_dump` is its raw
// dump).
inline void check_unchanged(const Model& m, const Model& before, const std::string& before_dump,
                            const std::string& promise) {
    // The usual case costs one raw dump and one string comparison. `before_dump` has to be the raw
    // form, since a readable one would never match.
    if (dump_model(m) == before_dump) return;
    // Only a mismatch pays for the two readable dumps, which is why the caller passes the earlier
    // model as well as its dump. NaNs that differ only in their payload bits can print alike here
    // although the raw bytes differ.
    std::fprintf(stderr, "\nBROKEN: %s\n--- before\n%s\n--- after\n%s\n", promise.c_str(),
                 dump_model(before, true).c_str(), dump_model(m, true).c_str());
    // Aborting makes libFuzzer keep the input that caused the change.
    std::abort();
}

}  // namespace nuv::fuzz
