// The Export Data window (Form14): the tree of tables, the grid, the CSV
// file and the workbook.

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QTreeWidget>
#include <sstream>

#include "analysis_fixture.h"
#include "common/format.h"
#include "exchange/show_table.h"
#include "exchange/table_csv.h"
#include "loads/force_table.h"
#include "ui/export_data_window.h"
#include "ui/object_names.h"
#include "ui_test.h"

namespace nuv::test {

namespace {

// Opens the Export Data window on an analysed-section fixture and reads it as a user would, by
// clicking tree nodes and looking at the grid. Clicking a node fills the grid, computing a curve
// if the table needs one; the export buttons and menu items then write a CSV file or a workbook.
// Workbooks are read back by a Python script whose output, one line for a sheet, is compared as
// text. File dialogs take their answers in order from dialogs.file_names, where nullopt cancels.
struct TablesFixture : AnalysisFixture {
    ExportDataWindow* w = nullptr;

    TablesFixture() {
        window->run(names::kShowTableItem);
        w = form<ExportDataWindow>(names::kExportDataWindow);
    }

    QTreeWidget* tree() { return child<QTreeWidget>(w, names::kTableTree); }
    QTableWidget* grid() { return child<QTableWidget>(w, names::kTableGrid); }

    // Finds the node by its exact caption at any depth, so "Concrete" does not also match
    // "Concrete Section Information", then clicks the middle of its row. The rectangle is in
    // viewport coordinates, which is why the click goes to the viewport and not to the tree. The
    // node's branch has to be expanded, since a hidden node has no rectangle to click.
    void click_node(const char* caption) {
        const QList<QTreeWidgetItem*> items = tree()->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(items.size(), 1);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(items.front()).center());
    }

    // Relies on each column having a header item, because QTableWidget returns null for a column
    // that was never given one.
    QStringList headers() {
        QStringList texts;
        for (int c = 0; c < grid()->columnCount(); ++c) texts << grid()->horizontalHeaderItem(c)->text();
        return texts;
    }

    // A cleared grid is not one without columns: it keeps three, each headed by a single space,
    // and has no rows.
    bool grid_cleared() { return headers() == QStringList{" ", " ", " "} && grid()->rowCount() == 0; }
};

// Each worksheet of a workbook as openpyxl reads it: "name|rows|columns|header|...".
QStringList workbook_sheets(const std::string& path) {
    // The directory is removed on return, so the dump has to be read into text before that.
    QTemporaryDir dir;
    const QString out = dir.filePath("dump");
    // The system's own interpreter comes first, and whichever python3 is on the path is used only
    // when that one does not exist.
    const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    // The data directory macro is a string literal and joins its neighbours at compile time.
    // Single quotes keep a path with spaces in one piece, and 2>&1 puts the script's errors into
    // the same file as its output.
    const std::string command = python + " '" NUV_TEST_DATA_DIR "/dump_workbook.py' '" + path + "' >'" +
                                out.toStdString() + "' 2>&1";
    const int status = std::system(command.c_str());
    const QString text = QString::fromStdString(file_bytes(out.toStdString()));
    // A failed script only warns here; its error text is then returned as if it were sheets, and
    // the caller's comparison fails on it.
    if (status != 0) qWarning("%s", qPrintable(text));
    // Dropping empty parts removes the one after the last line break, so the size of the list is
    // the number of sheets.
    return text.split('\n', Qt::SkipEmptyParts);
}

}  // namespace

class ExportDataWindowTest : public QObject {
    Q_OBJECT

private slots:
    void treeOfTablesAndTheClearedGrid() {
        TablesFixture f;
        QVERIFY(f.w && f.w->isVisible());
        QCOMPARE(f.w->windowTitle(), QString("Export Data"));
        QStringList captions;
        // Each caption gets a digit in front, 0 for a top node and 1 for a node with a parent, so
        // one flat list checks both order and grouping: "Concrete" below "Material" becomes
        // "1Concrete".
        for (QTreeWidgetItemIterator it(f.tree()); *it; ++it)
            captions << QString(QChar('0' + ((*it)->parent() ? 1 : 0))) + (*it)->text(0);
        QCOMPARE(captions, (QStringList{"0Section Model", "1Concrete Section Information", "1Cover Line",
                                        "1Steel Section Information", "1Rebars Properties", "1Opening Properties",
                                        "1Mesh Information", "0Material", "1Concrete", "1Steel", "1ConcCover",
                                        "0Loading", "0Analysis Result", "1P-Mx Curve", "1P-My Curve",
                                        "1P-M(ang)Curve", "1Mx-My Curve", "1M-Phi to Failure",
                                        "1M-Phi Failure Values"}));
        QVERIFY(f.grid_cleared());
        QCOMPARE(f.grid()->horizontalHeader()->defaultSectionSize(), 80);

        // Without a selected node the buttons do nothing.
        for (const char* button : {names::kShowTableButton, names::kExportAllTablesButton,
                                   names::kExportSelectedTableButton})
            click(f.w, button);
        QVERIFY(f.dialogs.filters.empty());
        QVERIFY(f.grid_cleared());
    }

    void clickingANodeShowsItsTable() {
        TablesFixture f;
        f.click_node("ConcCover");
        QCOMPARE(child<QLabel>(f.w, names::kTableInformation)->text(), QString("ConcCover"));
        QCOMPARE(f.headers(), (QStringList{"NUM", "Name", "Ec", "fc", "eps_0", "eps_cu"}));
        QCOMPARE(f.grid()->rowCount(), f.model().NCOVERMAT);
        // The model counts its materials from 1 and the grid its rows from 0, so row 0 shows
        // material 1.
        QCOMPARE(f.grid()->item(0, 1)->text(), QString::fromStdString(f.model().COVER_MAT[1].NAME));

        f.click_node("Material");  // a group
        QVERIFY(f.grid_cleared());

        f.click_node("P-Mx Curve");
        QCOMPARE(f.grid()->rowCount(), 62);
        // No analysis was run in this test, so the result must come from the click on the curve's
        // node.
        QCOMPARE(f.window->results().pm->ANG, 0.0);
        QVERIFY(f.dialogs.messages.empty());
    }

    // A typed angle or axial force that is not a number stops every table,
    // and the grid stays cleared.
    void aBoxThatIsNotANumberLeavesTheGridEmpty() {
        TablesFixture f;
        // A filled grid first, so that finding it cleared afterwards shows a change.
        f.click_node("Concrete");
        QCOMPARE(f.grid()->rowCount(), f.model().NCONCMAT);
        QWidget* analysis = f.form(names::kAnalysisWindow);
        for (const auto& [box, text] : {std::pair{"MomentAngle", "abc"}, std::pair{"AxialForce", "1,5"}}) {
            type(analysis, box, text);
            // The concrete table needs neither an angle nor an axial force, yet it must stop just
            // as the curve does.
            for (const char* node : {"Concrete", "Mx-My Curve"}) {
                // Emptied before each click, so the comparison sees the message of that click
                // alone.
                f.dialogs.messages.clear();
                f.click_node(node);
                QCOMPARE(f.dialogs.messages,
                         std::vector<std::string>{"'" + std::string(text) + "' is not a valid floating point value"});
                QVERIFY(f.grid_cleared());
            }
            // A valid number goes back in, so that the next box's bad text is the only one in
            // play.
            type(analysis, box, "45");
        }
        // The text was refused before any curve was computed.
        QVERIFY(!f.window->results().pm && !f.window->results().mm);
    }

    void csvExportOfTheShownTable() {
        TablesFixture f;
        std::istringstream csv("No,LoadComb,P,Mx,My\n1,ULS1,-1000,2,3\n2,ULS2,500,0,0\n");
        LOAD_FORCE_CSV_FILE(f.model(), read_lines(csv), UnitSystem::KilonewtonMetre);
        // The loads are in the model before this click, because the grid is filled when its node
        // is clicked.
        f.click_node("Loading");
        f.dialogs.file_names = {std::nullopt, f.path("loading.csv")};
        click(f.w, names::kExportCsvButton);  // cancelled
        click(f.w, names::kExportCsvButton);
        QCOMPARE(f.dialogs.filters, (std::vector<std::string>{kTableCsvFilter, kTableCsvFilter}));
        // Forces are written with three decimals. Each line ends in a comma, and LoadFraction is
        // blank here, so a load's row ends in two commas.
        QCOMPARE(file_bytes(f.path("loading.csv")),
                 std::string("NUM,LoadComb,P,Mx,My,LoadFraction,\r\n1,ULS1,-1000.000,2.000,3.000,,\r\n"
                             "2,ULS2,500.000,0.000,0.000,,\r\n"));
    }

    // The menu items run the buttons; the workbook goes to the desktop's
    // program once written.
    void workbookOfTheSelectedTableAndOfAll() {
        TablesFixture f;
        f.click_node("ConcCover");
        const std::string one = f.path("cover.xlsx");
        f.dialogs.file_names = {std::nullopt, one};
        f.w->findChild<QAction*>(names::kExportSelectedTableItem)->trigger();  // cancelled
        f.w->findChild<QAction*>(names::kExportSelectedTableItem)->trigger();
        QCOMPARE(f.dialogs.filters, (std::vector<std::string>{kWorkbookFilter, kWorkbookFilter}));
        // Two triggers but one document: the cancelled dialog must not hand anything to the
        // desktop.
        QCOMPARE(f.dialogs.documents, std::vector<std::string>{one});
        const QStringList cover = workbook_sheets(one);
        QCOMPARE(cover.size(), 1);
        // The 18 rows include the heading, leaving 17 materials. Unlike the grid, the sheet's
        // headings carry the units, such as "Ec [MPa]" for "Ec".
        QVERIFY(cover[0].startsWith("Cover_Material|18|6|NUM,Name,Ec [MPa],fc [MPa],eps_0,eps_cu|int:1;str:C20_Cover;int:"));

        const std::string all = f.path("all.xlsx");
        f.dialogs.file_names = {all};
        f.w->findChild<QAction*>(names::kExportAllTablesItem)->trigger();
        QCOMPARE(f.dialogs.documents, (std::vector<std::string>{one, all}));
        const QStringList sheets = workbook_sheets(all);
        // One sheet for each table in the tree: the 15 nodes that have a parent, and "Loading",
        // which is a table at the top level.
        QCOMPARE(sheets.size(), 16);
        // No run to failure yet: its sheets have their heads only, and a note says why.
        QCOMPARE(sheets[0], QString("M_Phi_Failure_Values|1|3|Name,Value,Unit"));
        // The sheets stand in the reverse order of the tree, from the failure values at the front
        // to the concrete section at the back.
        QVERIFY(sheets[1].startsWith("M_Phi_Failure|1|10|Step,Curvature [1/m],"));
        QVERIFY(sheets[2].startsWith("Mx_My_Curve|26|3|"));
        QVERIFY(sheets.back().startsWith("Concrete_Section|9|3|NUM,X [mm],Y [mm]|int:0;"));
        // The grid ends with the last table filled, as its node was clicked.
        QCOMPARE(child<QLabel>(f.w, names::kTableInformation)->text(), QString("Concrete Section Information"));
        QCOMPARE(f.grid()->rowCount(), f.model().CONC_POLY.NPOINT);
        // Two sheets lack their run to failure, but the user is told once.
        QCOMPARE(f.dialogs.messages, std::vector<std::string>{kNoFailureRunMessage});
    }

    // After a run to failure in the M-Phi window its points and values show
    // as tables and go to the CSV file and the workbook as shown.
    void theRunToFailureShowsAsItsTables() {
        TablesFixture f;
        // Set before the analysis is run, as the run to failure below uses the confined law set.
        f.model().TRANSVERSE = {TransverseKind::kHoops, 12.0, 100.0, 500.0, 4, 4};
        f.window->run(names::kMomentCurvatureTool);
        QWidget* mphi = f.form(names::kMomentCurvatureWindow);
        // The second entry is the confined law set, which the values table must name further down.
        mphi->findChild<QComboBox*>("MPhiLaws")->setCurrentIndex(1);
        type(mphi, "AxialForce", "2000");
        type(mphi, "NumOfSteps", "12");
        click(mphi, "RunMPhiAnalysis");
        // Checked before the result is dereferenced below: after a failed run the test stops here
        // with the messages.
        QVERIFY(f.dialogs.messages.empty());
        const FailureCurve& curve = *f.window->results().m_phi_failure;

        f.click_node("M-Phi to Failure");
        QCOMPARE(f.headers(), (QStringList{"Step", "Curvature", "Moment(M)", "Axial(P)", "eps_0", "eps_conc",
                                           "eps_core", "eps_smin", "eps_smax", "NA_depth"}));
        // Twelve steps give thirteen rows, and the last one, index 12, holds the ultimate point.
        QCOMPARE(f.grid()->rowCount(), 13);
        QCOMPARE(f.grid()->item(12, 2)->text(), QString::fromStdString(format_fixed(curve.ultimate().M, 3)));
        QCOMPARE(f.grid()->item(12, 3)->text(), QString("2000.000"));

        f.click_node("M-Phi Failure Values");
        QCOMPARE(f.headers(), (QStringList{"Name", "Value", "Unit"}));
        // Looks a value up by its name in the grid, whatever row it is in. A name that is missing
        // or found twice gives "(none)", which fails the comparison instead of reading through a
        // missing item.
        const auto value = [&](const QString& name) {
            const QList<QTableWidgetItem*> found = f.grid()->findItems(name, Qt::MatchExactly);
            return found.size() == 1 ? f.grid()->item(found[0]->row(), 1)->text() : QString("(none)");
        };
        QCOMPARE(value("Law set"), QString("confined"));
        QCOMPARE(value("Nominal moment Mn"), QString::fromStdString(format_fixed(curve.ideal.Mn, 3)));
        QCOMPARE(value("Curvature ductility mu_phi"), QString::fromStdString(format_fixed(curve.ideal.ductility, 3)));
        QCOMPARE(value("Limiting event"), QString::fromStdString(limit_event_text(curve.event)));
        QCOMPARE(value("Steps"), QString("12"));

        f.dialogs.file_names = {f.path("values.csv")};
        click(f.w, names::kExportCsvButton);
        // Searching backwards from position 0 can match only at the very start, so this tests how
        // the file begins and leaves the remaining rows open.
        QVERIFY(file_bytes(f.path("values.csv")).rfind("Name,Value,Unit,\r\nLaw set,confined,,\r\n", 0) == 0);
        const std::string book = f.path("values.xlsx");
        f.dialogs.file_names = {book};
        click(f.w, names::kExportSelectedTableButton);
        const QStringList sheets = workbook_sheets(book);
        QCOMPARE(sheets.size(), 1);
        // The workbook keeps types apart: the axial force arrives as the number 2000, and a blank
        // unit as an empty cell. The row count is that of the grid plus the heading.
        QCOMPARE(sheets[0], QString("M_Phi_Failure_Values|%1|3|Name,Value,Unit|str:Law set;str:confined;NoneType:None|"
                                    "str:Axial force;int:2000;str:kN")
                                .arg(f.grid()->rowCount() + 1));
        QVERIFY(f.dialogs.messages.empty());
    }

    // A table that fails half-way writes no workbook.
    void aFailedTableWritesNoWorkbook() {
        TablesFixture f;
        // A node has to be selected first, since without one the export buttons do nothing.
        f.click_node("Loading");
        type(f.form(names::kAnalysisWindow), "AxialForce", "x");
        // A usable file name is on offer, so a missing workbook is due to the failed table and not
        // to a cancelled dialog.
        f.dialogs.file_names = {f.path("all.xlsx")};
        click(f.w, names::kExportAllTablesButton);
        QCOMPARE(f.dialogs.messages, std::vector<std::string>{"'x' is not a valid floating point value"});
        QVERIFY(!std::filesystem::exists(f.path("all.xlsx")));
        QVERIFY(f.dialogs.documents.empty());
    }
};

NUV_UI_TEST(ExportDataWindowTest)

}  // namespace nuv::test

#include "export_data_window_test.moc"
