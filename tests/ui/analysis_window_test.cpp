// The analysis window: P-M and Myy-Mzz runs on the default column, the
// angle of "M with Angle", stopping on a box that is not a number, and the
// export of the text box.

#include <QAction>
#include <QColorSpace>
#include <QRadioButton>

#include "reports/curve_text.h"
#include "analysis/interaction_curves.h"
#include "analysis_fixture.h"
#include "commands/mesh_size_input.h"
#include "ui/analysis_window.h"
#include "ui/object_names.h"
#include "ui/picture_saving.h"
#include "ui_test.h"

namespace nuv::test {

// Drives the analysis window through its own controls on a meshed default column and follows each
// run to where it ends up: the text box, the plot and the results held by the main window. Every
// slot builds its own fixture, so nothing passes from one slot to the next. Within a slot the
// order counts: a run has to come before an export or a picture save, and a good run before the
// check that a refused one changes nothing.
class AnalysisWindowTest : public QObject {
    Q_OBJECT

private slots:
    void runsFillTheTextBoxAndThePlot() {
        AnalysisFixture f;
        f.window->run(names::kAnalysisButton);
        auto* w = f.form<AnalysisWindow>(names::kAnalysisWindow);
        QVERIFY(w && w->isVisible());

        click(w, "RunPmAnalysis");
        QStringList lines = text_lines(w);
        // One heading line and 62 curve points.
        QCOMPARE(lines.size(), 63);
        QCOMPARE(lines[0], QString("Axial_Force,   Moment_M,"));
        QCOMPARE(lines.size(), static_cast<int>(w->analysis_lines().size()));
        QVERIFY(contains(plot_texts(w), "P-M Curve [HK-COP-2013]"));
        QVERIFY(contains(plot_texts(w), "Moment angle = 0"));
        // A count well above zero shows that the curve itself was drawn, not just the texts around
        // it, without tying the test to exact pixels.
        QVERIFY(red_pixels(w) > 100);

        click(w, "RunMmAnalysis");
        lines = text_lines(w);
        QCOMPARE(lines.size(), 26);
        QCOMPARE(lines[0], QString("  Moment_Myy  Moment_Mzz"));
        QVERIFY(contains(plot_texts(w), "Axial Load = 1000.00 kN"));
        QVERIFY(red_pixels(w) > 100);
        QVERIFY(f.dialogs.messages.empty());
    }

    // A singular section: the message says so and the plot shows no curve.
    void curveThatIsNotANumberIsReported() {
        AnalysisFixture f;
        Model& m = f.model();
        // Drops the fixture's column, so one bar with no concrete around it is left. Bars count
        // from 1, so BAR[0] is a filler and NBAR is 1 for a vector of two. The mesh has to be made
        // again because the fixture meshed the old section.
        CLEAR_MODEL(m);
        m.BAR = {TBAR{}, TBAR{0.0, 0.0, 25.0}};
        m.NBAR = 1;
        NullMessages quiet;
        mesh_section(m, read_mesh_size("100"), quiet);
        auto* w = f.form<AnalysisWindow>("Form3");
        click(w, "RunPmAnalysis");
        const auto& shown = f.dialogs.messages;
        QVERIFY(std::find(shown.begin(), shown.end(), kNonFiniteCurveMessage) != shown.end());
        QVERIFY(contains(plot_texts(w), "No curve to plot."));
    }

    // "M with Angle" with 45 runs the curve at -45 and labels the plot so;
    // "Myy" runs at -90.
    void typedAngleIsNegated() {
        AnalysisFixture f;
        auto* w = f.form<AnalysisWindow>(names::kAnalysisWindow);
        struct Case {
            const char* radio;
            const char* typed;
            double angle;
            const char* label;
        };
        // The second case leaves "abc" in the angle box: with "Myy" chosen the run must go through
        // at -90 without reading that box.
        for (const Case& k : {Case{"MWithAngle", "45", -45.0, "Moment angle = -45"},
                              Case{"Myy", "abc", -90.0, "Moment angle = -90"}}) {
            child<QRadioButton>(w, k.radio)->setChecked(true);
            type(w, "MomentAngle", k.typed);
            click(w, "RunPmAnalysis");
            QVERIFY(contains(plot_texts(w), k.label));
            AnalysisWorkingSet ws;
            NullMessages quiet;
            // The same analysis called directly with the negated angle and a fresh working set;
            // the window has to arrive at the same curve from 45.
            const PmCurve expected = RUN_PM_CURVE_ANALYSIS(f.model(), ws, k.angle, quiet);
            QCOMPARE(w->analysis_lines(), GEN_PM_CURVE_TEXT(expected));
            // The text shows only P and M; the moment components show the sign of the angle.
            QCOMPARE(f.window->results().pm->PM_MX, expected.PM_MX);
            QCOMPARE(f.window->results().pm->PM_MY, expected.PM_MY);
        }
    }

    void nonNumberStopsAndKeepsThePreviousResults() {
        AnalysisFixture f;
        auto* w = f.form<AnalysisWindow>(names::kAnalysisWindow);
        click(w, "RunPmAnalysis");
        const QStringList before = text_lines(w);
        // A copy of the image, so it keeps the old pixels if the window draws again.
        const QImage picture = child<PlotPicture>(w, "Picture")->image();

        // The angle box is read only in this mode, so the bad text would go unnoticed under "Myy".
        child<QRadioButton>(w, "MWithAngle")->setChecked(true);
        type(w, "MomentAngle", "4x5");
        click(w, "RunPmAnalysis");
        type(w, "AxialForce", "");
        click(w, "RunMmAnalysis");

        QCOMPARE(f.dialogs.messages, (std::vector<std::string>{"'4x5' is not a valid floating point value",
                                                                "'' is not a valid floating point value"}));
        QCOMPARE(text_lines(w), before);
        QCOMPARE(f.window->results().pm->point_count(), 62);
        // The only M-M run was refused, so there is no result at all, while the P-M result keeps
        // its 62 points.
        QVERIFY(!f.window->results().mm);
        QVERIFY(child<PlotPicture>(w, "Picture")->image() == picture);
    }

    // The picture's "Save Image..." (after a first plot) writes the pixels
    // shown, or the plot as SVG with its axis titles.
    void savesThePlotAsAPicture() {
        AnalysisFixture f;
        auto* w = f.form<AnalysisWindow>(names::kAnalysisWindow);
        auto* picture = child<PlotPicture>(w, "Picture");
        auto* save = picture->findChild<QAction*>("SavePicture");
        QVERIFY(!save->isEnabled());
        click(w, "RunMmAnalysis");
        // The dialogs take these names in turn, one per trigger. They differ only in their
        // extension: the first file must be SVG, the second pixels.
        f.dialogs.file_names = {f.path("mm.svg"), f.path("mm.png")};
        save->trigger();
        save->trigger();
        const std::vector<std::string> texts = svg_texts(f.path("mm.svg"));
        QVERIFY(contains(texts, "Moment Myy[kNm]") && contains(texts, "Moment Mzz[kNm]"));
        // A reloaded PNG can differ in pixel format and colour space; both are matched first so
        // that the comparison is about size and pixels.
        QImage saved = QImage(QString::fromStdString(f.path("mm.png"))).convertToFormat(QImage::Format_RGB32);
        saved.setColorSpace(picture->image().colorSpace());
        QCOMPARE(saved, picture->image());
        QCOMPARE(f.dialogs.filters, (std::vector<std::string>{kPictureFilter, kPictureFilter}));
        QVERIFY(f.dialogs.messages.empty());
    }

    void exportCsvWritesTheTextBox() {
        AnalysisFixture f;
        auto* w = f.form<AnalysisWindow>(names::kAnalysisWindow);
        click(w, "RunMmAnalysis");
        f.dialogs.file_names.push_back(f.path("mm.csv"));
        click(w, "ExportCsv");
        QCOMPARE(f.dialogs.filters.back(), std::string("csv_File|*.csv"));
        const std::string written = file_bytes(f.path("mm.csv"));
        QCOMPARE(written, crlf_joined(text_lines(w)));
        // The M-M columns are set apart by spaces, and the export adds no commas of its own.
        QVERIFY(written.find(',') == std::string::npos);

        click(w, "RunPmAnalysis");
        // No file name stands for a cancelled dialog. The box now holds the P-M text, so a write
        // that happened anyway would change the file.
        f.dialogs.file_names.push_back(std::nullopt);
        click(w, "ExportCsv");
        QCOMPARE(file_bytes(f.path("mm.csv")), written);
    }
};

NUV_UI_TEST(AnalysisWindowTest)

}  // namespace nuv::test

#include "analysis_window_test.moc"
