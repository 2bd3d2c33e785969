/*
 * Exercises the check command from its arguments to its exit status, table, warnings and report
 * file. Output is taken either in process or from the built program, and then compared with a
 * golden file, with another run's figures or with an exact message. Table rows are turned back
 * into numbers by a small parser, while the governing fraction is read from behind its caption in
 * the summary. Input files are written to a scratch directory at the start of a test, so the tests
 * share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "cli/cli_runner.h"
#include "golden.h"

namespace nuv::test {
namespace {

TEST(CliCheckTest, DefaultSectionAgainstTheSampleLoads) {
    const CliResult r = run_in_process({"check", "default", "sample"});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. It pins the column heads and the first row's forces, but leaves the load fraction to
    // the golden comparison.
    EXPECT_EQ(r.out.rfind("No,LoadComb,P,Mx,My,Load_Fraction,\n1,DCON1,-2487.039,0.000,0.000,", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nCritical Load Comb  "), std::string::npos);
    expect_matches_golden("check_default_sample.txt", r.out);

    // The built program prints the same.
    const CliResult binary = run_binary({"check", "default", "sample"});
    EXPECT_EQ(binary.status, cli::kExitOk) << binary.err;
    EXPECT_EQ(binary.out, r.out);
}

TEST(CliCheckTest, MinimaAndUnitsReachTheCheck) {
    const ScratchDir dir;
    // One combination in kN and kN·m; with every minimum 0 it is solved as it stands.
    std::ofstream(dir.file("one.csv")) << "No,LoadComb,P,Mx,My\n1,PURE,-1000,0,0\n";
    const CliResult plain =
        run_in_process({"check", "default", dir.file("one.csv"), "--units", "kN,m", "--min-p", "0", "--min-mx", "0",
                        "--min-my", "0"});
    ASSERT_EQ(plain.status, cli::kExitOk) << plain.err;
    // The same file without the three options, so the command's own minimum values apply. Only the
    // minima differ between the two runs.
    const CliResult minima = run_in_process({"check", "default", dir.file("one.csv"), "--units", "kN,m"});
    ASSERT_EQ(minima.status, cli::kExitOk) << minima.err;
    EXPECT_NE(plain.out.find("1,PURE,-1000.000,0.000,0.000,"), std::string::npos) << plain.out;
    // Pure compression goes far beyond 1000 kN; the 1000 kN·m minimum moments bring it down.
    const auto fraction = [](const std::string& out) {
        // The number is whatever follows the caption: stod skips leading blanks and stops at the
        // first character that cannot belong to a number. The caption must therefore be present
        // and be followed by nothing but blanks before the figure.
        const std::string caption = "Min Load Fraction";
        return std::stod(out.substr(out.find(caption) + caption.size()));
    };
    EXPECT_GT(fraction(plain.out), 5.0);
    EXPECT_LT(fraction(minima.out), fraction(plain.out));
}

// The load fractions of a check's table, in order.
std::vector<double> load_fractions(const std::string& out) {
    std::vector<double> fractions;
    std::istringstream lines(out);
    std::string line;
    // Drops the line of column heads, which has no number in its last field.
    std::getline(lines, line);
    // The empty line after the table ends the loop, so the summary below it is not parsed as rows.
    while (std::getline(lines, line) && !line.empty()) {
        // A row ends with a comma, so the search starts one character before it to find the comma
        // that opens the last field. For "1,A,2.500," the size is 10, the search starts at 8 and
        // finds the comma at 3, and stod then reads 2.5 from "2.500,".
        const size_t end = line.rfind(',', line.size() - 2);
        fractions.push_back(std::stod(line.substr(end + 1)));
    }
    return fractions;
}

TEST(CliCheckTest, FastAgreesWithPlainWhereItConvergedAndNamesWhatDidNot) {
    const CliResult fast = run_in_process({"check", "default", "sample"});
    const CliResult plain = run_in_process({"check", "default", "sample", "--solver", "plain"});
    ASSERT_EQ(plain.status, cli::kExitOk) << plain.err;
    EXPECT_EQ(plain.err, "") << "every sample combination converges";
    EXPECT_EQ(fast.err, "");
    const std::vector<double> f = load_fractions(fast.out), p = load_fractions(plain.out);
    ASSERT_EQ(f.size(), 42u);
    // Must stop the test on a mismatch, because the loop below indexes both vectors by the size of
    // the first.
    ASSERT_EQ(p.size(), f.size());
    // R < 1e-4 leaves the plain iteration up to 3e-4 above the state it
    // converges to; three decimals may round either way.
    for (size_t i = 0; i < f.size(); ++i) EXPECT_NEAR(f[i], p[i], 1.5e-3) << i + 1;

    // A pull far beyond the tension capacity: the plain iteration stops
    // at its 1000 passes and says so, combination by combination.
    const ScratchDir dir;
    // The second combination is an ordinary compression that converges, so the run shows that a
    // warning names only the combination concerned.
    std::ofstream(dir.file("pull.csv")) << "No,LoadComb,P,Mx,My\n1,PULL,5190,799.901,-23.561\n2,PUSH,-3000,100,200\n";
    const std::vector<std::string> args{"check", "default", dir.file("pull.csv"), "--units", "kN,m"};
    const CliResult pull = run_in_process(args);
    ASSERT_EQ(pull.status, cli::kExitOk) << pull.err;
    EXPECT_EQ(pull.err, "");
    std::vector<std::string> plain_args = args;
    plain_args.insert(plain_args.end(), {"--solver", "plain"});
    const CliResult pull_plain = run_in_process(plain_args);
    // A solve that does not converge is a warning and not a failure: the status stays at success
    // and the table is still printed.
    ASSERT_EQ(pull_plain.status, cli::kExitOk) << pull_plain.err;
    // The whole error text is compared, so a second warning, for PUSH for example, would fail here
    // as well.
    EXPECT_EQ(pull_plain.err,
              "nuvsec check: warning: combination 1 (PULL): the solve did not converge (R < 1e-4 not reached); its "
              "load fraction is the iterate the solver returned\n");
    EXPECT_EQ(load_fractions(pull_plain.out).size(), 2u) << "the table keeps its format";
}

// The tool as a user runs it: build, mesh, export the sample, check, each
// step through files.
TEST(CliCheckTest, BuildMeshCheckChainThroughFiles) {
    const ScratchDir dir;
    const std::string sec = dir.file("col.sec"), loads = dir.file("loads.csv"), report = dir.file("report.csv");
    // A failed step ends the test, since the later steps read the files written by the earlier
    // ones.
    ASSERT_EQ(run_binary({"build", "typical", "B=600", "H=600", "-o", sec}).status, cli::kExitOk);
    const CliResult mesh = run_binary({"mesh", sec, "--size", "50"});
    ASSERT_EQ(mesh.status, cli::kExitOk) << mesh.err;
    // 600 x 600 mm gives the 360000 mm2 expected here.
    EXPECT_EQ(mesh.out.rfind("Section Area(mm2)  360000\n", 0), 0u) << mesh.out;
    ASSERT_EQ(run_binary({"sample-loads", "-o", loads}).status, cli::kExitOk);
    const CliResult check = run_binary({"check", sec, loads, "--mesh", "50", "-o", report});
    ASSERT_EQ(check.status, cli::kExitOk) << check.err;
    // With -o the report goes to the file and standard output stays empty.
    EXPECT_EQ(check.out, "");
    const std::string text = read_bytes(report);
    // One line of heads, 42 combinations, the empty line and six summary lines make 50 line ends.
    // The equal count of carriage returns below shows that the file's lines end in CR LF.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 42 + 1 + 6);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 1 + 42 + 1 + 6);
    // A smaller column resists less than the default one.
    const CliResult larger = run_in_process({"check", "default", "sample", "--mesh", "50"});
    const auto fraction = [](const std::string& out) {
        // Works on the file's text too, since stod stops at the carriage return after the figure.
        const std::string caption = "Min Load Fraction";
        return std::stod(out.substr(out.find(caption) + caption.size()));
    };
    EXPECT_LT(fraction(text), fraction(larger.out));
}

TEST(CliCheckTest, ErrorsExitWithTheirStatusAndWriteNothing) {
    const ScratchDir dir;
    const std::string out = dir.file("out.txt");
    std::ofstream(dir.file("bad.csv")) << "No,LoadComb,P,Mx,My\n1,A,-100,0,0\n2,B,x,0,0\n";
    std::ofstream(dir.file("empty.csv")) << "No,LoadComb,P,Mx,My\n";
    // The message is a fragment that has to occur somewhere in the error text, not the whole text.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"check", "default"}, cli::kExitInputError, "default: No load combinations to check."},
        {{"check", "default", "sample", "--units", "kN"}, cli::kExitUsageError, "--units must be N,mm or kN,m"},
        {{"check", "default", "sample", "--min-p"}, cli::kExitUsageError, "--min-p needs a value"},
        {{"check", "default", "sample", "--fast"}, cli::kExitUsageError, "unknown option '--fast'"},
        {{"check", "default", "sample", "extra"}, cli::kExitUsageError, "unexpected argument 'extra'"},
        {{"check", "default", dir.file("none.csv")}, cli::kExitInputError, "none.csv"},
        {{"check", "default", dir.file("bad.csv")}, cli::kExitInputError, "bad.csv: Line 3: 'x' is not a valid"},
        {{"check", "default", dir.file("empty.csv")}, cli::kExitInputError, "No load combinations to check."},
        {{"check", "default", "sample", "--min-mx", "big"}, cli::kExitInputError, "--min-mx: 'big'"},
        {{"check", "default", "sample", "--mesh", "-5"}, cli::kExitInputError, "Mesh Size"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // Appending -o also tests the parser: after a bare --min-p it must not be taken as the
        // missing value, whereas the "-5" after --mesh is taken as one and refused as a mesh size.
        args.insert(args.end(), {"-o", out});
        const CliResult r = run_binary(args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        // The cases share one output path, so a file left behind by one of them would also fail
        // those that follow.
        EXPECT_FALSE(std::filesystem::exists(out)) << r.err;
    }
}

}  // namespace
}  // namespace nuv::test
