/*
 * Checks the XTRACT export from three sides: against a golden file, line by line for exact
 * spelling, and by reading the output back with read_xtract and comparing it with the model. The
 * remaining tests cover refusals, which must leave an existing file alone, and the command that
 * asks for a file name first. Tests that alter a meshed model call stamp_mesh after the edit and
 * before exporting.
 */
#include "exchange/xtract_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "cli/cli_runner.h"
#include "common/format.h"
#include "exchange/export_fixtures.h"
#include "exchange/export_refused.h"
#include "exchange/xtract_reader.h"
#include "golden.h"
#include "model/mesh_revision.h"

namespace nuv {
namespace {

TEST(XtractFileTest, DefaultColumnMatchesTheGoldenFile) {
    test::expect_matches_golden("xtract_default_column.xpj", join_lines(xtract_file_lines(test::meshed_default_column())));
}

// The written outline has one point more than the polygon: four corners are compared as 0, 1, 2,
// 3, 0. The tolerance is half a unit in the third decimal, the precision of the written
// coordinates. The size is asserted first so that the loop cannot run past the points read.
void expect_polygon(const test::XtractShape& shape, const TPOLYSHAPE& poly) {
    ASSERT_EQ(shape.points.size(), static_cast<size_t>(poly.NPOINT) + 1);
    for (int i = 0; i <= poly.NPOINT; ++i) {
        const TPOS& p = poly.PT[i % poly.NPOINT];  // closed by the first point again
        EXPECT_NEAR(shape.points[i].first, p.X, 5e-4) << i;
        EXPECT_NEAR(shape.points[i].second, p.Y, 5e-4) << i;
    }
}

// Read back as the receiving program would, the file holds the section's
// outline, steel, openings and bars with their coordinates.
TEST(XtractFileTest, ReadBackGivesTheSectionsShapesAndBars) {
    const Model m = test::meshed_composite();
    const test::ScratchDir dir;
    const std::string path = dir.file("section.xpj");
    write_xtract_file(m, path);
    const std::string bytes = test::read_bytes(path);
    // The first LF must be the second half of the first CR LF. With no line end at all the test
    // fails too, because npos + 1 wraps to 0.
    ASSERT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1) << "lines end with CR LF";

    const test::XtractFile f = test::read_xtract(read_text_file(path));
    EXPECT_EQ(f.global.at("UNITS"), "N-mm");
    std::vector<std::string> names;
    for (const auto& material : f.materials) names.push_back(material.at("NAME"));
    EXPECT_EQ(names, (std::vector<std::string>{"Confined1", "Confined2", "Confined3", "BiLinear1", "BiLinear2",
                                               "BiLinear3", "rebar"}));

    // Shapes come in a fixed order: the concrete outline, the steel sections, then the openings.
    // Index 2 below is therefore the first opening only while the model has a single steel
    // section.
    ASSERT_EQ(f.shapes.size(), 1u + m.NSTEELSEC + m.NOPENING);
    const auto& concrete = f.shapes[0];
    EXPECT_EQ(concrete.keys.at("MATERIAL"), "Confined1");
    EXPECT_EQ(concrete.keys.at("MATERIAL_CORE"), "Confined1");
    EXPECT_EQ(concrete.keys.at("COVER"), "35.00");
    EXPECT_EQ(concrete.keys.at("MESH"), "60.00");
    expect_polygon(concrete, m.CONC_POLY);
    const auto& steel = f.shapes[1];
    EXPECT_EQ(steel.keys.at("MATERIAL"), "BiLinear1");
    EXPECT_EQ(steel.keys.at("COVER"), "0.00");
    expect_polygon(steel, m.STEEL_SEC[1]);
    const auto& opening = f.shapes[2];
    EXPECT_EQ(opening.keys.at("MATERIAL"), "Delete");
    EXPECT_EQ(opening.keys.count("COVER"), 0u);
    expect_polygon(opening, m.OPEN_SEC[1]);

    ASSERT_EQ(f.bars.size(), static_cast<size_t>(m.NBAR));
    for (int k = 1; k <= m.NBAR; ++k) {
        // The model counts bars from 1 and the reader from 0.
        const auto& bar = f.bars[k - 1];
        EXPECT_NEAR(bar.x, m.BAR[k].X, 5e-4) << k;
        EXPECT_NEAR(bar.y, m.BAR[k].Y, 5e-4) << k;
        // The writer takes pi as 3.14, and the expected value must do the same: a 25 mm bar gives
        // 25 * 25 * 3.14 / 4 = 490.625, while the exact pi gives about 490.874, far outside the
        // tolerance.
        EXPECT_NEAR(bar.area, m.BAR[k].DB * m.BAR[k].DB * 3.14 / 4, 5e-4) << k;
        EXPECT_EQ(bar.material, "rebar");
    }
}

TEST(XtractFileTest, ShapeAndBarLinesKeepTheirExactForm) {
    Model m = test::meshed_default_column();
    m.NBAR = 1;
    m.BAR[1] = {100, -50, 25, 0, 0};
    stamp_mesh(m, m);
    const TextLines lines = xtract_file_lines(m);
    // Whole lines are compared, so the tabs in front and the blanks at the end are part of the
    // form being checked. The reader trims both and would not notice a change.
    const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("\t\t100.000, -50.000, 490.625, 0, rebar"));
    EXPECT_TRUE(has("\t\tMESH = 100.00 "));
    EXPECT_TRUE(has("\t\tCOVER = 35.00 "));
    EXPECT_TRUE(has("\t\tMATERIAL = Confined1 "));
    EXPECT_TRUE(has("\tBegin_Shape  "));
    EXPECT_EQ(lines.back(), "End_Section");

    // Without bars there is no rebar block.
    m.NBAR = 0;
    stamp_mesh(m, m);
    EXPECT_FALSE(test::read_xtract(xtract_file_lines(m)).has_rebar_block);
}

// A refused export leaves the file that was there.
TEST(XtractFileTest, RefusedSectionsWriteNothing) {
    const test::ScratchDir dir;
    const std::string path = dir.file("old.xpj");
    write_text_file(path, {"old"});

    Model unmeshed;
    build_default_rectangle_column(unmeshed);
    EXPECT_THROW(write_xtract_file(unmeshed, path), ExportRefused);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The bad value is a parameter because only lambdas without captures convert to plain function
    // pointers. Three places, a bar, the outline and the mesh size, are each tried with NaN and
    // infinity, six exports in all.
    for (auto spoil : std::vector<void (*)(Model&, double)>{
             [](Model& m, double v) { m.BAR[3].Y = v; },
             [](Model& m, double v) { m.CONC_POLY.PT[2].X = v; },
             [](Model& m, double v) { m.MESH_SIZE_INPUT = v; },
         }) {
        for (double bad : {nan, inf}) {
            Model m = test::meshed_default_column();
            spoil(m, bad);
            stamp_mesh(m, m);  // the value the fibres were cut from
            EXPECT_THROW(write_xtract_file(m, path), NonFiniteValue);
        }
    }
    EXPECT_EQ(read_text_file(path), TextLines{"old"});
    // The one entry left in the folder is old.xpj itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("")), {}), 1) << "no temporary left";
}

TEST(XtractFileTest, ToolBarCommandAsksWithItsFilterAndWritesTheChosenFile) {
    const Model m = test::meshed_default_column();
    const test::ScratchDir dir;
    ScriptedDialogs dialogs;
    // The answers are used in turn: the first call is cancelled and the second gets a name. Its
    // inner dot checks that .sec is kept and not taken for the extension.
    dialogs.file_names = {std::nullopt, dir.file("col.sec.xpj")};
    EXPORT_XTARCT_FILE(m, dialogs);  // cancelled
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("")));
    EXPORT_XTARCT_FILE(m, dialogs);
    EXPECT_EQ(dialogs.filters, (std::vector<std::string>{kXtractFilter, kXtractFilter}));
    EXPECT_EQ(read_text_file(dir.file("col.sec.xpj")), xtract_file_lines(m));

    // Without fibres no name is asked.
    ScriptedDialogs unasked;
    EXPECT_THROW(EXPORT_XTARCT_FILE(Model{}, unasked), ExportRefused);
    // The refusal must come before the dialog opens, otherwise a filter would have been recorded.
    EXPECT_TRUE(unasked.filters.empty());
}

}  // namespace
}  // namespace nuv
