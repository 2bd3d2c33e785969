// Drawings as CAD users make them, drawn by a real CAD library (ezdxf) in
// R12, R2000 and R2018: each imports with the drawn areas and bars, or with
// a warning that says what is wrong with it, or is refused and changes
// nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "builders/model_snapshot.h"
#include "builders/typical_section.h"
#include "cli/cli_runner.h"
#include "exchange/dxf_reader.h"
#include "exchange/python_runner.h"
#include "model/properties.h"

namespace nuv {
namespace {

// Checks the DXF import against drawings made by an ezdxf script, which runs once for the suite
// and leaves its files in a scratch folder that the tests share. Tables of expected areas, bar
// counts and report texts refer to those files by name, so a drawing renamed in the script must be
// renamed there too. The tests import the files into a Model and compare polygons, bars and report
// lines; the refusal test compares snapshots taken before and after. The last test runs the import
// command in process and reads its status and output.
constexpr double kPi = 3.14159265358979323846;

// Writes every drawing of the tests below into the folder argv[1].
constexpr const char* kDrawings = R"PY(
import sys, os, math, random, ezdxf
out = sys.argv[1]

SQUARE = [(0, 0), (800, 0), (800, 800), (0, 800)]
BARS = [(50, 50), (750, 50), (750, 750), (50, 750), (400, 50), (400, 750)]
VERSIONS = ("R12", "R2000", "R2018")

def new(version, units=4):
    return ezdxf.new(version, units=units)  # R12 keeps no $INSUNITS

def poly(layout, version, points, layer, fmt="xy", **attribs):
    attribs["layer"] = layer
    if version == "R12":
        return layout.add_polyline2d(points, format=fmt, close=True, dxfattribs=attribs)
    return layout.add_lwpolyline(points, format=fmt, close=True, dxfattribs=attribs)

def path(name):
    return os.path.join(out, name + ".dxf")

def save(doc, name):
    doc.saveas(path(name))

def bars(msp, points, r=12.5, layer="REBAR", **attribs):
    attribs["layer"] = layer
    for p in points:
        msp.add_circle(p, r, dxfattribs=attribs)

def pairs_of(name):
    lines = open(path(name), encoding="utf-8").read().split("\n")
    if lines[-1] == "":
        lines.pop()
    return [[lines[i], lines[i + 1]] for i in range(0, len(lines), 2)]

def write_pairs(name, pairs):
    with open(path(name), "w", encoding="utf-8", newline="") as f:
        f.write("".join(c + "\n" + v + "\n" for c, v in pairs))

def find(pairs, code, value=None, start=0):
    for k in range(start, len(pairs)):
        if pairs[k][0].strip() == code and (value is None or pairs[k][1].strip() == value):
            return k
    raise KeyError(code)

for v in VERSIONS:
    # Bars as block references: a block holding one circle, inserted six times.
    doc = new(v)
    msp = doc.modelspace()
    doc.blocks.new("BAR25").add_circle((0, 0), 12.5)
    poly(msp, v, SQUARE, "POLY")
    for p in BARS:
        msp.add_blockref("BAR25", p, dxfattribs={"layer": "REBAR"})
    save(doc, "blocks_" + v)

    # Nested, scaled and rotated references; entities on layer 0 take the
    # reference's layer, others keep their own.
    doc = new(v)
    msp = doc.modelspace()
    doc.blocks.new("BAR20", base_point=(5, 5)).add_circle((5, 5), 10)
    pair = doc.blocks.new("PAIR")
    pair.add_blockref("BAR20", (-100, 0))
    pair.add_blockref("BAR20", (100, 0))
    unit = doc.blocks.new("UNITSQUARE")
    poly(unit, v, [(-1, -1), (1, -1), (1, 1), (-1, 1)], "0")
    poly(unit, v, [(-2, -2), (2, -2), (2, 2), (-2, 2)], "NOTES")
    msp.add_blockref("UNITSQUARE", (400, 400), dxfattribs={"layer": "POLY", "xscale": 400, "yscale": 400})
    msp.add_blockref("PAIR", (400, 400), dxfattribs={"layer": "REBAR", "rotation": 90, "xscale": 2, "yscale": 2})
    msp.add_blockref("PAIR", (400, 100), dxfattribs={"layer": "REBAR"})
    save(doc, "nested_" + v)

    # A grid of references (MINSERT): 2 rows, 3 columns.
    doc = new(v)
    msp = doc.modelspace()
    doc.blocks.new("BAR25").add_circle((0, 0), 12.5)
    poly(msp, v, SQUARE, "POLY")
    msp.add_blockref("BAR25", (100, 100), dxfattribs={"layer": "REBAR"}).grid(size=(2, 3), spacing=(600, 300))
    save(doc, "grid_" + v)

    # A circle in paper space, a dimension with dot arrows, a text.
    doc = new(v)
    msp = doc.modelspace()
    poly(msp, v, SQUARE, "POLY")
    bars(msp, BARS[:4])
    doc.layout("Layout1").add_circle((100, 100), 12.5)
    msp.add_linear_dim(base=(0, -100), p1=(0, 0), p2=(800, 0), override={"dimblk": "DOT"}).render()
    msp.add_text("C1", dxfattribs={"layer": "REBAR"})
    save(doc, "paper_" + v)

    # Arcs in polylines: a circle of two bulged vertices, a rectangle with
    # fillets of radius 100.
    doc = new(v)
    msp = doc.modelspace()
    poly(msp, v, [(-400, 0, 1), (400, 0, 1)], "POLY", fmt="xyb")
    bars(msp, [(0, 300), (0, -300), (300, 0), (-300, 0)])
    save(doc, "bulge_circle_" + v)
    doc = new(v)
    msp = doc.modelspace()
    t = math.tan(math.radians(22.5))
    poly(msp, v, [(100, 0, 0), (700, 0, t), (800, 100, 0), (800, 500, t), (700, 600, 0), (100, 600, t), (0, 500, 0),
                  (0, 100, t)], "POLY", fmt="xyb")
    bars(msp, [(100, 100), (700, 100), (700, 500), (100, 500)])
    save(doc, "bulge_fillet_" + v)

    # Mirrored in CAD: extrusion (0, 0, -1), object x = - world x.
    doc = new(v)
    msp = doc.modelspace()
    poly(msp, v, [(-800, 0), (0, 0), (0, 800), (-800, 800)], "POLY", extrusion=(0, 0, -1))
    bars(msp, [(-x, y) for x, y in BARS], extrusion=(0, 0, -1))
    save(doc, "mirrored_" + v)

    # Layer names in other letter cases.
    doc = new(v)
    msp = doc.modelspace()
    poly(msp, v, SQUARE, "poly")
    poly(msp, v, [(300, 350), (500, 350), (500, 450), (300, 450)], "Steel")
    bars(msp, BARS, layer="rebar")
    save(doc, "lowercase_" + v)

    # The outline on a layer the import does not read.
    doc = new(v)
    msp = doc.modelspace()
    poly(msp, v, SQUARE, "S-CONC")
    bars(msp, BARS)
    save(doc, "other_layer_" + v)

    # An outline and a hole, both on POLY.
    doc = new(v)
    msp = doc.modelspace()
    poly(msp, v, SQUARE, "POLY")
    poly(msp, v, [(300, 300), (500, 300), (500, 500), (300, 500)], "POLY")
    bars(msp, BARS)
    save(doc, "two_outlines_" + v)

    # Bars outside the outline, and one in an opening.
    doc = new(v)
    msp = doc.modelspace()
    poly(msp, v, SQUARE, "POLY")
    poly(msp, v, [(300, 300), (500, 300), (500, 500), (300, 500)], "OPENING")
    bars(msp, BARS[:4] + [(1000, 50), (1000, 750), (400, 400)])
    save(doc, "outside_" + v)

for v in VERSIONS[1:]:
    # An ELLIPSE outline (R12 has no ELLIPSE).
    doc = new(v)
    msp = doc.modelspace()
    msp.add_ellipse((400, 300), major_axis=(400, 0, 0), ratio=0.75, dxfattribs={"layer": "POLY"})
    bars(msp, [(100, 300), (700, 300), (400, 100), (400, 500)])
    save(doc, "ellipse_" + v)

    # The layer after an extension dictionary, and after the vertices.
    doc = new(v)
    msp = doc.modelspace()
    poly(msp, v, SQUARE, "POLY").new_extension_dict()
    bars(msp, BARS)
    for e in msp.query("CIRCLE"):
        e.new_extension_dict()
    save(doc, "xdict_" + v)
    pairs = pairs_of("xdict_" + v)
    start = find(pairs, "0", "LWPOLYLINE")
    layer = pairs.pop(find(pairs, "8", "POLY", start))
    pairs.insert(find(pairs, "0", None, start + 1), layer)
    write_pairs("layer_last_" + v, pairs)

# Units: metres, centimetres, inches, feet, millimetres, none given.
def units_drawing(name, units, outline, points, r):
    doc = new("R2000", units)
    msp = doc.modelspace()
    poly(msp, "R2000", outline, "POLY")
    bars(msp, points, r)
    save(doc, name)

units_drawing("units_m", 6, [(x / 1000, y / 1000) for x, y in SQUARE], [(x / 1000, y / 1000) for x, y in BARS], 0.0125)
units_drawing("units_cm", 5, [(0, 0), (100, 0), (100, 80), (0, 80)], [(5, 5), (95, 5), (95, 75), (5, 75)], 1.25)
units_drawing("units_in", 1, [(0, 0), (20, 0), (20, 20), (0, 20)], [(2, 2), (18, 2), (18, 18), (2, 18)], 0.5)
units_drawing("units_ft", 2, [(0, 0), (2, 0), (2, 2), (0, 2)], [(0.25, 0.25), (1.75, 0.25), (1.75, 1.75), (0.25, 1.75)],
              1 / 24)
units_drawing("units_mm", 4, SQUARE, BARS, 12.5)
units_drawing("units_none", 0, SQUARE, BARS, 12.5)

# No outline: bars only.
doc = new("R2000")
bars(doc.modelspace(), BARS)
save(doc, "no_outline")

# Refused: radii that are not positive numbers, or none.
for name, value in (("radius_negative", "-5"), ("radius_zero", "0"), ("radius_missing", None)):
    pairs = pairs_of("units_mm")
    k = find(pairs, "40", None, find(pairs, "0", "CIRCLE"))
    if value is None:
        pairs.pop(k)
    else:
        pairs[k][1] = value
    write_pairs(name, pairs)
doc = new("R2000")
poly(doc.modelspace(), "R2000", SQUARE, "POLY")
bars(doc.modelspace(), BARS)
doc.saveas(path("binary"), fmt="bin")
text = open(path("units_mm"), encoding="utf-8").read()
open(path("utf16"), "w", encoding="utf-16").write(text)
open(path("png"), "wb").write(b"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR" + bytes(range(256)) + b"\n  0\nEOF\n")
open(path("only_eof"), "w").write("  0\nEOF\n")
random.seed(30)
open(path("random_eof"), "wb").write(bytes(random.getrandbits(8) for _ in range(3000)) + b"\n  0\nEOF\n")
lines = text.split("\n")
middle = find(pairs_of("units_mm"), "0", "CIRCLE") * 2
open(path("stray"), "w", encoding="utf-8").write("\n".join(lines[:middle] + ["stray"] + lines[middle:]))
open(path("cut"), "w", encoding="utf-8").write("\n".join(lines[: len(lines) // 2]))
pairs = pairs_of("units_mm")
pairs[find(pairs, "40", None, find(pairs, "0", "CIRCLE"))][1] = "12,5"
write_pairs("comma", pairs)
)PY";

// The drawings are made before the first test and shared, so a test may read them but must not
// write to them: a changed file would reach the tests that run after it.
class DxfCadDrawingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<test::ScratchDir>();
        // The empty name makes file() return the path that the script takes as argv[1] and joins
        // with each drawing's name.
        test::run_python(kDrawings, {dir_->file("")});
    }
    static void TearDownTestSuite() { dir_.reset(); }
    static std::string file(const std::string& name) { return dir_->file(name + ".dxf"); }

private:
    static std::unique_ptr<test::ScratchDir> dir_;
};

std::unique_ptr<test::ScratchDir> DxfCadDrawingTest::dir_;

// The sign of the area depends on the direction in which the points run, so fabs makes clockwise
// and anticlockwise outlines equal. Fewer than three points enclose nothing and give 0, which is
// what the drawings without an outline expect.
double area_of(const TPOLYSHAPE& poly) {
    return poly.NPOINT < 3 ? 0.0 : std::fabs(polygon_area_moments(poly).signed_area);
}

// Bars are numbered from 1 to NBAR, and DB is a diameter: six bars of 25 mm give 6 x pi/4 x 625 =
// 2945.2 mm2. Since the diameter enters squared, a unit or scale error shows here even when the
// count is right.
double bar_area(const Model& m) {
    double sum = 0;
    for (int b = 1; b <= m.NBAR; ++b) sum += kPi / 4 * m.BAR[b].DB * m.BAR[b].DB;
    return sum;
}

bool has(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& t : texts) all += t + "\n";
    return all;
}

// What one drawing must import as. The two lists of texts are lower bounds: each part must occur
// in some line of the report, but further lines do not fail the test, except that an empty
// warnings list demands a report without warnings.
struct Drawn {
    std::string file;
    double outline;  // mm2, within 0.1 %
    int bars;
    double bars_area;                   // mm2, within 0.1 %
    std::vector<std::string> warnings;  // parts of the warnings, one each; none expected when empty
    std::vector<std::string> summary;   // parts of the summary lines
};

const double kSquare = 640000;
const double kSixBars = 6 * kPi / 4 * 25 * 25;
const double kFourBars = 4 * kPi / 4 * 25 * 25;
// units_in has a radius of 0.5 inch and units_ft one of 1/24 foot, which is the same half inch, so
// both give bars of 25.4 mm.
const double kInchBars = 4 * kPi / 4 * 25.4 * 25.4;

// Expectations for the drawings that the script makes in all three versions; v is the ending of
// the file name and otherwise changes nothing but the unit line.
std::vector<Drawn> drawn_in(const std::string& v) {
    // ezdxf writes no $INSUNITS for R12, so the import reports a missing unit there. Both texts
    // lead to the same scale of 1, so the areas below hold for each version.
    const std::string unit = v == "R12" ? "Unit: none given (no $INSUNITS), coordinates taken as millimetres"
                                        : "Unit: millimetres ($INSUNITS 4)";
    // In nested, circles of radius 10 give two bars of 20 mm through a plain reference and two of
    // 40 mm through one scaled by 2. In bulge_circle each half circle becomes 41 chords, so the
    // outline has 2 x 41 = 82 points. In two_outlines the inner square is neither subtracted nor
    // added. In outside the three misplaced bars still count: 4 + 3 = 7.
    return {
        {"blocks_" + v, kSquare, 6, kSixBars, {}, {unit, "Bars: 6 from 6 circles (6 on layer REBAR; 6 through block references)"}},
        {"nested_" + v, kSquare, 4, 2 * kPi / 4 * (40 * 40 + 20 * 20), {},
         {"Layer POLY: outline of 4 points", "Ignored: 1 shape on layers not read (NOTES)"}},
        {"grid_" + v, kSquare, 6, kSixBars, {}, {}},
        {"paper_" + v, kSquare, 4, kFourBars, {}, {"1 DIMENSION", "1 TEXT", "1 paper-space entity"}},
        {"bulge_circle_" + v, kPi * 400 * 400, 4, kFourBars, {}, {"Layer POLY: outline of 82 points"}},
        {"bulge_fillet_" + v, 800 * 600 - (4 - kPi) * 100 * 100, 4, kFourBars, {}, {}},
        {"mirrored_" + v, kSquare, 6, kSixBars, {}, {}},
        {"lowercase_" + v, kSquare, 6, kSixBars, {}, {"Layer STEEL: 1 steel polygon (4 points)", "on layer rebar"}},
        {"other_layer_" + v, 0, 6, kSixBars,
         {"no outline (layer POLY) and no steel (layer STEEL)", "the outline may be on layer S-CONC"},
         {"Layer POLY: no outline"}},
        {"two_outlines_" + v, kSquare, 6, kSixBars,
         {"layer POLY holds 2 closed shapes: the largest (", "area 640000 mm2) is the outline"}, {}},
        {"outside_" + v, kSquare, 7, 7 * kPi / 4 * 25 * 25,
         {"2 bars lie outside the outline and every steel polygon (the first at x = 1000, y = 50)",
          "1 bar lies inside an opening (the first at x = 400, y = 400)"},
         {"Layer OPENING: 1 opening (4 points)"}},
    };
}

std::vector<Drawn> every_drawing() {
    std::vector<Drawn> all;
    for (const std::string v : {"R12", "R2000", "R2018"}) {
        const std::vector<Drawn> some = drawn_in(v);
        all.insert(all.end(), some.begin(), some.end());
    }
    // R12 is left out because it has no ELLIPSE, and the script looks for an LWPOLYLINE when it
    // moves the layer. v is declared as std::string because a literal and a character pointer
    // can't be added.
    for (const std::string v : {"R2000", "R2018"}) {
        all.push_back({"ellipse_" + v, kPi * 400 * 300, 4, kFourBars, {}, {"outline of 82 points (an ELLIPSE)"}});
        // An extension dictionary puts its own groups between the handle and the layer of the
        // outline and of each circle.
        all.push_back({"xdict_" + v, kSquare, 6, kSixBars, {}, {}});
        // The outline's group 8 is moved behind its last vertex, so the import must read the
        // entity to its end before it decides by layer.
        all.push_back({"layer_last_" + v, kSquare, 6, kSixBars, {}, {}});
    }
    // The areas are worked out in millimetres: units_cm is 1000 x 800 = 800000 mm2, units_in is
    // 508 x 508 mm and units_ft 609.6 x 609.6 mm. units_none holds a $INSUNITS of 0, which the
    // report words differently from the missing variable of R12, though both are taken as
    // millimetres.
    const std::vector<Drawn> units = {
        {"units_m", kSquare, 6, kSixBars, {}, {"Unit: metres ($INSUNITS 6), 1 unit = 1000 mm"}},
        {"units_cm", 800000, 4, kFourBars, {}, {"Unit: centimetres ($INSUNITS 5), 1 unit = 10 mm"}},
        {"units_in", 20 * 20 * 25.4 * 25.4, 4, kInchBars, {}, {"Unit: inches ($INSUNITS 1), 1 unit = 25.4 mm"}},
        {"units_ft", 2 * 2 * 304.8 * 304.8, 4, kInchBars, {}, {"Unit: feet ($INSUNITS 2), 1 unit = 304.8 mm"}},
        {"units_mm", kSquare, 6, kSixBars, {}, {"Unit: millimetres ($INSUNITS 4)"}},
        {"units_none", kSquare, 6, kSixBars, {}, {"Unit: none given ($INSUNITS 0), coordinates taken as millimetres"}},
        {"no_outline", 0, 6, kSixBars, {"the drawing has no outline (layer POLY) and no steel"}, {}},
    };
    all.insert(all.end(), units.begin(), units.end());
    return all;
}

TEST_F(DxfCadDrawingTest, EachDrawingImportsWithItsAreasBarsAndWarnings) {
    for (const Drawn& d : every_drawing()) {
        SCOPED_TRACE(d.file);
        Model m;
        // The model starts with a section in it, so an outline area of 0 also proves that the
        // import took the old outline away.
        build_default_rectangle_column(m);
        DxfImportReport report;
        ASSERT_NO_THROW(report = import_dxf_file(m, file(d.file)));
        EXPECT_NEAR(area_of(m.CONC_POLY), d.outline, 1e-3 * d.outline);
        EXPECT_EQ(m.NBAR, d.bars);
        EXPECT_NEAR(bar_area(m), d.bars_area, 1e-3 * d.bars_area);
        if (d.warnings.empty()) {
            EXPECT_TRUE(report.warnings.empty()) << joined(report.warnings);
        }
        for (const std::string& w : d.warnings) EXPECT_TRUE(has(report.warnings, w)) << w << "\n" << joined(report.warnings);
        for (const std::string& s : d.summary) EXPECT_TRUE(has(report.summary, s)) << s << "\n" << joined(report.summary);
        // One line each for the unit, the four polygon layers, the bars, the areas and the ignored
        // entities; a layer without shapes still gets its line.
        EXPECT_EQ(report.summary.size(), 8u);
    }
}

// The arcs are chords close enough: within 0.1 % of the drawn area, where
// dropping them lost 1.4 % (fillets) or everything (a circle of two
// vertices).
TEST_F(DxfCadDrawingTest, ArcsKeepTheAreaWithinATenthOfAPercent) {
    for (const std::string v : {"R12", "R2000", "R2018"}) {
        SCOPED_TRACE(v);
        Model circle, fillet;
        import_dxf_file(circle, file("bulge_circle_" + v));
        import_dxf_file(fillet, file("bulge_fillet_" + v));
        const double exact_circle = kPi * 400 * 400;
        // Each rounded corner takes a square of side 100 less a quarter circle off the rectangle,
        // together (4 - pi) x 10000 = 8584 mm2.
        const double exact_fillet = 800 * 600 - (4 - kPi) * 100 * 100;
        // A polygon of n equal chords falls short of its circle by about (2 pi / n)^2 / 6: for n =
        // 82 that is 0.098 %, just inside the limit, while 81 would give 0.1003 % and miss it.
        EXPECT_LT(std::fabs(area_of(circle.CONC_POLY) / exact_circle - 1), 1e-3);
        EXPECT_LT(std::fabs(area_of(fillet.CONC_POLY) / exact_fillet - 1), 1e-3);
        EXPECT_LT(area_of(fillet.CONC_POLY), exact_fillet);  // chords inside the arcs
        // Every chord point lies on its arc.
        for (int k = 0; k < circle.CONC_POLY.NPOINT; ++k)
            EXPECT_NEAR(std::hypot(circle.CONC_POLY.PT[k].X, circle.CONC_POLY.PT[k].Y), 400, 1e-9);
        // Both shapes are symmetric, so their centroids are known exactly; chord points missing on
        // one side would move them.
        EXPECT_NEAR(circle.CONC_POLY.CX, 0, 1e-9);
        EXPECT_NEAR(fillet.CONC_POLY.CX, 400, 1e-9);
        EXPECT_NEAR(fillet.CONC_POLY.CY, 300, 1e-9);
    }
}

TEST_F(DxfCadDrawingTest, BlockReferencesArePlacedScaledRotatedAndNested) {
    for (const std::string v : {"R12", "R2000", "R2018"}) {
        SCOPED_TRACE(v);
        Model m;
        import_dxf_file(m, file("nested_" + v));
        // The block on layer 0 is the outline through its reference on POLY.
        ASSERT_EQ(m.CONC_POLY.NPOINT, 4);
        // The square of side 2 is scaled by 400 about (400, 400): its corner (-1, -1) lands at 400
        // - 400 = 0 and (1, 1), the third point, at 800. These whole numbers come out exact, so no
        // tolerance is used, and the order of the block's points is pinned too.
        EXPECT_EQ(m.CONC_POLY.PT[0].X, 0);
        EXPECT_EQ(m.CONC_POLY.PT[0].Y, 0);
        EXPECT_EQ(m.CONC_POLY.PT[2].X, 800);
        EXPECT_EQ(m.CONC_POLY.PT[2].Y, 800);
        // The turned PAIR comes first: (-100, 0) scaled by 2 is (-200, 0), turned by 90 degrees
        // (0, -200), and placed at (400, 400) it is (400, 200), with the diameter 20 doubled to
        // 40. The second PAIR is placed plainly, giving 400 - 100 = 300 and 500. The block BAR20
        // has its base point on the circle's centre, so the offset of 5 must cancel out.
        const std::vector<TBAR> want = {{400, 200, 40}, {400, 600, 40}, {300, 100, 20}, {500, 100, 20}};
        ASSERT_EQ(m.NBAR, 4);
        for (int b = 1; b <= 4; ++b) {
            EXPECT_NEAR(m.BAR[b].X, want[b - 1].X, 1e-9) << b;
            EXPECT_NEAR(m.BAR[b].Y, want[b - 1].Y, 1e-9) << b;
            EXPECT_NEAR(m.BAR[b].DB, want[b - 1].DB, 1e-9) << b;
        }
        Model grid;
        import_dxf_file(grid, file("grid_" + v));
        ASSERT_EQ(grid.NBAR, 6);
        // The last of 2 rows and 3 columns: x = 100 + 2 x 300 and y = 100 + 1 x 600. Rows and
        // columns swapped would put it at x = 400, y = 1300.
        EXPECT_EQ(grid.BAR[6].X, 700);
        EXPECT_EQ(grid.BAR[6].Y, 700);
        // The circle of the block definition is no bar of its own.
        Model blocks;
        import_dxf_file(blocks, file("blocks_" + v));
        for (int b = 1; b <= blocks.NBAR; ++b) EXPECT_FALSE(blocks.BAR[b].X == 0 && blocks.BAR[b].Y == 0) << b;
    }
}

// Mirrored in CAD (extrusion 0, 0, -1): the outline and the bars land where
// CAD shows them.
TEST_F(DxfCadDrawingTest, MirroredEntitiesLandInWorldCoordinates) {
    for (const std::string v : {"R12", "R2000", "R2018"}) {
        SCOPED_TRACE(v);
        Model m;
        import_dxf_file(m, file("mirrored_" + v));
        double x0 = 1e9, x1 = -1e9;
        for (int k = 0; k < m.CONC_POLY.NPOINT; ++k) {
            x0 = std::min(x0, m.CONC_POLY.PT[k].X);
            x1 = std::max(x1, m.CONC_POLY.PT[k].X);
        }
        // The script draws object x from -800 to 0; with the extrusion ignored these would be -800
        // and 0.
        EXPECT_EQ(x0, 0);
        EXPECT_EQ(x1, 800);
        ASSERT_EQ(m.NBAR, 6);
        // Drawn at object x = -50 and -750. The bars carry an extrusion of their own, so a correct
        // outline does not prove them.
        EXPECT_EQ(m.BAR[1].X, 50);
        EXPECT_EQ(m.BAR[2].X, 750);
    }
}

TEST_F(DxfCadDrawingTest, RefusalsSayWhyAndChangeNothing) {
    // The stray line sits before the first CIRCLE, at a place that depends on how much ezdxf
    // writes ahead of it, so its number is looked up in the file.
    const TextLines stray = read_text_file(file("stray"));
    const auto stray_line = std::find(stray.begin(), stray.end(), "stray") - stray.begin() + 1;
    // The files png, only_eof and random_eof end with a proper EOF marker, so a look at the end
    // alone would accept them; cut is a real drawing that lacks it. In comma the radius 12,5 must
    // be refused as a whole and not read as 12. Each text is searched for within the message.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"radius_negative", "the CIRCLE's radius -5 is not a positive number"},
        {"radius_zero", "the CIRCLE's radius 0 is not a positive number"},
        {"radius_missing", "the CIRCLE has no radius (group 40)"},
        {"binary", "binary DXF is not supported: save as ASCII DXF"},
        {"utf16", "the file is UTF-16 text, which DXF readers do not take: save as ASCII DXF"},
        {"png", "this is not a DXF drawing"},
        {"only_eof", "this is not a DXF drawing"},
        {"random_eof", "this is not a DXF drawing"},
        {"stray", "Line " + std::to_string(stray_line) + ": 'stray' is not a group code"},
        {"cut", "The DXF file is truncated: it does not end with its EOF marker."},
        {"comma", "'12,5' is not a valid floating point value"},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        Model m;
        // A filled model is needed: on an empty one, an import that cleared the section before
        // failing would leave no trace.
        build_default_rectangle_column(m);
        const std::string before = testing::snapshot(m);
        try {
            import_dxf_file(m, file(name));
            ADD_FAILURE() << "not refused";
        } catch (const UserError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
        // Runs after both outcomes, so a message that is right does not hide a half-finished
        // import.
        EXPECT_EQ(testing::snapshot(m), before);
    }
}

// nuvsec import writes the summary and the warnings on standard error.
TEST_F(DxfCadDrawingTest, CommandLineImportShowsTheSummaryAndWarnings) {
    const test::CliResult blocks = test::run_in_process({"import", file("blocks_R2018")});
    ASSERT_EQ(blocks.status, cli::kExitOk) << blocks.err;
    // Compared in full, which fixes the order of the lines and shows that this import prints no
    // warning. The bar area is 2945.2 rounded to a whole number.
    EXPECT_EQ(blocks.err,
              "nuvsec import: Unit: millimetres ($INSUNITS 4)\n"
              "nuvsec import: Layer POLY: outline of 4 points\n"
              "nuvsec import: Layer REBARLINE: none\n"
              "nuvsec import: Layer STEEL: none\n"
              "nuvsec import: Layer OPENING: none\n"
              "nuvsec import: Bars: 6 from 6 circles (6 on layer REBAR; 6 through block references)\n"
              "nuvsec import: Areas: outline 640000 mm2, openings 0 mm2, steel 0 mm2, bars 2945 mm2\n"
              "nuvsec import: Ignored: nothing\n");
    // The missing outline is a warning and not an error: the exit status stays kExitOk, and the
    // summary and the warning both go to standard error.
    const test::CliResult other = test::run_in_process({"import", file("other_layer_R2000")});
    ASSERT_EQ(other.status, cli::kExitOk) << other.err;
    EXPECT_NE(other.err.find("nuvsec import: Ignored: 1 shape on layers not read (S-CONC)\n"), std::string::npos)
        << other.err;
    EXPECT_NE(other.err.find("nuvsec import: warning: layer S-CONC holds 1 closed shape that the import does not "
                             "read while layer POLY is empty: the outline may be on layer S-CONC (move it to layer "
                             "POLY)\n"),
              std::string::npos)
        << other.err;
    const test::CliResult binary = test::run_in_process({"import", file("binary")});
    EXPECT_EQ(binary.status, cli::kExitInputError);
    // A refused drawing leaves standard output empty, so a program reading it gets no partial
    // section.
    EXPECT_EQ(binary.out, "");
    EXPECT_NE(binary.err.find("binary.dxf: binary DXF is not supported: save as ASCII DXF"), std::string::npos)
        << binary.err;
}

}  // namespace
}  // namespace nuv
