#include "exchange/dxf_writer.h"

#include <cmath>

#include "common/format.h"

namespace nuv {

namespace {

// The lines being built and the handle counter of one export. Every
// POLYLINE, VERTEX, SEQEND and CIRCLE takes the next handle.
struct DxfText {
    TextLines DXF_TEXT;
    int DXF_HANDLE = 10000;

    void pair(const std::string& code, const std::string& value) { DXF_TEXT.insert(DXF_TEXT.end(), {code, value}); }
    std::string next_handle() { return format_int(++DXF_HANDLE); }
};

struct Layer {
    const char* name;
    int colour;
};

constexpr Layer kLayers[] = {{"POLY", 2}, {"REBAR", 1}, {"STEEL", 4}, {"OPENING", 40}, {"REBARLINE", 6}};

std::string coordinate(double value, const std::string& what) { return format_fixed_finite(value, 3, what); }

// The corners of the box around everything drawn, so that CAD programs fit
// and print the whole drawing; (0, 0) for both when nothing is drawn.
struct Extents {
    double min_x = 0, min_y = 0, max_x = 0, max_y = 0;
    bool any = false;

    // A value that is not finite is left to the entity that writes it to
    // refuse, by name.
    void add(double x0, double y0, double x1, double y1) {
        if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
        if (!any || x0 < min_x) min_x = x0;
        if (!any || y0 < min_y) min_y = y0;
        if (!any || x1 > max_x) max_x = x1;
        if (!any || y1 > max_y) max_y = y1;
        any = true;
    }
    void add(const std::vector<TPOS>& points, int n) {
        for (int i = 0; i < n; ++i) add(points[i].X, points[i].Y, points[i].X, points[i].Y);
    }
    void add(const std::vector<TPOLYSHAPE>& polygons, int count) {
        for (int p = 1; p <= count; ++p) add(polygons[p].PT, polygons[p].NPOINT);
    }
};

// The radius as the circles are written: held in single precision.
double written_radius(const TBAR& bar) { return static_cast<float>(bar.DB / 2); }

Extents extents_of(const Model& m) {
    Extents e;
    e.add(m.CONC_POLY.PT, m.CONC_POLY.NPOINT);
    e.add(m.REBAR_POLY, m.NREBARPOLY);
    e.add(m.STEEL_SEC, m.NSTEELSEC);
    e.add(m.OPEN_SEC, m.NOPENING);
    for (int i = 1; i <= m.NBAR; ++i) {
        const double r = written_radius(m.BAR[i]);
        e.add(m.BAR[i].X - r, m.BAR[i].Y - r, m.BAR[i].X + r, m.BAR[i].Y + r);
    }
    return e;
}

// The group-code padding varies on purpose: CAD programs read it as it is.
// The drawing unit is the millimetre ($INSUNITS 4).
void DRAW_DXF_HEADER(DxfText& t, const Extents& extents) {
    t.DXF_TEXT.clear();
    t.pair("0", "SECTION");
    t.pair("2", "HEADER");
    t.pair("9", "$LTSCALE");
    t.pair("40", "30");
    t.pair("9", "$INSUNITS");
    t.pair("70", "4");
    t.pair("9", "$EXTMIN");
    t.pair("10", coordinate(extents.min_x, "the drawing's extents"));
    t.pair("20", coordinate(extents.min_y, "the drawing's extents"));
    t.pair("30", "0.000");
    t.pair("9", "$EXTMAX");
    t.pair("10", coordinate(extents.max_x, "the drawing's extents"));
    t.pair("20", coordinate(extents.max_y, "the drawing's extents"));
    t.pair("30", "0.000");
    t.pair("0", "ENDSEC");
    t.pair("0", "SECTION");
    t.pair("  2", "TABLES");
    t.pair("0", "TABLE");
    t.pair("  2", "STYLE");
    t.pair(" 70", "1");
    t.pair("  0", "STYLE");
    t.pair("  2", "ETABS");
    t.pair(" 70", "0");
    t.pair(" 40", "0.0");
    t.pair(" 41", "1.0");
    t.pair(" 50", "0.0");
    t.pair(" 71", "     0");
    t.pair(" 42", "0.2");
    t.pair("  3", " ");
    t.pair("  4", "gbcbig.shx");
    t.pair("  0", "ENDTAB");
    t.pair("0", "TABLE");
    t.pair("2", "LTYPE");
    t.pair("0", "LTYPE");
    t.pair("2", "DASH");
    t.pair("70", "0");
    t.pair("3", "ISO dash space __    __    __    __    __    __");
    t.pair("72", "65");
    t.pair("73", "2");
    t.pair("40", "30.0");
    t.pair("49", "12.0");
    t.pair("49", "-18.0");
    t.pair("  0", "ENDTAB");
    t.pair("  0", "TABLE");
    t.pair("  2", "LAYER");
    t.pair(" 70", "18");
    for (const Layer& layer : kLayers) {
        t.pair("  0 ", "LAYER");
        t.pair("  2 ", layer.name);
        t.pair(" 70", "     0");
        t.pair(" 62", format_int(layer.colour));
        t.pair("  6", "CONTINUOUS");
    }
    t.pair("  0", "ENDTAB");
    t.pair("0", "ENDSEC");
    t.pair("0", "SECTION");
    t.pair("  2", "ENTITIES");
}

// One closed POLYLINE with the first n points as its vertices on layer "0".
void DRAW_DXF_POLY(DxfText& t, int n, const std::vector<TPOS>& points, const std::string& layer) {
    t.pair("0", "POLYLINE");
    t.pair("5", t.next_handle());
    t.pair("8", layer);
    t.pair("66", "1");
    t.pair("70", "1");
    const std::string what = "a point on layer " + layer;
    for (int i = 0; i < n; ++i) {
        t.pair("0", "VERTEX");
        t.pair("5", t.next_handle());
        t.pair("8", "0");
        t.pair(" 10", coordinate(points[i].X, what));
        t.pair(" 20", coordinate(points[i].Y, what));
        t.pair(" 30", "0");
    }
    t.pair("0", "SEQEND");
    t.pair("5", t.next_handle());
    t.pair("8", "0");
}

void DRAW_DXF_CIRCLE(DxfText& t, const TPOS& centre, const std::string& layer, double radius) {
    t.pair("0", "CIRCLE");
    t.pair("5", t.next_handle());
    t.pair("8", layer);
    t.pair("10", coordinate(centre.X, "a bar position"));
    t.pair("20", coordinate(centre.Y, "a bar position"));
    t.pair("30", "0.00");
    t.pair("40", coordinate(radius, "a bar diameter"));
}

void DRAW_DXF_ENDER(DxfText& t) {
    t.pair("0", "ENDSEC");
    t.pair("  0", "EOF");
}

void draw_polygons(DxfText& t, const std::vector<TPOLYSHAPE>& polygons, int count, const std::string& layer) {
    for (int i = 1; i <= count; ++i) DRAW_DXF_POLY(t, polygons[i].NPOINT, polygons[i].PT, layer);
}

}  // namespace

TextLines dxf_file_lines(const Model& m) {
    DxfText t;
    DRAW_DXF_HEADER(t, extents_of(m));
    // The outline is always written, with no vertices when there is none.
    DRAW_DXF_POLY(t, m.CONC_POLY.NPOINT, m.CONC_POLY.PT, "POLY");
    draw_polygons(t, m.REBAR_POLY, m.NREBARPOLY, "REBARLINE");
    draw_polygons(t, m.STEEL_SEC, m.NSTEELSEC, "STEEL");
    draw_polygons(t, m.OPEN_SEC, m.NOPENING, "OPENING");
    for (int i = 1; i <= m.NBAR; ++i) {
        // The radius is rounded to single precision first; three decimals
        // hide the difference for bar sizes.
        DRAW_DXF_CIRCLE(t, {m.BAR[i].X, m.BAR[i].Y}, "REBAR", written_radius(m.BAR[i]));
    }
    DRAW_DXF_ENDER(t);
    return t.DXF_TEXT;
}

void write_dxf_file(const Model& m, const std::string& path) { write_text_file(path, dxf_file_lines(m)); }

void EXPORT_DXF_FILE(const Model& m, UserDialogs& dialogs) {
    const std::optional<std::string> path = dialogs.save_file_name(kDxfFilter);
    if (!path) return;
    write_dxf_file(m, *path);
}

}  // namespace nuv
