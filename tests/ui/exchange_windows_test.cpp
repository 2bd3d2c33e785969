// The exports of the desktop program: the XTRACT tool button and the
// OpenSees window (Form21).

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "analysis_fixture.h"
#include "common/text_file.h"
#include "exchange/opensees_standalone.h"
#include "exchange/opensees_tcl.h"
#include "exchange/xtract_file.h"
#include "ui/object_names.h"
#include "ui/opensees_window.h"
#include "ui_test.h"

namespace nuv::test {

namespace {

// Runs the export commands and compares what lands in the file or the text box with the lines the
// exchange functions give for the same model, so the windows are tested here more than the
// formats. The fixture's dialogs are scripted beforehand: file_names holds the answers to the file
// dialogs in order, with nullopt for a cancelled one, and filters and messages record what was
// asked and told. AnalysisFixture supplies a section with fibres, WindowFixture one without.
QStringList tcl_lines(QWidget* w) { return child<QPlainTextEdit>(w, "TclText")->toPlainText().split('\n'); }

QStringList qt_lines(const TextLines& lines) {
    QStringList out;
    for (const std::string& line : lines) out << QString::fromStdString(line);
    return out;
}

}  // namespace

class ExchangeWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void xtractButtonAsksForAnXtractFileAndWritesIt() {
        AnalysisFixture f;
        f.dialogs.file_names = {std::nullopt, f.path("col.xpj")};
        f.window->run(names::kXtractTool);  // cancelled
        f.window->run(names::kXtractTool);
        // The filter is recorded for the cancelled dialog too, hence two entries for one written
        // file.
        QCOMPARE(f.dialogs.filters, (std::vector<std::string>{kXtractFilter, kXtractFilter}));
        QCOMPARE(file_bytes(f.path("col.xpj")), join_lines(xtract_file_lines(f.model())));
        // The section's own save dialog keeps its filter.
        f.dialogs.file_names = {std::nullopt};
        f.window->run(names::kSaveSectionTool);
        QCOMPARE(f.dialogs.filters.back(), std::string("SectionModel|*.sec"));
        QVERIFY(f.dialogs.messages.empty());
    }

    void xtractButtonRefusesASectionWithoutFibres() {
        WindowFixture f;
        f.window->run(names::kXtractTool);
        QCOMPARE(f.dialogs.messages, (std::vector<std::string>{"The section has no fibres: mesh it first."}));
        // No filter recorded means the refusal came before any file name was asked for.
        QVERIFY(f.dialogs.filters.empty());
    }

    void openSeesWindowGeneratesEditsAndSaves() {
        AnalysisFixture f;
        f.window->run(names::kOpenSeesTool);
        auto* w = f.form<OpenSeesWindow>(names::kOpenSeesWindow);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Gen OpenSEES Tcl"));
        QVERIFY(w->findChild<QLabel*>() && w->findChild<QLabel*>()->text() == "OPENSEES TCL Command");
        QCOMPARE(tcl_lines(w), QStringList{"OpenSEES"});

        click(w, "Generate");
        click(w, "Generate");  // one copy, not two
        const QStringList generated = qt_lines(opensees_section_lines(f.model()));
        QCOMPARE(tcl_lines(w), generated);
        // Ties the script to the mesh: a section of 100 fibres must give 107 lines.
        QCOMPARE(generated.size(), f.model().NFIB + 7);
        // The standalone choice writes the script OpenSees runs by itself.
        auto* kind = child<QComboBox>(w, "TclKind");
        kind->setCurrentIndex(2);
        click(w, "Generate");
        QCOMPARE(tcl_lines(w), qt_lines(opensees_standalone_lines(f.model(), OpenSeesModel::k2dAboutX)));
        // Back to the first choice, because the saved file is compared below with the lines
        // generated at the start plus the edit.
        kind->setCurrentIndex(0);
        click(w, "Generate");

        // The user's edits are saved as they stand.
        auto* box = child<QPlainTextEdit>(w, "TclText");
        QVERIFY(!box->isReadOnly());
        // The text is appended as a paragraph of its own, so it counts as one more line in the box
        // and in the file.
        box->appendPlainText("# edited");
        f.dialogs.file_names = {std::nullopt, f.path("col.tcl")};
        click(w, "SaveText");  // cancelled
        click(w, "SaveText");
        QCOMPARE(f.dialogs.filters, (std::vector<std::string>{"", ""}));
        QCOMPARE(file_bytes(f.path("col.tcl")), crlf_joined(generated + QStringList{"# edited"}));

        // Hidden and shown again, the window keeps its text.
        click(w, "Close");
        QVERIFY(!w->isVisible());
        f.window->run(names::kOpenSeesTool);
        // The pointer fetched before Close is used again here, so closing must hide the window and
        // not delete it.
        QCOMPARE(tcl_lines(w).last(), QString("# edited"));
        QVERIFY(f.dialogs.messages.empty());
    }

    void generateRefusesASectionWithoutFibresAndKeepsTheText() {
        WindowFixture f;
        // The window is looked up by name without running its command, so its text is still the
        // initial line when Generate refuses.
        auto* w = qobject_cast<OpenSeesWindow*>(f.window->windows().find(names::kOpenSeesWindow));
        QVERIFY(w);
        click(w, "Generate");
        QCOMPARE(f.dialogs.messages, (std::vector<std::string>{"The section has no fibres: mesh it first."}));
        QCOMPARE(tcl_lines(w), QStringList{"OpenSEES"});
    }
};

NUV_UI_TEST(ExchangeWindowsTest)

}  // namespace nuv::test

#include "exchange_windows_test.moc"
