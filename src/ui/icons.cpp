/*
 * Paints the program's pictures with QPainter at run time, so no image files are read. For a tool
 * button, tool_icon looks the name up in the table of specs(), and draw_glyph paints the glyph
 * found there, calling draw_letters where the glyph carries text. A few glyphs serve many buttons,
 * which differ by letters and colour. product_picture uses none of this table and scales its
 * column section from the size it is given.
 */
#include "ui/icons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include "ui/object_names.h"

namespace nuv {

namespace {

// The coordinates in draw_glyph are written out for a 24 by 24 pixel square and do not follow this
// constant, so changing it alone would leave the glyphs at their old size.
constexpr int kIconSize = 24;

enum class Glyph { Page, Folder, Disk, Printer, Pan, Magnifier, Redraw, Section, Mesh, Bars, Letters };

struct IconSpec {
    Glyph glyph;
    QString text;  // letters, or "+"/"-"/"[]" for the magnifier
    QColor colour;
};

const QColor kFileColour(40, 90, 160);
const QColor kViewColour(20, 120, 60);
const QColor kBuildColour(130, 80, 20);
const QColor kDeleteColour(170, 30, 30);
const QColor kExchangeColour(90, 60, 140);
const QColor kAnalysisColour(20, 100, 130);
const QColor kRebarColour(170, 40, 150);

// The table is built on the first call and then shared. It copies the colour constants above, so
// no static initialiser elsewhere may call tool_icon before those constants are set up.
const QHash<QString, IconSpec>& specs() {
    using namespace names;
    static const QHash<QString, IconSpec> table{
        {kNewSectionTool, {Glyph::Page, "", kFileColour}},
        {kOpenSectionTool, {Glyph::Folder, "", kFileColour}},
        {kSaveSectionTool, {Glyph::Disk, "", kFileColour}},
        {kXtractTool, {Glyph::Letters, "XT", kExchangeColour}},
        {kBuildCompositeTool, {Glyph::Section, "C", kBuildColour}},
        {kGeneralSettingTool, {Glyph::Letters, "GS", kFileColour}},
        {kMaterialTool, {Glyph::Letters, "MAT", kFileColour}},
        {kPrinterSettingTool, {Glyph::Printer, "", kFileColour}},
        {kMoveViewTool, {Glyph::Pan, "", kViewColour}},
        {kZoomFitTool, {Glyph::Magnifier, "[]", kViewColour}},
        {kZoomInTool, {Glyph::Magnifier, "+", kViewColour}},
        {kZoomOutTool, {Glyph::Magnifier, "-", kViewColour}},
        {kRedrawTool, {Glyph::Redraw, "", kViewColour}},
        {kDisplaySettingTool, {Glyph::Letters, "DS", kViewColour}},
        {kBuildTypicalTool, {Glyph::Section, "RC", kBuildColour}},
        {kBuildSteelTool, {Glyph::Section, "I", kBuildColour}},
        {kMeshTool, {Glyph::Mesh, "", kBuildColour}},
        {kBuildOpeningTool, {Glyph::Section, "O", kBuildColour}},
        {kDeleteSectionTool, {Glyph::Section, "X", kDeleteColour}},
        {kDeleteSteelTool, {Glyph::Section, "XI", kDeleteColour}},
        {kDeleteMeshTool, {Glyph::Mesh, "X", kDeleteColour}},
        {kCadGroupAlignDirTool, {Glyph::Bars, "/", kRebarColour}},
        {kExportDxfTool, {Glyph::Letters, "DXF", kExchangeColour}},
        {kImportDxfTool, {Glyph::Letters, "IN", kExchangeColour}},
        {kOpenSeesTool, {Glyph::Letters, "Tcl", kExchangeColour}},
        {kAnalysisTool, {Glyph::Letters, "PM", kAnalysisColour}},
        {kMomentCurvatureTool, {Glyph::Letters, "MΦ", kAnalysisColour}},
        {kPmmSurfaceTool, {Glyph::Letters, "3D", kAnalysisColour}},
        {kLoadTool, {Glyph::Letters, "LC", kAnalysisColour}},
        {kExportDataTool, {Glyph::Letters, "TB", kAnalysisColour}},
        {kSelectRebarsTool, {Glyph::Bars, "[]", kRebarColour}},
        {kAddRebarTool, {Glyph::Bars, "+", kRebarColour}},
        {kAddLineRebarsTool, {Glyph::Bars, "...", kRebarColour}},
        {kAssignRebarTool, {Glyph::Bars, "D", kRebarColour}},
        {kDeleteRebarsTool, {Glyph::Bars, "X", kRebarColour}},
        {kMoveRebarsTool, {Glyph::Bars, ">", kRebarColour}},
        {kAlignXTool, {Glyph::Bars, "-", kRebarColour}},
        {kAlignYTool, {Glyph::Bars, "|", kRebarColour}},
        {kAlignDirTool, {Glyph::Bars, "/", kRebarColour}},
    };
    return table;
}

// Text of three or more letters gets the smaller font so that it fits the box: "MAT" is drawn at 8
// pixels, "XT" at 10. The painter keeps the font and pen set here, so anything drawn afterwards
// must set its own pen.
void draw_letters(QPainter& p, const QString& text, const QColor& colour, const QRect& box) {
    QFont f("Liberation Sans");
    f.setPixelSize(text.size() > 2 ? 8 : 10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// Pen and brush start out as a two-pixel outline without filling, and a case that needs something
// else changes them before it draws. Page, Folder, Disk, Printer, Pan and Redraw ignore the text
// of the spec.
void draw_glyph(QPainter& p, const IconSpec& s) {
    const QPen pen(s.colour, 2);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (s.glyph) {
        case Glyph::Page:
            p.drawPolygon(QPolygon({QPoint(6, 3), QPoint(14, 3), QPoint(19, 8), QPoint(19, 21), QPoint(6, 21)}));
            break;
        case Glyph::Folder:
            p.setBrush(s.colour.lighter(180));
            p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(9, 7), QPoint(11, 9), QPoint(21, 9), QPoint(21, 19), QPoint(3, 19)}));
            break;
        case Glyph::Disk:
            p.drawRect(4, 4, 16, 16);
            p.fillRect(8, 4, 8, 6, s.colour);
            break;
        case Glyph::Printer:
            p.drawRect(4, 9, 16, 8);
            p.drawRect(7, 4, 10, 5);
            p.drawRect(7, 15, 10, 6);
            break;
        case Glyph::Pan:
            p.drawLine(12, 3, 12, 21);
            p.drawLine(3, 12, 21, 12);
            // Each of the four polylines is an arrowhead whose middle point lies on an end of the
            // cross, here (12, 3).
            p.drawPolyline(QPolygon({QPoint(9, 6), QPoint(12, 3), QPoint(15, 6)}));
            p.drawPolyline(QPolygon({QPoint(9, 18), QPoint(12, 21), QPoint(15, 18)}));
            p.drawPolyline(QPolygon({QPoint(6, 9), QPoint(3, 12), QPoint(6, 15)}));
            p.drawPolyline(QPolygon({QPoint(18, 9), QPoint(21, 12), QPoint(18, 15)}));
            break;
        case Glyph::Magnifier:
            p.drawEllipse(3, 3, 13, 13);
            p.drawLine(14, 14, 21, 21);
            draw_letters(p, s.text, s.colour, QRect(3, 3, 13, 13));
            break;
        case Glyph::Redraw: {
            QPainterPath arc;
            // The path is first moved to the arc's start, since arcTo would otherwise join the
            // path's origin to the arc by a straight line. Angles run counter-clockwise from three
            // o'clock, so the arc goes from 45 to 345 degrees and leaves a gap of 60.
            arc.arcMoveTo(4, 4, 16, 16, 45);
            arc.arcTo(4, 4, 16, 16, 45, 300);
            p.drawPath(arc);
            p.drawPolyline(QPolygon({QPoint(14, 3), QPoint(18, 6), QPoint(14, 9)}));
            break;
        }
        case Glyph::Section:
            p.setBrush(s.colour.lighter(190));
            p.drawRect(4, 4, 16, 16);
            draw_letters(p, s.text, s.colour, QRect(4, 4, 16, 16));
            break;
        case Glyph::Mesh:
            p.setPen(QPen(s.colour, 1));
            p.drawRect(3, 3, 18, 18);
            p.drawLine(3, 21, 21, 3);
            p.drawLine(3, 12, 12, 3);
            p.drawLine(12, 21, 21, 12);
            // The text of a mesh glyph is drawn in a fixed red instead of the spec's colour, over
            // the whole icon, so that it stands out from the lines beneath.
            if (!s.text.isEmpty()) draw_letters(p, s.text, QColor(200, 0, 0), QRect(0, 0, kIconSize, kIconSize));
            break;
        case Glyph::Bars:
            p.setBrush(QColor(255, 0, 255));
            // The dots have no outline. The text still appears because draw_letters sets a pen of
            // its own.
            p.setPen(Qt::NoPen);
            p.drawEllipse(2, 2, 7, 7);
            p.drawEllipse(15, 15, 7, 7);
            draw_letters(p, s.text, s.colour, QRect(6, 4, 14, 16));
            break;
        case Glyph::Letters:
            draw_letters(p, s.text, s.colour, QRect(0, 0, kIconSize, kIconSize));
            break;
    }
}

}  // namespace

// A name that is not in the table is no error: the button gets a black "?", which shows at once
// that an entry is needed in specs().
QIcon tool_icon(const QString& button) {
    QPixmap pm(kIconSize, kIconSize);
    // A new pixmap has undefined contents, so it must be cleared before the glyph is drawn over
    // it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const auto it = specs().constFind(button);
    draw_glyph(p, it != specs().constEnd() ? *it : IconSpec{Glyph::Letters, "?", Qt::black});
    return QIcon(pm);
}

QPixmap product_picture(int width, int height) {
    QPixmap pm(width, height);
    pm.fill(QColor(250, 250, 246));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A column section: outline, core line and a ring of bars.
    const int side = std::min(width, height) * 3 / 4;
    // The section is centred in a square at the left as wide as the smaller dimension, and
    // vertically in the full height. For 400 by 200 the side is 150 and the outline starts at (25,
    // 25), which leaves the part from x = 200 free for the name.
    const QRect outline((std::min(width, height) - side) / 2, (height - side) / 2, side, side);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(outline);
    // The core is inset by an eighth of the side all round: a side of 150 gives 18, and so a core
    // 114 pixels wide.
    const QRect core = outline.adjusted(side / 8, side / 8, -side / 8, -side / 8);
    p.setPen(QPen(Qt::red, 1, Qt::DotLine));
    p.setBrush(QColor(245, 245, 245));
    p.drawRect(core);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 255));
    const int r = std::max(2, side / 28);
    // Four positions along each side give a ring of twelve bars, the corners being reached from
    // two sides. Multiplying before dividing keeps the rounding from adding up: a core 114 wide
    // starting at 43 has its bars at x = 43, 81, 119 and 157.
    for (int i = 0; i < 4; ++i) {
        const int x = core.left() + i * core.width() / 3;
        const int y = core.top() + i * core.height() / 3;
        for (const QPoint& c : {QPoint(x, core.top()), QPoint(x, core.bottom()), QPoint(core.left(), y), QPoint(core.right(), y)})
            p.drawEllipse(c, r, r);
    }
    // The name is written only when the picture is wider than one and a half times its height: 400
    // by 200 has it, 300 by 200 does not.
    if (width > height * 3 / 2) {
        QFont f("Liberation Sans");
        f.setPixelSize(height / 6);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(40, 60, 110));
        p.drawText(QRect(height, 0, width - height, height), Qt::AlignVCenter | Qt::AlignLeft, "NUV Section");
    }
    return pm;
}

}  // namespace nuv
