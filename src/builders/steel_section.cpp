/*
 * Offers the steel shapes with their default boxes and turns a filled-in set of boxes into the
 * section's steel polygon. One table per shape serves both directions: steel_section_defaults
 * makes boxes from its rows, and build_steel_section reads the same names back through dim_slot
 * into SteelDims. Sizes are checked before the polygon is made, and the model is changed through
 * build_finite.
 */
#include "builders/steel_section.h"

#include <vector>

#include "builders/finite_section.h"
#include "model/properties.h"

namespace nuv {

namespace {

const std::vector<ParamDefault> kPlateParams = {{"D", "Overall depth(D)", "700"},
                                                {"W", "Flange width(W)", "500"},
                                                {"T", "Flange thickness(T)", "50"},
                                                {"t", "Web thickness(t)", "50"}};

const ShapeTable& shape_table(int k) {
    // The position in the list is the shape number and must agree with SteelShape; the number in
    // brackets is text and plays no part in the lookup.
    static const std::vector<ShapeTable> tables = {
        {"Rectangle Section[0]", {{"D", "Section Dim B", "1000"}, {"W", "Section Dim H", "1000"}}},
        {"Rect Hollow Section[1]", kPlateParams},
        {"Circular Section[2]", {{"D", "Section Dia D(mm)", "800"}}},
        {"I Section[3]", kPlateParams},
        {"T Section[4]", kPlateParams},
        {"Channel Section[5]", kPlateParams},
        {"Angle Section[6]", kPlateParams},
        {"Cross Section[7]", kPlateParams},
        {"Tube Section[8]", {{"D", "Depth(D)", "1000"}, {"T", "Thick(T)", "50"}}},
        {"General I Section[9]",
         {{"D", "Overall depth(D)", "1000"},
          {"Wt", "Flange width Top(Wt)", "800"},
          {"Wb", "Flange width Bot(Wb)", "800"},
          {"Tt", "Flange thick Top(Tt)", "40"},
          {"Tb", "Flange thick Bot(Tb)", "40"},
          {"t", "Web thick(t)", "40"}}},
    };
    if (k < 0 || k >= kSteelShapeCount)
        throw BuilderInputError("shape", "Section Shape: there is no shape " + std::to_string(k));
    return tables[k];
}

double* dim_slot(SteelDims& g, const std::string& name) {
    if (name == "D") return &g.D;
    if (name == "W") return &g.W;
    if (name == "T") return &g.T;
    if (name == "t") return &g.t;
    if (name == "Wt") return &g.Wt;
    if (name == "Wb") return &g.Wb;
    if (name == "Tt") return &g.Tt;
    // Takes Tb and also a name not listed above, so a new letter needs its own line before this
    // one.
    return &g.Tb;
}

}  // namespace

const std::string& steel_shape_name(int k) { return shape_table(k).item; }

SteelSectionInput steel_section_defaults(int shape) {
    SteelSectionInput in;
    in.shape = shape;
    for (const ParamDefault& p : shape_table(shape).params) in.boxes.add(p.name, p.caption, "", p.text);
    in.boxes.add("angle", "Section Angle", "Rotate Angle", "0");
    return in;
}

void check_steel_shape(int k, const SteelDims& g, const BoxReader& r, const SteelBoxNames& n) {
    // The limit is strict: for a hollow rectangle with D = 700, T = 350 is refused because 700 <
    // 700 fails, while 349 leaves a hole 2 high.
    auto thinner = [&](double part, const std::string& name, double whole, const std::string& what) {
        r.require(part < whole, name, "must be less than " + what);
    };
    switch (k) {
    case kSteelHollowRectangle:
        thinner(2 * g.T, n.T, g.D, "half of " + r.label(n.D));
        thinner(2 * g.t, n.t, g.W, "half of " + r.label(n.W));
        break;
    case kSteelI:
    case kSteelChannel:
        thinner(2 * g.T, n.T, g.D, "half of " + r.label(n.D));
        thinner(g.t, n.t, g.W, r.label(n.W));
        break;
    case kSteelT:
    case kSteelAngle:
    case kSteelCross:
        thinner(g.T, n.T, g.D, r.label(n.D));
        thinner(g.t, n.t, g.W, r.label(n.W));
        break;
    case kSteelTube:
        thinner(2 * g.T, n.T, g.D, "half of " + r.label(n.D));
        break;
    case kSteelGeneralI:
        // Checked before the sum, so that D - Tt, the limit named for Tb, is positive: D = 1000
        // and Tt = 40 require Tb to be less than 960.
        thinner(g.Tt, n.Tt, g.D, r.label(n.D));
        thinner(g.Tt + g.Tb, n.Tb, g.D, r.label(n.D) + " - " + r.label(n.Tt));
        thinner(g.t, n.t, g.Wt, r.label(n.Wt));
        thinner(g.t, n.t, g.Wb, r.label(n.Wb));
        break;
    default:
        break;
    }
}

void place_steel(Model& m, TPOLYSHAPE poly) {
    m.STEEL_SEC.assign(2, TPOLYSHAPE{});
    m.STEEL_SEC[1] = std::move(poly);
    m.NSTEELSEC = 1;
}

void build_steel_section(Model& m, const SteelSectionInput& input) {
    const int k = input.shape;
    const ShapeTable& table = shape_table(k);
    const BoxReader r(input.boxes);
    const double angle = r.number("angle");
    SteelDims g;
    for (const ParamDefault& p : table.params) *dim_slot(g, p.name) = r.positive(p.name);
    check_steel_shape(k, g, r);

    build_finite(m, [&](Model& s) {
        place_steel(s, steel_shape_polygon(k, g));
        // The centroid must be known before the turn, which uses it as its pivot; the area can be
        // taken before the turn because turning does not change it.
        CALC_POLY_CENTER_POINT(s);
        CALC_STEEL_SECTION_AREA(s);
        ROTATE_STEEL_SEC(s, angle);
    });
}

}  // namespace nuv
