// Printing from the windows: the analysis window's reports and section
// image, the load dialog's report, the "Printer Setting" dialog, and the
// page device's fonts at 1200 dpi.

#include <QFileInfo>
#include <QLineEdit>

#include "analysis_fixture.h"
#include "loads/force_table.h"
#include "loads/sample_load_file.h"
#include "platform/recording_print_job.h"
#include "ui/analysis_window.h"
#include "ui/load_dialog.h"
#include "ui/object_names.h"
#include "ui/pdf_print_job.h"
#include "ui_test.h"

namespace nuv::test {

class ReportWindowsTest : public QObject {
    Q_OBJECT

    static bool is_pdf(const std::string& path) { return file_bytes(path).rfind("%PDF-", 0) == 0; }

private slots:
    // "Courier New" 7 pt resolves to a metric-compatible font: 70 pixels a
    // character at 1200 dpi, so the 12-character columns are 840 wide.
    void pageDeviceFontsHaveTheirPrintedWidths() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("fonts.pdf").toStdString();
        std::unique_ptr<PrintJob> job = open_pdf_print_job(path);
        Canvas& c = job->canvas();
        QCOMPARE(c.dots_per_inch(), 1200);
        QVERIFY(c.width() > c.height());  // landscape
        QCOMPARE(c.width(), kA4LandscapeWidth);
        QCOMPARE(c.height(), kA4LandscapeHeight);
        c.set_font({"Courier New", 7, false, colors::kBlack});
        QCOMPARE(c.text_extent("COMB_1      ").width, 840);
        QCOMPARE(c.text_extent("M").width, 70);
        job.reset();
        QVERIFY(!QFileInfo::exists(QString::fromStdString(path)));  // abandoned: no file
    }

    void analysisWindowPrintsItsThreeReports() {
        AnalysisFixture f;
        auto* w = f.form<AnalysisWindow>(names::kAnalysisWindow);
        const struct {
            const char* button;
            const char* file;
            const char* title;
        } reports[] = {{"PrintPmmReportFig", "fig.pdf", "Untitled - figure report"},
                       {"PrintPmmReportTxt", "txt.pdf", "Untitled - text report"},
                       {"PrintSectionData", "section.pdf", "Untitled - section report"}};
        for (const auto& r : reports) {
            f.dialogs.file_names.push_back(f.path(r.file));
            click(w, r.button);
            QVERIFY2(is_pdf(f.path(r.file)), r.button);
            QCOMPARE(f.dialogs.filters.back(), std::string("PDF File|*.pdf"));
            // Named as the command line names its reports: section and kind,
            // program and version, and when.
            const QString info = pdf_info(f.path(r.file));
            QVERIFY2(info.contains(QString("Title:           ") + r.title + "\n"), qPrintable(info));
            QVERIFY2(info.contains("Creator:         NUV Section "), qPrintable(info));
            QVERIFY2(info.contains("CreationDate:"), qPrintable(info));
        }
        QVERIFY(f.dialogs.messages.empty());
        // The figure report leaves the last P-M run at the moment angle and the Myy-Mzz run.
        QCOMPARE(f.window->results().pm->ANG, 45.0);
        QCOMPARE(f.window->results().mm->AXIAL_FORCE, 1000.0);
        // The section summary is what the text box shows afterwards.
        QCOMPARE(text_lines(w).value(1), QString("(1). Material Properties            "));

        // A cancelled dialog writes nothing.
        f.dialogs.file_names.push_back(std::nullopt);
        click(w, "PrintPmmReportFig");
        QVERIFY(f.dialogs.messages.empty());
    }

    // A box that is not a number stops the report before any file is asked for.
    void badBoxStopsTheReportBeforeTheFile() {
        AnalysisFixture f;
        auto* w = f.form<AnalysisWindow>(names::kAnalysisWindow);
        type(w, "AxialForce", "1,000");
        f.dialogs.file_names.push_back(f.path("never.pdf"));
        click(w, "PrintPmmReportTxt");
        QCOMPARE(f.dialogs.messages, std::vector<std::string>{"'1,000' is not a valid floating point value"});
        QVERIFY(f.dialogs.filters.empty());
        QVERIFY(!QFileInfo::exists(QString::fromStdString(f.path("never.pdf"))));
    }

    void sectionImageFillsThePicture() {
        AnalysisFixture f;
        auto* w = f.form<AnalysisWindow>(names::kAnalysisWindow);
        click(w, "ShowSectionImage");
        RecordingCanvas canvas(PlotPicture::kWidth, PlotPicture::kHeight);
        child<PlotPicture>(w, "Picture")->redraw_on(canvas);
        QVERIFY(contains(canvas.texts(), "X") && contains(canvas.texts(), "Y"));
        // The core polyline is filled with cream on screen.
        bool cream_dashed = false;
        for (const CanvasCall& call : canvas.calls)
            cream_dashed |= call.kind == CanvasCall::Kind::Polygon && call.pen.style == PenStyle::Dash &&
                            call.brush.style == BrushStyle::Solid;
        QVERIFY(cream_dashed);
        QVERIFY(red_pixels(w) > 50);  // the bars
    }

    void loadDialogPrintsItsReport() {
        AnalysisFixture f;
        std::istringstream sample{std::string(COLFORCE())};
        LOAD_FORCE_CSV_FILE(f.model(), read_lines(sample), UnitSystem::NewtonMillimetre);
        f.window->windows().show(names::kLoadWindow);
        auto* w = f.form(names::kLoadWindow);
        f.dialogs.file_names.push_back(f.path("loads.pdf"));
        click(w, "PrintReport");
        QVERIFY(f.dialogs.messages.empty());
        QVERIFY(pdf_info(f.path("loads.pdf")).contains("Title:           Untitled - loads report\n"));
    }

    void printerSettingShowsTheResolution() {
        AnalysisFixture f;
        f.window->run(names::kPrinterSettingTool);
        auto* w = f.form(names::kPrinterSettingWindow);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Printer Setting"));
        auto* dpi = child<QLineEdit>(w, "Dpi");
        QVERIFY(dpi->isReadOnly());
        QCOMPARE(dpi->text(), QString());
        click(w, "SetResolution");
        click(w, "CheckPrinterDpi");
        QCOMPARE(dpi->text(), QString("1200"));
        click(w, "Close");
        QVERIFY(!w->isVisible());
    }

    // A printer chosen in the set-up receives the reports; one that cannot
    // be used is reported and nothing is asked or written.
    void chosenPrinterReceivesTheReports() {
        AnalysisFixture f;
        auto* setting = f.form(names::kPrinterSettingWindow);
        auto* analysis = f.form<AnalysisWindow>(names::kAnalysisWindow);
        f.dialogs.printer_answers.push_back("NoSuchPrinter");
        click(setting, "SetPrinter");
        QCOMPARE(f.dialogs.printers_offered, std::vector<std::string>{""});
        click(analysis, "PrintSectionData");
        QCOMPARE(f.dialogs.messages, std::vector<std::string>{"The printer \"NoSuchPrinter\" cannot be used."});
        QVERIFY(f.dialogs.filters.empty());

        // Cancelling the set-up keeps the printer; choosing PDF files brings the file dialog back.
        f.dialogs.printer_answers.push_back(std::nullopt);
        click(setting, "SetPrinter");
        f.dialogs.printer_answers.push_back("");
        click(setting, "SetPrinter");
        QCOMPARE(f.dialogs.printers_offered, (std::vector<std::string>{"", "NoSuchPrinter", "NoSuchPrinter"}));
        f.dialogs.file_names.push_back(f.path("summary.pdf"));
        click(analysis, "PrintSectionData");
        QVERIFY(is_pdf(f.path("summary.pdf")));
    }
};

NUV_UI_TEST(ReportWindowsTest)

}  // namespace nuv::test

#include "report_windows_test.moc"
