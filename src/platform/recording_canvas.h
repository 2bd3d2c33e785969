/*
 * Stands in for a drawing surface by keeping a list of calls instead of pixels. The setters only
 * replace the current pen, brush and font; each drawing call goes through record(), which copies
 * that state into the new entry, so later changes do not alter earlier entries. Size and
 * resolution are merely reported back, and coordinates are neither clipped nor reordered. Pictures
 * given to the inherited draw_pixels() arrive as rectangles, one for each run of colour.
 */
#pragma once
// A canvas that records every drawing call with the state in force, so tests
// can check pixel positions, colours and texts.

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace nuv {

// One drawing call; text is filled only for the two text kinds and angle, in degrees, only for
// RotatedText.
struct CanvasCall {
    enum class Kind { Rectangle, Polygon, Ellipse, MoveTo, LineTo, Text, RotatedText };
    Kind kind;
    std::vector<Point> points;  // rectangle and ellipse: two corners
    std::string text;
    double angle = 0.0;
    Pen pen;
    Brush brush;
    Font font;
};

class RecordingCanvas : public Canvas {
public:
    RecordingCanvas(int width = 1200, int height = 900, int dpi = 96)
        : width_(width), height_(height), dpi_(dpi) {}

    void set_pen(const Pen& pen) override { pen_ = pen; }
    void set_brush(const Brush& brush) override { brush_ = brush; }
    void set_font(const Font& font) override { font_ = font; }
    const Pen& pen() const override { return pen_; }
    const Brush& brush() const override { return brush_; }
    const Font& font() const override { return font_; }

    void rectangle(int l, int t, int r, int b) override { record(CanvasCall::Kind::Rectangle, {{l, t}, {r, b}}); }
    void polygon(const std::vector<Point>& pts) override { record(CanvasCall::Kind::Polygon, pts); }
    void ellipse(int l, int t, int r, int b) override { record(CanvasCall::Kind::Ellipse, {{l, t}, {r, b}}); }
    void move_to(int x, int y) override { record(CanvasCall::Kind::MoveTo, {{x, y}}); }
    void line_to(int x, int y) override { record(CanvasCall::Kind::LineTo, {{x, y}}); }
    void text_out(int x, int y, const std::string& text) override {
        record(CanvasCall::Kind::Text, {{x, y}}, text);
    }
    // Fixed-pitch estimate: 0.6 em wide and 1.2 em high per character.
    TextExtent text_extent(const std::string& text) override {
        // Points to pixels in whole numbers: size 8 at 96 dpi gives 8 * 96 / 72 = 10, so "abcd"
        // measures 4 * 10 * 6 / 10 = 24 by 12. Multiplying before dividing keeps the rounding loss
        // small. The length counts bytes, so a multi-byte UTF-8 character is measured wider.
        const int em = font_.size * dpi_ / 72;
        return {static_cast<int>(text.size()) * em * 6 / 10, em * 12 / 10};
    }
    void rotated_text_out(int x, int y, double degrees, const std::string& text) override {
        record(CanvasCall::Kind::RotatedText, {{x, y}}, text, degrees);
    }
    int width() const override { return width_; }
    int height() const override { return height_; }
    int dots_per_inch() const override { return dpi_; }

    std::vector<CanvasCall> calls;

    // The pointers refer into calls, so they are good only until the next drawing call, which may
    // move the entries.
    std::vector<const CanvasCall*> of_kind(CanvasCall::Kind kind) const {
        std::vector<const CanvasCall*> out;
        for (const auto& c : calls)
            if (c.kind == kind) out.push_back(&c);
        return out;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.kind == CanvasCall::Kind::Text || c.kind == CanvasCall::Kind::RotatedText) out.push_back(c.text);
        return out;
    }

private:
    void record(CanvasCall::Kind kind, std::vector<Point> pts, std::string text = {}, double angle = 0.0) {
        calls.push_back({kind, std::move(pts), std::move(text), angle, pen_, brush_, font_});
    }

    int width_, height_, dpi_;
    Pen pen_;
    Brush brush_;
    Font font_;
};

}  // namespace nuv
