// The settings windows: "Display Setting" changes what the section drawing
// shows, "General Setting " the step counts and the design code that the
// next P-M run and its plot use, "Assign Meshes Material Type" and "Mesh
// Material Setting" the kinds and entries of the fibres.

#include <QCheckBox>
#include <QComboBox>

#include "analysis_fixture.h"
#include "reports/section_drawing.h"
#include "ui/display_setting_window.h"
#include "ui/general_setting_window.h"
#include "ui/mesh_material_window.h"
#include "ui/mesh_type_window.h"
#include "ui/object_names.h"
#include "ui_test.h"

namespace nuv::test {

namespace {

int ellipses(const Model& m) {
    RecordingCanvas canvas(800, 600);
    DRAW_STRU(m, canvas);
    int n = 0;
    for (const auto& call : canvas.calls) n += call.kind == CanvasCall::Kind::Ellipse;
    return n;
}

}  // namespace

class SettingsWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void displaySettingTurnsTheBarsOff() {
        WindowFixture f;
        f.build_section();
        Model& m = f.model();
        m.MESH_COLOR_MODE = 1;
        f.window->run(names::kDisplaySettingTool);
        auto* w = qobject_cast<DisplaySettingWindow*>(f.window->windows().find(names::kDisplaySettingWindow));
        QVERIFY(w && w->isVisible());
        QVERIFY(w->check_box(2)->isChecked());
        QCOMPARE(w->colour_mode_list()->currentText(), QString("Material Name"));

        const int with_bars = ellipses(m);
        w->check_box(2)->click();
        QVERIFY(!m.DISP_FLAG[2]);
        QVERIFY(m.DISP_FLAG[1] && m.DISP_FLAG[6]);
        QCOMPARE(ellipses(m), with_bars - 4);  // the four bars are gone
        w->colour_mode_list()->setCurrentIndex(0);
        QCOMPARE(m.MESH_COLOR_MODE, 0);
        click(w, "Button1");
        QVERIFY(!w->isVisible());
    }

    void generalSettingRefusesAndThenSetsTheNextRun() {
        AnalysisFixture f;
        Model& m = f.model();
        f.window->run(names::kGeneralSettingTool);
        auto* w = f.form<GeneralSettingWindow>(names::kGeneralSettingWindow);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString("General Setting "));
        QCOMPARE(w->pm_steps_box()->text(), QString("30"));
        QCOMPARE(w->mm_steps_box()->text(), QString("24"));

        // Each refusal is shown; the window stays open and nothing changes,
        // not even the first box when only the second is wrong.
        const std::pair<const char*, const char*> refused[] = {{"4", "x"}, {"1", "24"}, {"4", "0"}};
        for (const auto& [pm, mm] : refused) {
            type(w, "Edit1", pm);
            type(w, "Edit2", mm);
            w->design_code_list()->setCurrentIndex(1);
            click(w, "Okay");
            QVERIFY(w->isVisible());
            QCOMPARE(m.PM_STEPS, 30);
            QCOMPARE(m.MM_STEPS, 24);
            QCOMPARE(m.DESIGN_CODE, 0);
        }
        QCOMPARE(f.dialogs.messages, std::vector<std::string>({"'x' is not a valid integer value",
                                                                "P-M Analysis Axial Force Num of Steps must be at least 2",
                                                                "Myy-Mzz Analysis Angle Num of Steps must be at least 1"}));
        f.dialogs.messages.clear();

        type(w, "Edit1", "4");
        type(w, "Edit2", "6");
        click(w, "Okay");
        QVERIFY(!w->isVisible());
        QCOMPARE(m.PM_STEPS, 4);
        QCOMPARE(m.MM_STEPS, 6);
        QCOMPARE(m.DESIGN_CODE, 1);
        RecordingCanvas banner(800, 600);
        DRAW_STRU(m, banner);
        QVERIFY(contains(banner.texts(), "BS-8110"));

        // The next P-M run has 2 x 4 + 2 points and its plot names the code.
        f.window->run(names::kAnalysisButton);
        auto* analysis = f.form(names::kAnalysisWindow);
        click(analysis, "RunPmAnalysis");
        QCOMPARE(text_lines(analysis).size(), 1 + 10);
        QVERIFY(contains(plot_texts(analysis), "P-M Curve [BS-8110]"));

        // Shown again: the boxes show the model, the list keeps its place.
        f.window->run(names::kGeneralSettingItem);
        QCOMPARE(w->pm_steps_box()->text(), QString("4"));
        QCOMPARE(w->design_code_list()->currentText(), QString("BS-8110"));
    }

    void meshTypeAssignsTheKindToTheSelectedFibres() {
        WindowFixture f;
        f.build_section();
        Model& m = f.model();
        for (const int i : {2, 3, 5}) m.SEL_MESH.add(i);
        f.window->run(names::kAssignMeshTypeButton);
        auto* w = qobject_cast<MeshTypeWindow*>(f.window->windows().find(names::kMeshTypeWindow));
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->kind_list()->currentText(), QString("Confined Concrete"));
        w->kind_list()->setCurrentIndex(2);
        click(w, "AssignMaterialType");
        QVERIFY(!w->isVisible());
        for (const int i : {2, 3, 5}) {
            QCOMPARE(m.FIB[i].TY, int(kCoverConcrete));
            QCOMPARE(m.FIB[i].MAT, 1);
        }
        QCOMPARE(m.FIB[1].TY, int(kCoreConcrete));
        QCOMPARE(m.SEL_MESH.count, 0);

        // Opened with a cover fibre first, the list shows its kind.
        m.SEL_MESH.add(3);
        f.window->run(names::kAssignMeshTypeButton);
        QCOMPARE(w->kind_list()->currentText(), QString("Unconfined Concrete"));
    }

    void meshMaterialSetsEveryFibreOfEachKind() {
        WindowFixture f;
        f.build_section();
        Model& m = f.model();
        m.FIB[4].TY = kCoverConcrete;
        f.window->run(names::kAssignMeshMaterialButton);
        auto* w = qobject_cast<MeshMaterialWindow*>(f.window->windows().find(names::kMeshMaterialWindow));
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->list(1)->count(), 17);
        QCOMPARE(w->list(3)->count(), 5);
        QCOMPARE(w->list(2)->currentIndex(), 0);
        w->list(1)->setCurrentIndex(2);
        click(w, "AssignMaterial");
        QVERIFY(w->isVisible());
        for (const int i : {1, 2, 3, 5}) QCOMPARE(m.FIB[i].MAT, 3);
        QCOMPARE(m.FIB[4].MAT, 1);

        // A shortened table lists only what it holds.
        m.NSTEELMAT = 2;
        w->close();
        f.window->run(names::kAssignMeshMaterialButton);
        QCOMPARE(w->list(4)->count(), 2);
        QVERIFY(f.dialogs.messages.empty());
    }
};

NUV_UI_TEST(SettingsWindowsTest)

}  // namespace nuv::test

#include "settings_windows_test.moc"
