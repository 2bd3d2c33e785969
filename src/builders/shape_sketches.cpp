// Which dimension lines each builder shape's sketch carries, by the vertex
// indices of the polygon its builder makes.

#include "builders/opening_section.h"
#include "builders/shape_sketch.h"
#include "builders/steel_section.h"
#include "builders/typical_section.h"
#include "model/model.h"

namespace nuv {

namespace {

using Dims = std::vector<SketchDimension>;

SketchDimension across(const char* box, int from, int to, int offset, int at = kSketchAuto) {
    return {box, box, from, to, true, at, offset};
}

SketchDimension upright(const char* box, int from, int to, int offset, int at = kSketchAuto) {
    return {box, box, from, to, false, at, offset};
}

SketchDimension shown_as(SketchDimension d, const char* letter) {
    d.letter = letter;
    return d;
}

// Shapes both builders share, with the same vertex order.
const Dims kTee = {upright("D", 0, 5, -12), across("W", 5, 4, -12), upright("T", 4, 3, 10), across("t", 0, 1, 12)};
// The web thickness t is the x distance between vertices 0 and 4, at -W/2 and -W/2 + t; offset 0
// puts its line halfway up between them, across the web.
const Dims kChannel = {upright("D", 0, 7, -12), across("W", 7, 6, -12), upright("T", 6, 5, 10),
                       across("t", 0, 4, 0)};
const Dims kAngle = {upright("D", 0, 5, -12), across("W", 0, 1, 12), upright("T", 1, 2, 10),
                     across("t", 5, 4, -10)};
const Dims kGeneralI = {upright("D", 0, 7, -12), across("Wt", 7, 6, -12), across("Wb", 0, 1, 12),
                        upright("Tt", 6, 5, 10),  upright("Tb", 1, 2, 10),  across("t", 9, 3, 0)};

// The row number is the shape number, and the indices count on the default boxes: the circle's 17
// and 5 lie 12 apart, half of the default 24 mesh points.
const Dims& typical_dims(int k) {
    static const Dims kRect = {across("B", 2, 4, -12), upright("H", 4, 6, 12)};
    static const std::vector<Dims> table = {
        kRect,
        kRect,
        {upright("D", 17, 5, 0)},
        // The I shape takes its web thickness from T, so the web is marked T.
        {upright("D", 0, 7, -12), across("W", 7, 6, -12), upright("T", 6, 5, 10), across("T", 9, 3, 0)},
        kTee,
        kChannel,
        kAngle,
        {upright("D", 2, 4, 12), across("Wt", 6, 4, -12), across("Wb", 0, 2, 12)},
        {upright("D", 18, 6, 12, 0), across("W", 12, 0, 12, 18)},
        kGeneralI,
        {upright("D", 0, 5, -12), across("W", 5, 4, -12), upright("T", 4, 3, 10), across("tt", 7, 2, 10),
         across("tb", 0, 1, 12)},
        {upright("D", 0, 5, -12), across("W", 0, 1, 12), upright("T", 1, 2, 10), across("tt", 5, 4, -10),
         across("tb", 0, 3, -10)},
        {upright("D", 0, 7, -12), across("Wt", 7, 6, -12), across("Wb", 0, 1, 12), upright("Tt", 6, 5, 10),
         upright("Tb", 1, 2, 10), across("tt", 9, 4, 10), across("tb", 10, 3, -10)},
        {upright("D", 6, 20, 12, 13), across("W", 27, 13, 0)},
        {upright("D", 7, 23, 12, 15), upright("d", 0, 30, -12), across("W", 31, 15, 12, 7),
         across("w", 24, 22, -12)},
    };
    return table.at(k);
}

// The cross shows why a level vertex can be given: D is measured between 0 and 7, both at -t/2,
// yet its line runs 12 pixels left of vertex 9 at -W/2; placed by its own ends it could cut
// through the arm.
const Dims& steel_dims(int k) {
    // On the tube, 6 and 18 are the lowest and highest outer points, and T spans from outer vertex
    // 0 at -D/2 to 25, the inner circle's first, at -(D/2 - T).
    static const std::vector<Dims> table = {
        // The rectangle's boxes are captioned B (depth) and H (width).
        {shown_as(upright("D", 2, 4, 12), "B"), shown_as(across("W", 6, 4, -12), "H")},
        {upright("D", 1, 2, 12), across("W", 3, 2, -12), upright("T", 3, 6, -12, 3), across("t", 7, 1, 12, 1)},
        {upright("D", 18, 6, 0)},
        {upright("D", 0, 7, -12), across("W", 7, 6, -12), upright("T", 6, 5, 10), across("t", 9, 3, 0)},
        kTee,
        kChannel,
        kAngle,
        {upright("D", 0, 7, -12, 9), across("W", 10, 3, 12, 0), upright("T", 3, 4, 10), across("t", 7, 6, -10)},
        {upright("D", 6, 18, 0), across("T", 0, 25, 0)},
        kGeneralI,
    };
    return table.at(k);
}

ShapeSketch concrete_sketch(const Model& m, const Dims& dims) {
    ShapeSketch s;
    s.kind = SketchKind::Concrete;
    s.shape = m.CONC_POLY;
    if (m.NREBARPOLY >= 1) s.core = m.REBAR_POLY[1];
    // Bars are counted from 1, so element 0 is left out; BAR must hold it even when NBAR is 0, or
    // begin() + 1 would pass the end.
    s.bars.assign(m.BAR.begin() + 1, m.BAR.begin() + 1 + m.NBAR);
    s.dims = dims;
    return s;
}

}  // namespace

ShapeSketch typical_shape_sketch(int k) {
    // Looked up first: at() throws std::out_of_range for a shape outside the table, negative
    // numbers included, before anything is built.
    const Dims& dims = typical_dims(k);
    Model m;
    build_typical_section(m, typical_section_defaults(k));
    return concrete_sketch(m, dims);
}

ShapeSketch steel_shape_sketch(int k) {
    const Dims& dims = steel_dims(k);
    Model m;
    build_steel_section(m, steel_section_defaults(k));
    ShapeSketch s;
    s.kind = SketchKind::Steel;
    s.shape = m.STEEL_SEC[1];
    s.dims = dims;
    return s;
}

ShapeSketch opening_shape_sketch(int k) {
    // Drawn away from the origin so that its location has a length to mark.
    OpeningInput in = opening_defaults(k);
    const bool rect = k == kRectangleOpening;
    // At these places the default hole clears both axes: the rectangle, 400 wide and 300 high,
    // covers x 120 to 520 and y 90 to 390, the circle 90 to 390 both ways.
    in.boxes.set("X", rect ? "320" : "240");
    in.boxes.set("Y", "240");
    Model m;
    build_opening(m, in);
    ShapeSketch s;
    s.kind = SketchKind::Opening;
    s.shape = m.OPEN_SEC[1];
    // X and Y run along the axes from the origin to a vertex that shares the centre's coordinate:
    // 1 and 3 are edge midpoints of the rectangle, 6 and 0 the top and rightmost points of the
    // circle.
    if (rect)
        s.dims = {shown_as(upright("b", 2, 4, 12), "B"), shown_as(across("h", 6, 4, -12), "H"),
                  across("X", kSketchOrigin, 1, 0, kSketchOrigin), upright("Y", kSketchOrigin, 3, 0, kSketchOrigin)};
    else
        s.dims = {shown_as(upright("d", 18, 6, 0), "D"), across("X", kSketchOrigin, 6, 0, kSketchOrigin),
                  upright("Y", kSketchOrigin, 0, 0, kSketchOrigin)};
    return s;
}

}  // namespace nuv
