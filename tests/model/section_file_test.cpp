/*
 * Checks how a Model is turned into the text lines of a section file and back. SAVE_NUV_SEC_DATA
 * gives the lines, LOAD_NUV_SEC_DATA reads them into a model that may already hold data, and the
 * last test does the same through a file on disk. Numbers are written with five decimals, so a
 * round trip is judged by saving again and comparing lines, not by comparing the original doubles.
 * Refused input has to raise a LineError that names the line and leave the model as it was. Most
 * tests start from full_model, whose lists are numbered from 1.
 */
#include "model/section_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "builders/typical_section.h"
#include "common/fields.h"
#include "common/format.h"
#include "golden.h"
#include "model/polygon_fixtures.h"

namespace nuv {
namespace {

// rfind with start position 0 can match only at the beginning of the line, so "PT," does not count
// a line that merely contains it further on.
int count_lines(const TextLines& data, const std::string& prefix) {
    return static_cast<int>(
        std::count_if(data.begin(), data.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

using test::polygon;

// A section with one of everything the file holds, values chosen so that the
// five-decimal rounding shows.
Model full_model() {
    Model m;
    // A USE_ value n selects table entry n + 1, as the refusal messages below show: USE_COVER 16
    // needs entry 17. The material entries edited further down are the ones chosen here:
    // CONC_MAT[3], STEEL_MAT[2] and COVER_MAT[17].
    m.USE_CONC = 2;
    m.USE_REBAR = 4;
    m.USE_STEEL = 1;
    m.USE_COVER = 16;
    m.MESH_SIZE_TEXT = "37.5";
    m.MESHER = Mesher::kConforming;
    m.CONC_POLY = polygon({{-300, -400}, {300, -400}, {300, 400}, {-300.123456, 400}});
    // The shape lists of a new Model already hold an unused entry 0, so the first push_back lands
    // at index 1 and the count equals the last index. The counts are separate fields and must be
    // set to match by hand.
    m.STEEL_SEC.push_back(polygon({{-100, -5}, {100, -5}, {100, 5}, {-100, 5}}));
    m.STEEL_SEC.push_back(polygon({{-5, -100}, {5, -100}, {5, 100}}));
    m.NSTEELSEC = 2;
    m.OPEN_SEC.push_back(polygon({{-50, 200}, {50, 200}, {50, 250}}));
    m.NOPENING = 1;
    m.REBAR_POLY.push_back(polygon({{-250, -350}, {250, -350}, {250, 350}, {-250, 350}}));
    m.NREBARPOLY = 1;
    // The empty TBAR fills the unused entry 0, so four elements make NBAR 3. The 0.000004 lies
    // below half of the fifth decimal and is written as 0.00000.
    m.BAR = {TBAR{}, TBAR{-250, -350, 32}, TBAR{250, -350, 32}, TBAR{0.000004, 350.5, 25}};
    m.NBAR = 3;
    m.CONC_MAT[3].EPS_0 = 0.0014344;
    m.CONC_MAT[3].RV = 10;
    m.COVER_MAT[17].NAME = "Special";
    m.STEEL_MAT[2].FY = 460.0;
    m.STEEL_MAT[2].RF = 0.9;
    m.STEEL_MAT[2].BV = 7;
    m.FORCE = {TFORCE{}, TFORCE{-2487.03875, 0, 0, "DCON1"}, TFORCE{100, -42.136467, 42.1, "ULS 2"}};
    m.NFORCE = 2;
    return m;
}

TEST(SectionFileTest, EmptyModelHasTheGeneralBarAndMaterialBlocksOnly) {
    const TextLines data = SAVE_NUV_SEC_DATA(Model{});
    const TextLines head(data.begin(), data.begin() + 13);
    EXPECT_EQ(head, (TextLines{"GEN START", "USE_CONC,0", "USE_REBAR,0", "USE_STEEL,0", "USE_COVER,0",
                               "MESH_SIZE,100", "GEN END", "REBAR START", "NBAR,0", "REBAR END", "CONC MAT START",
                               "NCONCMAT,17", "CONCMAT,1,C20,15844.13366,8.93333,0.00113,0.00350,245,245,245"}));
    TextLines tags;
    // START and END tags are the lines without a comma, so this filter leaves the order of the
    // blocks and shows that no polygon or load block is written for an empty model.
    std::copy_if(data.begin(), data.end(), std::back_inserter(tags),
                 [](const std::string& l) { return l.find(',') == std::string::npos; });
    EXPECT_EQ(tags, (TextLines{"GEN START", "GEN END", "REBAR START", "REBAR END", "CONC MAT START", "CONC MAT END",
                               "COVER MAT START", "COVER MAT END", "STEEL MAT START", "STEEL MAT END"}));
    EXPECT_EQ(count_lines(data, "COVERMAT,"), 17);
    // The first 12 lines come before CONCMAT 1, which is at index 12. Its 17 entries end at 28,
    // then follow CONC MAT END, COVER MAT START and NCOVERMAT, which puts the first cover entry at
    // 32.
    EXPECT_EQ(data[32], "COVERMAT,1,C20_Cover,15844.13366,8.93333,0.00113,0.00350,200,200,200");
    EXPECT_EQ(data[data.size() - 2], "STEELMAT,5,STEEL5,200000.00000,500.00000,0.87000,0,255,255");
}

TEST(SectionFileTest, WritesEveryPolygonWithItsSparePointAndLoadsWithATrailingComma) {
    const TextLines data = SAVE_NUV_SEC_DATA(full_model());
    // Each polygon writes NPOINT + 1 points, in this order: outline 4 + 1, steel shapes 4 + 1 and
    // 3 + 1, opening 3 + 1, core polyline 4 + 1.
    EXPECT_EQ(count_lines(data, "PT,"), 5 + 5 + 4 + 4 + 5);
    const auto outline = std::find(data.begin(), data.end(), "POLY START");
    ASSERT_NE(outline, data.end());
    // Eight lines are the START tag, NPOINT, points 0 to 4 and the END tag. Point 4 is the spare
    // one, written as zeros, and -300.123456 comes out as -300.12346.
    EXPECT_EQ(TextLines(outline, outline + 8),
              (TextLines{"POLY START", "NPOINT,4", "PT,0,-300.00000,-400.00000", "PT,1,300.00000,-400.00000",
                         "PT,2,300.00000,400.00000", "PT,3,-300.12346,400.00000", "PT,4,0.00000,0.00000",
                         "POLY END"}));
    EXPECT_EQ(count_lines(data, "STEELPOLY START"), 2);
    EXPECT_NE(std::find(data.begin(), data.end(), "BAR,3,0.00000,350.50000,25.00000"), data.end());
    // The load block closes the file, so its last four lines are found by counting from the end.
    const TextLines tail(data.end() - 4, data.end());
    EXPECT_EQ(tail, (TextLines{"NFORCE,2", "FORCE,1,-2487.03875,0.00000,0.00000,DCON1,",
                               "FORCE,2,100.00000,-42.13647,42.10000,ULS 2,", "CHECKLOADING END"}));
}

TEST(SectionFileTest, ReadingBackRestoresTheModelRoundedToFiveDecimals) {
    const Model original = full_model();
    Model m;
    LOAD_NUV_SEC_DATA(m, SAVE_NUV_SEC_DATA(original));
    // The models themselves differ, since m holds rounded values, but rounding a second time
    // changes nothing and the lines must agree.
    EXPECT_EQ(SAVE_NUV_SEC_DATA(m), SAVE_NUV_SEC_DATA(original));
    EXPECT_EQ(m.USE_COVER, 16);
    EXPECT_EQ(m.MESH_SIZE_TEXT, "37.5");
    EXPECT_EQ(m.CONC_POLY.NPOINT, 4);
    EXPECT_EQ(m.CONC_POLY.PT.size(), 5u);
    EXPECT_EQ(m.CONC_POLY.PT[3].X, -300.12346);
    EXPECT_EQ(m.NSTEELSEC, 2);
    EXPECT_EQ(m.STEEL_SEC[2].NPOINT, 3);
    EXPECT_EQ(m.OPEN_SEC[1].PT[2].Y, 250.0);
    EXPECT_EQ(m.REBAR_POLY[1].PT[1].X, 250.0);
    EXPECT_EQ(m.BAR[3].X, 0.0);
    EXPECT_EQ(m.BAR[3].DB, 25.0);
    EXPECT_EQ(m.CONC_MAT[3].EPS_0, 0.00143);
    EXPECT_EQ(m.CONC_MAT[3].RV, 10);
    EXPECT_EQ(m.COVER_MAT[17].NAME, "Special");
    EXPECT_EQ(m.STEEL_MAT[2].RF, 0.9);
    EXPECT_EQ(m.STEEL_MAT[2].BV, 7);
    EXPECT_EQ(m.FORCE[1].P, -2487.03875);
    EXPECT_EQ(m.FORCE[2].MX, -42.13647);
    EXPECT_EQ(m.FORCE[2].COMB_NAME, "ULS 2");
    // Derived values are recomputed after reading.
    EXPECT_NEAR(m.CONC_POLY.CX, 0.0, 0.1);
    // The first steel shape is 200 wide and 10 high, hence 2000. The area is not in the file, so
    // it can only come from a calculation made on reading.
    EXPECT_DOUBLE_EQ(m.STEEL_SEC[1].GAREA, 2000.0);
    EXPECT_EQ(m.SEC_CX, m.CONC_POLY.CX);
    // The extent follows the rounded corner at -300.12346, not the original -300.123456.
    EXPECT_EQ((std::array{m.XMIN, m.XMAX}), (std::array{-300.12346, 300.0}));
}

TEST(SectionFileTest, TheConformingMesherIsKeptAndAFileWithoutItMeshesAsBefore) {
    const TextLines data = SAVE_NUV_SEC_DATA(full_model());
    const auto end = std::find(data.begin(), data.end(), "GEN END");
    ASSERT_NE(end, data.end());
    // MESHER is the last line of the general block. The empty model above has no such line,
    // because the grid mesher is left unwritten.
    EXPECT_EQ(*(end - 1), "MESHER,conforming");
    Model m;
    LOAD_NUV_SEC_DATA(m, data);
    EXPECT_EQ(m.MESHER, Mesher::kConforming);

    TextLines older = data;
    // An iterator into data cannot be used on the copy, so it is turned into an offset first.
    older.erase(older.begin() + (end - 1 - data.begin()));
    // This reads into the m that already holds kConforming, so a general block without a MESHER
    // line has to set the grid mesher and not keep the old choice.
    LOAD_NUV_SEC_DATA(m, older);
    EXPECT_EQ(m.MESHER, Mesher::kGrid);
    EXPECT_EQ(SAVE_NUV_SEC_DATA(m), older);
}

TEST(SectionFileTest, ShortMaterialLinesTakeTheirDefaults) {
    Model m;
    // The blocks stand in another order than the writer's, and each table takes one shortened
    // line: steel stops after FY, concrete before the colours, and cover after the first colour
    // number. Defaults are therefore filled in field by field.
    LOAD_NUV_SEC_DATA(m,
                      {"STEEL MAT START", "NSTEELMAT,5", "STEELMAT,2,S2,210000,460", "STEEL MAT END",
                       "CONC MAT START", "NCONCMAT,17", "CONCMAT,1,K1,20000,10,0.002,0.0035", "CONC MAT END",
                       "COVER MAT START", "NCOVERMAT,17", "COVERMAT,1,K1C,20000,10,0.002,0.0035,1", "COVER MAT END"});
    const TMAT& s = m.STEEL_MAT[2];
    EXPECT_EQ(s.NAME, "S2");
    EXPECT_EQ(s.ES, 210000.0);
    EXPECT_EQ(s.FY, 460.0);
    EXPECT_EQ(s.RF, 0.87);
    // 435 is 500 x 0.87. A product with the FY just read would be 460 x 0.87 = 400.2, so this
    // check would notice if FY1 were recomputed.
    EXPECT_EQ(s.FY1, 435.0) << "fields the file does not hold stay";
    EXPECT_EQ((std::array{s.RV, s.GV, s.BV}), (std::array{0, 255, 255}));
    const TMAT& c = m.CONC_MAT[1];
    EXPECT_EQ(c.EC, 20000.0);
    EXPECT_EQ((std::array{c.RV, c.GV, c.BV}), (std::array{245, 245, 245}));
    const TMAT& v = m.COVER_MAT[1];
    EXPECT_EQ((std::array{v.RV, v.GV, v.BV}), (std::array{1, 200, 200}));
}

TEST(SectionFileTest, FieldsAreTrimmedAndTagsAreNot) {
    Model m;
    // The blanks surround the keyword, the index and the numbers alike. The spare point 3 is not
    // given, and the polyline is still accepted.
    LOAD_NUV_SEC_DATA(m, {"REBARPOLY START", "NPOINT , 3", "PT, 0 , 1.5 , 2.5", "PT,1,0,0", "PT,2,1,1",
                          "REBARPOLY END"});
    ASSERT_EQ(m.NREBARPOLY, 1);
    EXPECT_EQ(m.REBAR_POLY[1].NPOINT, 3);
    EXPECT_EQ(m.REBAR_POLY[1].PT[0].X, 1.5);
    EXPECT_EQ(m.REBAR_POLY[1].PT[0].Y, 2.5);
    try {
        LOAD_NUV_SEC_DATA(m, {"GEN START", "GEN END", "OPENPOLY START ", "OPENPOLY END"});
        ADD_FAILURE() << "a tag with a blank was taken";
    } catch (const LineError& e) {
        EXPECT_EQ(std::string(e.what()), "Line 3: 'OPENPOLY START ' stands outside every block; expected a block's START line");
    }
}

TEST(SectionFileTest, ReadingMergesIntoTheModel) {
    Model m = full_model();
    // Three fibres need four elements because entry 0 is unused.
    m.FIB.resize(4);
    m.NFIB = 3;
    // No outline and no load block: both stay; steel shapes, openings and
    // core polylines go; the fibres stay until the next mesh.
    LOAD_NUV_SEC_DATA(m, {"REBAR START", "NBAR,1", "BAR,1,5,6,20", "REBAR END"});
    EXPECT_EQ(m.CONC_POLY.NPOINT, 4);
    EXPECT_EQ(m.NFORCE, 2);
    EXPECT_EQ(m.NSTEELSEC + m.NOPENING + m.NREBARPOLY, 0);
    EXPECT_EQ(m.NBAR, 1);
    EXPECT_EQ(m.BAR[1].DB, 20.0);
    EXPECT_EQ(m.NFIB, 3);
    // The second read holds a load block, and this time the two old loads are replaced by the
    // single new one and not added to it.
    LOAD_NUV_SEC_DATA(m, {"CHECKLOADING START", "NFORCE,1", "FORCE,1,-5,1,2,A,", "CHECKLOADING END"});
    EXPECT_EQ(m.NFORCE, 1);
    EXPECT_EQ(m.FORCE[1].COMB_NAME, "A");
}

// 100 steel polygons of a million points each, in 300 lines.
TextLines hundred_huge_polygons() {
    TextLines data;
    // One million points is the most a single NPOINT may ask for, so the limit per line alone
    // would let these 300 lines claim 100 million points.
    for (int k = 0; k < 100; ++k) data.insert(data.end(), {"STEELPOLY START", "NPOINT,1000000", "STEELPOLY END"});
    return data;
}

TEST(SectionFileTest, RefusesABadFileAndLeavesTheModelUnchanged) {
    struct Case {
        TextLines data;
        std::string message;
    };
    const Case cases[] = {
        {{"POLY START", "NPOINT,3", "PT,1,abc,0", "POLY END"}, "Line 3: 'abc' is not a valid floating point value"},
        {{"POLY START", "NPOINT,3", "PT,4,0,0", "POLY END"}, "Line 3: PT 4 is outside 0..3"},
        {{"REBAR START", "BAR,1,0,0,20", "NBAR,1", "REBAR END"}, "Line 2: BAR comes before its NBAR line"},
        {{"REBAR START", "NBAR,-1", "REBAR END"}, "Line 2: NBAR -1 is negative"},
        {{"STEELPOLY START", "NPOINT,99999999", "STEELPOLY END"},
         "Line 2: NPOINT 99999999 is more than 1000000"},
        {{"CHECKLOADING START", "NFORCE,1", "FORCE,0,1,2,3,A,", "CHECKLOADING END"}, "Line 3: FORCE 0 is outside 1..1"},
        {{"GEN START", "USE_CONC,17", "GEN END"}, "Line 2: USE_CONC 17 is outside 0..16"},
        {{"GEN START", "USE_STEEL,x", "GEN END"}, "Line 2: 'x' is not a valid integer value"},
        {{"GEN START", "MESH_SIZE,1" + std::string(50, ','), "GEN END"}, "Line 2: more than 50 fields"},
        {{"GEN START", "MESHER,delaunay", "GEN END"}, "Line 2: MESHER must be grid or conforming, not 'delaunay'"},
        {{"STEEL MAT START", "NSTEELMAT,1", "STEELMAT,1,S"},
         "Line 3: 3 fields where STEELMAT needs 5 (STEELMAT,index,NAME,ES,FY[,RF,R,G,B])"},
        {{"STEEL MAT START", "NSTEELMAT,1"},
         "Line 2: the file ends inside the STEEL MAT block begun on line 1; expected STEEL MAT END (is the file cut "
         "short?)"},
        {{"POLY START", "NPOINT,3", "PT,1,+-5,3", "POLY END"}, "Line 3: '+-5' is not a valid floating point value"},
        // A table shorter than the grade chosen from it.
        {{"GEN START", "USE_REBAR,4", "GEN END", "STEEL MAT START", "NSTEELMAT,3", "STEEL MAT END"},
         "Line 5: NSTEELMAT 3 has no entry 5 for USE_REBAR 4"},
        {{"CONC MAT START", "NCONCMAT,2", "CONC MAT END", "GEN START", "USE_CONC,16", "GEN END"},
         "Line 2: NCONCMAT 2 has no entry 17 for USE_CONC 16"},
        {{"GEN START", "USE_COVER,3", "GEN END", "COVER MAT START", "NCOVERMAT,3", "COVER MAT END"},
         "Line 5: NCOVERMAT 3 has no entry 4 for USE_COVER 3"},
        // Counts far beyond what the file holds.
        {hundred_huge_polygons(), "Line 2: NPOINT 1000000 is more than the file holds"},
        {{"CONC MAT START", "NCONCMAT,600", "CONC MAT END", "COVER MAT START", "NCOVERMAT,600", "COVER MAT END"},
         "Line 5: NCOVERMAT 600 is more than the file holds"},
    };
    for (const Case& c : cases) {
        Model m = full_model();
        // Reading the model's own lines first leaves it with rounded values and freshly derived
        // ones, so a later difference can only come from the refused data.
        LOAD_NUV_SEC_DATA(m, SAVE_NUV_SEC_DATA(full_model()));
        m.NFIB = 0;
        const Model before = m;
        try {
            LOAD_NUV_SEC_DATA(m, c.data);
            // Reached only when the data was read without an exception. For a row that expects a
            // message, the comparison fails and prints it.
            EXPECT_EQ(c.message, "") << "accepted " << c.data[1];
        } catch (const LineError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        if (c.message.empty()) continue;
        EXPECT_EQ(SAVE_NUV_SEC_DATA(m), SAVE_NUV_SEC_DATA(before)) << c.message;
        // The centre and extent are not written to the file, so comparing saved lines would miss a
        // change to them.
        EXPECT_EQ(m.CONC_POLY.CX, before.CONC_POLY.CX);
        EXPECT_EQ(m.XMAX, before.XMAX);
    }
}

TEST(SectionFileTest, AValueThatIsNotFiniteIsNeverWritten) {
    // The three values sit in different blocks, a bar, the outline and the steel table, so the
    // check has to cover more than one writer. Each one spoils a new model.
    for (const auto& spoil : std::vector<std::function<void(Model&)>>{
             [](Model& m) { m.BAR[3].X = INFINITY; },
             [](Model& m) { m.CONC_POLY.PT[1].Y = NAN; },
             [](Model& m) { m.STEEL_MAT[2].FY = -INFINITY; },
         }) {
        Model m = full_model();
        spoil(m);
        EXPECT_THROW(SAVE_NUV_SEC_DATA(m), NonFiniteValue);
    }
}

TEST(SectionFileTest, DefaultRectangleColumnMatchesItsGoldenFile) {
    Model m;
    build_default_rectangle_column(m);
    const TextLines data = SAVE_NUV_SEC_DATA(m);
    test::expect_matches_golden("default_rectangle_column.sec", join_lines(data));

    Model back;
    // The golden file fixes the text itself, while this second half shows that the same text can
    // be read and saved again unchanged.
    LOAD_NUV_SEC_DATA(back, data);
    EXPECT_EQ(SAVE_NUV_SEC_DATA(back), data);
    EXPECT_EQ(back.NBAR, 12);
}

TEST(SectionFileTest, FilesOnDisk) {
    namespace fs = std::filesystem;
    const fs::path path = fs::temp_directory_path() / "nuv_section_file_test.sec";
    save_section_file(full_model(), path.string());
    Model m;
    load_section_file(m, path.string());
    // The file is removed before the checks: m already holds what was read, and the missing path
    // then serves to show that opening it throws FileError.
    fs::remove(path);
    EXPECT_EQ(SAVE_NUV_SEC_DATA(m), SAVE_NUV_SEC_DATA(full_model()));
    EXPECT_THROW(load_section_file(m, path.string()), FileError);
}

}  // namespace
}  // namespace nuv
