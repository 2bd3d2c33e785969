#include "exchange/opensees_tcl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <sstream>

#include "cli/cli_runner.h"
#include "common/format.h"
#include "exchange/export_fixtures.h"
#include "exchange/export_refused.h"
#include "golden.h"
#include "model/mesh_revision.h"

namespace nuv {
namespace {

TEST(OpenSeesTclTest, DefaultColumnMatchesTheGoldenFile) {
    test::expect_matches_golden("opensees_default_column.tcl",
                                join_lines(opensees_section_lines(test::meshed_default_column())));
}

// The sums the Tcl stubs print, by name.
std::map<std::string, double> run_tcl_sums(const std::string& tcl_file) {
    const std::string command = "tclsh " + test::shell_quote(std::string(NUV_TEST_DATA_DIR) + "/opensees_fibre_sums.tcl") +
                                " " + test::shell_quote(tcl_file) + " 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    EXPECT_EQ(::pclose(pipe), 0) << "tclsh (package tcl) failed:\n" << output;
    std::map<std::string, double> sums;
    std::istringstream lines(output);
    std::string name;
    double value;
    while (lines >> name >> value) sums[name] = value;
    return sums;
}

// Each written value has 6 significant digits: a sum of products of them is
// within that relative error of each term, summed.
struct Sum {
    double value = 0, bound = 0;
    void add(double term, double relative) {
        value += term;
        bound += std::abs(term) * relative;
    }
};

// The tags the file binds to "$Conc1", "$Steel1", "$Rebar1" and "$Conc2".
const std::map<int, int> kTagOfKind = {{kCoreConcrete, 1}, {kCoverConcrete, 2}, {kStructuralSteel, 3}, {kRebar, 4}};

// tclsh runs the file with stubs of the commands it uses: the fibres it
// describes have the count, area, first and second moments and material
// areas of the mesh's fibres. (Fibres are centred on the section's centroid,
// so the first moments are near zero; the second moments and the material
// areas tell a coordinate or a kind mixed up.)
TEST(OpenSeesTclTest, TclshReadsTheSameFibres) {
    for (const Model& m : {test::meshed_default_column(), test::meshed_composite()}) {
        const test::ScratchDir dir;
        const std::string path = dir.file("section.tcl");
        write_opensees_file(m, path);
        std::map<std::string, double> sums = run_tcl_sums(path);

        const double digit = 5e-6;  // half a unit in the sixth significant digit
        std::map<std::string, Sum> expected;
        for (int k = 1; k <= m.NFIB; ++k) {
            const TFIB& f = m.FIB[k];
            expected["area"].add(f.AREA, digit);
            expected["sx"].add(f.AREA * f.Y, 2 * digit);
            expected["sy"].add(f.AREA * f.X, 2 * digit);
            expected["ixx"].add(f.AREA * f.Y * f.Y, 3 * digit);
            expected["iyy"].add(f.AREA * f.X * f.X, 3 * digit);
            expected["material" + format_int(kTagOfKind.at(f.TY))].add(f.AREA, digit);
        }
        EXPECT_EQ(sums["count"], m.NFIB);
        EXPECT_EQ(sums.size(), 1 + expected.size());
        for (const auto& [name, sum] : expected) {
            ASSERT_EQ(sums.count(name), 1u) << name;
            EXPECT_NEAR(sums[name], sum.value, sum.bound + 1e-9) << name;
        }
    }
}

TEST(OpenSeesTclTest, FibreLinesTakeTheVariableOfTheirKind) {
    Model m;
    m.NFIB = 4;
    m.FIB.resize(5);
    const auto set = [&m](int k, double x, double y, double area, int ty) {
        m.FIB[k].X = x;
        m.FIB[k].Y = y;
        m.FIB[k].AREA = area;
        m.FIB[k].TY = ty;
    };
    set(1, -150, 20, 314, kCoreConcrete);
    set(2, 0, 0.0025, 100, kCoverConcrete);
    set(3, -12.5, 1e6, 1, kStructuralSteel);
    set(4, 999999.7, -0.000123456789, 490.625, kRebar);
    stamp_mesh(m, m);
    EXPECT_EQ(opensees_section_lines(m),
              (TextLines{"##Section Gen by NUV-SEC", "set Conc1 1", "set Conc2 2", "set Steel1 3", "set Rebar1 4",
                         "section Fiber 1 {", "  fiber -1.50000E+002 2.00000E+001 3.14000E+002 $Conc1",
                         "  fiber 0.00000E+000 2.50000E-003 1.00000E+002 $Conc2",
                         "  fiber -1.25000E+001 1.00000E+006 1.00000E+000 $Steel1",
                         "  fiber 1.00000E+006 -1.23457E-004 4.90625E+002 $Rebar1", "}"}));
}

TEST(OpenSeesTclTest, RefusedSectionsWriteNothing) {
    const test::ScratchDir dir;
    const std::string path = dir.file("old.tcl");
    write_text_file(path, {"old"});

    EXPECT_THROW(write_opensees_file(Model{}, path), ExportRefused);
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        void (*spoil)(TFIB&);
        const char* message;
    };
    for (const Case& c : std::vector<Case>{
             {[](TFIB& f) { f.X = nan; }, "the X of fibre 7 is NAN"},
             {[](TFIB& f) { f.Y = -inf; }, "the Y of fibre 7 is -INF"},
             {[](TFIB& f) { f.AREA = inf; }, "the area of fibre 7 is INF"},
             {[](TFIB& f) { f.TY = 0; }, "fibre 7 has the type 0"},
         }) {
        Model m = test::meshed_default_column();
        c.spoil(m.FIB[7]);
        try {
            write_opensees_file(m, path);
            ADD_FAILURE() << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(read_text_file(path), TextLines{"old"});
}

}  // namespace
}  // namespace nuv
