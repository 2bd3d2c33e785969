/*
 * Carries out the Canvas drawing calls on a QPainter. The canvas keeps its own pen, brush, font
 * and current point beside the painter's state, because callers read them back and text takes its
 * colours from the font and the brush rather than from the pen. The set_ methods update both
 * sides, so changing the painter directly would let them drift apart. Text is measured and drawn
 * with the same font and scale, which keeps text_extent() in step with what appears.
 */
#include "ui/painter_canvas.h"

#include <QFontMetrics>
#include <cmath>

namespace nuv {

QColor to_qcolor(const Color& c) { return QColor(c.r, c.g, c.b); }

PainterCanvas::PainterCanvas(QPainter& painter, int width, int height, int dpi, FontSizing sizing)
    : painter_(painter), width_(width), height_(height), dpi_(dpi), sizing_(sizing) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    set_pen(pen_);
    set_brush(brush_);
    set_font(font_);
}

void PainterCanvas::set_pen(const Pen& pen) {
    pen_ = pen;
    // Invert mode: white XOR, so drawing the same figure twice restores the pixels.
    const bool invert = pen.mode == PenMode::Invert;
    QPen p(invert ? QColor(Qt::white) : to_qcolor(pen.color));
    p.setWidth(pen.width);
    p.setStyle(pen.style == PenStyle::Dot ? Qt::DotLine : pen.style == PenStyle::Dash ? Qt::DashLine : Qt::SolidLine);
    painter_.setPen(p);
    // The mode belongs to the painter and not to the pen, so fills and pictures drawn under an
    // Invert pen are XORed as well until the next set_pen. As an example, a pixel 0x123456 becomes
    // 0xEDCBA9 and then 0x123456 again.
    painter_.setCompositionMode(invert ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver);
}

void PainterCanvas::set_brush(const Brush& brush) {
    brush_ = brush;
    switch (brush.style) {
        case BrushStyle::Solid: painter_.setBrush(QBrush(to_qcolor(brush.color), Qt::SolidPattern)); break;
        case BrushStyle::Clear: painter_.setBrush(Qt::NoBrush); break;
        case BrushStyle::DiagonalCross: painter_.setBrush(QBrush(to_qcolor(brush.color), Qt::DiagCrossPattern)); break;
    }
}

void PainterCanvas::set_font(const Font& font) {
    font_ = font;
    qfont_ = QFont(QString::fromStdString(font.name));
    // Fonts take whole pixel sizes: an exact size is reached with a font ten
    // times larger drawn at a tenth.
    if (sizing_ == FontSizing::kExact)
        qfont_.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * dpi_ * kExactTextScale / 72.0))));
    else
        qfont_.setPixelSize(std::max(1, font.size * dpi_ / 72));
    qfont_.setBold(font.bold);
    painter_.setFont(qfont_);
}

// Right and bottom are exclusive: the outline covers left..right-1.
// One copy of the whole picture, where a rectangle per run would take a
// thousand times longer.
void PainterCanvas::draw_pixels(int left, int top, const RgbImage& picture, std::uint32_t transparent) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t value = picture.at(x, y);
            // The comparison comes before the alpha bits are added, so the transparent value must
            // be given in the same form as the picture's pixels.
            line[x] = value == transparent ? 0u : 0xFF000000u | value;
        }
    }
    painter_.drawImage(left, top, image);
}

void PainterCanvas::rectangle(int left, int top, int right, int bottom) {
    // A one-pixel outline drawn by Qt reaches one pixel past the given width, hence the extra -1:
    // left 10 and right 20 give width 9 and cover 10 to 19.
    painter_.drawRect(left, top, right - left - 1, bottom - top - 1);
}

void PainterCanvas::polygon(const std::vector<Point>& points) {
    points_.clear();
    for (const Point& p : points) points_.emplace_back(p.x, p.y);
    painter_.drawPolygon(points_.data(), static_cast<int>(points_.size()));
}

void PainterCanvas::ellipse(int left, int top, int right, int bottom) {
    painter_.drawEllipse(left, top, right - left - 1, bottom - top - 1);
}

void PainterCanvas::move_to(int x, int y) { position_ = QPoint(x, y); }

void PainterCanvas::line_to(int x, int y) {
    const QPoint to(x, y);
    painter_.drawLine(position_, to);
    // The end becomes the next start, so a chain of line_to calls needs a single move_to.
    position_ = to;
}

double PainterCanvas::text_scale() const { return sizing_ == FontSizing::kExact ? 1.0 / kExactTextScale : 1.0; }

void PainterCanvas::text_out(int x, int y, const std::string& text) {
    draw_text(x, y, 0.0, QString::fromStdString(text), brush_.style != BrushStyle::Clear);
}

TextExtent PainterCanvas::text_extent(const std::string& text) {
    const QFontMetrics fm(qfont_, painter_.device());
    const double scale = text_scale();
    // The whole string is measured at the large size and rounded once after scaling, so errors do
    // not add up per character.
    return {static_cast<int>(std::lround(fm.horizontalAdvance(QString::fromStdString(text)) * scale)),
            static_cast<int>(std::lround(fm.height() * scale))};
}

// Turned text never gets a background, as on a device context in
// transparent mode.
void PainterCanvas::rotated_text_out(int x, int y, double degrees, const std::string& text) {
    draw_text(x, y, degrees, QString::fromStdString(text), false);
}

void PainterCanvas::draw_text(int x, int y, double degrees, const QString& text, bool fill) {
    const QFontMetrics fm(qfont_, painter_.device());
    painter_.save();
    painter_.translate(x, y);
    // Qt turns clockwise for positive angles, so the sign is changed to make positive degrees turn
    // anticlockwise about (x, y).
    painter_.rotate(-degrees);
    painter_.scale(text_scale(), text_scale());
    // Uses the same scaled units as the text, so the background fits it at either sizing.
    if (fill) painter_.fillRect(QRect(0, 0, fm.horizontalAdvance(text), fm.height()), to_qcolor(brush_.color));
    painter_.setPen(to_qcolor(font_.color));
    // Qt places text by its baseline; adding the ascent makes (x, y) the top left corner.
    painter_.drawText(0, fm.ascent(), text);
    painter_.restore();
}

}  // namespace nuv
