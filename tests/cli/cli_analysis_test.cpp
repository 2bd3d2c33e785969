/*
 * Runs the pm, mm, mphi and pmm commands, plus mesh and export for one option, and checks their
 * status, texts and numbers. Most tests go through run_ok, which demands a successful exit, and
 * then compare line counts, whole texts, or the values that numbers() pulls out of the printed
 * table. The fast solver is held against the plain one, with unconverged_points() reading from
 * standard error which points the plain one gave up on. Error cases call run_in_process directly,
 * since they expect other statuses, and also check that no output file appears.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "cli/cli_runner.h"
#include "golden.h"

namespace nuv::test {
namespace {

// Counts newline characters, so a last line without its newline would not be counted.
long line_count(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// Uses EXPECT, not ASSERT, because an ASSERT can only return from a void function. A failed run is
// therefore recorded and its result still reaches the caller.
CliResult run_ok(const std::vector<std::string>& args) {
    CliResult r = run_in_process(args);
    EXPECT_EQ(r.status, cli::kExitOk) << r.err;
    return r;
}

TEST(CliAnalysisTest, PmCurveOfTheDefaultColumn) {
    const CliResult r = run_ok({"pm", "default"});
    EXPECT_EQ(line_count(r.out), 63);  // header and 2 x 30 + 2 points
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(r.out.rfind("Axial_Force,   Moment_M,\n", 0), 0u);
    expect_matches_golden("pm_default.txt", r.out);

    // The same command through run_binary has to give exactly the text of the in-process run, so
    // the other tests can use the in-process one.
    const CliResult binary = run_binary({"pm", "default"});
    EXPECT_EQ(binary.status, cli::kExitOk) << binary.err;
    EXPECT_EQ(binary.out, r.out);

    // A moment angle of 0 is the Mxx curve; 90 turns it to the other axis.
    EXPECT_EQ(run_ok({"pm", "default", "--angle", "0"}).out, r.out);
    EXPECT_NE(run_ok({"pm", "default", "--angle", "90"}).out, r.out);
}

TEST(CliAnalysisTest, StepAndMeshOptionsShapeTheTexts) {
    // Ten steps give a header and 2 x 10 + 2 points, 23 lines.
    EXPECT_EQ(line_count(run_ok({"pm", "default", "--steps-pm", "10"}).out), 23);
    EXPECT_EQ(line_count(run_ok({"mm", "default"}).out), 26);
    // The mm text has two lines more than its steps: 12 give 14, so the 26 lines above stand for a
    // default of 24 steps.
    EXPECT_EQ(line_count(run_ok({"mm", "default", "--steps-mm", "12"}).out), 14);
    EXPECT_EQ(line_count(run_ok({"mphi", "default"}).out), 22);
    // The same rule holds for mphi: 4 steps give 6 lines, and the 22 lines above mean 20 steps by
    // default.
    EXPECT_EQ(line_count(run_ok({"mphi", "default", "--steps", "4"}).out), 6);
    const CliResult pmm = run_ok({"pmm", "default", "--steps-pm", "4"});
    // Two heading lines, then six times the 2 x 4 + 2 = 10 points that 4 axial steps give.
    EXPECT_EQ(line_count(pmm.out), 2 + 6 * 10);
    EXPECT_EQ(pmm.out.rfind("PMM_CURVE_DATA\n          P,         MX,         MY,\n", 0), 0u);
    EXPECT_NE(run_ok({"pm", "default", "--mesh-size", "50"}).out, run_ok({"pm", "default"}).out);
}

// One name for the mesh size on every command; the older spellings mean
// the same, and giving both is refused rather than one silently winning.
TEST(CliAnalysisTest, TheMeshSizeHasOneNameAndItsOlderSpellings) {
    // Both argument lists must end with the mesh option and its value, because the loop below
    // copies the last two elements of the older one.
    struct Case {
        std::vector<std::string> canonical, older;
    } cases[] = {
        {{"pm", "default", "--mesh-size", "50"}, {"pm", "default", "--mesh", "50"}},
        {{"mesh", "default", "--mesh-size", "50"}, {"mesh", "default", "--size", "50"}},
        {{"export", "default", "--format", "xtract", "--mesh-size", "50"},
         {"export", "default", "--format", "xtract", "--mesh", "50"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run_ok(c.canonical).out, run_ok(c.older).out) << c.older[0];
        std::vector<std::string> both = c.canonical;
        both.insert(both.end(), c.older.end() - 2, c.older.end());
        // Makes the two values differ, as in --mesh-size 50 --mesh 80, so the refusal is tested
        // where picking either one would change the result.
        both.back() = "80";
        const CliResult r = run_in_process(both);
        EXPECT_EQ(r.status, cli::kExitUsageError) << c.older[0];
        EXPECT_NE(r.err.find("give one of them"), std::string::npos) << r.err;
    }
}

// The numbers of a text, in order.
std::vector<double> numbers(const std::string& text) {
    // Collects characters up to a comma, blank or newline and keeps a field only if it ends in a
    // digit. Captions such as Moment_M drop out this way, and so does a nan. A number followed by
    // a carriage return, or by the end of the text without a separator, is dropped too, so the
    // input must be newline-terminated text without carriage returns.
    std::vector<double> values;
    std::string field;
    for (char c : text) {
        if (c == ',' || c == ' ' || c == '\n') {
            // isdigit is undefined for negative values other than EOF, hence the cast. A caption
            // that ended in a digit would get past this check and make stod throw.
            if (!field.empty() && (std::isdigit(static_cast<unsigned char>(field.back())) != 0)) values.push_back(std::stod(field));
            field.clear();
        } else {
            field += c;
        }
    }
    return values;
}

TEST(CliAnalysisTest, MomentCurvatureChoices) {
    const std::string positive = run_ok({"mphi", "default", "--steps", "4"}).out;
    // The column is symmetric about both axes: the sign changes the results
    // only within the 1 % of the iteration and the mesh's asymmetry.
    const std::vector<double> p = numbers(positive);
    const std::vector<double> n = numbers(run_ok({"mphi", "default", "--steps", "4", "--sign", "-"}).out);
    // Four steps print five rows of two numbers. Stopping here on a wrong size keeps the indexing
    // below within range.
    ASSERT_EQ(p.size(), 10u);
    ASSERT_EQ(n.size(), p.size());
    // The tolerance is relative, so a value of 0 must be matched exactly. The numbers printed for
    // the negative sign are expected to have the same sign as those for the positive one.
    for (size_t i = 0; i < p.size(); ++i) EXPECT_NEAR(n[i], p[i], 0.01 * std::abs(p[i])) << i;
    // About Y the lever arm is the 800 side, not the 1000 one.
    EXPECT_NE(run_ok({"mphi", "default", "--steps", "4", "--axis", "y"}).out, positive);
    // A higher axial force changes the moments.
    EXPECT_NE(run_ok({"mphi", "default", "--steps", "4", "--axial", "3000"}).out, positive);
    EXPECT_NE(run_ok({"mm", "default", "--axial", "3000"}).out, run_ok({"mm", "default"}).out);
}

// The points a run names on standard error as not converged.
std::vector<int> unconverged_points(const std::string& err, const std::string& point) {
    std::vector<int> points;
    // The blank after the word keeps a plural such as "points" from matching. stoi reads the
    // digits that follow and stops at the first other character, so "point 62" gives 62; it throws
    // if no number follows.
    for (size_t at = err.find(point + " "); at != std::string::npos; at = err.find(point + " ", at + 1))
        points.push_back(std::stoi(err.substr(at + point.size() + 1)));
    return points;
}

TEST(CliAnalysisTest, PmAgreesWithThePlainSolverWhereItConverged) {
    const std::vector<std::string> args{"pm", "default", "--angle", "30", "--mesh", "25"};
    const CliResult fast = run_ok(args);
    std::vector<std::string> plain_args = args;
    plain_args.insert(plain_args.end(), {"--solver", "plain"});
    const CliResult plain = run_ok(plain_args);
    EXPECT_EQ(fast.err, "");
    // The plain end-point search never settles at the tension ends.
    const std::vector<int> skipped = unconverged_points(plain.err, "point");
    // Only the first and the last of the 62 points may be missing. A further unconverged point
    // would otherwise be skipped silently in the comparison below.
    EXPECT_EQ(skipped, (std::vector<int>{1, 62})) << plain.err;

    const std::vector<double> f = numbers(fast.out), p = numbers(plain.out);
    // 62 points with two numbers each.
    ASSERT_EQ(f.size(), 124u);
    ASSERT_EQ(p.size(), f.size());
    for (int point = 1; point <= 62; ++point) {
        if (std::find(skipped.begin(), skipped.end(), point) != skipped.end()) continue;
        // Points count from 1 and the values from 0, so point 1 is at 0 and 1, and point 62 at 122
        // and 123. The fixed 0.002 leaves room where the plain value is close to zero and 0.2 % of
        // it would be almost nothing.
        for (int k : {2 * point - 2, 2 * point - 1})
            EXPECT_NEAR(f[k], p[k], 2e-3 * std::abs(p[k]) + 0.002) << "point " << point;
    }
}

TEST(CliAnalysisTest, MomentCurvatureInTensionCarriesItsMoments) {
    // Steps 1 to 9 of the plain search stop unconverged with moments of
    // 0; the fast solve finds every state.
    const CliResult fast = run_ok({"mphi", "default", "--axial", "-2000"});
    EXPECT_EQ(fast.err, "");
    const std::vector<double> f = numbers(fast.out);
    ASSERT_EQ(f.size(), 42u);
    // Each row holds two numbers with the moment first, so step 1 is at index 2 and step 20 at
    // index 40. Row 0, the start of the curve, is left out.
    for (int step = 1; step <= 20; ++step) EXPECT_GT(f[2 * step], 250.0) << step;

    const CliResult plain = run_ok({"mphi", "default", "--axial", "-2000", "--solver", "plain"});
    const std::vector<int> steps = unconverged_points(plain.err, "step");
    // At least nine entries must exist before the range of nine is taken below.
    ASSERT_GE(steps.size(), 9u) << plain.err;
    EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 9), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(numbers(plain.out)[2], 0.0);
}

TEST(CliAnalysisTest, ErrorsExitWithTheirStatusAndWriteNothing) {
    const ScratchDir dir;
    const std::string out = dir.file("out.txt");
    // One bar and nothing else: the section stiffness is singular.
    const std::string one_bar = dir.file("one_bar.sec");
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // command reads it.
    std::ofstream(one_bar) << "REBAR START\nNBAR,1\nBAR,1,0,0,25\nREBAR END\n";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // A missing argument, an unknown option or a wrong keyword is a usage error. A number that
    // does not parse or is out of range, a section that cannot be read and a curve without finite
    // points are input errors.
    const std::vector<Case> cases = {
        {{"pm"}, cli::kExitUsageError, "missing SECTION"},
        {{"pm", "default", "--angle"}, cli::kExitUsageError, "--angle needs a value"},
        {{"mphi", "default", "--axis", "z"}, cli::kExitUsageError, "--axis must be x or y"},
        {{"mphi", "default", "--sign", "plus"}, cli::kExitUsageError, "--sign must be + or -"},
        {{"pmm", "default", "--angle", "30"}, cli::kExitUsageError, "unknown option '--angle'"},
        {{"pm", "default", "--angle", "abc"}, cli::kExitInputError, "--angle: 'abc' is not a valid floating point value"},
        {{"mm", "default", "--axial", "1e999"}, cli::kExitInputError, "--axial: '1e999'"},
        {{"mphi", "default", "--steps", "2.5"}, cli::kExitInputError, "--steps: '2.5' is not a valid integer value"},
        {{"pm", "default", "--steps-pm", "1"}, cli::kExitInputError, "at least 2"},
        // Step counts that would run for hours or overflow the point counts.
        {{"pm", "default", "--steps-pm", "2147483647"}, cli::kExitInputError, "at most 10000 axial force steps"},
        {{"pmm", "default", "--steps-pm", "10001"}, cli::kExitInputError, "at most 10000 axial force steps"},
        {{"mm", "default", "--steps-mm", "3601"}, cli::kExitInputError, "at most 3600 angle steps"},
        {{"mphi", "default", "--steps", "100001"}, cli::kExitInputError, "at most 100000 steps"},
        // Curves of a singular section are refused, not printed as numbers.
        {{"pm", one_bar}, cli::kExitInputError, "points that are not numbers"},
        {{"mm", one_bar}, cli::kExitInputError, "points that are not numbers"},
        {{"pmm", one_bar}, cli::kExitInputError, "points that are not numbers"},
        {{"pmm", dir.file("none.sec")}, cli::kExitInputError, "none.sec"},
        {{"mm", "default", "--solver", "newton"}, cli::kExitUsageError, "--solver must be fast or plain"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // The output option comes last, so in the case that ends with --angle the parser meets -o
        // where the value belongs and must still report the value as missing.
        args.insert(args.end(), {"-o", out});
        const CliResult r = run_in_process(args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // All cases share one output path, so a file written by one case would fail the later ones
        // as well.
        EXPECT_FALSE(std::filesystem::exists(out)) << r.err;
    }
}

TEST(CliAnalysisTest, OutputGoesToTheFileWithCrLf) {
    const ScratchDir dir;
    const CliResult r = run_binary({"mm", "default", "--steps-mm", "4", "-o", dir.file("mm.txt")});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    EXPECT_EQ(r.out, "");
    const std::string text = read_bytes(dir.file("mm.txt"));
    EXPECT_EQ(text.rfind("  Moment_Myy  Moment_Mzz\r\n", 0), 0u) << text;
    // Four steps give a header and five points, and each of the six lines carries one carriage
    // return.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 6);
}

}  // namespace
}  // namespace nuv::test
