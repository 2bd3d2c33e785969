// What is analysed is the section on screen: an edit leaves the mesh out of
// date (shown as such) and the next analysis cuts it again; opening a file
// gives exactly that file, and a file that is refused keeps the section.

#include <QFile>
#include <fstream>

#include "analysis/interaction_curves.h"
#include "analysis_fixture.h"
#include "commands/mesh_size_input.h"
#include "loads/force_table.h"
#include "model/mesh_revision.h"
#include "model/rebar_edits.h"
#include "model/section_file.h"
#include "reports/section_drawing.h"
#include "ui/analysis_window.h"
#include "ui/object_names.h"
#include "ui_test.h"

namespace nuv::test {

namespace {

// Drives the main window through edits, undo and file opening, then checks the model against one
// prepared on its own. Each test starts from a new AnalysisFixture, whose mesh is current until a
// command changes the section. Comparing whole sections goes through their saved text, so a
// difference in any saved value shows as a difference of two strings.
std::string section_text(const Model& m) { return join_lines(SAVE_NUV_SEC_DATA(m, true)); }

}  // namespace

class CurrentMeshTest : public QObject {
    Q_OBJECT

private slots:
    // The section on screen and a separately meshed copy must give the same fibres and the same
    // curve, which holds only if the analysis command cuts the mesh again before it runs.
    void anEditedSectionIsMeshedAgainBeforeItIsAnalysed() {
        AnalysisFixture f;
        Model& m = f.model();
        for (int bar : {1, 2, 3}) m.SEL_BAR.add(bar);
        f.window->run(names::kDeleteRebarsButton);
        QCOMPARE(m.NBAR, 9);
        QVERIFY(mesh_is_stale(m, m));
        QCOMPARE(f.window->status_text(2, MainWindow::kMeshStatePanel).toStdString(), std::string(kStaleMeshNote));

        // What the section as it stands gives, meshed afresh.
        Model fresh = m;
        NullMessages quiet;
        // The copy is cut at the mesh size text carried by the model itself; any other size would
        // give another fibre count and the comparison with the window's mesh would mean nothing.
        mesh_section(fresh, read_mesh_size(fresh.MESH_SIZE_TEXT), quiet);
        AnalysisWorkingSet ws;
        const PmCurve expected = RUN_PM_CURVE_ANALYSIS(fresh, ws, 0.0, quiet);

        auto* w = f.form<AnalysisWindow>(names::kAnalysisWindow);
        click(w, "RunPmAnalysis");
        QVERIFY(!mesh_is_stale(m, m));
        QCOMPARE(m.NFIB, fresh.NFIB);
        QCOMPARE(f.window->results().pm->PM_P[1], expected.PM_P[1]);
        // Comparing the whole list also proves that the new mesh was announced once and that
        // nothing else was reported.
        QCOMPARE(f.dialogs.messages, std::vector<std::string>{meshed_again_note(m, m)});
        QCOMPARE(f.window->status_text(2, MainWindow::kMeshStatePanel), QString());
    }

    // Undo back to the state the mesh was cut from makes it current again,
    // without cutting it.
    void undoBackToTheMeshedSectionMakesItsMeshCurrent() {
        AnalysisFixture f;
        Model& m = f.model();
        const std::vector<TFIB> fibres = m.FIB;
        m.SEL_BAR.add(1);
        f.window->run(names::kDeleteRebarsButton);
        QVERIFY(mesh_is_stale(m, m));
        f.window->undo();
        QVERIFY(!mesh_is_stale(m, m));
        QCOMPARE(m.FIB.size(), fibres.size());
    }

    // The first file brings a load, and the test adds a mesh and a picked bar, so that leftovers
    // of the old section would be noticed when the second file opens.
    void openingAFileGivesExactlyThatFile() {
        AnalysisFixture f;
        const std::string with_loads = f.path("a.sec"), without_loads = f.path("b.sec");
        Model a;
        build_default_rectangle_column(a);
        LOAD_FORCE_CSV_FILE(a, {"No,LoadComb,P,Mx,My", "1,DL,-1000,20,30"}, UnitSystem::KilonewtonMetre);
        save_section_file(a, with_loads);
        Model b;
        build_typical_section(b, typical_section_defaults());
        save_section_file(b, without_loads);

        f.window->open_section(QString::fromStdString(with_loads));
        QCOMPARE(f.model().NFORCE, 1);
        NullMessages quiet;
        mesh_section(f.model(), read_mesh_size("100"), quiet);
        f.model().SEL_BAR.add(2);
        f.window->open_section(QString::fromStdString(without_loads));
        Model expected;
        load_section_file(expected, without_loads);
        QCOMPARE(section_text(f.model()), section_text(expected));
        QCOMPARE(f.model().NFORCE, 0);
        QCOMPARE(f.model().NFIB, 0);
        QCOMPARE(f.model().SEL_BAR.count, 0);
        QVERIFY(!f.window->results().pm && !f.window->results().check);
    }

    void aRefusedFileKeepsTheOpenSection() {
        AnalysisFixture f;
        const std::string before = section_text(f.model());
        const int fibres = f.model().NFIB;
        const std::string bad = f.path("bad.sec");
        // The temporary stream is destroyed at the end of this statement, which closes the file
        // before the window reads it.
        std::ofstream(bad) << "REBAR START\r\nNBAR,1\r\nBAR,1,0,0,abc\r\nREBAR END\r\n";
        f.window->open_section(QString::fromStdString(bad));
        QCOMPARE(section_text(f.model()), before);
        QCOMPARE(f.model().NFIB, fibres);
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        // The title must not name a file whose section was not taken over.
        QCOMPARE(f.window->windowTitle().contains("bad.sec"), false);
    }
};

NUV_UI_TEST(CurrentMeshTest)

}  // namespace nuv::test

#include "current_mesh_test.moc"
