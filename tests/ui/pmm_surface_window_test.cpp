// The PMM surface window: a run on the default column, "Draw" without a
// matching run, the boxes, the pointer and the view buttons, and the saved
// text and pictures.

#include <QCheckBox>
#include <QColorSpace>
#include <QProgressBar>
#include <QWheelEvent>
#include <sstream>

#include "analysis_fixture.h"
#include "loads/force_table.h"
#include "loads/sample_load_file.h"
#include "ui/gl_panel.h"
#include "ui/object_names.h"
#include "ui/picture_saving.h"
#include "ui/pmm_surface_window.h"
#include "ui/qt_rgb_image.h"
#include "ui_test.h"

namespace nuv::test {

namespace {

// Runs the PMM surface window on the default column and checks its text, node count, camera and
// rendered picture. "Run" computes the surface, while "Draw" reads the scale boxes first and then
// computes if there is no surface for the current step count. The check boxes redraw by
// themselves, and the pointer, wheel and view buttons work on the camera. Many checks compare
// whole pictures, so the order of clicks matters: a zoom left over from an earlier step would
// change the image.
int pixels_of(const QImage& image, QRgb colour) {
    int n = 0;
    // Each exact match adds 1, so a smoothed or shaded pixel near the colour is not counted.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

GlPanel* panel(QWidget* w) { return child<GlPanel>(w, "ViewPanel"); }

// Sends one wheel event straight to the given widget; 120 units make one notch. `sendEvent`
// returns after handling, so the event can live on the stack.
void wheel(QWidget* w, int delta) {
    QWheelEvent event(QPointF(10, 10), w->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

// `qRgb` sets the alpha to 255, which is what `pixel()` returns for an opaque image, so the values
// compare directly.
const QRgb kBlue = qRgb(0, 0, 255), kMagenta = qRgb(255, 0, 255);

}  // namespace

class PmmSurfaceWindowTest : public QObject {
    Q_OBJECT

private slots:
    void runFillsTheTextAndDrawsTheSurface() {
        AnalysisFixture f;
        f.window->run(names::kPmmSurfaceTool);
        auto* w = f.form<PmmSurfaceWindow>(names::kPmmSurfaceWindow);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Gen PMM Surface"));
        QCOMPARE(panel(w)->size(), QSize(609, 521));
        // Connected before the click, since the progress values are gone once the run has
        // returned.
        std::vector<int> progress;
        connect(child<QProgressBar>(w, "RunProgress"), &QProgressBar::valueChanged, w,
                [&](int p) { progress.push_back(p); });

        click(w, "Run");
        QVERIFY(f.dialogs.messages.empty());
        const QStringList lines = text_lines(w);
        // Two lines more than the 372 nodes of the scene.
        QCOMPARE(lines.size(), 374);
        QCOMPARE(lines[0], QString("PMM_CURVE_DATA"));
        QVERIFY(f.window->results().pmm);
        QCOMPARE(w->scene().NPMMNODE, 372);
        // Sixths of 100, rounded, and then the bar is reset to 0.
        QCOMPARE(progress, (std::vector<int>{17, 33, 50, 67, 83, 100, 0}));
        // A null override cursor means that no busy cursor was left behind by the run.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(pixels_of(panel(w)->picture(), kBlue) > 500);
        QCOMPARE(w->camera().Depth, 0.0f);  // the first drawing used the start depth once
    }

    void drawRunsFirstWhenTheStepCountChanged() {
        AnalysisFixture f;
        auto* w = f.form<PmmSurfaceWindow>(names::kPmmSurfaceWindow);
        click(w, "Draw");  // no surface yet
        QCOMPARE(text_lines(w).size(), 374);
        // Changed in the model behind the window's back: the surface held no longer fits, and
        // "Draw" has to notice that itself.
        f.model().PM_STEPS = 10;
        click(w, "Draw");
        // 10 steps give 12 * (10 + 1) = 132 nodes, which is also 6 * 22, plus the two extra lines.
        // By the same rule 372 nodes belong to 30 steps.
        QCOMPARE(text_lines(w).size(), 2 + 6 * 22);
        QCOMPARE(w->scene().NPMMNODE, 12 * 11);
        QVERIFY(f.dialogs.messages.empty());
    }

    void aScaleThatIsNotANumberStopsDraw() {
        AnalysisFixture f;
        auto* w = f.form<PmmSurfaceWindow>(names::kPmmSurfaceWindow);
        type(w, "ScaleZ", "1,5");
        click(w, "Draw");  // stops before the run it would start
        QCOMPARE(f.dialogs.messages, (std::vector<std::string>{"'1,5' is not a valid floating point value"}));
        QVERIFY(!f.window->results().pmm);
        f.dialogs.messages.clear();
        // Made valid again so that ScaleY is the one bad box at the next "Draw".
        type(w, "ScaleZ", "1.0");
        click(w, "Run");
        const QImage before = panel(w)->picture();
        type(w, "ScaleY", "abc");
        click(w, "Draw");
        QCOMPARE(f.dialogs.messages, (std::vector<std::string>{"'abc' is not a valid floating point value"}));
        // A refused "Draw" leaves the last picture as it was.
        QCOMPARE(panel(w)->picture(), before);
    }

    void boxesSwitchTheLoadPointsAndTheFactors() {
        AnalysisFixture f;
        std::istringstream sample{std::string(COLFORCE())};
        LOAD_FORCE_CSV_FILE(f.model(), read_lines(sample), UnitSystem::NewtonMillimetre);
        auto* w = f.form<PmmSurfaceWindow>(names::kPmmSurfaceWindow);
        click(w, "Run");
        // One notch back scales by 0.95, so twenty shrink the view to about 36 percent.
        for (int i = 0; i < 20; ++i) wheel(w, -120);  // small enough to see all of it
        QCOMPARE(pixels_of(panel(w)->picture(), kMagenta), 0);
        // Checking the box redraws at once; no click on "Draw" is needed for the points to show.
        child<QCheckBox>(w, "PmmLoadComb")->setChecked(true);
        QVERIFY(pixels_of(panel(w)->picture(), kMagenta) > 0);

        // "Draw" puts the view scale back to its start value. Taking the reference after it keeps
        // the earlier zoom out of the comparisons below.
        click(w, "Draw");
        const QImage automatic = panel(w)->picture();
        type(w, "ScaleX", "0.1");
        click(w, "Draw");  // reads the boxes; the factors apply once the automatic ones are off
        QCOMPARE(panel(w)->picture(), automatic);
        child<QCheckBox>(w, "AutoScale3D")->setChecked(false);
        QVERIFY(panel(w)->picture() != automatic);
        QVERIFY(f.dialogs.messages.empty());
    }

    void pointerWheelAndViewButtonsMoveTheCamera() {
        AnalysisFixture f;
        auto* w = f.form<PmmSurfaceWindow>(names::kPmmSurfaceWindow);
        click(w, "Run");
        drag(panel(w), Qt::LeftButton, QPoint(100, 100), QPoint(120, 80));
        // Half a degree per pixel: 20 pixels up turn X by -10, and 20 to the right turn Y by 10.
        QCOMPARE(w->camera().XRot, -10.0f);
        QCOMPARE(w->camera().YRot, 10.0f);
        const QImage turned = panel(w)->picture();
        drag(panel(w), Qt::MiddleButton, QPoint(100, 100), QPoint(140, 100));
        // 40 pixels at 0.005 each.
        QCOMPARE(w->camera().XCenter, 0.2f);
        QVERIFY(panel(w)->picture() != turned);
        drag(panel(w), Qt::RightButton, QPoint(10, 10), QPoint(10, 40));
        QCOMPARE(w->camera().Depth, 0.0f);  // each depth step acts on one drawing
        QCOMPARE(w->camera().MouseButton, 0);

        for (int i = 0; i < 3; ++i) wheel(w, -120);
        click(w, "FitCenter");
        // Fitting the centre undoes the pan but keeps the zoom, here three notches of 0.95.
        QCOMPARE(w->camera().VIEW_SCALE3D, 0.0001 * 0.95 * 0.95 * 0.95);
        QCOMPARE(w->camera().XCenter, 0.0f);
        click(w, "YZView");
        QCOMPARE(w->camera().XRot, -90.0f);
        QCOMPARE(w->camera().YRot, 90.0f);
        click(w, "XZView");
        QCOMPARE(w->camera().YRot, 0.0f);
        click(w, "XYView");
        QCOMPARE(w->camera().XRot, 0.0f);
        click(w, "Draw");
        // Unlike "FitCenter", "Draw" does reset the zoom.
        QCOMPARE(w->camera().VIEW_SCALE3D, 0.0001);
    }

    void savesTheTextAndThePicture() {
        AnalysisFixture f;
        auto* w = f.form<PmmSurfaceWindow>(names::kPmmSurfaceWindow);
        click(w, "Run");
        // An edit in the box must reach the saved file, which makes 375 lines out of 374.
        child<QPlainTextEdit>(w, "TextOutput")->appendPlainText("edited");
        // The answers are used in click order: one for the text, three for the pictures, and two
        // empty ones for the cancelled dialogs at the end.
        f.dialogs.file_names = {f.path("pmm.txt"), f.path("Gant.bmp"), f.path("pmm.png"), f.path("pmm.svg"),
                                std::nullopt, std::nullopt};
        click(w, "SaveText");
        QCOMPARE(file_bytes(f.path("pmm.txt")), crlf_joined(text_lines(w)));
        QCOMPARE(text_lines(w).size(), 375);
        for (int i = 0; i < 3; ++i) click(w, "SaveImage");
        // The view shows its axes' names over the 3-D picture; looking down
        // the axial force, the moments' two.
        const QImage shown = panel(w)->picture();
        QVERIFY(shown != to_qimage(panel(w)->gl().image()));
        QCOMPARE(svg_texts(f.path("pmm.svg")), (std::vector<std::string>{"Mx (kN\u00B7m)", "My (kN\u00B7m)"}));
        for (const char* name : {"Gant.bmp", "pmm.png"}) {
            QImage saved(QString::fromStdString(f.path(name)));
            QCOMPARE(saved.size(), QSize(609, 521));
            // QImage equality also looks at the pixel format, and a loaded file need not have the
            // panel's.
            QImage pixels = saved.convertToFormat(QImage::Format_RGB32);
            pixels.setColorSpace(shown.colorSpace());  // the PNG says its pixels are sRGB
            QCOMPARE(pixels, shown);
        }
        // Checked before the cancelled dialogs, which would add their own filters to the list.
        QCOMPARE(f.dialogs.filters, (std::vector<std::string>{"TextFile|*.txt", kPictureFilter, kPictureFilter,
                                                              kPictureFilter}));
        QCOMPARE(f.dialogs.proposed_names, (std::vector<std::string>{"Gant.bmp", "Gant.bmp", "Gant.bmp"}));
        // Cancelled dialogs write nothing.
        click(w, "SaveText");
        click(w, "SaveImage");
        // The text file and the three pictures; the cancelled saves added none.
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files).size(), 4);
        QVERIFY(f.dialogs.messages.empty());
    }
};

NUV_UI_TEST(PmmSurfaceWindowTest)

}  // namespace nuv::test

#include "pmm_surface_window_test.moc"
