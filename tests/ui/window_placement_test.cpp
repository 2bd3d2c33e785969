// Secondary windows open laid out, centred on the main window and inside
// the screen the first time, and where the user left them afterwards.

#include <QScreen>

#include "ui/secondary_windows.h"
#include "ui_test.h"
#include "window_fixture.h"

namespace nuv::test {

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void firstShownWindowsLieInsideTheScreenCentredOnTheMainWindow() {
        WindowFixture f;
        const QRect room = f.window->screen()->availableGeometry();
        const QPoint centre = f.window->geometry().center();
        for (const char* form : {names::kRebarDiameterWindow, names::kAnalysisWindow, names::kLoadWindow,
                                 names::kTypicalSectionWindow, names::kCompositeSectionWindow}) {
            f.window->windows().show(form);
            const QWidget* w = f.window->windows().find(form);
            const QRect g = w->geometry();
            if (g.width() <= room.width() && g.height() <= room.height()) {
                QVERIFY2(room.contains(g), form);
            } else {
                QVERIFY2(g.left() >= room.left() && g.top() >= room.top(), form);
            }
            // Centred (to the pixel or two of rounding) where the screen leaves room.
            const QRect centred(centre - QPoint(g.width() / 2, g.height() / 2), g.size());
            if (room.contains(centred)) QVERIFY2((g.center() - centre).manhattanLength() <= 4, form);
        }
    }

    void aWindowShownAgainKeepsTheUsersPosition() {
        WindowFixture f;
        f.window->windows().show(names::kMoveRebarsWindow);
        QWidget* w = f.window->windows().find(names::kMoveRebarsWindow);
        const QPoint moved = w->pos() + QPoint(-13, 7);
        w->move(moved);
        w->close();
        f.window->windows().show(names::kMoveRebarsWindow);
        QCOMPARE(w->pos(), moved);
    }
};

NUV_UI_TEST(WindowPlacementTest)

}  // namespace nuv::test

#include "window_placement_test.moc"
