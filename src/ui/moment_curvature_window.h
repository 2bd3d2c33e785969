#pragma once
// The moment-curvature window (Form16, "Section M-Phi Analysis"): traces the
// moment against the curvature at a constant axial force about one axis,
// shows the points as text and draws the curve. It owns its working set; the
// curve goes to the results holder. "Laws" chooses the design laws (to the
// Max Comp strain) or the confined laws (to failure); the run to failure
// also takes any axis angle and prints its report.

#include <QWidget>

#include "analysis/moment_curvature.h"
#include "analysis/working_set.h"
#include "model/model.h"
#include "commands/bending_direction_input.h"
#include "platform/user_dialogs.h"
#include "ui/deferred_messages.h"
#include "ui/window_context.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace nuv {

class ConfinedLawBoxes;
class PlotPicture;

class MomentCurvatureWindow : public QWidget {
    Q_OBJECT
public:
    MomentCurvatureWindow(const WindowContext& context, QWidget* owner);

private:
    void run_m_phi_analysis();
    // The run to failure under the confined laws.
    void run_to_failure();
    bool confined() const;
    BendingAxisChoice axis_choice() const;
    void laws_chosen();
    // The report of the run to failure the results holder keeps.
    void print_failure_report();

    Model& model_;
    AnalysisResults& results_;
    UserDialogs& dialogs_;
    PrinterSetting& printer_;
    std::function<std::string()> section_file_;
    DeferredMessages messages_;
    std::function<void(Messages&)> current_mesh_;
    AnalysisWorkingSet ws_;

    QRadioButton* about_x_ = nullptr;
    QRadioButton* about_y_ = nullptr;
    QRadioButton* at_angle_ = nullptr;
    QLineEdit* angle_ = nullptr;
    QPushButton* print_ = nullptr;
    QRadioButton* negative_ = nullptr;
    QLineEdit* axial_force_ = nullptr;
    QLineEdit* max_strain_ = nullptr;
    QLineEdit* steps_ = nullptr;
    QComboBox* laws_ = nullptr;
    ConfinedLawBoxes* confined_laws_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    PlotPicture* picture_ = nullptr;
};

}  // namespace nuv
