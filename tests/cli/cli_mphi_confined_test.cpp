#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/cli_runner.h"

namespace nuv::test {
namespace {

using Json = nlohmann::json;

std::string hooped_column(const ScratchDir& dir) {
    const std::string col = dir.file("col.sec");
    EXPECT_EQ(run_in_process({"build", "typical", "B=600", "H=600", "--hoops", "10,100,500,4,4", "-o", col}).status,
              cli::kExitOk);
    return col;
}

// The design laws give what they gave before the confined laws came: the
// points of a run saved from that program, every number to the last bit;
// the transverse steel the section now has plays no part in them.
TEST(CliMphiConfinedTest, TheDesignLawsGiveExactlyTheirFormerCurve) {
    const ScratchDir dir;
    const std::string col = hooped_column(dir);
    std::ifstream saved(std::string(NUV_TEST_DATA_DIR) + "/mphi_design_600_column.json");
    const Json expected = Json::parse(saved);
    for (const std::vector<std::string>& laws : {std::vector<std::string>{}, std::vector<std::string>{"--laws", "design"}}) {
        std::vector<std::string> args{"mphi", col, "--axial", "2000", "--steps", "12", "--mesh-size", "50", "--json"};
        args.insert(args.end(), laws.begin(), laws.end());
        const CliResult r = run_in_process(args);
        ASSERT_EQ(r.status, cli::kExitOk) << r.err;
        const Json points = Json::parse(r.out)["mphi"]["points"];
        ASSERT_EQ(points.size(), expected["points"].size());
        for (size_t i = 0; i < points.size(); ++i) {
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
    EXPECT_NE(text.out.find("Rebar: Es 200000 MPa, fy 550.000 MPa"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\n   30, "), std::string::npos) << text.out;

    std::vector<std::string> as_json = run;
    as_json.push_back("--json");
    const CliResult r = run_in_process(as_json);
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    const Json m = Json::parse(r.out)["mphi"];
    EXPECT_EQ(m["points"].size(), 31u);
    EXPECT_EQ(m["limit"], "core-crushing");
    const double eps_cu = m["laws"]["core"]["eps_cu"].get<double>();
    EXPECT_NEAR(m["ultimate"]["eps_core"].get<double>(), eps_cu, 1e-9 * eps_cu);
    EXPECT_EQ(m["points"][0]["neutral_axis_depth_mm"], nullptr);
    const Json& ideal = m["idealisation"];
    EXPECT_DOUBLE_EQ(ideal["ductility"].get<double>(),
                     ideal["phi_u_per_m"].get<double>() / ideal["phi_y_per_m"].get<double>());
    EXPECT_EQ(ideal["phi_u_per_m"], m["ultimate"]["phi_per_m"]);
}

TEST(CliMphiConfinedTest, RefusesWhatTheConfinedRunCannotTake) {
    const ScratchDir dir;
    const std::string col = hooped_column(dir);
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"--laws", "expected"}, cli::kExitUsageError, "--laws must be design or confined, not 'expected'"},
        {{"--laws", "confined", "--eps", "0.004"}, cli::kExitUsageError, "--eps sets the design laws' strain"},
        {{"--laws", "confined", "--axis", "x", "--angle", "30"}, cli::kExitUsageError, "give --axis or --angle"},
        {{"--laws", "confined", "--fc-factor", "0"}, cli::kExitInputError, "the f'c factor must be a positive number"},
        {{"--laws", "confined", "--axial", "1e6"}, cli::kExitInputError, "cannot carry an axial force of 1000000 kN"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"mphi", col, "--mesh-size", "100"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliResult r = run_in_process(args);
        EXPECT_EQ(r.status, c.status) << c.message << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace nuv::test
