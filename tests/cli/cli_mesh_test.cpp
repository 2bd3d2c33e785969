/*
 * Runs the mesh command and checks its summary, its fibre and control point tables, its warning
 * about lost area, the choice of mesher and the refusals. No fixed number of fibres is expected:
 * the count in the summary is compared with the rows of the table and with the count of a finer
 * mesh. A composite section built on the spot shows steel area lost by the grid and kept by the
 * conforming mesher. The mesher saved in a section is then followed through later commands.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/cli_runner.h"

namespace nuv::test {
namespace {

// Reads the number that follows the caption; std::stol skips the blanks before it and stops at the
// first character that is no digit. The text must contain the caption, so check the command's
// status first.
long fibre_count(const std::string& text) {
    const std::string caption = "Num of Fibers";
    return std::stol(text.substr(text.find(caption) + caption.size()));
}

TEST(CliMeshTest, PrintsTheSectionPropertiesAndCounts) {
    const CliResult r = run_in_process({"mesh", "default"});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    // 12 bars of 25 mm: 12 x 3.14 x 625 / 4 = 5887.5.
    EXPECT_EQ(r.out.rfind("Section Area(mm2)  800000\n"
                          "Rebar Area(mm2)    5888\n"
                          "Steel Area(mm2)    0\n"
                          "Rebar Ratio(%)     0.74\n"
                          "Steel Ratio(%)     0.00\n"
                          "Num of Fibers      ",
                          0),
              0u)
        << r.out;
    EXPECT_NE(r.out.find("Control Points     16\n"), std::string::npos) << r.out;
}

TEST(CliMeshTest, FibreTableHasOneRowPerFibreWithTheBarsLast) {
    const CliResult coarse = run_in_process({"mesh", "default", "--fibres"});
    ASSERT_EQ(coarse.status, cli::kExitOk) << coarse.err;
    const auto table = coarse.out.find("NUM,X,Y,Area,Type,Mat,\n");
    ASSERT_NE(table, std::string::npos);
    // Counts line ends from the header to the end of the output and takes one off for the header.
    // This holds only while the fibre table is the last thing printed.
    const auto rows = std::count(coarse.out.begin() + static_cast<long>(table), coarse.out.end(), '\n') - 1;
    EXPECT_NE(coarse.out.find("Num of Fibers      " + std::to_string(rows) + "\n"), std::string::npos);
    // The row whose number equals the count is the last one, and its area is that of one bar: 3.14
    // x 625 / 4 = 490.625, a twelfth of the rebar area.
    EXPECT_NE(coarse.out.find(std::to_string(rows) + ",-365.000,465.000,490.62,3,1,\n"), std::string::npos)
        << coarse.out.substr(coarse.out.size() - 200);

    // A finer mesh gives more fibres and the same concrete area.
    const CliResult fine = run_in_process({"mesh", "default", "--size", "50"});
    ASSERT_EQ(fine.status, cli::kExitOk) << fine.err;
    EXPECT_EQ(fine.out.rfind("Section Area(mm2)  800000\n", 0), 0u);
    EXPECT_GT(fibre_count(fine.out), 2 * rows);
}

TEST(CliMeshTest, ControlPointTableListsTheOutlineAndBarPoints) {
    const CliResult r = run_in_process({"mesh", "default", "--control-points"});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    // The line end in front of the header belongs to the line before it, and the match starts
    // there; the count below has to allow for it.
    const auto table = r.out.find("\nNUM,X,Y,\n1,-400.000,-500.000,\n");
    ASSERT_NE(table, std::string::npos) << r.out;
    // One line end before the header, one after it and one for each of the 16 points. The section
    // has 12 bars, which leaves 4 points for the outline.
    EXPECT_EQ(std::count(r.out.begin() + static_cast<long>(table), r.out.end(), '\n'), 1 + 1 + 16);
    EXPECT_NE(r.out.find("\n16,-365.000,0.000,\n"), std::string::npos) << r.out;
}

TEST(CliMeshTest, FibreAreasThatMissTheSectionAreAWarning) {
    const ScratchDir dir;
    ASSERT_EQ(run_in_process({"build", "composite", "--shape", "6", "-o", dir.file("cft.sec")}).status, cli::kExitOk);
    const CliResult coarse = run_in_process({"mesh", dir.file("cft.sec"), "--size", "100"});
    ASSERT_EQ(coarse.status, cli::kExitOk) << coarse.err;
    // Lost area is a warning, not a failure: the status stays kExitOk and the text goes to the
    // error stream. The share is (58025 - 80000) / 80000 = -27.5 %. The summary on standard output
    // reports the fibres' 58025, not the area of the polygons.
    EXPECT_EQ(coarse.err.rfind("nuvsec mesh: warning: At Mesh Size 100 the fibres miss the section's areas:\n"
                               "Structural steel: fibres 58025 mm2, polygons 80000 mm2 (-27.5 %)\n",
                               0),
              0u)
        << coarse.err;
    EXPECT_NE(coarse.err.find("A Mesh Size of 50 keeps every kind within 2 %.\n"), std::string::npos) << coarse.err;
    EXPECT_NE(coarse.out.find("Steel Area(mm2)    58025\n"), std::string::npos) << coarse.out;

    // The size the warning advised must itself give no warning.
    const CliResult fine = run_in_process({"mesh", dir.file("cft.sec"), "--size", "50"});
    EXPECT_EQ(fine.err, "");
    EXPECT_EQ(run_in_process({"mesh", "default"}).err, "");
}

TEST(CliMeshTest, TheConformingMesherKeepsThePlatesAreaAndIsKeptBySet) {
    const ScratchDir dir;
    ASSERT_EQ(run_in_process({"build", "composite", "--shape", "6", "-o", dir.file("cft.sec")}).status, cli::kExitOk);
    // The same section at the same size lost 27.5 % of its steel on the grid; here the full 80000
    // must come back and the error stream must stay empty.
    const CliResult conforming = run_binary({"mesh", dir.file("cft.sec"), "--size", "100", "--mesher", "conforming"});
    ASSERT_EQ(conforming.status, cli::kExitOk) << conforming.err;
    EXPECT_EQ(conforming.err, "");
    EXPECT_NE(conforming.out.find("Steel Area(mm2)    80000\n"), std::string::npos) << conforming.out;

    // Kept in the section, the choice is the default; the option still wins.
    ASSERT_EQ(run_in_process({"set", dir.file("cft.sec"), "--mesher", "conforming", "-o", dir.file("kept.sec")}).status,
              cli::kExitOk);
    // Section files end their lines with CR LF, so the expected text spells out both characters.
    // No size was given to set; the 100 is the section's own.
    EXPECT_NE(read_bytes(dir.file("kept.sec")).find("MESH_SIZE,100\r\nMESHER,conforming\r\nGEN END\r\n"),
              std::string::npos);
    // Neither size nor mesher is given here, so the whole output can match only if both are taken
    // from the file.
    EXPECT_EQ(run_in_process({"mesh", dir.file("kept.sec")}).out, conforming.out);
    // The return of the steel warning shows that the option overrides the saved mesher.
    EXPECT_NE(run_in_process({"mesh", dir.file("kept.sec"), "--mesher", "grid"}).err.find("Structural steel"),
              std::string::npos);
    const CliResult json = run_in_process({"pm", dir.file("kept.sec"), "--json"});
    ASSERT_EQ(json.status, cli::kExitOk) << json.err;
    EXPECT_NE(json.out.find("\"mesher\": \"conforming\""), std::string::npos);
}

TEST(CliMeshTest, AMesherOtherThanGridOrConformingIsAUsageError) {
    // Names are compared with their case, and an empty name is refused and not treated as an
    // option left out. In the dxf row the name is a good one; there the option itself is refused.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"mesh", "default", "--mesher", "delaunay"},
          {"pm", "default", "--mesher", "Conforming"},
          {"export", "default", "--format", "opensees", "--mesher", ""},
          {"export", "default", "--format", "dxf", "--mesher", "grid"},
          {"set", "default", "--mesher", "exact"}}) {
        const CliResult r = run_in_process(args);
        EXPECT_EQ(r.status, cli::kExitUsageError) << args[0] << ": " << r.err;
        EXPECT_NE(r.err.find("--mesher"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(CliMeshTest, RefusedSizesAndSections) {
    const ScratchDir dir;
    // The unusable material number stands on the second line, which the message must name together
    // with the file.
    std::ofstream(dir.file("bad.sec")) << "GEN START\nUSE_CONC,99\nGEN END\n";
    // A value that cannot be used is an input error, unlike the missing or extra section name at
    // the end, which is a usage error. The message for --size abc speaks of --mesh-size, so the
    // two spellings belong to one option.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"mesh", "default", "--size", "0"}, "Mesh Size"},
        {{"mesh", "default", "--size", "abc"}, "--mesh-size: 'abc' is not a valid floating point value"},
        {{"mesh", "default", "--size", "0.1"}, "the smallest Mesh Size for this section is 0.90"},
        {{"mesh", dir.file("none.sec")}, "none.sec"},
        {{"mesh", dir.file("bad.sec")}, "bad.sec: Line 2"},
    };
    for (const auto& [args, message] : cases) {
        const CliResult r = run_in_process(args);
        EXPECT_EQ(r.status, cli::kExitInputError) << r.err;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(run_in_process({"mesh"}).status, cli::kExitUsageError);
    EXPECT_EQ(run_in_process({"mesh", "default", "other"}).status, cli::kExitUsageError);
}

}  // namespace
}  // namespace nuv::test
