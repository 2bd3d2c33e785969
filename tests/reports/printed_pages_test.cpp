#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/format.h"
#include "platform/recording_print_job.h"
#include "reports/curve_plots.h"
#include "reports/load_report.h"
#include "reports/page_frame.h"
#include "reports/printed_reports.h"
#include "reports/printed_section.h"

namespace nuv {
namespace {

using Kind = CanvasCall::Kind;

struct Segment {
    Point a, b;
    bool operator==(const Segment&) const = default;
};

// The straight lines drawn as move-to/line-to runs.
std::vector<Segment> segments(const RecordingCanvas& c) {
    std::vector<Segment> out;
    Point at;
    for (const CanvasCall& call : c.calls) {
        if (call.kind == Kind::MoveTo) at = call.points[0];
        if (call.kind == Kind::LineTo) {
            out.push_back({at, call.points[0]});
            at = call.points[0];
        }
    }
    return out;
}

bool has_segment(const RecordingCanvas& c, Segment s) {
    const auto all = segments(c);
    return std::find(all.begin(), all.end(), s) != all.end();
}

bool has_box(const RecordingCanvas& c, int l, int t, int r, int b) {
    return has_segment(c, {{l, t}, {r, t}}) && has_segment(c, {{r, t}, {r, b}}) && has_segment(c, {{r, b}, {l, b}}) &&
           has_segment(c, {{l, b}, {l, t}});
}

const CanvasCall* text_call(const RecordingCanvas& c, const std::string& text) {
    for (const CanvasCall& call : c.calls)
        if ((call.kind == Kind::Text || call.kind == Kind::RotatedText) && call.text == text) return &call;
    return nullptr;
}

Point text_at(const RecordingCanvas& c, const std::string& text) {
    const CanvasCall* call = text_call(c, text);
    return call ? call->points[0] : Point{-1, -1};
}

RecordingCanvas page() { return RecordingCanvas(kA4LandscapeWidth, kA4LandscapeHeight, 1200); }

TEST(PrintedPagesTest, FigureFrameAndTitleBlock) {
    for (int code : {0, 1}) {
        RecordingCanvas c = page();
        PRINT_TABLE_GRID(c, code);
        EXPECT_TRUE(has_box(c, 262, 162, 13740, 9460));
        EXPECT_TRUE(has_box(c, 425, 324, 13553, 1212));
        EXPECT_TRUE(has_box(c, 425, 4095, 3005, 8912));
        for (int x : {2289, 11212, 12237}) EXPECT_TRUE(has_segment(c, {{x, 324}, {x, 1212}})) << x;
        for (int y : {552, 779, 995}) EXPECT_TRUE(has_segment(c, {{11212, y}, {13553, y}})) << y;
        const struct {
            const char* text;
            Point at;
        } texts[] = {{"SECTION ANLAYSIS", {514, 875}}, {"AND DESIGN", {514, 1042}}, {"Project", {11330, 404}},
                     {"Prepared by", {11334, 620}},    {"Checked by", {11341, 841}}, {"Date", {11346, 1040}}};
        for (const auto& t : texts) EXPECT_EQ(text_at(c, t.text), t.at) << t.text;
        // The footer lines end inside the border.
        for (const auto& [text, y] : {std::pair<std::string, int>{"NUV SECTION V1.0", 9131},
                                      {code == 1 ? "BS-8110" : "HK-COP-2013", 9277}}) {
            const Point at = text_at(c, text);
            EXPECT_EQ(at.y, y) << text;
            EXPECT_LE(at.x + c.text_extent(text).width, 13740) << text;
            EXPECT_GT(at.x, 11212) << text;
        }
        // Lines only: nothing drawn earlier on the page is covered.
        EXPECT_TRUE(c.of_kind(Kind::Rectangle).empty());
    }
}

TEST(PrintedPagesTest, LoadReportFrameBlocksAndLogotype) {
    RecordingCanvas c = page();
    c.set_font({"Courier New", 7, false, colors::kBlack});
    PRINT_OUT_TABLE_GRID(c);
    EXPECT_TRUE(has_box(c, 262, 162, 13740, 9460));
    EXPECT_TRUE(has_box(c, 4838, 1355, 9133, 8912));
    EXPECT_TRUE(has_segment(c, {{9246, 1535}, {13553, 1535}}));
    EXPECT_TRUE(has_segment(c, {{12622, 1355}, {12622, 8912}}));
    const CanvasCall* heading = text_call(c, "LoadFraction");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->points[0], (Point{3863, 1415}));
    EXPECT_EQ(heading->font, (Font{"Arial", 7, false, colors::kBlack}));
    EXPECT_EQ(text_at(c, "Reviewed. by"), (Point{11341, 841}));
    EXPECT_EQ(text_at(c, "HK-COP-2013"), (Point{12822, 9291}));
    EXPECT_EQ(c.font(), (Font{"Courier New", 7, false, colors::kBlack}));

    RecordingCanvas logo = page();
    PRINT_PROGRAM_LOGO(logo);
    const auto lines = segments(logo);
    EXPECT_GT(lines.size(), 100u);
    for (const Segment& s : lines)
        for (const Point& p : {s.a, s.b}) {
            EXPECT_GE(p.x, 525);
            EXPECT_LE(p.x, 2199);
            EXPECT_GE(p.y, 509);
            EXPECT_LE(p.y, 772);
        }
    // Closed outlines: every run of lines ends where it started.
    Point start;
    for (size_t i = 0; i < logo.calls.size(); ++i) {
        const CanvasCall& call = logo.calls[i];
        ASSERT_TRUE(call.kind == Kind::MoveTo || call.kind == Kind::LineTo);
        if (call.kind == Kind::MoveTo) start = call.points[0];
        const bool last_of_run = i + 1 == logo.calls.size() || logo.calls[i + 1].kind == Kind::MoveTo;
        if (call.kind == Kind::LineTo && last_of_run) {
            EXPECT_EQ(call.points[0], start);
        }
    }
}

// The points of the text lines a job printed, page by page.
std::vector<std::vector<Point>> line_positions(const RecordingPrintJob& job, const std::string& prefix) {
    std::vector<std::vector<Point>> out;
    for (const RecordingCanvas& c : job.pages) {
        out.emplace_back();
        for (const CanvasCall& call : c.calls)
            if (call.kind == Kind::Text && call.text.rfind(prefix, 0) == 0) out.back().push_back(call.points[0]);
    }
    return out;
}

TextLines rows(int count) {
    TextLines t;
    for (int i = 1; i <= count; ++i) t.push_back("COMB_" + std::to_string(i));
    return t;
}

TEST(PrintedPagesTest, LoadReportFillsThreeBlocksOfSixtyRowsAPage) {
    {
        RecordingPrintJob job;
        PRINT_OUT_REPORT(job, rows(61));
        const auto at = line_positions(job, "COMB_");
        ASSERT_EQ(at.size(), 1u);
        ASSERT_EQ(at[0].size(), 61u);
        EXPECT_EQ(at[0][0], (Point{500, 1620}));
        EXPECT_EQ(at[0][59], (Point{500, 8700}));
        EXPECT_EQ(at[0][60], (Point{4900, 1620}));
        EXPECT_TRUE(job.finished);
    }
    {
        RecordingPrintJob job;
        PRINT_OUT_REPORT(job, rows(180));
        EXPECT_EQ(job.pages.size(), 1u);
        EXPECT_EQ(line_positions(job, "COMB_")[0].back(), (Point{9300, 8700}));
    }
    {
        RecordingPrintJob job;
        PRINT_OUT_REPORT(job, rows(181));
        const auto at = line_positions(job, "COMB_");
        ASSERT_EQ(at.size(), 2u);
        EXPECT_EQ(at[1], std::vector<Point>{(Point{500, 1620})});
        // The second page has its own frame and logotype.
        EXPECT_NE(text_call(job.pages[1], "NUV SECTION V1.0"), nullptr);
        EXPECT_GT(segments(job.pages[1]).size(), 100u);
    }
    {
        RecordingPrintJob job;
        PRINT_OUT_REPORT(job, {});
        EXPECT_EQ(job.pages.size(), 1u);
        EXPECT_TRUE(job.pages[0].calls.empty());
        EXPECT_TRUE(job.finished);
    }
}

TEST(PrintedPagesTest, SectionSummaryColumnsAndContinuationPages) {
    TextLines summary{"first line, not printed"};
    for (int i = 1; i <= 300; ++i) summary.push_back("L" + std::to_string(i));
    RecordingPrintJob job;
    print_section_summary(job, summary);
    const auto at = line_positions(job, "L");
    ASSERT_EQ(at.size(), 2u);
    ASSERT_EQ(at[0].size(), 240u);
    EXPECT_EQ(at[0][0], (Point{425, 590}));
    EXPECT_EQ(at[0][59], (Point{425, 8850}));
    EXPECT_EQ(at[0][60], (Point{3675, 590}));
    EXPECT_EQ(at[0][149], (Point{6925, 4650}));
    EXPECT_EQ(at[0][239], (Point{10175, 8850}));
    ASSERT_EQ(at[1].size(), 60u);
    EXPECT_EQ(at[1][0], (Point{425, 590}));
    EXPECT_EQ(text_call(job.pages[0], "first line, not printed"), nullptr);
    for (const RecordingCanvas& c : job.pages) {
        const auto boxes = c.of_kind(Kind::Rectangle);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]->points, (std::vector<Point>{{425, 450}, {13425, 9450}}));
        EXPECT_EQ(boxes[0]->brush.style, BrushStyle::Clear);
    }
}

TEST(PrintedPagesTest, TextReportTablesNinetyPixelsApart) {
    TextReport report;
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 37; ++k) report.REPORT_LIST[i].push_back("T" + std::to_string(i) + "_" + std::to_string(k));
    RecordingPrintJob job;
    print_text_report(job, report);
    const RecordingCanvas& c = job.pages[0];
    EXPECT_EQ(text_at(c, "T0_0"), (Point{425, 450}));
    EXPECT_EQ(text_at(c, "T0_36"), (Point{425, 450 + 3240}));
    EXPECT_EQ(text_at(c, "T3_1"), (Point{10625, 540}));
    EXPECT_EQ(text_call(c, "T2_5")->font, (Font{"Courier New", 5, false, colors::kBlack}));
    const auto boxes = c.of_kind(Kind::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->points, (std::vector<Point>{{420, 445}, {13420, 9445}}));
    EXPECT_EQ(boxes[0]->brush.style, BrushStyle::Clear);
}

Model square(double side) {
    Model m;
    resize_polygon(m.CONC_POLY, 4);
    m.CONC_POLY.NPOINT = 4;
    const double h = side / 2.0;
    const TPOS corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    for (int i = 0; i < 4; ++i) m.CONC_POLY.PT[i] = corners[i];
    return m;
}

TEST(PrintedPagesTest, SquareSectionFillsThreeQuartersOfItsBox) {
    Model m = square(500.0);
    m.BAR.push_back({0.0, 0.0, 20.0});
    m.NBAR = 1;
    const ImageZone zone = CALC_POLY_ZONE_IMAGE(m, 1935, 1935);
    EXPECT_DOUBLE_EQ(zone.SCR, 3.87);

    RecordingCanvas c = page();
    PRINT_DESIGN_SECTION(c, m, 0.0, 425, 1350, 2580, 2580);
    const auto polygons = c.of_kind(Kind::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    // Centre (1715, 2640); half the side is 967.5 pixels, the corners at
    // 1290 -+ 967.5 from the box's left and top, rounded to even.
    EXPECT_EQ(polygons[0]->points,
              (std::vector<Point>{{747, 3608}, {2683, 3608}, {2683, 1672}, {747, 1672}}));
    const auto ellipses = c.of_kind(Kind::Ellipse);
    ASSERT_EQ(ellipses.size(), 2u);
    EXPECT_EQ(ellipses[0]->points, (std::vector<Point>{{1715 - 39, 2640 - 39}, {1715 + 39, 2640 + 39}}));
    EXPECT_EQ(ellipses[0]->brush.color, colors::kRed);
    // The local axes at 0 degrees: X to the right, Y up, 250 mm long.
    EXPECT_EQ(text_at(c, "X"), (Point{2683, 2640}));
    EXPECT_EQ(text_at(c, "Y"), (Point{1715, 1672}));
    EXPECT_EQ(c.pen(), (Pen{colors::kBlack, 2}));
    EXPECT_EQ(c.brush().style, BrushStyle::Clear);
}

TEST(PrintedPagesTest, ASectionWithoutOutlineOrSteelIsDrawnAtTheCentre) {
    Model m;
    m.BAR.push_back({1e6, -3e5, 25.0});
    m.BAR.push_back({NAN, 50.0, 25.0});
    m.NBAR = 2;
    RecordingCanvas c = page();
    PRINT_DESIGN_SECTION(c, m, 45.0, 0, 0, 534, 439);
    for (const CanvasCall& call : c.calls)
        for (const Point& p : call.points)
            if (call.kind != Kind::Rectangle) {
                EXPECT_EQ(p, (Point{267, 220})) << static_cast<int>(call.kind);
            }
}

// A closed P-M-like curve; entry 0 unused as in a run.
PmCurve pm_curve(double angle) {
    PmCurve c;
    c.ANG = angle;
    c.PM_P = {0, -2345, 3000, 8765, 3000, -2345};
    c.PM_M = {0, 0, 1234, 0, -900, 0};
    return c;
}

TEST(PrintedPagesTest, PrintedPmPlotIsTheScreenPlotSevenTimesLarger) {
    Model m;
    m.FORCE.push_back({-1500.0, 0.0, 0.0, "AXIAL"});
    m.NFORCE = 1;
    MemberCheckOutcome check;
    check.LOAD_FRACTION = {0.0, 1.0};
    check.CRIT_COMB = 1;
    const LoadMarks loads = load_marks(m, check, {true, true});
    RecordingCanvas screen(700, 500);
    GEN_PM_CURVE_IMAGE(screen, pm_curve(45.0), loads, 0);
    RecordingCanvas printed = page();
    const int SX = 3100, SY = 1350;
    PRINT_PM_CURVE_IMAGE_PDF(printed, pm_curve(45.0), loads, 0, SX, SY, 4900, 3500, 45.0);

    const auto boxes = printed.of_kind(Kind::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->points, (std::vector<Point>{{SX, SY}, {SX + 4900, SY + 3500}}));
    EXPECT_EQ(text_at(printed, "P-M Curve [HK-COP-2013]"), (Point{SX + 70, SY + 70}));

    // Every line of the screen plot reappears moved and scaled by 7, within
    // the rounding of both: half a page pixel and 7 half screen pixels.
    const auto small = segments(screen), large = segments(printed);
    ASSERT_EQ(small.size(), large.size());
    for (size_t i = 0; i < small.size(); ++i)
        for (const auto& [s, l] : {std::pair{small[i].a, large[i].a}, std::pair{small[i].b, large[i].b}}) {
            EXPECT_NEAR(l.x, SX + 7 * s.x, 4) << i;
            EXPECT_NEAR(l.y, SY + 7 * s.y, 4) << i;
        }
    // The line P = 0 spans the plot area, 560 pixels in from the box, at
    // y = SY + 3500 - 560 - (3500 - 1120) / 12000 * 3000; its ticks are 35 long.
    EXPECT_TRUE(has_segment(printed, {{SX + 560, 3695}, {SX + 4900 - 560, 3695}}));
    EXPECT_TRUE(has_segment(printed, {{SX + 560, 3695}, {SX + 560, 3695 + 35}}));
    // Load circles have radius 28; the critical one is blue.
    const auto circles = printed.of_kind(Kind::Ellipse);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0]->points[1].x - circles[0]->points[0].x, 56);
    EXPECT_EQ(circles[1]->pen.color, colors::kBlue);
    // The axial-only combination sits on the M = 0 axis.
    const auto sc = screen.of_kind(Kind::Ellipse);
    EXPECT_NEAR((circles[1]->points[0].x + 28), SX + 7 * (sc[1]->points[0].x + 4), 4);
    const CanvasCall* rotated = text_call(printed, "Axial Force[kN]");
    ASSERT_NE(rotated, nullptr);
    EXPECT_EQ(rotated->kind, Kind::RotatedText);
}

TEST(PrintedPagesTest, PrintedMmPlotScalesOnlyMarginsAndCircles) {
    MmCurve c;
    c.AXIAL_FORCE = 1000.0;
    c.MM_MX = {1200, 0, -1200, 0, 1200};
    c.MM_MY = {0, 800, 0, -800, 0};
    RecordingCanvas printed = page();
    PRINT_MM_CURVE_IMAGE_PDF(printed, c, LoadMarks{}, 1, 8350, 5150, 5150, 3720);
    EXPECT_EQ(text_at(printed, "Myy-Mzz Curve [BS-8110]"), (Point{8360, 5160}));
    // Ticks stay 5 pixels long: the vertical axis is at the box's middle.
    const int x0 = 8350 + 560 + static_cast<int>(round_half_even((5150 - 1120) / 2.0));
    EXPECT_TRUE(has_segment(printed, {{x0, 5150 + 560}, {x0 - 5, 5150 + 560}}));
    // Both moments at the vertical fit, 2600 / 2000 pixels per kN·m: the
    // plot area is 3900 wide, centred, and the label ends at its edge.
    const Point label = text_at(printed, "Axial Load = 1000.00 kN");
    EXPECT_EQ(label.x + printed.text_extent("Axial Load = 1000.00 kN").width, 8350 + 560 + 65 + 3900);
}

}  // namespace
}  // namespace nuv
