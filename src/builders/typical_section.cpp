/*
 * Builds a concrete section of one of the typical shapes from its boxes: outline, core polyline
 * and bars. Shapes 0 to 2 go through rows_section, which lays the bars out in rows; the rest go
 * through flanged_section, which puts one bar on each core vertex. Both return a ConcreteParts, so
 * turning and placing are shared. The defaults take their dimension boxes from the shape table,
 * and flanged_section reads the same names back. The model is reached last, through build_finite.
 */
#include "builders/typical_section.h"

#include <stdexcept>
#include <vector>

#include "builders/concrete_layouts.h"
#include "builders/finite_section.h"
#include "builders/typical_shapes.h"
#include "model/properties.h"

namespace nuv {

namespace {

// Shared by shapes 3 to 6. The letters are the record names dim_slot knows, and their order is
// that of the boxes and of reading.
const std::vector<ParamDefault> kFlangedParams = {{"D", "Overall depth(D)", "1000"},
                                                  {"W", "Flange width(W)", "1000"},
                                                  {"T", "Flange thickness(T)", "200"},
                                                  {"t", "Web thickness(t)", "200"}};
const std::vector<ParamDefault> kTaperTParams = {{"D", "Overall depth(D)", "1000"},
                                                 {"W", "Flange width(W)", "1000"},
                                                 {"T", "Flange thick(T)", "200"},
                                                 {"tt", "Web thick Top(tt)", "400"},
                                                 {"tb", "Web thick Bot(tb)", "300"}};
const std::vector<ParamDefault> kRectParams = {{"B", "Section Dim B", "800"},
                                               {"H", "Section Dim H", "1000"}};

const std::vector<ShapeTable>& shape_tables() {
    // The shape number is the position in this list, so the cases in check_shape and the vertex
    // indices of the sketches depend on its order.
    static const std::vector<ShapeTable> tables = {
        {"Rectangle Column", kRectParams},
        {"Rectangel Beam", kRectParams},
        {"Circular Column", {{"D", "Section Dia D(mm)", "800"}}},
        {"I Section[3]", kFlangedParams},
        {"T Section[4]", kFlangedParams},
        {"Channel Section[5]", kFlangedParams},
        {"Angle Section[6]", kFlangedParams},
        {"Taper Section[7]",
         {{"D", "Depth(D)", "1000"}, {"Wt", "Top width(Wt)", "600"}, {"Wb", "Bottom thickness(Wb)", "400"}}},
        {"Ellipse Section[8]", {{"D", "Depth(D)", "1000"}, {"W", "Width(W)", "600"}}},
        {"General I Section[9]",
         {{"D", "Overall depth(D)", "2000"},
          {"Wt", "Flange width Top(Wt)", "1200"},
          {"Wb", "Flange width Bot(Wb)", "1600"},
          {"Tt", "Flange thick Top(Tt)", "200"},
          {"Tb", "Flange thick Bot(Tb)", "200"},
          {"t", "Web thick(t)", "200"}}},
        {"Taper T Section[10]", kTaperTParams},
        {"Taper Angle Section[11]", kTaperTParams},
        {"Taper I Section[12]",
         {{"D", "Overall depth(D)", "1000"},
          {"Wt", "Flange width Top(Wt)", "1000"},
          {"Wb", "Flange width Bot(Wb)", "800"},
          {"Tt", "Flange thick Top(Tt)", "200"},
          {"Tb", "Flange thick Bot(Tb)", "150"},
          {"tt", "Web thick Top(tt)", "300"},
          {"tb", "Web thick Bot(tb)", "250"}}},
        {"Recto Circular Section[13]", {{"D", "Depth(D)", "1200"}, {"W", "Width(W)", "600"}}},
        {"Recto Circular Ellipse[14]",
         {{"D", "Depth(D)", "1600"},
          {"d", "Depth flat(d)", "1400"},
          {"W", "Width(W)", "1000"},
          {"w", "Width flat(w)", "800"}}},
    };
    return tables;
}

const ShapeTable& shape_table(int k) {
    if (k < 0 || k >= kTypicalShapeCount)
        throw BuilderInputError("shape", "Section Shape: there is no shape " + std::to_string(k));
    return shape_tables()[k];
}

const char* const kDimGroup = "Section Dimension";
const char* const kPropGroup = "Section Properties";
const char* const kRebarGroup = "Reinforcement ";

// Row 1 becomes the boxes L1, C1 and phi1, the names read_row asks for; row 3 has no L box because
// it is a single layer.
void add_row(BuilderInput& in, const std::string& row, const std::string& caption, bool with_layers,
             const char* count) {
    if (with_layers) in.add("L" + row, "Row", caption, "1");
    in.add("C" + row, "Number", caption, count);
    in.add("phi" + row, "Diameter", caption, "25");
}

BarRow read_row(const BoxReader& r, const std::string& row) {
    BarRow b;
    b.layers = r.count("L" + row);
    b.count = r.count("C" + row);
    // The product is 0 when either factor is, as with 2 layers of 0 bars; the reader is told so
    // because the row then uses no diameter.
    b.dia = r.diameter("phi" + row, b.layers * b.count > 0);
    return b;
}

void require_two_bars(const BoxReader& r, const BarRow& row, const std::string& name) {
    // Count 0 and rows with 0 layers pass, as they place nothing; 1 layer of 1 bar is refused,
    // since one bar cannot stand in both corners.
    r.require(row.layers == 0 || row.count != 1, name,
              "a row running from corner to corner needs 0 or at least 2 bars");
}

// Shapes 0 to 2: outline and bars from the rows, core polyline d1 inside.
ConcreteParts rows_section(int k, const BoxReader& r) {
    const bool circle = k == kCircularColumn;
    const double b = r.positive(circle ? "D" : "B");
    const double h = circle ? b : r.positive("H");
    const int n = r.whole("n");
    // Fewer than 3 points enclose no area; rectangles carry the box too but make no use of it.
    if (circle) r.require(n >= 3, "n", "must be at least 3");
    // The value is dropped, as these bars take the diameters of their rows; reading it still
    // refuses text that is not a number.
    r.number("db");
    const double s = r.not_negative("s");
    const double d1 = r.not_negative("d1");
    r.require_core(d1, "d1", b, r.label(circle ? "D" : "B"));
    if (!circle) r.require_core(d1, "d1", h, r.label("H"));

    ConcreteParts parts;
    const BarRow row1 = read_row(r, "1");
    r.require_layers_inside("L1", row1.layers, row1.count, d1, s, circle ? b : h, r.label(circle ? "D" : "H"));
    if (circle) {
        parts.outline = circle_outline(b / 2, n);
        parts.core = circle_core(b / 2 - d1, n);
        parts.bars = circle_bars(b, d1, s, row1);
        return parts;
    }
    const BarRow row2 = read_row(r, "2");
    // Row 2 runs up the sides of a column, along the top of a beam.
    const bool column = k == kRectangleColumn;
    // A column's row 2 stacks inwards from the sides and so is limited by B; a beam's stacks along
    // H like row 1.
    r.require_layers_inside("L2", row2.layers, row2.count, d1, s, column ? b : h, r.label(column ? "B" : "H"));
    parts.outline = rectangle_outline(b, h);
    parts.core = rectangle_core(b, h, d1);
    // Row 3: its diameter is read before its count.
    const double dia3 = r.number("phi3");
    const BarRow row3{1, r.count("C3"), dia3};
    if (k == kRectangleColumn) {
        r.require(dia3 > 0.0, "phi3", "must be greater than 0");  // the four corner bars are always placed
        parts.bars = column_bars(b, h, d1, s, row1, row2, row3.count, row3.dia);
    } else {
        // Read again, now with the count known; a beam may have no side bars, and then the
        // diameter is not needed.
        r.diameter("phi3", row3.count > 0);
        require_two_bars(r, row1, "C1");
        require_two_bars(r, row2, "C2");
        parts.bars = beam_bars(b, h, d1, s, row1, row2, row3);
    }
    return parts;
}

double* dim_slot(TypicalDims& g, const std::string& name) {
    if (name == "D") return &g.D;
    if (name == "W") return &g.W;
    if (name == "T") return &g.T;
    if (name == "t") return &g.t;
    if (name == "Wt") return &g.Wt;
    if (name == "Wb") return &g.Wb;
    if (name == "Tt") return &g.Tt;
    if (name == "Tb") return &g.Tb;
    if (name == "tt") return &g.tt;
    if (name == "tb") return &g.tb;
    if (name == "d") return &g.d;
    return &g.w;
}

// Refuses flanges, webs and covers that the shape k cannot hold.
void check_shape(int k, const TypicalDims& g, double d1, const BoxReader& r) {
    auto thinner = [&](double part, const char* name, double whole, const std::string& what) {
        r.require(part < whole, name, "must be less than " + what);
    };
    auto core = [&](double span, const char* name) { r.require_core(d1, "d1", span, r.label(name)); };
    const std::string depth = r.label("D");
    switch (k) {
    case 3:  // T is both flange and web
        thinner(2 * g.T, "T", g.D, "half of " + depth);
        thinner(g.T, "T", g.W, r.label("W"));
        core(g.T, "T");
        break;
    case 4:
    case 5:
    case 6:
        // A channel has two flanges across its depth, a T or an angle one: with D = 1000, T = 500
        // is refused for the channel and accepted for the others.
        thinner(k == 5 ? 2 * g.T : g.T, "T", g.D, (k == 5 ? "half of " : "") + depth);
        thinner(g.t, "t", g.W, r.label("W"));
        core(g.T, "T");
        core(g.t, "t");
        break;
    case 7:
        core(g.D, "D");
        core(g.Wt, "Wt");
        core(g.Wb, "Wb");
        break;
    case 8:
        core(g.D, "D");
        core(g.W, "W");
        break;
    case 9:
    case 12: {
        const bool taper = k == 12;
        thinner(g.Tt, "Tt", g.D, depth);
        thinner(g.Tt + g.Tb, "Tb", g.D, depth + " - " + r.label("Tt"));
        thinner(taper ? g.tt : g.t, taper ? "tt" : "t", g.Wt, r.label("Wt"));
        thinner(taper ? g.tb : g.t, taper ? "tb" : "t", g.Wb, r.label("Wb"));
        core(g.Tt, "Tt");
        core(g.Tb, "Tb");
        if (taper) {
            core(g.tt, "tt");
            core(g.tb, "tb");
        } else {
            core(g.t, "t");
        }
        break;
    }
    case 10:
    case 11:
        thinner(g.T, "T", g.D, depth);
        thinner(g.tt, "tt", g.W, r.label("W"));
        thinner(g.tb, "tb", g.W, r.label("W"));
        core(g.T, "T");
        core(g.tt, "tt");
        core(g.tb, "tb");
        break;
    case 13:
        // Equality is allowed here, unlike in thinner: D = W = 600 passes.
        r.require(g.W <= g.D, "W", "must not be greater than " + depth);
        core(g.W, "W");
        break;
    case 14:
        thinner(g.d, "d", g.D, depth);
        thinner(g.w, "w", g.W, r.label("W"));
        // The cover is held against what the flat parts leave: the default sizes give 1600 - 1400
        // = 200 and 1000 - 800 = 200.
        r.require_core(d1, "d1", g.D - g.d, "(" + depth + " - " + r.label("d") + ")");
        r.require_core(d1, "d1", g.W - g.w, "(" + r.label("W") + " - " + r.label("w") + ")");
        break;
    default:
        break;
    }
}

// Shapes 3 to 14: one bar of "Typical Rebar Diameter" on each core vertex.
ConcreteParts flanged_section(int k, const BoxReader& r) {
    // d1 is read ahead of the dimensions and db after the shape check, which decides the box named
    // first when several are wrong.
    const double d1 = r.not_negative("d1");
    TypicalDims g;
    for (const ParamDefault& p : shape_table(k).params) {
        // d and w may be 0, which leaves no flat part; the other dimensions must be greater than
        // 0.
        const bool flat = p.name == std::string("d") || p.name == std::string("w");
        *dim_slot(g, p.name) = flat ? r.not_negative(p.name) : r.positive(p.name);
    }
    check_shape(k, g, d1, r);
    const double db = r.positive("db");

    ConcreteParts parts;
    parts.outline = typical_shape_outline(k, g);
    parts.core = typical_shape_core(k, g, d1);
    // Counted by NPOINT, not by the array's size, so the spare element gets no bar.
    for (int i = 0; i < parts.core.NPOINT; ++i)
        parts.bars.push_back({parts.core.PT[i].X, parts.core.PT[i].Y, db});
    return parts;
}

// Outline, core and bars turn about the same point, the origin, so the bars keep their places on
// the core. At 90 degrees a bar at (300, 400) moves to (400, -300).
void rotate_parts(ConcreteParts& parts, double angle) {
    rotate_polygon(parts.outline, 0.0, 0.0, angle);
    rotate_polygon(parts.core, 0.0, 0.0, angle);
    for (TBAR& b : parts.bars) {
        TPOS p{b.X, b.Y};
        rotate_point(p, 0.0, 0.0, angle);
        b.X = p.X;
        b.Y = p.Y;
    }
}

}  // namespace

const std::string& typical_shape_name(int k) { return shape_table(k).item; }

TypicalSectionInput typical_section_defaults(int shape) {
    TypicalSectionInput in;
    in.shape = shape;
    for (const ParamDefault& p : shape_table(shape).params) in.boxes.add(p.name, p.caption, kDimGroup, p.text);
    in.boxes.add("d1", "Rebar Distance d1(mm)", kPropGroup, "35");
    if (shape <= kCircularColumn) in.boxes.add("n", "Circle Section Mesh Num", kPropGroup, "24");
    in.boxes.add("db", "Typical Rebar Diameter", kPropGroup, "25");
    in.boxes.add("angle", "Rotation Angle", kPropGroup, "0");
    // These boxes must match what rows_section reads: one row for a circle, three for the
    // rectangles, none for the flanged shapes.
    if (shape == kCircularColumn) {
        in.boxes.add("s", "Row Spacer", kRebarGroup, "25");
        add_row(in.boxes, "1", "Main Rebar", true, "12");
    } else if (shape <= kRectangleBeam) {
        const bool column = shape == kRectangleColumn;
        in.boxes.add("s", "Row Spacer", kRebarGroup, "25");
        add_row(in.boxes, "1", column ? "X-Dir Rebar" : "Top Rebar", true, "2");
        add_row(in.boxes, "2", column ? "Y-Dir Rebar" : "Bot Rebar", true, "2");
        add_row(in.boxes, "3", column ? "Corner Rebar" : "Side Rebar", false, "1");
    }
    return in;
}

void build_typical_section(Model& m, const TypicalSectionInput& input) {
    const int k = input.shape;
    // Without this call a negative number would pass the test below and be built as one of the row
    // shapes.
    shape_table(k);  // refuses a shape outside the list
    const BoxReader r(input.boxes);
    ConcreteParts parts = k <= kCircularColumn ? rows_section(k, r) : flanged_section(k, r);
    const double angle = r.number("angle");
    // Skipped at 0 so that the coordinates stay exactly as built.
    if (angle != 0.0) rotate_parts(parts, angle);

    build_finite(m, [&](Model& s) {
        // Unlike the steel and opening builders, this one starts from a cleared model. The
        // clearing has to come before the placing, or it would take the new concrete away as well.
        CLEAR_MODEL(s);
        place_concrete(s, std::move(parts));
        // Centroids are taken from the outline already turned, so they need no correction for the
        // angle.
        CALC_POLY_CENTER_POINT(s);
    });
}

// Goes through the same reading and checks as typed input, starting from the default texts.
void build_default_rectangle_column(Model& m) { build_typical_section(m, typical_section_defaults()); }

}  // namespace nuv
