/*
 * Compares the JSON documents of the commands with the text they print for the same arguments. The
 * numbers are taken from the text as strings, and the document's values are formatted in the same
 * way and in the same order, so one comparison covers value, rounding, order and count. Further
 * tests look at the settings, the convergence flags with their warnings, and the number of passes
 * reported for each solved point.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/cli_runner.h"
#include "common/format.h"

namespace nuv::test {
namespace {

using Json = nlohmann::json;

// The numbers of a text output in order, as printed (commas and blanks
// separate them; lines of captions give none).
std::vector<std::string> printed_numbers(const std::string& text) {
    std::vector<std::string> numbers;
    std::string token;
    std::istringstream in(text);
    // Splits the text in three stages: into lines, then at commas, then at blanks.
    while (std::getline(in, token, '\n')) {
        std::istringstream fields(token);
        std::string field;
        while (std::getline(fields, field, ',')) {
            std::istringstream words(field);
            std::string word;
            // A word counts as a number if it consists only of digits, signs, points and a capital
            // E. From "1,DCON1,-2487.039," the result is "1" and "-2487.039", as the D rules out
            // the name.
            while (words >> word)
                if (word.find_first_not_of("-+.0123456789E") == std::string::npos) numbers.push_back(word);
        }
    }
    return numbers;
}

// Pairs a command line with the function that lists the document's numbers. The function has to
// follow the print order of that command, as the two lists are compared element by element.
struct Case {
    std::vector<std::string> args;
    // The document's numbers as the text prints them, in the text's order.
    std::function<std::vector<std::string>(const Json&)> as_printed;
};

// Three decimals, as in the text output, so that the strings can be compared without a tolerance.
std::string fixed3(const Json& v) { return format_fixed(v.get<double>(), 3); }

// Takes the named members of each point, row by row. With sci_last the last key is written in
// scientific form with five decimals, which the M-Phi text uses for the curvature; the others keep
// three decimals.
std::vector<std::string> curve_numbers(const Json& points, const std::vector<std::string>& keys, bool sci_last = false) {
    std::vector<std::string> numbers;
    for (const Json& p : points)
        for (size_t k = 0; k < keys.size(); ++k)
            numbers.push_back(sci_last && k + 1 == keys.size() ? format_sci(p[keys[k]].get<double>(), 5)
                                                               : fixed3(p[keys[k]]));
    return numbers;
}

TEST(CliJsonTest, DocumentsParseAndCarryTheNumbersOfTheText) {
    const std::vector<Case> cases = {
        {{"pm", "default", "--angle", "30"}, [](const Json& d) { return curve_numbers(d["pm"]["points"], {"P_kN", "M_kNm"}); }},
        {{"mm", "default", "--axial", "2000"}, [](const Json& d) { return curve_numbers(d["mm"]["points"], {"Myy_kNm", "Mzz_kNm"}); }},
        {{"mphi", "default", "--steps", "8"},
         [](const Json& d) { return curve_numbers(d["mphi"]["points"], {"M_kNm", "phi_per_m"}, true); }},
        {{"pmm", "default", "--steps-pm", "6"},
         [](const Json& d) {
             // The surface is a list of curves, and the text prints them one after the other, so
             // their numbers are joined in that order.
             std::vector<std::string> numbers;
             for (const Json& c : d["pmm"]["curves"]) {
                 const auto more = curve_numbers(c["points"], {"P_kN", "Mx_kNm", "My_kNm"});
                 numbers.insert(numbers.end(), more.begin(), more.end());
             }
             return numbers;
         }},
        {{"check", "default", "sample", "--concrete", "C35"},
         [](const Json& d) {
             std::vector<std::string> numbers;
             for (const Json& c : d["check"]["combinations"]) {
                 // The number of a combination is an integer and is printed without decimals, so
                 // it cannot go through the three-decimal format.
                 numbers.push_back(format_int(c["no"].get<int>()));
                 for (const char* key : {"P_kN", "Mx_kNm", "My_kNm", "load_fraction"}) numbers.push_back(fixed3(c[key]));
             }
             // The summary under the table repeats the critical combination, but with the load
             // fraction ahead of the forces. That is why the key order differs from the rows
             // above.
             const Json& crit = d["check"]["critical"];
             numbers.push_back(format_int(crit["no"].get<int>()));
             for (const char* key : {"load_fraction", "P_kN", "Mx_kNm", "My_kNm"}) numbers.push_back(fixed3(crit[key]));
             return numbers;
         }},
        {{"mesh", "default", "--size", "80"},
         [](const Json& d) {
             const Json& m = d["mesh"];
             // The text prints areas without decimals, ratios with two and counts as integers, so
             // each value needs its own format.
             return std::vector<std::string>{format_fixed(m["section_area_mm2"].get<double>(), 0),
                                             format_fixed(m["rebar_area_mm2"].get<double>(), 0),
                                             format_fixed(m["steel_area_mm2"].get<double>(), 0),
                                             format_fixed(m["rebar_ratio_pct"].get<double>(), 2),
                                             format_fixed(m["steel_ratio_pct"].get<double>(), 2),
                                             format_int(m["fibres"].get<int>()),
                                             format_int(m["control_points"].get<int>())};
         }},
    };
    const ScratchDir dir;
    for (const Case& c : cases) {
        const CliResult text = run_in_process(c.args);
        ASSERT_EQ(text.status, cli::kExitOk) << text.err;
        // The same arguments with the JSON options added, so both runs solve the same problem. The
        // document comes from the built program and the text from the run in process.
        std::vector<std::string> json_args = c.args;
        json_args.insert(json_args.end(), {"--json", "-o", dir.file("doc.json")});
        const CliResult json = run_binary(json_args);
        ASSERT_EQ(json.status, cli::kExitOk) << json.err;

        // The document is valid JSON to another parser.
        const std::string tool = shell_quote(NUV_PYTHON3) + " -m json.tool " + shell_quote(dir.file("doc.json")) + " >/dev/null";
        // The tool exits with 0 only if it can parse the file, and the test fails on any other
        // status.
        EXPECT_EQ(std::system(tool.c_str()), 0) << c.args[0];

        const Json doc = Json::parse(read_bytes(dir.file("doc.json")));
        EXPECT_EQ(doc["command"], c.args[0]);
        EXPECT_EQ(doc["converged"], true);
        EXPECT_TRUE(doc["warnings"].empty());
        // Documents of the other commands carry the mesh check too, not only the one of the mesh
        // command.
        EXPECT_EQ(doc["mesh"]["area_check"]["within_tolerance"], true) << c.args[0];
        EXPECT_EQ(c.as_printed(doc), printed_numbers(text.out)) << c.args[0];
    }
}

TEST(CliJsonTest, SettingsAndConvergenceAreInTheDocument) {
    const CliResult r = run_in_process({"pm", "default", "--json", "--concrete", "C40", "--steel", "STEEL2", "--mesh",
                                        "75", "--steps-pm", "12", "--solver", "plain"});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    const Json doc = Json::parse(r.out);
    const Json& s = doc["settings"];
    EXPECT_EQ(s["mesh_size_mm"], 75.0);
    // Only concrete and steel were given. The cover and rebar entries show that the document also
    // names the grades left at their defaults.
    EXPECT_EQ(s["grades"], Json({{"concrete", "C40"}, {"cover", "C20_Cover"}, {"rebar", "STEEL1"}, {"steel", "STEEL2"}}));
    EXPECT_EQ(s["pm_steps"], 12);
    EXPECT_EQ(s["solver"], "plain");
    // With 12 steps this is 2 x 12 + 2 = 26 points.
    EXPECT_EQ(doc["pm"]["points"].size(), 26u);  // 2n + 2
    // Each point's flag agrees with the warnings and the document's flag.
    size_t unconverged = 0;
    // The test does not assume that the plain solver converges everywhere: it counts the points
    // that did not and expects one warning for each of them.
    for (const Json& p : doc["pm"]["points"]) unconverged += p["converged"].get<bool>() ? 0 : 1;
    EXPECT_EQ(doc["warnings"].size(), unconverged);
    EXPECT_EQ(doc["converged"], unconverged == 0);

    // A pull beyond the tension capacity that the plain solver cannot reach:
    // the combination, and the document, say so.
    const ScratchDir dir;
    std::ofstream(dir.file("pull.csv")) << "No,LoadComb,P,Mx,My\n1,PULL,5190,799.901,-23.561\n2,PUSH,-3000,100,200\n";
    const CliResult pull =
        run_in_process({"check", "default", dir.file("pull.csv"), "--units", "kN,m", "--solver", "plain", "--json"});
    // Missing convergence does not change the exit status, so a caller has to read the flags.
    ASSERT_EQ(pull.status, cli::kExitOk) << pull.err;
    const Json check = Json::parse(pull.out);
    EXPECT_EQ(check["converged"], false);
    // The flag is kept per combination: the pull is marked and the push is not, while a single
    // failure is enough to clear the flag of the whole document.
    EXPECT_EQ(check["check"]["combinations"][0]["converged"], false);
    EXPECT_EQ(check["check"]["combinations"][1]["converged"], true);
    EXPECT_FALSE(check["warnings"].empty());
    EXPECT_NE(pull.err.find("combination"), std::string::npos) << "warnings still go to the error stream";
}

TEST(CliJsonTest, EverySolveReportsItsSectionPasses) {
    // Names where each command keeps its solved points, so that one loop can check them all. The
    // check case runs with two jobs, which shows that passes are also reported when the work is
    // divided.
    const struct {
        std::vector<std::string> args;
        std::string result;  // the member of the document holding the points
        std::string points;
    } cases[] = {
        {{"check", "default", "sample", "--jobs", "2"}, "check", "combinations"},
        {{"pm", "default", "--angle", "30"}, "pm", "points"},
        {{"mm", "default", "--axial", "2000"}, "mm", "points"},
        {{"mphi", "default", "--steps", "8"}, "mphi", "points"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("--json");
        const CliResult r = run_in_process(args);
        ASSERT_EQ(r.status, cli::kExitOk) << r.err;
        const Json doc = Json::parse(r.out);
        const Json& points = doc[c.result][c.points];
        // Without this an empty list would pass, as the loop below would have nothing to test.
        ASSERT_FALSE(points.empty()) << c.result;
        for (size_t i = 0; i < points.size(); ++i) {
            // The M-Phi curve's origin is no solve.
            const int least = c.result == "mphi" && i == 0 ? 0 : 1;
            EXPECT_GE(points[i]["passes"].get<int>(), least) << c.result << " " << i;
        }
    }
}

}  // namespace
}  // namespace nuv::test
