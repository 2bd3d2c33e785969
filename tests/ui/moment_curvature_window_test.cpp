// The moment-curvature window: a run on the default column, its export,
// and a step count that is not an integer.

#include <QComboBox>
#include <QLineEdit>

#include "analysis_fixture.h"
#include "ui/moment_curvature_window.h"
#include "ui/object_names.h"
#include "ui_test.h"

namespace nuv::test {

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
        QCOMPARE(lines.size(), 22);
        QCOMPARE(lines[0], QString("   Moment_M,  Curvature,"));
        QCOMPARE(lines[1], QString("      0.000,  0.0000E+000,"));
        QVERIFY(contains(plot_texts(w), "M-Phi Curve"));
        QVERIFY(contains(plot_texts(w), "Moment angle = 0"));
        QVERIFY(red_pixels(w) > 100);

        f.dialogs.file_names.push_back(f.path("mphi.csv"));
        click(w, "ExportCsv");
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
        QVERIFY(!w->findChild<QLineEdit*>("MaxCompStrain")->isEnabled());
        type(w, "UltimateStrain", "0.12");
        click(w, "RunMPhiAnalysis");
        QVERIFY2(f.dialogs.messages.empty(), f.dialogs.messages.empty() ? "" : f.dialogs.messages[0].c_str());
        QVERIFY(f.window->results().m_phi_failure);
        const ConfinedLawOptions& ran = f.window->results().m_phi_failure->settings.laws;
        QCOMPARE(ran.ultimate_strain.value_or(0.0), 0.12);
        QVERIFY(!ran.hardening_strain && !ran.ultimate_ratio);  // left blank: each grade's own
        const QStringList lines = text_lines(w);
        QCOMPARE(lines[0], QString("M-Phi to failure, confined laws"));
        QVERIFY(lines.filter("Curvature ductility phi_u/phi_y: ").size() == 1);
        QCOMPARE(lines.size(), int(lines.indexOf("") + 1 + 1 + 21));  // the table: a header, steps 0 to 20
        QVERIFY(contains(plot_texts(w), "M-Phi Curve to Failure"));
        QVERIFY(contains(plot_texts(w), "Y'"));
        QVERIFY(contains(plot_texts(w), "U"));
        QVERIFY(red_pixels(w) > 100);
        QVERIFY(!f.window->results().m_phi);

        type(w, "SpallingStrain", "0.003");
        click(w, "RunMPhiAnalysis");
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        QCOMPARE(f.dialogs.messages[0], std::string("Confined laws: the spalling strain must be above 2 eps_co = 0.004."));
    }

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
            QVERIFY2(f.dialogs.messages[0].rfind(c.message_start, 0) == 0, f.dialogs.messages[0].c_str());
            QVERIFY(text_lines(w).isEmpty());
            QVERIFY(!f.window->results().m_phi);
        }
    }
};

NUV_UI_TEST(MomentCurvatureWindowTest)

}  // namespace nuv::test

#include "moment_curvature_window_test.moc"
