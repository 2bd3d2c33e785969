/*
 * Builds a section from objects picked in the CAD application. It connects, replaces the selection
 * sets, waits for the pick and then goes over the selected objects once or more per kind, sorting
 * them by object name and layer. Everything lands in a copy of the model, which replaces the
 * caller's in the last statement. The polygon and bar lists count from 1 and keep an unused
 * element 0.
 */
#include "exchange/cad_import.h"

#include <cmath>
#include <utility>

#include "model/properties.h"

namespace nuv {

namespace {

constexpr const char* kPolyline = "AcDbPolyline";
constexpr const char* kCircle = "AcDbCircle";

bool is_polyline_on(CadAutomation& cad, int index, const std::string& layer) {
    return cad.object_name(index) == kPolyline && cad.layer(index) == layer;
}

// n vertices give n + 1 points, the last equal to the first.
TPOLYSHAPE read_polyline(CadAutomation& cad, int index) {
    // The coordinates come as a flat x, y, x, y list: 8 numbers are 4 vertices and give 5 points.
    const std::vector<double> xy = cad.coordinates(index);
    const int n = static_cast<int>(xy.size() / 2);
    TPOLYSHAPE poly;
    resize_polygon(poly, n + 1);
    for (int i = 0; i < n; ++i) poly.PT[i] = {xy[2 * static_cast<size_t>(i)], xy[2 * static_cast<size_t>(i) + 1]};
    poly.PT[n] = poly.PT[0];
    return poly;
}

void set_centroid(TPOLYSHAPE& poly) {
    const PolygonAreaMoments moments = polygon_area_moments(poly);
    poly.CX = moments.cx;
    poly.CY = moments.cy;
}

void read_polygons(CadAutomation& cad, int count, const std::string& layer, std::vector<TPOLYSHAPE>& polygons,
                   int& n) {
    n = 0;
    // Counts first so the list can be sized once. Three matches give four elements, filled at 1 to
    // 3.
    for (int i = 0; i < count; ++i) n += is_polyline_on(cad, i, layer) ? 1 : 0;
    polygons.assign(static_cast<size_t>(n) + 1, TPOLYSHAPE{});
    int p = 0;
    for (int i = 0; i < count; ++i)
        if (is_polyline_on(cad, i, layer)) polygons[static_cast<size_t>(++p)] = read_polyline(cad, i);
}

}  // namespace

void IMPORT_FROM_CAD(Model& m, CadAutomation& cad) {
    cad.connect(ACAD_PROGID);
    // Sets left by an earlier run would make "SSET" a duplicate name.
    for (int k = cad.selection_set_count(); k > 0; --k) cad.delete_selection_set(0);
    cad.add_selection_set("SSET");
    cad.clear_selection();
    cad.prompt(kCadSelectPrompt);
    cad.select_on_screen();
    const int count = cad.selection_count();

    // Starting from a copy keeps the outline and fibres when no "POLY" polyline was picked.
    Model scratch = m;
    for (int i = 0; i < count; ++i) {
        if (!is_polyline_on(cad, i, "POLY")) continue;
        // Clearing must come before the other layers and the circles are read, or it would wipe
        // what they had filled in. With several outlines each one clears the last.
        CLEAR_MODEL(scratch);
        scratch.CONC_POLY = read_polyline(cad, i);
        set_centroid(scratch.CONC_POLY);
    }
    read_polygons(cad, count, "REBARLINE", scratch.REBAR_POLY, scratch.NREBARPOLY);
    read_polygons(cad, count, "STEEL", scratch.STEEL_SEC, scratch.NSTEELSEC);
    for (int s = 1; s <= scratch.NSTEELSEC; ++s) {
        TPOLYSHAPE& steel = scratch.STEEL_SEC[static_cast<size_t>(s)];
        set_centroid(steel);
        // The signed area depends on the direction in which the polygon was drawn; the stored one
        // must not.
        steel.GAREA = std::fabs(polygon_area_moments(steel).signed_area);
    }
    read_polygons(cad, count, "OPENING", scratch.OPEN_SEC, scratch.NOPENING);

    int bars = 0;
    // Circles count on whatever layer they lie, unlike the polylines.
    for (int i = 0; i < count; ++i) bars += cad.object_name(i) == kCircle ? 1 : 0;
    scratch.SEL_BAR.clear();  // it pointed at the bars being replaced
    scratch.NBAR = bars;
    scratch.BAR.assign(static_cast<size_t>(bars) + 1, TBAR{});
    int b = 0;
    for (int i = 0; i < count; ++i) {
        if (cad.object_name(i) != kCircle) continue;
        const std::array<double, 3> centre = cad.center(i);
        scratch.BAR[static_cast<size_t>(++b)] = TBAR{centre[0], centre[1], cad.diameter(i), 0, 0};
    }
    m = std::move(scratch);
}

}  // namespace nuv
