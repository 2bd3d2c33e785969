// The load-combination dialog: the sample file, imports in both unit
// systems, export, a refused import, the member check with its progress,
// and the critical combination shown again by the analysis window.

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QTableWidget>
#include <QTimer>

#include "analysis_fixture.h"
#include "common/format.h"
#include "common/text_file.h"
#include "loads/member_check.h"
#include "reports/critical_comb_values.h"
#include "loads/sample_load_file.h"
#include "ui/analysis_window.h"
#include "ui/load_dialog.h"
#include "ui/object_names.h"
#include "ui_test.h"

namespace nuv::test {

namespace {

// A cell that was never filled has no item and reads as an empty string, so a comparison fails
// instead of the test crashing. Rows count from 0 while combinations count from 1: row 1 shows
// combination "2".
QString cell(QWidget* w, int row, int col) {
    const QTableWidgetItem* item = child<QTableWidget>(w, "LoadTable")->item(row, col);
    return item ? item->text() : QString();
}

QString box(QWidget* w, const char* name) { return child<QLineEdit>(w, name)->text(); }

// Writes the sample file through the dialog and imports it in `units`.
void import_sample(AnalysisFixture& f, QWidget* w, int units) {
    // The scripted file dialog hands out one queued name per request, so a name must be queued
    // before each click. The export has to come first, because the import reads the file it wrote.
    f.dialogs.file_names.push_back(f.path("sample.csv"));
    click(w, "ExportSampleCsv");
    child<QComboBox>(w, "UnitSystem")->setCurrentIndex(units);
    f.dialogs.file_names.push_back(f.path("sample.csv"));
    click(w, "ImportCsv");
}

// The order must match the `expected` list in the member check test: index, name, P, MX, MY. The
// load dialog and the analysis window both have boxes with these object names.
const char* const kCriticalBoxes[] = {"CriticalLoadComb", "CombName", "AxialForceP", "MomentMxx", "MomentMyy"};

}  // namespace

class LoadDialogTest : public QObject {
    Q_OBJECT

private slots:
    void importsTheSampleInBothUnitSystems() {
        AnalysisFixture f;
        f.window->run(names::kLoadTool);
        auto* w = f.form<LoadDialog>(names::kLoadWindow);
        QVERIFY(w && w->isVisible());
        QCOMPARE(child<QComboBox>(w, "UnitSystem")->currentText(), QString("N,mm"));
        auto* table = child<QTableWidget>(w, "LoadTable");
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(table->columnCount(), 6);

        import_sample(f, w, 0);
        // Byte for byte, so a changed line ending or a missing last line fails here too.
        QCOMPARE(file_bytes(f.path("sample.csv")), std::string(COLFORCE()));
        QCOMPARE(f.dialogs.filters, (std::vector<std::string>{"CSV File|*.csv", "CSV File|*.csv"}));
        QCOMPARE(box(w, "NumberOfLoadComb"), QString("42"));
        QCOMPARE(table->rowCount(), 42);
        QStringList header;
        for (int c = 0; c < 6; ++c) header << table->horizontalHeaderItem(c)->text();
        QCOMPARE(header, QStringList({"No.", "LoadComb", "P", "Myy", "Mxx", "LoadFraction"}));
        // The last column stays at 0.000 until a member check has run.
        QCOMPARE(QStringList({cell(w, 1, 0), cell(w, 1, 1), cell(w, 1, 2), cell(w, 1, 3), cell(w, 1, 4), cell(w, 1, 5)}),
                 QStringList({"2", "DCON1", "-2435.501", "-42.136", "42.136", "0.000"}));

        import_sample(f, w, 1);
        // The sample file is written in N and mm. Index 0 converts while importing, so -2487038.75
        // is shown as -2487.039; index 1 takes the same figure as it stands.
        QCOMPARE(cell(w, 0, 2), QString("-2487038.750"));
        // FORCE counts from 1, so FORCE[2] is table row 1. With index 0 the moment was divided by
        // a million, and the table showed -42.136.
        QCOMPARE(f.model().FORCE[2].MX, -42136467.65);
        QVERIFY(f.dialogs.messages.empty());
    }

    void exportsAndRefusesABadFile() {
        AnalysisFixture f;
        auto* w = f.form<LoadDialog>(names::kLoadWindow);
        // A good import first, so that the refused and the cancelled one below have 42
        // combinations they could damage.
        import_sample(f, w, 0);
        f.dialogs.file_names.push_back(f.path("out.csv"));
        click(w, "ExportCsv");
        const std::string exported = file_bytes(f.path("out.csv"));
        // rfind with position 0 only tests how the text begins: the header, then the first
        // combination with three decimals, a comma after the last field and CRLF line ends.
        QVERIFY(exported.rfind("No,LoadComb,P,Mx,My,Load_Fraction,\r\n1,DCON1,-2487.039,0.000,0.000,0.000,\r\n", 0) == 0);

        {
            // The inner block closes the stream, so the text is on disk before the dialog reads
            // it. Binary mode keeps the written \r\n from being translated.
            std::ofstream bad(f.path("bad.csv"), std::ios::binary);
            bad << "No,LoadComb,P,Mx,My\r\n1,A,1,2,3\r\n2,B,x,2,3\r\n";
        }
        f.dialogs.file_names.push_back(f.path("bad.csv"));
        click(w, "ImportCsv");
        QCOMPARE(f.dialogs.messages, (std::vector<std::string>{"Line 3: 'x' is not a valid floating point value"}));
        QCOMPARE(f.model().NFORCE, 42);
        QCOMPARE(cell(w, 0, 1), QString("DCON1"));

        // Cancelled dialogs change nothing.
        f.dialogs.file_names.push_back(std::nullopt);
        click(w, "ImportCsv");
        QCOMPARE(f.model().NFORCE, 42);
    }

    void showingFillsTheTableFromTheModel() {
        AnalysisFixture f;
        Model& m = f.model();
        // Six elements for five combinations, since element 0 is not used. The model is filled
        // before the window is shown, because showing is what fills the table.
        m.FORCE.assign(6, TFORCE{-100, 1, 2, "C"});
        m.NFORCE = 5;
        f.window->run(names::kImportLoadingItem);
        auto* w = f.form<LoadDialog>(names::kLoadWindow);
        QCOMPARE(child<QTableWidget>(w, "LoadTable")->rowCount(), 5);
        QCOMPARE(box(w, "NumberOfLoadComb"), QString("5"));
    }

    void checkMemberFillsTheGridTheGroupsAndTheProgress() {
        AnalysisFixture f;
        f.window->run(names::kAnalysisButton);
        auto* analysis = f.form<AnalysisWindow>(names::kAnalysisWindow);
        // The analysis window is opened before the check and stays open, so the values compared
        // further down must reach a window that is already showing.
        for (const char* name : kCriticalBoxes) QCOMPARE(box(analysis, name), QString());

        auto* w = f.form<LoadDialog>(names::kLoadWindow);
        import_sample(f, w, 0);
        auto* bar = child<QProgressBar>(w, "CheckProgress");
        QList<int> shown;
        // The bar is back at 0 when the click returns, so its final value cannot tell whether it
        // moved. Recording each change shows that it passed 50 and 100.
        connect(bar, &QProgressBar::valueChanged, [&](int v) { shown << v; });
        // A timer that fires only when events are processed during the check.
        int ticks_during_check = 0;
        bool checking = false;
        QTimer ticker;
        // Adding the bool counts 1 while the flag is up and 0 otherwise, so ticks before or after
        // the click do not count.
        connect(&ticker, &QTimer::timeout, [&] { ticks_during_check += checking; });
        ticker.start(0);
        checking = true;
        click(w, "CheckMember");
        checking = false;

        QVERIFY(f.dialogs.messages.empty());
        QVERIFY(ticks_during_check > 0);
        QCOMPARE(bar->value(), 0);
        QVERIFY(shown.contains(50) && shown.contains(100));
        QCOMPARE(shown.last(), 0);

        // The same load fractions as the command-line check of the default
        // column with the sample file.
        const Model& m = f.model();
        // A reference to the window's own result, not a copy: it follows later changes, such as
        // the import at the end that clears it.
        const std::optional<MemberCheckOutcome>& check = f.window->results().check;
        const TextLines reference = read_text_file(NUV_TEST_DATA_DIR "/check_default_sample.txt");
        for (int i = 1; i <= 42; ++i) {
            const QStringList fields = QString::fromStdString(reference[i]).split(',');
            QCOMPARE(cell(w, i - 1, 5), fields[5]);
            QCOMPARE(cell(w, i - 1, 5).toStdString(), format_fixed(check->fraction(i), 3));
        }
        // The dereference relies on the check above having produced a result.
        const CriticalCombValues crit = *critical_comb_values(m, check);
        const QStringList expected{QString::fromStdString(crit.index), QString::fromStdString(crit.name),
                                   QString::fromStdString(crit.P), QString::fromStdString(crit.MX),
                                   QString::fromStdString(crit.MY)};
        // The casts give both pointers one type, without which the braced list would not compile.
        for (QWidget* form : {static_cast<QWidget*>(w), static_cast<QWidget*>(analysis)}) {
            QStringList values;
            for (const char* name : kCriticalBoxes) values << box(form, name);
            QCOMPARE(values, expected);
        }
        // This box has a different name in each window, so it is compared outside the loop.
        QCOMPARE(box(w, "MinLoadFraction").toStdString(), crit.load_fraction);
        QCOMPARE(box(analysis, "CriticalLoadFraction").toStdString(), crit.load_fraction);

        // The critical combination is drawn in blue on the next P-M run.
        child<QCheckBox>(analysis, "ShowCriticalLoadComb")->setChecked(true);
        click(analysis, "RunPmAnalysis");
        RecordingCanvas canvas(PlotPicture::kWidth, PlotPicture::kHeight);
        child<PlotPicture>(analysis, "Picture")->redraw_on(canvas);
        const auto circles = canvas.of_kind(CanvasCall::Kind::Ellipse);
        // QCOMPARE leaves the test on a mismatch, so circles[0] below is only read when there is
        // exactly one.
        QCOMPARE(circles.size(), size_t{1});
        QVERIFY(circles[0]->pen.color == colors::kBlue);

        // Imported again, even unchanged, the combinations are not checked.
        import_sample(f, w, 0);
        QVERIFY(!f.window->results().check);
        QCOMPARE(cell(w, 0, 5), QString("0.000"));
    }

    void checkSettlesANearlyAxialLoad() {
        // A nearly axial load asks R < 1e-4 of a moment of a few newton
        // metres that a handful of fibres make. Newton stalls there; the
        // search over the surface's meridians reaches it, and the dialog
        // has nothing to report.
        AnalysisFixture f;
        Model& m = f.model();
        // The empty first element fills the unused place 0, so "AXIAL" is combination 1 and
        // appears in row 0.
        m.FORCE = {TFORCE{}, TFORCE{-3726.6, -0.04, -0.04, "AXIAL"}, TFORCE{-2000, 100, 50, "BENT"}};
        m.NFORCE = 2;
        f.window->run("ImportLoading1");
        auto* w = f.form<LoadDialog>("Form9");
        // The check reads these boxes when it is clicked, so the zeros must be typed before that.
        for (const char* minimum : {"PMin", "MinMxx", "MinMyy"}) type(w, minimum, "0");
        click(w, "CheckMember");
        QVERIFY(f.dialogs.messages.empty());
        QCOMPARE(cell(w, 0, 5), QString::fromStdString(format_fixed(f.window->results().check->fraction(1), 3)));
        // The comparison above only ties the table to the stored result; the fixed figure also
        // catches a wrong result that both share.
        QCOMPARE(cell(w, 0, 5), QString("2.605"));
    }

    void minimumThatIsNotANumberStopsTheCheck() {
        AnalysisFixture f;
        auto* w = f.form<LoadDialog>(names::kLoadWindow);
        import_sample(f, w, 0);
        // Typing the word raises nothing yet. The text is converted on "CheckMember", which must
        // then stop before storing a result, leaving the fractions at 0.000 and the critical boxes
        // empty.
        type(w, "MinMxx", "ten");
        click(w, "CheckMember");
        QCOMPARE(f.dialogs.messages, (std::vector<std::string>{"'ten' is not a valid floating point value"}));
        QVERIFY(!f.window->results().check);
        QCOMPARE(cell(w, 0, 5), QString("0.000"));
        QCOMPARE(box(w, "CriticalLoadComb"), QString());
    }
};

NUV_UI_TEST(LoadDialogTest)

}  // namespace nuv::test

#include "load_dialog_test.moc"
