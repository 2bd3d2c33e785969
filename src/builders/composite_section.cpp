/*
 * Turns a type number and its text boxes into concrete, bars and steel and places them in a model.
 * The type predicates decide which boxes are added and which are read, so the defaults and the
 * readers must agree: reading a box that was not added throws. Concrete is read before steel, and
 * part of the steel code relies on checks made there. The model is touched only once both parts
 * exist, through a build on a copy.
 */
#include "builders/composite_section.h"

#include <optional>
#include <vector>

#include "builders/concrete_layouts.h"
#include "builders/finite_section.h"
#include "builders/steel_section.h"
#include "model/properties.h"

namespace nuv {

namespace {

const char* const kConcreteGroup = "Concrete Section and Rebar";

// A type can satisfy several of these predicates: kCircSrcColumn is both a circle and a cruciform,
// kCircSrcTube both a circle and an encased tube. Concrete and steel are therefore chosen by
// separate tests.
bool is_circle(int k) { return k == kCircRcColumn || k == kCircSrcColumn || k == kCircSrcTube || k == kCircCft; }
bool is_beam(int k) { return k == kRectRcBeam || k == kRectSrcBeam; }
// Only the rectangular columns count here, since this decides whether corner bar boxes are
// offered.
bool is_column(int k) { return k == kRectRcColumn || k == kRectSrcColumn || k == kRectSrcTube; }
bool is_cruciform(int k) { return k == kRectSrcColumn || k == kCircSrcColumn; }
bool is_encased_tube(int k) { return k == kRectSrcTube || k == kCircSrcTube; }
bool is_filled_tube(int k) { return k == kRectCft || k == kCircCft; }

void check_type(int k) {
    // The label is spelled out because "type" is not a box of the record, so looking it up would
    // throw a different exception.
    if (k < 0 || k >= kCompositeTypeCount)
        throw BuilderInputError("type", "Type: there is no type " + std::to_string(k));
}

// The flags leave out boxes whose value comes from elsewhere or is not needed: a filled tube takes
// its outer size from H and B. Names differ by case, so "T1" and "t1" are two boxes.
void add_steel_group(BuilderInput& in, const std::string& n, bool width, bool height, bool web) {
    const std::string group = "Steel Section " + n;
    if (width) in.add("W" + n, "Sec Width", group, "400");
    if (height) in.add("H" + n, "Sec Height", group, "600");
    in.add("T" + n, "Flange Thick", group, "25");
    if (web) in.add("t" + n, "Web Thick", group, "20");
}

BarRow read_row(const BoxReader& r, const std::string& axis) {
    BarRow row;
    row.layers = r.count("L" + axis);
    row.count = r.count("N" + axis);
    // The product tells whether the row places a bar: 2 layers of 0 bars give 0, and the diameter
    // may then be 0. Both factors are at most 1000, so it stays within int.
    row.dia = r.diameter("D" + axis, row.layers * row.count > 0);
    return row;
}

// Concrete and bars of the types with bars (all but the filled tubes).
ConcreteParts reinforced_concrete(int k, const BoxReader& r) {
    const double h = r.positive("H");
    const double b = is_circle(k) ? h : r.positive("B");
    const double c = r.not_negative("c");
    const double s = r.not_negative("s");
    r.require_core(c, "c", h, r.label("H"));
    if (!is_circle(k)) r.require_core(c, "c", b, r.label("B"));
    const BarRow x = read_row(r, "X");
    // X layers step through the depth of a rectangle, or inwards as rings in a circle, so H is the
    // span for both.
    r.require_layers_inside("LX", x.layers, x.count, c, s, h, r.label("H"));

    ConcreteParts parts;
    if (is_circle(k)) {
        // The 24 corners lie on the circle, so the polygon has slightly less area: 12 * sin(15°) =
        // 3.106 times the squared radius instead of 3.142.
        parts.outline = circle_outline(h / 2, 24);
        parts.core = circle_outline(h / 2 - c, 24);
        parts.bars = circle_bars(h, c, s, x);
        return parts;
    }
    parts.outline = rectangle_outline(b, h);
    parts.core = rectangle_inset(b, h, c);
    const BarRow y = read_row(r, "Y");
    // Y rows run up the sides of a column, along the top of a beam.
    r.require_layers_inside("LY", y.layers, y.count, c, s, is_beam(k) ? h : b, r.label(is_beam(k) ? "H" : "B"));
    if (is_beam(k)) {
        // Beam bars are spaced by count - 1 gaps, so a count of 1 would divide by zero. A count of
        // 0 passes because the loop that divides never runs.
        for (const auto& [row, name] : {std::pair{x, "NX"}, std::pair{y, "NY"}})
            r.require(row.layers == 0 || row.count != 1, name,
                      "a row running from corner to corner needs 0 or at least 2 bars");
        // The empty third row means no bars up the sides.
        parts.bars = beam_bars(b, h, c, s, x, y, BarRow{});
    } else {
        const int corners = r.count("NC");
        const double corner_dia = r.diameter("DC", true);  // the four corner bars are always placed
        parts.bars = column_bars(b, h, c, s, x, y, corners, corner_dia);
    }
    return parts;
}

// Concrete of a filled tube: the tube's inside, with a core polyline and no bars.
ConcreteParts filled_concrete(int k, const BoxReader& r) {
    const double h = r.positive("H");
    const double b = k == kRectCft ? r.positive("B") : h;
    const double wall = r.positive("T1");
    // The circular tube has no t1 box; its one wall thickness applies all round.
    const double side = k == kRectCft ? r.positive("t1") : wall;
    // The wall is checked before the cover so that the inner span is positive when require_core
    // uses it. With H 800 and T1 25 the inside is 750, and the cover must stay below 375.
    r.require(2 * wall < h, "T1", "must be less than half of " + r.label("H"));
    if (k == kRectCft) r.require(2 * side < b, "t1", "must be less than half of " + r.label("B"));
    const double c = r.not_negative("c");
    r.require_core(c, "c", h - 2 * wall, "(" + r.label("H") + " - 2 * " + r.label("T1") + ")");
    if (k == kRectCft) r.require_core(c, "c", b - 2 * side, "(" + r.label("B") + " - 2 * " + r.label("t1") + ")");

    ConcreteParts parts;
    if (k == kRectCft) {
        // The concrete fills the cavity only: the default 1000 by 800 tube with walls of 20 and 25
        // holds 960 by 750.
        parts.outline = rectangle_outline(b - 2 * side, h - 2 * wall);
        parts.core = rectangle_inset(b - 2 * side, h - 2 * wall, c);
    } else {
        parts.outline = circle_outline((h - 2 * wall) / 2, 24);
        parts.core = circle_outline((h - 2 * wall) / 2 - c, 24);
    }
    return parts;
}

SteelDims read_i_section(const BoxReader& r, const std::string& n) {
    SteelDims g;
    g.W = r.positive("W" + n);
    g.D = r.positive("H" + n);
    g.T = r.positive("T" + n);
    g.t = r.positive("t" + n);
    SteelBoxNames names;
    names.D = "H" + n;
    names.W = "W" + n;
    names.T = "T" + n;
    names.t = "t" + n;
    check_steel_shape(kSteelI, g, r, names);
    return g;
}

std::optional<TPOLYSHAPE> steel_polygon(int k, const BoxReader& r) {
    if (k == kRectSrcBeam) return steel_shape_polygon(kSteelI, read_i_section(r, "1"));
    if (k == kRectCft) {
        SteelDims g;
        // Plain reads are enough here because filled_concrete has already required these four to
        // be positive and the walls to leave a cavity. Calling this first would lose those checks.
        g.D = r.number("H");
        g.W = r.number("B");
        g.T = r.number("T1");
        g.t = r.number("t1");
        return steel_shape_polygon(kSteelHollowRectangle, g);
    }
    if (k == kCircCft || is_encased_tube(k)) {
        SteelDims g;
        // H was checked with the concrete, but W1 is read for the first time here. It is the
        // tube's diameter, in rectangular concrete as well.
        g.D = k == kCircCft ? r.number("H") : r.positive("W1");
        g.T = r.positive("T1");
        SteelBoxNames names;
        names.D = k == kCircCft ? "H" : "W1";
        names.T = "T1";
        check_steel_shape(kSteelTube, g, r, names);
        return steel_shape_polygon(kSteelTube, g);
    }
    if (is_cruciform(k)) {
        const SteelDims a = read_i_section(r, "1");
        const SteelDims b = read_i_section(r, "2");
        // Each web must fit between the other section's flanges.
        r.require(b.t < a.D - 2 * a.T, "t2",
                  "must be less than the web height of steel section 1 (" + r.label("H1") + " - 2 * " +
                      r.label("T1") + ")");
        // With the default sizes both checks compare 20 with 600 - 2 * 25 = 550.
        r.require(a.t < b.D - 2 * b.T, "t1",
                  "must be less than the web height of steel section 2 (" + r.label("H2") + " - 2 * " +
                      r.label("T2") + ")");
        return steel_cruciform_polygon(a.W, a.D, a.T, a.t, b.W, b.D, b.T, b.t);
    }
    // Only types 0 to 2 get here; an empty result makes the build skip the steel.
    return std::nullopt;
}

}  // namespace

const std::string& composite_type_name(int k) {
    // The order must match the CompositeType values, which index this list. It is static so that
    // the returned reference stays valid.
    static const std::vector<std::string> names = {
        "Rect RC Column", "Cir RC Column", "Rect RC Beam", "Rec SRC Column",   "Cir SRC Column",
        "Rect SRC Beam",  "Rect CFT",      "Cir CFT",      "Rect SRC w/ Tube", "Cir SRC w/ Tueb"};
    check_type(k);
    return names[k];
}

CompositeSectionInput composite_section_defaults(int k) {
    check_type(k);
    CompositeSectionInput in;
    in.type = k;
    BuilderInput& b = in.boxes;
    // The order of these calls is the order of the boxes in the record, hence B before H.
    if (!is_circle(k)) b.add("B", "Sec Width", kConcreteGroup, "1000");
    b.add("H", "Sec Height", kConcreteGroup, "800");
    b.add("c", "Cover Thk", kConcreteGroup, "35");
    if (!is_filled_tube(k)) {
        b.add("s", "Spacer", kConcreteGroup, "30");
        for (const char* axis : {"X", "Y"}) {
            // A circle has one set of rings, read from the X boxes, so it gets no Y row.
            if (*axis == 'Y' && is_circle(k)) break;
            const std::string row = std::string(axis) + "-Dir Rebar";
            b.add(std::string("L") + axis, "Layer", row, "1");
            b.add(std::string("N") + axis, "Num", row, "4");
            b.add(std::string("D") + axis, "Dia", row, "25");
        }
        if (is_column(k)) {
            b.add("NC", "Num", "Corner Rebar", "1");
            b.add("DC", "Dia", "Corner Rebar", "25");
        }
    }
    if (is_cruciform(k)) {
        add_steel_group(b, "1", true, true, true);
        add_steel_group(b, "2", true, true, true);
    } else if (k == kRectSrcBeam) {
        add_steel_group(b, "1", true, true, true);
    } else if (is_filled_tube(k)) {
        // Only the rectangular tube has a separate side wall, t1.
        add_steel_group(b, "1", false, false, k == kRectCft);
    } else if (is_encased_tube(k)) {
        add_steel_group(b, "1", true, false, false);
    }
    return in;
}

void build_composite_section(Model& m, const CompositeSectionInput& input) {
    const int k = input.type;
    check_type(k);
    const BoxReader r(input.boxes);
    ConcreteParts concrete = is_filled_tube(k) ? filled_concrete(k, r) : reinforced_concrete(k, r);
    std::optional<TPOLYSHAPE> steel = steel_polygon(k, r);

    // The parts are moved out of the captured variables, so this function must run only once, as
    // build_finite does.
    build_finite(m, [&](Model& s) {
        place_concrete(s, std::move(concrete));
        s.SEL_BAR.clear();
        if (steel) place_steel(s, std::move(*steel));
        // Must follow the placing, which sets the outline's centroid fields to 0.
        CALC_POLY_CENTER_POINT(s);
        CALC_STEEL_SECTION_AREA(s);
    });
}

}  // namespace nuv
