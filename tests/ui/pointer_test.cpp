// Pointer, wheel and keyboard on the drawing surface of the main window.

#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>

#include "ui/object_names.h"
#include "view/view_transform.h"
#include "ui_test.h"
#include "window_fixture.h"

namespace nuv::test {

namespace {

std::vector<int> entries(const Selection& s) { return {s.items.begin() + 1, s.items.begin() + 1 + s.count}; }

void wheel(QWidget* w, int delta) {
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent event(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}


}  // namespace

class PointerTest : public QObject {
    Q_OBJECT

private slots:
    void fitCentresTheSectionOnTheSurface() {
        WindowFixture f;
        f.build_section();
        const Viewport v = f.view()->viewport();
        QCOMPARE(v.width, f.window->width() - 276);
        QCOMPARE(f.model().VIEW_SCALE, std::min(0.6 * v.height / 800, 0.6 * v.width / 600));
        // The outline's middle is its centroid: it shows at the middle of the surface.
        QCOMPARE(f.model().VIEW_X0, 0.0);
        QCOMPARE(f.model().VIEW_Y0, 0.0);
    }

    void zoomKeepsTheCentreAndPanMovesIt() {
        WindowFixture f;
        f.build_section();
        Model& m = f.model();
        const double scale = m.VIEW_SCALE;
        m.VIEW_X0 = 12.5;
        m.VIEW_Y0 = -40.0;
        for (int i = 0; i < 3; ++i) wheel(f.view(), 120);
        QVERIFY(qAbs(m.VIEW_SCALE - scale * 1.331) < 1e-9);
        wheel(f.view(), -120);
        f.window->run(names::kZoomInTool);
        f.window->run(names::kZoomOutTool);
        QVERIFY(qAbs(m.VIEW_SCALE - scale * 1.21) < 1e-9);
        // The point shown at the middle of the surface stays.
        QCOMPARE(m.VIEW_X0, 12.5);
        QCOMPARE(m.VIEW_Y0, -40.0);

        // Move View: a left drag of 100 pixels at scale 0.5 shifts the view by 200 mm.
        m.VIEW_SCALE = 0.5;
        f.window->run(names::kMoveViewTool);
        QCOMPARE(f.window->status_text(1, 1), QString("Move View"));
        const double x0 = m.VIEW_X0, y0 = m.VIEW_Y0;
        drag(f.view(), Qt::LeftButton, QPoint(300, 300), QPoint(400, 250));
        QCOMPARE(m.VIEW_X0, x0 - 200.0);
        QCOMPARE(m.VIEW_Y0, y0 - 100.0);
        QCOMPARE(m.OPERATION, 2);
        QVERIFY(QRegularExpression(R"(^X=-?\d+\.00,Y=-?\d+\.00\[mm\]$)").match(f.window->status_text(2, 1)).hasMatch());
    }

    void rectangleSelectionOfBars() {
        WindowFixture f;
        f.build_section();
        Model& m = f.model();
        f.window->run(names::kSelectRebarsTool);
        QCOMPARE(m.OPERATION, 12);
        QCOMPARE(f.window->status_text(1, 1), QString("Select Rebars"));
        // Bottom bars 1 and 2, dragged from bottom right to top left.
        drag(f.view(), Qt::LeftButton, f.pixel(300, -380), f.pixel(-300, -300));
        QCOMPARE(entries(m.SEL_BAR), std::vector<int>({1, 2}));
        // All four from top left to bottom right: 3 and 4 join, none twice.
        drag(f.view(), Qt::LeftButton, f.pixel(-300, 400), f.pixel(300, -400));
        QCOMPARE(entries(m.SEL_BAR), std::vector<int>({1, 2, 3, 4}));
        QCOMPARE(f.window->status_text(1, 9), QString("4"));
        // Ctrl removes bar 2 and keeps the order of the rest.
        drag(f.view(), Qt::LeftButton, f.pixel(200, -300), f.pixel(300, -400), Qt::ControlModifier);
        QCOMPARE(entries(m.SEL_BAR), std::vector<int>({1, 3, 4}));
        // A click without movement selects nothing.
        m.SEL_BAR.clear();
        const QPoint bar = f.pixel(-250, -350);
        press(f.view(), Qt::LeftButton, bar);
        release(f.view(), Qt::LeftButton, bar);
        QCOMPARE(m.SEL_BAR.count, 0);
        QCOMPARE(m.OPERATION, 12);
    }

    void rubberBandLeavesNoTrace() {
        WindowFixture f;
        f.build_section();
        f.window->run(names::kSelectRebarsButton);
        const QImage clean = f.view()->grab().toImage();
        press(f.view(), Qt::LeftButton, QPoint(50, 50));
        move(f.view(), QPoint(150, 120), Qt::LeftButton);
        QVERIFY(f.view()->grab().toImage() != clean);
        release(f.view(), Qt::LeftButton, QPoint(150, 120));
        QCOMPARE(f.view()->grab().toImage(), clean);
    }

    void meshSelectionAndRightClickReset() {
        WindowFixture f;
        f.build_section();
        Model& m = f.model();
        f.window->run(names::kSelectMeshesButton);
        QCOMPARE(m.OPERATION, 32);
        // Fibres 2..4 lie at x = 0, 100, 200 (fibre frame), y = 0.
        drag(f.view(), Qt::LeftButton, f.pixel(-10, 10), f.pixel(210, -10));
        QCOMPARE(entries(m.SEL_MESH), std::vector<int>({2, 3, 4}));
        m.SEL_BAR.add(1);
        press(f.view(), Qt::RightButton, QPoint(10, 10));
        release(f.view(), Qt::RightButton, QPoint(10, 10));
        QCOMPARE(m.OPERATION, 0);
        QCOMPARE(m.SEL_MESH.count + m.SEL_BAR.count, 0);
        QCOMPARE(f.window->status_text(1, 1), QString("None"));
    }

    void addRebarModePlacesBarsUnderThePointer() {
        WindowFixture f;
        f.build_section();
        Model& m = f.model();
        f.window->run(names::kAddRebarTool);
        QCOMPARE(m.OPERATION, 22);
        QCOMPARE(f.window->status_text(1, 1), QString("None"));  // the mode text stays
        for (const QPoint p : {QPoint(101, 203), QPoint(333, 77)}) {
            const TPOS expected = screen_to_model(m, f.view()->viewport(), p.x(), p.y());
            press(f.view(), Qt::LeftButton, p);
            release(f.view(), Qt::LeftButton, p);
            QCOMPARE(m.BAR[m.NBAR].X, expected.X);
            QCOMPARE(m.BAR[m.NBAR].Y, expected.Y);
            QCOMPARE(m.BAR[m.NBAR].DB, 20.0);
        }
        QCOMPARE(m.NBAR, 6);
        QCOMPARE(f.window->status_text(1, 7), QString("6"));
        // A right click ends the mode instead of adding a bar.
        press(f.view(), Qt::RightButton, QPoint(5, 5));
        release(f.view(), Qt::RightButton, QPoint(5, 5));
        QCOMPARE(m.NBAR, 6);
        QCOMPARE(m.OPERATION, 0);
    }

    void deleteKeyDeletesSelectedBarsUnlessTyping() {
        WindowFixture f;
        f.build_section();
        Model& m = f.model();
        QTest::keyClick(f.window.get(), Qt::Key_Delete);  // nothing selected: nothing happens
        QCOMPARE(m.NBAR, 4);
        m.SEL_BAR.add(1);
        QTest::keyClick(f.window.get(), Qt::Key_Delete);
        QCOMPARE(m.NBAR, 3);
        QCOMPARE(m.SEL_BAR.count, 0);
        QCOMPARE(f.window->status_text(1, 7), QString("3"));

        // Typing in the mesh size box: the key is the box's; the bars stay,
        // and so does the selection the window's shortcuts would act on.
        auto* mesh_size = f.window->findChild<QLineEdit*>(names::kMeshSizeBox);
        f.window->activateWindow();
        mesh_size->setFocus();
        mesh_size->setCursorPosition(0);
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        m.SEL_BAR.add(2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QCOMPARE(m.NBAR, 3);
        QCOMPARE(mesh_size->text(), QString("00"));
        QCOMPARE(m.MESH_SIZE_TEXT, std::string("00"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);  // "Select Rebar Fibers"
        QCOMPARE(m.SEL_BAR.count, 1);
        QCOMPARE(m.OPERATION, 0);
    }
};

NUV_UI_TEST(PointerTest)

}  // namespace nuv::test

#include "pointer_test.moc"
