/*
 * Scales a section from millimetres to the pixels of a box and paints it there in layers, each
 * covering the one before. The bounding box of the outline gives one scale and one middle point,
 * and every outline, bar and axis then goes through the same placement, so the parts keep their
 * relative positions. Nothing here computes the section centre; it is read as stored in the model.
 */
#include "reports/printed_section.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/format.h"
#include "reports/plot_frame.h"

namespace nuv {

namespace {

constexpr double kDegree = 0.017453292519943295;

// The first point sets all four edges; starting from zeros instead would pull the origin into a
// section lying from 1000 to 1400.
struct Box {
    double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
    bool empty = true;
    void add(const TPOS& p) {
        if (empty) {
            xmin = xmax = p.X;
            ymin = ymax = p.Y;
            empty = false;
            return;
        }
        xmin = std::min(xmin, p.X), xmax = std::max(xmax, p.X);
        ymin = std::min(ymin, p.Y), ymax = std::max(ymax, p.Y);
    }
};

struct Placement {
    int SX, SY, WX, WY;
    ImageZone zone;

    // The offset from the centre is rounded to whole millimetres first.
    Point at(double x, double y) const {
        const double dx = static_cast<double>(round_half_even(x - zone.MIDX));
        const double dy = static_cast<double>(round_half_even(y - zone.MIDY));
        // Canvas y grows downwards, so the model's y is subtracted. With WX 400, SCR 1.5 and dx
        // 100, x is SX + 200 + 150. With an all-zero zone every point falls on the middle of the
        // box.
        return {SX + plot::px(WX / 2.0 + dx * zone.SCR), SY + plot::px(WY / 2.0 - dy * zone.SCR)};
    }
    int length(double mm) const { return plot::px(mm * zone.SCR); }
};

std::vector<Point> outline(const Placement& place, const TPOLYSHAPE& poly) {
    std::vector<Point> points;
    for (int i = 0; i < poly.NPOINT; ++i) points.push_back(place.at(poly.PT[i].X, poly.PT[i].Y));
    return points;
}

void circle(Canvas& c, Point centre, int radius) {
    c.ellipse(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
}

void axis(Canvas& c, Point from, Point to, const char* name) {
    c.move_to(from.x, from.y);
    c.line_to(to.x, to.y);
    c.text_out(to.x, to.y, name);
}

}  // namespace

ImageZone CALC_POLY_ZONE_IMAGE(const Model& m, int WX, int WY) {
    Box box;
    // The concrete outline alone sets the scale when there is one; steel reaching beyond it is
    // drawn but not allowed for.
    if (m.CONC_POLY.NPOINT > 0) {
        for (int i = 0; i < m.CONC_POLY.NPOINT; ++i) box.add(m.CONC_POLY.PT[i]);
    } else {
        for (int k = 1; k <= m.NSTEELSEC; ++k)
            for (int i = 0; i < m.STEEL_SEC[k].NPOINT; ++i) box.add(m.STEEL_SEC[k].PT[i]);
    }
    if (box.empty) return {};
    ImageZone zone;
    zone.MIDX = (box.xmin + box.xmax) / 2.0;
    zone.MIDY = (box.ymin + box.ymax) / 2.0;
    // The tighter direction wins, so both fit. A zero extent in one direction divides to infinity
    // and leaves the choice to the other.
    zone.SCR = std::min(WY / (box.ymax - box.ymin), WX / (box.xmax - box.xmin));
    // A box without extent (a single point) or with non-finite corners
    // cannot be scaled: draw at the centre as for an empty section.
    if (!std::isfinite(zone.SCR) || !std::isfinite(zone.MIDX) || !std::isfinite(zone.MIDY)) return {};
    return zone;
}

void PRINT_DESIGN_SECTION(Canvas& c, const Model& m, double angle, int SX, int SY, int WX, int WY,
                          bool fill_rebar_polyline) {
    // Fitting to three quarters leaves a margin for axes and labels: a 400 x 400 box gives 300 x
    // 300, and a section 600 wide and 300 high gets min(300/300, 300/600) = 0.5 pixels per
    // millimetre.
    const Placement place{SX, SY, WX, WY,
                          CALC_POLY_ZONE_IMAGE(m, plot::px(0.75 * WX), plot::px(0.75 * WY))};
    const Pen black{colors::kBlack, 1};

    c.set_pen(black);
    c.set_brush({colors::kWhite, BrushStyle::Solid});
    c.rectangle(SX, SY, SX + WX, SY + WY);

    c.set_brush({colors::kCream, BrushStyle::Solid});
    if (m.CONC_POLY.NPOINT > 0) c.polygon(outline(place, m.CONC_POLY));

    if (m.NREBARPOLY >= 1 && m.REBAR_POLY[1].NPOINT > 0) {
        c.set_pen({colors::kRed, 1, PenStyle::Dash});
        c.set_brush(fill_rebar_polyline ? Brush{colors::kCream, BrushStyle::Solid}
                                        : Brush{colors::kWhite, BrushStyle::Clear});
        c.polygon(outline(place, m.REBAR_POLY[1]));
        c.set_pen({colors::kRed, 1, PenStyle::Solid});
    }

    c.set_pen(black);
    c.set_brush({colors::kAqua, BrushStyle::Solid});
    for (int k = 1; k <= m.NSTEELSEC; ++k)
        if (m.STEEL_SEC[k].NPOINT > 0) c.polygon(outline(place, m.STEEL_SEC[k]));
    // Openings are painted white over concrete and steel, so they must follow both; the bars come
    // later and stay visible.
    c.set_brush({colors::kWhite, BrushStyle::Solid});
    for (int k = 1; k <= m.NOPENING; ++k)
        if (m.OPEN_SEC[k].NPOINT > 0) c.polygon(outline(place, m.OPEN_SEC[k]));

    c.set_brush({colors::kRed, BrushStyle::Solid});
    for (int i = 1; i <= m.NBAR; ++i) circle(c, place.at(m.BAR[i].X, m.BAR[i].Y), place.length(m.BAR[i].DB / 2.0));

    const Point centre = place.at(m.SEC_CX, m.SEC_CY);
    c.set_pen({colors::kBlack, 2});
    c.set_brush({colors::kWhite, BrushStyle::Solid});
    circle(c, centre, place.length(10.0));

    // Positive angles turn anticlockwise: at 90 degrees X points up the page and Y to the left.
    // The axes are 250 mm long whatever the size of the section.
    const double s = std::sin(angle * kDegree), co = std::cos(angle * kDegree);
    c.set_brush({colors::kWhite, BrushStyle::Clear});
    axis(c, centre, place.at(m.SEC_CX + 250.0 * co, m.SEC_CY + 250.0 * s), "X");
    axis(c, centre, place.at(m.SEC_CX - 250.0 * s, m.SEC_CY + 250.0 * co), "Y");
}

}  // namespace nuv
