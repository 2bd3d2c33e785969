/*
 * Turns the box texts of one rectangular or circular hole into a polygon and puts it into the
 * model as its single opening. The numbers are read and the polygon is made first; build_finite
 * then works on a copy, so a refused box or an infinite result leaves the model untouched. The
 * boxes made by opening_defaults carry the same record names that build_opening reads back.
 */
#include "builders/opening_section.h"

#include <vector>

#include "builders/finite_section.h"
#include "builders/polygon_points.h"
#include "model/properties.h"

namespace nuv {

namespace {

void check_shape(int k) {
    if (k < 0 || k >= kOpeningShapeCount)
        throw BuilderInputError("shape", "Section Shape: there is no shape " + std::to_string(k));
}

}  // namespace

const std::string& opening_shape_name(int k) {
    static const std::vector<std::string> names = {"Rectangle Opening[0]", "Circular Opening[1]"};
    check_shape(k);
    return names[k];
}

OpeningInput opening_defaults(int k) {
    check_shape(k);
    OpeningInput in;
    in.shape = k;
    if (k == kRectangleOpening) {
        in.boxes.add("b", "Section Dim B", "", "300");
        in.boxes.add("h", "Section Dim H", "", "400");
    } else {
        in.boxes.add("d", "Section Dim D", "", "300");
    }
    in.boxes.add("X", "Location X(mm)", "", "0");
    in.boxes.add("Y", "Location Y(mm)", "", "0");
    return in;
}

void build_opening(Model& m, const OpeningInput& input) {
    check_shape(input.shape);
    const BoxReader r(input.boxes);
    TPOLYSHAPE hole;
    if (input.shape == kRectangleOpening) {
        const double b = r.positive("b");
        const double h = r.positive("h");
        const double x = r.number("X");
        const double y = r.number("Y");
        // Anticlockwise from the lower left corner, with edge midpoints between the corners; b =
        // 300 and h = 400 at (0, 0) start with (-200, -150), (0, -150), (200, -150).
        hole = make_polygon({{x - h / 2, y - b / 2}, {x, y - b / 2}, {x + h / 2, y - b / 2}, {x + h / 2, y},
                             {x + h / 2, y + b / 2}, {x, y + b / 2}, {x - h / 2, y + b / 2}, {x - h / 2, y}});
    } else {
        const double d = r.positive("d");
        const double x = r.number("X");
        const double y = r.number("Y");
        Points pts;
        // 24 steps of 15 degrees close the circle, so the 25th point repeats the first and ends up
        // as the spare element.
        append_arc(pts, x, y, d / 2, d / 2, 0.0, 15.0, 24);
        hole = make_polygon(std::move(pts), 24);
    }

    build_finite(m, [&](Model& s) {
        // Element 0 stays empty because polygons are counted from 1.
        s.OPEN_SEC.assign(2, TPOLYSHAPE{});
        s.OPEN_SEC[1] = std::move(hole);
        s.NOPENING = 1;
        CALC_STEEL_SECTION_AREA(s);
    });
}

}  // namespace nuv
