// Open, Save and mesh a section from the main window.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "builders/composite_section.h"
#include "common/text_file.h"
#include "ui/object_names.h"
#include "ui_test.h"
#include "window_fixture.h"

namespace nuv::test {

namespace {

// Runs the file and mesh commands of the main window and checks the model, the boxes, the status
// panels and the messages afterwards. Section files come from a sample column, either as it is or
// altered by a helper that writes a copy into a temporary directory. File names and answers to
// questions are queued in the fixture's dialogs before the command that asks for them, and are
// used up in order.
const std::string kColumn = std::string(NUV_TEST_DATA_DIR) + "/default_rectangle_column.sec";

// The sample column with other grade choices and mesh size, or with one
// line replaced.
std::string column_file(const QTemporaryDir& dir, const std::string& name, const std::string& from = {},
                        const std::string& to = {}) {
    TextLines lines = read_text_file(kColumn);
    for (std::string& line : lines) {
        if (line == "USE_CONC,0") line = "USE_CONC,2";
        if (line == "MESH_SIZE,100") line = "MESH_SIZE,50";
        // Compared after the two replacements above, so a line they have changed no longer matches
        // its old text: "MESH_SIZE,100" finds nothing here, as it already reads 50.
        if (!from.empty() && line == from) line = to;
    }
    const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
    write_text_file(path, lines);
    return path;
}

QString box_text(MainWindow& w, const char* name) { return w.findChild<QLineEdit*>(name)->text(); }

}  // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void openAndMeshASection() {
        QTemporaryDir dir;
        WindowFixture f;
        MainWindow& w = *f.window;
        Model& m = f.model();
        f.dialogs.file_names = {column_file(dir, "column.sec")};
        w.run(names::kOpenSectionItem);
        QCOMPARE(f.dialogs.filters, std::vector<std::string>({"SectionModel|*.sec"}));
        QVERIFY(f.dialogs.messages.empty());
        QCOMPARE(w.status_text(1, 5), QString("8"));
        QCOMPARE(w.status_text(1, 7), QString("12"));
        // This panel shows the number of fibres, zero until the section is meshed below.
        QCOMPARE(w.status_text(1, 3), QString("0"));
        QCOMPARE(w.findChild<QComboBox*>(names::kConcreteGradeList)->currentText(), QString("C30"));
        QCOMPARE(box_text(w, names::kMeshSizeBox), QString("50"));
        const Viewport v = f.view()->viewport();
        // The section is 800 wide and 1000 high and may fill 0.6 of the view; the smaller ratio is
        // taken so that both directions fit. A view of 500 by 500 gives 0.3 by height and 0.375 by
        // width, so the scale is 0.3.
        QCOMPARE(m.VIEW_SCALE, std::min(0.6 * v.height / 1000, 0.6 * v.width / 800));

        w.run(names::kMeshButton);
        QVERIFY(m.NFIB > m.NBAR);
        // Finds the first core concrete fibre. The search has no upper limit and relies on the
        // mesh holding at least one.
        int core = 1;
        while (m.FIB[core].TY != kCoreConcrete) ++core;
        // The file's USE_CONC,2 counts grades from 0 and the fibre's material counts from 1, so
        // the third grade is 2 in one and 3 in the other.
        QCOMPARE(m.FIB[core].MAT, 3);  // C30 chosen by the file
        QCOMPARE(w.status_text(1, 3), QString::number(m.NFIB));
        double bars = 0;
        // Uses 3.14 and not a closer pi because the box is compared to the whole mm2: twelve bars
        // of 25 mm give 5887.5 this way but about 5890.5 with pi.
        for (int i = 1; i <= m.NBAR; ++i) bars += 3.14 * m.BAR[i].DB * m.BAR[i].DB / 4;
        QCOMPARE(box_text(w, names::kSectionAreaBox), QString("800000"));
        QCOMPARE(box_text(w, names::kRebarAreaBox), QString::number(bars, 'f', 0));
        QCOMPARE(box_text(w, names::kSteelAreaBox), QString("0"));
        QCOMPARE(box_text(w, names::kRebarRatioBox), QString::number(bars / 800000 * 100, 'f', 2));
        QCOMPARE(box_text(w, names::kSteelRatioBox), QString("0.00"));
    }

    void refusedFileLeavesModelAndDrawing() {
        QTemporaryDir dir;
        WindowFixture f;
        f.build_section();
        Model& m = f.model();
        const QImage before = f.view()->picture();
        const std::string bad = column_file(dir, "bad.sec", "PT,3,0.00000,500.00000", "PT,3,zero,500.00000");
        // A name the open dialog takes but that cannot be read: a folder.
        QDir(dir.path()).mkdir("folder.sec");
        // One name for each round of the loop. The third open finds the list used up, which counts
        // as a cancelled dialog.
        f.dialogs.file_names = {bad, std::string(dir.filePath("folder.sec").toStdString())};
        for (int attempt = 0; attempt < 2; ++attempt) {
            f.window->run(names::kOpenSectionTool);
            QCOMPARE(f.dialogs.messages.size(), size_t(attempt + 1));
            QCOMPARE(m.CONC_POLY.NPOINT, 4);
            QCOMPARE(m.NBAR, 4);
            QCOMPARE(m.NSTEELSEC, 1);
            // The bad file chooses another grade than C20, so a file taken over in part would show
            // in this list.
            QCOMPARE(f.window->findChild<QComboBox*>(names::kConcreteGradeList)->currentText(), QString("C20"));
            QCOMPARE(f.view()->picture(), before);
        }
        // The message quotes the text that could not be read, so the user can find it in the file.
        QVERIFY(QString::fromStdString(f.dialogs.messages[0]).contains("zero"));
        f.window->run(names::kOpenSectionTool);  // cancelled: nothing
        QCOMPARE(f.dialogs.messages.size(), size_t(2));
    }

    void saveWritesTheChosenFileAndReadsBack() {
        QTemporaryDir dir;
        WindowFixture f;
        f.build_section();
        const std::string path = dir.filePath("saved").toStdString();  // no extension added
        f.dialogs.file_names = {path};
        f.window->run(names::kSaveSectionItem);
        const TextLines saved = read_text_file(path);
        QCOMPARE(saved.front(), std::string("GEN START"));

        // The answer to the question that the New command asks.
        f.dialogs.answers = {true};
        f.window->run(names::kNewSectionTool);
        // The section has to be empty at this point, or the values checked after opening could be
        // left over from before the save.
        QCOMPARE(f.model().NBAR, 0);
        f.dialogs.file_names = {path};
        f.window->run(names::kOpenSectionTool);
        QCOMPARE(f.model().NBAR, 4);
        QCOMPARE(f.model().NSTEELSEC, 1);
        QCOMPARE(f.model().BAR[3].X, 250.0);
    }

    void badMeshSizeIsReportedOnceAndKeepsTheMesh() {
        WindowFixture f;
        f.build_section();
        auto* mesh_size = f.window->findChild<QLineEdit*>(names::kMeshSizeBox);
        mesh_size->setText("abc");
        f.window->run(names::kMeshTool);
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        // Five is the number of fibres that build_section leaves in the model, so the refused size
        // has not touched them.
        QCOMPARE(f.model().NFIB, 5);
    }

    void meshWhoseFibresMissTheSteelAreaWarns() {
        WindowFixture f;
        build_composite_section(f.model(), composite_section_defaults(kRectCft));
        auto* mesh_size = f.window->findChild<QLineEdit*>(names::kMeshSizeBox);
        mesh_size->setText("100");
        f.window->run(names::kMeshButton);
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        const QString warning = QString::fromStdString(f.dialogs.messages[0]);
        // The percentage is the fibres' shortfall against the polygons: (58025 - 80000) / 80000 is
        // -27.5 %.
        QVERIFY2(warning.startsWith("At Mesh Size 100 the fibres miss the section's areas:\n"
                                    "Structural steel: fibres 58025 mm2, polygons 80000 mm2 (-27.5 %)"),
                 qPrintable(warning));
        QVERIFY(warning.endsWith("A Mesh Size of 50 keeps every kind within 2 %."));
        // The properties keep the fibres' own areas.
        QCOMPARE(box_text(*f.window, names::kSteelAreaBox), QString("58025"));

        // Follows the warning's own advice: at 50 the steel area is met and the message count
        // stays at one.
        mesh_size->setText("50");
        f.window->run(names::kMeshButton);
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        QCOMPARE(box_text(*f.window, names::kSteelAreaBox), QString("80000"));
    }

    void conformingMeshBoxChoosesTheMesherAndShowsTheSectionsChoice() {
        QTemporaryDir dir;
        WindowFixture f;
        build_composite_section(f.model(), composite_section_defaults(kRectCft));
        f.window->findChild<QLineEdit*>(names::kMeshSizeBox)->setText("100");
        auto* conforming = f.window->findChild<QCheckBox*>(names::kConformingMeshBox);
        QVERIFY(conforming);
        QVERIFY(!conforming->isChecked());
        QTest::mouseClick(conforming, Qt::LeftButton);
        QCOMPARE(f.model().MESHER, Mesher::kConforming);
        f.window->run(names::kMeshButton);
        QCOMPARE(f.dialogs.messages.size(), size_t(0));  // no area warning
        // The same section at the same size gave 58025 and a warning with the grid mesher; the
        // conforming one meets the full steel area.
        QCOMPARE(box_text(*f.window, names::kSteelAreaBox), QString("80000"));

        // The section file keeps the choice; an older file shows the grid mesher.
        const std::string path = dir.filePath("cft.sec").toStdString();
        // The first name goes to the save and the other two to the opens, so the box must switch
        // off for the sample column and on again for the saved file.
        f.dialogs.file_names = {path, kColumn, path};
        f.window->run(names::kSaveSectionTool);
        f.window->run(names::kOpenSectionTool);
        QVERIFY(!conforming->isChecked());
        QCOMPARE(f.model().MESHER, Mesher::kGrid);
        f.window->run(names::kOpenSectionTool);
        QVERIFY(conforming->isChecked());
        QCOMPARE(f.model().MESHER, Mesher::kConforming);
    }

    void cancelledMeshKeepsThePreviousMesh() {
        WindowFixture f;
        f.build_section();
        f.window->run(names::kMeshButton);
        f.dialogs.messages.clear();  // the coarse mesh's area warning
        // Taken after the first mesh, as these are the values that the cancelled run must leave
        // behind.
        const int nfib = f.model().NFIB;
        const double size = f.model().MESH_SIZE;
        // Some 400,000 fibres: seconds of work, long enough to show the dialog.
        f.window->findChild<QLineEdit*>(names::kMeshSizeBox)->setText("1.5");
        bool shown = false;
        QTimer cancel;
        // The mesh command returns only when the work has ended, so the click on Cancel has to
        // come from a timer that fires while it runs.
        QObject::connect(&cancel, &QTimer::timeout, [&] {
            auto* dialog = f.window->findChild<QProgressDialog*>(names::kMeshProgressDialog);
            // The dialog may not exist or not show yet; the next tick, 20 ms later, looks again.
            if (!dialog || !dialog->isVisible()) return;
            shown = true;
            QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        });
        cancel.start(20);
        f.window->run(names::kMeshButton);
        // Without this check, a mesh that finished before the dialog showed would go unnoticed as
        // the reason for a failure below.
        QVERIFY(shown);
        QCOMPARE(f.dialogs.messages, std::vector<std::string>{"Meshing cancelled; the previous mesh is kept."});
        QCOMPARE(f.model().NFIB, nfib);
        // The size typed for the cancelled run must not replace the one the kept mesh was cut
        // with.
        QCOMPARE(f.model().MESH_SIZE, size);
    }
};

NUV_UI_TEST(FileCommandsTest)

}  // namespace nuv::test

#include "file_commands_test.moc"
