/*
 * Checks mphi under its two sets of laws, design and confined. The design laws are compared point
 * by point with a saved curve. The confined laws are checked through the text report, the JSON
 * fields, relations between those fields and a worked example. Each test builds its own column
 * with the build command in a ScratchDir and then runs mphi on that file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/cli_runner.h"

namespace nuv::test {
namespace {

using Json = nlohmann::json;

// Builds the 600 x 600 column with hoops inside dir and returns its path, so dir must outlive
// every use of the path. EXPECT_EQ is used because the ASSERT macros return without a value and
// cannot stand in a function that returns a string.
std::string hooped_column(const ScratchDir& dir) {
    const std::string col = dir.file("col.sec");
    EXPECT_EQ(run_in_process({"build", "typical", "B=600", "H=600", "--hoops", "10,100,500,4,4", "-o", col}).status,
              cli::kExitOk);
    return col;
}

// The design laws give what they gave before the confined laws came: the
// points of a run saved from that program, every number to the last bit
// (saved again, on purpose, when the grouped fibre pass moved the last bits:
// 1e-15 at most); the transverse steel the section now has plays no part.
TEST(CliMphiConfinedTest, TheDesignLawsGiveExactlyTheirFormerCurve) {
    const ScratchDir dir;
    const std::string col = hooped_column(dir);
    std::ifstream saved(std::string(NUV_TEST_DATA_DIR) + "/mphi_design_600_column.json");
    const Json expected = Json::parse(saved);
    // The run without --laws and the run with --laws design must both match the saved points,
    // which also fixes design as the default.
    for (const std::vector<std::string>& laws : {std::vector<std::string>{}, std::vector<std::string>{"--laws", "design"}}) {
        std::vector<std::string> args{"mphi", col, "--axial", "2000", "--steps", "12", "--mesh-size", "50", "--json"};
        args.insert(args.end(), laws.begin(), laws.end());
        const CliResult r = run_in_process(args);
        ASSERT_EQ(r.status, cli::kExitOk) << r.err;
        const Json points = Json::parse(r.out)["mphi"]["points"];
        // Stops the test if the lengths differ, since the loop uses one index for both arrays.
        ASSERT_EQ(points.size(), expected["points"].size());
        for (size_t i = 0; i < points.size(); ++i) {
            // EXPECT_EQ and not a tolerance: the two doubles must be identical, so the JSON has to
            // carry enough digits to give back the same number. A change in the order of summation
            // can be enough to fail this.
            EXPECT_EQ(points[i]["M_kNm"].get<double>(), expected["points"][i]["M_kNm"].get<double>()) << i;
            EXPECT_EQ(points[i]["phi_per_m"].get<double>(), expected["points"][i]["phi_per_m"].get<double>()) << i;
        }
    }
}

TEST(CliMphiConfinedTest, TheConfinedLawsReportTheRunToFailure) {
    const ScratchDir dir;
    const std::string col = hooped_column(dir);
    const std::vector<std::string> run{"mphi", col, "--laws", "confined", "--axial", "2000", "--steps", "30",
                                       "--mesh-size", "50", "--fy-factor", "1.1"};
    const CliResult text = run_in_process(run);
    ASSERT_EQ(text.status, cli::kExitOk) << text.err;
    EXPECT_EQ(text.out.rfind("M-Phi to failure, confined laws\n", 0), 0u) << text.out;
    // The factor of 1.1 raises both strengths: fy = 500 x 1.1 = 550, and fsu = 550 x 1.35 = 742.5.
    // The strains are not scaled.
    EXPECT_NE(text.out.find("Steel STEEL1 (bars): Es 200000 MPa, fy 550.000 MPa, eps_sh 0.008000, fsu 742.500 MPa "
                            "at eps_su 0.100000"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("\n   30, "), std::string::npos) << text.out;

    // The same arguments run again, with only the output form changed.
    std::vector<std::string> as_json = run;
    as_json.push_back("--json");
    const CliResult r = run_in_process(as_json);
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    const Json m = Json::parse(r.out)["mphi"];
    // 30 steps give 31 points, because the starting point is counted as well.
    EXPECT_EQ(m["points"].size(), 31u);
    EXPECT_EQ(m["limit"], "core-crushing");
    const double eps_cu = m["laws"]["core"]["eps_cu"].get<double>();
    // Ties the reported limit to the numbers: when the core crushes, its strain at the ultimate
    // point equals the law's eps_cu, here within one part in 1e9.
    EXPECT_NEAR(m["ultimate"]["eps_core"].get<double>(), eps_cu, 1e-9 * eps_cu);
    // The starting point has no neutral axis depth and must say so with null, not with a number.
    EXPECT_EQ(m["points"][0]["neutral_axis_depth_mm"], nullptr);
    const Json& ideal = m["idealisation"];
    // Ductility must be the quotient of the two curvatures printed beside it, and the ultimate
    // curvature must be the very number given for the ultimate point.
    EXPECT_DOUBLE_EQ(ideal["ductility"].get<double>(),
                     ideal["phi_u_per_m"].get<double>() / ideal["phi_y_per_m"].get<double>());
    EXPECT_EQ(ideal["phi_u_per_m"], m["ultimate"]["phi_per_m"]);
}

// The numbers the user's guide works through for its spiral column.
TEST(CliMphiConfinedTest, TheGuidesWorkedExampleGivesItsNumbers) {
    const ScratchDir dir;
    const std::string col = dir.file("spiral.sec");
    ASSERT_EQ(run_in_process({"build", "typical", "--shape", "2", "--concrete", "C40", "--cover", "C40_Cover",
                              "--spirals", "12,75,500", "-o", col})
                  .status,
              cli::kExitOk);
    const CliResult r = run_in_process(
        {"mphi", col, "--laws", "confined", "--axial", "3000", "--steps", "100", "--mesh-size", "25", "--json"});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    const Json m = Json::parse(r.out)["mphi"];
    // Each tolerance is half a unit of the last digit shown, so a result passes if it rounds to
    // the printed number: 11.32 allows 0.005 either way. The rows also agree among themselves:
    // 5.780e-3 x 1617.2 / 1323.0 = 7.065e-3, and 8.000e-2 / 7.065e-3 = 11.32. A change to one of
    // them usually means changing others.
    const struct {
        Json value;
        double shown, within;
    } numbers[] = {
        {m["laws"]["core"]["ds_mm"], 767.0, 0.05},
        {m["laws"]["core"]["ke"], 0.971, 0.0005},
        {m["laws"]["core"]["fcc_MPa"], 43.619, 0.0005},
        {m["laws"]["core"]["eps_cc"], 0.005631, 5e-7},
        {m["laws"]["core"]["eps_cu"], 0.016621, 5e-7},
        {m["first_yield"]["phi_per_m"], 5.780e-3, 5e-7},
        {m["first_yield"]["M_kNm"], 1323.0, 0.05},
        {m["ultimate"]["phi_per_m"], 8.000e-2, 5e-6},
        {m["ultimate"]["M_kNm"], 1649.8, 0.05},
        {m["ultimate"]["eps_0"], -0.01258, 5e-6},
        {m["idealisation"]["Mn_kNm"], 1617.2, 0.05},
        {m["idealisation"]["phi_y_per_m"], 7.065e-3, 5e-7},
        {m["idealisation"]["ductility"], 11.32, 0.005},
    };
    for (const auto& n : numbers) EXPECT_NEAR(n.value.get<double>(), n.shown, n.within) << n.shown;
    EXPECT_EQ(m["limit"], "core-crushing");
    EXPECT_EQ(m["first_yield"]["by"], "steel at fy");
}

TEST(CliMphiConfinedTest, RefusesWhatTheConfinedRunCannotTake) {
    const ScratchDir dir;
    const std::string col = hooped_column(dir);
    // Options that contradict each other or name unknown laws are usage errors; values the
    // calculation cannot take are input errors. The ultimate strain of 0.005 fails because
    // hardening of this steel starts at 0.008. An axial force given as 1e6 must appear written out
    // in the message.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"--laws", "expected"}, cli::kExitUsageError, "--laws must be design or confined, not 'expected'"},
        {{"--laws", "confined", "--eps", "0.004"}, cli::kExitUsageError, "--eps sets the design laws' strain"},
        {{"--laws", "confined", "--axis", "x", "--angle", "30"}, cli::kExitUsageError, "give --axis or --angle"},
        {{"--laws", "confined", "--fc-factor", "0"}, cli::kExitInputError, "the f'c factor must be a positive number"},
        {{"--laws", "confined", "--ultimate-strain", "0.005"}, cli::kExitInputError,
         "Steel STEEL1 (bars): the ultimate strain eps_su must be above the hardening strain eps_sh"},
        {{"--laws", "confined", "--axial", "1e6"}, cli::kExitInputError, "cannot carry an axial force of 1000000 kN"},
    };
    for (const auto& c : cases) {
        // The case's own options follow the common ones, and all cases read the same column file.
        std::vector<std::string> args{"mphi", col, "--mesh-size", "100"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliResult r = run_in_process(args);
        EXPECT_EQ(r.status, c.status) << c.message << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace nuv::test
