#pragma once
// The drawing surface on a QPainter: a widget, a picture or a printed page.

#include <QFont>
#include <QPainter>

#include "platform/canvas.h"

namespace nuv {

// How a font's point size becomes pixels: whole pixels as on a screen
// device context, or exactly (a page device, where "Courier New" 7 pt must
// be 70 pixels a character at 1200 dpi, not 69.6).
enum class FontSizing { kWholePixels, kExact };

class PainterCanvas : public Canvas {
public:
    // `painter` must be active on a device of width x height pixels.
    PainterCanvas(QPainter& painter, int width, int height, int dpi = 96,
                  FontSizing sizing = FontSizing::kWholePixels);

    void set_pen(const Pen& pen) override;
    void set_brush(const Brush& brush) override;
    void set_font(const Font& font) override;
    const Pen& pen() const override { return pen_; }
    const Brush& brush() const override { return brush_; }
    const Font& font() const override { return font_; }

    void rectangle(int left, int top, int right, int bottom) override;
    void draw_pixels(int left, int top, const RgbImage& picture, std::uint32_t transparent) override;
    void polygon(const std::vector<Point>& points) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void move_to(int x, int y) override;
    void line_to(int x, int y) override;
    void text_out(int x, int y, const std::string& text) override;
    TextExtent text_extent(const std::string& text) override;
    void rotated_text_out(int x, int y, double degrees, const std::string& text) override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    int dots_per_inch() const override { return dpi_; }

private:
    static constexpr int kExactTextScale = 10;
    // Painter scale of the texts: 1, or a tenth for exact sizes.
    double text_scale() const;
    void draw_text(int x, int y, double degrees, const QString& text, bool fill);

    QPainter& painter_;
    int width_, height_, dpi_;
    FontSizing sizing_;
    Pen pen_;
    Brush brush_;
    Font font_;
    QFont qfont_;
    QPoint position_;
    std::vector<QPoint> points_;  // reused polygon buffer
};

QColor to_qcolor(const Color& c);

}  // namespace nuv
