/*
 * Shows one model or result table at a time and exports it, or the whole set, to a file. The tree
 * selection gives a table index, show_table turns it into a DataTable, and fill_grid puts that
 * into both the grid and shown_, which the exports read. Button and tree commands pass through
 * run, which calls current_mesh_ before the command and collects messages. The model and the
 * results are references shared with the rest of the program, so they must outlive the window.
 */
#include "ui/export_data_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "exchange/data_tables.h"
#include "exchange/table_csv.h"
#include "exchange/table_workbook.h"
#include "exchange/xlsx_spreadsheet.h"
#include "ui/form_parts.h"
#include "ui/object_names.h"
#include "ui/window_command.h"

namespace nuv {

namespace {

// Items carry their table index under this role, so a selection is resolved by number and not by
// caption.
constexpr int kIndexRole = Qt::UserRole;

QTreeWidget* make_tree() {
    auto* tree = new QTreeWidget;
    tree->setObjectName(names::kTableTree);
    tree->setHeaderHidden(true);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QTreeWidgetItem* parent = nullptr;
    // The order of kTableNodes forms the tree: a level 0 node becomes the parent of the nodes
    // after it until the next level 0. Levels 0, 1, 1, 0, 1 give two roots with two children and
    // one child.
    for (const TableNode& node : kTableNodes) {
        auto* item = node.level == 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(parent);
        item->setText(0, node.caption);
        item->setData(0, kIndexRole, node.index);
        if (node.level == 0) parent = item;
    }
    tree->expandAll();
    tree->setFixedWidth(250);
    return tree;
}

QTableWidget* make_grid() {
    auto* grid = new QTableWidget;
    grid->setObjectName(names::kTableGrid);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setDefaultSectionSize(80);
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->verticalHeader()->hide();
    return grid;
}

}  // namespace

ExportDataWindow::ExportDataWindow(const WindowContext& context, std::function<TableInputs()> typed, QWidget* owner)
    : QWidget(owner, Qt::Window),
      model_(context.model),
      results_(context.results),
      dialogs_(context.dialogs),
      typed_(std::move(typed)),
      current_mesh_(context.current_mesh) {
    setObjectName(names::kExportDataWindow);
    setWindowTitle("Export Data");

    information_ = new QLabel("Information");
    information_->setObjectName(names::kTableInformation);
    QFont bold = information_->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    information_->setFont(bold);
    tree_ = make_tree();
    grid_ = make_grid();
    // Puts the initial cleared table into the grid, so that the grid and shown_ agree before
    // anything is chosen.
    fill_grid(shown_);

    auto* show = push_button(names::kShowTableButton, "Show Table");
    auto* csv = push_button(names::kExportCsvButton, "Export CSV File");
    auto* all = push_button(names::kExportAllTablesButton, "Export All Tables to Excel");
    auto* selected = push_button(names::kExportSelectedTableButton, "Export Selected Table to Excel");
    auto* close = push_button("Close", "Close");

    auto* menu_bar = new QMenuBar;
    QMenu* menu = menu_bar->addMenu("Export");
    QAction* all_item = menu->addAction("Export to All Table to Excel");
    all_item->setObjectName(names::kExportAllTablesItem);
    menu->addSeparator();
    QAction* selected_item = menu->addAction("Export Selected Item to Excel");
    selected_item->setObjectName(names::kExportSelectedTableItem);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("Model Information"));
    left->addWidget(tree_, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(information_);
    right->addWidget(grid_, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {show, csv, all, selected}) {
        b->setMinimumWidth(b->sizeHint().width());  // the long captions stay whole
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    buttons->addWidget(close);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->setMenuBar(menu_bar);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    resize(900, 560);

    // itemClicked comes from the user's mouse, not from setCurrentItem, so select_node can move
    // through the tree during an export without starting a nested command.
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { click_node(item); });
    connect(show, &QPushButton::clicked, this, [this] { run([this] { show_table(); }); });
    connect(csv, &QPushButton::clicked, this, [this] { run([this] { export_csv(); }); });
    connect(all, &QPushButton::clicked, this, [this] { run([this] { export_all_tables(); }); });
    connect(selected, &QPushButton::clicked, this, [this] { run([this] { export_selected_table(); }); });
    // The menu items do what their buttons do: an item that does nothing looks broken.
    connect(all_item, &QAction::triggered, all, &QPushButton::click);
    // Going through the button's click means the menu item also gets the guard and the mesh step
    // of run.
    connect(selected_item, &QAction::triggered, selected, &QPushButton::click);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
}

void ExportDataWindow::run(const std::function<void()>& command) {
    run_guarded_command(dialogs_, messages_, [this, &command] {
        // Runs inside the guard and ahead of the command: if it throws, the command is not
        // reached, and its messages join those of the command.
        current_mesh_(messages_);
        command();
    });
}

int ExportDataWindow::selected_index() const {
    const QList<QTreeWidgetItem*> items = tree_->selectedItems();
    // With nothing selected the result is -1, which the callers take as nothing to do.
    return items.isEmpty() ? -1 : items.front()->data(0, kIndexRole).toInt();
}

void ExportDataWindow::select_node(int index) {
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        if ((*it)->data(0, kIndexRole).toInt() == index) {
            // Making the item current also selects it, which is how selected_index finds it
            // afterwards. An index that no item carries leaves the selection and the heading as
            // they were.
            tree_->setCurrentItem(*it);
            information_->setText((*it)->text(0));
            return;
        }
}

void ExportDataWindow::click_node(QTreeWidgetItem* item) {
    // Set before the command runs, so the heading names the clicked node even when its table
    // fails.
    information_->setText(item->text(0));
    run([this] { show_table(); });
}

// The grid is cleared first, so a table that fails leaves it cleared.
void ExportDataWindow::show_table() {
    const int index = selected_index();
    if (index < 0) return;
    fill_grid(cleared_table());
    // typed_() is called here, at the moment of showing, so the table uses what the analysis
    // window's boxes hold now. The working set and results are members, kept from one table to the
    // next.
    fill_grid(SHOW_TABLE(index, model_, ws_, results_, typed_(), messages_));
}

// Each row must hold at least column_count() cells, because the loops read cells by index without
// a check.
void ExportDataWindow::fill_grid(const DataTable& table) {
    shown_ = table;
    // clear() drops the items and headers but keeps the row and column counts, so both are set
    // again. The column count has to come before the labels, which Qt applies just to existing
    // columns.
    grid_->clear();
    grid_->setColumnCount(table.column_count());
    grid_->setRowCount(static_cast<int>(table.rows.size()));
    QStringList headers;
    for (const std::string& h : table.headers) headers << qt(h);
    grid_->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < grid_->rowCount(); ++r)
        for (int c = 0; c < grid_->columnCount(); ++c)
            grid_->setItem(r, c, new QTableWidgetItem(qt(table.rows[r][c].text)));
}

void ExportDataWindow::export_csv() {
    const std::optional<std::string> path = dialogs_.save_file_name(kTableCsvFilter);
    // Writes the table in the grid, whatever node is selected; a cancelled file dialog writes
    // nothing.
    if (path) write_table_csv(shown_, *path);
}

// Each table is shown in turn, as a click on its node shows it; the file is
// written only when every table was shown.
void ExportDataWindow::export_all_tables() {
    // A node must be selected even though the export then goes through the tables by itself.
    if (selected_index() < 0) return;
    const std::optional<std::string> path = dialogs_.save_file_name(kWorkbookFilter);
    if (!path) return;
    XlsxSpreadsheet workbook(*path, [this](const std::string& p) { dialogs_.show_document(p); });
    // The nuv:: prefix is needed because the plain name would find this member function. The
    // selection moves before show_table, which reads its index from the tree, and shown_ is
    // returned as a copy, so the next table cannot change it. Afterwards the tree and grid stay on
    // the last table shown.
    nuv::export_all_tables(workbook, [this](int index) {
        select_node(index);
        show_table();
        return shown_;
    });
}

void ExportDataWindow::export_selected_table() {
    const int index = selected_index();
    if (index < 0) return;
    const std::optional<std::string> path = dialogs_.save_file_name(kWorkbookFilter);
    if (!path) return;
    XlsxSpreadsheet workbook(*path, [this](const std::string& p) { dialogs_.show_document(p); });
    // Hands over the table already in the grid instead of computing it again; the index comes from
    // the tree selection.
    nuv::export_selected_table(workbook, index, shown_);
}

}  // namespace nuv
