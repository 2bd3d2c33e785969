// Pictures of the curves and of the PMM surface as the commands write them,
// read back by a real XML parser (SVG) or decoded (PNG).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "cli/cli_runner.h"
#include "cli/svg_dump.h"
#include "common/image_decoders.h"

namespace nuv::test {
namespace {

// Key of the red strokes in the SVG dump. It picks out the curve in the flat charts, but the
// reference frame in the pmm picture.
constexpr const char* kRed = "#ff0000";

TEST(CliPicturesTest, SvgPicturesNameTheirAxesWithUnits) {
    const ScratchDir dir;
    // The sizes of the rows without --size are the defaults, and pmm has a different one from the
    // flat charts. The mphi row shows that --size replaces them.
    const struct {
        std::vector<std::string> args;
        int width, height;
        std::vector<std::string> texts;
    } cases[] = {
        {{"pm", "default"}, 534, 439, {"P-M Curve [HK-COP-2013]", "Moment[kNm]", "Axial Force[kN]"}},
        {{"mm", "default", "--axial", "500"}, 534, 439,
         {"Moment Myy[kNm]", "Moment Mzz[kNm]", "Axial Load = 500.00 kN"}},
        {{"mphi", "default", "--size", "640x480"}, 640, 480, {"M-Phi Curve", "Curvature[1/m]", "Moment[kNm]"}},
        {{"pmm", "default", "--steps-pm", "6", "--loads", "sample"}, 609, 521,
         {"Mx (kN\u00B7m)", "My (kN\u00B7m)", "P (kN)"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        // The ending is in capitals, so the picture format must be recognised whatever the case of
        // the letters.
        const std::string picture = dir.file(args[0] + ".SVG");
        args.insert(args.end(), {"--image", picture, "-o", dir.file(args[0] + ".txt")});
        const CliResult r = run_in_process(args);
        ASSERT_EQ(r.status, cli::kExitOk) << r.err;
        const SvgDump svg = read_svg(picture);
        EXPECT_EQ(svg.width, c.width) << args[0];
        EXPECT_EQ(svg.height, c.height) << args[0];
        for (const std::string& text : c.texts) EXPECT_TRUE(svg.has_text(text)) << args[0] << ": " << text;
        if (args[0] == "pmm") {
            EXPECT_EQ(svg.strokes.at("#0000ff").count, 12 * 7);  // the rings, each segment on its own
            EXPECT_GT(svg.strokes.at(kRed).count, 3);             // the reference frame
        } else {
            // A count of one also means that nothing else in the chart uses this red and that the
            // curve is not broken into pieces.
            EXPECT_EQ(svg.strokes.at(kRed).count, 1) << args[0];  // the curve, one polyline
        }
    }
}

// The Myy-Mzz curve of a circular column is as wide as it is high.
TEST(CliPicturesTest, TheMomentPlaneIsDrawnAtOneScale) {
    const ScratchDir dir;
    const std::string circle = dir.file("circle.sec"), picture = dir.file("mm.svg");
    ASSERT_EQ(run_in_process({"build", "typical", "--shape", "2", "-o", circle}).status, cli::kExitOk);
    const CliResult r = run_in_process({"mm", circle, "--axial", "0", "--image", picture, "-o", dir.file("mm.txt")});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    // Copied by value: the dump is a temporary that is gone after this statement, and a reference
    // into it would be left dangling.
    const SvgDump::Lines curve = read_svg(picture).strokes.at(kRed);
    // A circular column resists equally in every direction, so both extents must agree, here
    // within 2 units of the picture. The next check keeps a curve shrunk to a point from passing.
    EXPECT_NEAR(curve.xmax - curve.xmin, curve.ymax - curve.ymin, 2.0);
    EXPECT_GT(curve.ymax - curve.ymin, 100.0);
}

TEST(CliPicturesTest, PngPicturesComeFromTheDrawingModule) {
    SKIP_WITHOUT_DRAWING_MODULE();
    const ScratchDir dir;
    const std::string png = dir.file("pm.png");
    // Run as the real program, since the in-process runner has no drawing module to make pixels
    // with.
    const CliResult r = run_binary({"pm", "default", "--image", png, "--size", "700x500", "-o", dir.file("pm.txt")});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    const RgbImage picture = decode_png(read_bytes(png));
    EXPECT_EQ(picture.width, 700);
    EXPECT_EQ(picture.height, 500);
    // Only pixels of exactly this colour count, so those blended at the edges of a line are left
    // out. The limit is low against the 350000 pixels of the picture.
    EXPECT_GT(std::count(picture.pixels.begin(), picture.pixels.end(), 0xFF0000u), 200);  // the curve
    EXPECT_GT(std::count(picture.pixels.begin(), picture.pixels.end(), 0x000000u), 200);  // frame and texts
}

TEST(CliPicturesTest, RefusedPicturesWriteNothing) {
    const ScratchDir dir;
    const std::string png = dir.file("p.png");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // A size without a picture, or in the wrong form, is a usage error. A picture format that
    // cannot be drawn here is an input error, and its message points to the format that can.
    const std::vector<Case> cases = {
        // In-process there is no drawing module: pixels are refused, SVG is not.
        {{"mm", "default", "--image", png}, cli::kExitInputError, "name an .svg file"},
        {{"mphi", "default", "--size", "10x10"}, cli::kExitUsageError, "--size needs --image"},
        {{"pm", "default", "--image", png, "--size", "10"}, cli::kExitUsageError, "--size must be WIDTHxHEIGHT"},
    };
    for (const Case& c : cases) {
        const CliResult r = run_in_process(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // An empty name gives the scratch folder itself. Looking at the whole folder catches a
    // half-written or temporary file as well as p.png.
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("")));
}

}  // namespace
}  // namespace nuv::test
