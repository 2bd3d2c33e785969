#include "reports/section_drawing.h"

#include <vector>

#include "common/format.h"
#include "model/materials.h"
#include "view/view_transform.h"

namespace nuv {

namespace {

enum DisplayFlag {
    kShowPolylines = 1,
    kShowBars = 2,
    kShowFibreMesh = 3,
    kShowFibreCentres = 4,
    kShowBarDiameters = 5,
    kShowSectionCentre = 6,
};

struct Painter {
    const Model& m;
    Canvas& c;
    Viewport view;

    bool flag(DisplayFlag f) const { return m.DISP_FLAG[f]; }

    void use(const Color& pen_color, int width, PenStyle style, const Brush& brush) {
        c.set_pen({pen_color, width, style, PenMode::Copy});
        c.set_brush(brush);
    }

    void circle(Point centre, int radius) {
        c.ellipse(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
    }

    void triangle(const TFIB& f) {
        c.polygon({fibre_to_screen(m, view, f.POS[1].X, f.POS[1].Y), fibre_to_screen(m, view, f.POS[2].X, f.POS[2].Y),
                   fibre_to_screen(m, view, f.POS[3].X, f.POS[3].Y)});
    }

    void outline(const TPOLYSHAPE& poly, double cx, double cy) {
        if (poly.NPOINT < 1) return;
        std::vector<Point> points;
        points.reserve(static_cast<size_t>(poly.NPOINT));
        for (int i = 0; i < poly.NPOINT; ++i)
            points.push_back(model_to_screen(m, view, poly.PT[i].X, poly.PT[i].Y, cx, cy));
        c.polygon(points);
    }

    Color fibre_colour(const TFIB& f) const {
        if (m.MESH_COLOR_MODE == 1) {
            if (const TMAT* mat = fibre_material(m, f)) return {mat->RV, mat->GV, mat->BV};
        }
        switch (f.TY) {
            case kCoreConcrete: return colors::kCoreConcrete;
            case kCoverConcrete: return colors::kCoverConcrete;
            default: return colors::kAqua;  // structural steel (and a triangle made bar by hand)
        }
    }

    void blank() {
        use(colors::kWhite, 1, PenStyle::Solid, {colors::kWhite, BrushStyle::Solid});
        c.rectangle(0, 0, view.width, view.height);
        c.set_brush({colors::kWhite, BrushStyle::Clear});
        c.set_font({"Comic Sans MS", 12, true, colors::kBlack});
        c.text_out(10, 35, "NUV-Section");
        c.set_font({"Comic Sans MS", 8, false, colors::kBlack});
        c.text_out(10, 80, m.DESIGN_CODE == 1 ? "BS-8110" : "HK-COP-2013");
        c.set_font({"Arial", 8, false, colors::kBlack});
        c.set_brush({colors::kWhite, BrushStyle::Solid});
    }

    void fibres() {
        if (flag(kShowFibreMesh)) {
            c.set_pen({colors::kMeshLine, 1, PenStyle::Solid, PenMode::Copy});
            for (int i = 1; i <= m.NFIB; ++i) {
                const TFIB& f = m.FIB[i];
                if (f.SHAPE != kShapeTriangle) continue;
                c.set_brush({fibre_colour(f), BrushStyle::Solid});
                triangle(f);
            }
        }
        if (flag(kShowFibreCentres)) {
            use(colors::kYellow, 1, PenStyle::Solid, {colors::kYellow, BrushStyle::Solid});
            for (int i = 1; i <= m.NFIB; ++i) {
                const TFIB& f = m.FIB[i];
                if (f.SHAPE == kShapeTriangle) circle(fibre_to_screen(m, view, f.X, f.Y), 2);
            }
        }
    }

    void bars() {
        for (int i = 1; i <= m.NBAR; ++i) {
            const TBAR& b = m.BAR[i];
            const Point p = model_to_screen(m, view, b.X, b.Y, m.SEC_CX, m.SEC_CY);
            const int r = length_to_pixels(m, b.DB / 2.0);
            use(colors::kFuchsia, 1, PenStyle::Solid, {colors::kFuchsia, BrushStyle::Solid});
            circle(p, r);
            if (flag(kShowBarDiameters)) {
                c.set_brush({colors::kYellow, BrushStyle::Solid});
                c.text_out(p.x + r, p.y + r, format_fixed(b.DB, 0));
            }
        }
    }

    void bar_fibres() {
        use(colors::kBlack, 1, PenStyle::Solid, {colors::kRed, BrushStyle::Solid});
        for (int i = 1; i <= m.NFIB; ++i) {
            const TFIB& f = m.FIB[i];
            if (f.SHAPE == kShapeBar) circle(fibre_to_screen(m, view, f.X, f.Y), length_to_pixels(m, f.DB / 2.0));
        }
    }

    void polylines() {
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
            if (i < 1 || i > m.NBAR) continue;
            circle(model_to_screen(m, view, m.BAR[i].X, m.BAR[i].Y, m.SEC_CX, m.SEC_CY), 4);
        }
    }

    void selected_meshes() {
        use(colors::kBlack, 1, PenStyle::Solid, {colors::kRed, BrushStyle::DiagonalCross});
        for (int k = 1; k <= m.SEL_MESH.count; ++k) {
            const int i = m.SEL_MESH[k];
            if (i < 1 || i > m.NFIB || m.FIB[i].SHAPE != kShapeTriangle) continue;
            triangle(m.FIB[i]);
        }
        c.set_brush({colors::kRed, BrushStyle::Solid});
    }

    void centre() {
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
    if (m.NFIB > 0) p.fibres();
    if (p.flag(kShowBars)) p.bars();
    if (p.flag(kShowFibreMesh)) p.bar_fibres();
    if (p.flag(kShowPolylines)) p.polylines();
    p.selected_bars();
    p.selected_meshes();
    if (p.flag(kShowSectionCentre)) p.centre();
}

}  // namespace nuv
