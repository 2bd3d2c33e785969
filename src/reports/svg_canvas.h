#pragma once
// A canvas that keeps what is drawn as an SVG document (shapes and texts,
// in pixels at 96 per inch): pictures for reports and papers that stay
// sharp at any size. Texts are laid out with estimated font metrics and each
// is told to take exactly the width the estimate gave it, so a viewer's
// fonts never push a label off its place.

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace nuv {

class SvgCanvas : public Canvas {
public:
    SvgCanvas(int width, int height);

    // The whole document drawn so far.
    std::string document();

    void set_pen(const Pen& pen) override { pen_ = pen; }
    void set_brush(const Brush& brush) override { brush_ = brush; }
    void set_font(const Font& font) override { font_ = font; }
    const Pen& pen() const override { return pen_; }
    const Brush& brush() const override { return brush_; }
    const Font& font() const override { return font_; }

    void rectangle(int left, int top, int right, int bottom) override;
    void polygon(const std::vector<Point>& points) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void move_to(int x, int y) override;
    void line_to(int x, int y) override;
    void text_out(int x, int y, const std::string& text) override;
    TextExtent text_extent(const std::string& text) override;
    void rotated_text_out(int x, int y, double degrees, const std::string& text) override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    bool keeps_shapes() const override { return true; }

private:
    // Ends the polyline being drawn, if any.
    void end_line();
    std::string stroke(const Pen& pen) const;
    std::string fill();
    void write_text(int x, int y, const std::string& text, const std::string& transform);

    int width_, height_;
    Pen pen_;
    Brush brush_;
    Font font_;
    std::ostringstream body_;
    std::set<std::string> hatches_;  // colours of the diagonal-cross patterns in use
    Point position_;
    std::vector<Point> line_;  // the polyline being drawn, with its pen
    Pen line_pen_;
};

// The SVG document of a picture of width x height pixels.
std::string svg_picture(int width, int height, const std::function<void(Canvas&)>& draw);

}  // namespace nuv
