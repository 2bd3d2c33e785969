#pragma once
// The Export Data window (Form14): a fixed tree of the model and result
// tables, the grid showing the chosen one, its CSV file, and the tables as
// an .xlsx workbook. The result tables run their analysis (with the
// analysis window's typed angle and axial force) into the results holder.

#include <QWidget>
#include <functional>

#include "analysis/working_set.h"
#include "exchange/data_table.h"
#include "exchange/show_table.h"
#include "ui/deferred_messages.h"
#include "ui/window_context.h"

class QLabel;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace nuv {

class ExportDataWindow : public QWidget {
    Q_OBJECT
public:
    // `typed` reads the analysis window's boxes when a table is shown.
    ExportDataWindow(const WindowContext& context, std::function<TableInputs()> typed, QWidget* owner);

    // The table the grid shows.
    const DataTable& shown_table() const { return shown_; }

private:
    void click_node(QTreeWidgetItem* item);
    void show_table();
    void fill_grid(const DataTable& table);
    int selected_index() const;
    void select_node(int index);
    void export_csv();
    void export_all_tables();
    void export_selected_table();
    void run(const std::function<void()>& command);

    Model& model_;
    AnalysisResults& results_;
    UserDialogs& dialogs_;
    std::function<TableInputs()> typed_;
    DeferredMessages messages_;
    std::function<void(Messages&)> current_mesh_;
    AnalysisWorkingSet ws_;
    DataTable shown_ = cleared_table();

    QLabel* information_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QTableWidget* grid_ = nullptr;
};

// The save filter of the workbook export.
inline constexpr const char* kWorkbookFilter = "Workbook|*.xlsx";

}  // namespace nuv
