#include "reports/svg_canvas.h"

#include <gtest/gtest.h>

#include "cli/svg_dump.h"
#include "common/text_file.h"

namespace nuv {
namespace {

// Shapes, hatching, dashes and texts that need escaping read back through a
// real XML parser; joined lines make one polyline per pen.
TEST(SvgCanvasTest, EverythingDrawnReadsBackAsSvg) {
    SvgCanvas c(200, 100);
    EXPECT_TRUE(c.keeps_shapes());
    c.set_pen({colors::kBlack, 2, PenStyle::Dash});
    c.set_brush({colors::kRed, BrushStyle::DiagonalCross});
    c.rectangle(10, 10, 50, 40);
    c.set_pen({colors::kBlack, 1, PenStyle::Dot});
    c.set_brush({colors::kWhite, BrushStyle::Clear});
    c.ellipse(60, 10, 80, 30);
    c.polygon({{0, 0}, {5, 0}, {5, 5}});
    c.set_pen({colors::kBlue});
    c.move_to(10, 90);
    c.line_to(100, 90);
    c.line_to(100, 50);
    c.set_pen({{0, 255, 0}});
    c.line_to(150, 50);
    c.set_brush({colors::kYellow, BrushStyle::Solid});
    c.text_out(5, 60, "a<b & \"c\"");
    c.rotated_text_out(190, 90, 90, "Mx (kN\u00B7m)");

    const std::string document = c.document();
    EXPECT_NE(document.find("<pattern id=\"cross-ff0000\""), std::string::npos);
    EXPECT_NE(document.find("stroke-dasharray=\"12 6\""), std::string::npos);
    const test::ScratchDir dir;
    write_file_atomically(dir.file("c.svg"), document);
    const test::SvgDump svg = test::read_svg(dir.file("c.svg"));
    EXPECT_EQ(svg.width, 200);
    EXPECT_EQ(svg.height, 100);
    EXPECT_EQ(svg.texts, (std::vector<std::string>{"a<b & \"c\"", "Mx (kN\u00B7m)"}));
    ASSERT_EQ(svg.strokes.size(), 2u);
    const test::SvgDump::Lines blue = svg.strokes.at("#0000ff"), green = svg.strokes.at("#00ff00");
    EXPECT_EQ(blue.count, 1);
    EXPECT_EQ((std::vector<double>{blue.xmin, blue.ymin, blue.xmax, blue.ymax}),
              (std::vector<double>{10, 50, 100, 90}));
    EXPECT_EQ(green.count, 1);
    EXPECT_EQ((std::vector<double>{green.xmin, green.xmax}), (std::vector<double>{100, 150}));
}

}  // namespace
}  // namespace nuv
