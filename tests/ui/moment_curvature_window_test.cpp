// The moment-curvature window: a run on the default column, its export,
// a step count that is not an integer, the run to failure at any axis
// angle and its printed report.

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <sstream>

#include "analysis_fixture.h"
#include "command_mphi_confined.h"
#include "exchange/show_table.h"
#include "ui/moment_curvature_window.h"
#include "ui/object_names.h"
#include "ui_test.h"

namespace nuv::test {

// Drives the moment-curvature window by object name: boxes are typed into, buttons clicked, and
// the outcome is read from the text box, the plot, the recorded dialogs and the main window's
// results. The law selector decides where a run lands: the design laws fill `m_phi`, the confined
// laws fill `m_phi_failure`. File dialogs take their answers from a queue, so a path is pushed
// before the click that asks for it. Messages pile up in the fixture until a test clears them,
// which is why several checks compare the whole list.
class MomentCurvatureWindowTest : public QObject {
    Q_OBJECT

private slots:
    void runFillsTheTextBoxAndThePlot() {
        AnalysisFixture f;
        f.window->run(names::kMomentCurvatureTool);
        auto* w = f.form<MomentCurvatureWindow>(names::kMomentCurvatureWindow);
        QVERIFY(w && w->isVisible());
        click(w, "RunMPhiAnalysis");
        const QStringList lines = text_lines(w);
        // One header line and 21 rows; the row at zero moment and zero curvature is the first of
        // them.
        QCOMPARE(lines.size(), 22);
        QCOMPARE(lines[0], QString("   Moment_M,  Curvature,"));
        QCOMPARE(lines[1], QString("      0.000,  0.0000E+000,"));
        QVERIFY(contains(plot_texts(w), "M-Phi Curve"));
        QVERIFY(contains(plot_texts(w), "Moment angle = 0"));
        // The labels checked above could be there without a curve, so a count of red pixels shows
        // that something was plotted.
        QVERIFY(red_pixels(w) > 100);

        f.dialogs.file_names.push_back(f.path("mphi.csv"));
        click(w, "ExportCsv");
        // The export is compared byte for byte with the text box, lines ended by CR LF, so a
        // change to the number format or the line ends shows up here.
        QCOMPARE(file_bytes(f.path("mphi.csv")), crlf_joined(lines));
        QVERIFY(f.dialogs.messages.empty());
    }

    void theConfinedLawsRunToFailureAndMarkThePlot() {
        AnalysisFixture f;
        f.model().TRANSVERSE = {TransverseKind::kHoops, 12.0, 100.0, 500.0, 4, 4};
        auto* w = f.form<MomentCurvatureWindow>(names::kMomentCurvatureWindow);
        auto* laws = w->findChild<QComboBox*>("MPhiLaws");
        QVERIFY(laws);
        laws->setCurrentIndex(1);
        // Choosing the confined laws disables this box at once, before any run.
        QVERIFY(!w->findChild<QLineEdit*>("MaxCompStrain")->isEnabled());
        type(w, "UltimateStrain", "0.12");
        click(w, "RunMPhiAnalysis");
        // The description may be evaluated even when the check passes, so the conditional keeps
        // `messages[0]` from being read on an empty list.
        QVERIFY2(f.dialogs.messages.empty(), f.dialogs.messages.empty() ? "" : f.dialogs.messages[0].c_str());
        // QVERIFY leaves the test on failure, which protects the dereference on the next line.
        QVERIFY(f.window->results().m_phi_failure);
        const ConfinedLawOptions& ran = f.window->results().m_phi_failure->settings.laws;
        // An unset strain becomes 0.0 here and fails the comparison, where reading the empty
        // optional directly would be undefined.
        QCOMPARE(ran.ultimate_strain.value_or(0.0), 0.12);
        QVERIFY(!ran.hardening_strain && !ran.ultimate_ratio);  // left blank: each grade's own
        const QStringList lines = text_lines(w);
        QCOMPARE(lines[0], QString("M-Phi to failure, confined laws"));
        QVERIFY(lines.filter("Curvature ductility phi_u/phi_y: ").size() == 1);
        // The summary above the table varies in length, so the count starts from the first blank
        // line. With the blank at index 10, the total is 10 + 1 lines, 1 header and 21 rows: 33.
        QCOMPARE(lines.size(), int(lines.indexOf("") + 1 + 1 + 21));  // the table: a header, steps 0 to 20
        QVERIFY(contains(plot_texts(w), "M-Phi Curve to Failure"));
        QVERIFY(contains(plot_texts(w), "Y'"));
        QVERIFY(contains(plot_texts(w), "U"));
        QVERIFY(red_pixels(w) > 100);
        // A run to failure leaves the design-law result unset, so the two kinds of result are not
        // mixed up.
        QVERIFY(!f.window->results().m_phi);

        // 0.003 lies below the limit of 0.004 that the message quotes, so the run is refused with
        // exactly one message.
        type(w, "SpallingStrain", "0.003");
        click(w, "RunMPhiAnalysis");
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        QCOMPARE(f.dialogs.messages[0], std::string("Confined laws: the spalling strain must be above 2 eps_co = 0.004."));
    }

    // Each case gets a fresh fixture, so the message count starts at zero and no earlier result
    // can hide a run that went ahead.
    void inputsTheRunCannotTakeStopItBeforeAnyStep() {
        struct Case {
            const char* box;
            const char* typed;
            std::string message_start;
        };
        const Case cases[] = {
            {"NumOfSteps", "2.5", "'2.5' is not a valid integer value"},
            // Beyond the squash load every step would fail to converge.
            {"AxialForce", "50000", "Axial Force (kN) 50000 is outside what the section can carry: from -"},
        };
        for (const Case& c : cases) {
            AnalysisFixture f;
            auto* w = f.form<MomentCurvatureWindow>(names::kMomentCurvatureWindow);
            type(w, c.box, c.typed);
            click(w, "RunMPhiAnalysis");
            QCOMPARE(f.dialogs.messages.size(), size_t(1));
            // `rfind` with position 0 can match at the start alone, which makes this a prefix
            // test. The axial force message continues with computed limits that the case does not
            // spell out.
            QVERIFY2(f.dialogs.messages[0].rfind(c.message_start, 0) == 0, f.dialogs.messages[0].c_str());
            QVERIFY(text_lines(w).isEmpty());
            QVERIFY(!f.window->results().m_phi);
        }
    }

    // The window's run at a typed angle is the command line's at that angle,
    // point for point and line for line.
    void theRunToFailureTakesAnyAxisAngleAsTheCommandLineDoes() {
        AnalysisFixture f;
        f.model().TRANSVERSE = {TransverseKind::kHoops, 12.0, 100.0, 500.0, 4, 4};
        auto* w = f.form<MomentCurvatureWindow>(names::kMomentCurvatureWindow);
        auto* at_angle = child<QRadioButton>(w, "AtAngle");
        QVERIFY(!at_angle->isEnabled());  // the design laws run about X or Y only
        w->findChild<QComboBox*>("MPhiLaws")->setCurrentIndex(1);
        // Two steps unlock the angle: the confined laws enable the radio button, and the box stays
        // disabled until that button is checked.
        QVERIFY(at_angle->isEnabled() && !child<QLineEdit>(w, "AxisAngle")->isEnabled());
        at_angle->setChecked(true);
        QVERIFY(child<QLineEdit>(w, "AxisAngle")->isEnabled());
        type(w, "AxisAngle", "30");
        type(w, "AxialForce", "2000");
        click(w, "RunMPhiAnalysis");
        QVERIFY2(f.dialogs.messages.empty(), f.dialogs.messages.empty() ? "" : f.dialogs.messages[0].c_str());
        const FailureCurve shown = *f.window->results().m_phi_failure;
        QCOMPARE(shown.settings.direction.angle_deg, 30.0);

        std::ostringstream out, err;
        cli::CommandContext ctx{{"--angle", "30", "--axial", "2000", "shown"}, out, err, "mphi"};
        // The command gets the very model the window used, hoops included, so angle and axial
        // force are the inputs that must be given twice.
        ctx.section = &f.model();
        QCOMPARE(cli::run_mphi_confined(ctx), cli::kExitOk);
        const FailureCurve& command = *ctx.results.m_phi_failure;
        // Equal sizes are checked first because the loop indexes both lists with one counter.
        QCOMPARE(shown.points.size(), command.points.size());
        for (size_t i = 0; i < shown.points.size(); ++i) {
            QCOMPARE(shown.points[i].phi, command.points[i].phi);
            QCOMPARE(shown.points[i].M, command.points[i].M);
        }
        QCOMPARE(shown.ideal.Mn, command.ideal.Mn);
        // `join` puts no newline after the last line while the command's output ends with one, so
        // it is added before comparing.
        QCOMPARE(text_lines(w).join('\n') + '\n', QString::fromStdString(out.str()));

        // A wrong angle stops the run with the box named; the last run stays.
        for (const char* typed : {"30deg", ""}) {
            // The comparison below is with a one-element list, so the message of the previous
            // round has to go first.
            f.dialogs.messages.clear();
            type(w, "AxisAngle", typed);
            click(w, "RunMPhiAnalysis");
            QCOMPARE(f.dialogs.messages, std::vector<std::string>{std::string(kAxisAngleCaption) + ": '" + typed +
                                                                  "' is not a valid floating point value"});
            QCOMPARE(f.window->results().m_phi_failure->settings.direction.angle_deg, 30.0);
        }
        // Back to the design laws the axis falls back to X.
        w->findChild<QComboBox*>("MPhiLaws")->setCurrentIndex(0);
        QVERIFY(!at_angle->isChecked() && child<QRadioButton>(w, "MxxAboutX")->isChecked());
    }

    // "Print Report" prints the run to failure the window showed: its
    // values and points, read back from the PDF.
    void printReportPrintsTheRunToFailure() {
        AnalysisFixture f;
        f.model().TRANSVERSE = {TransverseKind::kHoops, 12.0, 100.0, 500.0, 4, 4};
        auto* w = f.form<MomentCurvatureWindow>(names::kMomentCurvatureWindow);
        QVERIFY(!child<QPushButton>(w, "PrintMPhiReport")->isEnabled());
        w->findChild<QComboBox*>("MPhiLaws")->setCurrentIndex(1);
        // The button is enabled now, but nothing has run yet: the click gives a message, and the
        // empty filter list below shows that no file dialog was opened.
        click(w, "PrintMPhiReport");
        QCOMPARE(f.dialogs.messages, std::vector<std::string>{kNoFailureRunMessage});
        QVERIFY(f.dialogs.filters.empty());

        f.dialogs.messages.clear();
        click(w, "RunMPhiAnalysis");
        const std::string pdf = f.path("mphi.pdf");
        f.dialogs.file_names.push_back(pdf);
        click(w, "PrintMPhiReport");
        QVERIFY(f.dialogs.messages.empty());
        QVERIFY(pdf_info(pdf).contains("Title:           Untitled - mphi report\n"));
        const QString printed = pdf_text(pdf);
        const QStringList values =
            text_lines(w).filter(QRegularExpression("^(Nominal moment|Curvature ductility|Ultimate \\(|First yield)"));
        // Without this count the loop below would pass on an empty or shortened list. The four
        // patterns must each pick out their line.
        QCOMPARE(values.size(), 4);
        for (const QString& line : values) QVERIFY2(printed.contains(line), qPrintable(line));
        QVERIFY(printed.contains("Page 1 of 1"));
        // The row of step 20 is the table's last, so finding it shows that the points were printed
        // to the end.
        QVERIFY(printed.contains("   20,"));
    }
};

NUV_UI_TEST(MomentCurvatureWindowTest)

}  // namespace nuv::test

#include "moment_curvature_window_test.moc"
