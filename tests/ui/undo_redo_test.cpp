// Edit > Undo and Redo driven as a user drives them: the shortcuts, the menu
// items naming the command, secondary windows' commands, the panel's
// choices and the pointer.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>

#include "analysis_fixture.h"
#include "model/section_file.h"
#include "ui/command_panel.h"
#include "ui/object_names.h"
#include "ui_test.h"

namespace nuv::test {

namespace {

// Joins the saved lines into one string, so a single comparison covers everything the section file
// holds.
std::string file_text(const Model& m) {
    std::string t;
    for (const std::string& line : SAVE_NUV_SEC_DATA(m, true)) t += line + "\n";
    return t;
}

QAction* item(WindowFixture& f, const char* name) { return f.window->findChild<QAction*>(name); }

// The shortcuts reach the menu only in the active window, with the focus
// outside a text box (which keeps Ctrl+Z for its own text).
void press_keys(WindowFixture& f, Qt::KeyboardModifiers mods, Qt::Key key) {
    f.window->activateWindow();
    f.view()->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), key, mods);
}

}  // namespace

// Each test makes its own fixture, so its undo history starts empty. Most compare the section
// file's text before a command, after it, after undo and after redo.
class UndoRedoTest : public QObject {
    Q_OBJECT

private slots:
    void nothingToUndoAtStart() {
        WindowFixture f;
        for (const char* name : {names::kUndoItem, names::kRedoItem}) QVERIFY(!item(f, name)->isEnabled());
        QCOMPARE(item(f, names::kUndoItem)->text(), QString("Undo"));
        QCOMPARE(item(f, names::kRedoItem)->text(), QString("Redo"));
        QCOMPARE(item(f, names::kUndoItem)->shortcut(), QKeySequence("Ctrl+Z"));
        QCOMPARE(item(f, names::kRedoItem)->shortcuts(),
                 QList<QKeySequence>({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
        // The menu items are disabled here, so the window's functions are called directly, and
        // each must answer with its own message.
        f.window->undo();
        f.window->redo();
        QCOMPARE(f.dialogs.messages, std::vector<std::string>({"Nothing to undo.", "Nothing to redo."}));
    }

    void mainWindowCommandIsUndoneAndRedoneByTheShortcuts() {
        WindowFixture f;
        f.build_section();
        Model& m = f.model();
        const std::string before = file_text(m);
        // Bars are numbered from 1. Deleting 1 and 3 of the fixture's four leaves the two expected
        // below.
        m.SEL_BAR.add(1);
        m.SEL_BAR.add(3);
        f.window->run(names::kDeleteRebarsTool);
        const std::string after = file_text(m);
        QCOMPARE(m.NBAR, 2);
        QCOMPARE(item(f, names::kUndoItem)->text(), QString("Undo Delete Selected Rebars"));
        f.window->run(names::kZoomInTool);  // the view is no step
        // Read after the zoom, so the later check proves that undo leaves the view where the user
        // put it. The first Ctrl+Z must also skip the zoom and take back the delete.
        const double scale = m.VIEW_SCALE;

        press_keys(f, Qt::ControlModifier, Qt::Key_Z);
        QCOMPARE(file_text(m), before);
        QCOMPARE(m.SEL_BAR.count, 2);  // the picks the delete took
        QCOMPARE(f.window->status_text(1, 7), QString("4"));
        QCOMPARE(m.VIEW_SCALE, scale);
        QCOMPARE(item(f, names::kRedoItem)->text(), QString("Redo Delete Selected Rebars"));
        QVERIFY(item(f, names::kRedoItem)->isEnabled());

        // Both redo shortcuts are tried on the same step. Ctrl+Shift+Z redoes the delete, then
        // Ctrl+Z takes it back so that Ctrl+Y has something to redo.
        press_keys(f, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
        QCOMPARE(file_text(m), after);
        press_keys(f, Qt::ControlModifier, Qt::Key_Z);
        press_keys(f, Qt::ControlModifier, Qt::Key_Y);
        QCOMPARE(file_text(m), after);
        QVERIFY(!item(f, names::kRedoItem)->isEnabled());
        QVERIFY(f.dialogs.messages.empty());
    }

    // Each case opens a secondary window through a main window command, presses one button in it
    // and takes the change there and back. The expected text names the command of that window, not
    // the button's object name.
    void secondaryWindowCommandsAreUndoneUnderTheirCommandsName() {
        struct Case {
            const char* opener;
            const char* form;
            const char* button;
            std::vector<int> picks;
            QString undo_text;
        };
        const Case cases[] = {
            {names::kBuildTypicalButton, names::kTypicalSectionWindow, "GenSection", {}, "Undo Build Typical Section"},
            {names::kAddLineRebarsButton, names::kLineRebarsWindow, "AddRebar", {1, 2}, "Undo Add Along Line Rebars"},
            {names::kMaterialTool, names::kMaterialWindow, "Modify", {}, "Undo Material Setting"},
        };
        for (const Case& c : cases) {
            // A new fixture for each case keeps the change and the undo steps of one case out of
            // the next.
            WindowFixture f;
            f.build_section();
            Model& m = f.model();
            // The picks are made before the window opens, and only the line of bars needs them: it
            // runs between bars 1 and 2.
            for (const int i : c.picks) m.SEL_BAR.add(i);
            f.window->run(c.opener);
            QWidget* w = f.window->windows().find(c.form);
            QVERIFY2(w && w->isVisible(), c.form);
            // Taken with the window already open, so the comparison covers only what the button
            // does.
            const std::string before = file_text(m);
            // The material window needs an edited value, so that Modify has a difference to store.
            if (c.form == std::string(names::kMaterialWindow)) type(w, "Edit2", "27.5");
            click(w, c.button);
            const std::string after = file_text(m);
            // Without a real change the undo and redo comparisons below would pass and prove
            // nothing.
            QVERIFY2(after != before, c.form);
            QCOMPARE(item(f, names::kUndoItem)->text(), c.undo_text);
            f.window->undo();
            QCOMPARE(file_text(m), before);
            f.window->redo();
            QCOMPARE(file_text(m), after);
        }
    }

    // The steps build up and unwind in this order: grade; grade and mesh; undo leaves grade; grade
    // and bar; undo leaves grade; undo leaves none. The last undo therefore reaches back past the
    // bar to the grade chosen first.
    void panelChoicesAndBarsPlacedWithThePointerAreSteps() {
        WindowFixture f;
        f.build_section();
        Model& m = f.model();
        auto* grade = f.window->findChild<QComboBox*>(names::kConcreteGradeList);
        // Setting the index emits the combo box's change signal, which is how the choice reaches
        // the model.
        grade->setCurrentIndex(4);
        QCOMPARE(m.USE_CONC, 4);
        QCOMPARE(item(f, names::kUndoItem)->text(), QString("Undo Concrete Grade"));
        auto* conforming = f.window->findChild<QCheckBox*>(names::kConformingMeshBox);
        conforming->setChecked(true);
        QCOMPARE(item(f, names::kUndoItem)->text(), QString("Undo Conforming mesh"));
        // Takes back the check box alone. The model and the box must both return, while the grade
        // step stays for the last undo.
        f.window->undo();
        QCOMPARE(m.MESHER, Mesher::kGrid);
        QVERIFY(!conforming->isChecked());

        f.window->run(names::kAddRebarTool);
        // Press and release on one pixel make a click, which adds a fifth bar to the fixture's
        // four.
        press(f.view(), Qt::LeftButton, QPoint(101, 203));
        release(f.view(), Qt::LeftButton, QPoint(101, 203));
        QCOMPARE(m.NBAR, 5);
        QCOMPARE(item(f, names::kUndoItem)->text(), QString("Undo Add Single Point Rebar"));

        f.window->undo();
        QCOMPARE(m.NBAR, 4);
        QCOMPARE(m.OPERATION, 22);  // the pointer keeps its mode
        f.window->undo();
        QCOMPARE(m.USE_CONC, 0);
        QCOMPARE(grade->currentIndex(), 0);  // the panel shows the model's choice
    }

    // Results of the section before the undo must not be shown for the one after it.
    void undoForgetsTheResultsOfTheLastRuns() {
        AnalysisFixture f;
        f.window->run(names::kRedrawTool);  // the fixture's section is where the steps start
        f.window->findChild<QComboBox*>(names::kConcreteGradeList)->setCurrentIndex(2);
        f.window->run(names::kAnalysisButton);
        click(f.form(names::kAnalysisWindow), "RunPmAnalysis");
        // The results must exist at this point, or the final check would pass without an undo
        // having dropped anything.
        QVERIFY(f.window->results().pm);
        f.window->undo();
        QCOMPARE(f.model().USE_CONC, 0);
        QVERIFY(!f.window->results().pm);
    }

    // Nor are they kept for a section a command has changed since they ran.
    void aChangedSectionForgetsTheResultsOfTheLastRuns() {
        AnalysisFixture f;
        f.window->run(names::kAnalysisButton);
        click(f.form(names::kAnalysisWindow), "RunPmAnalysis");
        // Redraw is a command too but leaves the section alone, so the results must survive it.
        // Only the grade change that follows may drop them.
        f.window->run(names::kRedrawTool);
        QVERIFY(f.window->results().pm);
        f.window->findChild<QComboBox*>(names::kConcreteGradeList)->setCurrentIndex(2);
        QVERIFY(!f.window->results().pm);
    }
};

NUV_UI_TEST(UndoRedoTest)

}  // namespace nuv::test

#include "undo_redo_test.moc"
