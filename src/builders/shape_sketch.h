#pragma once
// Preview sketches of the builders' shapes: the shape built by its own
// builder at its default size, drawn with a dimension line for each of its
// parameters, marked with the parameter's letter.

#include <string>
#include <vector>

#include "model/records.h"
#include "platform/canvas.h"

namespace nuv {

// Special ends and levels of a dimension line besides vertex indices.
constexpr int kSketchOrigin = -1;  // the origin of the model frame
constexpr int kSketchAuto = -2;    // level only: see SketchDimension::offset

struct SketchDimension {
    std::string box;         // record name of the box it measures
    std::string letter;      // what the sketch shows
    int from = 0, to = 0;    // vertex indices of the shape, or kSketchOrigin
    bool horizontal = true;  // measures x (true) or y (false)
    // The line runs at the level of vertex `at` (or the origin) moved by
    // `offset` pixels. With kSketchAuto it runs `offset` pixels beyond the
    // end that lies further out on the screen in the offset's direction
    // (left or up for negative offsets), or midway between the ends for 0.
    int at = kSketchAuto;
    int offset = 0;
};

enum class SketchKind { Concrete, Steel, Opening };

struct ShapeSketch {
    SketchKind kind = SketchKind::Concrete;
    TPOLYSHAPE shape;         // the outline, the steel polygon or the opening
    TPOLYSHAPE core;          // concrete: the core polyline
    std::vector<TBAR> bars;   // concrete: the bars
    std::vector<SketchDimension> dims;
};

// Sketches of typical shape k (0..14), steel shape k (0..9) and opening
// shape k (0..1).
ShapeSketch typical_shape_sketch(int k);
ShapeSketch steel_shape_sketch(int k);
ShapeSketch opening_shape_sketch(int k);

// Draws the sketch fitted into the whole canvas on a white ground, y up.
void draw_shape_sketch(Canvas& canvas, const ShapeSketch& sketch);

}  // namespace nuv
