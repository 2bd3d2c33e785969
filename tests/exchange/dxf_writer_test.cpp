/*
 * Checks the text the DXF export produces for a section model, mostly line by line and without
 * reading it back. dxf_file_lines turns a model into lines that alternate between group code and
 * value, and the tests compare them whole with golden files or pick out the values of one code.
 * Codes are compared as exact text, blanks included, because the export pads them differently in
 * different places and the tests use this to tell vertices from circles. The last two tests go
 * through the file system and check that a refused or cancelled export leaves no file behind.
 */
#include "exchange/dxf_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "builders/typical_section.h"
#include "cli/cli_runner.h"
#include "common/format.h"
#include "exchange/dxf_fixtures.h"
#include "golden.h"

namespace nuv {
namespace {

TEST(DxfWriterTest, DefaultColumnMatchesTheGoldenFile) {
    Model m;
    build_default_rectangle_column(m);
    test::expect_matches_golden("dxf_default_column.dxf", join_lines(dxf_file_lines(m)));
}

TEST(DxfWriterTest, CompositeWithAnOpeningMatchesTheGoldenFile) {
    const Model m = test::composite_with_opening();
    // These guards keep the golden comparison meaningful: a fixture that lost its steel, opening
    // or core polyline would no longer test how those are written.
    ASSERT_EQ(m.NSTEELSEC, 1);
    ASSERT_EQ(m.NOPENING, 1);
    ASSERT_GT(m.NREBARPOLY, 0);
    test::expect_matches_golden("dxf_composite_opening.dxf", join_lines(dxf_file_lines(m)));
}

// The value lines of every pair whose code line is `code`, in order.
std::vector<std::string> values_of(const TextLines& lines, const std::string& code) {
    // Steps by two, so a value that happens to look like a code is not matched. The bound i + 1 <
    // size also skips a last code without a value and works for an empty list.
    std::vector<std::string> values;
    for (size_t i = 0; i + 1 < lines.size(); i += 2)
        if (lines[i] == code) values.push_back(lines[i + 1]);
    return values;
}

// Both ends are included, and first greater than last gives an empty list.
std::vector<std::string> numbers(int first, int last) {
    std::vector<std::string> v;
    for (int h = first; h <= last; ++h) v.push_back(format_int(h));
    return v;
}

TEST(DxfWriterTest, EmptySectionHasTheHeaderAnEmptyOutlineAndTheEnd) {
    const TextLines lines = dxf_file_lines(Model{});
    // Counted in pairs: 75 up to the start of the entities, 5 for the head of the outline, 3 for
    // its SEQEND and 2 for the end, 85 pairs or 170 lines.
    ASSERT_EQ(lines.size(), 2u * (75 + 5 + 3 + 2));
    // With nothing drawn the extents must be written as zeros, not as the start values of a search
    // for a minimum and maximum.
    EXPECT_EQ(TextLines(lines.begin(), lines.begin() + 28),
              (TextLines{"0", "SECTION", "2", "HEADER", "9", "$LTSCALE", "40", "30", "9", "$INSUNITS", "70", "4",
                         "9", "$EXTMIN", "10", "0.000", "20", "0.000", "30", "0.000", "9", "$EXTMAX", "10", "0.000",
                         "20", "0.000", "30", "0.000"}));
    EXPECT_EQ(TextLines(lines.begin() + 148, lines.begin() + 150), (TextLines{"  2", "ENTITIES"}));
    EXPECT_EQ(TextLines(lines.begin() + 150, lines.end()),
              (TextLines{"0", "POLYLINE", "5", "10001", "8", "POLY", "66", "1", "70", "1", "0", "SEQEND", "5", "10002",
                         "8", "0", "0", "ENDSEC", "  0", "EOF"}));
    EXPECT_EQ(values_of(lines, "  2 "), (std::vector<std::string>{"POLY", "REBAR", "STEEL", "OPENING", "REBARLINE"}));
    // The colours stand in the same order as the layer names above, so POLY has 2 and REBARLINE
    // has 6.
    EXPECT_EQ(values_of(lines, " 62"), (std::vector<std::string>{"2", "1", "4", "40", "6"}));
}

// Handles count on through the vertices, the SEQEND and the circles; bar
// positions and radii have three decimals, codes without a leading blank.
TEST(DxfWriterTest, HandlesAndCircles) {
    Model m;
    resize_polygon(m.CONC_POLY, 4);
    m.CONC_POLY.PT[0] = {-200, -300};
    m.CONC_POLY.PT[1] = {200, -300};
    m.CONC_POLY.PT[2] = {200, 300};
    m.CONC_POLY.PT[3] = {-200, 300};
    // Slot 0 is a dummy because bars count from 1. The last bar lies off the third decimal to test
    // rounding: 100.0004 becomes 100.000 and 50.0006 becomes 50.001.
    m.BAR = {TBAR{}, {100, -50, 25}, {-100, -50, 25}, {-100, 50, 16}, {100.0004, 50.0006, 32}};
    m.NBAR = 4;
    const TextLines lines = dxf_file_lines(m);
    // One polyline, four vertices, one SEQEND and four circles take ten handles without a gap,
    // which makes 10007 the first circle's.
    EXPECT_EQ(values_of(lines, "5"), numbers(10001, 10010));
    EXPECT_EQ(values_of(lines, " 10"), (std::vector<std::string>{"-200.000", "200.000", "200.000", "-200.000"}));
    // The header's extents first, then the circles.
    EXPECT_EQ(values_of(lines, "10"),
              (std::vector<std::string>{"-200.000", "200.000", "100.000", "-100.000", "-100.000", "100.000"}));
    EXPECT_EQ(values_of(lines, "20"),
              (std::vector<std::string>{"-300.000", "300.000", "-50.000", "-50.000", "50.000", "50.001"}));
    // The first two values are written before the entities. The others are half the diameters: 25
    // gives 12.500, 16 gives 8.000 and 32 gives 16.000.
    EXPECT_EQ(values_of(lines, "40"), (std::vector<std::string>{"30", "30.0", "12.500", "12.500", "8.000", "16.000"}));
    const auto circle = std::find(lines.begin(), lines.end(), "CIRCLE");
    // Starts one line early to include the code before CIRCLE. The 16 lines are the seven pairs of
    // one circle and the first pair of the next, so an extra group after the radius would show.
    EXPECT_EQ(TextLines(circle - 1, circle + 15), (TextLines{"0", "CIRCLE", "5", "10007", "8", "REBAR", "10", "100.000",
                                                            "20", "-50.000", "30", "0.00", "40", "12.500", "0",
                                                            "CIRCLE"}));
}

// The extents hold every polygon and every bar with its radius, so that a
// CAD program fits and prints the whole drawing; the unit is the millimetre.
TEST(DxfWriterTest, HeaderHoldsTheUnitAndTheExtentsOfEverythingDrawn) {
    Model m = test::composite_with_opening();
    // Half of 40 reaches beyond the centre, so this bar sets the right edge at 900.25 + 20 =
    // 920.25 and the bottom at -700.5 - 20 = -720.5. The count must be raised with the vector, or
    // the bar is not part of the model.
    m.BAR.push_back({900.25, -700.5, 40});
    m.NBAR += 1;
    resize_polygon(m.STEEL_SEC[1], m.STEEL_SEC[1].NPOINT + 1);
    // Moves the added steel corner far to the left, so the smallest x must come from the steel and
    // not from the outline or a bar.
    m.STEEL_SEC[1].PT[m.STEEL_SEC[1].NPOINT - 1] = {-1000, 5};
    const TextLines lines = dxf_file_lines(m);
    // Returns the six lines after the variable's name, which are its x, y and z pairs.
    const auto header = [&](const std::string& variable) {
        const auto at = std::find(lines.begin(), lines.end(), variable);
        return TextLines(at + 1, at + 7);
    };
    EXPECT_EQ(TextLines(std::find(lines.begin(), lines.end(), "$INSUNITS") + 1,
                        std::find(lines.begin(), lines.end(), "$INSUNITS") + 3),
              (TextLines{"70", "4"}));
    // The top edge is worked out from the model because nothing added above changes it. Starting
    // at 0 suits a drawing that reaches y = 0 or higher.
    double top = 0;
    for (int k = 0; k < m.CONC_POLY.NPOINT; ++k) top = std::max(top, m.CONC_POLY.PT[k].Y);
    for (int b = 1; b <= m.NBAR; ++b) top = std::max(top, m.BAR[b].Y + m.BAR[b].DB / 2);
    EXPECT_EQ(header("$EXTMIN"), (TextLines{"10", "-1000.000", "20", "-720.500", "30", "0.000"}));
    EXPECT_EQ(header("$EXTMAX"), (TextLines{"10", "920.250", "20", format_fixed(top, 3), "30", "0.000"}));
}

TEST(DxfWriterTest, NonFiniteValuesAreRefusedAndNothingIsWritten) {
    Model m;
    build_default_rectangle_column(m);
    // One bad diameter deep in the bar list is enough to refuse the whole export.
    m.BAR[3].DB = std::numeric_limits<double>::infinity();
    const test::ScratchDir dir;
    EXPECT_THROW(write_dxf_file(m, dir.file("col.dxf")), NonFiniteValue);
    EXPECT_FALSE(std::filesystem::exists(dir.file("col.dxf")));
}

TEST(DxfWriterTest, CommandWritesCrLfLinesAndNothingWhenCancelled) {
    Model m;
    build_default_rectangle_column(m);
    const test::ScratchDir dir;
    ScriptedDialogs dialogs;
    dialogs.file_names = {std::nullopt, dir.file("col")};
    EXPORT_DXF_FILE(m, dialogs);
    // Checked between the two calls, while the cancelled export is the only one that has run.
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("")));
    EXPORT_DXF_FILE(m, dialogs);
    EXPECT_EQ(dialogs.filters, (std::vector<std::string>{"AutoCAD_DXF|*.dxf", "AutoCAD_DXF|*.dxf"}));
    // Read as raw bytes, so that the line ends are compared too. The file is looked up as col, so
    // the name from the dialog must be used without an added extension.
    EXPECT_EQ(test::read_bytes(dir.file("col")), join_lines(dxf_file_lines(m)));
}

}  // namespace
}  // namespace nuv
