/*
 * Checks the sketches that explain the builder boxes. Each family of shapes gives a sketch and a
 * set of boxes for a shape number, and the two must agree: every marked dimension has a box, and
 * every dimension box is marked. The sketches are then drawn on a recording canvas, where the
 * tests look at fit, proportions and the places of the letters.
 */
#include "builders/shape_sketch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "builders/opening_section.h"
#include "builders/steel_section.h"
#include "builders/typical_section.h"
#include "platform/recording_canvas.h"

namespace nuv {
namespace {

// One builder seen through a common pair of functions, so that a single loop can run over all
// three.
struct Family {
    const char* name;
    int count;
    ShapeSketch (*sketch)(int);
    BuilderInput (*defaults)(int);
};

// The defaults functions return a different type for each builder. The lambdas reduce them to the
// boxes they share, and as they capture nothing they convert to plain function pointers.
const Family kFamilies[] = {
    {"typical", kTypicalShapeCount, typical_shape_sketch, [](int k) { return typical_section_defaults(k).boxes; }},
    {"steel", kSteelShapeCount, steel_shape_sketch, [](int k) { return steel_section_defaults(k).boxes; }},
    {"opening", kOpeningShapeCount, opening_shape_sketch, [](int k) { return opening_defaults(k).boxes; }},
};

// The boxes whose value is a size or a place on the sketch.
bool is_dimension(const BuilderBox& b) {
    // A box without a group counts as a dimension too, except the angle, which is no length and
    // has no mark to look for.
    return b.group == "Section Dimension" || (b.group.empty() && b.name != "angle");
}

TEST(ShapeSketchTest, EveryShapeMarksEachOfItsDimensionsInsideThePicture) {
    for (const Family& fam : kFamilies) {
        for (int k = 0; k < fam.count; ++k) {
            SCOPED_TRACE(std::string(fam.name) + " shape " + std::to_string(k));
            const ShapeSketch s = fam.sketch(k);
            const BuilderInput boxes = fam.defaults(k);
            std::set<std::string> marked;
            for (const SketchDimension& d : s.dims) {
                EXPECT_TRUE(boxes.has(d.box)) << d.box;
                // A dimension runs between two vertices of the sketched shape or from the origin;
                // any other index would read outside the point list.
                for (int ref : {d.from, d.to})
                    EXPECT_TRUE(ref == kSketchOrigin || (ref >= 0 && ref < s.shape.NPOINT)) << d.box;
                marked.insert(d.box);
            }
            for (const BuilderBox& b : boxes.boxes()) {
                const bool unused = fam.sketch == typical_shape_sketch && k == 3 && b.name == "t";  // web is T
                if (is_dimension(b) && !unused) {
                    EXPECT_TRUE(marked.count(b.name)) << b.name;
                }
            }

            RecordingCanvas c(240, 180);
            draw_shape_sketch(c, s);
            EXPECT_EQ(c.texts().size(), s.dims.size());
            for (const CanvasCall* t : c.of_kind(CanvasCall::Kind::Text)) {
                // A text is recorded by its upper left corner, so its extent is added before the
                // right and lower edges are checked.
                const TextExtent e = c.text_extent(t->text);
                EXPECT_GE(t->points[0].x, 0) << t->text;
                EXPECT_GE(t->points[0].y, 0) << t->text;
                EXPECT_LE(t->points[0].x + e.width, 240) << t->text;
                EXPECT_LE(t->points[0].y + e.height, 180) << t->text;
            }
        }
    }
}

TEST(ShapeSketchTest, RectangleColumnIsFittedWithItsProportionsAndLettersOutside) {
    RecordingCanvas c(260, 200);
    draw_shape_sketch(c, typical_shape_sketch(kRectangleColumn));
    const auto polygons = c.of_kind(CanvasCall::Kind::Polygon);
    ASSERT_EQ(polygons.size(), 2u);  // outline and core polyline
    const std::vector<Point>& pts = polygons[0]->points;
    ASSERT_EQ(pts.size(), 8u);
    auto [xl, xr] = std::minmax_element(pts.begin(), pts.end(), [](Point a, Point b) { return a.x < b.x; });
    auto [yt, yb] = std::minmax_element(pts.begin(), pts.end(), [](Point a, Point b) { return a.y < b.y; });
    // 800 x 1000 in a 204 x 144 room: the height fills it, 0.144 px/mm.
    EXPECT_EQ(yb->y - yt->y, 144);
    // 800 × 0.144 = 115.2, and rounding the two edges to whole pixels can shift the difference by
    // one.
    EXPECT_NEAR(xr->x - xl->x, 115, 1);
    // Centred on the canvas: 260 / 2 = 130.
    EXPECT_EQ((xl->x + xr->x) / 2, 130);
    EXPECT_EQ(pts[0], (Point{xl->x, yb->y}));  // first vertex lower left, y up
    EXPECT_EQ(c.of_kind(CanvasCall::Kind::Ellipse).size(), 12u);

    for (const CanvasCall* t : c.of_kind(CanvasCall::Kind::Text)) {
        // B measures the width and must end above the outline; the other letters belong to the
        // height and stand to its right.
        if (t->text == "B") {
            EXPECT_LT(t->points[0].y + c.text_extent("B").height, yt->y);
        } else {
            EXPECT_GT(t->points[0].x, xr->x);
        }
    }
}

TEST(ShapeSketchTest, OpeningSketchShowsTheAxesAndItsLocation) {
    RecordingCanvas c(240, 180);
    const ShapeSketch s = opening_shape_sketch(kCircularOpening);
    draw_shape_sketch(c, s);
    const auto polygons = c.of_kind(CanvasCall::Kind::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0]->points.size(), 24u);
    EXPECT_EQ(polygons[0]->pen.style, PenStyle::Dash);
    std::vector<std::string> texts = c.texts();
    // Sorted, because the order in which the letters are drawn does not matter here.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"D", "X", "Y"}));
}

}  // namespace
}  // namespace nuv
