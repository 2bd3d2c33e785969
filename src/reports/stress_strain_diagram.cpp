/*
 * Draws the stress-strain curve of one material on any Canvas. Each draw function paints the frame
 * first, then checks the numbers it will divide or scale by, and on a bad one writes a red message
 * in place of the curve. Otherwise it sets up a Diagram with the largest strain and stress to
 * show, samples the material law from analysis/material_laws.h, and adds guides and labels through
 * the same mapping. Pen, brush and font are state of the canvas, so the order of the set calls
 * matters.
 */
#include "reports/stress_strain_diagram.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/material_laws.h"
#include "common/format.h"

namespace nuv {

namespace {

// Pixel margins around the plot area; the wider bottom one holds two rows of strain labels.
constexpr int kLeft = 20, kRight = 16, kTop = 24, kBottom = 44;
constexpr int kSamples = 60;
constexpr Color kCurveColor{0, 0, 200};
constexpr Color kGuideColor{130, 130, 130};

// Refuses NaN and infinity as well as zero and negatives, so a value that passes can serve as a
// divisor or an axis scale.
bool positive(double v) { return std::isfinite(v) && v > 0.0; }

// Maps strain and stress to pixels for one canvas. Both maxima are divisors in at() and must not
// be zero.
class Diagram {
public:
    Diagram(Canvas& c, double eps_max, double sig_max) : c_(c), eps_max_(eps_max), sig_max_(sig_max) {}

    // Pixel y grows downwards, so stress is subtracted from the bottom. On a 236 x 268 canvas the
    // plot area is 200 x 200: zero maps to (20, 224), and half the largest strain at the largest
    // stress maps to (120, 24).
    Point at(double eps, double sig) const {
        const double w = c_.width() - kLeft - kRight, h = c_.height() - kTop - kBottom;
        return {static_cast<int>(round_half_even(kLeft + eps / eps_max_ * w)),
                static_cast<int>(round_half_even(c_.height() - kBottom - sig / sig_max_ * h))};
    }

    void curve(const std::vector<std::pair<double, double>>& pts) {
        c_.set_pen({kCurveColor, 2});
        for (size_t i = 0; i < pts.size(); ++i) {
            const Point p = at(pts[i].first, pts[i].second);
            if (i == 0)
                c_.move_to(p.x, p.y);
            else
                c_.line_to(p.x, p.y);
        }
    }

    // Dotted guides from a point of the curve to both axes.
    void guides(double eps, double sig) {
        const Point p = at(eps, sig), o = at(0.0, 0.0);
        c_.set_pen({kGuideColor, 1, PenStyle::Dot});
        c_.move_to(o.x, p.y);
        c_.line_to(p.x, p.y);
        c_.line_to(p.x, o.y);
    }

    // A stress level's text just above its level beside the stress axis.
    void stress_text(double sig, const std::string& text) {
        const Point p = at(0.0, sig);
        c_.text_out(p.x + 4, p.y - c_.text_extent(text).height - 1, text);
    }

    // A strain's text under the strain axis, centred on it but kept inside;
    // row 1 goes under row 0.
    void strain_text(double eps, const std::string& text, int row) {
        const Point p = at(eps, 0.0);
        const TextExtent e = c_.text_extent(text);
        // The upper limit is held at 2 or more because std::clamp needs its limits in order, even
        // for a text wider than the canvas. With width 200, a 60 pixel text centred on 190 moves
        // from 160 to 138.
        const int x = std::clamp(p.x - e.width / 2, 2, std::max(2, c_.width() - e.width - 2));
        c_.text_out(x, p.y + 4 + row * e.height, text);
    }

private:
    Canvas& c_;
    double eps_max_, sig_max_;
};

// White ground, the two axes with their titles and the entry's name.
void frame(Canvas& c, const std::string& name) {
    c.set_pen({colors::kWhite});
    c.set_brush({colors::kWhite});
    c.rectangle(0, 0, c.width(), c.height());
    // From here on the brush is clear, so later texts do not paint a background box over the
    // lines.
    c.set_brush({colors::kWhite, BrushStyle::Clear});
    c.set_font({"Arial", 8, false, colors::kBlack});
    c.set_pen({colors::kBlack});
    const int x0 = kLeft, y0 = c.height() - kBottom, x1 = c.width() - kRight / 2;
    c.move_to(x0, kTop - 12);
    c.line_to(x0, y0);
    c.line_to(x1, y0);
    c.text_out(x0 + 4, 2, "Stress (MPa)");
    const std::string strain = "Strain";
    c.text_out(x1 - c.text_extent(strain).width, y0 - c.text_extent(strain).height - 2, strain);
    // Bold is set before the name is measured, because the right alignment depends on the width in
    // that font.
    c.set_font({"Arial", 8, true, colors::kBlack});
    c.text_out(c.width() - c.text_extent(name).width - kRight, 2, name);
    c.set_font({"Arial", 8, false, colors::kBlack});
}

void refuse(Canvas& c, const std::string& why) {
    c.set_font({"Arial", 8, false, colors::kRed});
    c.text_out(kLeft + 6, c.height() / 2, why);
}

}  // namespace

void draw_concrete_diagram(Canvas& c, const TMAT& mat) {
    frame(c, mat.NAME);
    if (!positive(mat.FC) || !positive(mat.EPS_0) || !positive(mat.EPS_CU))
        return refuse(c, "fc, eps_0 and eps_cu must be positive");

    const double end = mat.EPS_CU;
    // The strain axis covers eps_0 even when it lies beyond eps_cu, so its label still has a
    // place. With 0.002 and 0.0035 the axis runs to 0.004025.
    Diagram d(c, 1.15 * std::max(end, mat.EPS_0), 1.25 * mat.FC);
    std::vector<double> strains{mat.EPS_0};  // the peak itself, when the law reaches it
    for (int i = 0; i <= kSamples; ++i) strains.push_back(end * i / kSamples);
    // Sorting puts the peak between the even samples; without it the line would start at eps_0 and
    // jump back.
    std::sort(strains.begin(), strains.end());
    std::vector<std::pair<double, double>> pts;
    for (const double e : strains) {
        // Drops the peak when eps_0 lies beyond eps_cu. Strain 0 is always kept, so pts.back()
        // below is valid.
        if (e > end) continue;
        double s = 0.0;
        CONCRETE01(mat.FC, mat.EPS_0, e, s);
        pts.emplace_back(e, s);
    }
    d.curve(pts);

    double peak = 0.0;
    CONCRETE01(mat.FC, mat.EPS_0, std::min(mat.EPS_0, end), peak);
    // When the curve ends before eps_0, this guide falls on the end of the curve instead of
    // floating beside it.
    d.guides(std::min(mat.EPS_0, end), peak);
    d.guides(end, pts.back().second);
    c.set_font({"Arial", 8, false, colors::kBlack});
    d.stress_text(mat.FC, "fc = " + format_fixed(mat.FC, 2));
    d.strain_text(mat.EPS_0, "eps_0 = " + format_fixed(mat.EPS_0, 5), 0);
    d.strain_text(end, "eps_cu = " + format_fixed(end, 5), 1);
}

void draw_steel_diagram(Canvas& c, const TMAT& mat) {
    frame(c, mat.NAME);
    if (!positive(mat.ES) || !positive(mat.FY)) return refuse(c, "Es and fy must be positive");

    // With fy = 400 and Es = 200000 this is 0.002, so the curve ends at 0.01 and the axis at
    // 0.011.
    const double eps_y = mat.FY / mat.ES;
    const double eps_max = 5.0 * eps_y;
    const double fy1 = mat.FY * mat.RF;
    const bool show_fy1 = positive(fy1);
    // An RF above 1 puts fy1 over fy, so the larger of the two sets the scale and the dashed level
    // stays inside.
    Diagram d(c, 1.1 * eps_max, 1.25 * (show_fy1 ? std::max(mat.FY, fy1) : mat.FY));
    std::vector<std::pair<double, double>> pts;
    // Three strains are enough, as the law is straight between them.
    for (const double e : {0.0, eps_y, eps_max}) {
        double s = 0.0;
        STEEL01(mat.ES, mat.FY, e, s);
        pts.emplace_back(e, s);
    }
    d.curve(pts);
    d.guides(eps_y, mat.FY);
    c.set_font({"Arial", 8, false, colors::kBlack});
    d.stress_text(mat.FY, "fy = " + format_fixed(mat.FY, 2));
    d.strain_text(eps_y, "eps_0 = " + format_fixed(eps_y, 5), 0);
    if (show_fy1) {
        const Point a = d.at(0.0, fy1), b = d.at(eps_max, fy1);
        c.set_pen({kCurveColor, 1, PenStyle::Dash});
        c.move_to(a.x, a.y);
        c.line_to(b.x, b.y);
        const std::string text = "fy1 = " + format_fixed(fy1, 2);
        c.text_out(b.x - c.text_extent(text).width, b.y + 2, text);
    }
}

}  // namespace nuv
