// Long analyses run on a thread of their own behind a progress dialog; its
// Cancel leaves the model exactly as it was before the command.

#include <QProgressDialog>
#include <QTimer>
#include <cstdio>

#include "analysis_fixture.h"
#include "commands/mesh_size_input.h"
#include "loads/force_table.h"
#include "model/section_file.h"
#include "ui/analysis_window.h"
#include "ui/background_command.h"
#include "ui/load_dialog.h"
#include "ui_test.h"

namespace nuv::test {

namespace {

// The section file at full precision, then what an analysis writes into
// the fibres.
std::string model_state(const Model& m) {
    std::string s = join_lines(SAVE_NUV_SEC_DATA(m, true));
    char line[80];
    for (int i = 1; i <= m.NFIB; ++i) {
        std::snprintf(line, sizeof line, "%.17g %.17g\n", m.FIB[i].EPS, m.FIB[i].STRESS);
        s += line;
    }
    for (int i = 1; i <= m.NCFIB; ++i) s += std::to_string(m.CFIB[i].EPS) + "\n";
    return s;
}

// Clicks the analysis progress dialog's Cancel as soon as it shows.
struct CancelWhenShown {
    QTimer timer;
    bool shown = false;

    CancelWhenShown() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* dialog = qApp->findChild<QProgressDialog*>(kAnalysisProgressDialog);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (!dialog) dialog = w->findChild<QProgressDialog*>(kAnalysisProgressDialog);
            if (!dialog || !dialog->isVisible()) return;
            shown = true;
            QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        });
        timer.start(20);
    }
};

}  // namespace

class CancelTest : public QObject {
    Q_OBJECT

private slots:
    void aCancelledPmRunLeavesTheModelAsItWas() {
        AnalysisFixture f;
        NullMessages quiet;
        mesh_section(f.model(), read_mesh_size("10"), quiet);
        f.model().PM_STEPS = 4000;  // seconds of work
        auto* w = f.form<AnalysisWindow>(names::kAnalysisWindow);
        click(w, "RunMmAnalysis");  // strains of an earlier run in the fibres
        f.dialogs.messages.clear();
        const std::string before = model_state(f.model());
        CancelWhenShown cancel;
        click(w, "RunPmAnalysis");
        QVERIFY(cancel.shown);
        QCOMPARE(model_state(f.model()), before);
        QCOMPARE(f.dialogs.messages, std::vector<std::string>{Cancelled().what()});
        QVERIFY(!f.window->results().pm);
    }

    void aCancelledCheckLeavesTheModelAsItWas() {
        AnalysisFixture f;
        NullMessages quiet;
        mesh_section(f.model(), read_mesh_size("10"), quiet);  // seconds of work
        TextLines loads{"No,LoadComb,P,Mx,My"};
        for (int i = 1; i <= 30000; ++i)
            loads.push_back(std::to_string(i) + ",C" + std::to_string(i) + "," + std::to_string(-(i % 5000)) + "," +
                            std::to_string(i % 700) + "," + std::to_string((i * 7) % 500));
        LOAD_FORCE_CSV_FILE(f.model(), loads, UnitSystem::KilonewtonMetre);
        f.window->run(names::kLoadTool);
        auto* dialog = f.form<LoadDialog>(names::kLoadWindow);
        const std::string before = model_state(f.model());
        CancelWhenShown cancel;
        click(dialog, "CheckMember");
        QVERIFY(cancel.shown);
        QCOMPARE(model_state(f.model()), before);
        QVERIFY(!f.window->results().check);
    }
};

NUV_UI_TEST(CancelTest)

}  // namespace nuv::test

#include "cancel_test.moc"
