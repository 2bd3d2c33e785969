// The bar tools driven from the main window: align along X, Y and a
// direction, "Assign Rebar Diameter", "Move Rebars" and "Add Rebar From Start
// Point to End Point", each refusing a box that is not a number with the
// window left open and no bar changed.

#include "analysis_fixture.h"
#include "ui/line_rebars_window.h"
#include "ui/move_rebars_window.h"
#include "ui/object_names.h"
#include "ui/rebar_diameter_window.h"
#include "ui_test.h"

namespace nuv::test {

namespace {

// The fixture's four bars d20: 1 (-250,-350), 2 (250,-350), 3 (250,350), 4 (-250,350).
struct RebarFixture : WindowFixture {
    // Each test makes its own fixture and so starts from the same four bars, whatever another test
    // moved or added.
    RebarFixture() { build_section(); }

    // Adds the picked bars to the selection in the order given, runs the command and looks its
    // window up by name. The selection is not cleared first, so bars already in it count too. The
    // result is null when the window is not found, has another type or is not visible, which lets
    // a test check that a command refused to open.
    template <typename T>
    T* open(const char* control, const char* form, std::initializer_list<int> picked) {
        for (const int i : picked) model().SEL_BAR.add(i);
        window->run(control);
        auto* w = qobject_cast<T*>(window->windows().find(form));
        return w && w->isVisible() ? w : nullptr;
    }

    std::vector<TBAR> bars() const {
        const Model& m = const_cast<RebarFixture*>(this)->model();
        // Bars are numbered from 1 and entry 0 is skipped, so bar i lands at index i - 1. The
        // vector is a copy, which later commands cannot change.
        return {m.BAR.begin() + 1, m.BAR.begin() + 1 + m.NBAR};
    }
};

bool same(const std::vector<TBAR>& a, const std::vector<TBAR>& b) {
    if (a.size() != b.size()) return false;
    // Coordinates and diameters are compared exactly, without a tolerance, because a refused
    // command must not touch them at all.
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].X != b[i].X || a[i].Y != b[i].Y || a[i].DB != b[i].DB) return false;
    return true;
}

}  // namespace

class RebarWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void alignCommandsLineUpTheSelectedBars() {
        RebarFixture f;
        Model& m = f.model();
        // Bar 3 is picked before bar 1, so its Y is the one taken over: bar 1 goes from -350 to
        // 350. The order of picking decides, not the bar number.
        f.model().SEL_BAR.add(3);
        f.model().SEL_BAR.add(1);
        f.window->run(names::kAlignXTool);
        QCOMPARE(m.BAR[1].Y, 350.0);
        QCOMPARE(m.SEL_BAR.count, 0);
        QCOMPARE(f.window->status_text(1, 9), QString("0"));

        // Bar 2 comes first here, so bar 4 moves from X -250 to bar 2's 250.
        m.SEL_BAR.add(2);
        m.SEL_BAR.add(4);
        f.window->findChild<QAction*>(names::kAlignYItem)->trigger();
        QCOMPARE(m.BAR[4].X, 250.0);

        // Along a direction: the inner bar 2 goes (bar 4 takes its number)
        // and its replacement, midway from bar 1 to bar 3, keeps its 32 mm.
        m.BAR[2].DB = 32;
        // After the two alignments bar 1 is at (-250, 350) and bar 3 at (250, 350), so the point
        // midway is (0, 350). One bar goes and one comes, which keeps NBAR at 4.
        for (const int i : {1, 2, 3}) m.SEL_BAR.add(i);
        f.window->run(names::kAlignDirButton);
        QCOMPARE(m.NBAR, 4);
        QCOMPARE(m.BAR[2].DB, 20.0);
        QCOMPARE(m.BAR[4].X, 0.0);
        QCOMPARE(m.BAR[4].Y, 350.0);
        QCOMPARE(m.BAR[4].DB, 32.0);
        QVERIFY(f.dialogs.messages.empty());
    }

    void assignDiameterShowsTheFirstAndAssignsToAll() {
        RebarFixture f;
        f.model().BAR[3].DB = 25;
        // Bar 3 is picked first, so the box shows its 25 and not the 20 of bar 1.
        auto* w = f.open<RebarDiameterWindow>(names::kAssignRebarButton, names::kRebarDiameterWindow, {3, 1});
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Assign Rebar Diameter"));
        QCOMPARE(w->diameter_box()->text(), QString("25.00"));

        const std::vector<TBAR> before = f.bars();
        // The second character is the letter O, not a zero.
        type(w, "Edit1", "2O");
        click(w, "Assign");
        QCOMPARE(f.dialogs.messages, std::vector<std::string>{"'2O' is not a valid floating point value"});
        QVERIFY(w->isVisible());
        QVERIFY(same(f.bars(), before));
        // The selection has to survive the refusal, so that the corrected value typed below
        // reaches the same two bars without picking them again.
        QCOMPARE(f.model().SEL_BAR.count, 2);

        f.dialogs.messages.clear();
        type(w, "Edit1", "32");
        click(w, "Assign");
        QVERIFY(!w->isVisible());
        QCOMPARE(f.model().BAR[1].DB, 32.0);
        QCOMPARE(f.model().BAR[2].DB, 20.0);
        QCOMPARE(f.model().BAR[3].DB, 32.0);
        QCOMPARE(f.model().SEL_BAR.count, 0);
    }

    void moveReplicateAndMoveTo() {
        RebarFixture f;
        Model& m = f.model();
        auto* w = f.open<MoveRebarsWindow>(names::kMoveRebarsTool, names::kMoveRebarsWindow, {2});
        QVERIFY(w);
        QCOMPARE(w->box(5)->text(), QString("250.000"));
        QCOMPARE(w->box(6)->text(), QString("-350.000"));
        QVERIFY(w->box(5)->isReadOnly());

        // The second box is wrong: the first is not applied either.
        const std::vector<TBAR> before = f.bars();
        type(w, "Edit1", "10");
        type(w, "Edit2", "five");
        click(w, "Move");
        QCOMPARE(f.dialogs.messages, std::vector<std::string>{"'five' is not a valid floating point value"});
        QVERIFY(w->isVisible());
        QVERIFY(same(f.bars(), before));
        f.dialogs.messages.clear();

        // Edit1 still holds the 10 typed before the refusal, so bar 2 moves by (10, -5) from (250,
        // -350) to (260, -355).
        type(w, "Edit2", "-5");
        click(w, "Move");
        QVERIFY(!w->isVisible());
        QCOMPARE(m.BAR[2].X, 260.0);
        QCOMPARE(m.BAR[2].Y, -355.0);
        QCOMPARE(m.SEL_BAR.count, 0);

        // Replicate in place: a copy at the same place with the same diameter.
        w = f.open<MoveRebarsWindow>(names::kMoveRebarsButton, names::kMoveRebarsWindow, {4});
        type(w, "Edit1", "0");
        type(w, "Edit2", "0");
        click(w, "Replicate");
        QCOMPARE(m.NBAR, 5);
        QCOMPARE(m.BAR[5].X, -250.0);
        QCOMPARE(m.BAR[5].Y, 350.0);
        QCOMPARE(f.window->status_text(1, 7), QString("5"));

        w = f.open<MoveRebarsWindow>(names::kMoveRebarsButton, names::kMoveRebarsWindow, {1, 3});
        // Edit3 is a target and not an offset: both bars end at X 12.5, wherever they stood
        // before.
        type(w, "Edit3", "12.5");
        click(w, "MoveToX");
        QCOMPARE(m.BAR[1].X, 12.5);
        QCOMPARE(m.BAR[3].X, 12.5);
        w = f.open<MoveRebarsWindow>(names::kMoveRebarsButton, names::kMoveRebarsWindow, {1});
        type(w, "Edit4", "-1");
        click(w, "MoveToY");
        QCOMPARE(m.BAR[1].Y, -1.0);

        // Nothing selected: "Move" does nothing and the window stays open.
        w = f.open<MoveRebarsWindow>(names::kMoveRebarsButton, names::kMoveRebarsWindow, {});
        click(w, "Move");
        QVERIFY(w->isVisible());
        QVERIFY(f.dialogs.messages.empty());
    }

    void addRebarsBetweenTwoBars() {
        RebarFixture f;
        Model& m = f.model();
        // Needs exactly two bars picked.
        QVERIFY(!f.open<LineRebarsWindow>(names::kAddLineRebarsButton, names::kLineRebarsWindow, {1}));
        // open() adds to the selection without emptying it, so bar 1 from the refused attempt has
        // to be cleared before exactly two bars are picked.
        m.SEL_BAR.clear();
        auto* w = f.open<LineRebarsWindow>(names::kAddLineRebarsTool, names::kLineRebarsWindow, {1, 2});
        QVERIFY(w);
        QCOMPARE(w->count_box()->text(), QString("3"));
        QCOMPARE(w->diameter_box()->text(), QString("20"));

        // A valid number, but the count must be whole, so the message speaks of an integer.
        type(w, "Edit1", "2.5");
        click(w, "AddRebar");
        QCOMPARE(f.dialogs.messages, std::vector<std::string>{"'2.5' is not a valid integer value"});
        QVERIFY(w->isVisible());
        QCOMPARE(m.NBAR, 4);
        f.dialogs.messages.clear();

        type(w, "Edit1", "3");
        type(w, "Edit2", "16");
        click(w, "AddRebar");
        QVERIFY(!w->isVisible());
        QCOMPARE(m.NBAR, 7);
        // Three bars between X -250 and 250 make four gaps of 500 / 4 = 125, which gives -125, 0
        // and 125. The two picked bars stay as the ends and are not doubled, so NBAR goes from 4
        // to 7.
        QCOMPARE(m.BAR[5].X, -125.0);
        QCOMPARE(m.BAR[6].X, 0.0);
        QCOMPARE(m.BAR[7].X, 125.0);
        QCOMPARE(m.BAR[7].Y, -350.0);
        QCOMPARE(m.BAR[7].DB, 16.0);
        QCOMPARE(m.SEL_BAR.count, 0);
    }
};

NUV_UI_TEST(RebarWindowsTest)

}  // namespace nuv::test

#include "rebar_windows_test.moc"
