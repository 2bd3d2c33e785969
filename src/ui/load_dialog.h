#pragma once
// The load-combination dialog (Form9, "Import Column internal Force"): the
// table of combinations, imported from and exported to CSV files, the
// sample file, and the member check with its progress bar, its minimum
// magnitudes and the critical combination it finds.

#include <QWidget>
#include <memory>

#include "analysis/working_set.h"
#include "model/model.h"
#include "platform/user_dialogs.h"
#include "ui/deferred_messages.h"
#include "ui/window_context.h"

class QComboBox;
class QLineEdit;
class QProgressBar;
class QTableWidget;

namespace nuv {

class CriticalCombBoxes;

class LoadDialog : public QWidget {
    Q_OBJECT
public:
    LoadDialog(const WindowContext& context, QWidget* owner);
    ~LoadDialog() override;

    // The count box and the table from FORCE, whatever NFORCE is.
    void UPDATE_FORCE_TABLE();
    // The same, only when there are combinations.
    void SHOW_FORCE_DATA();

signals:
    // A member check finished and named a critical combination.
    void member_checked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void import_csv();
    void export_csv();
    void export_sample();
    void check_member();
    void print_force_report();

    Model& model_;
    AnalysisResults& results_;
    UserDialogs& dialogs_;
    const PrinterSetting& printer_;
    std::function<std::string()> section_file_;
    std::function<void(const std::string&)> record_;
    DeferredMessages messages_;
    std::function<void(Messages&)> current_mesh_;
    AnalysisWorkingSet ws_;

    QLineEdit* count_ = nullptr;
    QComboBox* units_ = nullptr;
    QTableWidget* table_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLineEdit* p_min_ = nullptr;
    QLineEdit* mx_min_ = nullptr;
    QLineEdit* my_min_ = nullptr;
    std::unique_ptr<CriticalCombBoxes> critical_;
};

}  // namespace nuv
