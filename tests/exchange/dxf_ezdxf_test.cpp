// A real DXF client, ezdxf, reads the drawings we write and writes drawings
// we read.

#include <gtest/gtest.h>

#include <algorithm>

#include "builders/typical_section.h"
#include "common/format.h"
#include "exchange/dxf_fixtures.h"
#include "exchange/dxf_reader.h"
#include "exchange/dxf_writer.h"
#include "exchange/python_runner.h"

namespace nuv {
namespace {

using test::run_python;

// Checks the DXF exchange from both sides with ezdxf as the partner. In one direction a model is
// written to a file, this script prints what ezdxf finds in it, and the text is compared with one
// built from the same model, so the script's print formats and expected_description must change
// together. In the other, a second script draws a section with known coordinates in three DXF
// versions, and the imported polygons and bars are compared with those numbers.
constexpr const char* kDescribe = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
h = doc.header
print("units", h.get("$INSUNITS"), "extents", "%.3f %.3f" % tuple(h["$EXTMIN"])[:2], "%.3f %.3f" % tuple(h["$EXTMAX"])[:2])
print("layers", " ".join(sorted(l.dxf.name for l in doc.layers if l.dxf.name not in ("0", "Defpoints"))))
for e in doc.modelspace():
    if e.dxftype() == "POLYLINE":
        print("POLYLINE", e.dxf.layer, len(e), "closed" if e.is_closed else "open")
    elif e.dxftype() == "CIRCLE":
        print("CIRCLE", e.dxf.layer, "%.3f %.3f %.3f" % (e.dxf.center.x, e.dxf.center.y, e.dxf.radius))
    else:
        print("OTHER", e.dxftype())
)";

// The box around the section's polygons and bars.
std::string expected_extents(const Model& m) {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    // r widens the box on each side: 0 for a polygon's point, half the diameter for a bar, so a
    // bar of 20 mm at x = 100 reaches 110.
    auto add = [&](double x, double y, double r) {
        x0 = std::min(x0, x - r);
        y0 = std::min(y0, y - r);
        x1 = std::max(x1, x + r);
        y1 = std::max(y1, y + r);
    };
    // Polygons in these vectors are numbered from 1, their points from 0.
    auto polygons = [&](const std::vector<TPOLYSHAPE>& v, int n) {
        for (int p = 1; p <= n; ++p)
            for (int k = 0; k < v[p].NPOINT; ++k) add(v[p].PT[k].X, v[p].PT[k].Y, 0);
    };
    for (int k = 0; k < m.CONC_POLY.NPOINT; ++k) add(m.CONC_POLY.PT[k].X, m.CONC_POLY.PT[k].Y, 0);
    polygons(m.REBAR_POLY, m.NREBARPOLY);
    polygons(m.STEEL_SEC, m.NSTEELSEC);
    polygons(m.OPEN_SEC, m.NOPENING);
    for (int b = 1; b <= m.NBAR; ++b) add(m.BAR[b].X, m.BAR[b].Y, m.BAR[b].DB / 2);
    // Three decimals, as the %.3f in the script: the two sides are compared as text.
    return format_fixed(x0, 3) + " " + format_fixed(y0, 3) + " " + format_fixed(x1, 3) + " " + format_fixed(y1, 3);
}

// Follows the order in which ezdxf walks the modelspace, which is the order in the file: outline,
// core, steel, openings, bars. An entity of another type would print an OTHER line and break the
// match.
std::string expected_description(const Model& m) {
    std::string text = "units 4 extents " + expected_extents(m) + "\n";
    // The same for each model: a layer is expected in the file even when nothing is drawn on it.
    // The script sorts the names and leaves out 0 and Defpoints.
    text += "layers OPENING POLY REBAR REBARLINE STEEL\n";
    auto polylines = [&](const std::vector<TPOLYSHAPE>& v, int n, const std::string& layer) {
        for (int p = 1; p <= n; ++p) text += "POLYLINE " + layer + " " + format_int(v[p].NPOINT) + " closed\n";
    };
    text += "POLYLINE POLY " + format_int(m.CONC_POLY.NPOINT) + " closed\n";
    polylines(m.REBAR_POLY, m.NREBARPOLY, "REBARLINE");
    polylines(m.STEEL_SEC, m.NSTEELSEC, "STEEL");
    polylines(m.OPEN_SEC, m.NOPENING, "OPENING");
    for (int b = 1; b <= m.NBAR; ++b)
        text += "CIRCLE REBAR " + format_fixed(m.BAR[b].X, 3) + " " + format_fixed(m.BAR[b].Y, 3) + " " +
                format_fixed(m.BAR[b].DB / 2, 3) + "\n";
    return text;
}

// ezdxf reads the header too: the unit is the millimetre and the extents
// hold the whole drawing, so that CAD programs fit and print it.
TEST(DxfEzdxfTest, EzdxfReadsOurHeaderLayersPolylinesAndCircles) {
    Model column;
    build_default_rectangle_column(column);
    const test::ScratchDir dir;
    // The second model adds steel and an opening to what is compared; the file is overwritten in
    // each round.
    for (const Model& m : {column, test::composite_with_opening()}) {
        write_dxf_file(m, dir.file("ours.dxf"));
        EXPECT_EQ(run_python(kDescribe, {dir.file("ours.dxf")}), expected_description(m));
    }
}

// R12 knows no LWPOLYLINE: there every polygon is a POLYLINE. In R2000 the
// outline, steel and opening are LWPOLYLINEs and the core a POLYLINE.
constexpr const char* kDraw = R"(
import sys, ezdxf
version, path = sys.argv[1], sys.argv[2]
doc = ezdxf.new(version, units=4)  # R12 has no $INSUNITS: its coordinates are taken as millimetres
msp = doc.modelspace()
def lw(points, layer):
    if version == "R12":
        msp.add_polyline2d(points, close=True, dxfattribs={"layer": layer})
    else:
        msp.add_lwpolyline(points, close=True, dxfattribs={"layer": layer})
lw([(-300, -400), (300, -400), (300, 400), (-300, 400)], "POLY")
msp.add_polyline2d([(-250.5, -350.25), (250.5, -350.25), (250.5, 350.25), (-250.5, 350.25)], close=True,
                   dxfattribs={"layer": "REBARLINE"})
lw([(-100, -150), (100, -150), (100, 150), (-100, 150), (-100, 100)], "STEEL")
lw([(150, 200), (250, 200), (200, 300)], "OPENING")
for x, y, r, layer in [(-200, -300, 12.5, "0"), (200, -300, 12.5, "REBAR"), (200, 300, 10, "BARS"), (-200, 300, 16, "0")]:
    msp.add_circle((x, y), r, dxfattribs={"layer": layer})
msp.add_line((0, 0), (100, 100), dxfattribs={"layer": "POLY"})
msp.add_text("CIRCLE", dxfattribs={"layer": "POLY"})
doc.saveas(path)
)";

// A failed ASSERT leaves this function but not its caller. Equal counts also show that the closing
// point is not stored twice.
void expect_points(const TPOLYSHAPE& poly, const std::vector<TPOS>& want) {
    ASSERT_EQ(poly.NPOINT, static_cast<int>(want.size()));
    for (size_t k = 0; k < want.size(); ++k) {
        EXPECT_DOUBLE_EQ(poly.PT[k].X, want[k].X) << k;
        EXPECT_DOUBLE_EQ(poly.PT[k].Y, want[k].Y) << k;
    }
}

TEST(DxfEzdxfTest, WeReadWhatEzdxfDraws) {
    const test::ScratchDir dir;
    for (const std::string version : {"R12", "R2000", "R2018"}) {
        SCOPED_TRACE(version);
        const std::string path = dir.file(version + ".dxf");
        run_python(kDraw, {version, path});
        Model m;
        import_dxf_file(m, path);
        expect_points(m.CONC_POLY, {{-300, -400}, {300, -400}, {300, 400}, {-300, 400}});
        ASSERT_EQ(m.NREBARPOLY, 1);
        expect_points(m.REBAR_POLY[1], {{-250.5, -350.25}, {250.5, -350.25}, {250.5, 350.25}, {-250.5, 350.25}});
        ASSERT_EQ(m.NSTEELSEC, 1);
        // The fifth point lies on the straight left edge, between (-100, 150) and (-100, -150),
        // and must be kept.
        expect_points(m.STEEL_SEC[1], {{-100, -150}, {100, -150}, {100, 150}, {-100, 150}, {-100, 100}});
        ASSERT_EQ(m.NOPENING, 1);
        expect_points(m.OPEN_SEC[1], {{150, 200}, {250, 200}, {200, 300}});
        // The circles lie on the layers 0, REBAR and BARS and become bars alike. The line and the
        // text on POLY add nothing, though the text reads CIRCLE.
        ASSERT_EQ(m.NBAR, 4);
        // The script gives radii, DB is the diameter: 12.5 becomes 25, 10 becomes 20 and 16
        // becomes 32.
        const std::vector<TBAR> bars = {{-200, -300, 25}, {200, -300, 25}, {200, 300, 20}, {-200, 300, 32}};
        for (int b = 1; b <= 4; ++b) {
            EXPECT_EQ(m.BAR[b].X, bars[b - 1].X) << b;
            EXPECT_EQ(m.BAR[b].Y, bars[b - 1].Y) << b;
            EXPECT_EQ(m.BAR[b].DB, bars[b - 1].DB) << b;
        }
    }
}

}  // namespace
}  // namespace nuv
