#pragma once
// A 2-D raster drawing surface in pixels (y downwards): the screen, a
// picture or a printed page.

#include <cstdint>
#include <string>
#include <vector>

#include "common/rgb_image.h"

namespace nuv {

struct Color {
    int r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kGreen{0, 128, 0};
inline constexpr Color kFuchsia{255, 0, 255};
inline constexpr Color kAqua{0, 255, 255};
inline constexpr Color kGrey{128, 128, 128};
}  // namespace colors

enum class PenStyle { Solid, Dash, Dot };
enum class PenMode { Copy, Invert };
enum class BrushStyle { Solid, Clear, DiagonalCross };

struct Pen {
    Color color = colors::kBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
    bool operator==(const Pen&) const = default;
};

struct Brush {
    Color color = colors::kWhite;
    BrushStyle style = BrushStyle::Solid;
    bool operator==(const Brush&) const = default;
};

struct Font {
    std::string name = "Arial";
    int size = 8;  // points
    bool bold = false;
    Color color = colors::kBlack;
    bool operator==(const Font&) const = default;
};

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct TextExtent {
    int width = 0, height = 0;
};

// Pen, brush and font are state, as on a device context: set them, then draw.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void set_pen(const Pen& pen) = 0;
    virtual void set_brush(const Brush& brush) = 0;
    virtual void set_font(const Font& font) = 0;
    virtual const Pen& pen() const = 0;
    virtual const Brush& brush() const = 0;
    virtual const Font& font() const = 0;

    // Filled with the brush and outlined with the pen; right and bottom are
    // exclusive as on a device context.
    virtual void rectangle(int left, int top, int right, int bottom) = 0;
    virtual void polygon(const std::vector<Point>& points) = 0;
    virtual void ellipse(int left, int top, int right, int bottom) = 0;
    virtual void move_to(int x, int y) = 0;
    virtual void line_to(int x, int y) = 0;
    // Text with its top left corner at (x, y); the brush fills its background
    // unless the brush is clear.
    virtual void text_out(int x, int y, const std::string& text) = 0;
    virtual TextExtent text_extent(const std::string& text) = 0;
    // Text turned anticlockwise by `degrees` about its top left corner.
    virtual void rotated_text_out(int x, int y, double degrees, const std::string& text) = 0;

    // The pixels of `picture` other than `transparent`, with the picture's
    // top left at (left, top). Every canvas takes them as runs of one colour
    // along each row, a rectangle each; a canvas that can copy a picture
    // whole does so.
    virtual void draw_pixels(int left, int top, const RgbImage& picture, std::uint32_t transparent);

    virtual int width() const = 0;
    virtual int height() const = 0;
    // Pixels per inch of the surface (printer pages have 1200).
    virtual int dots_per_inch() const { return 96; }
    // True for a surface that keeps the shapes drawn on it (a vector
    // picture), so a drawing made of pixels elsewhere is better given as
    // shapes; false for one that keeps pixels.
    virtual bool keeps_shapes() const { return false; }
};

inline void Canvas::draw_pixels(int left, int top, const RgbImage& picture, std::uint32_t transparent) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width;) {
            const std::uint32_t value = picture.at(x, y);
            int end = x + 1;
            while (end < picture.width && picture.at(end, y) == value) ++end;
            if (value != transparent) {
                const Color colour{static_cast<int>(value >> 16 & 0xFF), static_cast<int>(value >> 8 & 0xFF),
                                   static_cast<int>(value & 0xFF)};
                set_pen({colour, 1, PenStyle::Solid, PenMode::Copy});
                set_brush({colour, BrushStyle::Solid});
                rectangle(left + x, top + y, left + end, top + y + 1);
            }
            x = end;
        }
    }
}

}  // namespace nuv
