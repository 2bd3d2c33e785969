#pragma once
// The analysis window (Form3, "P-M/Myy-Mzz Curve Analysis"): runs the P-M
// and Myy-Mzz curves, shows their points as text and draws them with the
// load combinations, shows the critical combination of the last member
// check, prints the figure, text and section reports and shows the section
// drawing. It owns the working set of its runs; the curves go to the results
// holder.

#include <QWidget>
#include <memory>

#include "analysis/interaction_curves.h"
#include "analysis/working_set.h"
#include "common/text_file.h"
#include "exchange/show_table.h"
#include "model/model.h"
#include "platform/user_dialogs.h"
#include "reports/curve_plots.h"
#include "reports/printed_reports.h"
#include "ui/deferred_messages.h"
#include "ui/window_context.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace nuv {

class CriticalCombBoxes;
class PlotPicture;

class AnalysisWindow : public QWidget {
    Q_OBJECT
public:
    AnalysisWindow(const WindowContext& context, QWidget* owner);
    ~AnalysisWindow() override;

    // The lines last shown in the text box.
    const TextLines& analysis_lines() const { return ANALYSIS_LINES_; }
    // "Moment Angle" and "Axial Force (kN)" as typed, for the data tables.
    TableInputs table_inputs() const;

    // Fills the "Load Checking" group from the critical combination of the
    // last check; without one the boxes keep what they show.
    void refresh_load_checking();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void run_pm_analysis();
    void run_mm_analysis();
    void print_figure_report();
    void print_text_report();
    void print_section_data();
    void show_section_image();
    ReportInputs report_inputs() const;
    void show_text(TextLines lines);
    LoadCombMarks marks() const;
    PmDirection pm_direction() const;

    Model& model_;
    AnalysisResults& results_;
    UserDialogs& dialogs_;
    const PrinterSetting& printer_;
    std::function<std::string()> section_file_;
    DeferredMessages messages_;
    std::function<void(Messages&)> current_mesh_;
    AnalysisWorkingSet ws_;
    TextLines ANALYSIS_LINES_;

    QRadioButton* mxx_ = nullptr;
    QRadioButton* myy_ = nullptr;
    QLineEdit* moment_angle_ = nullptr;
    QLineEdit* axial_force_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    PlotPicture* picture_ = nullptr;
    QCheckBox* critical_ = nullptr;
    QCheckBox* all_ = nullptr;
    std::unique_ptr<CriticalCombBoxes> load_checking_;
};

}  // namespace nuv
