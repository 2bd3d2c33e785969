/*
 * Follows a grade name from the command line to the numbers it changes. The expected squash load
 * is summed from the fibres of a mesh made directly with the library, and compared with the peak
 * of the curve that the pm command prints. Other tests check that build and set store the choice
 * as a position in the grade list, that unknown names are refused with the list of valid ones, and
 * that a known name is refused if the section's own table is too short for it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "builders/typical_section.h"
#include "cli/cli_runner.h"
#include "commands/mesh_size_input.h"
#include "mesh/mesh_section.h"
#include "model/section_extents.h"
#include "model/section_file.h"
#include "platform/messages.h"

namespace nuv::test {
namespace {

// Σ FC·A of the concrete plus Σ FY1·A of the steel, in kN, of the
// default column meshed with the given concrete grade position.
double squash_load(int concrete_position) {
    Model m;
    build_default_rectangle_column(m);
    CALC_SECTION_EXTENTS(m);
    // The grade has to be chosen before meshing, because the strengths summed below are read from
    // the fibres that the mesh creates.
    m.USE_CONC = concrete_position;
    RecordingMessages messages;
    // Uses the mesh size stored in the section, as the command does when it gets no mesh option.
    mesh_section(m, read_mesh_size(m.MESH_SIZE_TEXT), messages);
    double sum = 0.0;
    // Fibres are counted from 1, up to and including NFIB.
    for (int i = 1; i <= m.NFIB; ++i) {
        const TFIB& f = m.FIB[i];
        if (f.TY == kCoreConcrete || f.TY == kCoverConcrete) sum += f.FC * f.AREA;
        if (f.TY == kStructuralSteel || f.TY == kRebar) sum += f.FY1 * f.AREA;
    }
    // MPa times mm2 gives N, and the division turns the sum into kN.
    return sum / 1000.0;
}

// The largest axial force of a P-M curve text.
double largest_p(const std::string& out) {
    std::istringstream lines(out);
    std::string line;
    // Skips the column heads. In the rows that follow, stod reads P and stops at the first comma.
    std::getline(lines, line);
    // Starts below any real force, so the first row always replaces it. Compression is positive in
    // this curve, which makes its largest P the squash load.
    double largest = -1e300;
    while (std::getline(lines, line)) largest = std::max(largest, std::stod(line));
    return largest;
}

TEST(CliGradesTest, ConcreteGradeSetsTheSquashLoad) {
    const CliResult c20 = run_in_process({"pm", "default"});
    const CliResult c40 = run_in_process({"pm", "default", "--concrete", "C40"});
    ASSERT_EQ(c40.status, cli::kExitOk) << c40.err;
    // C40 is position 4 of the list (C20, C25, C30, C35, C40).
    EXPECT_NEAR(largest_p(c20.out), squash_load(0), 1e-3);
    // The steel share is the same in both sums, so the difference comes from the concrete alone.
    EXPECT_NEAR(largest_p(c40.out), squash_load(4), 1e-3);
    // Guards against a comparison that would also pass if the grade had no effect on either side.
    EXPECT_GT(squash_load(4) - squash_load(0), 5000.0);
}

TEST(CliGradesTest, UnknownGradeIsAUsageErrorListingTheValidNames) {
    struct Case {
        std::vector<std::string> args;
        std::string valid;
    };
    // A closing bracket in the expected fragment pins the end of the printed list, so the list
    // must be complete there. The cases also show that names are matched by case, as "steel1"
    // fails, and that "C40" is not valid as a cover grade.
    for (const Case& c : {Case{{"pm", "default", "--concrete", "C41"}, "C20, C25,"},
                          Case{{"mesh", "default", "--cover", "C40"}, "C95_Cover, C100_Cover)"},
                          Case{{"check", "default", "sample", "--rebar", "STEEL6"}, "STEEL1, STEEL2"},
                          Case{{"build", "typical", "--steel", "steel1"}, "STEEL5)"},
                          Case{{"set", "default", "--concrete", ""}, "C100)"}}) {
        const CliResult r = run_in_process(c.args);
        EXPECT_EQ(r.status, cli::kExitUsageError) << c.args[0];
        EXPECT_NE(r.err.find("unknown grade"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.valid), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // The DXF drawing is not meshed: a grade does not apply to it.
    const CliResult dxf = run_in_process({"export", "default", "--format", "dxf", "--concrete", "C40"});
    EXPECT_EQ(dxf.status, cli::kExitUsageError);
    EXPECT_NE(dxf.err.find("the grade options do not apply to --format dxf"), std::string::npos) << dxf.err;
}

TEST(CliGradesTest, BuildAndSetKeepTheChoicesInTheFile) {
    const ScratchDir dir;
    const std::string built = dir.file("built.sec"), changed = dir.file("changed.sec");
    ASSERT_EQ(run_in_process({"build", "typical", "--concrete", "C60", "--rebar", "STEEL3", "-o", built}).status,
              cli::kExitOk);
    const CliResult set = run_in_process({"set", built, "--cover", "C35_Cover", "--steel", "STEEL2", "--mesh-size",
                                          "50", "-o", changed});
    ASSERT_EQ(set.status, cli::kExitOk) << set.err;
    Model m;
    load_section_file(m, changed);
    // The stored number is the position counted from 0. In steps of 5 from C20, C60 is (60 - 20) /
    // 5 = 8. Concrete and rebar were set by build and must survive the set command, which changed
    // only cover, steel and mesh size.
    EXPECT_EQ(m.USE_CONC, 8);
    EXPECT_EQ(m.USE_REBAR, 2);
    EXPECT_EQ(m.USE_COVER, 3);
    EXPECT_EQ(m.USE_STEEL, 1);
    // The size is stored as the text that was typed. The next comparison overrides it with --mesh
    // 100, because the built file still has its own size.
    EXPECT_EQ(m.MESH_SIZE_TEXT, "50");

    // The saved choice meshes as the option would.
    EXPECT_EQ(run_in_process({"pm", changed, "--mesh", "100"}).out,
              run_in_process({"pm", built, "--cover", "C35_Cover", "--steel", "STEEL2"}).out);

    // A mesh size that is not a positive number writes nothing.
    for (const std::string size : {"abc", "0", "-5"}) {
        const CliResult bad = run_in_process({"set", built, "--mesh-size", size, "-o", dir.file("bad.sec")});
        EXPECT_EQ(bad.status, cli::kExitInputError) << size;
        EXPECT_NE(bad.err.find("--mesh-size"), std::string::npos) << bad.err;
        EXPECT_FALSE(std::filesystem::exists(dir.file("bad.sec")));
    }
}

TEST(CliGradesTest, AGradeTheSectionsOwnTableLacksIsRefused) {
    const ScratchDir dir;
    Model m;
    build_default_rectangle_column(m);
    m.NSTEELMAT = 3;
    // Entry 0 is not used, so a table of three grades needs four elements.
    m.STEEL_MAT.resize(4);
    save_section_file(m, dir.file("short.sec"));
    for (const std::string command : {"set", "mesh"}) {
        const CliResult r = run_in_process({command, dir.file("short.sec"), "--rebar", "STEEL5", "-o", dir.file("o")});
        EXPECT_EQ(r.status, cli::kExitInputError) << command;
        // The message counts grades from 1, unlike the stored position. The name itself is valid,
        // so this is an input error about the section and not a usage error.
        EXPECT_NE(r.err.find("The rebar grade 5 is not in the steel table of 3 entries."), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir.file("o")));
    }
    // STEEL3 is the last entry of the shortened table, so the limit itself is still accepted.
    EXPECT_EQ(run_in_process({"set", dir.file("short.sec"), "--rebar", "STEEL3"}).status, cli::kExitOk);
}

}  // namespace
}  // namespace nuv::test
