#include "exchange/opensees_standalone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "cli/cli_runner.h"
#include "common/format.h"
#include "exchange/export_fixtures.h"
#include "model/materials.h"

namespace nuv {
namespace {

// What the stand-in commands recorded, line by line, and the failure text
// when tclsh stopped.
struct TclRun {
    int status = -1;
    std::vector<std::string> lines;
    std::string output;
};

TclRun run_stubs(const TextLines& script) {
    const test::ScratchDir dir;
    write_text_file(dir.file("section.tcl"), script);
    const std::string command = "tclsh " +
                                test::shell_quote(std::string(NUV_TEST_DATA_DIR) + "/opensees_standalone_stubs.tcl") +
                                " " + test::shell_quote(dir.file("section.tcl")) + " 2>&1";
    TclRun run;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    run.status = ::pclose(pipe);
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    return run;
}

double value_of(const TclRun& run, const std::string& name) {
    for (const std::string& line : run.lines)
        if (line.rfind(name + " ", 0) == 0) return std::stod(line.substr(name.size() + 1));
    ADD_FAILURE() << name << " not printed:\n" << run.output;
    return 0.0;
}

// The script runs through stand-ins of OpenSees' commands that check every
// argument: model first, materials of the section's own grades, a section
// with -GJ in 3-D and -noCentroid, fibres on defined materials, with the
// coordinates in the order of the model chosen.
TEST(OpenSeesStandaloneTest, RunsThroughCheckedStandInsForEveryModel) {
    const struct {
        OpenSeesModel model;
        const char* model_line;
        const char* options;
        bool y_first;  // its y is our Y
    } cases[] = {
        {OpenSeesModel::k3d, "model 3 6", "options -GJ,-noCentroid", false},
        {OpenSeesModel::k2dAboutX, "model 2 3", "options -noCentroid", true},
        {OpenSeesModel::k2dAboutY, "model 2 3", "options -noCentroid", false},
    };
    for (const Model& m : {test::meshed_default_column(), test::meshed_composite()}) {
        double ixx = 0.0, iyy = 0.0, area = 0.0;
        for (int k = 1; k <= m.NFIB; ++k) {
            ixx += m.FIB[k].AREA * m.FIB[k].Y * m.FIB[k].Y;
            iyy += m.FIB[k].AREA * m.FIB[k].X * m.FIB[k].X;
            area += m.FIB[k].AREA;
        }
        for (const auto& c : cases) {
            const TclRun run = run_stubs(opensees_standalone_lines(m, c.model));
            ASSERT_EQ(run.status, 0) << run.output;
            ASSERT_FALSE(run.lines.empty());
            EXPECT_EQ(run.lines[0], c.model_line);
            EXPECT_NE(std::find(run.lines.begin(), run.lines.end(), c.options), run.lines.end()) << run.output;
            EXPECT_EQ(value_of(run, "fibres"), m.NFIB);
            EXPECT_NEAR(value_of(run, "iyy"), c.y_first ? ixx : iyy, 1e-5 * (ixx + iyy));
            EXPECT_NEAR(value_of(run, "izz"), c.y_first ? iyy : ixx, 1e-5 * (ixx + iyy));
            double areas = 0.0;
            for (const std::string& line : run.lines)
                if (line.rfind("area ", 0) == 0) areas += std::stod(line.substr(line.find(' ', 5)));
            EXPECT_NEAR(areas, area, 1e-5 * area);
        }
    }
}

// The materials are the grades the fibres use: the concrete's strength,
// peak strain and plateau; the steel's yield strength, the analysis' modulus
// and no hardening.
TEST(OpenSeesStandaloneTest, MaterialsComeFromTheSectionsGrades) {
    const Model m = test::meshed_default_column();
    const TclRun run = run_stubs(opensees_standalone_lines(m, OpenSeesModel::k3d));
    ASSERT_EQ(run.status, 0) << run.output;
    std::map<std::pair<int, int>, std::string> by_material;  // (TY, MAT): one material each
    for (int k = 1; k <= m.NFIB; ++k) {
        const TFIB& f = m.FIB[k];
        const TMAT& g = *fibre_material(m, f);
        const bool concrete = f.TY == kCoreConcrete || f.TY == kCoverConcrete;
        const std::string values =
            concrete ? "Concrete01 " + format_sci(-g.FC, 6) + " " + format_sci(-g.EPS_0, 6) + " " +
                           format_sci(-g.FC, 6) + " " + format_sci(-g.EPS_CU, 6)
                     : "Steel01 " + format_sci(g.FY1, 6) + " 2.00000E+005 0.0";
        by_material[{f.TY, f.MAT}] = values;
    }
    std::vector<std::string> expected, recorded;
    for (const auto& [key, values] : by_material) expected.push_back(values);
    for (const std::string& line : run.lines)
        if (line.rfind("material ", 0) == 0) recorded.push_back(line.substr(line.find(' ', 9) + 1));
    std::sort(expected.begin(), expected.end());
    std::sort(recorded.begin(), recorded.end());
    EXPECT_EQ(recorded, expected) << run.output;
}

}  // namespace
}  // namespace nuv
