/*
 * Shows the model's load combinations in a table and runs the file, check and print commands on
 * them. Each button handler wraps its work in run_guarded_command, with notes gathered in
 * messages_. The combinations live in the model and the check's outcome in the shared results_, so
 * the table is only a copy, which UPDATE_FORCE_TABLE rebuilds after an import or a check and when
 * the window is shown. A new import drops the old outcome, and a member check brings the mesh up
 * to date before it starts.
 */
#include "ui/background_command.h"
#include "ui/load_dialog.h"

#include <algorithm>

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/format.h"
#include "loads/force_table.h"
#include "commands/analysis_inputs.h"
#include "loads/member_check.h"
#include "loads/sample_load_file.h"
#include "reports/printed_reports.h"
#include "reports/convergence_notes.h"
#include "reports/load_report.h"
#include "reports/result_tables.h"
#include "ui/critical_comb_boxes.h"
#include "ui/form_parts.h"
#include "ui/object_names.h"
#include "ui/window_command.h"

namespace nuv {

namespace {

constexpr const char* kCsvFilter = "CSV File|*.csv";
const QStringList kTableHeader{"No.", "LoadComb", "P", "Myy", "Mxx", "LoadFraction"};

// The grid's column widths, each at least as wide as its header text;
// returns their sum.
int size_columns(QTableWidget* table) {
    int total = 0;
    for (int c = 0; c < table->columnCount(); ++c) {
        // The planned widths add up to 35 + 130 + 4 * 75 = 465 pixels; a header that needs more
        // raises its own column. The sum is taken from the widths really set.
        const int planned = c == 0 ? 35 : c == 1 ? 130 : 75;
        table->setColumnWidth(c, std::max(planned, table->horizontalHeader()->sectionSizeHint(c)));
        total += table->columnWidth(c);
    }
    return total;
}

}  // namespace

// The model, results, dialogs and printer setting are held by reference and must outlive this
// window.
LoadDialog::LoadDialog(const WindowContext& context, QWidget* owner)
    : QWidget(owner, Qt::Window),
      model_(context.model),
      results_(context.results),
      dialogs_(context.dialogs),
      printer_(context.printer),
      section_file_(context.section_file),
      record_(context.record),
      current_mesh_(context.current_mesh) {
    setObjectName(names::kLoadWindow);
    setWindowTitle("Import Column internal Force");

    auto* top = new QGridLayout;
    count_ = labelled_edit(top, 0, "Number of Load Comb", "NumberOfLoadComb", "0");
    units_ = new QComboBox;
    units_->setObjectName("UnitSystem");
    // The names must stand in the order of the UnitSystem values, because import_csv casts the
    // chosen index straight to that type.
    for (const char* name : kUnitSystemNames) units_->addItem(name);
    top->addWidget(new QLabel("Unit System"), 1, 0);
    top->addWidget(units_, 1, 1);
    top->addWidget(new QLabel("P(Negative Value) is Compression Force"), 2, 0, 1, 2);
    top->setColumnStretch(2, 1);

    table_ = new QTableWidget(0, static_cast<int>(kTableHeader.size()));
    table_->setObjectName("LoadTable");
    table_->setHorizontalHeaderLabels(kTableHeader);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(18);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The scroll bar is always shown and takes its width from the table, hence the 24 pixels
    // beyond the columns' sum.
    table_->setMinimumWidth(size_columns(table_) + 24);

    auto* refresh = push_button("Refresh", "Refresh");
    auto* clear_table = push_button("ClearTable", "Clear Table");
    auto* import_csv = push_button("ImportCsv", "Import CSV File");
    auto* export_csv = push_button("ExportCsv", "Export CSV File");
    auto* export_sample = push_button("ExportSampleCsv", "Export Sample CSV");
    auto* check = push_button("CheckMember", "Check Member");
    auto* print = push_button("PrintReport", "Print Report");
    auto* modify = push_button("Modify", "Modify");
    auto* close = push_button("Close", "Close");
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {refresh, clear_table, import_csv, export_csv, export_sample, check, print, modify, close}) {
        b->setMinimumWidth(std::max(b->minimumWidth(), b->sizeHint().width()));
        buttons->addWidget(b);
    }
    buttons->addStretch(1);

    progress_ = new QProgressBar;
    progress_->setObjectName("CheckProgress");
    progress_->setRange(0, 100);
    progress_->setValue(0);

    auto* critical_group = new QGroupBox("Critical Load Comb");
    critical_group->setObjectName("CriticalLoadCombGroup");
    auto* critical_grid = new QGridLayout(critical_group);
    critical_ = std::make_unique<CriticalCombBoxes>(
        critical_grid, 0,
        CriticalCombBoxes::Captions{"Critical Load Comb", "CriticalLoadComb", "Min Load Fraction", "MinLoadFraction"});

    auto* minima_group = new QGroupBox("Min Axial  and Moment(for Iteration)");
    minima_group->setObjectName("MinAxialAndMoment");
    auto* minima_grid = new QGridLayout(minima_group);
    p_min_ = labelled_edit(minima_grid, 0, " P_min[kN]", "PMin", "1000");
    mx_min_ = labelled_edit(minima_grid, 1, "Min Mxx[kNm]", "MinMxx", "1000");
    my_min_ = labelled_edit(minima_grid, 2, "Min Myy[kNm]", "MinMyy", "1000");

    auto* groups = new QVBoxLayout;
    groups->addWidget(critical_group);
    groups->addWidget(minima_group);
    groups->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(table_, 1);
    middle->addLayout(buttons);
    middle->addLayout(groups);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addWidget(progress_);

    connect(refresh, &QPushButton::clicked, this, [this] { SHOW_FORCE_DATA(); });
    connect(clear_table, &QPushButton::clicked, refresh, &QPushButton::click);
    connect(import_csv, &QPushButton::clicked, this, [this] { this->import_csv(); });
    connect(export_csv, &QPushButton::clicked, this, [this] { this->export_csv(); });
    connect(export_sample, &QPushButton::clicked, this, [this] { this->export_sample(); });
    connect(check, &QPushButton::clicked, this, [this] { check_member(); });
    connect(print, &QPushButton::clicked, this, [this] { print_force_report(); });
    // Close only hides the window, so the typed minima, the chosen unit and the last critical
    // combination are still there when it is shown again.
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
}

// Defined here because the unique_ptr needs the complete CriticalCombBoxes to delete it, and the
// header only declares that class.
LoadDialog::~LoadDialog() = default;

void LoadDialog::UPDATE_FORCE_TABLE() {
    count_->setText(qt(format_int(model_.NFORCE)));
    // FORCE is used from index 1, so it holds one combination fewer than its size. The row count
    // is limited by both numbers: NFORCE 5 with a FORCE of size 4 gives 3 rows, and an empty FORCE
    // gives 0 instead of -1.
    const int rows = std::max(0, std::min(model_.NFORCE, static_cast<int>(model_.FORCE.size()) - 1));
    table_->clearContents();
    table_->setRowCount(rows);
    table_->setHorizontalHeaderLabels(kTableHeader);
    size_columns(table_);
    for (int i = 1; i <= rows; ++i) {
        const TFORCE& f = model_.FORCE[i];
        const std::string cells[] = {format_int(i),         f.COMB_NAME,           format_fixed(f.P, 3),
                                     format_fixed(f.MX, 3), format_fixed(f.MY, 3), format_fixed(load_fraction_of(results_.check, i), 3)};
        // Combination i goes to row i - 1, as the table counts from 0. The table takes ownership
        // of the items, and clearContents above has deleted the former ones.
        for (int col = 0; col < 6; ++col) table_->setItem(i - 1, col, new QTableWidgetItem(qt(cells[col])));
    }
}

void LoadDialog::SHOW_FORCE_DATA() {
    // Without combinations the table stays as it was. import_csv calls UPDATE_FORCE_TABLE
    // directly, which can also bring it down to no rows.
    if (model_.NFORCE > 0) UPDATE_FORCE_TABLE();
}

void LoadDialog::showEvent(QShowEvent* event) {
    SHOW_FORCE_DATA();
    QWidget::showEvent(event);
}

void LoadDialog::import_csv() {
    record_(std::string());
    run_guarded_command(dialogs_, messages_, [this] {
        const std::optional<std::string> name = dialogs_.open_file_name(kCsvFilter);
        // Cancelling the file dialog leaves only the guarded command; the closing record_ call is
        // still made.
        if (!name) return;
        for (const std::string& note : import_force_csv_file(model_, *name, static_cast<UnitSystem>(units_->currentIndex())))
            messages_.message(note);
        results_.check.reset();  // it was of the old combinations
        UPDATE_FORCE_TABLE();
    });
    record_("Import Loading");
}

void LoadDialog::export_csv() {
    run_guarded_command(dialogs_, messages_, [this] {
        if (const std::optional<std::string> name = dialogs_.save_file_name(kCsvFilter))
            export_force_csv_file(model_, results_.check, *name);
    });
}

void LoadDialog::export_sample() {
    // The sample is offered under any name, new or existing.
    run_guarded_command(dialogs_, messages_, [this] {
        if (const std::optional<std::string> name = dialogs_.any_file_name(kCsvFilter)) LOAD_SAMPLE_FILE(*name);
    });
}

void LoadDialog::check_member() {
    run_guarded_command(dialogs_, messages_, [this] {
        // The check works on the model's mesh, so the mesh is brought up to date first, and its
        // notes join those of the check.
        current_mesh_(messages_);
        const CheckMinima minima =
            read_check_minima(text_of(p_min_), text_of(mx_min_), text_of(my_min_));
        std::optional<MemberCheckOutcome> outcome;
        // The work captures outcome and minima by reference, so this call must not return before
        // the work has ended. The nuv:: prefix is needed because the method of the same name hides
        // the free function.
        run_analysis_in_background(
            this, model_, "Check Member",
            [&](Progress& progress) { outcome = nuv::check_member(model_, ws_, minima, messages_, &progress); },
            [this](int percent) { progress_->setValue(percent); });
        // No outcome means that the check gave no result; the earlier results, table and critical
        // boxes then stay untouched.
        if (!outcome) return;
        // The outcome is stored before anything is shown, since the note, the table and the
        // critical boxes all read it from results_. Listeners to member_checked therefore find the
        // new one there too.
        results_.check = std::move(outcome);
        if (const auto note = unconverged_combinations_message(model_, *results_.check)) messages_.message(*note);
        UPDATE_FORCE_TABLE();
        if (const auto values = critical_comb_values(model_, results_.check)) critical_->fill(*values);
        emit member_checked();
    });
}

void LoadDialog::print_force_report() {
    run_guarded_command(dialogs_, messages_, [this] {
        // The lines are made before the print job starts. The outcome may be absent here, as no
        // check has to precede printing.
        const TextLines FORCE_LINES = force_report_lines(model_, results_.check);
        print_report(dialogs_, printer_, report_title(section_file_(), "loads"),
                     [&](PrintJob& job) { PRINT_OUT_REPORT(job, FORCE_LINES); });
    });
}

}  // namespace nuv
