/*
 * Checks the preview by drawing it on a recording canvas of 300 x 240 and reading back the
 * polygons, ellipses and texts. Default sections pin the scale, the flipped y axis and the
 * colours, and one refused section must leave a message and no polygon.
 */
#include "builders/composite_preview.h"

#include <gtest/gtest.h>

#include "platform/recording_canvas.h"

namespace nuv {
namespace {

TEST(CompositePreviewTest, RectangleColumnAtSeventyPercentWithRedBars) {
    RecordingCanvas c(300, 240);
    draw_composite_preview(c, composite_section_defaults(kRectRcColumn));
    const auto polygons = c.of_kind(CanvasCall::Kind::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    // 1000 x 800 at f = min(0.7 * 240 / 800, 0.7 * 300 / 1000) = 0.21.
    EXPECT_EQ(polygons[0]->points[0], (Point{45, 204}));
    // Half of 1000 x 800 at 0.21 is 105 x 84, so about the centre (150, 120) this corner is (150 +
    // 105, 120 - 84); canvas y grows downwards.
    EXPECT_EQ(polygons[0]->points[4], (Point{255, 36}));
    EXPECT_EQ(polygons[0]->pen, (Pen{colors::kBlack, 2}));
    const auto dots = c.of_kind(CanvasCall::Kind::Ellipse);
    ASSERT_EQ(dots.size(), 20u);
    for (const CanvasCall* d : dots) {
        EXPECT_EQ(d->brush.color, colors::kRed);
        EXPECT_EQ(d->points[1].x - d->points[0].x, 6);  // radius 3
    }
}

TEST(CompositePreviewTest, SteelInBlueAndCirclesScaledByTheirDiameter) {
    RecordingCanvas c(300, 240);
    draw_composite_preview(c, composite_section_defaults(kCircSrcColumn));
    const auto polygons = c.of_kind(CanvasCall::Kind::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    // Diameter 800 at f = min(0.7 * 240 / 800, 0.7 * 300 / 800) = 0.21: radius 84.
    const Point last = polygons[0]->points[23];  // at 360 degrees
    EXPECT_EQ(last, (Point{150 + 84, 120}));
    EXPECT_EQ(polygons[1]->points.size(), 28u);
    EXPECT_EQ(polygons[1]->pen, (Pen{colors::kBlue, 2}));
}

TEST(CompositePreviewTest, RefusedValuesShowTheMessageInsteadOfASection) {
    CompositeSectionInput beam = composite_section_defaults(kRectRcBeam);
    // A beam row runs from corner to corner, so it cannot hold a single bar.
    beam.boxes.set("NX", "1");
    RecordingCanvas c(300, 240);
    draw_composite_preview(c, beam);
    EXPECT_TRUE(c.of_kind(CanvasCall::Kind::Polygon).empty());
    std::string shown;
    // Joined with spaces, so that a phrase split over several text calls is still found.
    for (const std::string& t : c.texts()) shown += t + " ";
    EXPECT_NE(shown.find("corner to corner"), std::string::npos) << shown;
}

}  // namespace
}  // namespace nuv
