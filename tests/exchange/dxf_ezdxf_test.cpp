// A real DXF client, ezdxf, reads the drawings we write and writes drawings
// we read.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "builders/typical_section.h"
#include "cli/cli_runner.h"
#include "common/format.h"
#include "exchange/dxf_fixtures.h"
#include "exchange/dxf_reader.h"
#include "exchange/dxf_writer.h"

namespace nuv {
namespace {

// Runs `python3 -c script args...`; the test fails on a non-zero status.
std::string run_python(const std::string& script, const std::vector<std::string>& args) {
    std::string command = test::shell_quote(NUV_PYTHON3) + " -c " + test::shell_quote(script);
    for (const std::string& a : args) command += " " + test::shell_quote(a);
    command += " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[4096];
    while (const size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
    EXPECT_EQ(pclose(pipe.release()), 0) << out;
    return out;
}

constexpr const char* kDescribe = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("layers", " ".join(sorted(l.dxf.name for l in doc.layers if l.dxf.name not in ("0", "Defpoints"))))
for e in doc.modelspace():
    if e.dxftype() == "POLYLINE":
        print("POLYLINE", e.dxf.layer, len(e), "closed" if e.is_closed else "open")
    elif e.dxftype() == "CIRCLE":
        print("CIRCLE", e.dxf.layer, "%.3f %.3f %.3f" % (e.dxf.center.x, e.dxf.center.y, e.dxf.radius))
    else:
        print("OTHER", e.dxftype())
)";

std::string expected_description(const Model& m) {
    std::string text = "layers OPENING POLY REBAR REBARLINE STEEL\n";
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

TEST(DxfEzdxfTest, EzdxfReadsOurLayersPolylinesAndCircles) {
    Model column;
    build_default_rectangle_column(column);
    const test::ScratchDir dir;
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
doc = ezdxf.new(version)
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

void expect_points(const TPOLYSHAPE& poly, const std::vector<TPOS>& want) {
    ASSERT_EQ(poly.NPOINT, static_cast<int>(want.size()));
    for (size_t k = 0; k < want.size(); ++k) {
        EXPECT_DOUBLE_EQ(poly.PT[k].X, want[k].X) << k;
        EXPECT_DOUBLE_EQ(poly.PT[k].Y, want[k].Y) << k;
    }
}

TEST(DxfEzdxfTest, WeReadWhatEzdxfDraws) {
    const test::ScratchDir dir;
    for (const std::string version : {"R12", "R2000"}) {
        SCOPED_TRACE(version);
        const std::string path = dir.file(version + ".dxf");
        run_python(kDraw, {version, path});
        Model m;
        import_dxf_file(m, path);
        expect_points(m.CONC_POLY, {{-300, -400}, {300, -400}, {300, 400}, {-300, 400}});
        ASSERT_EQ(m.NREBARPOLY, 1);
        expect_points(m.REBAR_POLY[1], {{-250.5, -350.25}, {250.5, -350.25}, {250.5, 350.25}, {-250.5, 350.25}});
        ASSERT_EQ(m.NSTEELSEC, 1);
        expect_points(m.STEEL_SEC[1], {{-100, -150}, {100, -150}, {100, 150}, {-100, 150}, {-100, 100}});
        ASSERT_EQ(m.NOPENING, 1);
        expect_points(m.OPEN_SEC[1], {{150, 200}, {250, 200}, {200, 300}});
        ASSERT_EQ(m.NBAR, 4);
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
