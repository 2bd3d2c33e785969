#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "cli/cli_runner.h"
#include "golden.h"
#include "platform/recording_print_job.h"

namespace nuv::test {
namespace {

// Runs nuvsec in-process with a page device that records its pages.
struct RecordedRun {
    CliResult result;
    std::vector<std::string> opened;  // the paths a job was opened for
    RecordingPrintJob* job = nullptr;
    std::unique_ptr<RecordingPrintJob> kept;
};

RecordedRun run_recorded(const std::vector<std::string>& args) {
    RecordedRun run;
    std::ostringstream out, err;
    run.result.status = cli::run_cli(args, out, err, [&run](const std::string& path) -> std::unique_ptr<PrintJob> {
        run.opened.push_back(path);
        // The job outlives the command so the test can read its pages.
        struct Forward : PrintJob {
            RecordingPrintJob& job;
            explicit Forward(RecordingPrintJob& j) : job(j) {}
            Canvas& canvas() override { return job.canvas(); }
            void new_page() override { job.new_page(); }
            void finish() override { job.finish(); }
        };
        run.kept = std::make_unique<RecordingPrintJob>();
        run.job = run.kept.get();
        return std::make_unique<Forward>(*run.job);
    });
    run.result.out = out.str();
    run.result.err = err.str();
    return run;
}

TEST(CliReportTest, TextsOfTheDefaultColumnMatchTheirGoldenFiles) {
    const struct {
        std::vector<std::string> args;
        const char* golden;
    } cases[] = {
        {{"report", "default", "--kind", "figure"}, "report_default_data_sheet.txt"},
        {{"report", "default", "--kind", "section"}, "report_default_summary.txt"},
        {{"report", "default", "--kind", "text"}, "report_default_tables.txt"},
        {{"report", "default", "--kind", "loads", "--loads", "sample"}, "report_sample_loads.txt"},
    };
    for (const auto& c : cases) {
        const CliResult r = run_in_process(c.args);
        ASSERT_EQ(r.status, cli::kExitOk) << c.golden << ": " << r.err;
        expect_matches_golden(c.golden, r.out);
    }
}

TEST(CliReportTest, AFileEndingInTxtGetsTheTextWithCrLf) {
    const ScratchDir dir;
    const CliResult r =
        run_in_process({"report", "default", "--kind", "figure", "--loads", "sample", "-o", dir.file("sheet.TXT")});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    const std::string text = read_bytes(dir.file("sheet.TXT"));
    EXPECT_EQ(text.rfind("Material Properties\r\n", 0), 0u);
    // The check of the sample loads names the critical combination.
    EXPECT_NE(text.find("\r\nLoading Checking\r\n"), std::string::npos) << text;
}

TEST(CliReportTest, PdfReportsGoToThePageDeviceAfterEveryRun) {
    const RecordedRun run = run_recorded({"report", "default", "--kind", "figure", "-o", "out.pdf"});
    ASSERT_EQ(run.result.status, cli::kExitOk) << run.result.err;
    ASSERT_EQ(run.opened, std::vector<std::string>{"out.pdf"});
    ASSERT_TRUE(run.job->finished);
    ASSERT_EQ(run.job->pages.size(), 1u);
    const std::vector<std::string> texts = run.job->pages[0].texts();
    for (const char* wanted : {"NUV SECTION V1.0", "P-M Curve [HK-COP-2013]", "Moment angle = 45", "Moment angle = 90",
                               "Axial Load = 1000.00 kN", "Material Properties"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), wanted), texts.end()) << wanted;
}

TEST(CliReportTest, BadInputOpensNoPageDevice) {
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"report", "default", "--kind", "figure", "--angle", "abc", "-o", "x.pdf"}, cli::kExitInputError},
        {{"report", "default", "--kind", "text", "--axial", "1e", "-o", "x.pdf"}, cli::kExitInputError},
        {{"report", "default", "--kind", "poster", "-o", "x.pdf"}, cli::kExitUsageError},
        {{"report", "default", "-o", "x.pdf"}, cli::kExitUsageError},
        {{"report", "default", "--kind", "loads", "-o", "x.pdf"}, cli::kExitInputError},
        {{"report", "default", "--kind", "loads", "--loads", "missing.csv", "-o", "x.pdf"}, cli::kExitInputError},
    };
    for (const auto& c : cases) {
        const RecordedRun run = run_recorded(c.args);
        EXPECT_EQ(run.result.status, c.status) << c.args[3] << run.result.err;
        EXPECT_TRUE(run.opened.empty()) << c.args[3];
    }
}

TEST(CliReportTest, WithoutAPageDeviceAPdfIsRefused) {
    const CliResult r = run_in_process({"report", "default", "--kind", "section", "-o", "x.pdf"});
    EXPECT_EQ(r.status, cli::kExitInputError);
    EXPECT_NE(r.err.find("PDF output is not available"), std::string::npos) << r.err;
}

// Real clients read what the built program writes.
std::string command_output(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

TEST(CliReportTest, OnlyThePdfModuleLoadsTheGraphicsLibraries) {
#ifndef NUV_PDF_OUTPUT
    GTEST_SKIP() << "nuvsec was built without the page device (no Qt)";
#endif
    const std::filesystem::path nuvsec = NUVSEC_PATH;
    EXPECT_EQ(command_output("ldd " + shell_quote(nuvsec.string())).find("libQt"), std::string::npos);
    const std::filesystem::path module = nuvsec.parent_path() / "libnuvsec_pdf.so";
    EXPECT_NE(command_output("ldd " + shell_quote(module.string())).find("libQt6Gui"), std::string::npos);

    // Without its module nuvsec still runs, and refuses PDF output only.
    const ScratchDir dir;
    const std::string alone = dir.file("nuvsec");
    std::filesystem::copy_file(nuvsec, alone);
    EXPECT_EQ(std::system((shell_quote(alone) + " pm default >/dev/null 2>&1").c_str()), 0);
    const std::string refused =
        command_output(shell_quote(alone) + " report default --kind figure -o " + shell_quote(dir.file("f.pdf")) +
                       " 2>&1; echo status $?");
    EXPECT_NE(refused.find("libnuvsec_pdf.so"), std::string::npos) << refused;
    EXPECT_NE(refused.find("status 1"), std::string::npos) << refused;
    EXPECT_FALSE(std::filesystem::exists(dir.file("f.pdf")));
}

TEST(CliReportTest, PopplerReadsTheFigureAndLoadReports) {
#ifndef NUV_PDF_OUTPUT
    GTEST_SKIP() << "nuvsec was built without the page device (no Qt)";
#endif
    const ScratchDir dir;
    const std::string figure = dir.file("figure.pdf");
    const CliResult r = run_binary({"report", "default", "--kind", "figure", "-o", figure});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    EXPECT_EQ(r.err, "");

    const std::string info = command_output("pdfinfo " + shell_quote(figure));
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       842 x 595 pts (A4)"), std::string::npos) << info;
    const std::string text = command_output("pdftotext " + shell_quote(figure) + " -");
    for (const char* wanted : {"NUV SECTION V1.0", "P-M Curve [HK-COP-2013]", "Moment angle = 45"})
        EXPECT_NE(text.find(wanted), std::string::npos) << wanted;

    // The page renders with ink on it: count the dark pixels of a grey picture.
    const std::string pgm = command_output("pdftoppm -r 30 -gray " + shell_quote(figure));
    ASSERT_EQ(pgm.rfind("P5", 0), 0u);
    size_t dark = 0;
    const size_t header_end = pgm.find("255\n") + 4;
    for (size_t i = header_end; i < pgm.size(); ++i) dark += static_cast<unsigned char>(pgm[i]) < 128;
    EXPECT_GT(dark, 1000u);

    const std::string loads = dir.file("loads.pdf");
    ASSERT_EQ(run_binary({"report", "default", "--kind", "loads", "--loads", "sample", "-o", loads}).status, 0);
    const std::string load_text = command_output("pdftotext " + shell_quote(loads) + " -");
    for (const char* wanted : {"LoadFraction", "COMB_11", "Reviewed. by"})
        EXPECT_NE(load_text.find(wanted), std::string::npos) << wanted;
}

TEST(CliReportTest, AFailedReportWritesNothing) {
    const ScratchDir dir;
    const std::string path = dir.file("bad.pdf");
    const CliResult r = run_binary({"report", "default", "--kind", "figure", "--axial", "x", "-o", path});
    EXPECT_EQ(r.status, cli::kExitInputError);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(path).parent_path()));
}

}  // namespace
}  // namespace nuv::test
