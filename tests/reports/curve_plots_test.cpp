/*
 * Draws the P-M, Mxx-Myy style and moment-curvature plots on a recording canvas and checks the
 * recorded calls instead of pixels. Small builders make curves and models, the plot function draws
 * them, and helpers then pick texts, red curve points and load circles out of the call list.
 * Expected positions are recomputed from the rounded axis ranges and the 80 pixel margins, so a
 * change of range, margin or rounding in the plots shows up as a shifted point. Load circles
 * depend on both the check boxes and the critical index, which load_marks combines before drawing.
 */
#include "reports/curve_plots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/format.h"
#include "platform/recording_canvas.h"

namespace nuv {
namespace {

using Kind = CanvasCall::Kind;
// With 80 pixels of margin on each side, the plot area is 374 by 279 pixels.
constexpr int W = 534, H = 439;

// Expected positions round half to even, so 2.5 gives 2 and 3.5 gives 4; another rule could put an
// expected point one pixel off.
int rounded(double v) { return static_cast<int>(round_half_even(v)); }

// Returns the first match in drawing order, or null. The pointer refers into the canvas's own call
// list, so it must not be kept past further drawing or the canvas itself.
const CanvasCall* find_text(const RecordingCanvas& c, const std::string& text) {
    for (const auto& call : c.calls)
        if ((call.kind == Kind::Text || call.kind == Kind::RotatedText) && call.text == text) return &call;
    return nullptr;
}

// Every one of the texts is drawn somewhere.
bool has_texts(const RecordingCanvas& c, const std::vector<std::string>& texts) {
    for (const auto& t : texts)
        if (!find_text(c, t)) return false;
    return true;
}

// Recovers the curve from the pen colour alone: the start of the line and the end of each segment,
// in drawing order. Anything else drawn with red lines would be mixed in and break the point
// counts below.
std::vector<Point> red_polyline(const RecordingCanvas& c) {
    std::vector<Point> out;
    for (size_t i = 0; i < c.calls.size(); ++i) {
        const CanvasCall& call = c.calls[i];
        if (call.pen.color != colors::kRed) continue;
        if (call.kind == Kind::MoveTo || call.kind == Kind::LineTo) out.push_back(call.points[0]);
    }
    return out;
}

// Combinations are numbered from 1, so a filler takes slot 0 and NFORCE leaves it out of the
// count.
Model with_combinations(const std::vector<TFORCE>& combinations) {
    Model m;
    m.FORCE.assign(1, TFORCE{});
    m.FORCE.insert(m.FORCE.end(), combinations.begin(), combinations.end());
    m.NFORCE = static_cast<int>(combinations.size());
    return m;
}

// A check that found combination `crit` critical.
std::optional<MemberCheckOutcome> naming(int crit) {
    MemberCheckOutcome check;
    check.CRIT_COMB = crit;
    return check;
}

PmCurve pm_curve(std::vector<double> P, std::vector<double> M, double angle) {
    PmCurve c;
    c.ANG = angle;
    c.PM_P = std::move(P);
    c.PM_M = std::move(M);
    return c;
}

MmCurve mm_curve(std::vector<double> MX, std::vector<double> MY, double axial_force) {
    MmCurve c;
    c.AXIAL_FORCE = axial_force;
    c.MM_MX = std::move(MX);
    c.MM_MY = std::move(MY);
    return c;
}

MPhiCurve m_phi_curve(std::vector<double> M, std::vector<double> PHI, double angle) {
    MPhiCurve c;
    c.MPHI_M = std::move(M);
    c.MPHI_PHI = std::move(PHI);
    c.direction_angle = angle;
    return c;
}

// A closed P-M-like curve with moments up to 1234 kN·m and axial forces from
// -2345 to 8765 kN; entry 0 is unused as in a run.
struct PmData {
    // The largest moment, 1234, widens to a symmetric range of ±1500; the axial forces widen
    // separately to -3000 and 9000.
    std::vector<double> P{0, -2345, 3000, 8765, 3000, -2345};
    std::vector<double> M{0, 0, 1234, 0, -900, 0};
};

TEST(PmCurvePlot, RangesScalesLabelsAndCurve) {
    RecordingCanvas c(W, H);
    const PmData d;
    Model m;
    GEN_PM_CURVE_IMAGE(c, pm_curve(d.P, d.M, -45.0), load_marks(m, std::nullopt, {}), m.DESIGN_CODE);

    const CanvasCall& frame = c.calls.front();
    // The white background must be the first call, since drawn later it would cover the plot.
    EXPECT_EQ(frame.kind, Kind::Rectangle);
    EXPECT_EQ(frame.points, (std::vector<Point>{{0, 0}, {W, H}}));
    EXPECT_EQ(frame.brush.color, colors::kWhite);

    // Mlim 1500, Ptop 9000, Pbot -3000.
    EXPECT_TRUE(has_texts(c, {"-1500", "-1125", "-750", "-375", "0", "375", "750", "1125", "1500"}));
    // The axial range of 12000 is cut into eight steps of 1500; the moment range of 3000 gives
    // steps of 375.
    EXPECT_TRUE(has_texts(c, {"-3000", "-1500", "1500", "3000", "4500", "6000", "7500", "9000"}));
    EXPECT_TRUE(find_text(c, "P-M Curve [HK-COP-2013]"));
    const CanvasCall* angle = find_text(c, "Moment angle = -45");
    ASSERT_TRUE(angle);
    const TextExtent ae = c.text_extent(angle->text);
    // The angle text ends at the right edge of the plot area and sits 5 pixels above its top.
    EXPECT_EQ(angle->points[0], (Point{W - 80 - ae.width, 80 - ae.height - 5}));
    EXPECT_EQ(angle->font.name, "Courier New");
    EXPECT_EQ(angle->font.size, 8);

    const CanvasCall* vertical = find_text(c, "Axial Force[kN]");
    ASSERT_TRUE(vertical);
    const TextExtent ve = c.text_extent(vertical->text);
    EXPECT_EQ(vertical->kind, Kind::RotatedText);
    EXPECT_EQ(vertical->angle, 90.0);
    // The text is turned by 90 degrees, so its width runs along the height of the canvas; starting
    // half a width below the middle centres it.
    EXPECT_EQ(vertical->points[0], (Point{80 - ve.height - 20, rounded(H / 2.0 + ve.width / 2.0)}));

    const double sx = (W - 160) / 3000.0, sy = (H - 160) / 12000.0;
    const std::vector<Point> curve = red_polyline(c);
    // Six entries give five points because entry 0 is skipped.
    ASSERT_EQ(curve.size(), 5u);
    // For the first point, M = 0 and P = -2345: x is 80 + 1500 * 374 / 3000 = 267, and y is 359 -
    // 655 * 279 / 12000 = 343.77, drawn at 344.
    for (size_t i = 0; i < curve.size(); ++i)
        EXPECT_EQ(curve[i], (Point{rounded(80 + (d.M[i + 1] + 1500) * sx), rounded(H - 80 - (d.P[i + 1] + 3000) * sy)}))
            << i;

    // Zero lines: the P label "0" sits 5 pixels left of M = 0, the M label
    // "-1500" 5 pixels below P = 0.
    const double x0 = 80 + 1500 * sx, y0 = H - 80 - 3000 * sy;
    // Both axes have a label "-1500". The search returns the first one drawn, so this check relies
    // on the moment labels coming before the axial ones.
    const CanvasCall* left = find_text(c, "-1500");
    EXPECT_EQ(left->points[0], (Point{rounded(80 - c.text_extent("-1500").width / 2.0), rounded(y0 + 5)}));
    const auto blue = [&] {
        int n = 0;
        for (const auto& call : c.calls) n += call.kind == Kind::LineTo && call.pen.color == colors::kBlue;
        return n;
    }();
    EXPECT_EQ(blue, 82);
    bool axis = false;
    // A line is recorded as a move followed by a LineTo, so its start is read from the call
    // before. The loop begins at 1 to keep that index valid.
    for (size_t i = 1; i < c.calls.size(); ++i)
        axis |= c.calls[i].kind == Kind::LineTo && c.calls[i].pen.color == colors::kBlack &&
                c.calls[i - 1].points[0] == (Point{rounded(x0), 80}) && c.calls[i].points[0] == (Point{rounded(x0), H - 80});
    EXPECT_TRUE(axis);
}

TEST(PmCurvePlot, LoadCirclesFollowTheBendingAngle) {
    const PmData d;
    // MX 0, MY 300, P -1000 (compression): on the "Mxx" plot (0) at M = 300,
    // on the "Myy" plot (-90) at M = 0; P is drawn as +1000.
    const Model m = with_combinations({{-1000, 0, 300, "A"}, {500, 200, 0, "B"}});
    const double sx = (W - 160) / 3000.0, sy = (H - 160) / 12000.0;
    struct Case {
        double angle;
        double m1, m2;  // plotted moments of the two combinations
    };
    // Combination A bends only about one axis and B only about the other, so turning the plot from
    // 0 to -90 swaps which of them shows a moment: A goes from 300 to 0, B from 0 to -200.
    for (const Case& k : {Case{0.0, 300.0, 0.0}, Case{-90.0, 0.0, -200.0}}) {
        RecordingCanvas c(W, H);
        GEN_PM_CURVE_IMAGE(c, pm_curve(d.P, d.M, k.angle), load_marks(m, naming(2), {true, true}), m.DESIGN_CODE);
        const auto circles = c.of_kind(Kind::Ellipse);
        ASSERT_EQ(circles.size(), 3u) << k.angle;
        // The half size of 4 is applied after rounding the centre, so the circles keep one size.
        // For A at angle 0 the centre is x = 304, y = 266, giving the box from (300, 262) to (308,
        // 270).
        const auto box = [&](double M, double P) {
            const int x = rounded(80 + (M + 1500) * sx), y = rounded(H - 80 - (P + 3000) * sy);
            return std::vector<Point>{{x - 4, y - 4}, {x + 4, y + 4}};
        };
        EXPECT_EQ(circles[0]->points, box(k.m1, 1000)) << k.angle;
        EXPECT_EQ(circles[1]->points, box(k.m2, -500)) << k.angle;
        // The critical combination is drawn twice: grey among the others, then blue last, so that
        // the blue circle lies on top.
        EXPECT_EQ(circles[2]->points, box(k.m2, -500)) << k.angle;
        EXPECT_EQ(circles[0]->pen.color, colors::kGrey);
        EXPECT_EQ(circles[2]->pen.color, colors::kBlue);
        EXPECT_EQ(circles[2]->brush.style, BrushStyle::Clear);
    }
    // The cosine of -90 degrees is not exactly zero in floating point, hence the tolerance.
    EXPECT_NEAR(pm_load_point({-1000, 0, 300, ""}, -90).M, 0.0, 1e-9);
    // A load without moment has no bending direction of its own and must still give zero at a
    // slanted angle.
    EXPECT_DOUBLE_EQ(pm_load_point({0, 0, 0, ""}, 30).M, 0.0);
}

TEST(PmCurvePlot, CheckBoxesAndCriticalIndexDecideTheCircles) {
    const PmData d;
    struct Case {
        LoadCombMarks marks;
        int crit;
        size_t grey, blue;
    };
    // The first box shows both combinations in grey, the second only the critical one in blue.
    // Index 0 means none is critical, and 3 lies beyond the two combinations, so neither gives a
    // blue circle.
    for (const Case& k : {Case{{false, false}, 1, 0, 0}, Case{{true, false}, 1, 2, 0}, Case{{false, true}, 1, 0, 1},
                          Case{{true, true}, 0, 2, 0}, Case{{false, true}, 3, 0, 0}}) {
        const Model m = with_combinations({{-1000, 0, 300, "A"}, {500, 200, 0, "B"}});
        RecordingCanvas c(W, H);
        GEN_PM_CURVE_IMAGE(c, pm_curve(d.P, d.M, 0), load_marks(m, naming(k.crit), k.marks), m.DESIGN_CODE);
        size_t grey = 0, blue = 0;
        // The conditional picks which counter is incremented; a circle that is not blue counts as
        // grey.
        for (const auto* e : c.of_kind(Kind::Ellipse)) (e->pen.color == colors::kBlue ? blue : grey)++;
        EXPECT_EQ(grey, k.grey) << k.crit;
        EXPECT_EQ(blue, k.blue) << k.crit;
    }
}

// Each moment keeps its own range; both are drawn at the scale that fits
// the longer one, the plot area narrowed and centred for the other.
TEST(MmCurvePlot, OwnRangesAtOneScale) {
    RecordingCanvas c(W, H);
    Model m = with_combinations({{-100, 250, -750, "A"}});
    m.DESIGN_CODE = 1;
    // Unlike the P-M data, entry 0 is a real point here, so five entries give five curve points.
    const std::vector<double> mx{480, 0, -480, 0, 480};
    const std::vector<double> my{0, 1020, 0, -1020, 0};
    GEN_MM_CURVE_IMAGE(c, mm_curve(mx, my, 1000), load_marks(m, naming(1), {false, true}), m.DESIGN_CODE);

    // Bx 500, By 1500.
    EXPECT_TRUE(has_texts(c, {"-500", "-375", "-250", "-125", "0", "125", "250", "375", "500"}));
    // The two trailing spaces are part of the label and make the gap to the axis, so the search
    // text needs them.
    EXPECT_TRUE(has_texts(c, {"-1500  ", "-1125  ", "0  ", "1125  ", "1500  "}));
    EXPECT_TRUE(has_texts(c, {"Myy-Mzz Curve [BS-8110]", "Axial Load = 1000.00 kN", "Moment Myy[kNm]"}));
    EXPECT_EQ(find_text(c, "Moment Mzz[kNm]")->kind, Kind::RotatedText);

    // The horizontal range of 1000 would allow 374 / 1000 = 0.374 pixels per unit, the vertical
    // one only 279 / 3000 = 0.093, so the smaller scale serves both.
    const double s = (H - 160) / 3000.0;  // the vertical range is the tighter fit
    const int width = rounded(1000 * s);
    // The narrowed area is 93 pixels wide; integer division of the spare 281 pixels puts its left
    // edge at 80 + 140 = 220.
    const int left = 80 + (W - 160 - width) / 2;
    const std::vector<Point> curve = red_polyline(c);
    ASSERT_EQ(curve.size(), 5u);
    EXPECT_EQ(curve[1], (Point{rounded(left + 500 * s), rounded(H - 80 - 2520 * s)}));
    const auto circles = c.of_kind(Kind::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    // The load MX = 250, MY = -750 lies 750 above the lower end of both ranges, so both offsets
    // are 69.75 pixels and the centre is (290, 289).
    const int x = rounded(left + 750 * s), y = rounded(H - 80 - 750 * s);
    EXPECT_EQ(circles[0]->points, (std::vector<Point>{{x - 4, y - 4}, {x + 4, y + 4}}));

    // Horizontal labels end on the line MX = 0 without a gap; the axis
    // titles follow the narrowed area.
    const CanvasCall* label = find_text(c, "1500  ");
    EXPECT_EQ(label->points[0].x, rounded(left + 500 * s - c.text_extent("1500  ").width));
    const CanvasCall* load = find_text(c, "Axial Load = 1000.00 kN");
    EXPECT_EQ(load->points[0].x, left + width - c.text_extent(load->text).width);
}

// A circle of moments is drawn as a circle, on screen and on a page.
TEST(MmCurvePlot, ACircleStaysACircle) {
    std::vector<double> mx, my;
    // Steps of 5 degrees pass through 0, 90, 180 and 270, so the points reach the full 900 on both
    // axes. The last point closes the circle.
    for (int i = 0; i <= 72; ++i) {
        mx.push_back(900 * std::cos(i * std::numbers::pi / 36));
        my.push_back(900 * std::sin(i * std::numbers::pi / 36));
    }
    const MmCurve circle = mm_curve(mx, my, 0);
    // The ranges are ±1000: the circle spans 0.9 of the tighter side of the
    // plot area.
    const struct {
        // Three shapes are tried: a wide canvas, a tall one where the width of 140 limits the
        // scale, and a printed page whose tighter side is 2600.
        int width, height;
        bool printed;
        int tighter_side;
    } cases[] = {{W, H, false, H - 160}, {300, 600, false, 300 - 160}, {14000, 9900, true, 3720 - 1120}};
    for (const auto& k : cases) {
        RecordingCanvas c(k.width, k.height);
        if (k.printed)
            PRINT_MM_CURVE_IMAGE_PDF(c, circle, LoadMarks{}, 0, 8350, 5150, 5150, 3720);
        else
            GEN_MM_CURVE_IMAGE(c, circle, LoadMarks{}, 0);
        const std::vector<Point> curve = red_polyline(c);
        ASSERT_EQ(curve.size(), mx.size()) << k.width;
        const auto [left, right] =
            std::minmax_element(curve.begin(), curve.end(), [](Point a, Point b) { return a.x < b.x; });
        const auto [top, bottom] =
            std::minmax_element(curve.begin(), curve.end(), [](Point a, Point b) { return a.y < b.y; });
        // The ends are rounded to whole pixels separately, so width and height may differ slightly
        // even at one scale.
        EXPECT_NEAR(right->x - left->x, bottom->y - top->y, 1) << k.width;
        EXPECT_NEAR(right->x - left->x, 0.9 * k.tighter_side, 2) << k.width;
    }
}

TEST(MPhiCurvePlot, RangesFromTheStepsAfterTheOrigin) {
    RecordingCanvas c(W, H);
    const std::vector<double> moment{0, 300, 610, 550};
    const std::vector<double> phi{0, 0.01, 0.02, 0.04};
    GEN_M_fai_CURVE_IMAGE(c, m_phi_curve(moment, phi, -90));

    // Mtop 800.
    EXPECT_TRUE(has_texts(c, {"0", "100", "200", "300", "400", "500", "600", "700", "800"}));
    // Curvature labels divide the largest curvature, 0.04, into four steps and are written with a
    // three-digit exponent.
    EXPECT_TRUE(has_texts(c, {"0.00E+000", "1.00E-002", "2.00E-002", "3.00E-002", "4.00E-002"}));
    EXPECT_TRUE(has_texts(c, {"M-Phi Curve", "Curvature[1/m]", "Moment angle = -90"}));
    const CanvasCall* vertical = find_text(c, "Moment[kNm]");
    const TextExtent ve = c.text_extent("Moment[kNm]");
    // The title stands 40 pixels from the plot, against 20 on the P-M plot.
    EXPECT_EQ(vertical->points[0], (Point{80 - ve.height - 40, rounded(H / 2.0 + ve.width / 2.0)}));

    const double sx = (W - 160) / 0.04, sy = (H - 160) / 800.0;
    const std::vector<Point> curve = red_polyline(c);
    // The origin is part of the drawn curve here, so four entries give four points.
    ASSERT_EQ(curve.size(), 4u);
    EXPECT_EQ(curve[0], (Point{80, H - 80}));
    // This point has 0.02 of 0.04 and 610 of 800, which gives x = 267 and y = 359 - 212.74, drawn
    // at 146.
    EXPECT_EQ(curve[2], (Point{rounded(80 + 0.02 * sx), rounded(H - 80 - 610 * sy)}));
    for (const auto& call : c.calls) {
        if (call.kind == Kind::LineTo && call.pen.color == colors::kRed) {
            EXPECT_EQ(call.pen.width, 2);
        }
    }
    // The wide pen is for the curve only; the width must be back at 1 so that later drawing on the
    // same canvas is not thickened.
    EXPECT_EQ(c.pen().width, 1);
}

// Ranges that cannot be scaled: the frame and titles, the message, and no
// drawing at positions that are not finite.
TEST(CurvePlots, DegenerateRangesShowTheMessageOnly) {
    // No LineTo means that axes and ticks are missing as well as the curve, and the load circles
    // are left out even though both boxes are ticked.
    const auto expect_only_frame = [](const RecordingCanvas& c, const std::string& title) {
        EXPECT_TRUE(find_text(c, title)) << title;
        EXPECT_TRUE(find_text(c, "No curve to plot.")) << title;
        EXPECT_TRUE(c.of_kind(Kind::LineTo).empty()) << title;
        EXPECT_TRUE(c.of_kind(Kind::Ellipse).empty()) << title;
    };
    const Model m = with_combinations({{-1000, 0, 300, "A"}});
    {
        RecordingCanvas c(W, H);
        // The axial forces have a range, but the moments are all zero, so the horizontal scale
        // would divide by zero.
        GEN_PM_CURVE_IMAGE(c, pm_curve({0, 100, 2000, 100}, {0, 0, 0, 0}, 0), load_marks(m, naming(1), {true, true}), 0);
        expect_only_frame(c, "P-M Curve [HK-COP-2013]");
    }
    {
        RecordingCanvas c(W, H);
        GEN_PM_CURVE_IMAGE(c, pm_curve({}, {}, 0), load_marks(m, naming(1), {true, true}), 0);
        expect_only_frame(c, "P-M Curve [HK-COP-2013]");
    }
    {
        RecordingCanvas c(W, H);
        GEN_MM_CURVE_IMAGE(c, mm_curve({0, 0, 0}, {0, 0, 0}, 1000), load_marks(m, naming(1), {true, true}), 0);
        expect_only_frame(c, "Myy-Mzz Curve [HK-COP-2013]");
    }
    {
        RecordingCanvas c(W, H);
        // The moments are usable here; the infinite curvatures alone must stop the drawing.
        GEN_M_fai_CURVE_IMAGE(c, m_phi_curve({0, 100, 200}, {0, INFINITY, INFINITY}, 0));
        expect_only_frame(c, "M-Phi Curve");
    }
    {
        RecordingCanvas c(W, H);
        // With the origin alone there are no later steps to take a range from.
        GEN_M_fai_CURVE_IMAGE(c, m_phi_curve({0}, {0}, 0));
        expect_only_frame(c, "M-Phi Curve");
    }
}

}  // namespace
}  // namespace nuv
