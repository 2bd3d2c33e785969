// The "CAD" tab: DXF export and import, and the import from a CAD selection.

#include <QTemporaryDir>
#include <QTest>

#include "../exchange/dxf_fixtures.h"
#include "builders/opening_section.h"
#include "builders/typical_section.h"
#include "common/text_file.h"
#include "exchange/dxf_writer.h"
#include "platform/memory_cad_automation.h"
#include "ui/object_names.h"
#include "ui_test.h"
#include "window_fixture.h"

namespace nuv::test {

namespace {

// The default column with the default opening.
Model holed_column() {
    Model m;
    build_default_rectangle_column(m);
    build_opening(m, opening_defaults(kRectangleOpening));
    return m;
}

// Goes through the line reader and joins the lines again, so two files compare by their lines and
// not by their raw bytes.
std::string file_bytes(const std::string& path) { return join_lines(read_text_file(path)); }

// The scale that fits an 800 x 1000 section to the drawing surface.
double fitted_scale(SectionView* view) {
    // The section may fill 60 percent of the surface in each direction, and the tighter direction
    // decides. On a 600 x 600 surface the height gives 0.36 and the width 0.45, so the scale is
    // 0.36.
    const Viewport v = view->viewport();
    return std::min(0.6 * v.height / 1000, 0.6 * v.width / 800);
}

}  // namespace

// Runs the CAD commands from their tool, menu item and button with file dialogs answered in
// advance, and checks the messages, the model and the drawing after each. An import either
// replaces the whole section or leaves both model and picture untouched, so the slots start from
// the fixture's section and compare with it. Its 4 outline points, 4 bars, steel plate and mesh
// differ from what the good imports bring.
class CadCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void exportDxfWritesTheDrawingOfTheSection() {
        QTemporaryDir dir;
        WindowFixture f;
        f.build_section();
        const std::string path = dir.filePath("section").toStdString();  // no extension added
        // The dialogs take these answers in order: the first command is cancelled, the second gets
        // the path. Both must still have asked with the DXF filter.
        f.dialogs.file_names = {std::nullopt, path};
        f.window->run(names::kExportDxfTool);  // cancelled
        QVERIFY(QDir(dir.path()).isEmpty());
        f.window->run(names::kExportDxfItem);
        QCOMPARE(f.dialogs.filters, (std::vector<std::string>{kDxfFilter, kDxfFilter}));
        QCOMPARE(file_bytes(path), join_lines(dxf_file_lines(f.model())));
        QVERIFY(f.dialogs.messages.empty());
    }

    // The drawn section replaces the old one with its fibres; it is fitted
    // and drawn, not meshed.
    void importDxfReplacesTheSectionAndFitsIt() {
        QTemporaryDir dir;
        WindowFixture f;
        f.build_section();
        Model& m = f.model();
        const QImage before = f.view()->picture();
        const std::string path = dir.filePath("holed.dxf").toStdString();
        write_dxf_file(holed_column(), path);
        f.dialogs.file_names = {std::nullopt, path};
        f.window->run(names::kImportDxfTool);  // cancelled
        QCOMPARE(m.CONC_POLY.NPOINT, 4);
        QCOMPARE(f.view()->picture(), before);

        f.window->run(names::kImportDxfItem);
        QCOMPARE(f.dialogs.filters, (std::vector<std::string>{kDxfFilter, kDxfFilter}));
        // The summary of what was read, without warnings.
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        const std::string& summary = f.dialogs.messages[0];
        // rfind from position 0 matches only at the start, so the unit and the outline have to
        // open the summary.
        QVERIFY(summary.rfind("Unit: millimetres ($INSUNITS 4)\nLayer POLY: outline of 8 points\n", 0) == 0);
        QVERIFY(summary.find("\nBars: 12 from 12 circles (12 on layer REBAR)\n") != std::string::npos);
        QVERIFY(summary.find("Warning") == std::string::npos);
        QCOMPARE(m.CONC_POLY.NPOINT, 8);
        QCOMPARE(m.NOPENING, 1);
        QCOMPARE(m.NSTEELSEC, 0);
        QCOMPARE(m.NBAR, 12);
        // No fibres at all: those of the old section are gone and the new one is not meshed yet.
        QCOMPARE(m.NFIB, 0);
        QCOMPARE(m.VIEW_SCALE, fitted_scale(f.view()));
        QCOMPARE(f.window->status_text(1, 7), QString("12"));
        QVERIFY(f.view()->picture() != before);
    }

    // A drawing that cannot be the section it looks like is imported with
    // its warnings in the message after the summary.
    void importDxfShowsItsWarnings() {
        QTemporaryDir dir;
        WindowFixture f;
        f.build_section();
        TextLines lines = cad_header();
        // The outline is drawn on a layer that the import does not read, while the circles are on
        // one that it does. That yields bars without concrete.
        add_lwpolyline(lines, "S-CONC", {{0, 0}, {600, 0}, {600, 800}, {0, 800}});
        add_circle(lines, "REBAR", 50, 50, 12.5);
        add_circle(lines, "REBAR", 550, 750, 12.5);
        add_ender(lines);
        const std::string path = dir.filePath("layers.dxf").toStdString();
        write_text_file(path, lines);
        f.dialogs.file_names = {path};
        f.window->run(names::kImportDxfButton);
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        const std::string& text = f.dialogs.messages[0];
        QVERIFY(text.find("Layer POLY: no outline\n") != std::string::npos);
        QVERIFY(text.find("Ignored: 1 shape on layers not read (S-CONC)\n") != std::string::npos);
        QVERIFY(text.find("\nWarning: the drawing has no outline (layer POLY) and no steel (layer STEEL)") !=
                std::string::npos);
        QVERIFY(text.find("\nWarning: layer S-CONC holds 1 closed shape that the import does not read while layer "
                          "POLY is empty: the outline may be on layer S-CONC (move it to layer POLY)") !=
                std::string::npos);
        QCOMPARE(f.model().NBAR, 2);
        // The old outline goes even though the drawing brings none to take its place.
        QCOMPARE(f.model().CONC_POLY.NPOINT, 0);
    }

    void refusedDxfLeavesModelAndDrawing() {
        QTemporaryDir dir;
        WindowFixture f;
        f.build_section();
        Model& m = f.model();
        const QImage before = f.view()->picture();
        TextLines lines = dxf_file_lines(holed_column());
        // Spoils a value near the end, so most of the file reads well before the error; a model
        // filled while reading would show it.
        lines[lines.size() - 5] = "twelve";
        const std::string bad = dir.filePath("bad.dxf").toStdString();
        write_text_file(bad, lines);
        // Takes off the closing EOF pair. The spoiled value is still in this file, yet the message
        // is about the missing end, so that check comes first.
        lines.resize(lines.size() - 2);
        const std::string cut = dir.filePath("cut.dxf").toStdString();
        write_text_file(cut, lines);
        f.dialogs.file_names = {bad, cut};
        f.window->run(names::kImportDxfButton);
        f.window->run(names::kImportDxfButton);
        QCOMPARE(f.dialogs.messages,
                 (std::vector<std::string>{"Line " + std::to_string(lines.size() - 2) +
                                               ": 'twelve' is not a valid floating point value",
                                           "The DXF file is truncated: it does not end with its EOF marker."}));
        QCOMPARE(m.CONC_POLY.NPOINT, 4);
        QCOMPARE(m.NBAR, 4);
        QCOMPARE(m.NSTEELSEC, 1);
        QVERIFY(m.NFIB > 0);
        QCOMPARE(f.view()->picture(), before);
    }

    void importFromCadSaysNoApplicationCanBeReached() {
        WindowFixture f;
        f.build_section();
        const QImage before = f.view()->picture();
        f.window->run(names::kImportCadItem);
        QCOMPARE(f.dialogs.messages.size(), size_t(1));
        QVERIFY(f.dialogs.messages[0].rfind("No CAD application can be reached", 0) == 0);
        QCOMPARE(f.model().NBAR, 4);
        QCOMPARE(f.view()->picture(), before);
    }

    void importFromCadTakesTheSelection() {
        // Declared before the fixture, which is given its address, so that it is destroyed after
        // the fixture.
        MemoryCadAutomation cad;
        cad.drawing = {{"AcDbPolyline", "POLY", {-400, -500, 400, -500, 400, 500, -400, 500}, {}, 0},
                       {"AcDbCircle", "0", {}, {-300, -400, 0}, 25},
                       {"AcDbCircle", "0", {}, {300, 400, 0}, 25}};
        // Positions in the drawing list: all three shapes are selected.
        cad.pick = {0, 1, 2};
        WindowFixture f(&cad);
        f.build_section();
        f.window->run(names::kImportCadButton);
        // Unlike the DXF import, a good import from a selection shows no summary.
        QVERIFY(f.dialogs.messages.empty());
        Model& m = f.model();
        // The four corner pairs of the polyline give an outline of 5 points.
        QCOMPARE(m.CONC_POLY.NPOINT, 5);
        QCOMPARE(m.NBAR, 2);
        QCOMPARE(m.NSTEELSEC, 0);
        QCOMPARE(m.NFIB, 0);
        QCOMPARE(m.VIEW_SCALE, fitted_scale(f.view()));
        QCOMPARE(f.window->status_text(1, 5), QString("5"));
    }
};

NUV_UI_TEST(CadCommandsTest)

}  // namespace nuv::test

#include "cad_commands_test.moc"
