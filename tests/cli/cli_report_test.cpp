/*
 * Exercises the report command by three routes. Plain text comes from run_in_process and is
 * compared with golden files or searched for phrases; page layout comes from run_recorded, which
 * hands the command a recording page device so drawn texts and their positions can be examined in
 * memory; real PDF files come from the built program and are read back with the Poppler tools.
 * Tests that need a real PDF are skipped when NUV_PDF_OUTPUT is not defined. Refusals are checked
 * on every route, both for the exit status and for leaving no device opened or file written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "cli/cli_runner.h"
#include "golden.h"
#include "platform/recording_print_job.h"
#include "reports/page_frame.h"

namespace nuv::test {
namespace {

// Runs nuvsec in-process with a page device that records its pages.
struct RecordedRun {
    // The status stays -1 until run_cli returns, and both streams are copied in after that.
    CliResult result;
    std::vector<std::string> opened;  // the paths a job was opened for
    // Points into kept, and stays null when the command never asked for a page device, so a test
    // must check opened or the status before following it.
    RecordingPrintJob* job = nullptr;
    // Owns the recording. The object lives on the heap, so job stays valid when the RecordedRun is
    // returned or moved.
    std::unique_ptr<RecordingPrintJob> kept;
};

// Passes run_cli a factory for page devices as its fourth argument. The factory captures run by
// reference, so it may be called only while this function is active.
RecordedRun run_recorded(const std::vector<std::string>& args) {
    RecordedRun run;
    std::ostringstream out, err;
    run.result.status = cli::run_cli(args, out, err, [&run](const std::string& path) -> std::unique_ptr<PrintJob> {
        run.opened.push_back(path);
        // The job outlives the command so the test can read its pages.
        struct Forward : PrintJob {
            // A reference, not an owner: the command may destroy its Forward when it is done, and
            // the recorded pages remain in kept.
            RecordingPrintJob& job;
            explicit Forward(RecordingPrintJob& j) : job(j) {}
            Canvas& canvas() override { return job.canvas(); }
            void new_page() override { job.new_page(); }
            void finish() override { job.finish(); }
        };
        // One recording is held at a time, so a further opening would replace it, while opened
        // would still list both paths.
        run.kept = std::make_unique<RecordingPrintJob>();
        run.job = run.kept.get();
        return std::make_unique<Forward>(*run.job);
    });
    run.result.out = out.str();
    run.result.err = err.str();
    return run;
}

// With no -o the report goes to standard output, which is what gets compared. The ASSERT on the
// status ends the whole test at the first failing case, so an error message is never compared with
// a golden file.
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
    // The extension is in capitals on purpose: it must be recognised whatever its case. No page
    // device is supplied here, so treating the file as anything but text could not succeed.
    const CliResult r =
        run_in_process({"report", "default", "--kind", "figure", "--loads", "sample", "-o", dir.file("sheet.TXT")});
    ASSERT_EQ(r.status, cli::kExitOk) << r.err;
    const std::string text = read_bytes(dir.file("sheet.TXT"));
    // rfind with position 0 matches only at the very start, so nothing may precede the first
    // heading. The file was read in binary mode, which keeps the carriage returns visible.
    EXPECT_EQ(text.rfind("Material Properties\r\n", 0), 0u);
    // The check of the sample loads names the critical combination.
    EXPECT_NE(text.find("\r\nLoading Checking\r\n"), std::string::npos) << text;
}

TEST(CliReportTest, PdfReportsGoToThePageDeviceAfterEveryRun) {
    const RecordedRun run = run_recorded({"report", "default", "--kind", "figure", "-o", "out.pdf"});
    ASSERT_EQ(run.result.status, cli::kExitOk) << run.result.err;
    // This has to hold before job is followed, since job is null when nothing was opened.
    ASSERT_EQ(run.opened, std::vector<std::string>{"out.pdf"});
    ASSERT_TRUE(run.job->finished);
    ASSERT_EQ(run.job->pages.size(), 1u);
    // The search below compares whole strings, so each wanted text must have been drawn by a
    // single call, not pieced together from several.
    const std::vector<std::string> texts = run.job->pages[0].texts();
    for (const char* wanted : {"NUV SECTION V1.0", "P-M Curve [HK-COP-2013]", "Moment angle = 45", "Moment angle = 90",
                               "Axial Load = 1000.00 kN", "Material Properties"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), wanted), texts.end()) << wanted;
}

// The box a recorded text covers, measured in the font it was drawn with.
Box text_box(const CanvasCall& call) {
    // A separate canvas does the measuring, so setting the font leaves the recorded page
    // untouched.
    RecordingCanvas measure(kA4LandscapeWidth, kA4LandscapeHeight, 1200);
    measure.set_font(call.font);
    const TextExtent e = measure.text_extent(call.text);
    const Point p = call.points[0];
    // Rotated text runs upwards from its point, so width and height change places. A text 100 wide
    // and 20 high at (50, 300) covers x 50 to 70 and y 200 to 300.
    if (call.kind == CanvasCall::Kind::RotatedText) return {p.x, p.y - e.width, p.x + e.height, p.y};
    return {p.x, p.y, p.x + e.width, p.y + e.height};
}

TEST(CliReportTest, AFigureWithManyLongNamedCombinationsKeepsEveryTextInsideTheBorder) {
    const ScratchDir dir;
    std::string csv = "No.,Load,P,M2,M3\n";
    // The forces vary by row: P goes from -1005000 in the first row to -2000000 in the last, and
    // M2 cycles through 0 to 6000000 as i % 7 changes.
    for (int i = 1; i <= 200; ++i)
        csv += std::to_string(i) + ",A_VERY_LONG_COMBINATION_NAME_" + std::to_string(i) + "," +
               std::to_string(-1000000 - 5000 * i) + "," + std::to_string(1000000 * (i % 7)) + ",-2000000\n";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the command reads it.
    std::ofstream(dir.file("many.csv")) << csv;
    const RecordedRun run =
        run_recorded({"report", "default", "--kind", "figure", "--loads", dir.file("many.csv"), "-o", "x.pdf"});
    ASSERT_EQ(run.result.status, cli::kExitOk) << run.result.err;
    std::vector<std::string> sheet;
    // A second run with the same loads but no -o gives the data sheet as text, which serves as the
    // list of lines the pages must contain.
    std::istringstream sheet_text(
        run_in_process({"report", "default", "--kind", "figure", "--loads", dir.file("many.csv")}).out);
    for (std::string line; std::getline(sheet_text, line);) {
        // getline removes only the line feed. A carriage return left behind would make every
        // comparison with a drawn text fail, and blank lines are dropped because they need not be
        // drawn.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) sheet.push_back(line);
    }
    std::vector<std::string> printed;
    for (const RecordingCanvas& page : run.job->pages)
        for (const CanvasCall& call : page.calls) {
            // Only text calls have an extent to measure; the other drawing calls are passed over.
            if (call.kind != CanvasCall::Kind::Text && call.kind != CanvasCall::Kind::RotatedText) continue;
            const Box b = text_box(call);
            EXPECT_TRUE(kPageBorder.contains(b)) << call.text << " at " << b.left << "," << b.top;
            // Texts from all pages go into one list, so a line may appear on any page, but it must
            // be drawn whole: a shortened or wrapped one would not match.
            printed.push_back(call.text);
        }
    // The whole data sheet is printed, "Loading Checking" block included.
    for (const std::string& line : sheet)
        EXPECT_NE(std::find(printed.begin(), printed.end(), line), printed.end()) << line;
}

// An empty opened list proves the input was refused before a device was requested. An unknown or
// absent kind is a usage error, while an unreadable number or absent loads are input errors.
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
        // args[3] labels the case: it is the kind, or x.pdf in the case that has no --kind.
        EXPECT_EQ(run.result.status, c.status) << c.args[3] << run.result.err;
        EXPECT_TRUE(run.opened.empty()) << c.args[3];
    }
}

// run_in_process supplies no device factory, so the command must refuse with a message.
TEST(CliReportTest, WithoutAPageDeviceAPdfIsRefused) {
    const CliResult r = run_in_process({"report", "default", "--kind", "section", "-o", "x.pdf"});
    EXPECT_EQ(r.status, cli::kExitInputError);
    EXPECT_NE(r.err.find("PDF output is not available"), std::string::npos) << r.err;
}

// Real clients read what the built program writes.
std::string command_output(const std::string& command) {
    std::string out;
    // Only standard output is captured, and an empty string comes back if the pipe cannot be
    // opened. A caller that wants the error stream must redirect it within the command.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    // The exit status is dropped here, so a caller that needs it has the shell print it as part of
    // the output.
    pclose(pipe);
    return out;
}

TEST(CliReportTest, OnlyThePdfModuleLoadsTheGraphicsLibraries) {
#ifndef NUV_PDF_OUTPUT
    GTEST_SKIP() << "nuvsec was built without the page device (no Qt)";
#endif
    const std::filesystem::path nuvsec = NUVSEC_PATH;
    EXPECT_EQ(command_output("ldd " + shell_quote(nuvsec.string())).find("libQt"), std::string::npos);
    // The module sits in the same folder as the program, which is why a copy of the program alone,
    // made further down, has no module to load.
    const std::filesystem::path module = nuvsec.parent_path() / "libnuvsec_pdf.so";
    EXPECT_NE(command_output("ldd " + shell_quote(module.string())).find("libQt6Gui"), std::string::npos);

    // Without its module nuvsec still runs, and refuses PDF output only.
    const ScratchDir dir;
    const std::string alone = dir.file("nuvsec");
    std::filesystem::copy_file(nuvsec, alone);
    EXPECT_EQ(std::system((shell_quote(alone) + " pm default >/dev/null 2>&1").c_str()), 0);
    // The error stream is merged into the output and the shell appends the exit status, so one
    // string holds both the message and "status 1".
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
    for (const char* wanted : {"Title:           default - figure report\n", "Creator:         NUV Section ", "CreationDate:"})
        EXPECT_NE(info.find(wanted), std::string::npos) << wanted << info;
    // A4 on its side is 297 by 210 mm; at 72 points to 25.4 mm that is 841.9 by 595.3, which
    // rounds to 842 x 595.
    EXPECT_NE(info.find("Page size:       842 x 595 pts (A4)"), std::string::npos) << info;
    const std::string text = command_output("pdftotext " + shell_quote(figure) + " -");
    for (const char* wanted : {"NUV SECTION V1.0", "P-M Curve [HK-COP-2013]", "Moment angle = 45"})
        EXPECT_NE(text.find(wanted), std::string::npos) << wanted;

    // The page renders with ink on it: count the dark pixels of a grey picture.
    const std::string pgm = command_output("pdftoppm -r 30 -gray " + shell_quote(figure));
    // P5 marks a binary grey picture, one byte per pixel. Without this check the header search
    // below would have no meaning.
    ASSERT_EQ(pgm.rfind("P5", 0), 0u);
    size_t dark = 0;
    // The header ends with the maximum value 255 and a line feed, four characters in all, so the
    // pixels start right after them.
    const size_t header_end = pgm.find("255\n") + 4;
    // The cast matters where char is signed: light pixels of 128 and above would turn negative and
    // count as dark. At 30 dots per inch the page has about 87000 pixels, so the limit of 1000
    // asks for little more than one in a hundred.
    for (size_t i = header_end; i < pgm.size(); ++i) dark += static_cast<unsigned char>(pgm[i]) < 128;
    EXPECT_GT(dark, 1000u);

    const std::string loads = dir.file("loads.pdf");
    ASSERT_EQ(run_binary({"report", "default", "--kind", "loads", "--loads", "sample", "-o", loads}).status, 0);
    const std::string load_text = command_output("pdftotext " + shell_quote(loads) + " -");
    for (const char* wanted : {"LoadFraction", "COMB_11", "Reviewed. by"})
        EXPECT_NE(load_text.find(wanted), std::string::npos) << wanted;
}

// Words with how often each appears.
std::map<std::string, int> word_counts(const std::string& text) {
    std::map<std::string, int> counts;
    std::istringstream in(text);
    // Splitting on white space makes the counts independent of column spacing and line breaks,
    // which differ between the text and the printed pages.
    for (std::string word; in >> word;) ++counts[word];
    return counts;
}

TEST(CliReportTest, ALongTextReportPrintsEveryRowOverAsManyPagesAsItNeeds) {
#ifndef NUV_PDF_OUTPUT
    GTEST_SKIP() << "nuvsec was built without the page device (no Qt)";
#endif
    const ScratchDir dir;
    // 200 steps make the tables long enough to run over several pages.
    const std::vector<std::string> args = {"report", "default", "--kind", "text", "--steps-pm", "200"};
    const CliResult text = run_binary(args);
    ASSERT_EQ(text.status, cli::kExitOk) << text.err;
    std::vector<std::string> with_pdf = args;
    with_pdf.insert(with_pdf.end(), {"-o", dir.file("long.pdf")});
    ASSERT_EQ(run_binary(with_pdf).status, cli::kExitOk);

    const std::string printed = command_output("pdftotext -layout " + shell_quote(dir.file("long.pdf")) + " -");
    const std::map<std::string, int> on_pages = word_counts(printed);
    int rows = 0;
    for (const auto& [word, count] : word_counts(text.out)) {
        const auto found = on_pages.find(word);
        // The pages may hold a word more often than the text does, since page numbers and the like
        // are added, but never less often. A row lost at a page break shows up as a count that is
        // too low.
        EXPECT_GE(found == on_pages.end() ? 0 : found->second, count) << word;
        // Adds one for each distinct word containing a point, so a number repeated in the text
        // counts once. The total shows that the loop really compared a long table.
        rows += word.find('.') != std::string::npos;
    }
    EXPECT_GT(rows, 300);
    for (const char* wanted : {"Page 1 of 3", "Page 3 of 3"}) EXPECT_NE(printed.find(wanted), std::string::npos) << wanted;
}

TEST(CliReportTest, AFailedReportWritesNothing) {
    const ScratchDir dir;
    const std::string path = dir.file("bad.pdf");
    const CliResult r = run_binary({"report", "default", "--kind", "figure", "--axial", "x", "-o", path});
    EXPECT_EQ(r.status, cli::kExitInputError);
    EXPECT_FALSE(std::filesystem::exists(path));
    // The folder must be wholly empty, which also rules out a partial file under another name.
    // run_binary keeps its captured streams in a scratch folder of its own, so they do not disturb
    // this.
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(path).parent_path()));
}

}  // namespace
}  // namespace nuv::test
