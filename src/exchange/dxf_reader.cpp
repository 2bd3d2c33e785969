/*
 * Turns a parsed drawing into the geometry of a Model and reports what was found. IMPORT_DXF fills
 * a cleared copy of the model through the five GET_ readers, drops repeated bars and recomputes
 * the centroids. Only then does it build the summary and the warnings, because these compare the
 * drawing with the finished copy. The copy replaces the caller's model as the last step. Polygon
 * and bar lists in the model count from 1 with an unfilled entry 0, whereas the drawing's lists
 * count from 0.
 */
#include "exchange/dxf_reader.h"

#include <cmath>
#include <utility>

#include "common/format.h"
#include "exchange/dxf_writer.h"
#include "model/properties.h"
#include "model/remove_repeated_rebars.h"

namespace nuv {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Copies the points only; a caller that needs the centroid sets CX and CY itself. The polygon is
// resized first because the loop writes PT by index.
TPOLYSHAPE polygon_of(const DxfPolygon& shape) {
    TPOLYSHAPE poly;
    resize_polygon(poly, static_cast<int>(shape.points.size()));
    for (size_t k = 0; k < shape.points.size(); ++k) poly.PT[k] = shape.points[k];
    return poly;
}

// The absolute value makes the area independent of the direction in which the shape was drawn.
// With fewer than three points the area is 0 and the moments are not computed.
double area_of(const TPOLYSHAPE& poly) {
    return poly.NPOINT < 3 ? 0.0 : std::fabs(polygon_area_moments(poly).signed_area);
}

// The shape on "POLY" that becomes the outline: the largest, the first of
// equals, a shape with points before one without (as the export writes for
// a section of steel alone); -1 without one. An area beyond the numbers
// (NaN) loses to the first shape.
int outline_index(const DxfDrawing& drawing) {
    const std::vector<DxfPolygon>& shapes = drawing.polygons[kDxfOutline];
    int best = -1;
    double best_area = 0;
    for (size_t k = 0; k < shapes.size(); ++k) {
        const double area = area_of(polygon_of(shapes[k]));
        // Three ways to win: nothing is chosen yet, the choice so far has no points and this shape
        // has some, or this shape has points and a strictly larger area. A shape without points
        // followed by areas 500, 800 and 800 moves the choice to index 0, 1 and 2, where it stays
        // because the last area is equal and not larger.
        const bool better = best < 0 || (shapes[static_cast<size_t>(best)].points.empty() && !shapes[k].points.empty()) ||
                            (!shapes[k].points.empty() && area > best_area);
        if (better) {
            best = static_cast<int>(k);
            best_area = area;
        }
    }
    return best;
}

void read_polygons(const DxfDrawing& drawing, DxfLayer layer, std::vector<TPOLYSHAPE>& polygons, int& count) {
    const std::vector<DxfPolygon>& shapes = drawing.polygons[layer];
    count = static_cast<int>(shapes.size());
    // One entry more than there are shapes, so that shape p - 1 of the drawing lands at p. Two
    // shapes give three entries, with 1 and 2 filled below; no shapes leave entry 0 alone and a
    // count of 0. Whatever the list held before is discarded.
    polygons.assign(shapes.size() + 1, TPOLYSHAPE{});
    for (int p = 1; p <= count; ++p) polygons[static_cast<size_t>(p)] = polygon_of(shapes[static_cast<size_t>(p) - 1]);
}

// Three decimals at most, without trailing zeros.
std::string short_number(double value) {
    // The three decimals put a point in the text, and the zero-stripping loop stops there: 100.000
    // becomes "100." and then "100", not "1". 12.500 becomes "12.5".
    std::string text = format_fixed(value, 3);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A tiny negative value such as -0.0004 can round to -0.000, which the stripping leaves as
    // "-0".
    return text == "-0" ? "0" : text;
}

// Only exactly 1 takes the singular, so zero reads "0 points".
std::string counted(long long n, const std::string& one, const std::string& many) {
    return format_int(n) + " " + (n == 1 ? one : many);
}

// Even-odd test: counts the edges that a ray from (x, y) towards larger X crosses, an odd count
// meaning inside. In a square from 0 to 100, the point (50, 50) crosses only the edge at X = 100
// and is inside, while (-10, 50) crosses two edges and is outside. On the boundary the answer
// depends on the side: (0, 50) counts as inside, (100, 50) as outside. A polygon without points
// holds nothing.
bool inside(const TPOLYSHAPE& poly, double x, double y) {
    bool in = false;
    // j trails i by one and starts at the last point, so the closing edge from last to first is
    // tested too.
    for (int i = 0, j = poly.NPOINT - 1; i < poly.NPOINT; j = i++) {
        const TPOS& a = poly.PT[static_cast<size_t>(i)];
        const TPOS& b = poly.PT[static_cast<size_t>(j)];
        // The first condition takes only edges with one end above y and the other at or below it.
        // A horizontal edge therefore never reaches the division by b.Y - a.Y, and a vertex
        // exactly at height y is not counted twice where the outline passes through it.
        if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X) in = !in;
    }
    return in;
}

// The order of the tests matters: the code is looked at only once a unit was given, and the name
// and factor only once the code is known and not 0. A factor of exactly 1 is left out of the text.
std::string unit_line(const DxfUnit& unit) {
    if (!unit.given) return "Unit: none given (no $INSUNITS), coordinates taken as millimetres";
    const std::string code = "($INSUNITS " + format_int(unit.code) + ")";
    if (!unit.known) return "Unit: unknown " + code + ", coordinates taken as millimetres";
    if (unit.code == 0) return "Unit: none given " + code + ", coordinates taken as millimetres";
    if (unit.millimetres == 1) return "Unit: " + unit.name + " " + code;
    return "Unit: " + unit.name + " " + code + ", 1 unit = " + format_exact(unit.millimetres, "a unit") + " mm";
}

std::string points_of(const std::vector<DxfPolygon>& shapes) {
    size_t n = 0;
    for (const DxfPolygon& s : shapes) n += s.points.size();
    return counted(static_cast<long long>(n), "point", "points");
}

std::string layer_line(const DxfDrawing& drawing, DxfLayer layer, const std::string& one, const std::string& many) {
    const std::vector<DxfPolygon>& shapes = drawing.polygons[layer];
    std::string line = "Layer " + std::string(kDxfLayerNames[layer]) + ": ";
    if (shapes.empty()) return line + "none";
    return line + counted(static_cast<long long>(shapes.size()), one, many) + " (" + points_of(shapes) + ")";
}

// `chosen` must be the index from which m.CONC_POLY was filled, since the kind comes from the
// drawing and the point count from the model. A chosen shape without points still reads "no
// outline".
std::string outline_line(const DxfDrawing& drawing, const Model& m, int chosen) {
    const std::vector<DxfPolygon>& shapes = drawing.polygons[kDxfOutline];
    std::string line = "Layer POLY: ";
    if (chosen < 0 || m.CONC_POLY.NPOINT == 0) return line + "no outline";
    line += "outline of " + counted(m.CONC_POLY.NPOINT, "point", "points");
    const std::string& kind = shapes[static_cast<size_t>(chosen)].kind;
    if (kind == "CIRCLE") line += " (a CIRCLE)";
    if (kind == "ELLIPSE") line += " (an ELLIPSE)";
    long long drawn = 0;
    // Shapes without points are not counted: three shapes of which one is empty read "the largest
    // of 2 shapes".
    for (const DxfPolygon& p : shapes) drawn += p.points.empty() ? 0 : 1;
    if (drawn > 1) line += ", the largest of " + format_int(drawn) + " shapes";
    return line;
}

// Needs the model after repeated bars were removed, because the repeats are worked out from the
// difference between the drawing's circles and NBAR.
std::string bars_line(const DxfDrawing& drawing, const Model& m) {
    std::string line = "Bars: " + format_int(m.NBAR);
    if (drawing.bars.empty()) return line;
    std::vector<std::pair<std::string, int>> layers;  // in drawing order
    int from_blocks = 0;
    for (const DxfBar& b : drawing.bars) {
        from_blocks += b.from_block ? 1 : 0;
        // A linear search instead of a map keeps the layers in the order they first appear. Names
        // are compared through dxf_upper but shown as first met, so circles on "Rebar", "REBAR"
        // and "D20" read "2 on layer Rebar, 1 on layer D20".
        auto it = layers.begin();
        while (it != layers.end() && dxf_upper(it->first) != dxf_upper(b.layer)) ++it;
        if (it == layers.end())
            layers.push_back({b.layer, 1});
        else
            ++it->second;
    }
    line += " from " + counted(static_cast<long long>(drawing.bars.size()), "circle", "circles") + " (";
    for (size_t k = 0; k < layers.size(); ++k)
        line += (k > 0 ? ", " : "") + format_int(layers[k].second) + " on layer " + layers[k].first;
    if (from_blocks > 0) line += "; " + format_int(from_blocks) + " through block references";
    line += ")";
    // With 12 circles and 10 bars left in the model, 2 circles are reported as repeats.
    const long long repeated = static_cast<long long>(drawing.bars.size()) - m.NBAR;
    if (repeated > 0) line += "; " + counted(repeated, "circle repeats", "circles repeat") + " a centre, read once";
    return line;
}

// Each figure is a plain sum: openings are not taken off the outline, and polygons that overlap
// count in full.
std::string areas_line(const Model& m) {
    double openings = 0, steel = 0, bars = 0;
    for (int k = 1; k <= m.NOPENING; ++k) openings += area_of(m.OPEN_SEC[static_cast<size_t>(k)]);
    for (int k = 1; k <= m.NSTEELSEC; ++k) steel += area_of(m.STEEL_SEC[static_cast<size_t>(k)]);
    // A bar counts as a full circle of diameter DB: 20 mm adds about 314 mm2.
    for (int k = 1; k <= m.NBAR; ++k) bars += kPi / 4 * m.BAR[static_cast<size_t>(k)].DB * m.BAR[static_cast<size_t>(k)].DB;
    return "Areas: outline " + format_fixed(area_of(m.CONC_POLY), 0) + " mm2, openings " + format_fixed(openings, 0) +
           " mm2, steel " + format_fixed(steel, 0) + " mm2, bars " + format_fixed(bars, 0) + " mm2";
}

std::string ignored_line(const DxfDrawing& drawing) {
    std::vector<std::string> parts;
    for (const auto& [kind, n] : drawing.ignored_kinds) parts.push_back(format_int(n) + " " + kind);
    if (drawing.paper_space > 0)
        parts.push_back(counted(drawing.paper_space, "paper-space entity", "paper-space entities"));
    // All unread layers share one part, with their shapes added up and their names listed once,
    // for example "5 shapes on layers not read (A, B)".
    if (!drawing.unread_layers.empty()) {
        int n = 0;
        std::string names;
        for (const auto& [key, layer] : drawing.unread_layers) {
            n += layer.count;
            names += (names.empty() ? "" : ", ") + layer.name;
        }
        parts.push_back(counted(n, "shape", "shapes") + " on layers not read (" + names + ")");
    }
    std::string line = "Ignored: ";
    if (parts.empty()) return line + "nothing";
    for (size_t k = 0; k < parts.size(); ++k) line += (k > 0 ? ", " : "") + parts[k];
    return line;
}

// Appends to `warnings`, so those already there stay in front. It reads the finished model, with
// repeated bars gone, so a bar drawn twice is not counted twice below.
void add_section_warnings(const DxfDrawing& drawing, const Model& m, int chosen, std::vector<std::string>& warnings) {
    // An outline without points (as the export writes for a section of
    // steel alone) is no outline.
    const bool outline = m.CONC_POLY.NPOINT > 0;
    if (!outline && drawing.polygons[kDxfSteel].empty())
        warnings.push_back("the drawing has no outline (layer POLY) and no steel (layer STEEL): the section has "
                           "neither concrete nor steel");
    // These hints look for a misplaced or unjoined outline, so they are given only when there is
    // none. Both can appear for one drawing.
    if (!outline) {
        const DxfUnreadLayer* likely = nullptr;
        for (const auto& [key, layer] : drawing.unread_layers)
            if (likely == nullptr || layer.largest_area > likely->largest_area) likely = &layer;
        if (likely != nullptr)
            warnings.push_back("layer " + likely->name + " holds " +
                               counted(likely->count, "closed shape", "closed shapes") +
                               " that the import does not read while layer POLY is empty: the outline may be on layer " +
                               likely->name + " (move it to layer POLY)");
        if (!drawing.outline_pieces.empty()) {
            std::string pieces;
            for (const auto& [kind, n] : drawing.outline_pieces)
                pieces += (pieces.empty() ? "" : ", ") + format_int(n) + " " + kind;
            warnings.push_back("layer POLY holds " + pieces +
                               " but no closed polyline: join the pieces into one closed polyline");
        }
    }
    long long shapes = 0;
    for (const DxfPolygon& p : drawing.polygons[kDxfOutline]) shapes += p.points.empty() ? 0 : 1;
    // More than one shape with points implies that outline_index found one, so `chosen` is a valid
    // index here and not -1.
    if (shapes > 1) {
        const DxfPolygon& used = drawing.polygons[kDxfOutline][static_cast<size_t>(chosen)];
        warnings.push_back("layer POLY holds " + format_int(shapes) + " closed shapes: the largest (" + used.kind +
                           " at line " + format_int(used.line + 1) + ", " +
                           counted(m.CONC_POLY.NPOINT, "point", "points") + ", area " +
                           format_fixed(area_of(m.CONC_POLY), 0) +
                           " mm2) is the outline and the others are left out; a hole belongs on layer OPENING");
    }
    // Reached with one or two points; an outline with none was dealt with above.
    if (outline && m.CONC_POLY.NPOINT < 3)
        warnings.push_back("the outline on layer POLY has only " + counted(m.CONC_POLY.NPOINT, "point", "points") +
                           ": it encloses no area");
    const bool concrete = m.CONC_POLY.NPOINT >= 3;
    // With neither an outline of at least three points nor a steel polygon there is nothing that
    // could hold a bar. Going on would report every bar as outside, on top of the warnings above.
    if (m.NBAR == 0 || (!concrete && m.NSTEELSEC == 0)) return;
    int outside = 0, in_opening = 0;
    const TBAR* first_outside = nullptr;
    const TBAR* first_in_opening = nullptr;
    for (int b = 1; b <= m.NBAR; ++b) {
        const TBAR& bar = m.BAR[static_cast<size_t>(b)];
        // Only the bar's centre is tested, so a bar whose circle sticks out over an edge still
        // counts as held. Steel polygons are tried when the concrete does not hold the bar, which
        // lets a section of steel alone pass.
        bool held = concrete && inside(m.CONC_POLY, bar.X, bar.Y);
        for (int s = 1; s <= m.NSTEELSEC && !held; ++s) held = inside(m.STEEL_SEC[static_cast<size_t>(s)], bar.X, bar.Y);
        if (!held) {
            if (outside++ == 0) first_outside = &bar;
            // A bar outside everything is not tested against the openings, so a bar appears in at
            // most one of the two counts.
            continue;
        }
        bool open = false;
        for (int o = 1; o <= m.NOPENING && !open; ++o) open = inside(m.OPEN_SEC[static_cast<size_t>(o)], bar.X, bar.Y);
        if (open && in_opening++ == 0) first_in_opening = &bar;
    }
    auto at = [](const TBAR* bar) { return "x = " + short_number(bar->X) + ", y = " + short_number(bar->Y); };
    if (outside > 0)
        warnings.push_back(counted(outside, "bar lies", "bars lie") +
                           " outside the outline and every steel polygon (the first at " + at(first_outside) + ")");
    if (in_opening > 0)
        warnings.push_back(counted(in_opening, "bar lies", "bars lie") + " inside an opening (the first at " +
                           at(first_in_opening) + ")");
}

}  // namespace

std::string dxf_import_message(const DxfImportReport& report) {
    std::string text;
    for (const std::string& line : report.summary) text += (text.empty() ? "" : "\n") + line;
    // The line break always comes first here, unlike in the loop above, so a report without a
    // summary would start with an empty line. IMPORT_DXF always fills the summary.
    for (const std::string& w : report.warnings) text += "\nWarning: " + w;
    return text;
}

void GET_CONC_POLY_INFO_DXF(Model& m, const DxfDrawing& drawing) {
    const int chosen = outline_index(drawing);
    if (chosen < 0) {
        // Empties the outline explicitly, so points from an earlier section cannot remain when
        // this reader is called on a model that was not cleared.
        resize_polygon(m.CONC_POLY, 0);
        return;
    }
    m.CONC_POLY = polygon_of(drawing.polygons[kDxfOutline][static_cast<size_t>(chosen)]);
    const PolygonAreaMoments moments = polygon_area_moments(m.CONC_POLY);
    m.CONC_POLY.CX = moments.cx;
    m.CONC_POLY.CY = moments.cy;
}

// REBAR_POLY receives the core polylines, not bars; the bars are read by GET_REBAR_INFO_DXF.
void GET_REBAR_POLY_INFO_DXF(Model& m, const DxfDrawing& drawing) {
    read_polygons(drawing, kDxfCore, m.REBAR_POLY, m.NREBARPOLY);
}

void GET_STEEL_POLY_INFO_DXF(Model& m, const DxfDrawing& drawing) {
    read_polygons(drawing, kDxfSteel, m.STEEL_SEC, m.NSTEELSEC);
}

void GET_OPEN_POLY_INFO_DXF(Model& m, const DxfDrawing& drawing) {
    read_polygons(drawing, kDxfOpening, m.OPEN_SEC, m.NOPENING);
}

// Takes over every circle, repeats included, so NBAR equals the drawing's count until
// REMOVE_REP_REBAR runs.
void GET_REBAR_INFO_DXF(Model& m, const DxfDrawing& drawing) {
    m.NBAR = static_cast<int>(drawing.bars.size());
    m.BAR.assign(drawing.bars.size() + 1, TBAR{});
    for (int b = 1; b <= m.NBAR; ++b) m.BAR[static_cast<size_t>(b)] = drawing.bars[static_cast<size_t>(b) - 1].bar;
}

DxfImportReport IMPORT_DXF(Model& m, const TextLines& TEXT_LIST) {
    const DxfDrawing drawing = read_dxf_drawing(parse_dxf(TEXT_LIST));
    // Working on a copy carries over what CLEAR_MODEL keeps, and leaves `m` as it was if any step
    // up to the final move throws.
    Model scratch = m;
    CLEAR_MODEL(scratch);
    GET_CONC_POLY_INFO_DXF(scratch, drawing);
    GET_REBAR_POLY_INFO_DXF(scratch, drawing);
    GET_STEEL_POLY_INFO_DXF(scratch, drawing);
    GET_OPEN_POLY_INFO_DXF(scratch, drawing);
    GET_REBAR_INFO_DXF(scratch, drawing);
    REMOVE_REP_REBAR(scratch);
    CALC_POLY_CENTER_POINT(scratch);

    DxfImportReport report;
    // Gives the same index the outline reader used, as the drawing is const and the choice depends
    // on nothing else.
    const int chosen = outline_index(drawing);
    report.summary = {unit_line(drawing.unit),
                      outline_line(drawing, scratch, chosen),
                      layer_line(drawing, kDxfCore, "core polyline", "core polylines"),
                      layer_line(drawing, kDxfSteel, "steel polygon", "steel polygons"),
                      layer_line(drawing, kDxfOpening, "opening", "openings"),
                      bars_line(drawing, scratch),
                      areas_line(scratch),
                      ignored_line(drawing)};
    // The drawing's own warnings go in first; assigning them after the section checks would erase
    // those.
    report.warnings = drawing.warnings;
    add_section_warnings(drawing, scratch, chosen, report.warnings);
    m = std::move(scratch);
    return report;
}

DxfImportReport import_dxf_file(Model& m, const std::string& path) { return IMPORT_DXF(m, read_text_file(path)); }

std::optional<DxfImportReport> IMPORT_DXF_FILE(Model& m, UserDialogs& dialogs) {
    const std::optional<std::string> path = dialogs.open_file_name(kDxfFilter);
    if (!path) return std::nullopt;
    return import_dxf_file(m, *path);
}

}  // namespace nuv
