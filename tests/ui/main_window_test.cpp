// The main window: start-up state, layout of the command controls and the
// commands that act on the model directly.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <stdexcept>

#include "ui/command_panel.h"
#include "ui/deferred_messages.h"
#include "ui/object_names.h"
#include "ui/secondary_windows.h"
#include "ui_test.h"
#include "window_fixture.h"

namespace nuv::test {

namespace {

// A separator becomes "|", so one list comparison covers the order of the actions and their
// grouping.
QStringList action_names(const QList<QAction*>& actions) {
    QStringList names;
    for (const QAction* a : actions) names << (a->isSeparator() ? QString("|") : a->objectName());
    return names;
}

// Whether the object lies in a window of its own other than `main` (the
// secondary windows are the main window's children); a menu is no window
// of its own.
bool in_other_window(const QObject* o, const QWidget* main) {
    // The walk starts at the object itself and ends at the first window that is not a menu. An
    // action of a menu in the main window passes through the menu, reaches `main` and gives false;
    // one inside a secondary window stops there and gives true.
    for (; o; o = o->parent())
        if (const auto* w = qobject_cast<const QWidget*>(o); w && w->isWindow() && !qobject_cast<const QMenu*>(w))
            return w != main;
    // No window on the way up: the object counts as not lying in another one.
    return false;
}

// Panels count from 0, while the callers here number the two status bars 1 and 2.
QStringList panel_texts(MainWindow& w, int bar, int count) {
    QStringList texts;
    for (int i = 0; i < count; ++i) texts << w.status_text(bar, i);
    return texts;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startUpState() {
        WindowFixture f;
        MainWindow& w = *f.window;
        QCOMPARE(w.windowTitle(), QString("NUV Section v1.0 (2022-04-07)"));
        // Captions stand in the even panels and their values in the odd ones. Later tests rely on
        // this: panel 1 is the current operation, 7 the number of rebars and 11 the number of
        // steel sections.
        QCOMPARE(panel_texts(w, 1, 12), QStringList({"Operation", "None", "Num of Fibers", "0", "Points of Poly", "0",
                                                     "Num of Rebars", "0", "Select Bars", "0", "SteelSec", "0"}));
        QCOMPARE(panel_texts(w, 2, 4), QStringList({"Mouse Point", "", "Timer", ""}));
        const std::pair<const char*, int> lists[] = {
            {names::kConcreteGradeList, 17}, {names::kCoverGradeList, 17}, {names::kRebarGradeList, 5}, {names::kSteelGradeList, 5}};
        // In the same order as `lists`, since one index runs through both.
        const char* first[] = {"C20", "C20_Cover", "STEEL1", "STEEL1"};
        for (int i = 0; i < 4; ++i) {
            auto* box = w.findChild<QComboBox*>(lists[i].first);
            QVERIFY(box);
            QCOMPARE(box->count(), lists[i].second);
            QCOMPARE(box->currentText(), QString(first[i]));
        }
        // Seventeen entries counted from 0, so 16 is the last.
        QCOMPARE(w.findChild<QComboBox*>(names::kConcreteGradeList)->itemText(16), QString("C100"));
        QCOMPARE(w.findChild<QLineEdit*>(names::kMeshSizeBox)->text(), QString("100"));
        auto* tabs = w.findChild<QTabWidget*>(names::kCommandTabs);
        QCOMPARE(tabs->currentIndex(), 0);
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
        QCOMPARE(captions, QStringList({"Section", "Rebar", "CAD", "Mesh"}));
        QCOMPARE(w.findChild<QPushButton*>(names::kAddRebarButton)->text(), QString("Add Singln Point Rebar"));

        // Every secondary window exists from the start, hidden, with its caption.
        for (int i = 0; i < kSecondaryWindowCount; ++i) {
            // The caption table drives the loop, so a window is covered here only if it has an
            // entry there under its object name.
            QWidget* form = w.windows().find(kSecondaryWindowCaptions[i].name);
            QVERIFY(form);
            QVERIFY(!form->isVisible());
            QCOMPARE(form->windowTitle(), QString(kSecondaryWindowCaptions[i].caption));
        }
    }

    void toolBarAndMenus() {
        WindowFixture f;
        MainWindow& w = *f.window;
        // The pieces join into one string that is split at single spaces, so every piece but the
        // last must end with a space. Without it two names would merge; with two spaces an empty
        // name would appear.
        const QStringList expected_tools = QString(
            "ToolButton1 ToolButton2 ToolButton3 ToolButton41 ToolButton42 ToolButton6 ToolButton17 ToolButton12 | "
            "ToolButton16 ToolButton7 ToolButton9 ToolButton10 ToolButton11 ToolButton15 | ToolButton13 ToolButton24 "
            "ToolButton20 ToolButton43 | ToolButton18 ToolButton21 ToolButton23 | ToolButton14 ToolButton37 "
            "ToolButton38 ToolButton44 | ToolButton25 ToolButton39 ToolButton40 ToolButton8 ToolButton34 | "
            "ToolButton33 ToolButton27 ToolButton36 ToolButton31 ToolButton32 ToolButton35 ToolButton29 "
            "ToolButton30 ToolButton28").split(' ');
        QCOMPARE(action_names(w.findChild<QToolBar*>(names::kToolBar)->actions()), expected_tools);

        QStringList titles;
        for (const QAction* menu : w.menuBar()->actions()) titles << menu->text();
        QCOMPARE(titles, QStringList({"File", "Edit", "Define", "Section", "Rebar", "CAD", "Analysis", "Help"}));
        // Menus are picked by position. Index 0 is File and index 4, used below, is Rebar, as the
        // title comparison above has just established.
        const QMenu* file = w.menuBar()->actions()[0]->menu();
        QCOMPARE(action_names(file->actions()),
                 QStringList({"NewSection1", "OpenSection1", "Close1", "RecentSections1", "|", "Close2"}));
        QCOMPARE(w.findChild<QAction*>(names::kSaveSectionItem)->text(), QString("Save Section"));
        QCOMPARE(w.findChild<QAction*>(names::kSelectFibersItem)->shortcut(), QKeySequence("Ctrl+S"));
        QCOMPARE(w.findChild<QAction*>(names::kAssignPropertiesItem)->shortcut(), QKeySequence("Ctrl+B"));
        const QMenu* rebar = w.menuBar()->actions()[4]->menu();
        // The first separator has index 2, so exactly two items stand before it.
        QCOMPARE(action_names(rebar->actions()).indexOf("|"), 2);

        w.findChild<QAction*>(names::kAboutItem)->trigger();
        QWidget* about = w.windows().find(names::kAboutWindow);
        QVERIFY(about->isVisible());
        QCOMPARE(about->size(), QSize(455, 268));
        QTest::mouseClick(about->findChild<QPushButton*>(names::kAboutCloseButton), Qt::LeftButton);
        // Closing only hides the window. It is the one found by name before, and the pointer is
        // still used here.
        QVERIFY(!about->isVisible());
    }

    void messagesAreShownOnceEachWhenTheCommandEnds() {
        ScriptedDialogs dialogs;
        DeferredMessages messages;
        // message() only queues. Three texts go in, one of them twice, and two come out in the
        // order of their first appearance.
        for (const char* text : {"Singular matrix.", "Points coincide.", "Singular matrix."}) messages.message(text);
        QVERIFY(dialogs.messages.empty());
        messages.show_pending(dialogs);
        QCOMPARE(dialogs.messages, std::vector<std::string>({"Singular matrix.", "Points coincide."}));
        // The first call emptied the queue, so a second one must add nothing.
        messages.show_pending(dialogs);
        QCOMPARE(dialogs.messages.size(), size_t(2));
    }

    // Every menu item, tool button and panel button runs a registered
    // command, if only an empty one for a feature not built yet.
    void everyControlRunsARegisteredCommand() {
        WindowFixture f;
        // With a section in the model, the commands have geometry to work on instead of finding an
        // empty one.
        f.build_section();
        int controls = 0;
        for (QAction* action : f.window->findChildren<QAction*>()) {
            // Skipped are actions without a name, such as separators, those that only open a
            // submenu, and those belonging to secondary windows. What remains are the menu items
            // and tool buttons counted below.
            if (action->objectName().isEmpty() || action->menu() || in_other_window(action, f.window.get())) continue;
            action->trigger();
            ++controls;
        }
        for (QPushButton* button : f.window->panel()->findChildren<QPushButton*>()) {
            button->click();
            ++controls;
        }
        // The total is 96, and the 39 equals the number of names in expected_tools above. Adding
        // or removing a control means changing the matching figure.
        QCOMPARE(controls, 34 + 39 + 23);  // menu items, tool buttons, panel buttons
        // Ordinary messages are allowed, as a command may well have something to report; only
        // internal errors fail the test.
        const std::vector<std::string> errors = internal_errors(f.dialogs.messages);
        // The conditional keeps front() from being called on an empty list.
        QVERIFY2(errors.empty(), errors.empty() ? "" : errors.front().c_str());
    }

    // A name nothing is registered under is a bug, not a control to ignore.
    void unknownNamesAreInternalErrors() {
        WindowFixture f;
        f.window->run("SpeedButton99");
        QCOMPARE(f.dialogs.messages,
                 std::vector<std::string>({"Internal error: no command is registered as SpeedButton99"}));
        f.dialogs.messages.clear();
        // An unknown command is reported as a message, but an unknown window name throws to the
        // caller.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, f.window->windows().show("Form99"));
    }

    void commandsOpenTheirWindows() {
        WindowFixture f;
        f.window->findChild<QAction*>(names::kMaterialItem)->trigger();
        QVERIFY(f.window->windows().find(names::kMaterialWindow)->isVisible());
        // The material window was opened through its menu action, this one by running the command
        // under its name; both ways must end in a visible window.
        f.window->run(names::kBuildTypicalTool);
        QVERIFY(f.window->windows().find(names::kTypicalSectionWindow)->isVisible());
    }

    void deleteCommandsAskAndKeepWhatTheyShould() {
        WindowFixture f;
        f.build_section();
        // The same reference is read after every command, New Section included, so these commands
        // must empty the model in place.
        Model& m = f.model();
        m.SEL_BAR.add(2);

        // Delete Steel Section: No changes nothing; Yes drops steel, mesh and bar selection.
        f.dialogs.answers = {false, true};
        f.window->run(names::kDeleteSteelButton);
        QCOMPARE(m.NSTEELSEC, 1);
        f.window->run(names::kDeleteSteelTool);
        QCOMPARE(f.dialogs.questions,
                 std::vector<std::string>({"Are You Sure to delete Steel Section??", "Are You Sure to delete Steel Section??"}));
        QCOMPARE(m.NSTEELSEC, 0);
        QCOMPARE(m.NFIB, 0);
        QCOMPARE(m.NSHELL, 0);
        QCOMPARE(m.SEL_BAR.count, 0);
        // From here on is what must survive: the concrete outline, the opening, the rebar polygon
        // and the four bars.
        QCOMPARE(m.CONC_POLY.NPOINT, 4);
        QCOMPARE(m.NOPENING, 1);
        QCOMPARE(m.NREBARPOLY, 1);
        QCOMPARE(m.NBAR, 4);
        QCOMPARE(f.window->status_text(1, 11), QString("0"));

        // Delete All Mesh: no question, keeps geometry and bars, fits the view again.
        m.NFIB = 5;
        m.SEL_BAR.add(1);
        // Kept before the scale is spoilt with 3.0. Fitting the unchanged outline again must give
        // exactly this value.
        const double fitted = m.VIEW_SCALE;
        m.VIEW_SCALE = 3.0;
        f.dialogs.questions.clear();
        f.window->run(names::kDeleteMeshButton);
        QVERIFY(f.dialogs.questions.empty());
        QCOMPARE(m.NFIB, 0);
        QCOMPARE(m.SEL_BAR.count, 0);
        QCOMPARE(m.NBAR, 4);
        QCOMPARE(m.CONC_POLY.NPOINT, 4);
        QCOMPARE(m.VIEW_SCALE, fitted);

        // Delete All Section and New Section: each asks its own question.
        f.dialogs.answers = {false, true};
        f.window->run(names::kDeleteSectionTool);
        QCOMPARE(m.NBAR, 4);
        f.window->run(names::kDeleteSectionButton);
        QCOMPARE(f.dialogs.questions,
                 std::vector<std::string>({"Are You Sure to delete Section??", "Are You Sure to delete Section??"}));
        QCOMPARE(m.NBAR, 0);
        QCOMPARE(m.CONC_POLY.NPOINT, 0);
        // With no geometry left to fit, the scale goes back to 1.0. The 17 concrete grades are not
        // part of the section and stay.
        QCOMPARE(m.VIEW_SCALE, 1.0);
        QCOMPARE(m.NCONCMAT, 17);
        QCOMPARE(f.window->status_text(1, 7), QString("0"));

        // The section was just deleted, so it is built again to give New Section something to
        // clear.
        f.build_section();
        const QTemporaryDir dir;
        // The save dialog takes this name, so it is queued before the command runs. The temporary
        // directory removes itself at the end of the test.
        f.dialogs.file_names = {dir.filePath("saved.sec").toStdString()};
        f.window->run(names::kSaveSectionTool);  // nothing unsaved: New asks its own question
        f.dialogs.questions.clear();
        f.dialogs.answers = {false, true};
        // Once through the menu with No, then through the tool with Yes.
        f.window->findChild<QAction*>(names::kNewSectionItem)->trigger();
        QCOMPARE(m.NBAR, 4);
        f.window->run(names::kNewSectionTool);
        QCOMPARE(f.dialogs.questions,
                 std::vector<std::string>({"Are You Sure to clear the Section??", "Are You Sure to clear the Section??"}));
        QCOMPARE(m.NBAR, 0);
    }

    void rebarMenuFollowsTheActiveTab() {
        WindowFixture f;
        f.build_section();
        Model& m = f.model();
        auto* tabs = f.window->findChild<QTabWidget*>(names::kCommandTabs);
        QAction* select = f.window->findChild<QAction*>(names::kSelectFibersItem);
        QAction* assign = f.window->findChild<QAction*>(names::kAssignPropertiesItem);

        // Tabs count from 0: 3 is "Mesh" and 1 is "Rebar". The same two menu items act on meshes
        // or on bars depending on the tab in front.
        tabs->setCurrentIndex(3);
        select->trigger();
        // The operation code and the status text change together: 32 for meshes here, 12 for
        // rebars further down.
        QCOMPARE(m.OPERATION, 32);
        QCOMPARE(f.window->status_text(1, 1), QString("Select Meshes"));
        assign->trigger();  // no meshes selected: nothing
        QVERIFY(!f.window->windows().find(names::kMeshTypeWindow)->isVisible());
        m.SEL_MESH.add(1);
        assign->trigger();
        QVERIFY(f.window->windows().find(names::kMeshTypeWindow)->isVisible());
        // The mesh route must not open the window for bars as well.
        QVERIFY(!f.window->windows().find(names::kRebarDiameterWindow)->isVisible());

        tabs->setCurrentIndex(1);
        select->trigger();
        QCOMPARE(m.OPERATION, 12);
        QCOMPARE(f.window->status_text(1, 1), QString("Select Rebars"));
        assign->trigger();
        // The mesh selected earlier does not count here; on this tab only selected bars do.
        QVERIFY(!f.window->windows().find(names::kRebarDiameterWindow)->isVisible());
        m.SEL_BAR.add(1);
        assign->trigger();
        QVERIFY(f.window->windows().find(names::kRebarDiameterWindow)->isVisible());

        // "Add Along Line Rebars" needs exactly two bars.
        f.window->run(names::kAddLineRebarsButton);
        // Only bar 1 is selected at this point. Bar 3 joins it below, and the same command, now
        // run from the tool, opens its window.
        QVERIFY(!f.window->windows().find(names::kLineRebarsWindow)->isVisible());
        m.SEL_BAR.add(3);
        f.window->run(names::kAddLineRebarsTool);
        QVERIFY(f.window->windows().find(names::kLineRebarsWindow)->isVisible());
    }
};

NUV_UI_TEST(MainWindowTest)

}  // namespace nuv::test

#include "main_window_test.moc"
