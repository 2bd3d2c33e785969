#pragma once
// A shown main window answering its questions from a script, with a small
// section: a 600 x 800 outline, a steel plate, an opening, a core polyline,
// four bars and a few fibres cut from it.

#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "model/mesh_revision.h"
#include "model/properties.h"
#include "model/rebar_tools.h"
#include "platform/user_dialogs.h"
#include "ui/main_window.h"
#include "ui/object_names.h"
#include "ui/section_view.h"

namespace nuv::test {

inline void rectangle(TPOLYSHAPE& poly, double x0, double y0, double x1, double y1) {
    resize_polygon(poly, 4);
    poly.PT[0] = {x0, y0};
    poly.PT[1] = {x1, y0};
    poly.PT[2] = {x1, y1};
    poly.PT[3] = {x0, y1};
}

// The messages that report a bug rather than a refusal of the input.
inline std::vector<std::string> internal_errors(const std::vector<std::string>& messages) {
    std::vector<std::string> errors;
    for (const std::string& text : messages)
        if (text.rfind("Internal error: ", 0) == 0) errors.push_back(text);
    return errors;
}

// The recovery file and the recent sections of a test's windows, in a folder
// of its own; the default autosave interval is longer than any test.
inline SessionPlaces test_places(const QTemporaryDir& dir, int autosave_ms = 2 * 60 * 1000) {
    return {dir.filePath("data"), dir.filePath("settings.ini"), autosave_ms};
}

struct WindowFixture {
    ScriptedDialogs dialogs;
    QTemporaryDir session_dir;
    std::unique_ptr<MainWindow> window;

    // `cad`, when given, must outlive the fixture.
    explicit WindowFixture(CadAutomation* cad = nullptr) {
        window = std::make_unique<MainWindow>(&dialogs, cad, test_places(session_dir));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Every test fails on a bug a command ran into (an unregistered command
    // name, say); a test that provokes one on purpose clears the messages.
    ~WindowFixture() {
        const std::vector<std::string> errors = internal_errors(dialogs.messages);
        if (!errors.empty() && !QTest::currentTestFailed()) QFAIL(errors.front().c_str());
    }

    Model& model() { return window->model(); }
    SectionView* view() { return window->view(); }

    void build_section() {
        Model& m = model();
        rectangle(m.CONC_POLY, -300, -400, 300, 400);
        m.STEEL_SEC.resize(2);
        m.NSTEELSEC = 1;
        rectangle(m.STEEL_SEC[1], -50, -50, 50, 50);
        m.OPEN_SEC.resize(2);
        m.NOPENING = 1;
        rectangle(m.OPEN_SEC[1], 100, 100, 200, 200);
        m.REBAR_POLY.resize(2);
        m.NREBARPOLY = 1;
        rectangle(m.REBAR_POLY[1], -250, -350, 250, 350);
        for (const TPOS& p : {TPOS{-250, -350}, TPOS{250, -350}, TPOS{250, 350}, TPOS{-250, 350}})
            ADD_SINGLE_REBAR(m, p.X, p.Y, 20);
        m.FIB.resize(6);
        m.NFIB = 5;
        for (int i = 1; i <= 5; ++i) {
            m.FIB[i].SHAPE = kShapeTriangle;
            m.FIB[i].TY = kCoreConcrete;
            m.FIB[i].MAT = 1;
            m.FIB[i].X = -200.0 + 100.0 * i;
        }
        m.NSHELL = 5;
        CALC_POLY_CENTER_POINT(m);
        stamp_mesh(m, m);  // the fibres are this section's
        window->run(names::kZoomFitTool);  // zoom to fit
    }

    // Pixel of a model-frame point on the drawing surface.
    QPoint pixel(double x, double y) {
        const Point p = model_to_screen(model(), view()->viewport(), x, y, model().SEC_CX, model().SEC_CY);
        return {p.x, p.y};
    }
};

}  // namespace nuv::test
