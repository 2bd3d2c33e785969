// The section builder windows driven as a user drives them: opened from the
// main window, boxes typed, shapes chosen, buttons clicked.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <sstream>

#include "cli.h"
#include "model/section_file.h"
#include "ui/composite_section_window.h"
#include "ui/object_names.h"
#include "ui/opening_window.h"
#include "ui/secondary_windows.h"
#include "ui/steel_section_window.h"
#include "ui/typical_section_window.h"
#include "ui_test.h"
#include "window_fixture.h"

namespace nuv::test {

namespace {

// Builds sections through the builder windows with real key strokes and mouse clicks, then checks
// the model, the status bar and the window itself. A slot gets its window from open(), which runs
// a main window command and gives null unless a window of the expected class is showing; type()
// and click() then work its controls. A successful build closes the window, so a slot opens it
// again before the next build, while a refused build leaves it open for correction. Steel
// sections, openings and bars count from 1 in the model, polygon points from 0.
template <typename W>
W* open(WindowFixture& f, const char* control, const char* form) {
    f.window->run(control);
    auto* w = qobject_cast<W*>(f.window->windows().find(form));
    if (w && !w->isVisible()) return nullptr;
    return w;
}

// Selecting first makes the keys replace the old text instead of adding to it. An empty text sends
// no keys, so it would leave the box as it was.
void type(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
}

void click(QWidget* window, const char* button) {
    QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
}

// Looks at the first NPOINT points for one within 1e-9 in both X and Y, so a test does not depend
// on where the outline starts or which way it runs. A polygon without points gives false.
bool has_vertex(const TPOLYSHAPE& p, double x, double y) {
    for (int i = 0; i < p.NPOINT; ++i)
        if (std::abs(p.PT[i].X - x) < 1e-9 && std::abs(p.PT[i].Y - y) < 1e-9) return true;
    return false;
}

}  // namespace

class BuilderWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void typicalDefaultBuildsTheRectangleColumnAndCloses() {
        WindowFixture f;
        // The fixture's section has a steel plate, so the zero steel count after the build shows
        // that the old section is gone.
        f.build_section();
        auto* w = open<TypicalSectionWindow>(f, names::kBuildTypicalButton, names::kTypicalSectionWindow);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Build Typical Section"));
        QCOMPARE(w->shape_list()->count(), 15);
        QCOMPARE(w->shape_list()->currentText(), QString("Rectangle Column"));
        QCOMPARE(w->caption("B"), QString("Section Dim B"));
        QCOMPARE(w->box("H")->text(), QString("1000"));
        click(w, "GenSection");

        const Model& m = f.model();
        QCOMPARE(m.CONC_POLY.NPOINT, 8);
        // The default 800 x 1000 is centred on the origin, which puts the corners at 800 / 2 = 400
        // and 1000 / 2 = 500.
        QVERIFY(has_vertex(m.CONC_POLY, -400, -500) && has_vertex(m.CONC_POLY, 400, 500));
        QCOMPARE(m.NBAR, 12);
        QCOMPARE(m.NSTEELSEC, 0);  // the whole section was replaced
        QCOMPARE(m.NOPENING, 0);
        QVERIFY(!w->isVisible());
        QCOMPARE(f.window->status_text(1, 5), QString("8"));
        QCOMPARE(f.window->status_text(1, 7), QString("12"));
    }

    void typicalShapeChangeResetsDimensionsAndKeepsTheRest() {
        WindowFixture f;
        auto* w = open<TypicalSectionWindow>(f, names::kBuildTypicalTool, names::kTypicalSectionWindow);
        QVERIFY(w);
        // Each typed value differs from its default, so the checks below can tell a reset box from
        // a kept one: B and C1 go back to 800 and 2, while d1, db and phi1 stay at 50, 32 and 20.
        type(w->box("B"), "900");
        type(w->box("d1"), "50");
        type(w->box("db"), "32");
        type(w->box("C1"), "5");
        type(w->box("phi1"), "20");

        w->shape_list()->setCurrentIndex(3);
        QCOMPARE(w->caption("D"), QString("Overall depth(D)"));
        QCOMPARE(w->caption("t"), QString("Web thickness(t)"));
        QCOMPARE(w->box("W")->text(), QString("1000"));
        // A child widget counts as visible only while its window is showing, so these checks need
        // the window to be still open.
        QVERIFY(w->box("T")->isVisible());
        QVERIFY(!w->findChild<QWidget*>("Reinforcement")->isVisible());
        QVERIFY(!w->findChild<QLineEdit*>("Dim5")->isVisible());
        QCOMPARE(w->findChild<QLabel*>("DimLabel5")->text(), QString());

        // This shape has a single row of main bars: C1 takes this shape's own count of 12 and the
        // second count box disappears.
        w->shape_list()->setCurrentIndex(2);
        QCOMPARE(w->box("C1")->text(), QString("12"));
        QCOMPARE(w->findChild<QLabel*>("RowLabel1")->text(), QString("Main Rebar"));
        QVERIFY(!w->findChild<QLineEdit*>("C2")->isVisible());

        w->shape_list()->setCurrentIndex(0);
        QCOMPARE(w->box("B")->text(), QString("800"));
        QCOMPARE(w->box("H")->text(), QString("1000"));
        QCOMPARE(w->box("C1")->text(), QString("2"));
        QVERIFY(w->findChild<QLineEdit*>("C2")->isVisible());
        QCOMPARE(w->findChild<QLabel*>("RowLabel2")->text(), QString("Y-Dir Rebar"));
        QCOMPARE(w->box("d1")->text(), QString("50"));
        QCOMPARE(w->box("db")->text(), QString("32"));
        QCOMPARE(w->box("phi1")->text(), QString("20"));

        // The T section built from the window: 8 vertices, one bar per core vertex.
        w->shape_list()->setCurrentIndex(4);
        click(w, "GenSection");
        QCOMPARE(f.model().CONC_POLY.NPOINT, 8);
        QVERIFY(has_vertex(f.model().CONC_POLY, -500, 500));
        QCOMPARE(f.model().NBAR, 8);
        // The 32 typed before all the shape changes reaches the bars that are built.
        QCOMPARE(f.model().BAR[1].DB, 32.0);
    }

    void aBadBoxLeavesTheModelAndTheWindowAsTheyWere() {
        WindowFixture f;
        f.build_section();
        const int points = f.model().CONC_POLY.NPOINT, bars = f.model().NBAR;
        auto* typical = open<TypicalSectionWindow>(f, names::kBuildTypicalButton, names::kTypicalSectionWindow);
        // The first box fails as a number, before the builder is asked for anything. Messages pile
        // up over the slot, so each refusal is checked at the next index.
        type(typical->box("H"), "abc");
        click(typical, "GenSection");
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        QVERIFY(f.dialogs.messages[0].find("'abc'") != std::string::npos);
        QVERIFY(typical->isVisible());
        QCOMPARE(f.model().CONC_POLY.NPOINT, points);
        QCOMPARE(f.model().NBAR, bars);
        QCOMPARE(f.model().NSTEELSEC, 1);

        // A value the builder refuses names its box.
        type(typical->box("H"), "1000");
        // 600 is a valid number, but too far in for a section whose half sizes are 400 and 500. H
        // is put right first, so that d1 is the only box left to refuse.
        type(typical->box("d1"), "600");
        click(typical, "GenSection");
        QCOMPARE(f.dialogs.messages.size(), size_t(2));
        QVERIFY(f.dialogs.messages[1].find("Rebar Distance d1(mm)") != std::string::npos);
        QCOMPARE(f.model().NBAR, bars);

        auto* steel = open<SteelSectionWindow>(f, names::kBuildSteelButton, names::kSteelSectionWindow);
        type(steel->box("W"), "12x");
        click(steel, "GenSection");
        QCOMPARE(f.dialogs.messages.size(), size_t(3));
        QVERIFY(steel->isVisible());
        // A default rectangle would have brought 8 points, so 4 means that the old plate is still
        // there.
        QCOMPARE(f.model().STEEL_SEC[1].NPOINT, 4);  // the fixture's plate
    }

    void typicalTransverseSteelIsBuiltWithTheSectionOrRefusedBeforeIt() {
        WindowFixture f;
        auto* w = open<TypicalSectionWindow>(f, names::kBuildTypicalButton, names::kTypicalSectionWindow);
        auto* kind = w->findChild<QComboBox*>("TransverseKind");
        auto* legs = w->findChild<QLineEdit*>("TransverseLegsX");
        QVERIFY(kind && legs);
        // The leg boxes open up only once a kind of transverse steel is chosen, so the kind has to
        // be set before anything is typed there.
        QVERIFY(!legs->isEnabled());
        kind->setCurrentText("Hoops");
        QVERIFY(legs->isEnabled());
        type(legs, "1");
        click(w, "GenSection");
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        QVERIFY(f.dialogs.messages[0].find("hoops have 2 to 100 legs each way, not 1") != std::string::npos);
        // The model starts empty here, so a count of zero shows that the hoops are checked before
        // the column is built, not after.
        QCOMPARE(f.model().NBAR, 0);  // nothing was built

        type(legs, "4");
        type(w->findChild<QLineEdit*>("TransverseSpacing"), "125");
        click(w, "GenSection");
        QCOMPARE(f.model().NBAR, 12);
        // Spacing 125 and 4 legs in X are the typed values; the diameter of 10, the 500 and the 2
        // legs in Y come from boxes left alone.
        QCOMPARE(f.model().TRANSVERSE, (TransverseSteel{TransverseKind::kHoops, 10.0, 125.0, 500.0, 4, 2}));
    }

    void steelDefaultsAngleAndPlacement() {
        WindowFixture f;
        auto* typical = open<TypicalSectionWindow>(f, names::kBuildTypicalButton, names::kTypicalSectionWindow);
        // Gives the model concrete and bars first, so that the steel builds can be shown to leave
        // them alone.
        click(typical, "GenSection");
        auto* w = open<SteelSectionWindow>(f, names::kBuildSteelTool, names::kSteelSectionWindow);
        QVERIFY(w);
        QCOMPARE(w->shape_list()->currentText(), QString("Rectangle Section[0]"));
        type(w->box("D"), "300");
        type(w->box("W"), "600");
        click(w, "GenSection");
        QCOMPARE(f.model().STEEL_SEC[1].NPOINT, 8);
        // W runs along X and D along Y: 600 / 2 = 300 and 300 / 2 = 150.
        QVERIFY(has_vertex(f.model().STEEL_SEC[1], -300, -150) && has_vertex(f.model().STEEL_SEC[1], 300, 150));

        w = open<SteelSectionWindow>(f, names::kBuildSteelButton, names::kSteelSectionWindow);
        // The 300 typed before the last build is gone, because showing the window again restores
        // the dimensions.
        QCOMPARE(w->box("D")->text(), QString("1000"));
        type(w->box("angle"), "90");
        // A change of shape brings in that shape's own D but leaves the angle, which belongs to
        // the placement. The angle is then set to 0 so that the next section is built unturned.
        w->shape_list()->setCurrentIndex(3);
        QCOMPARE(w->box("D")->text(), QString("700"));
        QCOMPARE(w->box("angle")->text(), QString("90"));  // kept
        w->shape_list()->setCurrentIndex(1);
        type(w->box("angle"), "0");
        click(w, "GenSection");

        const Model& m = f.model();
        // Still one section after two builds: the second replaced the first instead of being added
        // to it.
        QCOMPARE(m.NSTEELSEC, 1);
        QCOMPARE(m.STEEL_SEC[1].NPOINT, 10);
        QCOMPARE(m.STEEL_SEC[1].GAREA, 110000.0);
        QCOMPARE(m.CONC_POLY.NPOINT, 8);  // the concrete stays
        QCOMPARE(m.NBAR, 12);
        QVERIFY(!w->isVisible());
        QCOMPARE(f.window->status_text(1, 11), QString("1"));

        // Shown again: the selected shape's dimensions are back at their defaults.
        w = open<SteelSectionWindow>(f, names::kBuildSteelButton, names::kSteelSectionWindow);
        QCOMPARE(w->shape_list()->currentIndex(), 1);
        // Typed and then dropped by closing without a build. The next showing must bring back 700,
        // while the chosen shape stays selected.
        type(w->box("D"), "123");
        w->close();
        w = open<SteelSectionWindow>(f, names::kBuildSteelButton, names::kSteelSectionWindow);
        QCOMPARE(w->box("D")->text(), QString("700"));
    }

    void openingCaptionSwitchesAndBoxesKeepTheirTexts() {
        WindowFixture f;
        auto* w = open<OpeningWindow>(f, names::kBuildOpeningButton, names::kOpeningWindow);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Build Section Openning"));
        QCOMPARE(w->caption(0)->text(), QString("Section Dim B"));
        QVERIFY(w->box(1)->isVisible());
        // Boxes 0 and 1 hold the dimensions, 2 and 3 the position in X and Y. This text has to
        // survive the change of shape.
        type(w->box(2), "100");

        w->shape_list()->setCurrentIndex(1);
        QCOMPARE(w->caption(0)->text(), QString("Section Dim D"));
        QVERIFY(!w->box(1)->isVisible() && !w->caption(1)->isVisible());
        QCOMPARE(w->box(0)->text(), QString("300"));
        QCOMPARE(w->box(2)->text(), QString("100"));
        type(w->box(0), "200");
        type(w->box(3), "-50");
        click(w, "GenSectionOpening");
        QCOMPARE(f.model().NOPENING, 1);
        QCOMPARE(f.model().OPEN_SEC[1].NPOINT, 24);
        // The circle's first point lies on its right side: centre 100 plus half of the diameter
        // 200 gives X = 200, with Y at the centre's -50.
        QCOMPARE(f.model().OPEN_SEC[1].PT[0].X, 200.0);
        QCOMPARE(f.model().OPEN_SEC[1].PT[0].Y, -50.0);
        QVERIFY(!w->isVisible());

        w = open<OpeningWindow>(f, names::kBuildOpeningButton, names::kOpeningWindow);
        w->shape_list()->setCurrentIndex(0);
        QCOMPARE(w->caption(0)->text(), QString("Section Dim B"));
        QVERIFY(w->box(1)->isVisible());
        // The position boxes would otherwise keep the circle's 100 and -50, and the rectangle
        // would not be centred.
        type(w->box(2), "0");
        type(w->box(3), "0");
        type(w->box(0), "300");
        click(w, "GenSectionOpening");
        QCOMPARE(f.model().NOPENING, 1);
        // The 300 in the first box is the extent in Y, giving 150 each way; the 200 in X is half
        // of the second box, which was left alone. The count of one shows that the circle was
        // replaced.
        QVERIFY(has_vertex(f.model().OPEN_SEC[1], -200, -150) && has_vertex(f.model().OPEN_SEC[1], 200, 150));
    }

    void compositeBuildsFromCapturedValuesOnly() {
        WindowFixture f;
        auto* w = open<CompositeSectionWindow>(f, names::kBuildCompositeTool, names::kCompositeSectionWindow);
        QVERIFY(w);
        QCOMPARE(w->type_list()->currentText(), QString("Rect RC Column"));
        QVERIFY(!w->steel_group(1)->isVisible() && !w->steel_group(2)->isVisible());

        // Typed but not captured: the build takes the captured 1000.
        type(w->box("B"), "1200");
        click(w, "GenSection");
        // Half of the captured B is 1000 / 2 = 500. The typed 1200 would have given 600, which is
        // what the second build below must give.
        QVERIFY(has_vertex(f.model().CONC_POLY, 500, 400));
        QCOMPARE(f.model().NBAR, 20);
        QVERIFY(!w->isVisible());

        w = open<CompositeSectionWindow>(f, names::kBuildCompositeTool, names::kCompositeSectionWindow);
        // The window still shows the typed 1200 when it is opened again, and this click takes it
        // into the captured values.
        click(w, "InputData");
        QCOMPARE(w->captured().boxes.text("B"), std::string("1200"));
        click(w, "GenSection");
        QVERIFY(has_vertex(f.model().CONC_POLY, 600, 400));
    }

    void compositeTypeChangeShowsItsSteelBoxesAndCaptures() {
        WindowFixture f;
        auto* w = open<CompositeSectionWindow>(f, names::kBuildCompositeTool, names::kCompositeSectionWindow);
        w->type_list()->setCurrentIndex(kRectSrcColumn);
        QVERIFY(w->steel_group(1)->isVisible() && w->steel_group(2)->isVisible());
        // Choosing a type captures by itself, so the build below needs no click on "InputData".
        QCOMPARE(w->captured().type, int(kRectSrcColumn));
        click(w, "GenSection");
        QCOMPARE(f.model().NSTEELSEC, 1);
        QCOMPARE(f.model().STEEL_SEC[1].NPOINT, 28);

        w = open<CompositeSectionWindow>(f, names::kBuildCompositeTool, names::kCompositeSectionWindow);
        w->type_list()->setCurrentIndex(kRectSrcTube);
        QVERIFY(w->steel_group(1)->isVisible() && !w->steel_group(2)->isVisible());
        // Box names are case-sensitive: "T1" and "t1" are two different boxes, and here only the
        // first is shown.
        QVERIFY(w->box("W1")->isVisible() && w->box("T1")->isVisible());
        QVERIFY(!w->box("H1")->isVisible() && !w->box("t1")->isVisible());
        w->type_list()->setCurrentIndex(kCircCft);
        QVERIFY(!w->box("W1")->isVisible() && w->box("T1")->isVisible());

        // A capture stops at a box that is not a number, with a message.
        type(w->box("H"), "x");
        click(w, "InputData");
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        // The refused capture leaves the earlier 800 in place for H, so the captured values never
        // hold the "x".
        QCOMPARE(w->captured().boxes.text("H"), std::string("800"));
        type(w->box("H"), "800");
        click(w, "InputData");
        click(w, "GenSection");
        QCOMPARE(f.model().CONC_POLY.NPOINT, 24);
        QCOMPARE(f.model().STEEL_SEC[1].NPOINT, 50);
        QCOMPARE(f.model().NBAR, 0);
    }

    // An encased section built in the window carries its hoops, and its file
    // is the one "nuvsec build composite --hoops" writes; a wrong box stops
    // the build before anything changes.
    void compositeTransverseSteelIsBuiltWithTheSection() {
        WindowFixture f;
        auto* w = open<CompositeSectionWindow>(f, names::kBuildCompositeTool, names::kCompositeSectionWindow);
        w->type_list()->setCurrentIndex(kRectSrcColumn);
        w->findChild<QComboBox*>("TransverseKind")->setCurrentText("Hoops");
        type(w->findChild<QLineEdit*>("TransverseLegsY"), "1");
        click(w, "GenSection");
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        QVERIFY(f.dialogs.messages[0].find("hoops have 2 to 100 legs each way, not 1") != std::string::npos);
        QCOMPARE(f.model().NSTEELSEC, 0);

        type(w->findChild<QLineEdit*>("TransverseDiameter"), "12");
        type(w->findChild<QLineEdit*>("TransverseLegsX"), "4");
        type(w->findChild<QLineEdit*>("TransverseLegsY"), "3");
        // There is no "InputData" click after these boxes were typed: unlike the dimensions, the
        // transverse steel is read when the section is built.
        click(w, "GenSection");
        QVERIFY(!w->isVisible());
        QCOMPARE(f.model().NSTEELSEC, 1);
        QCOMPARE(f.model().TRANSVERSE, (TransverseSteel{TransverseKind::kHoops, 12.0, 100.0, 500.0, 4, 3}));

        std::ostringstream out, err;
        // The values after "--hoops" stand in the order of the expected TransverseSteel above:
        // diameter 12, spacing 100, 500, then 4 and 3 legs. The dimensions are left to the
        // defaults on both sides, so equal files also mean equal defaults.
        const int status = cli::run_cli({"build", "composite", "--shape", std::to_string(kRectSrcColumn), "--hoops",
                                         "12,100,500,4,3"},
                                        out, err);
        QCOMPARE(status, cli::kExitOk);
        std::string file;
        for (const std::string& line : SAVE_NUV_SEC_DATA(f.model())) file += line + "\n";
        QCOMPARE(file, out.str());
    }
};

NUV_UI_TEST(BuilderWindowsTest)

}  // namespace nuv::test

#include "builder_windows_test.moc"
