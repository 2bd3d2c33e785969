/*
 * Checks the frame around the commands: help, version, exit statuses and the text of failures. The
 * first two tests use the real command table, partly through the built program and partly in
 * process, on sections the tool supplies itself. The last one calls run_cli with a table of its
 * own whose single command throws, so each kind of exception can be raised at will and its status,
 * error text and empty output compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "analysis/load_fraction.h"
#include "builders/builder_input.h"
#include "cli/cli_runner.h"
#include "common/fields.h"
#include "common/format.h"
#include "common/parse.h"
#include "common/text_file.h"
#include "mesh/mesh_section.h"

namespace nuv::test {
namespace {

TEST(CliToolTest, HelpForTheToolAndEveryCommand) {
    const CliResult tool = run_binary({"--help"});
    EXPECT_EQ(tool.status, cli::kExitOk);
    // Walks the command table itself, so a new command is covered without a change here: it must
    // appear in the tool's help, have a usage line that starts with its own name, and print the
    // same text for "help NAME" as for "NAME --help".
    for (const cli::Command& c : cli::commands()) {
        // The spaces around the name make it match as a whole word: "  pm " is not found in a line
        // for "pmm".
        EXPECT_NE(tool.out.find("  " + c.name + " "), std::string::npos) << c.name;
        const CliResult r = run_in_process({c.name, "--help"});
        EXPECT_EQ(r.status, cli::kExitOk) << c.name;
        EXPECT_EQ(r.out.rfind("Usage: nuvsec " + c.name + " ", 0), 0u) << r.out;
        EXPECT_EQ(run_in_process({"help", c.name}).out, r.out) << c.name;
    }
    EXPECT_EQ(run_in_process({"help", "plot"}).status, cli::kExitUsageError);
    const CliResult version = run_binary({"--version"});
    EXPECT_EQ(version.status, cli::kExitOk);
    EXPECT_EQ(version.out.rfind("nuvsec ", 0), 0u);
    // Any digit will do, so a new version number does not break the test.
    EXPECT_NE(version.out.find_first_of("0123456789"), std::string::npos) << version.out;
    const CliResult none = run_binary({});
    // A call without arguments is a usage error, unlike --help, and leaves standard output empty
    // so that a pipe receives nothing.
    EXPECT_EQ(none.status, cli::kExitUsageError);
    EXPECT_EQ(none.out, "");
    const CliResult unknown = run_binary({"plot", "default"});
    EXPECT_EQ(unknown.status, cli::kExitUsageError);
    EXPECT_EQ(unknown.err, "nuvsec: unknown command 'plot' (try nuvsec --help)\n");
}

// Every command run by the built program on the default section, as a user
// would type it (small step counts keep it quick).
TEST(CliToolTest, EveryCommandRunsOnTheDefaultSection) {
    // Each command line goes with a text its output must contain. The text is searched for
    // anywhere in the output, so other lines may come before it.
    const std::vector<std::pair<std::vector<std::string>, std::string>> runs = {
        {{"materials"}, "1   C20 "},
        {{"build", "typical"}, "GEN START\n"},
        {{"bars", "default", "move", "5", "0", "--select", "1"}, "GEN START\n"},
        {{"mesh", "default"}, "Section Area(mm2)  800000\n"},
        {{"pm", "default", "--steps-pm", "4"}, "Axial_Force,   Moment_M,\n"},
        {{"mm", "default", "--steps-mm", "4"}, "  Moment_Myy  Moment_Mzz\n"},
        {{"mphi", "default", "--steps", "2"}, "   Moment_M,  Curvature,\n"},
        {{"pmm", "default", "--steps-pm", "2"}, "PMM_CURVE_DATA\n"},
        {{"check", "default", "sample"}, "No,LoadComb,P,Mx,My,Load_Fraction,\n"},
        {{"sample-loads"}, "no.,Load,P,M2,M3\n"},
    };
    for (const auto& [args, start] : runs) {
        const CliResult r = run_binary(args);
        EXPECT_EQ(r.status, cli::kExitOk) << args[0] << ": " << r.err;
        // Standard error must be empty as well: a warning on the default section fails the test
        // even when the status is good.
        EXPECT_EQ(r.err, "") << args[0];
        EXPECT_NE(r.out.find(start), std::string::npos) << args[0] << ": " << r.out.substr(0, 200);
    }
}

// Every refusal keeps its status and its own text; any other exception is a
// bug and says so with status 3. The command "t" of a table of one fails with
// each case's exception.
TEST(CliToolTest, FailuresGiveTheirExitStatus) {
    struct Case {
        std::function<void()> fail;
        int status;
        std::string err;
    };
    // A refusal needs a type of its own to count as bad input. The plain std::logic_error and
    // std::runtime_error near the end get the internal error status, so a new refusal thrown as a
    // bare runtime_error would be reported as a bug. The expected texts are complete, with the
    // command's name in front and a newline at the end; the first argument of BuilderInputError
    // does not appear in its text.
    const std::vector<Case> cases = {
        {[] { throw cli::UsageError("missing SECTION"); }, cli::kExitUsageError, "nuvsec t: missing SECTION\n"},
        {[] { throw ConversionError("'x' is not a valid integer value"); }, cli::kExitInputError,
         "nuvsec t: 'x' is not a valid integer value\n"},
        {[] { throw LineError(3, "2 fields"); }, cli::kExitInputError, "nuvsec t: Line 3: 2 fields\n"},
        {[] { throw FileError("Cannot open file \"a.sec\"."); }, cli::kExitInputError,
         "nuvsec t: Cannot open file \"a.sec\".\n"},
        {[] { throw BuilderInputError("B", "Section Dim B: must be positive"); }, cli::kExitInputError,
         "nuvsec t: Section Dim B: must be positive\n"},
        {[] { throw MeshSizeError("Mesh Size 0.001 is too small"); }, cli::kExitInputError,
         "nuvsec t: Mesh Size 0.001 is too small\n"},
        {[] { throw AnalysisRefused("The section has no fibres: mesh it first."); }, cli::kExitInputError,
         "nuvsec t: The section has no fibres: mesh it first.\n"},
        {[] { throw MeshRefused("There is no material C90 in the concrete table."); }, cli::kExitInputError,
         "nuvsec t: There is no material C90 in the concrete table.\n"},
        {[] { throw NonFiniteValue("Nothing was written: X is INF."); }, cli::kExitInputError,
         "nuvsec t: Nothing was written: X is INF.\n"},
        {[] { throw std::logic_error("index 7 out of range"); }, cli::kExitInternalError,
         "nuvsec t: internal error: index 7 out of range\n"},
        {[] { throw std::runtime_error("not a refusal"); }, cli::kExitInternalError,
         "nuvsec t: internal error: not a refusal\n"},
        // Running out of memory is no bug of the program: a sentence, not "std::bad_alloc".
        {[] { throw std::bad_alloc(); }, cli::kExitInputError, "nuvsec t: there is not enough memory for this command\n"},
    };
    for (const Case& c : cases) {
        // The lambda holds c by reference, which is sound because the table lives no longer than
        // this pass of the loop. Its return is reached only if fail does not throw, and the status
        // check then fails, as no case expects kExitOk.
        const std::vector<cli::Command> table = {{"t", "fails", "Usage: nuvsec t\n", [&c](cli::CommandContext&) {
                                                      c.fail();
                                                      return cli::kExitOk;
                                                  }}};
        std::ostringstream out, err;
        EXPECT_EQ(cli::run_cli(table, {"t"}, out, err), c.status) << c.err;
        EXPECT_EQ(err.str(), c.err);
        // A failure writes to the error stream only, so redirected output never holds an error
        // message.
        EXPECT_EQ(out.str(), "");
    }
}

}  // namespace
}  // namespace nuv::test
