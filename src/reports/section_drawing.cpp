/*
 * Repaints the whole section picture from the model, starting with a white surface and laying
 * fibres, bars, outlines, selections and the centre mark over it in that order. One painter holds
 * the model, the canvas and facts worked out once per repaint: whether the mesh is stale and where
 * its bar fibres begin. Triangles are drawn either as polygons or through a pixel raster,
 * depending on their estimated size and number on screen, which keeps fine meshes affordable. The
 * drawing steps share the canvas's current pen and brush, so each sets what it needs before it
 * draws.
 */
#include "reports/section_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "common/format.h"
#include "model/materials.h"
#include "model/mesh_revision.h"
#include "reports/fibre_raster.h"
#include "view/view_transform.h"

namespace nuv {

namespace {

// The values are indices into the model's DISP_FLAG, so they cannot be renumbered on their own.
enum DisplayFlag {
    kShowPolylines = 1,
    kShowBars = 2,
    kShowFibreMesh = 3,
    kShowFibreCentres = 4,
    kShowBarDiameters = 5,
    kShowSectionCentre = 6,
};

// The mesher lays every triangle before the bars: the bars are the fibres
// from this one on, found without a pass over a fine mesh.
int first_bar_fibre(const Model& m) {
    // Walks back from the end: with 10 fibres of which 8 to 10 are bars it returns 8. Without bars
    // it returns NFIB + 1, and with an empty mesh 1, so loops below the result and loops from it
    // on both stay within range.
    int i = m.NFIB;
    while (i >= 1 && m.FIB[i].SHAPE == kShapeBar) --i;
    return i + 1;
}

// Built as an aggregate from the first three members; the last two are then computed from m, which
// must therefore stay declared before them.
struct Painter {
    const Model& m;
    Canvas& c;
    Viewport view;
    bool stale_mesh = mesh_is_stale(m, m);
    int first_bar = first_bar_fibre(m);

    bool flag(DisplayFlag f) const { return m.DISP_FLAG[f]; }

    // Sets pen and brush together and puts the pen mode back to Copy; the font is left as it was.
    void use(const Color& pen_color, int width, PenStyle style, const Brush& brush) {
        c.set_pen({pen_color, width, style, PenMode::Copy});
        c.set_brush(brush);
    }

    void circle(Point centre, int radius) {
        c.ellipse(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
    }

    // Fibre corners are numbered from 1 to 3, unlike polygon points, which start at 0.
    void triangle(const TFIB& f) {
        c.polygon({fibre_to_screen(m, view, f.POS[1].X, f.POS[1].Y), fibre_to_screen(m, view, f.POS[2].X, f.POS[2].Y),
                   fibre_to_screen(m, view, f.POS[3].X, f.POS[3].Y)});
    }

    // The centre is passed in because not every outline is placed about the same one: steel and
    // openings use the steel drawing centre, concrete and core polylines the section centre.
    void outline(const TPOLYSHAPE& poly, double cx, double cy) {
        if (poly.NPOINT < 1) return;
        std::vector<Point> points;
        points.reserve(static_cast<size_t>(poly.NPOINT));
        for (int i = 0; i < poly.NPOINT; ++i)
            points.push_back(model_to_screen(m, view, poly.PT[i].X, poly.PT[i].Y, cx, cy));
        c.polygon(points);
    }

    Color fibre_colour(const TFIB& f) const {
        // Staleness comes first, so neither material nor type colours can make an old mesh look
        // current. In material mode a fibre without a material falls through to the colour of its
        // type.
        if (stale_mesh) return colors::kStaleFibre;
        if (m.MESH_COLOR_MODE == 1) {
            if (const TMAT* mat = fibre_material(m, f)) return {mat->RV, mat->GV, mat->BV};
        }
        switch (f.TY) {
            case kCoreConcrete: return colors::kCoreConcrete;
            case kCoverConcrete: return colors::kCoverConcrete;
            default: return colors::kAqua;  // structural steel (and a triangle made bar by hand)
        }
    }

    // Wipes the surface, so it has to run before every other step; the banner is part of this
    // bottom layer and the section may be drawn over it.
    void blank() {
        use(colors::kWhite, 1, PenStyle::Solid, {colors::kWhite, BrushStyle::Solid});
        c.rectangle(0, 0, view.width, view.height);
        c.set_brush({colors::kWhite, BrushStyle::Clear});
        c.set_font({"Comic Sans MS", 12, true, colors::kBlack});
        c.text_out(10, 35, "NUV-Section");
        c.set_font({"Comic Sans MS", 8, false, colors::kBlack});
        c.text_out(10, 80, m.DESIGN_CODE == 1 ? "BS-8110" : "HK-COP-2013");
        if (stale_mesh) {
            c.set_font({"Arial", 9, true, colors::kRed});
            c.text_out(10, 100, kStaleMeshNote);
        }
        c.set_font({"Arial", 8, false, colors::kBlack});
        c.set_brush({colors::kWhite, BrushStyle::Solid});
    }

    // Below this mean area on screen (px²) a triangle is drawn as the
    // pixels it covers: its outline would hide its fill anyway.
    static constexpr double kTinyTriangle = 4.0;

    // About this many triangles give their mean size: enough to choose how
    // to draw them, and no pass over a fine mesh on every repaint.
    static constexpr int kSizeSample = 4096;

    // The mean area of a triangle fibre on the surface, px², and how many
    // there are.
    std::pair<double, int> triangle_sizes() const {
        const int count = first_bar - 1;
        // Whole-number division makes the sample approximate: 100000 triangles give a step of 24
        // and 4167 samples, while 8191 give a step of 1 and are all measured.
        const int step = std::max(count / kSizeSample, 1);
        double twice_area = 0.0;
        int sampled = 0;
        for (int i = 1; i <= count; i += step) {
            const TFIB& f = m.FIB[i];
            // The cross product of two edges is twice the area; its sign depends on the corner
            // order, so it is dropped before summing.
            twice_area += std::abs((f.POS[2].X - f.POS[1].X) * (f.POS[3].Y - f.POS[1].Y) -
                                   (f.POS[2].Y - f.POS[1].Y) * (f.POS[3].X - f.POS[1].X));
            ++sampled;
        }
        // The sum is halved here and scaled twice, once for each direction. A triangle of 50 mm²
        // at 0.2 pixels per millimetre covers 2 px², which counts as tiny.
        const double mean = sampled > 0 ? twice_area / (2.0 * sampled) * m.VIEW_SCALE * m.VIEW_SCALE : 0.0;
        return {mean, count};
    }

    // A triangle wholly beyond one side of the surface draws nothing.
    bool off_surface(const Point& a, const Point& b, const Point& d) const {
        // All three corners must be past the same side. A large triangle with its corners beyond
        // different sides may still cross the surface, so it is kept.
        return (a.x < 0 && b.x < 0 && d.x < 0) || (a.y < 0 && b.y < 0 && d.y < 0) ||
               (a.x > view.width && b.x > view.width && d.x > view.width) ||
               (a.y > view.height && b.y > view.height && d.y > view.height);
    }

    void triangle_polygons() {
        // One pen serves all the triangles; only the brush changes from one to the next.
        c.set_pen({stale_mesh ? colors::kStaleMeshLine : colors::kMeshLine, 1, PenStyle::Solid, PenMode::Copy});
        for (int i = 1; i < first_bar; ++i) {
            const TFIB& f = m.FIB[i];
            if (f.SHAPE != kShapeTriangle) continue;
            const Point a = fibre_to_screen(m, view, f.POS[1].X, f.POS[1].Y);
            const Point b = fibre_to_screen(m, view, f.POS[2].X, f.POS[2].Y);
            const Point d = fibre_to_screen(m, view, f.POS[3].X, f.POS[3].Y);
            if (off_surface(a, b, d)) continue;
            c.set_brush({fibre_colour(f), BrushStyle::Solid});
            c.polygon({a, b, d});
        }
    }

    // Above this many triangles on the surface, they are drawn as the
    // pixels they cover, outlines included.
    static constexpr int kMostPolygons = 20000;

    // Every triangle in `colour`, or in its own colour when none is given;
    // with `outlined`, in the mesh line's colour along its edges, and with
    // `centres`, its centre dot over it.
    void triangle_pixels(const Color* colour, bool outlined, bool centres = false) {
        FibreRaster raster(view.width, view.height);
        const double x0 = view.width / 2.0, y0 = view.height / 2.0, scale = m.VIEW_SCALE;
        const auto sx = [&](double x) { return x0 + (x - m.VIEW_X0) * scale; };
        const auto sy = [&](double y) { return y0 - (y - m.VIEW_Y0) * scale; };
        // Triangles are entered under their fibre index, which starts at 1, so -1 cannot be
        // mistaken for one.
        constexpr int kCentreDot = -1;
        constexpr int kDotRadius = 2;
        // Dots go over every triangle, as one may reach into its neighbours;
        // kept from the one pass over the fibres that a fine mesh allows.
        std::vector<Point> dots;
        for (int i = 1; i < first_bar; ++i) {
            const TFIB& f = m.FIB[i];
            if (f.SHAPE != kShapeTriangle) continue;
            raster.fill_triangle(sx(f.POS[1].X), sy(f.POS[1].Y), sx(f.POS[2].X), sy(f.POS[2].Y), sx(f.POS[3].X),
                                 sy(f.POS[3].Y), i);
            if (!centres) continue;
            const double x = sx(f.X), y = sy(f.Y);
            // The margin keeps dots that reach in from just outside. The test comes before
            // rounding, so far-off coordinates never reach the conversion to int, and one that is
            // not a number fails it.
            if (x > -kDotRadius - 1 && y > -kDotRadius - 1 && x < view.width + kDotRadius + 1 &&
                y < view.height + kDotRadius + 1)
                dots.push_back({static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))});
        }
        for (const Point& p : dots) raster.fill_dot(p.x, p.y, kDotRadius, kCentreDot);
        const std::optional<Color> edges =
            outlined ? std::optional<Color>(stale_mesh ? colors::kStaleMeshLine : colors::kMeshLine) : std::nullopt;
        // The dot's number is tested first because it is no valid index into FIB; after that a
        // given colour overrides the fibre's own.
        raster.draw(
            c, [&](int id) { return id == kCentreDot ? colors::kYellow : colour ? *colour : fibre_colour(m.FIB[id]); },
            edges);
    }

    void fibres() {
        const auto [mean_area, count] = triangle_sizes();
        const bool tiny = count > 0 && mean_area < kTinyTriangle;
        // No more can lie on the surface than fill it.
        const double on_surface = std::min<double>(count, view.width * static_cast<double>(view.height) / mean_area);
        // A stale mesh shows no centres, even with the flag set.
        const bool centres = flag(kShowFibreCentres) && !stale_mesh;
        if (tiny) {
            // Centre dots larger than their triangles cover them all.
            if (centres) triangle_pixels(&colors::kYellow, false);
            else if (flag(kShowFibreMesh)) triangle_pixels(nullptr, false);
            return;
        }
        if (on_surface > kMostPolygons) {
            if (flag(kShowFibreMesh)) triangle_pixels(nullptr, true, centres);
            else if (centres) triangle_pixels(&colors::kWhite, false, true);
            return;
        }
        if (flag(kShowFibreMesh)) triangle_polygons();
        if (centres) {
            use(colors::kYellow, 1, PenStyle::Solid, {colors::kYellow, BrushStyle::Solid});
            for (int i = 1; i < first_bar; ++i) {
                const TFIB& f = m.FIB[i];
                if (f.SHAPE != kShapeTriangle) continue;
                const Point p = fibre_to_screen(m, view, f.X, f.Y);
                if (p.x >= -2 && p.y >= -2 && p.x <= view.width + 2 && p.y <= view.height + 2) circle(p, 2);
            }
        }
    }

    void bars() {
        for (int i = 1; i <= m.NBAR; ++i) {
            const TBAR& b = m.BAR[i];
            const Point p = model_to_screen(m, view, b.X, b.Y, m.SEC_CX, m.SEC_CY);
            const int r = length_to_pixels(m, b.DB / 2.0);
            // Set again for each bar, because the diameter label below leaves the brush yellow.
            use(colors::kFuchsia, 1, PenStyle::Solid, {colors::kFuchsia, BrushStyle::Solid});
            circle(p, r);
            if (flag(kShowBarDiameters)) {
                c.set_brush({colors::kYellow, BrushStyle::Solid});
                // The label starts below and to the right of the bar, one radius out each way, so
                // it moves clear as the bar grows with the zoom.
                c.text_out(p.x + r, p.y + r, format_fixed(b.DB, 0));
            }
        }
    }

    // Draws the bars as meshed, over those of the model when both are shown. Fibre positions are
    // already relative to the section centre, so no centre is passed as it is for the model's
    // bars.
    void bar_fibres() {
        if (stale_mesh) use(colors::kStaleMeshLine, 1, PenStyle::Solid, {colors::kStaleFibre, BrushStyle::Solid});
        else use(colors::kBlack, 1, PenStyle::Solid, {colors::kRed, BrushStyle::Solid});
        for (int i = first_bar; i <= m.NFIB; ++i) {
            const TFIB& f = m.FIB[i];
            if (f.SHAPE == kShapeBar) circle(fibre_to_screen(m, view, f.X, f.Y), length_to_pixels(m, f.DB / 2.0));
        }
    }

    void polylines() {
        // Outlines are left unfilled so that the fibres and bars beneath them stay visible.
        const Brush clear{colors::kWhite, BrushStyle::Clear};
        use(colors::kBlack, 2, PenStyle::Solid, clear);
        outline(m.CONC_POLY, m.SEC_CX, m.SEC_CY);
        const TPOS steel_centre = steel_drawing_centre(m);
        use(colors::kBlue, 2, PenStyle::Solid, clear);
        for (int k = 1; k <= m.NSTEELSEC; ++k) outline(m.STEEL_SEC[k], steel_centre.X, steel_centre.Y);
        use(colors::kRed, 1, PenStyle::Dot, clear);
        for (int k = 1; k <= m.NREBARPOLY; ++k) outline(m.REBAR_POLY[k], m.SEC_CX, m.SEC_CY);
        use(colors::kGreen, 2, PenStyle::Solid, clear);
        for (int k = 1; k <= m.NOPENING; ++k) outline(m.OPEN_SEC[k], steel_centre.X, steel_centre.Y);
        use(colors::kGreen, 1, PenStyle::Solid, {colors::kWhite, BrushStyle::Solid});
    }

    void selected_bars() {
        use(colors::kBlue, 1, PenStyle::Solid, {colors::kBlue, BrushStyle::Solid});
        for (int k = 1; k <= m.SEL_BAR.count; ++k) {
            const int i = m.SEL_BAR[k];
            // A selection may hold a number that is no longer a bar; it is skipped rather than
            // used as an index.
            if (i < 1 || i > m.NBAR) continue;
            // The marker is 4 pixels in radius at any zoom, so a selected bar can be found even
            // when drawn very small.
            circle(model_to_screen(m, view, m.BAR[i].X, m.BAR[i].Y, m.SEC_CX, m.SEC_CY), 4);
        }
    }

    void selected_meshes() {
        use(colors::kBlack, 1, PenStyle::Solid, {colors::kRed, BrushStyle::DiagonalCross});
        for (int k = 1; k <= m.SEL_MESH.count; ++k) {
            const int i = m.SEL_MESH[k];
            // Bar fibres are passed over as well, since they have no three corners to draw.
            if (i < 1 || i > m.NFIB || m.FIB[i].SHAPE != kShapeTriangle) continue;
            triangle(m.FIB[i]);
        }
        c.set_brush({colors::kRed, BrushStyle::Solid});
    }

    void centre() {
        // The origin of the fibre coordinates is the section centre; the arms are 10 pixels long
        // at any zoom.
        const Point o = fibre_to_screen(m, view, 0.0, 0.0);
        c.set_pen({colors::kRed, 1, PenStyle::Solid, PenMode::Copy});
        c.move_to(o.x - 10, o.y);
        c.line_to(o.x + 10, o.y);
        c.move_to(o.x, o.y - 10);
        c.line_to(o.x, o.y + 10);
    }
};

}  // namespace

void DRAW_STRU(const Model& m, Canvas& canvas) {
    Painter p{m, canvas, {canvas.width(), canvas.height()}};
    p.blank();
    // Called whatever the mesh flag says, because fibre centres have a flag of their own, tested
    // inside.
    if (m.NFIB > 0) p.fibres();
    if (p.flag(kShowBars)) p.bars();
    if (p.flag(kShowFibreMesh)) p.bar_fibres();
    if (p.flag(kShowPolylines)) p.polylines();
    // Selections ignore the display flags and come after the fills and outlines, so they show even
    // when bars or mesh are switched off.
    p.selected_bars();
    p.selected_meshes();
    if (p.flag(kShowSectionCentre)) p.centre();
}

}  // namespace nuv
