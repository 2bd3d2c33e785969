#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "analysis_options.h"
#include "cli/cli_runner.h"
#include "common/image_decoders.h"
#include "load_options.h"
#include "loads/member_check.h"
#include "platform/recording_canvas.h"
#include "reports/pmm_axis_labels.h"
#include "reports/pmm_picture.h"
#include "section_argument.h"

namespace nuv::test {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF, kBlue = 0x0000FF, kGrey = 0xC1C1C1, kMagenta = 0xFF00FF;

bool surface_pixel(std::uint32_t p) { return p == kBlue || p == kGrey; }

// Whether a surface line crosses the rectangle x0..x1, y0..y1 (inclusive).
bool surface_in(const RgbImage& image, int x0, int x1, int y0, int y1) {
    for (int y = std::max(y0, 0); y <= std::min(y1, image.height - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, image.width - 1); ++x)
            if (surface_pixel(image.at(x, y))) return true;
    return false;
}

// The default column with the sample loads, its surface and the load
// fraction of every combination, as the command computes them.
struct DefaultColumn {
    Model m;
    PmmScene scene;
    std::optional<MemberCheckOutcome> check;
    DefaultColumn() {
        m = cli::load_section_argument("default");
        NullMessages quiet;
        cli::import_loads(m, "sample", UnitSystem::NewtonMillimetre, quiet);
        RecordingMessages messages;
        AnalysisWorkingSet ws = cli::prepare_analysis(m, cli::AnalysisOptions{}, messages);
        const PmmSurface surface = run_pmm_surface(m, ws, messages);
        GEN_PMM_NODE(surface, m, scene);
        GEN_PMM_LINE(surface, scene);
        check = check_member(m, ws, CheckMinima{}, messages, nullptr);
    }
};

TEST(CliPmmImageTest, DefaultColumnSurfaceWithTheSampleLoads) {
    SKIP_WITHOUT_DRAWING_MODULE();
    const ScratchDir dir;
    const CliResult r = run_binary(
        {"pmm", "default", "--image", dir.file("xy.bmp"), "--view", "xy", "--size", "401x301", "--loads", "sample"});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    EXPECT_EQ(r.out.rfind("PMM_CURVE_DATA\n", 0), 0u);
    const RgbImage command = decode_bmp(read_bytes(dir.file("xy.bmp")));
    ASSERT_EQ(command.width, 401);
    ASSERT_EQ(command.height, 301);

    // The command draws what the library draws, with the axes named over
    // it: the pixels differ only about the names (placed with estimated
    // widths here, so with room to spare).
    const DefaultColumn column;
    PmmDrawSettings settings;
    const PmmCamera camera = pmm_picture_camera(PmmPictureView::XY, column.scene, settings);
    const RgbImage picture = render_pmm_picture(column.scene, camera, settings, 401, 301);
    RecordingCanvas names(401, 301);
    draw_pmm_axis_labels(names, column.scene, camera, settings);
    ASSERT_EQ(names.texts().size(), 2u);  // MX and MY; P is seen end on
    const auto near_a_name = [&](int x, int y) {
        for (const CanvasCall* t : names.of_kind(CanvasCall::Kind::Text)) {
            const TextExtent e = names.text_extent(t->text);
            if (x >= t->points[0].x - 30 && x <= t->points[0].x + e.width + 30 && y >= t->points[0].y - 10 &&
                y <= t->points[0].y + e.height + 10)
                return true;
        }
        return false;
    };
    int named = 0;
    for (int y = 0; y < 301; ++y)
        for (int x = 0; x < 401; ++x)
            if (command.at(x, y) != picture.at(x, y)) {
                EXPECT_TRUE(near_a_name(x, y)) << x << "," << y;
                ++named;
            }
    EXPECT_GT(named, 40);

    int drawn = 0, magenta = 0;
    for (const std::uint32_t p : picture.pixels) {
        drawn += p != kWhite;
        magenta += p == kMagenta;
    }
    EXPECT_GT(drawn, 5000);
    EXPECT_GT(magenta, 9);

    // The section is symmetric about both axes: without the load points the
    // view along the axial force is its own mirror image.
    settings.show_loads = false;
    const RgbImage bare = render_pmm_picture(column.scene, camera, settings, 401, 301);
    int differ = 0, bare_drawn = 0;
    for (int y = 0; y < 301; ++y)
        for (int x = 0; x < 401; ++x) {
            bare_drawn += bare.at(x, y) != kWhite;
            differ += bare.at(x, y) != bare.at(400 - x, y);
        }
    EXPECT_LT(differ, bare_drawn / 50) << differ << " of " << bare_drawn;

    // A combination that can grow before the section fails (load fraction
    // above 1) lies inside the surface: the surface's lines surround its point
    // on the left, the right, above and below.
    const PmmScene& sc = column.scene;
    int inside = 0;
    for (int f = 1; f <= column.m.NFORCE; ++f) {
        if (!(column.check->fraction(f) > 1.0)) continue;
        const pmm::TPMMNODE& p = sc.LOAD_NODE[f];
        const int px = static_cast<int>(std::floor((camera.VIEW_SCALE3D * sc.AUTO_SCALE_X * p.X + 1.0) * 200.5));
        const int py = 300 - static_cast<int>(std::floor((camera.VIEW_SCALE3D * sc.AUTO_SCALE_Y * p.Y + 1.0) * 150.5));
        // Bands a few pixels wide: the frame's axes cover the row and the
        // column through the origin.
        const bool left = surface_in(picture, 0, px - 4, py - 3, py + 3);
        const bool right = surface_in(picture, px + 4, 400, py - 3, py + 3);
        const bool above = surface_in(picture, px - 3, px + 3, 0, py - 4);
        const bool below = surface_in(picture, px - 3, px + 3, py + 4, 300);
        EXPECT_TRUE(left && right && above && below) << "combination " << f;
        ++inside;
    }
    EXPECT_GT(inside, 5);
}

TEST(CliPmmImageTest, PngAndBitmapOfEveryViewFromTheProgram) {
    SKIP_WITHOUT_DRAWING_MODULE();
    const ScratchDir dir;
    for (const char* view : {"xy", "xz", "yz", "iso"}) {
        const std::string png = dir.file(std::string(view) + ".png");
        const CliResult r = run_binary({"pmm", "default", "--steps-pm", "6", "--image", png, "--view", view,
                                        "--size", "120x90", "-o", dir.file("text.txt")});
        ASSERT_EQ(r.status, cli::kExitOk) << r.err;
        const RgbImage picture = decode_png(read_bytes(png));
        EXPECT_EQ(picture.width, 120);
        EXPECT_EQ(picture.height, 90);
        EXPECT_GT(std::count_if(picture.pixels.begin(), picture.pixels.end(), surface_pixel), 100) << view;
        EXPECT_EQ(std::count(picture.pixels.begin(), picture.pixels.end(), kMagenta), 0) << view;
    }
}

// A full-size picture is compressed: a few colours on white need little room.
TEST(CliPmmImageTest, ALargePngIsSmall) {
    SKIP_WITHOUT_DRAWING_MODULE();
    const ScratchDir dir;
    const std::string png = dir.file("big.png");
    const CliResult r = run_binary({"pmm", "default", "--image", png, "--size", "1000x800", "-o", dir.file("t.txt")});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    const std::string bytes = read_bytes(png);
    EXPECT_LT(bytes.size(), 100u * 1024u);
    EXPECT_EQ(decode_png(bytes).width, 1000);
}

TEST(CliPmmImageTest, BadPictureOptionsWriteNothing) {
    const ScratchDir dir;
    const std::string image = dir.file("p.png");
    const std::string one_bar = dir.file("one_bar.sec");
    std::ofstream(one_bar) << "REBAR START\nNBAR,1\nBAR,1,0,0,25\nREBAR END\n";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"pmm", "default", "--view", "xy"}, cli::kExitUsageError, "need --image"},
        {{"pmm", "default", "--image", image, "--view", "top"}, cli::kExitUsageError, "--view must be"},
        {{"pmm", "default", "--image", image, "--size", "0x10"}, cli::kExitUsageError, "--size must be 1 to 10000"},
        {{"pmm", "default", "--image", image, "--size", "big"}, cli::kExitUsageError, "--size must be WIDTHxHEIGHT"},
        {{"pmm", "default", "--image", image, "--units", "kN,m"}, cli::kExitUsageError, "--units needs --loads"},
        {{"pmm", "default", "--image", image, "--loads", dir.file("none.csv")}, cli::kExitInputError, "none.csv"},
        {{"pmm", one_bar, "--image", image}, cli::kExitInputError, "points that are not numbers"},
        {{"pmm", "default", "--image", dir.file("no/p.png")}, cli::kExitInputError, "no/p.png"},
    };
    for (const Case& c : cases) {
        const CliResult r = run_in_process(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(image)) << r.err;
        EXPECT_EQ(r.out, "") << c.message;
    }
}

}  // namespace
}  // namespace nuv::test
