/*
 * Implements Canvas by writing SVG elements into a string stream. Shapes and texts go straight to
 * body_, while joined line segments wait in line_ until something else is drawn, the position
 * moves or the pen differs; each drawing call ends a waiting polyline first, so elements keep
 * their painting order. Hatched fills note their colour in hatches_, and document() writes the
 * matching patterns ahead of the body. Text size is estimated from a few font ratios, and the same
 * estimate serves both measuring and drawing.
 */
#include "reports/svg_canvas.h"

#include <algorithm>
#include <cstdio>
#include <locale>

#include "common/format.h"

namespace nuv {

namespace {

// Up to two decimals, without trailing zeros.
std::string number(double value) {
    std::string text = format_fixed(value, 2);
    // Only a text with a decimal point may lose zeros, or "100" would become "1". So "12.50" gives
    // "12.5", "3.00" gives "3", and "-0.00" ends as "-0", which is returned as "0".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string hex(const Color& c) {
    // Room for '#', six digits and the terminator. Clamping holds each channel to two digits: (0,
    // 0, 200) gives #0000c8.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255),
                  std::clamp(c.b, 0, 255));
    return text;
}

// Works one character at a time, so the '&' of an inserted entity is not escaped again. The quote
// matters because the result is also used inside a double-quoted attribute.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Estimated metrics in ems: a fixed-pitch face (Courier New and its
// metric twins) or a proportional one (Arial's average letter).
struct FaceMetrics {
    double advance, ascent, height;
    std::string family;
};

FaceMetrics face(const std::string& name) {
    if (name.find("Courier") != std::string::npos || name.find("Mono") != std::string::npos)
        return {0.6, 0.83, 1.13, "'" + escaped(name) + "', 'Liberation Mono', monospace"};
    return {0.55, 0.9, 1.15, "'" + escaped(name) + "', 'Liberation Sans', Arial, sans-serif"};
}

// Characters, not bytes, of UTF-8 text.
int characters(const std::string& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter such
    // as é counts once.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

SvgCanvas::SvgCanvas(int width, int height) : width_(width), height_(height) {
    // The stream would otherwise take the global locale, which may group digits and write the
    // coordinate 1200 as "1,200".
    body_.imbue(std::locale::classic());
}

std::string SvgCanvas::stroke(const Pen& pen) const {
    std::string s = " stroke=\"" + hex(pen.color) + "\" stroke-width=\"" + number(pen.width) + "\"";
    // Inverting pens are for rubber bands on a screen; a picture draws them plainly.
    const auto dashes = [&](int on, int off) {
        // Dash lengths grow with the pen: a dashed pen of width 2 gives "12 6", a dotted one "2
        // 4".
        return " stroke-dasharray=\"" + number(on * pen.width) + " " + number(off * pen.width) + "\"";
    };
    if (pen.style == PenStyle::Dash) s += dashes(6, 3);
    if (pen.style == PenStyle::Dot) s += dashes(1, 2);
    return s;
}

// Not const, because a hatched brush also records its colour for document(). The set keeps one
// pattern for each colour, however many shapes use it.
std::string SvgCanvas::fill() {
    switch (brush_.style) {
        case BrushStyle::Solid: return " fill=\"" + hex(brush_.color) + "\"";
        case BrushStyle::Clear: return " fill=\"none\"";
        case BrushStyle::DiagonalCross: break;
    }
    // The '#' is dropped so that the colour can form part of the pattern's id.
    const std::string colour = hex(brush_.color).substr(1);
    hatches_.insert(colour);
    return " fill=\"url(#cross-" + colour + ")\"";
}

// Right and bottom are exclusive, and the outline lies inside the box, as
// on a device context.
void SvgCanvas::rectangle(int left, int top, int right, int bottom) {
    end_line();
    // SVG centres a stroke on the edge, so the shape shrinks by half the pen width on each side.
    // rectangle(0, 0, 100, 50) with pen width 1 becomes x 0.5, y 0.5, 99 x 49. The limit at 0
    // avoids negative sizes, which SVG does not allow.
    const double inset = pen_.width / 2.0;
    body_ << "<rect x=\"" << number(left + inset) << "\" y=\"" << number(top + inset) << "\" width=\""
          << number(std::max(right - left - 2 * inset, 0.0)) << "\" height=\""
          << number(std::max(bottom - top - 2 * inset, 0.0)) << "\"" << fill() << stroke(pen_) << "/>\n";
}

void SvgCanvas::polygon(const std::vector<Point>& points) {
    end_line();
    body_ << "<polygon points=\"";
    for (size_t i = 0; i < points.size(); ++i) body_ << (i ? " " : "") << points[i].x << "," << points[i].y;
    body_ << "\" fill-rule=\"evenodd\"" << fill() << stroke(pen_) << "/>\n";
}

void SvgCanvas::ellipse(int left, int top, int right, int bottom) {
    end_line();
    // Same inset as for rectangles: a 100 x 50 box with pen width 2 gives radii 49 and 24.
    const double inset = pen_.width / 2.0;
    body_ << "<ellipse cx=\"" << number((left + right) / 2.0) << "\" cy=\"" << number((top + bottom) / 2.0)
          << "\" rx=\"" << number(std::max((right - left) / 2.0 - inset, 0.0)) << "\" ry=\""
          << number(std::max((bottom - top) / 2.0 - inset, 0.0)) << "\"" << fill() << stroke(pen_) << "/>\n";
}

void SvgCanvas::move_to(int x, int y) {
    end_line();
    position_ = {x, y};
}

// Joined segments drawn with one pen become one polyline.
void SvgCanvas::line_to(int x, int y) {
    // set_pen does not end a waiting line, so the change is noticed here. The new polyline then
    // starts at position_, where the old one stopped.
    if (!line_.empty() && !(line_pen_ == pen_)) end_line();
    if (line_.empty()) {
        line_.push_back(position_);
        // The pen is copied because the line is written later, when pen_ may already be another.
        line_pen_ = pen_;
    }
    line_.push_back({x, y});
    position_ = {x, y};
}

void SvgCanvas::end_line() {
    if (line_.empty()) return;
    body_ << "<polyline points=\"";
    for (size_t i = 0; i < line_.size(); ++i) body_ << (i ? " " : "") << line_[i].x << "," << line_[i].y;
    // SVG fills an open polyline with black unless told otherwise, hence the explicit "none".
    body_ << "\" fill=\"none\"" << stroke(line_pen_) << "/>\n";
    line_.clear();
}

TextExtent SvgCanvas::text_extent(const std::string& text) {
    const FaceMetrics m = face(font_.name);
    // Font sizes are points, so this gives pixels: size 8 at 96 per inch is 10.67. "Strain" in
    // Arial then measures 6 x 0.55 x 10.67, rounded to 35 wide, and 12 high.
    const double em = font_.size * dots_per_inch() / 72.0;
    return {static_cast<int>(round_half_even(characters(text) * m.advance * em)),
            static_cast<int>(round_half_even(m.height * em))};
}

// Callers give the top left corner of the text, while SVG places text by its baseline, hence the
// added ascent. The transform goes on both the background box and the text so they turn together.
// Preserved spaces keep padded columns aligned.
void SvgCanvas::write_text(int x, int y, const std::string& text, const std::string& transform) {
    end_line();
    const TextExtent e = text_extent(text);
    if (brush_.style != BrushStyle::Clear)
        body_ << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << e.width << "\" height=\"" << e.height
              << "\" fill=\"" << hex(brush_.color) << "\"" << transform << "/>\n";
    const FaceMetrics m = face(font_.name);
    const double em = font_.size * dots_per_inch() / 72.0;
    body_ << "<text x=\"" << x << "\" y=\"" << number(y + m.ascent * em) << "\" font-family=\"" << m.family
          << "\" font-size=\"" << number(em) << "\"" << (font_.bold ? " font-weight=\"bold\"" : "") << " fill=\""
          << hex(font_.color) << "\"";
    if (e.width > 0) body_ << " textLength=\"" << e.width << "\" lengthAdjust=\"spacingAndGlyphs\"";
    body_ << " xml:space=\"preserve\"" << transform << ">" << escaped(text) << "</text>\n";
}

void SvgCanvas::text_out(int x, int y, const std::string& text) { write_text(x, y, text, ""); }

void SvgCanvas::rotated_text_out(int x, int y, double degrees, const std::string& text) {
    // SVG turns clockwise for positive angles because y points down. Negating makes positive
    // degrees turn counter-clockwise, around (x, y).
    write_text(x, y, text,
               " transform=\"rotate(" + number(-degrees) + " " + std::to_string(x) + " " + std::to_string(y) + ")\"");
}

std::string SvgCanvas::document() {
    // A line still waiting would otherwise be missing from the document.
    end_line();
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << width_ << "\" height=\""
        << height_ << "\" viewBox=\"0 0 " << width_ << " " << height_ << "\">\n";
    if (!hatches_.empty()) {
        out << "<defs>\n";
        for (const std::string& colour : hatches_)
            out << "<pattern id=\"cross-" << colour
                << "\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\"><path d=\"M0,0 L8,8 M8,0 L0,8\" "
                   "stroke=\"#"
                << colour << "\" stroke-width=\"1\"/></pattern>\n";
        out << "</defs>\n";
    }
    out << body_.str() << "</svg>\n";
    return out.str();
}

std::string svg_picture(int width, int height, const std::function<void(Canvas&)>& draw) {
    SvgCanvas canvas(width, height);
    draw(canvas);
    return canvas.document();
}

}  // namespace nuv
